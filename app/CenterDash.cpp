#include "app/CenterDash.h"

#include "base/text/CRevisionGroup.h"
#include "base/text/TextFunctions.h"

namespace {
const char* const kRevisions[] = {
    "%Z% CenterDash QX-P-0001-03 CenterDash.cpp $Revision: 1.2 $",
    "%Z% CenterDash QX-P-0001-03 CenterDash.h $Revision: 1.1 $",
};
CRevisionGroup g_revisions("CenterDash", kRevisions);

// Full-size pixels, scaled by ScaleValue: the gap each side of the centre, and the moves of
// ShortenDashes.
constexpr int32_t kDashGap = 80;
constexpr int32_t kInnerShift = 15;
constexpr int32_t kInnerDrop = 10;
constexpr int32_t kOuterShift = 20;
constexpr int32_t kOuterDrop = 20;
} // namespace

CenterDash::CenterDash() : BaseDisplayItem(kRevisions[0], kRevisions[1]), Colour1(EcamWhite), Colour2(EcamCyan)
{
    g_revisions.Register();
}

void CenterDash::SetTexts(const char* text1, const char* text2)
{
    SafeCopy(Text1, text1 != nullptr ? text1 : "", sizeof(Text1));
    SafeCopy(Text2, text2 != nullptr ? text2 : "", sizeof(Text2));
}

void CenterDash::SetColours(plat::Colour colour1, plat::Colour colour2)
{
    Colour1 = colour1;
    Colour2 = colour2;
}

void CenterDash::SetValue(const char* text)
{
    SafeCopy(Text1, text != nullptr ? text : "", sizeof(Text1));
    ValueShown = true;
    DashesShown = true;
}

void CenterDash::ShortenDashes()
{
    DashesShown = true;
    LeftDash.X1 += ScaleValue(kInnerShift);
    LeftDash.Y1 += ScaleValue(kInnerDrop);
    LeftDash.X2 += ScaleValue(kOuterShift);
    LeftDash.Y2 += ScaleValue(kOuterDrop);
    RightDash.X1 -= ScaleValue(kInnerShift);
    RightDash.Y1 += ScaleValue(kInnerDrop);
    RightDash.X2 -= ScaleValue(kOuterShift);
    RightDash.Y2 += ScaleValue(kOuterDrop);
}

void CenterDash::SetUpPositions()
{
    ItemPercentToPoint(50, 5, Text1Point);
    ItemPercentToPoint(50, 50, Text2Point);
    ItemPercentToPoint(50, 30, ValuePoint);
    const int32_t cx = Rect.left + (Rect.right - Rect.left) / 2;
    const int32_t cy = Rect.top + (Rect.bottom - Rect.top) / 2;
    LeftDash = LineRecord{cx - ScaleValue(kDashGap), cy, Rect.left, cy};
    RightDash = LineRecord{cx + ScaleValue(kDashGap), cy, Rect.right, cy};
}

void CenterDash::Draw()
{
    if (Surface == nullptr) {
        return;
    }
    if (ValueShown) {
        DrawCentredRecordText(ValuePoint, Text1, TextFont213, Colour1);
    } else {
        DrawCentredRecordText(Text1Point, Text1, TextFont213, Colour1);
        DrawCentredRecordText(Text2Point, Text2, TextFont160, Colour2);
    }
    if (DashesShown) {
        Surface->DrawLine(&LeftDash, ThickLineWidth, EcamWhite);
        Surface->DrawLine(&RightDash, ThickLineWidth, EcamWhite);
    }
}
