#pragma once
// Geometry and strokes shared by the round engine gauges (N1, EPR, EGT). Their angles are degrees
// clockwise from 12 o'clock, as the Dial measures them: the point at angle a and radius r is
// (cx + trunc(r sin a), cy - trunc(r cos a)).
#include "app/BaseDisplayItem.h"
#include "app/Dial.h"
#include "platform/Dc.h"

#include <cstdint>

// The line (box and rule) colour of a gauge readout: 0 white, 4 amber, 5 red, any other black.
plat::Colour StatusLineColour(int32_t status);
plat::Point DialAnglePoint(plat::Point centre, int32_t radius, double degrees);
// The square box of the circle.
plat::Rect CircleRect(plat::Point centre, int32_t radius);
// A scale arc from the first angle to the second through the top: the platform's arc runs
// counter-clockwise from its first point, so it starts at the second angle's point.
void DrawScaleArc(BaseDisplay* surface, plat::Point centre, int32_t radius, double fromDegrees, double toDegrees,
                  int32_t width, plat::Colour colour);
// A radial line on the dial at the (dial) value from one radius to the other.
void DrawDialRadial(BaseDisplay* surface, const Dial& dial, double value, int32_t innerRadius, int32_t outerRadius,
                    int32_t width, plat::Colour colour);
// The trend wedge and chords of a gauge showing value v with trend T: green thin lines from the
// centre to a = v + T and to b = v + 1.5 T, a cross-line between them and, on four radii, three
// chords each from v to a. Every value passes through toDial before it reaches the dial.
void DrawTrendWedge(const BaseDisplayItem& item, const Dial& dial, double value, double trend, int32_t radius,
                    double (*toDial)(double));
