#pragma once
// The set-up of a SemiCircle gauge, copied whole by SemiCircle::Initialise. Mark and band angles
// are degrees from straight below the centre, counter-clockwise on the screen (180 straight up);
// the start angle is the Dial's, degrees from straight up, clockwise.
#include "platform/Dc.h"

#include <cstddef>
#include <cstdint>

struct SemiCircleMark {
    double Angle = 0.0;
    uint8_t Shown = 0;
    plat::Colour Colour = 0;
};

struct SemiCircleRecord {
    double Maximum = 100.0;
    double Minimum = 0.0;
    double Third = 0.0; // handed to the Dial's third field; no other use
    double StartAngle = 270.0;
    SemiCircleMark Marks[3];
    double BandStart = 0.0;
    double BandEnd = 0.0;
    uint8_t Boxed = 0;
    uint8_t Centred = 0;
    uint8_t Tenths = 0;
    uint8_t ShortNeedle = 0;
};
static_assert(sizeof(SemiCircleMark) == 16);
static_assert(sizeof(SemiCircleRecord) == 104);
static_assert(offsetof(SemiCircleRecord, BandStart) == 80);
static_assert(offsetof(SemiCircleRecord, Boxed) == 96);
