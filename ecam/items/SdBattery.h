#pragma once
// The battery box of the ELEC pages: the battery name as title, volts and amps with their units,
// or "OFF". Its own draws place everything at fixed percentages of the item; the box's rows are
// not used.
#include "ecam/items/SystemBox.h"

#include <cstdint>

class SdBattery : public SystemBox {
public:
    SdBattery();

    void SetUpPositions() override;
    // The title, at most 9 characters ("BAT 1").
    void SetName(const char* name) { SetTitle(name); }
    // Volts and amps below 1 are low: drawn in lowColour, and the title amber. The last but one
    // argument is not read.
    void Draw(float volts, int32_t status, float amps, int32_t notRead, plat::Colour lowColour);
    // Status 0: both values by their statuses; any other: "OFF" and an amber title.
    void DrawOrOff(float volts, int32_t status, float amps, int32_t ampsStatus);
    // Volts above 0.1 (single precision): both values by their statuses; otherwise "OFF".
    void DrawA320(float volts, int32_t status, float amps, int32_t ampsStatus);
    // The title alone, font 213.
    void DrawTitle(plat::Colour colour);

    plat::Point GetVoltsPoint() const { return VoltsPoint; }
    plat::Point GetAmpsPoint() const { return AmpsPoint; }
    plat::Point GetOffPoint() const { return OffPoint; }

private:
    static constexpr int32_t kFont = 213;

    void DrawFrameFor(int32_t status);
    void DrawUnitLetters();
    void DrawNumber(const plat::Point& at, float value, plat::Colour colour);
    // A drawable status shows the value in the colour; any other the amber "XXX".
    void DrawStatusNumber(const plat::Point& at, float value, int32_t status, plat::Colour colour);
    void DrawOff();

    plat::Point VoltsUnitPoint;
    plat::Point VoltsPoint;
    plat::Point AmpsUnitPoint;
    plat::Point AmpsPoint;
    plat::Point NamePoint;
    plat::Point OffPoint;
};
