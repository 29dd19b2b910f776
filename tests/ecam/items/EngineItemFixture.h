#pragma once
// The recording surface of the engine-item tests, with the dial-convention point (degrees
// clockwise from 12 o'clock, as the Dial computes it) and line counts by pen colour.
#include "EcamItemFixture.h"

#include <cmath>

class EngineItemFixture : public EcamItemFixture {
protected:
    static plat::Point DialPoint(plat::Point centre, int32_t radius, double degrees)
    {
        const double a = degrees * 0.017453292519943295;
        return plat::Point{centre.x + static_cast<int32_t>(std::trunc(std::sin(a) * radius)),
                           centre.y - static_cast<int32_t>(std::trunc(std::cos(a) * radius))};
    }
    size_t CountLines(plat::Colour colour) const
    {
        size_t n = 0;
        for (const plat::DcRecord& r : Lines()) {
            n += r.pen.colour == colour ? 1 : 0;
        }
        return n;
    }
};
