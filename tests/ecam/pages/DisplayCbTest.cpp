// The C/B page: entries packed from the top, the names and references read bounded by their
// fields, the reference column right of the divider.
#include "EcamContextFixture.h"

#include "ecam/pages/DisplayCb.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Tests fill `cb` entries in the heap, update the page and compare the texts with the row
// positions that the page itself reports.
class DisplayCbTest : public EcamContextFixture {
protected:
    DisplayCbTest()
    {
        page.Initialise(context);
        dc.Clear();
    }
    void Update()
    {
        dc.Clear();
        page.Update();
    }
    void SetEntry(int i, const char* name, const char* reference)
    {
        SdCbEntry& e = cb.Entries[i];
        // strncpy pads a short text with zeros up to the field size, so nothing of an earlier
        // entry remains. A text as long as the field would get no terminator.
        std::strncpy(e.Name, name, sizeof(e.Name));
        std::strncpy(e.Reference, reference, sizeof(e.Reference));
    }
    // The texts drawn at the reference column, in draw order.
    std::vector<plat::DcRecord> References() const
    {
        std::vector<plat::DcRecord> found;
        for (const plat::DcRecord& t : Texts()) {
            // Only x is compared: the reference column is the same for all rows, at 620, and the
            // references are recorded at exactly that x.
            if (t.from.x == page.GetReferencePosition(0).x) {
                found.push_back(t);
            }
        }
        return found;
    }

    SdCbView& cb = heap->cockpit.SdPageData.Cb;
    DisplayCb page;
};

TEST_F(DisplayCbTest, TheLayoutFollowsTheDivider)
{
    EXPECT_EQ(page.GetDividerX(), 600);
    for (int i = 0; i < DisplayCb::kLineCount; ++i) {
        const plat::Rect line = page.GetLine(i).GetRect();
        EXPECT_EQ(line.left, 16) << i;
        // Rows begin at 14 percent and follow at 4 percent of 800 pixels: row 0 is at y = 112, row
        // 1 at 144.
        EXPECT_EQ(line.top, static_cast<int32_t>((14.0 + 4.0 * i) * 8.0)) << i;
        EXPECT_EQ(page.GetReferencePosition(i), (plat::Point{620, line.top})) << i;
        EXPECT_EQ(page.GetLine(i).GetMaxChars(), 24) << i;
    }
}

TEST_F(DisplayCbTest, AnEmptyListShowsTitleAndDividerOnly)
{
    Update();
    ASSERT_EQ(Texts().size(), 1u);
    EXPECT_STREQ(Texts()[0].text, "CB");
    EXPECT_EQ(Texts()[0].from.x, 400);
    ASSERT_TRUE(HasLine(600, 100, 600, 700));
    // HasLine has confirmed the position; this loop looks at the pen of the same line, which must
    // be white and wider than one pixel.
    for (const plat::DcRecord& r : Lines()) {
        if (r.from.x == 600 && r.to.x == 600) {
            EXPECT_EQ(r.pen.colour, EcamWhite);
            EXPECT_GT(r.pen.width, 1);
        }
    }
}

TEST_F(DisplayCbTest, AFreeEntryLeavesNoGap)
{
    SetEntry(0, "FCMC 1", "A12");
    // Entry 1 stays empty. Entry 2 must therefore move up into row 1 at y = 144, and its reference
    // with it.
    SetEntry(2, "ECAM DISPLAY", "B07");
    Update();
    const plat::DcRecord first = Text("FCMC 1");
    const plat::DcRecord second = Text("ECAM DISPLAY");
    EXPECT_EQ(first.from.y, page.GetLine(0).GetRect().top);
    EXPECT_EQ(second.from.y, page.GetLine(1).GetRect().top);
    EXPECT_EQ(first.textColour, EcamWhite);
    const std::vector<plat::DcRecord> refs = References();
    ASSERT_EQ(refs.size(), 2u);
    EXPECT_STREQ(refs[0].text, "A12");
    EXPECT_STREQ(refs[1].text, "B07");
    EXPECT_EQ(refs[1].from.y, page.GetReferencePosition(1).y);
    EXPECT_EQ(refs[0].textColour, EcamCyan);
    // The height is compared by magnitude, since font heights can be given as negative numbers.
    EXPECT_EQ(std::abs(refs[0].font.height), kFont213);
}

TEST_F(DisplayCbTest, HostTextsAreReadWithinTheirFields)
{
    // Name and reference fill their fields without a terminator; the next entry's name follows.
    std::memset(cb.Entries[0].Name, 'N', sizeof(cb.Entries[0].Name));
    std::memset(cb.Entries[0].Reference, 'R', sizeof(cb.Entries[0].Reference));
    // A read running past the first entry would pick up this text, and the exact strings expected
    // below would no longer match.
    SetEntry(1, "NEXT", "");
    Update();
    // The name is cut to 23 characters, one less than the 24 that GetMaxChars reports; the
    // reference shows 16.
    EXPECT_TRUE(HasText(std::string(23, 'N').c_str()));
    EXPECT_TRUE(HasText(std::string(16, 'R').c_str()));
    EXPECT_TRUE(HasText("NEXT"));
}

TEST_F(DisplayCbTest, AReferenceIsNeverDrawnForAFreeEntry)
{
    // The name decides whether an entry takes a row. FWC 1 has no reference but still uses row 0,
    // while C55 has no name and uses none, so E09 lands in row 1.
    SetEntry(0, "FWC 1", "");
    SetEntry(1, "", "C55");
    SetEntry(2, "SDAC 2", "E09");
    Update();
    EXPECT_FALSE(HasText("C55"));
    EXPECT_EQ(Text("E09").from, page.GetReferencePosition(1));
}

TEST_F(DisplayCbTest, NothingIsDrawnBeforeInitialise)
{
    // The fixture's page is already initialised, so an untouched one is used to show that Update
    // draws nothing without a context.
    DisplayCb fresh;
    dc.Clear();
    fresh.Update();
    EXPECT_EQ(dc.Count(), 0);
}

} // namespace
