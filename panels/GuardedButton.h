#pragma once
// A guard drawn from up to eight pieces around a push button, opened and closed with the right
// mouse button. It can hold a push button of its own, disabled while the guard is closed; the
// panels use it as a guard only and disable their own button while IsGuardClosed is true.
#include "panels/CButtonClass.h"

// Offsets of the eight guard points from the guard's position, (dx, dy) per point: point k is
// (x + dxk, y + dyk) but point 5 subtracts its dx, point 6 is offset from point 2 and point 7
// from point 6. The two flags are kept and not read.
struct GuardGeometry {
    int32_t offsets[16];
    uint8_t flags[2];
};

class GuardedButton : public CBaseCockpitControl {
public:
    GuardedButton();
    GuardedButton(const char* sourceIdent, const char* headerIdent);

    // Places the guard and loads its pieces; always true (a missing piece is not drawn and its
    // load error stays in the error report).
    bool InitialiseGuard(const ControlDefinition& definition);
    bool Initialise(const ControlDefinition& definition) { return InitialiseGuard(definition); }
    // Guard, then inner button: true when both initialised.
    bool Initialise(const ControlDefinition (&guardThenButton)[2]);

    void SetGeometry(const GuardGeometry& newGeometry);
    void SetCoverGeometry(const GuardGeometry& newGeometry) { SetGeometry(newGeometry); }
    void SetDefaultGeometry();

    void UpdateGuard(const CockpitMouseEvent* event) { HandleGuardMouse(event); }
    void Update(const CockpitMouseEvent* event) { UpdateGuard(event); }
    void Update(const CockpitMouseEvent* event, bool topLamp, bool bottomLamp, bool lampTest);
    int32_t GetGuardState() const { return guardState; }
    bool IsGuardClosed() const { return guardState == kGuardClosed; }
    bool IsClosed() const { return IsGuardClosed(); }
    void SetButtonState(bool pressed);
    int32_t GetId() const { return id; }
    const CButtonClass& GetButton() const { return button; }
    // The span of the guard's pieces, where a right click opens or closes it.
    void GetHitRect(PanelRect& out) const override;

    // The inner button (nothing when it was never initialised), then the guard pieces.
    void Draw(plat::Dc& dc) override;

private:
    void HandleGuardMouse(const CockpitMouseEvent* event);

    CButtonClass button;
    GuardGeometry geometry;
    PanelRect hitRect; // relative to the guard's position, edges included
    bool armed;
    int32_t id;
    bool buttonInitialised;
    char guardPaths[kImageSlots][kImagePathSize];
};
