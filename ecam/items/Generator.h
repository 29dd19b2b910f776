#pragma once
// The generator box of the APU and ELEC pages: a titled box of three rows (load %, volts,
// frequency) with cyan units, or "OFF".
#include "ecam/items/SystemBox.h"

#include <cstdint>

struct GeneratorValues {
    SystemBoxRow Rows[3]; // load %, volts, frequency
    plat::Colour FrameColour = 0;
    plat::Colour TitleColour = 0;
};

class Generator : public SystemBox {
public:
    Generator();
    using SystemBox::Draw;
    using SystemBox::Initialise;

    // After placement: the rows in the item's current font.
    void Initialise(const char* title);
    void InitialiseWithFont(const char* title, int32_t font);
    void Draw(const GeneratorValues& values);
    // White title, amber "OFF", amber frame.
    void DrawOff();
    // White "OFF" and frame, amber title, and the generator's digit ("1" for 0, "2" for 1) beside
    // the title, white when ok, else amber.
    void DrawOffNumbered(bool ok, int32_t number);
};
