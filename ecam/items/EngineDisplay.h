#pragma once
// The engine block of the engine/warning display in its A330 layout: both engines' primary gauges
// (N1, or EPR with N1 below), EGT, the N2/N3 and fuel-flow readouts, the centre column, the
// flap/slat indication, the thrust-limit box with FLEX, fuel on board and the "IDLE",
// "ALPHA FLOOR" and "N1 MODE" indications, drawn every frame from the E/WD input block. The E/WD
// unit and the navigation display each own one; the owner sets the display heads' process-wide
// record pointer, from which the frame count and the idle flash phase come.
#include "app/BaseDisplayHead.h"
#include "app/DisplayContext.h"
#include "base/record/DisplayBlocks.h"
#include "ecam/items/DisplayEpr.h"
#include "ecam/items/DisplayEprFf.h"
#include "ecam/items/DisplayFf.h"
#include "ecam/items/DisplayN1Data.h"
#include "ecam/items/DisplayN2.h"
#include "ecam/items/DisplayN3.h"
#include "ecam/items/EgtDial.h"
#include "ecam/items/EwdCenter.h"
#include "ecam/items/EwdTextPoints.h"
#include "ecam/items/FlapSlatDisplay.h"
#include "ecam/items/IdleFlashDeadline.h"

#include <cstdint>

class EngineDisplay : public BaseDisplayHead {
public:
    // IDLE flashes this many frames after it comes on.
    static constexpr uint32_t kIdleFlashFrames = 600;

    EngineDisplay();

    // Once per item class and process.
    void RegisterRevision();
    void Initialise(const DisplayContext& context);
    // Nothing before Initialise or for a null block. Modes other than 0, 1 and 2 draw as mode 3.
    void Draw(const EwdDataBlock* block);

    bool IsInitialised() const { return Initialised; }
    bool IsEprLayout() const { return EprLayout; }
    const EwdTextPoints& GetTextPoints() const { return Points; }
    // The items, for their owners' tests: by engine, clamped to 0..1.
    const DisplayN1Data& GetN1Gauge(bool eprLayout, int engine) const;
    const EgtDial& GetEgtDial(bool eprLayout, int engine) const;
    const DisplayEpr& GetEprGauge(int engine) const { return Epr[Engine(engine)]; }
    const FlapSlatDisplay& GetFlapSlat() const { return FlapSlat; }

private:
    static int Engine(int engine) { return engine == 0 ? 0 : 1; }
    void PlaceItems(double scale);
    void ComputeTextPoints(double scale);
    void DrawEprLayout(const EwdDataBlock& block, uint32_t mode);
    void DrawN1Layout(const EwdDataBlock& block);
    void DrawN1Gauges(const EwdDataBlock& block, DisplayN1Data (&gauges)[2], bool availAllowed);
    void DrawEgtDials(const EwdDataBlock& block, EgtDial (&dials)[2]);
    void DrawFlapSlat(const EwdDataBlock& block);
    // EngineDisplayTexts.cpp
    void DrawLimitText(const EwdDataBlock& block, plat::Point at);
    void DrawFlex(const EwdDataBlock& block, plat::Point value, plat::Point units);
    void DrawN1LimitBox(const EwdDataBlock& block);
    void DrawEprLimitBox(const EwdDataBlock& block);
    void DrawFuelOnBoard(const EwdDataBlock& block);
    void DrawIdle(const EwdDataBlock& block);
    void DrawAlphaFloor(const EwdDataBlock& block);

    EwdCenter Center;
    DisplayN1Data N1[2];
    DisplayN1Data N1EprLayout[2];
    EgtDial Egt[2];
    EgtDial EgtEprLayout[2];
    FlapSlatDisplay FlapSlat;
    DisplayN2 N2[2];
    DisplayFf Ff[2];
    DisplayEpr Epr[2];
    DisplayN3 N3[2];
    DisplayN3 LabelledN2[2];
    DisplayEprFf EprFf[2];
    EwdTextPoints Points;
    IdleFlashDeadline IdleFlash{kIdleFlashFrames};
    bool EprLayout = false;
    bool Initialised = false;
};
