// Speed tape: set-up, the block's values, the per-frame order and the tape's own ticks.
#include "pfd/SpdTape.h"

#include "app/BaseDisplay.h"
#include "app/EcamColours.h"
#include "base/numerics/Limit.h"
#include "base/record/DisplayBlocks.h"
#include "base/text/CRevisionGroup.h"
#include "base/text/ConfigControl.h"
#include "platform/Saturate.h"

#include <algorithm>
#include <cmath>

namespace {
const char* const kRevisions[] = {
    "%Z% SpdTape QX-P-0001-03 SpdTape.cpp $Revision: 1.1 $",
    "%Z% SpdTape QX-P-0001-03 SpdTape.h $Revision: 1.1 $",
};
CRevisionGroup g_revisions("SpdTape", kRevisions);

// 6 kt in m/s: the green "=" above the maximum speed.
constexpr double kSixKnots = 3.0866738;
// Added once per draw in flight, not taken from a clock: 2.0 is passed at the 61st airborne read
// and 10.0 at the 304th.
constexpr double kTimerStep = 0.033;
} // namespace

SpdTape::SpdTape() : Tape(kRevisions[0], kRevisions[1])
{
    g_revisions.Register();
    // Draw clamps the airspeed to the same two numbers, written out there again.
    SetLimits(30.0, 500.0);
}

SpdTape::~SpdTape() = default;

void SpdTape::SetUpPositions()
{
    Tape::SetUpPositions();
    TapeScale scale;
    // SpeedToY and IsInWindow repeat this range as 80 and 40, and DrawMinorTicks counts on the
    // major step being twice the minor one; change them together.
    scale.Range = 80.0;
    scale.MajorStep = 20.0;
    scale.MinorStep = 10.0;
    scale.LabelFloor = 0.0;
    scale.FirstTickFloor = 500.0;
    scale.MajorTickPercent = 40.0;
    scale.MinorTickPercent = 20.0;
    scale.Reserved = 40.0;
    scale.LabelDigits = 3;
    SetScale(scale);
    SetReferenceRight();
    SetBackgroundColour(EcamDarkGrey);
    SetMajorTickColour(EcamWhite);
    SetMinorTickColour(EcamWhite);
    SetLabelColour(EcamWhite);

    TargetLength = ScaleValue(24);
    TargetHalfHeight = ScaleValue(12);
    TrendLength = ScaleValue(15);
    TrendHalfWidth = ScaleValue(6);
    BarHalfLength = ScaleValue(12);
    BarOffset = ScaleValue(6);
    ReferenceLength = ScaleValue(16);
    ReferenceHalfHeight = ScaleValue(6);
    OnePixel = ScaleValue(1);
    // The barber poles divide by this height, so it must not reach 0: a tape 400 high gets 10, one
    // under 80 gets 2.
    SegmentHeight = std::max(2, Height / 40);
    PoleWidth = std::max(2, Width / 5);
    AmberWidth = std::max(2, Width / 8);
    VlsWidth = std::max(2, Width / 11);
    MarkerLineLeft = Rect.right - OnePixel;
    MarkerLineRight = Rect.right + ScaleValue(20);
    V1TextPoint = plat::Point{Rect.right + ScaleValue(20), Rect.top + ScaleValue(50)};
    GetTopCentre(TopCentre);
    GetBottomCentre(BottomCentre);
}

// Speeds meant for DrawSpeedMarker stay in m/s because that method converts them. The others are
// turned into knots here, except the selected speed and the range ends, which are used as knots
// just as they come.
void SpdTape::ReadData(const PfdDataBlock* b)
{
    const double k = kKnotsPerMetrePerSecond;
    Airspeed = b->Airspeed * k;
    AirspeedStatus = b->AirspeedStatus;
    SelectedSpeed = b->SelectedSpeed;
    SelectedMach = b->SelectedMachX100;
    SelectedSpeedValid = b->SelectedSpeedValid;
    SpeedManaged = b->SpeedManaged;
    TrendSpeed = b->SpeedTrendTarget * k;
    TrendStatus = b->SpeedTrendStatus;
    Mach = b->Mach;
    MachStatus = b->MachStatus;
    MaxSpeed = b->PfdMaxSpeed * k;
    MaxSpeedStatus = b->PfdMaxSpeedInvalid;
    Vls = b->Vls * k;
    AlphaProt = b->AlphaProtSpeed * k;
    AlphaMax = b->AlphaMaxSpeed * k;
    ProtectionLaw = b->ProtectionLawFlag;
    StripsShown = b->LowSpeedStripsShown;
    RangeUpper = b->SpeedRangeUpperOrSideStickVertical;
    RangeLower = b->SpeedRangeLowerOrSideStickLateral;
    RangeMode = b->SpeedRangeMode != 0 && b->OnGround == 0;
    // One pair of block fields carries either set, and the timer, still at its value from the
    // previous read, picks which. It is updated last for that reason. The set not picked keeps its
    // last values.
    if (AirborneTimer >= 2.0) {
        GreenDot = b->V1OrGreenDot;
        FSpeed = b->VrOrFSpeed;
        SSpeed = b->SSpeed;
        VfeNext = b->VfeNext;
    } else {
        V1 = b->V1OrGreenDot;
        Vr = b->VrOrFSpeed;
    }
    MaxPlus6 = b->PfdMaxSpeed + kSixKnots;
    AirborneTimer = b->OnGround != 0 ? 0.0 : AirborneTimer + kTimerStep;
}

void SpdTape::Draw(const PfdDataBlock* block)
{
    if (block == nullptr || Surface == nullptr) {
        return;
    }
    // Measuring needs a surface, hence here and not in SetUpPositions. It happens once, so the
    // placement must come before the first draw for these points to be right.
    if (!FirstDrawDone) {
        FirstDrawDone = true;
        SmallTextHeight = Surface->GetTextHeight(kPlacementFont, "0.99");
        const int32_t width = Surface->GetTextWidth(kPlacementFont, "0.99");
        // Within the PFD's area: the legend is wider than the tape at its left edge.
        SelectedTextPoint = plat::Point{std::max(OriginX, TopCentre.x - width / 2), Rect.top - ThickLineWidth - SmallTextHeight};
        MachPoint = plat::Point{BottomCentre.x - SmallTextHeight / 2, Rect.bottom + SmallTextHeight / 2};
    }
    ReadData(block);
    DrawRedOutline();
    // A speed that is no number fails the tape as its status word does; a finite one is pinned
    // to the scale.
    if (AirspeedStatus != 0 || !std::isfinite(Airspeed)) {
        DrawFailedSpeed();
        return;
    }
    Current = Limit(30.0, Airspeed, 500.0);
    // The pole and strips are placed with the previous draw's tape value: the scale comes after.
    if (MaxSpeedStatus == 0) {
        DrawMaxSpeedPole();
    }
    if (StripsShown != 0 && AirborneTimer >= 2.0) {
        DrawLowSpeedStrips();
    }
    DrawScale(Current);
    DrawSpeedMarkers();
    DrawUpperMask();
    DrawLowerMask();
    DrawSpeedReference();
    if (RangeMode) {
        DrawSpeedRange();
    } else {
        DrawSelectedSpeed();
    }
    if (TrendStatus == 0) {
        DrawTrendArrow();
    }
    DrawMach();
    DrawRightEdge(EcamWhite);
    DrawTopEdge(EcamWhite);
    DrawBottomEdge(EcamWhite);
}

void SpdTape::DrawFailedSpeed()
{
    DrawFailed();
    // Centres the marker window on 0, so a V1 of 70 m/s, 136 kt, is off the scale and is written
    // as a number instead of marked.
    Current = 0.0;
    DrawSpeedMarkers();
    Text(SelectedTextPoint, "SEL SPD", EcamRed);
    Text(MachPoint, "MACH", EcamRed);
}

void SpdTape::Text(const plat::Point& at, const char* text, plat::Colour colour)
{
    Surface->DrawTextAtPoint(&at, text, EcamBlack, colour, kPlacementFont);
}

// Exactly 40 kt away still gets a position: at 250, 210 and 290 are placed, while 209 gives kBelow
// and 291 kAbove. Both answers are negative, which callers rely on to tell them from a point on
// the tape.
int32_t SpdTape::SpeedToY(double knots) const
{
    const double d = (Current - knots) / 80.0;
    if (d > 0.5) {
        return kBelow;
    }
    if (d < -0.5) {
        return kAbove;
    }
    return ValueToY(knots);
}

// Strict at both ends, unlike SpeedToY: what passes here can go to SpeedToY without a check for
// kAbove or kBelow.
bool SpdTape::IsInWindow(double knots) const { return Current - 40.0 < knots && knots < Current + 40.0; }

void SpdTape::DrawMajorTicks(bool withLabels)
{
    if (!withLabels) {
        return;
    }
    // The loop takes in n and the range test drops the surplus: from 200 with a drawn top of 280,
    // n is 4 and the tick for 280 is refused.
    const int32_t n = plat::SaturateToInt((DrawnTop - FirstValue) / ScaleRecord.MajorStep);
    for (int32_t i = 0; i <= n; ++i) {
        const int32_t y = plat::SaturatingSubtract(FirstPoint.y, i * PixelsPerMajor);
        const double v = FirstValue + i * ScaleRecord.MajorStep;
        if (DrawnBottom <= v && v < DrawnTop && v > 0.0) {
            DrawVerticalTick(y, true);
            DrawLabel(FirstPoint.x, y, v);
        }
    }
}

// One minor tick between consecutive major ticks, each tested at its own value (testing F+10i+10
// against the drawn range and drawing F+20i+10 lost the 30 kt tick and drew one past the end).
void SpdTape::DrawMinorTicks()
{
    const int32_t n = plat::SaturateToInt((DrawnTop - FirstValue) / (2.0 * ScaleRecord.MinorStep));
    for (int32_t i = 0; i <= n; ++i) {
        // Counted from the major tick below: with 100 pixels per major and 50 per minor step, the
        // second tick is 150 up, at 230 when FirstValue is 200.
        const int32_t y = plat::SaturatingSubtract(FirstPoint.y, i * PixelsPerMajor + PixelsPerMinor);
        const double v = FirstValue + i * ScaleRecord.MajorStep + ScaleRecord.MinorStep;
        if (DrawnBottom <= v && v <= DrawnTop && v > 0.0) {
            DrawVerticalTick(y, false);
        }
    }
}
