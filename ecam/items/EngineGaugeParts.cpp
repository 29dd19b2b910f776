#include "ecam/items/EngineGaugeParts.h"

#include "app/BaseDisplay.h"
#include "app/EcamColours.h"
#include "app/NeedleRecord.h"
#include "platform/Saturate.h"

#include <cmath>

namespace {
constexpr double kDegreesToRadians = 0.017453292519943295;
// Radii of the trend, in page units times the thin width, inward from the rim.
constexpr int32_t kTrendEndInset = 15;
constexpr int32_t kTrendTipInset = 35;
constexpr int32_t kChordInsets[] = {10, 20, 30, 40};
constexpr double kChordSteps[] = {0.0, 0.3333, 0.6666, 1.0};

plat::Point OnDial(const Dial& dial, double value, int32_t radius)
{
    plat::Point p = dial.GetCentre();
    dial.ValueToPointAtRadius(value, p, radius);
    return p;
}

void Stroke(BaseDisplay* surface, plat::Point from, plat::Point to, int32_t width)
{
    const LineRecord line{from.x, from.y, to.x, to.y};
    surface->DrawLine(&line, width, EcamGreen);
}
} // namespace

plat::Colour StatusLineColour(int32_t status)
{
    switch (status) {
    case 0: return EcamWhite;
    case 4: return EcamAmber;
    case 5: return EcamRed;
    default: return EcamBlack;
    }
}

plat::Point DialAnglePoint(plat::Point centre, int32_t radius, double degrees)
{
    const double a = degrees * kDegreesToRadians;
    return plat::Point{plat::SaturateToInt(centre.x + std::trunc(std::sin(a) * radius)),
                       plat::SaturateToInt(centre.y - std::trunc(std::cos(a) * radius))};
}

plat::Rect CircleRect(plat::Point centre, int32_t radius)
{
    return plat::Rect{centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius};
}

void DrawScaleArc(BaseDisplay* surface, plat::Point centre, int32_t radius, double fromDegrees, double toDegrees,
                  int32_t width, plat::Colour colour)
{
    const plat::Rect box = CircleRect(centre, radius);
    const plat::Point start = DialAnglePoint(centre, radius, toDegrees);
    const plat::Point end = DialAnglePoint(centre, radius, fromDegrees);
    surface->DrawArc(&box, &start, &end, width, colour);
}

void DrawDialRadial(BaseDisplay* surface, const Dial& dial, double value, int32_t innerRadius, int32_t outerRadius,
                    int32_t width, plat::Colour colour)
{
    const plat::Point centre = dial.GetCentre();
    const NeedleRecord needle{centre.x, centre.y, value};
    surface->DrawDialRadialLine(&needle, &dial, innerRadius, outerRadius, width, colour);
}

void DrawTrendWedge(const BaseDisplayItem& item, const Dial& dial, double value, double trend, int32_t radius,
                    double (*toDial)(double))
{
    BaseDisplay* surface = item.GetSurface();
    if (surface == nullptr) {
        return;
    }
    const int32_t t = item.GetThinLineWidth();
    const plat::Point centre = dial.GetCentre();
    const double a = value + trend;
    const double b = value + 1.5 * trend;
    const int32_t endRadius = radius - t * item.ScaleValue(kTrendEndInset);
    const int32_t tipRadius = radius - t * item.ScaleValue(kTrendTipInset);
    Stroke(surface, centre, OnDial(dial, toDial(a), endRadius), t);
    const plat::Point tip = OnDial(dial, toDial(b), tipRadius);
    Stroke(surface, centre, tip, t);
    Stroke(surface, tip, OnDial(dial, toDial(a), tipRadius), t);
    for (const int32_t inset : kChordInsets) {
        const int32_t r = radius - t * item.ScaleValue(inset);
        for (int i = 0; i < 3; ++i) {
            // The last chord ends at a itself, not at v + 0.9999 T.
            const double from = value + kChordSteps[i] * trend;
            const double to = i == 2 ? a : value + kChordSteps[i + 1] * trend;
            Stroke(surface, OnDial(dial, toDial(from), r), OnDial(dial, toDial(to), r), t);
        }
    }
}
