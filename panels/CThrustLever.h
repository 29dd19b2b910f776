#pragma once
// The two thrust levers of the pedestal, one picture per lever and detent (reverse, idle, climb,
// MCT/FLX, take-off/go-around). A click at the height of a detent sets the lever's angle in the
// thrust-lever data, which lies at one place for every fit, and its detent in the fit's detent
// word. The panel draws a lever only when its detent changed and relies on the cockpit picture
// keeping it otherwise.
//
// Detent numbers: 0 and 1 reverse, 2 idle, 3 climb, 4 MCT/FLX, 5 take-off/go-around.
#include "base/record/PedestalControlBlocks.h"
#include "panels/CBasePanel.h"
#include "panels/CockpitMouseEvent.h"
#include "panels/LightClass.h"

#include <cstdint>

namespace plat {
class Dc;
}

class CThrustLever : public CBasePanel {
public:
    static constexpr int32_t kLevers = 2;
    static constexpr int32_t kPicturesPerLever = 5;

    CThrustLever();

    // Also sets lever angles 3 and 4 to 0.
    bool CheckAircraftFit() override;
    bool Initialise(const char* path, int32_t y, int32_t x);
    void Update(const CockpitMouseEvent* event);
    void Draw(plat::Dc* dc);
    // With the host's angles flag clear: the detents from the detent words and each angle from
    // its detent (0: -10.1, 1 and 2: 1.9, 3: 79.0, 4: 81.0, 5: 97.1), the host's convention, which
    // does not lead every angle back to its detent. Otherwise the detents from the angles.
    void RefreshFromSharedMemory() override;
    // Index limited to 0 .. 3.
    bool GetLeverFlag(int32_t lever) const;
    bool GetLeverState(int32_t lever) const { return GetLeverFlag(lever); }

    // The detent of a lever angle; the reverse permission turns idle into reverse.
    static int32_t DetentOfAngle(double angle, bool reverse);
    int32_t GetDetent(int32_t lever) const { return detents[lever == 1 ? 1 : 0]; }
    bool IsA320Layout() const { return a320Layout; }
    // The picture of a lever (0 left, 1 right) for a detent.
    const LightClass& GetPicture(int32_t lever, int32_t detent) const;

private:
    void WorkOutDetents();
    void HandleClick(const CockpitMouseEvent* event, bool invertFlags);
    double& AngleOf(int32_t lever);
    static int32_t PictureIndex(int32_t detent);

    bool a320Layout;
    int32_t currentDetent;
    int32_t detents[4];
    uint32_t* detentWords[kLevers];
    bool leverFlags[4];
    int32_t zoneBoundaries[5];
    PanelRect takeOffSizes[kLevers];
    int32_t lastDrawnDetents[kLevers];
    LightClass pictures[kLevers][kPicturesPerLever]; // idle, climb, MCT, take-off, reverse
};
