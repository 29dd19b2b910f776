#pragma once
// A recording surface at full scale for the system-display items, with look-ups of the recorded
// texts and lines.
#include "app/ItemFixture.h"

#include <cmath>
#include <cstring>
#include <ostream>
#include <vector>

// Comparison and printing of points and rectangles in assertions.
namespace plat {
inline bool operator==(const Point& a, const Point& b) { return a.x == b.x && a.y == b.y; }
inline bool operator==(const Rect& a, const Rect& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
inline void PrintTo(const Point& p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ")"; }
inline void PrintTo(const Rect& r, std::ostream* os)
{
    *os << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}
} // namespace plat

class EcamItemFixture : public ItemFixture {
protected:
    // Character heights of the fonts at full scale.
    static constexpr int32_t kFont213 = 28;
    static constexpr int32_t kFont160 = 21;

    std::vector<plat::DcRecord> All(plat::DcOp op) const
    {
        std::vector<plat::DcRecord> found;
        for (int32_t i = 0; i < dc.Count(); ++i) {
            if (dc.At(i).op == op) {
                found.push_back(dc.At(i));
            }
        }
        return found;
    }
    std::vector<plat::DcRecord> Texts() const { return All(plat::DcOp::TextOut); }
    std::vector<plat::DcRecord> Lines() const { return All(plat::DcOp::LineTo); }
    // The first text record of exactly this text; a failure and an empty record when none.
    plat::DcRecord Text(const char* text) const
    {
        for (const plat::DcRecord& r : Texts()) {
            if (std::strcmp(r.text, text) == 0) {
                return r;
            }
        }
        ADD_FAILURE() << "no text \"" << text << "\"";
        return plat::DcRecord{};
    }
    bool HasText(const char* text) const
    {
        for (const plat::DcRecord& r : Texts()) {
            if (std::strcmp(r.text, text) == 0) {
                return true;
            }
        }
        return false;
    }
    // Whether a line from (x1, y1) to (x2, y2) was drawn, in either direction.
    bool HasLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2) const
    {
        for (const plat::DcRecord& r : Lines()) {
            if ((r.from.x == x1 && r.from.y == y1 && r.to.x == x2 && r.to.y == y2) ||
                (r.from.x == x2 && r.from.y == y2 && r.to.x == x1 && r.to.y == y1)) {
                return true;
            }
        }
        return false;
    }
    // Rectangle outlines: four joined lines around a box, starting at its top-left corner.
    struct Frame {
        plat::Rect box;
        plat::Pen pen;
    };
    std::vector<Frame> Frames() const
    {
        std::vector<Frame> found;
        for (int32_t i = 0; i + 3 < dc.Count(); ++i) {
            const plat::DcRecord* r[4] = {&dc.At(i), &dc.At(i + 1), &dc.At(i + 2), &dc.At(i + 3)};
            bool joined = true;
            for (int k = 0; k < 4; ++k) {
                joined = joined && r[k]->op == plat::DcOp::LineTo;
            }
            for (int k = 0; joined && k < 3; ++k) {
                joined = r[k]->to.x == r[k + 1]->from.x && r[k]->to.y == r[k + 1]->from.y;
            }
            if (joined && r[3]->to.x == r[0]->from.x && r[3]->to.y == r[0]->from.y && r[0]->from.y == r[0]->to.y &&
                r[1]->from.x == r[1]->to.x && r[0]->from.x != r[0]->to.x) {
                found.push_back(Frame{plat::Rect{r[0]->from.x, r[0]->from.y, r[1]->to.x, r[1]->to.y}, r[0]->pen});
                i += 3;
            }
        }
        return found;
    }
    // The pen colour the surface gives a palette colour (blue draws with the blue pen set).
    plat::Colour PenColourOf(plat::Colour colour)
    {
        const LineRecord probe{0, 0, 1, 1};
        display.DrawLine(&probe, 1, colour);
        const plat::Colour pen = dc.At(dc.Count() - 1).pen.colour;
        dc.Clear();
        return pen;
    }
    int32_t Width(int32_t font, const char* text) { return display.GetTextWidth(font, text); }
    // The point at the angle (degrees from straight below, counter-clockwise on the screen).
    static plat::Point Polar(plat::Point centre, int32_t radius, double degrees)
    {
        const double a = degrees * 0.017453292519943295;
        return plat::Point{centre.x + static_cast<int32_t>(std::trunc(radius * std::sin(a))),
                           centre.y + static_cast<int32_t>(std::trunc(radius * std::cos(a)))};
    }
    // The records of lines drawn from the point.
    std::vector<plat::DcRecord> LinesFrom(plat::Point p) const
    {
        std::vector<plat::DcRecord> found;
        for (const plat::DcRecord& r : Lines()) {
            if (r.from.x == p.x && r.from.y == p.y) {
                found.push_back(r);
            }
        }
        return found;
    }
};
