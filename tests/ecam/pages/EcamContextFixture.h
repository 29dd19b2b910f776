#pragma once
// A recording surface at full scale, a zeroed heap record and an ECAM context over an 800-pixel
// area of it, for the ECAM pages and units.
#include "app/BaseDisplayHead.h"
#include "app/DisplayContext.h"
#include "ecam/items/EcamItemFixture.h"
#include "ecam/items/SystemLine.h"
#include "support/HeapRecord.h"

#include <cstdlib>
#include <cstring>

class EcamContextFixture : public EcamItemFixture {
protected:
    EcamContextFixture()
    {
        context.Scale = 1.0;
        context.Right = 800;
        context.Bottom = 800;
        context.Surface = &display;
        context.SharedRecord = heap.Get();
    }
    ~EcamContextFixture() override { BaseDisplayHead::ResetSharedRecord(); }

    // The state a valve symbol was drawn in, from its circle's colour and its bar's direction
    // (0..2 green vertical, horizontal, diagonal; 3..5 the same in amber); -1 for a black or
    // barless circle, -2 when no circle was drawn in the rectangle.
    int32_t ValveStateIn(const plat::Rect& r)
    {
        for (int32_t i = 0; i + 1 < dc.Count(); ++i) {
            const plat::DcRecord& e = dc.At(i);
            if (e.op != plat::DcOp::Ellipse || std::abs(e.box.left - r.left) > 1 || std::abs(e.box.top - r.top) > 1) {
                continue;
            }
            const plat::DcRecord& bar = dc.At(i + 1);
            const int32_t base = e.pen.colour == green ? 0 : e.pen.colour == amber ? 3 : -1;
            if (base < 0 || bar.op != plat::DcOp::LineTo) {
                return -1;
            }
            return base + (bar.from.x == bar.to.x ? 0 : bar.from.y == bar.to.y ? 1 : 2);
        }
        return -2;
    }
    // The pen colour of the last line drawn between the points (either way); 0 when none.
    plat::Colour LineColourAt(int32_t x1, int32_t y1, int32_t x2, int32_t y2) const
    {
        plat::Colour found = 0;
        for (const plat::DcRecord& r : Lines()) {
            if ((r.from.x == x1 && r.from.y == y1 && r.to.x == x2 && r.to.y == y2) ||
                (r.from.x == x2 && r.from.y == y2 && r.to.x == x1 && r.to.y == y1)) {
                found = r.pen.colour;
            }
        }
        return found;
    }
    plat::Colour LineColour(const SystemLine& line) const
    {
        int32_t p[4];
        line.GetEndPoints(p);
        return LineColourAt(p[0], p[1], p[2], p[3]);
    }
    bool Drawn(const SystemLine& line) const { return LineColour(line) != 0; }
    bool Drawn(const LineRecord& l) const { return LineColourAt(l.X1, l.Y1, l.X2, l.Y2) != 0; }

    // The last text drawn of exactly this text; an empty record when none.
    plat::DcRecord LastText(const char* text) const
    {
        plat::DcRecord found;
        for (const plat::DcRecord& t : Texts()) {
            if (std::strcmp(t.text, text) == 0) {
                found = t;
            }
        }
        return found;
    }
    // The last text drawn at the point; an empty record when none.
    plat::DcRecord LastTextAt(plat::Point at) const
    {
        plat::DcRecord found;
        for (const plat::DcRecord& t : Texts()) {
            if (t.from.x == at.x && t.from.y == at.y) {
                found = t;
            }
        }
        return found;
    }
    size_t CountText(const char* text) const
    {
        size_t n = 0;
        for (const plat::DcRecord& t : Texts()) {
            n += std::strcmp(t.text, text) == 0 ? 1 : 0;
        }
        return n;
    }
    // The pen colour of the last line starting inside the rectangle; 0 when none.
    plat::Colour ColourIn(const plat::Rect& r) const
    {
        plat::Colour found = 0;
        for (const plat::DcRecord& l : Lines()) {
            if (l.from.x >= r.left && l.from.x <= r.right && l.from.y >= r.top && l.from.y <= r.bottom) {
                found = l.pen.colour;
            }
        }
        return found;
    }
    size_t CountLines(plat::Colour colour) const
    {
        size_t n = 0;
        for (const plat::DcRecord& l : Lines()) {
            n += l.pen.colour == colour ? 1 : 0;
        }
        return n;
    }

    HeapSimRecord heap;
    DisplayContext context;
    const plat::Colour green = PenColourOf(EcamGreen);
    const plat::Colour amber = PenColourOf(EcamAmber);
};
