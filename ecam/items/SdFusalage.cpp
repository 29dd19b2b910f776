#include "ecam/items/SdFusalage.h"

#include "app/BaseDisplay.h"
#include "base/text/CRevisionGroup.h"
#include "base/text/ConfigControl.h"
#include "ecam/items/ItemParts.h"

#include <iterator>

namespace {
const char* const kRevisions[] = {
    "%Z% SdFusalage QX-P-0001-03 SdFusalage.cpp $Revision: 1.1 $",
    "%Z% SdFusalage QX-P-0001-03 SdFusalage.h $Revision: 1.1 $",
};
CRevisionGroup g_revisions("SdFusalage", kRevisions);

struct PercentLine {
    double X1, Y1, X2, Y2;
};
constexpr PercentLine kLines330[] = {{15, 8, 90, 8},   {8, 50, 90, 50},  {27, 80, 50, 80}, {75, 80, 90, 80},
                                     {27, 8, 27, 80},  {50, 30, 50, 80}, {75, 30, 75, 80}};
constexpr PercentLine kLines320[] = {{15, 8, 70, 8}, {8, 50, 70, 50}, {27, 8, 27, 50}, {50, 30, 50, 50}};
constexpr PercentLine kGapLines[] = {{8, 52, 90, 52}, {8, 54, 90, 54}};
constexpr ZoneTailCut kTail330{0, 30, 0};
constexpr ZoneTailCut kTail320{0, 10, 10};
constexpr double kValueAt[SdFusalage::kValueCount][2] = {{10, 28}, {30, 28}, {50, 28}, {75, 28},
                                                         {30, 60}, {75, 60}, {50, 28}};
constexpr SdValueStyle kValueStyle{0, 0, 1, 0};
} // namespace

struct SdFusalage::Form {
    const Line* Lines;
    int LineCount;
    const ZoneTail* Tail;
    SdText* Legends[4];
    int LegendCount;
    DisplaySdValue* Values[6];
    int Pairs[6];
    int ValueCount;
};

SdFusalage::SdFusalage() : BaseDisplayItem(kRevisions[0], kRevisions[1]) { g_revisions.Register(); }

void SdFusalage::SetUpPositions()
{
    CalculateRectangle(Box);
    auto line = [this](const PercentLine& p) {
        Line l;
        ItemPercentToPoint(p.X1, p.Y1, l.From);
        ItemPercentToPoint(p.X2, p.Y2, l.To);
        return l;
    };
    for (size_t i = 0; i < std::size(kLines330); ++i) {
        Lines330[i] = line(kLines330[i]);
    }
    for (size_t i = 0; i < std::size(kLines320); ++i) {
        Lines320[i] = line(kLines320[i]);
    }
    for (size_t i = 0; i < std::size(kGapLines); ++i) {
        GapLines[i] = line(kGapLines[i]);
    }
    const Line tail330 = line(PercentLine{90, 8, 90, 80});
    Tail330 = MakeZoneTail(*this, tail330.From, tail330.To, kTail330);
    const Line tail320 = line(PercentLine{70, 8, 70, 50});
    Tail320 = MakeZoneTail(*this, tail320.From, tail320.To, kTail320);
    const Line nose = line(PercentLine{9, 20, 9, 50});
    Nose = MakeZoneNoseArc(*this, nose.From, nose.To);
    const struct {
        SdText* text;
        const char* name;
        double x;
    } legends[] = {{&Cockpit, "CKPT", 10}, {&Forward, "FWD", 30}, {&Middle, "MID", 55}, {&Aft, "AFT", 80},
                   {&AftA320, "AFT", 55}};
    for (const auto& l : legends) {
        PlacePart(*l.text, *this, 5, 5, l.x, 12);
        l.text->SetText(l.name, SdTextStyle{1, 0, 0, 0});
    }
    for (int i = 0; i < kValueCount; ++i) {
        PlacePart(Values[i], *this, 10, 10, kValueAt[i][0], kValueAt[i][1]);
    }
    // The A320 third value keeps the placement's style, which is the same.
    for (int i = 0; i < kValueCount - 1; ++i) {
        Values[i].SetFormat(kValueStyle);
    }
}

void SdFusalage::DrawForm(const Form& form, const SdZoneValue* values)
{
    if (Surface == nullptr || values == nullptr) {
        return;
    }
    for (int i = 0; i < form.LegendCount; ++i) {
        form.Legends[i]->Draw(EcamWhite);
    }
    for (int i = 0; i < form.LineCount; ++i) {
        DrawZoneLine(*this, form.Lines[i].From, form.Lines[i].To);
    }
    // After the lines they cut: the separators show a break just below the cabin floor.
    for (const Line& gap : GapLines) {
        const LineRecord l{gap.From.x, gap.From.y, gap.To.x, gap.To.y};
        Surface->DrawLine(&l, ThickLineWidth, EcamBlack);
    }
    DrawZoneTail(*this, *form.Tail);
    DrawZoneNoseArc(*this, Nose);
    for (int i = 0; i < form.ValueCount; ++i) {
        const SdZoneValue& v = values[form.Pairs[i]];
        form.Values[i]->Draw(v.Value, v.Status);
    }
}

void SdFusalage::Draw(const SdZoneValue* values)
{
    const Form form{Lines330,
                    static_cast<int>(std::size(kLines330)),
                    &Tail330,
                    {&Cockpit, &Forward, &Middle, &Aft},
                    4,
                    {&Values[0], &Values[1], &Values[2], &Values[3], &Values[4], &Values[5]},
                    {0, 1, 2, 3, 4, 5},
                    6};
    DrawForm(form, values);
}

void SdFusalage::DrawA320(const SdZoneValue* values)
{
    const Form form{Lines320,
                    static_cast<int>(std::size(kLines320)),
                    &Tail320,
                    {&Cockpit, &Forward, &AftA320},
                    3,
                    {&Values[0], &Values[1], &Values[6]},
                    {0, 1, 3},
                    3};
    DrawForm(form, values);
}
