#pragma once
// An observer of the mouse handling of every control: told, whenever a control reads the pointer
// while it handles a mouse message, which control read it and where the pointer lies relative to
// the control. The reach check of the cockpit clicks each pixel of each control through the cockpit
// manager and sees which controls the click came to. It owns nothing; at most one watches.
#include "panels/PanelGeometry.h"

class CBaseCockpitControl;

class ControlPointerWatch {
public:
    virtual ~ControlPointerWatch() = default;
    virtual void PointerRead(const CBaseCockpitControl& control, const PanelPoint& local) = 0;
};
