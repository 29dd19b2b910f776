#pragma once
// A one-piece hinged cover over a switch or push button, closed or open, worked with the right
// mouse button. The panel lets the control under it work only while it is open.
#include "panels/CBaseCockpitControl.h"
#include "panels/ControlDefinition.h"

class GuardedCover : public CBaseCockpitControl {
public:
    GuardedCover();
    GuardedCover(const char* sourceIdent, const char* headerIdent);

    // Images "\Up.bmp" (open) and "\Down.bmp" (closed); closed afterwards whatever the result.
    bool Initialise(const ControlDefinition& definition);
    // A release arms the cover; a right press strictly inside it while armed opens or closes it
    // once and disarms it.
    void HandleMouse(const CockpitMouseEvent* event);
    void Update(const CockpitMouseEvent* event) { HandleMouse(event); }
    int32_t GetCoverState() const { return guardState; }
    int32_t GetState() const { return GetCoverState(); }
    bool IsClosed() const { return guardState == kGuardClosed; }

    void Draw(plat::Dc& dc) override;

private:
    bool armed;
};
