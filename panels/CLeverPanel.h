#pragma once
// The base of the pedestal's lever panels (flap and speed brake): one lever cut into detents,
// set up after the record and fit checks every panel starts with.
#include "panels/CBasePanel.h"
#include "panels/Lever.h"
#include "panels/LeverDetents.h"

#include <cstdint>

struct LeverPanelSetup {
    const char* progress;  // the progress text Initialise leaves on success
    const char* className; // names the panel in its failure texts
    const LeverDetent* detents;
    int32_t count;
    int32_t leverX; // the lever's offset from the panel's origin
    int32_t leverY;
};

class CLeverPanel : public CBasePanel {
public:
    const Lever& GetLever() const { return lever; }

protected:
    CLeverPanel(const char* sourceIdent, const char* headerIdent);

    // The record and fit checks, the origin and the lever; false with the failing text.
    bool StartLeverPanel(const char* path, int32_t y, int32_t x, const LeverPanelSetup& setup);

    Lever lever;
};
