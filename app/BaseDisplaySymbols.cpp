// Small vector symbols of the drawing surface: closed triangles and open chevrons pointing in the
// four directions, a diamond, filled triangles inside a rectangle and the round valve symbol.
// Each selects its pen first and leaves it selected.
#include "app/BaseDisplay.h"

namespace {
// Valve positions: 5 shows the valve amber (fault); 1 and 4 give a vertical bar, 2 and 3 a
// horizontal one.
constexpr int32_t kValveFault = 5;
} // namespace

// Joins the points in order with whatever pen is selected at that moment, so each caller must
// select its pen before calling. A null surface, a null array or fewer than two points draws
// nothing, which lets the symbol methods skip these checks.
void BaseDisplay::TracePoints(const plat::Point* points, int32_t count, bool closed)
{
    if (Dc == nullptr || points == nullptr || count < 2) {
        return;
    }
    Dc->MoveTo(points[0].x, points[0].y);
    for (int32_t i = 1; i < count; ++i) {
        Dc->LineTo(points[i].x, points[i].y);
    }
    // The closing line is an extra stroke back to the first point: three points give three lines
    // when closed and two when open.
    if (closed) {
        Dc->LineTo(points[0].x, points[0].y);
    }
}

// The tip is at (x, y) and the base stands length pixels to its right. With x 100, y 50, length 10
// and halfWidth 4 the corners are (100,50), (110,46) and (110,54). Here, as in the other line
// symbols, width is the thickness of the pen, not a size of the figure.
void BaseDisplay::DrawTriangleLeft(int32_t x, int32_t y, int32_t width, int32_t length, int32_t halfWidth,
                                   plat::Colour colour)
{
    SelectPen(0, width, colour);
    const plat::Point points[] = {{x, y}, {x + length, y - halfWidth}, {x + length, y + halfWidth}};
    TracePoints(points, 3, true);
}

// Has the same three corners as DrawTriangleLeft, but the trace starts at the upper base corner
// and passes the tip midway, so the closing line is the base instead of the lower slope.
void BaseDisplay::DrawTriangleLeftFromBase(int32_t x, int32_t y, int32_t width, int32_t length, int32_t halfWidth,
                                           plat::Colour colour)
{
    SelectPen(0, width, colour);
    const plat::Point points[] = {{x + length, y - halfWidth}, {x, y}, {x + length, y + halfWidth}};
    TracePoints(points, 3, true);
}

// Draws one slope from the tip and then half of the base back to the axis. The figure stays open:
// the edge along the axis, from (x + length, y) to the tip, is left out. As y grows downwards,
// upper takes y - halfWidth.
void BaseDisplay::DrawHalfTriangleLeft(bool upper, int32_t x, int32_t y, int32_t width, int32_t length,
                                       int32_t halfWidth, plat::Colour colour)
{
    SelectPen(0, width, colour);
    const plat::Point points[] = {{x, y}, {x + length, upper ? y - halfWidth : y + halfWidth}, {x + length, y}};
    TracePoints(points, 3, false);
}

void BaseDisplay::DrawTriangleRight(int32_t x, int32_t y, int32_t width, int32_t length, int32_t halfWidth,
                                    plat::Colour colour)
{
    SelectPen(0, width, colour);
    const plat::Point points[] = {{x - length, y - halfWidth}, {x, y}, {x - length, y + halfWidth}};
    TracePoints(points, 3, true);
}

// Unlike the other triangles, (x, y) is the middle of the base here and the tip lies height pixels
// above it. Swapping this with DrawTriangleDown for the same point therefore moves the symbol as
// well as turning it.
void BaseDisplay::DrawTriangleUp(int32_t x, int32_t y, int32_t width, int32_t height, int32_t halfWidth,
                                 plat::Colour colour)
{
    SelectPen(0, width, colour);
    const plat::Point points[] = {{x - halfWidth, y}, {x, y - height}, {x + halfWidth, y}};
    TracePoints(points, 3, true);
}

// The tip is at (x, y) again, with the base length pixels above it.
void BaseDisplay::DrawTriangleDown(int32_t x, int32_t y, int32_t width, int32_t length, int32_t halfWidth,
                                   plat::Colour colour)
{
    SelectPen(0, width, colour);
    const plat::Point points[] = {{x, y}, {x - halfWidth, y - length}, {x + halfWidth, y - length}};
    TracePoints(points, 3, true);
}

// Draws each arm as its own line starting at the tip, so first and second are the two free ends.
// It selects no pen; the four direction methods do that just before calling it.
void BaseDisplay::DrawChevron(int32_t x, int32_t y, plat::Point first, plat::Point second)
{
    const plat::Point firstArm[] = {{x, y}, first};
    const plat::Point secondArm[] = {{x, y}, second};
    TracePoints(firstArm, 2, false);
    TracePoints(secondArm, 2, false);
}

void BaseDisplay::DrawChevronRight(int32_t x, int32_t y, int32_t width, int32_t length, int32_t halfWidth,
                                   plat::Colour colour)
{
    SelectPen(0, width, colour);
    DrawChevron(x, y, {x - length, y - halfWidth}, {x - length, y + halfWidth});
}

void BaseDisplay::DrawChevronLeft(int32_t x, int32_t y, int32_t width, int32_t length, int32_t halfWidth,
                                  plat::Colour colour)
{
    SelectPen(0, width, colour);
    DrawChevron(x, y, {x + length, y - halfWidth}, {x + length, y + halfWidth});
}

// The tip is at (x, y) and the arms run down from it, while DrawTriangleUp takes the middle of its
// base. With x 50, y 20, length 8 and halfWidth 5 the arms end at (55,28) and (45,28).
void BaseDisplay::DrawChevronUp(int32_t x, int32_t y, int32_t width, int32_t length, int32_t halfWidth,
                                plat::Colour colour)
{
    SelectPen(0, width, colour);
    DrawChevron(x, y, {x + halfWidth, y + length}, {x - halfWidth, y + length});
}

void BaseDisplay::DrawChevronDown(int32_t x, int32_t y, int32_t width, int32_t length, int32_t halfWidth,
                                  plat::Colour colour)
{
    SelectPen(0, width, colour);
    DrawChevron(x, y, {x + halfWidth, y - length}, {x - halfWidth, y - length});
}

// (x, y) is the centre. The half height comes before the half width in the parameters, and both
// are int32_t, so the compiler does not notice if a caller swaps them.
void BaseDisplay::DrawDiamond(int32_t x, int32_t y, int32_t width, int32_t halfHeight, int32_t halfWidth,
                              plat::Colour colour)
{
    SelectPen(0, width, colour);
    const plat::Point points[] = {{x, y + halfHeight}, {x - halfWidth, y}, {x, y - halfHeight}, {x + halfWidth, y}};
    TracePoints(points, 4, true);
}

// A null rectangle returns before the pen or brush is touched. Otherwise both change, even when
// kind matches no shape and nothing is drawn.
void BaseDisplay::DrawFilledTriangle(const plat::Rect* rect, int32_t width, int32_t kind, plat::Colour colour)
{
    if (rect == nullptr) {
        return;
    }
    SelectPen(0, width, colour);
    SelectBrush(colour);
    const int32_t l = rect->left;
    const int32_t t = rect->top;
    const int32_t r = rect->right;
    const int32_t b = rect->bottom;
    // Integer halves: a rectangle 11 pixels wide gives 5, so the apex of an isosceles shape lies
    // half a pixel left of the true middle.
    const int32_t hw = (r - l) / 2;
    const int32_t mx = l + hw;
    const int32_t hh = (b - t) / 2;
    // The row number is the kind, so callers depend on this order and new shapes belong at the
    // end. Kinds 6 and 7 reach half a width beyond the left edge: for a rectangle from (0,0) to
    // (20,10), kind 6 has its corners at (-10,10), (0,0) and (10,10).
    const plat::Point shapes[][3] = {
        {{l, b}, {l, t}, {r, b}}, // right angle bottom-left
        {{r, b}, {r, t}, {l, b}}, // right angle bottom-right
        {{l, t}, {r, t}, {l, b}}, // right angle top-left
        {{r, t}, {l, t}, {r, b}}, // right angle top-right
        {{l, b}, {mx, t}, {r, b}}, // isosceles, pointing up
        {{l, t}, {r, t}, {mx, b}}, // isosceles, pointing down
        {{l - hw, b}, {l, t}, {r - hw, b}}, // leaning, apex top-left
        {{l - hw, t}, {r, t}, {r - hw, b}}, // leaning, top edge extended left
        {{l, b}, {l, t}, {r, t + hh}}, // pointing right
        {{r, b}, {r, t}, {l, t + hh}}, // pointing left
    };
    // The upper bound comes from the table itself, so an added row is accepted without a change
    // here.
    if (Dc != nullptr && kind >= 0 && kind < static_cast<int32_t>(sizeof(shapes) / sizeof(shapes[0]))) {
        Dc->Polygon(shapes[kind], 3);
    }
    // The brush goes to black, not to the one selected before the call. A caller that needs
    // another brush must select it again.
    SelectBrush(EcamBlack);
}

void BaseDisplay::DrawThinFilledTriangle(const plat::Rect* rect, int32_t kind, plat::Colour colour)
{
    DrawFilledTriangle(rect, 1, kind, colour);
}

void BaseDisplay::DrawValveSymbol(const plat::Point* centre, int32_t radius, int32_t width, int32_t position)
{
    if (Dc == nullptr || centre == nullptr) {
        return;
    }
    const int32_t cx = centre->x;
    const int32_t cy = centre->y;
    SelectPen(0, width, position == kValveFault ? EcamAmber : EcamGreen);
    // The solid black brush fills the circle, which covers a bar drawn earlier for another
    // position. The former brush is kept and put back at the end, while the pen stays changed.
    const plat::Brush previous = Dc->SelectBrush(plat::Brush::Solid(EcamBlack));
    Dc->Ellipse(plat::Rect{cx - radius, cy - radius, cx + radius, cy + radius});
    // Fault and unknown positions draw the circle alone, without a bar.
    switch (position) {
    case 1:
    case 4: Line(cx, cy + radius, cx, cy - radius); break;
    case 2:
    case 3: Line(cx - radius, cy, cx + radius, cy); break;
    default: break;
    }
    Dc->SelectBrush(previous);
}
