#include "ecam/items/SdBattery.h"

#include "app/BaseDisplay.h"
#include "base/numerics/HostValue.h"
#include "base/text/CRevisionGroup.h"
#include "base/text/ConfigControl.h"
#include "base/text/TextFunctions.h"

namespace {
const char* const kRevisions[] = {
    "%Z% SdBattery QX-P-0001-03-1108 SdBattery.cpp $Revision: 1.1 $",
    "%Z% SdBattery QX-P-0001-03-1108 SdBattery.h $Revision: 1.1 $",
};
CRevisionGroup g_revisions("SdBattery", kRevisions);

constexpr float kLowLimit = 1.0f;
// Compared in single precision: exactly 0.1 V counts as off.
constexpr float kOffLimit = 0.1f;
constexpr int32_t kNumberSize = 4;
} // namespace

SdBattery::SdBattery() : SystemBox(kRevisions[0], kRevisions[1]) { g_revisions.Register(); }

void SdBattery::SetUpPositions()
{
    ItemPercentToPoint(76, 35, VoltsUnitPoint);
    ItemPercentToPoint(50, 35, VoltsPoint);
    ItemPercentToPoint(76, 62, AmpsUnitPoint);
    ItemPercentToPoint(50, 62, AmpsPoint);
    ItemPercentToPoint(50, 10, NamePoint);
    ItemPercentToPoint(50, 40, OffPoint);
    SystemBox::SetUpPositions();
}

void SdBattery::DrawFrameFor(int32_t status) { DrawFrame(status == 4 ? EcamAmber : EcamWhite); }

void SdBattery::DrawUnitLetters()
{
    Surface->DrawTextAtPoint(&VoltsUnitPoint, "V", EcamBlack, EcamCyan, kFont);
    Surface->DrawTextAtPoint(&AmpsUnitPoint, "A", EcamBlack, EcamCyan, kFont);
}

void SdBattery::DrawNumber(const plat::Point& at, float value, plat::Colour colour)
{
    // Two digits of volts or amps; a value that is no number or needs more shows as not valid.
    if (!HostValue::InRange(value, -99.0, 999.0)) {
        Surface->DrawCentredText(&at, "XX", EcamBlack, EcamAmber, kFont);
        return;
    }
    char text[kNumberSize];
    SafeSprintf(text, sizeof(text), "%2.0f", value);
    Surface->DrawCentredText(&at, text, EcamBlack, colour, kFont);
}

void SdBattery::DrawStatusNumber(const plat::Point& at, float value, int32_t status, plat::Colour colour)
{
    // By its status: green, amber at caution (4), red at warning (5), the amber "XXX" of a value
    // that is not drawable; status 6 keeps the caller's colour.
    if (status == 6) {
        Surface->DrawCentredColouredDecimalValue(at.x, at.y, value, false, EcamBlack, colour);
    } else {
        Surface->DrawCentredStatusValue(at.x, at.y, value, status, false, EcamBlack);
    }
}

void SdBattery::DrawOff() { Surface->DrawCentredText(&OffPoint, "OFF", EcamBlack, EcamWhite, kFont); }

// A voltage below zero is no number (the current reads negative while a battery discharges).
void SdBattery::Draw(float givenVolts, int32_t status, float amps, int32_t, plat::Colour lowColour)
{
    if (Surface == nullptr) {
        return;
    }
    const float volts = HostValue::NonNegative(givenVolts);
    DrawFrameFor(status);
    const bool voltsLow = volts < kLowLimit;
    const bool ampsLow = amps < kLowLimit;
    DrawUnitLetters();
    DrawNumber(VoltsPoint, volts, voltsLow ? lowColour : EcamGreen);
    DrawNumber(AmpsPoint, amps, ampsLow ? lowColour : EcamGreen);
    DrawTitle(voltsLow || ampsLow ? EcamAmber : EcamWhite);
}

void SdBattery::DrawOrOff(float volts, int32_t status, float amps, int32_t ampsStatus)
{
    if (Surface == nullptr) {
        return;
    }
    DrawFrameFor(status);
    if (status == 0) {
        DrawUnitLetters();
        DrawStatusNumber(VoltsPoint, HostValue::NonNegative(volts), status, EcamGreen);
        DrawStatusNumber(AmpsPoint, amps, ampsStatus, EcamGreen);
        DrawTitle(EcamWhite);
    } else {
        DrawOff();
        DrawTitle(EcamAmber);
    }
}

// "OFF" for a voltage at or near zero; one that is no number or below zero shows its amber "XXX".
void SdBattery::DrawA320(float givenVolts, int32_t status, float amps, int32_t ampsStatus)
{
    if (Surface == nullptr) {
        return;
    }
    DrawFrameFor(status);
    DrawTitle(status == 0 && ampsStatus == 0 ? EcamWhite : EcamAmber);
    const float volts = HostValue::NonNegative(givenVolts);
    if (!(volts <= kOffLimit)) {
        DrawUnitLetters();
        DrawStatusNumber(VoltsPoint, volts, status, status == 4 ? EcamAmber : EcamGreen);
        DrawStatusNumber(AmpsPoint, amps, ampsStatus, ampsStatus == 4 ? EcamAmber : EcamGreen);
    } else {
        DrawOff();
    }
}

void SdBattery::DrawTitle(plat::Colour colour)
{
    if (Surface != nullptr) {
        Surface->DrawCentredText(&NamePoint, GetTitle(), EcamBlack, colour, kFont);
    }
}
