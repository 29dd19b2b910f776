/*
 * Placement works out five candidate bars once, as percentages of the item, and Draw then picks
 * one by state. Each draw paints the whole box again, background first, so no state depends on
 * what was shown before. Frame and bar share one width and one colour, except in the low state,
 * which has its own frame width and a legend instead of a bar.
 */
#include "ecam/items/SystemPump.h"

#include "base/text/CRevisionGroup.h"
#include "base/text/ConfigControl.h"

namespace {
const char* const kRevisions[] = {
    "%Z% SystemPump QX-P-0001-03-1142 SystemPump.cpp $Revision: 1.1 $",
    "%Z% SystemPump QX-P-0001-03-1142 SystemPump.h $Revision: 1.1 $",
};
CRevisionGroup g_revisions("SystemPump", kRevisions);
} // namespace

SystemPump::SystemPump() : BaseDisplayItem(kRevisions[0], kRevisions[1]) { g_revisions.Register(); }

void SystemPump::SetUpPositions()
{
    auto bar = [this](double x1, double y1, double x2, double y2) {
        plat::Point a;
        plat::Point b;
        ItemPercentToPoint(x1, y1, a);
        ItemPercentToPoint(x2, y2, b);
        return LineRecord{a.x, a.y, b.x, b.y};
    };
    LongVertical = bar(50, 0, 50, 100);
    LongHorizontal = bar(0, 50, 100, 50);
    ShortVertical = bar(50, 25, 50, 75);
    ShortHorizontal = bar(25, 50, 75, 50);
    // Runs from lower left to upper right, since y percentages count from the top.
    DiagonalBar = bar(25, 75, 75, 25);
    // Every placement resets both widths, so UseThinFrame has to be called after it to have an
    // effect.
    LowFrameWidth = ThinLineWidth;
    FrameWidth = ThickLineWidth;
}

void SystemPump::UseThinFrame()
{
    LowFrameWidth = ThinLineWidth;
    FrameWidth = ThinLineWidth;
}

void SystemPump::Draw(int32_t state)
{
    if (Surface == nullptr) {
        return;
    }
    // Without this fill the bar or legend of the previous state would show through the new one.
    Surface->FillRectangle(&Rect, EcamBlack);
    if (state == kLowState) {
        Surface->DrawRectangle(&Rect, LowFrameWidth, EcamAmber);
        DrawLo();
        return;
    }
    // These starting values are already the complete answer for state 4. The default case changes
    // the colour alone, so state 0 or 12 gives the same short horizontal bar in amber.
    const LineRecord* bar = &ShortHorizontal;
    plat::Colour colour = EcamGreen;
    switch (state) {
    case 1: bar = &LongVertical; break;
    case 2: bar = &ShortVertical; break;
    case 3: bar = &LongHorizontal; break;
    case 4: break;
    case 6:
    case 7:
    case 8:
    case 9:
    case 10: bar = &DiagonalBar; break;
    default: colour = EcamAmber; break;
    }
    Surface->DrawRectangle(&Rect, FrameWidth, colour);
    Surface->DrawLine(bar, FrameWidth, colour);
}

void SystemPump::DrawLo()
{
    if (Surface == nullptr) {
        return;
    }
    plat::Point top;
    plat::Point left;
    GetTopCentre(top);
    GetLeftCentre(left);
    TextRecord record;
    // The x of the top centre and the y of the left centre together give the box centre. The
    // scaled offsets shift the text start left and up from there: centre (100, 60) at unit scale
    // gives (88, 50).
    record.X = top.x - ScaleValue(12);
    record.Y = left.y - ScaleValue(10);
    record.Text = "LO";
    record.Background = EcamBlack;
    record.Colour = EcamAmber;
    record.Flags = TextFont160;
    Surface->DrawTextRecord(&record);
}
