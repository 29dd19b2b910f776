#include "ecam/items/Wheel.h"

#include "base/numerics/HostValue.h"
#include "base/text/CRevisionGroup.h"
#include "platform/Saturate.h"

#include <cstdio>
#include <cstring>

namespace {
const char* const kRevisions[] = {
    "%Z% Wheel QX-P-0001-03-1119 Wheel.cpp $Revision: 1.1 $",
    "%Z% Wheel QX-P-0001-03-1119 Wheel.h $Revision: 1.1 $",
};
CRevisionGroup g_revisions("Wheel", kRevisions);

constexpr int32_t kTemperatureStep = 5;
constexpr int32_t kFont = 213;
// The arc ends lie this many bottom-centre heights out, so that their directions from the
// ellipse's centre are those of the angles whatever the item's position.
constexpr int64_t kArcReach = 100;
} // namespace

Wheel::Wheel() : BaseDisplayItem(kRevisions[0], kRevisions[1]) { g_revisions.Register(); }

void Wheel::SetWheelNumber(int32_t n)
{
    Number = n;
    NumberText[0] = 0;
    if (n >= 1) {
        char text[16];
        std::snprintf(text, sizeof text, "%d", n);
        std::memcpy(NumberText, text, kNumberDigits);
        NumberText[kNumberDigits] = 0;
    }
}

void Wheel::SetUpPositions()
{
    ItemPercentToPoint(50.0, 10.0, TemperaturePoint);
    ItemPercentToPoint(50.0, 38.0, NumberPoint);
    ItemPercentToPoint(50.0, 67.0, PressurePoint);
    ItemPercentToPoint(50.0, 100.0, BottomCentre);
    ItemPercentToPoint(50.0, 0.0, TopCentre);
    const int32_t reach = plat::SaturateToInt32(kArcReach * BottomCentre.y);
    LowerStart = ArcPoint(0, 0, reach, -30.0);
    LowerEnd = ArcPoint(0, 0, reach, 30.0);
    UpperStart = ArcPoint(0, 0, reach, 150.0);
    UpperEnd = ArcPoint(0, 0, reach, 210.0);
    CalculateRectangle(ItemRect);
    PressureFactor = kPsiPerPascal;
    ReleaseLeft = plat::Point{NumberPoint.x - ScaleValue(20), NumberPoint.y};
    ReleaseRight = plat::Point{NumberPoint.x + ScaleValue(20), NumberPoint.y};
}

void Wheel::DrawArc(plat::Colour colour, bool upper)
{
    if (Surface == nullptr) {
        return;
    }
    Surface->DrawArc(&ItemRect, upper ? &UpperStart : &LowerStart, upper ? &UpperEnd : &LowerEnd, ThinLineWidth,
                     colour);
}

void Wheel::DrawTemperature(const WheelRecord& record)
{
    TemperatureColour = GetDrawColour(record.TemperatureStatus);
    if (Surface == nullptr) {
        return;
    }
    Surface->DrawCentredColouredDecimalValue(TemperaturePoint.x, TemperaturePoint.y,
                                             RoundToStep(kTemperatureStep, record.BrakeTemperature), false,
                                             EcamBlack, TemperatureColour);
}

void Wheel::StoreTemperature(const WheelRecord& record)
{
    ShownTemperature = static_cast<float>(RoundToStep(kTemperatureStep, record.BrakeTemperature));
    ShownStatus = record.TemperatureStatus;
}

void Wheel::DrawTemperatureA320(const WheelRecord& record)
{
    if (Surface == nullptr) {
        return;
    }
    if (record.TemperatureStatus == 1) {
        const TextRecord text{TemperaturePoint.x, TemperaturePoint.y, "XX", EcamBlack, EcamAmber,
                              static_cast<uint16_t>(TextCentred | TextFont213), EcamAmber};
        Surface->DrawTextRecord(&text);
        return;
    }
    StoreTemperature(record);
    const ValueRecord value{TemperaturePoint.x, TemperaturePoint.y, ShownTemperature, ShownStatus, EcamBlack,
                            static_cast<uint16_t>(TextCentred | TextFont213), EcamGreen};
    Surface->DrawValueRecord(&value);
}

void Wheel::DrawNumber()
{
    if (Surface != nullptr) {
        Surface->DrawCentredText(&NumberPoint, NumberText, EcamBlack, EcamWhite, kFont);
    }
}

void Wheel::DrawPressureValue(const WheelRecord& record)
{
    if (Surface == nullptr) {
        return;
    }
    // A tyre pressure below zero is no number.
    const double psi =
        HostValue::NonNegative(static_cast<double>(record.TyrePressure) * static_cast<double>(PressureFactor));
    Surface->DrawCentredColouredDecimalValue(PressurePoint.x, PressurePoint.y, psi, false, EcamBlack,
                                             GetDrawColour(record.PressureStatus));
}

void Wheel::DrawUpperArc(const WheelRecord& record)
{
    plat::Colour colour = EcamWhite;
    if (record.UpperArc != 0) {
        colour = TemperatureColour == EcamAmber ? EcamAmber : EcamGreen;
    }
    DrawArc(colour, true);
}

void Wheel::DrawLowerArc() { DrawArc(EcamWhite, false); }

void Wheel::DrawReleaseBars(const WheelRecord& record)
{
    if (Surface == nullptr || record.Release == 0) {
        return;
    }
    Surface->DrawCentredText(&ReleaseLeft, "|||", EcamBlack, EcamGreen, kFont);
    Surface->DrawCentredText(&ReleaseRight, "|||", EcamBlack, EcamGreen, kFont);
}

void Wheel::Draw(WheelRecord record)
{
    DrawTemperature(record);
    DrawNumber();
    DrawPressureValue(record);
    DrawUpperArc(record);
    DrawLowerArc();
    DrawReleaseBars(record);
}

void Wheel::DrawPressure(WheelRecord record)
{
    DrawPressureValue(record);
    DrawLowerArc();
}

void Wheel::DrawA320(WheelRecord record)
{
    DrawTemperatureA320(record);
    DrawNumber();
    DrawArc(EcamWhite, true);
    DrawArc(EcamWhite, false);
    DrawReleaseBars(record);
}
