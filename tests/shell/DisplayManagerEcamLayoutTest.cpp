// The ECAM screens as a pilot reads them: every text the display manager paints on the E/WD and
// the SD in a scenario state keeps its cell clear of the other texts, and no separator line drawn
// over it (after it, or under a text without a background of its own) runs through it. The cells
// are the recording surface's fixed metrics (a character half the font's pixel height wide, the
// cell a fifth taller than the font), so the check does not depend on the machine's fonts; blanks
// at either end of a text are not part of its cell.
#include "DefaultIniFonts.h"
#include "RecordingDeck.h"

#include "platform/RecordingDc.h"
#include "scenario/EcamStates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int32_t kLayoutA330 = 9;
constexpr int32_t kLayoutA320Family = 13;
constexpr plat::Rect kEwdScreen{1107, 1807, 1477, 2177};
constexpr plat::Rect kSdScreen{1107, 2197, 1477, 2567};

struct LayoutCase {
    EcamState state;
    int32_t fit;
    plat::Rect screen;
};

struct Cell {
    std::string text;
    plat::Rect box;
    // The record's index, and whether the text was drawn on its own background, which hides the
    // lines drawn before it.
    int32_t index = 0;
    bool opaque = true;
};

int32_t FontPixels(const plat::Font& font)
{
    return std::abs(font.height);
}

// The box a drawn text's letters take, without its leading and trailing blanks: below the cell's
// internal leading (the fifth above the letters), as wide as its characters; empty text gives an
// empty box.
Cell CellOf(const plat::DcRecord& r)
{
    const std::string all(r.text);
    const size_t first = all.find_first_not_of(' ');
    if (first == std::string::npos) {
        return Cell{all, plat::Rect{}};
    }
    const size_t last = all.find_last_not_of(' ');
    const int32_t h = FontPixels(r.font);
    const int32_t advance = std::max(h / 2, 1);
    const int32_t left = r.from.x + static_cast<int32_t>(first) * advance;
    const int32_t right = r.from.x + static_cast<int32_t>(last + 1) * advance;
    return Cell{all.substr(first, last + 1 - first), plat::Rect{left, r.from.y + h / 5, right, r.from.y + h + h / 5}};
}

bool Empty(const plat::Rect& r)
{
    return r.right <= r.left || r.bottom <= r.top;
}

bool Inside(const plat::Rect& inner, const plat::Rect& outer)
{
    return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
           inner.bottom <= outer.bottom;
}

// Boxes that share more than a pixel each way: the recording's advance is an approximation of a
// real font's, and a value set against a dot leader may touch the last dot.
bool Overlap(const plat::Rect& a, const plat::Rect& b)
{
    constexpr int32_t kTouch = 1;
    return a.left + kTouch < b.right && b.left + kTouch < a.right && a.top + kTouch < b.bottom &&
           b.top + kTouch < a.bottom;
}

// A straight line that runs right through the cell: across its full width (or height) and past
// both of its edges. An underline, which spans its text exactly, does not.
bool Crosses(const plat::DcRecord& line, const plat::Rect& cell)
{
    const int32_t x1 = std::min(line.from.x, line.to.x);
    const int32_t x2 = std::max(line.from.x, line.to.x);
    const int32_t y1 = std::min(line.from.y, line.to.y);
    const int32_t y2 = std::max(line.from.y, line.to.y);
    if (y1 == y2) {
        return y1 > cell.top && y1 < cell.bottom && x1 < cell.left && x2 > cell.right;
    }
    if (x1 == x2) {
        return x1 > cell.left && x1 < cell.right && y1 < cell.top && y2 > cell.bottom;
    }
    return false;
}

class DisplayManagerEcamLayout : public ::testing::TestWithParam<LayoutCase>, protected RecordingDeck {
protected:
    DisplayManagerEcamLayout()
    {
        WriteEcamState(record, GetParam().state);
        PowerEveryDisplay();
        WriteDefaultIniFonts(*record.Get());
        InitialiseManager(GetParam().fit);
    }

    // Past the SD's "PLEASE WAIT" and through both message blocks; a STATUS state then sends the
    // left column's record after the INOP SYS one, as the host does.
    void PaintState()
    {
        for (int paint = 0; paint < 4; ++paint) {
            manager.Draw(GetParam().screen, &dc);
        }
        CockpitBlock& c = record.Get()->cockpit;
        if (c.SdControl.Page.SdPageNumber == kStatusSdPage) {
            WriteStatusRecord(c.SdPageData, GetParam().state, SdStatusView::kStatusKind);
            manager.Draw(GetParam().screen, &dc);
        }
        dc.Clear();
        manager.Draw(GetParam().screen, &dc);
        ASSERT_EQ(dc.Dropped(), 0);
    }

    // The texts drawn on the screen, each with its cell.
    std::vector<Cell> Cells() const
    {
        std::vector<Cell> out;
        for (int32_t i = 0; i < dc.Count(); ++i) {
            if (dc.At(i).op == plat::DcOp::TextOut) {
                Cell cell = CellOf(dc.At(i));
                cell.index = i;
                cell.opaque = dc.At(i).backgroundMode == plat::BackgroundMode::Opaque;
                if (!Empty(cell.box) && Inside(cell.box, GetParam().screen)) {
                    out.push_back(cell);
                }
            }
        }
        return out;
    }
};

// A text that takes part of another over the same characters (a name's number drawn again in
// its own colour), and release marks set against a wheel number, whose bars the recording's
// advance makes as wide as digits, are not two texts in each other's way.
bool DrawnTogether(const Cell& a, const Cell& b)
{
    const auto bars = [](const std::string& t) { return t.find_first_not_of('|') == std::string::npos; };
    if (bars(a.text) || bars(b.text)) {
        return true;
    }
    const Cell& whole = a.text.size() >= b.text.size() ? a : b;
    const Cell& part = &whole == &a ? b : a;
    if (whole.text.find(part.text) == std::string::npos || whole.box.top != part.box.top) {
        return false;
    }
    // The part is placed on its own point, which the recording's advance puts a few pixels off.
    const int32_t advance = (whole.box.right - whole.box.left) / static_cast<int32_t>(whole.text.size());
    return part.box.left >= whole.box.left - advance && part.box.right <= whole.box.right + advance;
}

TEST_P(DisplayManagerEcamLayout, TextsStayClearOfLinesAndOfEachOther)
{
    PaintState();
    const std::vector<Cell> cells = Cells();
    ASSERT_FALSE(cells.empty());
    for (int32_t i = 0; i < dc.Count(); ++i) {
        const plat::DcRecord& line = dc.At(i);
        if (line.op != plat::DcOp::LineTo) {
            continue;
        }
        for (const Cell& cell : cells) {
            const bool hidden = cell.opaque && cell.index > i;
            EXPECT_FALSE(!hidden && Crosses(line, cell.box))
                << "\"" << cell.text << "\" at (" << cell.box.left << ", " << cell.box.top << ") cut by the line ("
                << line.from.x << ", " << line.from.y << ") to (" << line.to.x << ", " << line.to.y << ")";
        }
    }
    for (size_t a = 0; a < cells.size(); ++a) {
        for (size_t b = a + 1; b < cells.size(); ++b) {
            EXPECT_FALSE(!DrawnTogether(cells[a], cells[b]) && Overlap(cells[a].box, cells[b].box))
                << "\"" << cells[a].text << "\" at (" << cells[a].box.left << ", " << cells[a].box.top << ") and \""
                << cells[b].text << "\" at (" << cells[b].box.left << ", " << cells[b].box.top << ")";
        }
    }
}

// Every ECAM state in its fit, on the screen it is about: the E/WD states and the cruise E/WD (in
// both fits) on the upper screen, every other state's SD page on the lower one.
std::vector<LayoutCase> EveryState()
{
    std::vector<LayoutCase> out = {{EcamState::Cruise, kLayoutA330, kEwdScreen},
                                   {EcamState::Cruise, kLayoutA320Family, kEwdScreen}};
    // The names end with the enumeration: "?" is the name of a value outside it.
    for (int i = 0; std::strcmp(EcamStateName(static_cast<EcamState>(i)), "?") != 0; ++i) {
        const EcamState state = static_cast<EcamState>(i);
        const std::string name = EcamStateName(state);
        const bool a320 = name.rfind("A32", 0) == 0 || name == "FltCtlsA320Normal" || name == "FltCtlsA320Fault";
        const bool ewd = name.rfind("A320Ewd", 0) == 0;
        if (state != EcamState::Cruise) {
            out.push_back(LayoutCase{state, a320 ? kLayoutA320Family : kLayoutA330, ewd ? kEwdScreen : kSdScreen});
        }
    }
    return out;
}

INSTANTIATE_TEST_SUITE_P(States, DisplayManagerEcamLayout, ::testing::ValuesIn(EveryState()),
                         [](const ::testing::TestParamInfo<LayoutCase>& info) {
                             return std::string(EcamStateName(info.param.state)) +
                                    (info.param.fit == kLayoutA330 ? "A330" : "A320") +
                                    (info.param.screen.top == kSdScreen.top ? "Sd" : "Ewd");
                         });

} // namespace
