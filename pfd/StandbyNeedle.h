#pragma once
// The needle of a standby dial: Erase paints the previous needle over in black, Draw draws the
// new one (white outer half, grey inner half); a dial erases first, then draws the needle and its
// face texts over it, so that no needle, old or new, cuts a text. Angles in radians with 180 degrees
// pointing up and angles decreasing clockwise (BaseDisplay::PolarToXY added to the centre).
#include "app/BaseDisplay.h"

#include <cstdint>

class StandbyNeedle {
public:
    // The dial centre and needle radius; the previous angle starts at 0.
    void Place(plat::Point centre, int32_t radius);
    void Erase(BaseDisplay& surface);
    void Draw(BaseDisplay& surface, double angle);

    double GetPreviousAngle() const { return Previous; }
    plat::Point GetCentre() const { return Centre; }
    int32_t GetRadius() const { return Radius; }

private:
    plat::Point At(int32_t radius, double angle) const;

    plat::Point Centre{};
    int32_t Radius = 0;
    double Previous = 0.0;
};
