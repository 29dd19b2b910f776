#pragma once
// The standby airspeed indicator: one needle, 0 kt up, 115 kt right, 230 kt down, one turn per
// 460 kt. It draws no face: each draw paints the previous needle over in black.
#include "app/StandbyHead.h"
#include "pfd/StandbyNeedle.h"

class StndbyAsi : public StandbyHead {
public:
    static constexpr double kDegreesPerKnot = 0.782608695652174; // 180 / 230

    StndbyAsi();
    ~StndbyAsi() override;

    void Initialise(const SideDisplayContext* context) override;
    // Nothing while inhibited or before Initialise.
    void Draw(const StandbyDataBlock* block) override;
    void RegisterRevision();
    void SetInhibited(bool inhibited) { Inhibited = inhibited; }

    // Radians from knots; nothing is clamped.
    static double NeedleAngle(double knots);

    const StandbyNeedle& GetNeedle() const { return Needle; }

private:
    bool Inhibited = false;
    bool Initialised = false;
    StandbyNeedle Needle;
};
