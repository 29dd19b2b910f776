#pragma once
// The geometry shared by the round gauges: where on a circle a value lies. Angles are degrees from
// straight up, growing clockwise (the display items' arc band measures from straight below,
// counter-clockwise); the full range is one whole turn from the start angle. Values are divided by
// the range as they are, so 0 always lies at the start angle; values beyond the range stop at the
// end of the turn, negative ones at the start angle. A gauge whose scale covers less than a turn
// scales the value first.
#include "app/DialGeometry.h"
#include "platform/Dc.h"

#include <cstdint>

class Dial {
public:
    // A range of 0 or less is replaced by this.
    static constexpr double kSmallestRange = 0.1;

    Dial();
    explicit Dial(const DialGeometry& geometry);

    static void RegisterRevision();

    void Set(const DialGeometry& geometry);
    // Range = Maximum - Minimum (kSmallestRange when that is not above 0); nothing while not valid.
    void UpdateRange();
    bool IsValid() const { return Valid; }
    double GetRange() const { return Range; }
    plat::Point GetCentre() const { return Centre; }
    const DialGeometry& GetGeometry() const { return Geometry; }

    // The point of the value on the rim, or on a circle of the radius; out is left as it was while
    // the dial is not valid.
    void ValueToPoint(double value, plat::Point& out) const;
    void ValueToPointAtRadius(double value, plat::Point& out, int32_t radius) const;

private:
    plat::Point Centre;
    DialGeometry Geometry;
    double Range = kSmallestRange;
    bool Valid = false;
};
