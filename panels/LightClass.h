#pragma once
// A bitmap a panel shows lit or unlit: annunciator lights and legends the host switches, and
// fixed pictures laid over a panel (blanking plates, masks). No mouse behaviour of its own.
#include "panels/CButtonClass.h"

class LightClass : public CButtonClass {
public:
    LightClass();

    bool Initialise(const ControlDefinition& definition);
    // Lit when either is set (lamp state 0, image 0), else unlit (lamp state 3, image 1).
    void SetLight(bool lamp, bool lampTest);
    void Update(bool powered, bool lamp, bool lampTest);
    void Update(bool lamp, bool lampTest) { SetLight(lamp, lampTest); }
    void DrawIfVisible(bool visible, plat::Dc& dc);
    // The lit image unscaled at (atX, atY), whatever the light's own place and state.
    void DrawAt(plat::Dc& dc, int32_t atX, int32_t atY);
};
