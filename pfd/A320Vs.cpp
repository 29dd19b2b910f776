/*
 * Draws a vertical speed scale that is not linear: a table turns the magnitude of a speed into a
 * percentage of the half height, and PositionOf turns that into a y about the centre.
 * SetUpPositions has to run before Draw, since it fills the limits, the table, the geometry and
 * the graduation places that the drawing reads. Draw copies the frame's values into members, which
 * the needle, the bands and the digits then share. An unusable speed leads to the failure text
 * instead, and an active advisory replaces the black masks with red and green bands.
 */
#include "pfd/A320Vs.h"

#include "app/EcamColours.h"
#include "app/TextRecord.h"
#include "base/numerics/HostValue.h"
#include "base/text/CRevisionGroup.h"
#include "base/text/TextFunctions.h"
#include "platform/Saturate.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {
// Used by index: the constructor takes the first two entries and GetTableIdent the third, so their
// order matters.
const char* const kRevisions[] = {
    "%Z% VsInd QX-P-0023 A320Vs.cpp $Revision: 1.4 $",
    "%Z% VsInd QX-P-0023 A320Vs.h $Revision: 1.1 $",
    "%Z% A320Vs QX-P-0023 VsTable $Revision: 1.1 $",
};
CRevisionGroup g_revisions("A320Vs", kRevisions);

constexpr double kFeetPerMinute[] = {0, 500, 1000, 1500, 2000, 2500, 3000, 4000, 5000, 6500};
// Each entry belongs to the speed at the same index above, so both arrays need ten values. Low
// speeds get more room: the first 2000 of 6500 ft/min take 60 percent of the half height.
constexpr double kPercent[] = {0, 24, 35, 48, 60, 65, 70, 80, 85, 100};
constexpr LfiArray kAxis{kFeetPerMinute, 10};
constexpr LfiArray kData{kPercent, 10};

constexpr A320Vs::Graduation kGraduations[] = {
    {6000, "6"},     {4000, nullptr},  {2000, "2"},      {1500, nullptr},  {1000, "1"},
    {500, nullptr},  {0, " "},         {-500, nullptr},  {-1000, "1"},     {-1500, nullptr},
    {-2000, "2"},    {-4000, nullptr}, {-6000, "6"},
};
// PlaceGraduations drops entries past the maximum without notice, so the length is checked at
// compile time.
static_assert(std::size(kGraduations) <= A320Vs::kMaxGraduations);

// NaN counts as 0 ft/min, as every host float does on its way to a pixel.
double FeetPerMinute(float metresPerSecond)
{
    const double v = static_cast<double>(metresPerSecond) * A320Vs::kFeetPerMinutePerMetrePerSecond;
    return std::isnan(v) ? 0.0 : v;
}
} // namespace

A320Vs::A320Vs() : BaseDisplayItem(kRevisions[0], kRevisions[1]) { g_revisions.Register(); }

A320Vs::~A320Vs() = default;

const char* A320Vs::GetTableIdent() const { return kRevisions[2]; }

// Replaces a table already held, so SetUpPositions can run again.
void A320Vs::MakeTable(const LfiArray* axis, const LfiArray* data) { VsTable.emplace(axis, data); }

void A320Vs::CreateTable() { MakeTable(&kAxis, &kData); }

double A320Vs::LookupPercent(double magnitude) { return VsTable ? VsTable->Lookup1D(magnitude) : 0.0; }

void A320Vs::DeleteTable() { VsTable.reset(); }

void A320Vs::SetUpLimits()
{
    // Speeds are clamped to this before they are placed, which stops the needle short of the
    // table's end at 6500 ft/min.
    ScaleLimit = 6000.0;
    NeedleEnd = ScaleValue(10);
    MaskStart = ScaleValue(20);
    MarkFrom = ScaleValue(12);
    MarkTo = ScaleValue(20);
}

void A320Vs::SetUpGraduations() { PlaceGraduations(kGraduations, static_cast<int32_t>(std::size(kGraduations))); }

void A320Vs::PlaceGraduations(const Graduation* list, int32_t count)
{
    // Only the pointer is kept, so the list must outlive this object. The count is capped because
    // GraduationY has a fixed size.
    Graduations = list;
    GraduationCount = std::min(count, kMaxGraduations);
    for (int32_t i = 0; i < GraduationCount; ++i) {
        GraduationY[i] = PositionOf(list[i].value);
    }
}

int32_t A320Vs::PositionOf(double v)
{
    // The table holds magnitudes only, so the sign is put back afterwards. With HalfHeight 200,
    // -1000 ft/min gives 35 percent and an offset of -70, which places it 70 pixels below CentreY.
    const double sign = v >= 0 ? 1.0 : -1.0;
    const double p = LookupPercent(std::fabs(v));
    return CentreY - plat::SaturateToInt(HalfHeight * p / 100.0 * sign);
}

void A320Vs::SetUpPositions()
{
    // The order matters: SetUpGraduations calls PositionOf, which needs the table, HalfHeight and
    // CentreY. The limits and the table come from virtual calls, so a derived scale supplies its
    // own.
    SetUpLimits();
    CreateTable();
    HalfHeight = PixelHeight / 2;
    CentreY = Rect.top + HalfHeight;
    SetUpGraduations();
    const int32_t corner = ScaleValue(100);
    UpperMask = {Rect.left + MaskStart, Rect.top, Rect.right, Rect.top + corner};
    LowerMask = {Rect.left + MaskStart, Rect.bottom - corner, Rect.right, Rect.bottom};
    // This strip lies outside Rect, where the grey fill does not reach but the advisory bands do.
    SideMask = {Rect.right, Rect.top, Rect.right + ScaleValue(22), Rect.bottom};
    HalfWidth = PixelWidth / 2;
    Quarter = HalfWidth / 4;
    // Without a surface the height is 0, so the digits and the TCAS letters get their spacing only
    // when this runs with a surface set.
    DigitHeight = Surface != nullptr ? Surface->GetTextHeight(160, "99") : 0;
    TcasPoint = {Rect.left - ScaleValue(20), CentreY + ScaleValue(50)};
    TcasSpacing = DigitHeight;
}

void A320Vs::Draw(const PfdDataBlock* block)
{
    if (Surface == nullptr || block == nullptr) {
        return;
    }
    Speed = FeetPerMinute(block->VerticalSpeed);
    ClampedSpeed = std::clamp(Speed, -ScaleLimit, ScaleLimit);
    Status = block->VerticalSpeedStatus;
    Target = FeetPerMinute(block->AdvisoryTarget);
    AdvisoryActive = block->AdvisoryActive != 0;
    AdvisorySense = block->AdvisorySense != 0;
    // A vertical speed that is no number fails the scale as its status word does.
    if (Status == 1 || !std::isfinite(block->VerticalSpeed)) {
        DrawFailure();
        return;
    }
    // The fill wipes the scale, so it comes first. The masks follow the marks and the needle
    // because they must cover what reaches into the corners.
    Surface->FillRectangle(&Rect, EcamDarkGrey);
    DrawGraduations();
    const int32_t y = PositionOf(ClampedSpeed);
    DrawNeedle(y);
    if (AdvisoryActive) {
        DrawBands();
    } else {
        DrawMasks();
    }
    if (block->TcasFailed != 0) {
        DrawTcasLetters();
    }
    DrawDigits(y);
}

void A320Vs::DrawFailure()
{
    Surface->FillRectangle(&Rect, EcamDarkGrey);
    TextRecord text;
    text.X = Rect.left + ScaleValue(5);
    text.Y = CentreY;
    text.Text = "V/S";
    text.Background = EcamBlack;
    text.Colour = EcamRed;
    text.Flags = TextFont213;
    text.LineColour = EcamWhite;
    Surface->DrawTextRecord(&text);
    DrawMasks();
}

void A320Vs::DrawGraduations()
{
    for (int32_t i = 0; i < GraduationCount; ++i) {
        const int32_t y = GraduationY[i];
        if (Graduations[i].label != nullptr) {
            const int32_t half = Surface->GetTextHeight(160, Graduations[i].label) / 2;
            Surface->DrawText(Rect.left + 1, y - half, Graduations[i].label, EcamDarkGrey, EcamWhite, 160, false);
        }
        const LineRecord mark{Rect.left + MarkFrom, y, Rect.left + MarkTo, y};
        Surface->DrawLine(&mark, ThinLineWidth, EcamWhite);
    }
}

void A320Vs::DrawMasks()
{
    Surface->DrawThinFilledTriangle(&UpperMask, 3, EcamBlack);
    Surface->DrawThinFilledTriangle(&LowerMask, 1, EcamBlack);
    Surface->FillRectangle(&SideMask, EcamBlack);
}

void A320Vs::DrawNeedle(int32_t y)
{
    // The right end moves half as far from the centre as the tip, so the needle seems to turn
    // about a point beyond the edge. With CentreY 300 and a tip at 200, the right end is at 250.
    // During an advisory it stops at the left edge of the bands.
    const int32_t pivotX = AdvisoryActive ? Rect.right - Quarter : Rect.right;
    const LineRecord needle{pivotX, CentreY + (y - CentreY) / 2, Rect.left + NeedleEnd, y};
    const plat::Colour colour = AdvisoryActive                 ? EcamWhite
                                : Status == 4 || Status == 5   ? EcamAmber
                                                               : EcamGreen;
    Surface->DrawLine(&needle, ThickLineWidth, colour);
}

void A320Vs::DrawBands()
{
    const int32_t target = PositionOf(std::clamp(Target, -ScaleLimit, ScaleLimit));
    // The same halving as in DrawNeedle: the bands meet at the height where a needle pointing at
    // the target would end on their left edge.
    const int32_t b = CentreY + (target - CentreY) / 2;
    const int32_t left = Rect.right - Quarter;
    const int32_t right = left + HalfWidth;
    const plat::Rect above{left, Rect.top, right, b};
    const plat::Rect below{left, b, right, Rect.bottom};
    // With AdvisorySense set, the speeds above the target are green and those below it red;
    // otherwise the reverse.
    Surface->FillRectangle(AdvisorySense ? &above : &below, EcamGreen);
    Surface->FillRectangle(AdvisorySense ? &below : &above, EcamRed);
    const plat::Rect wedge{left, std::min(b, CentreY), right, std::max(b, CentreY)};
    Surface->DrawThinFilledTriangle(&wedge, AdvisorySense ? 3 : 1, EcamGreen);
}

void A320Vs::DrawTcasLetters()
{
    static const char* const kLetters[] = {"T", "C", "A", "S"};
    for (int32_t i = 0; i < 4; ++i) {
        TextRecord text;
        text.X = TcasPoint.x;
        text.Y = TcasPoint.y + i * TcasSpacing;
        text.Text = kLetters[i];
        text.Background = EcamBlack;
        text.Colour = EcamRed;
        text.Flags = TextFont160;
        text.LineColour = EcamWhite;
        Surface->DrawTextRecord(&text);
    }
}

void A320Vs::DrawDigits(int32_t y)
{
    // Two digits of hundreds of feet a minute: none for a speed that is no number or needs more.
    if (std::fabs(ClampedSpeed) < 200.0 || !HostValue::InRange(std::fabs(Speed), 0.0, 9900.0)) {
        return;
    }
    plat::Colour colour = Status == 0 || Status == 6 ? EcamGreen : Status == 4 || Status == 5 ? EcamAmber : EcamRed;
    // Red overrides the status colour while the speed is still on the wrong side of the advisory
    // target.
    if (AdvisoryActive && (AdvisorySense ? ClampedSpeed < Target : ClampedSpeed > Target)) {
        colour = EcamRed;
    }
    // The digits show the real value even where the needle is pinned.
    char digits[16];
    // Conversion truncates, so the divisor is slightly below 100 to keep round speeds from falling
    // one short: 5.08 m/s is 999.99 ft/min and shows 10, not 09. The upper limit of 9900 still
    // gives 99.
    SafeSprintf(digits, sizeof(digits), "%02d", plat::SaturateToInt(std::fabs(Speed) / 99.9));
    const bool boxed = Status == 5 || Status == 6;
    TextRecord text;
    text.X = Rect.left + NeedleEnd;
    // The text goes above the needle's end in a climb and below it otherwise.
    text.Y = Speed > 0 ? y - DigitHeight : y;
    text.Text = digits;
    text.Background = EcamBlack;
    text.Colour = colour;
    text.Flags = static_cast<uint16_t>(TextFont160 | (boxed ? TextBoxed : 0));
    text.LineColour = EcamAmber;
    Surface->DrawTextRecord(&text);
}
