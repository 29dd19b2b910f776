#pragma once
// The records that configure and feed a BasicDial. Angles marked (arc) use the arc convention of
// the display items: 0 straight below the centre, growing counter-clockwise on the screen; the
// geometry's StartAngle uses the dial convention: 0 straight up, growing clockwise.
#include "app/DialGeometry.h"

#include <cstddef>
#include <cstdint>

struct BasicDialDescription {
    static constexpr int kLabelSize = 4;

    double Spare1 = 0.0; // not read
    // Maximum, Minimum and StartAngle from the caller; centre and radius filled in by placement.
    DialGeometry Geometry;
    double ArcStart = 0.0; // (arc) ends of the scale arc
    double ArcEnd = 0.0;
    double RedStart = 0.0; // (arc) ends of the red zone
    double RedEnd = 0.0;
    double Mark1 = 0.0; // (arc) the three scale marks
    double Mark2 = 0.0;
    double Mark3 = 0.0;
    // 360 / (ArcEnd - ArcStart), computed by SetDialParameters whatever the caller put here.
    double SweepFactor = 0.0;
    double Label1Angle = 0.0; // (arc)
    double Label2Angle = 0.0;
    float ValueMaximum = 0.0f; // the needle's value is clamped to these
    float ValueMinimum = 0.0f;
    char Label1[kLabelSize] = {}; // e.g. "0" and "300"; at most 3 characters
    char Label2[kLabelSize] = {};
    uint8_t ShowMarks = 0;
    uint8_t ShowLabels = 0;
    uint8_t ShowRedArc = 0; // the red zone as a thick arc (Update only)
    uint8_t CompactLayout = 0; // readout in the upper position, on a cleared box
    uint8_t LineNeedle = 0; // a line from the centre to the rim, else a short bar near the rim
    uint8_t ShowMarker = 0;
    uint8_t ShowInvalidText = 0; // status 1 writes "  xx " instead of the value
    uint8_t Spare2 = 0; // not read
};

// The record is the host pages' 160-byte layout.
static_assert(sizeof(BasicDialDescription) == 160);
static_assert(offsetof(BasicDialDescription, Geometry) + offsetof(DialGeometry, Maximum) == 24);
static_assert(offsetof(BasicDialDescription, Geometry) + offsetof(DialGeometry, Minimum) == 32);
static_assert(offsetof(BasicDialDescription, Geometry) + offsetof(DialGeometry, Spare2) == 40);
static_assert(offsetof(BasicDialDescription, Geometry) + offsetof(DialGeometry, StartAngle) == 48);
static_assert(offsetof(BasicDialDescription, ArcStart) == 56);
static_assert(offsetof(BasicDialDescription, ArcEnd) == 64);
static_assert(offsetof(BasicDialDescription, RedStart) == 72);
static_assert(offsetof(BasicDialDescription, RedEnd) == 80);
static_assert(offsetof(BasicDialDescription, Mark1) == 88);
static_assert(offsetof(BasicDialDescription, Mark2) == 96);
static_assert(offsetof(BasicDialDescription, Mark3) == 104);
static_assert(offsetof(BasicDialDescription, SweepFactor) == 112);
static_assert(offsetof(BasicDialDescription, Label1Angle) == 120);
static_assert(offsetof(BasicDialDescription, Label2Angle) == 128);
static_assert(offsetof(BasicDialDescription, ValueMaximum) == 136);
static_assert(offsetof(BasicDialDescription, ValueMinimum) == 140);
static_assert(offsetof(BasicDialDescription, Label1) == 144);
static_assert(offsetof(BasicDialDescription, Label2) == 148);
static_assert(offsetof(BasicDialDescription, ShowMarks) == 152);
static_assert(offsetof(BasicDialDescription, ShowLabels) == 153);
static_assert(offsetof(BasicDialDescription, ShowRedArc) == 154);
static_assert(offsetof(BasicDialDescription, CompactLayout) == 155);
static_assert(offsetof(BasicDialDescription, LineNeedle) == 156);
static_assert(offsetof(BasicDialDescription, ShowMarker) == 157);
static_assert(offsetof(BasicDialDescription, ShowInvalidText) == 158);

// One update of a BasicDial.
struct DialInput {
    uint32_t Word1 = 0; // stored, not read
    uint32_t Word2 = 0;
    float Value = 0.0f;
    int32_t Status = 0; // 0 normal, 1 invalid, 4 caution, 5 warning, 6 no readout
};
