#pragma once
// The standby altimeter: one needle turn per 1000 ft, a five-digit counter with its red
// ten-thousands flag window, and the barometric setting. It draws no face: each draw paints the
// previous needle over in black.
#include "app/StandbyHead.h"
#include "pfd/StandbyNeedle.h"

#include <cstdint>

class StndbyAlt : public StandbyHead {
public:
    static constexpr double kDegreesPerFoot = 0.36;

    StndbyAlt();
    ~StndbyAlt() override;

    void Initialise(const SideDisplayContext* context) override;
    // Nothing while inhibited or before Initialise.
    void Draw(const StandbyDataBlock* block) override;
    // The unit's two source-identification strings into the revision registry.
    void RegisterRevision();
    void SetInhibited(bool inhibited) { Inhibited = inhibited; }

    // The counter, its erasers and flag window, and the barometric setting.
    // The counter of a valid altitude; without one, empty boxes and the flag.
    void DrawCounter(const StandbyDataBlock& block, double feet, bool valid);
    // Radians: 0 ft up, 250 ft right, 500 ft down, 750 ft left.
    static double NeedleAngle(double feet);

    const StandbyNeedle& GetNeedle() const { return Needle; }
    plat::Rect GetFlagWindow() const { return FlagWindow; }

private:
    bool Inhibited = false;
    bool Initialised = false;
    StandbyNeedle Needle;
    plat::Point TenThousands{};
    plat::Point Thousands{};
    plat::Point LastThree{};
    plat::Point Baro{};
    plat::Rect FlagWindow{};
    plat::Rect Erasers[2]{};
    uint8_t PreviousFlag = 0;
};
