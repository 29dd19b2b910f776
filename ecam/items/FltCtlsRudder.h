#pragma once
// The rudder symbol of the F/CTL page: a white travel arc below the fin with stop arcs and ticks at
// its ends, the rudder as a narrow wedge hanging from a hinge circle, two travel-limit marks and a
// blue trim index. The page passes fractions (1.0 is 45 degrees). A rudder angle a gives the point
// hinge + (-trunc(r sin a), trunc(r cos a)) with a clamped to +-lim: 0 hangs straight down,
// positive angles swing to the left of the screen.
#include "app/BaseDisplay.h"
#include "app/BaseDisplayItem.h"

#include <cstdint>

class FltCtlsRudder : public BaseDisplayItem {
public:
    static constexpr double kDegreesPerUnit = 45.0;
    static constexpr double kTravelLimit = 55.0; // everything drawn from the page's values
    static constexpr double kTickLimit = 89.0;
    static constexpr double kMarkLimit = 40.0; // the +-30 degree marks and the test sweep

    FltCtlsRudder();
    using BaseDisplayItem::Draw;

    void SetUpPositions() override;
    void Draw(plat::Colour colour, double rudder, double limit, double trim);
    void DrawRudder(double angle, plat::Colour colour);
    void DrawLimitMarks(double angle, plat::Colour colour);
    // Angles in degrees as they are; white travel arc and marks, black side rectangles and the
    // trim index of the last Draw in white.
    void DrawFixedShape(plat::Colour colour, double rudderAngle, double limitAngle);
    // A red line from the hinge, 0.05 degrees further on each call, wrapping from 90 to -90.
    void DrawTestSweep();

    plat::Point RudderPoint(double angle, double radius, double lim) const;
    plat::Point RudderPointAt40(double angle) const;

    const plat::Rect& GetTravelRect() const { return TravelRect; }
    plat::Point GetHinge() const { return Hinge; }
    double GetRudderRadius() const { return RudderRadius; }
    double GetTestSweepAngle() const { return SweepAngle; }
    const LineRecord& GetTick(int32_t index) const { return Ticks[index >= 0 && index < kTicks ? index : 0]; }
    const LineRecord& GetTrimIndex() const { return TrimIndex; }

private:
    static constexpr int32_t kTicks = 4;

    LineRecord RadialLine(double angle, double inner, double outer, double lim) const;
    void DrawTravelArc(int32_t width);

    plat::Rect ItemRect;
    plat::Rect TravelRect;
    plat::Rect StopRect;
    plat::Point TravelStart;
    plat::Point TravelEnd;
    plat::Point LeftStopStart;
    plat::Point LeftStopEnd;
    plat::Point RightStopStart;
    plat::Point RightStopEnd;
    LineRecord Ticks[kTicks];
    plat::Rect MarkRects[2];
    plat::Point Hinge;
    plat::Rect HingeRect;
    double RudderRadius = 0.0;
    double OuterRadius = 0.0;
    double SweepAngle = 0.0;
    plat::Rect SideRects[2];
    LineRecord TrimIndex;
};
