// Lines, rectangles, circles, arcs and needles.
#include "app/BaseDisplay.h"

#include "base/numerics/Limit.h"
#include "platform/Saturate.h"

#include <cmath>

namespace {

constexpr double kRadiansPerDegree = 0.017453292519943295;

int32_t Clamp32(int64_t v)
{
    return static_cast<int32_t>(v > INT32_MAX ? INT32_MAX : (v < INT32_MIN ? INT32_MIN : v));
}

// The screen point at a polar offset from a centre (y up in the offset, down on the screen).
plat::Point Offset(const plat::Point& centre, const plat::Point& polar)
{
    return plat::Point{Clamp32(int64_t{centre.x} + polar.x), Clamp32(int64_t{centre.y} - polar.y)};
}

plat::Point PolarPoint(const plat::Point& centre, int32_t radius, double degrees)
{
    plat::Point polar;
    BaseDisplay::PolarToXY(&polar, radius, degrees * kRadiansPerDegree);
    return Offset(centre, polar);
}

plat::Rect CircleBox(int32_t x, int32_t y, int32_t r)
{
    return plat::Rect{Clamp32(int64_t{x} - r), Clamp32(int64_t{y} - r), Clamp32(int64_t{x} + r), Clamp32(int64_t{y} + r)};
}

} // namespace

void BaseDisplay::Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    Dc->MoveTo(x1, y1);
    Dc->LineTo(x2, y2);
}

void BaseDisplay::DrawLine(const LineRecord* line, int32_t width, plat::Colour colour)
{
    if (Dc != nullptr && line != nullptr) {
        SelectPen(0, width, colour);
        Line(line->X1, line->Y1, line->X2, line->Y2);
    }
}

void BaseDisplay::DrawDashedLine(const LineRecord* line, int32_t, plat::Colour colour)
{
    if (Dc == nullptr || line == nullptr) {
        return;
    }
    Dc->SetBackgroundColour(EcamBlack);
    switch (colour) {
    case EcamBlue:
    case EcamCyan: SelectSpecialPen(DashedCyan); break;
    case EcamGreen: SelectSpecialPen(DashedGreen); break;
    case EcamWhite: SelectSpecialPen(DashedWhite); break;
    default: SelectSpecialPen(DashedAmber); break;
    }
    Line(line->X1, line->Y1, line->X2, line->Y2);
}

void BaseDisplay::DrawWideLine(const LineRecord* line, int32_t width, plat::Colour colour)
{
    if (Dc == nullptr || line == nullptr) {
        return;
    }
    switch (colour) {
    case EcamGreen: SelectSpecialPen(width > 2 ? WideGreen6 : WideGreen1); break;
    case EcamBlue: SelectSpecialPen(WideBlue4); break;
    case EcamWhite: SelectSpecialPen(WideWhite1); break;
    case EcamMagenta: SelectSpecialPen(WideMagenta4); break;
    case EcamCyan: SelectSpecialPen(WideCyan3); break;
    case EcamDarkGrey: SelectSpecialPen(width > 2 ? WideDarkGrey6 : WideDarkGrey2); break;
    case EcamYellow: SelectSpecialPen(WideYellow3); break;
    default: return;
    }
    Line(line->X1, line->Y1, line->X2, line->Y2);
}

void BaseDisplay::DrawRectangleOutline(const plat::Rect* rect)
{
    if (Dc == nullptr || rect == nullptr) {
        return;
    }
    Dc->MoveTo(rect->left, rect->top);
    Dc->LineTo(rect->right, rect->top);
    Dc->LineTo(rect->right, rect->bottom);
    Dc->LineTo(rect->left, rect->bottom);
    Dc->LineTo(rect->left, rect->top);
}

void BaseDisplay::DrawRectangle(const plat::Rect* rect, int32_t width, plat::Colour colour)
{
    SelectPen(0, width, colour);
    DrawRectangleOutline(rect);
}

void BaseDisplay::DrawThickRectangle(const plat::Rect* rect, plat::Colour colour) { DrawRectangle(rect, 3, colour); }

void BaseDisplay::DrawFilledRectangle(const plat::Rect* rect, plat::Colour colour)
{
    if (Dc == nullptr || rect == nullptr) {
        return;
    }
    SelectPen(0, 1, colour);
    // This rule has no brown brush.
    const plat::Brush previous = Dc->SelectBrush(BrushFor(colour == EcamBrown ? EcamRed : colour));
    Dc->Rectangle(*rect);
    Dc->SelectBrush(previous);
}

void BaseDisplay::FillRectangle(const plat::Rect* rect, plat::Colour colour)
{
    if (Dc == nullptr || rect == nullptr) {
        return;
    }
    Dc->FillRect(*rect, *SelectBrush(colour));
    SelectBrush(EcamBlack);
}

void BaseDisplay::FillRectangleAnyColour(const plat::Rect* rect, plat::Colour colour)
{
    if (Dc != nullptr && rect != nullptr) {
        Dc->FillRect(*rect, plat::Brush::Solid(colour));
    }
}

void BaseDisplay::Ellipse(const plat::Rect& box)
{
    if (Dc != nullptr) {
        Dc->Ellipse(box);
    }
}

void BaseDisplay::DrawCircle(int32_t x, int32_t y, int32_t radius, int32_t width, plat::Colour colour)
{
    DrawFilledCircle(x, y, radius, width, colour, EcamBlack);
}

void BaseDisplay::DrawFilledCircle(int32_t x, int32_t y, int32_t radius, int32_t width, plat::Colour colour,
                                   plat::Colour fill)
{
    SelectPen(0, width, colour);
    SelectBrush(fill);
    Ellipse(CircleBox(x, y, radius));
}

void BaseDisplay::DrawWhiteDashedCircle(int32_t x, int32_t y, int32_t radius, int32_t, int32_t)
{
    SelectSpecialPen(DashedWhite);
    SelectBrush(EcamBlack);
    Ellipse(CircleBox(x, y, radius));
}

void BaseDisplay::DrawEllipse(const plat::Rect* rect, int32_t width, plat::Colour colour)
{
    if (rect != nullptr) {
        SelectPen(0, width, colour);
        Ellipse(*rect);
    }
}

void BaseDisplay::DrawFilledEllipse(const plat::Rect* rect, plat::Colour colour)
{
    if (rect != nullptr) {
        SelectPen(0, 1, colour);
        SelectBrush(colour);
        Ellipse(*rect);
    }
}

// An arc whose start and end rays coincide is the whole outline, and an arc leaves the inside as
// it was.
void BaseDisplay::DrawEllipseOutline(const plat::Rect* rect, int32_t width, plat::Colour colour)
{
    if (Dc != nullptr && rect != nullptr) {
        SelectPen(0, width, colour);
        const plat::Point corner{rect->left, rect->top};
        Dc->Arc(*rect, corner, corner);
    }
}

void BaseDisplay::DrawThinEllipseOutline(const plat::Rect* rect, plat::Colour colour)
{
    DrawEllipseOutline(rect, 1, colour);
}

void BaseDisplay::DrawArc(const plat::Rect* rect, const plat::Point* start, const plat::Point* end, int32_t width,
                          plat::Colour colour)
{
    if (Dc != nullptr && rect != nullptr && start != nullptr && end != nullptr) {
        SelectPen(0, width, colour);
        Dc->Arc(*rect, *start, *end);
    }
}

void BaseDisplay::DrawDashedArc(const plat::Rect* rect, const plat::Point* start, const plat::Point* end, int32_t,
                                plat::Colour colour)
{
    if (Dc == nullptr || rect == nullptr || start == nullptr || end == nullptr) {
        return;
    }
    switch (colour) {
    case EcamRed: SelectSpecialPen(DashedRed); break;
    case EcamAmber: SelectSpecialPen(DashedAmber); break;
    case EcamWhite: SelectSpecialPen(DashedWhite); break;
    default: Dc->SelectPen(PalettePens[SetRed][0]); break;
    }
    // The gaps show what lies under the arc (the map, the terrain picture), not the background
    // colour some earlier text left in the context.
    const plat::BackgroundMode mode = Dc->SetBackgroundMode(plat::BackgroundMode::Transparent);
    Dc->Arc(*rect, *start, *end);
    Dc->SetBackgroundMode(mode);
}

void BaseDisplay::DrawChord(const plat::Rect* rect, plat::Point start, plat::Point end, int32_t, int32_t)
{
    if (Dc != nullptr && rect != nullptr) {
        Dc->Chord(*rect, start, end);
    }
}

void BaseDisplay::PolarToXY(plat::Point* out, int32_t radius, double angle)
{
    if (out != nullptr) {
        out->x = plat::SaturateToInt(radius * std::sin(angle));
        out->y = plat::SaturateToInt(radius * std::cos(angle));
    }
}

int32_t BaseDisplay::ScaleInteger(int32_t n, double factor) { return plat::SaturateToInt(n * factor); }

void BaseDisplay::DrawNeedle(const plat::Point* centre, int32_t length, double angle, int32_t width,
                             plat::Colour colour)
{
    if (Dc == nullptr || centre == nullptr) {
        return;
    }
    SelectPen(0, width, colour);
    const plat::Point tip = PolarPoint(*centre, length, angle);
    Line(centre->x, centre->y, tip.x, tip.y);
}

void BaseDisplay::DrawNeedleWithArrow(const plat::Point* centre, int32_t length, double angle, int32_t width,
                                      plat::Colour colour)
{
    DrawNeedle(centre, length, angle, width, colour);
    DrawArrowHead(centre, length, Clamp32(int64_t{3} * width), angle, width, colour);
}

void BaseDisplay::DrawPercentNeedle(const plat::Point* centre, int32_t length, double percent, int32_t width,
                                    plat::Colour colour)
{
    const double p = std::isnan(percent) ? 0.0 : Limit(0.0, percent, 100.0);
    const double angle = p / 100.0 * 90.0 - 45.0;
    DrawNeedle(centre, length, angle, width, colour);
    DrawArrowHead(centre, length, Clamp32(int64_t{4} * width), angle, width, colour);
}

// The barbs are square-capped wide lines, so a colour without a wide pen draws no head.
void BaseDisplay::DrawArrowHead(const plat::Point* centre, int32_t length, int32_t headSize, double angle,
                                int32_t width, plat::Colour colour)
{
    if (Dc == nullptr || centre == nullptr) {
        return;
    }
    const plat::Point tip = PolarPoint(*centre, length, angle);
    const int32_t barb = Clamp32(int64_t{length} - headSize);
    for (const double side : {angle + 15.0, angle - 15.0}) {
        const plat::Point q = PolarPoint(*centre, barb, side);
        const LineRecord line{tip.x, tip.y, q.x, q.y};
        DrawWideLine(&line, width, colour);
    }
}

void BaseDisplay::DrawValveSymbolFilled(int32_t x, int32_t y, int32_t kind, int32_t size, plat::Colour colour,
                                        plat::Colour background)
{
    if (Dc == nullptr) {
        return;
    }
    Dc->SetBackgroundColour(background);
    SelectBrush(background);
    const int32_t half = size / 2;
    const plat::Rect square{Clamp32(int64_t{x} - half), Clamp32(int64_t{y} - half),
                            Clamp32(int64_t{x} - half + size), Clamp32(int64_t{y} - half + size)};
    switch (kind) {
    case 1:
    case 4:
        SelectPen(0, size / 15, colour);
        Ellipse(square);
        Line(x, square.bottom, x, square.top);
        break;
    case 2:
    case 3:
        SelectPen(0, size / 15, colour);
        Ellipse(square);
        Line(square.left, y, square.right, y);
        break;
    case 10: {
        SelectPen(0, size / 15, EcamAmber);
        Ellipse(square);
        const int32_t d = Clamp32((int64_t{square.right} - square.left) * 2 / 10);
        Line(square.left + d, square.bottom - d, square.right - d, square.top + d);
        break;
    }
    default: break;
    }
}
