#pragma once
// The engine block of the A320-family engine/warning display: both engines' gauges in one of three
// layouts chosen by the engine type (N1 gauges with EGT, N2 and fuel flow; or EPR gauges with N1,
// EGT and N2, with or without the N2 label), the centre column, and the "IDLE" and "ALPHA FLOOR"
// indications. The E/WD unit owns it and sets the display heads' process-wide record pointer,
// from which the frame count and the idle flash phase come.
#include "app/BaseDisplayHead.h"
#include "app/DisplayContext.h"
#include "base/record/DisplayBlocks.h"
#include "ecam/items/DisplayEpr.h"
#include "ecam/items/DisplayFf.h"
#include "ecam/items/DisplayN1Data.h"
#include "ecam/items/DisplayN2.h"
#include "ecam/items/DisplayN3.h"
#include "ecam/items/EgtDial.h"
#include "ecam/items/EngineGaugeRecords.h"
#include "ecam/items/EwdCenter.h"
#include "ecam/items/IdleFlashDeadline.h"

#include <cstdint>

class A320EngDisplay : public BaseDisplayHead {
public:
    // IDLE flashes this many frames after it comes on.
    static constexpr uint32_t kIdleFlashFrames = 600;
    // Type 5: N1 gauges; 6: EPR gauges with the labelled N2; 4 and every other type: EPR gauges.
    enum class Layout { EprA, N1, EprB };
    static Layout LayoutOf(uint32_t engineType);

    A320EngDisplay();
    ~A320EngDisplay() override;

    // Once per item class and process.
    void RegisterRevision();
    void Initialise(const DisplayContext& context);
    // Nothing before Initialise or for a null block.
    void Update(const EwdDataBlock* block);

    // The gauge records of an engine (clamped to 0..1). The three per-engine flags go into the N1
    // record only in the N1 layout; its NoBox byte is set when eprLayout is and N1 MODE is not.
    static N1Record MakeN1Record(const EwdDataBlock& block, int engine, bool n1Layout, bool eprLayout);
    static EprRecord MakeEprRecord(const EwdDataBlock& block, int engine);
    static EgtRecord MakeEgtRecord(const EwdDataBlock& block, int engine);

    bool IsInitialised() const { return Initialised; }
    bool IsEprLayout() const { return EprLayout; }
    plat::Point GetIdlePoint() const { return IdlePoint; }
    plat::Point GetAlphaFloorPoint() const { return AlphaFloorPoint; }
    // Items for the owner's tests: N1 gauges 0..3, EGT dials 0..3 (set A then set B).
    const DisplayN1Data& GetN1Gauge(int index) const { return N1[Index(index, 4)]; }
    const EgtDial& GetEgtDial(int index) const { return Egt[Index(index, 4)]; }
    const DisplayEpr& GetEprGauge(int engine) const { return Epr[Index(engine, 2)]; }

private:
    static int Index(int index, int count) { return index < 0 ? 0 : (index >= count ? count - 1 : index); }
    static int Engine(int engine) { return Index(engine, 2); }
    void PlaceItems(const DisplayContext& context);
    void DrawN1Layout(const EwdDataBlock& block);
    void DrawEprGauges(const EwdDataBlock& block);
    void DrawN1Gauges(const EwdDataBlock& block, int first, bool n1Layout);
    void DrawEgtDials(const EwdDataBlock& block, int first);
    // "ALPHA FLOOR", or the IDLE rule: condition as given.
    void DrawIdleOrAlphaFloor(const EwdDataBlock& block, bool idleCondition);
    static bool IdleCondition(const EwdDataBlock& block, float n1Threshold);

    EwdCenter AnchorCentre;
    EwdCenter Centre;
    DisplayN1Data N1[4];
    EgtDial Egt[4];
    DisplayN2 N2SetA[2];
    DisplayN2 N2SetB[2];
    DisplayFf Ff[2];
    DisplayEpr Epr[2];
    DisplayN3 LabelledN2[2];
    double Engine1X = 12.0;
    double Engine2X = 48.0;
    double CentreX = 30.0;
    plat::Point IdlePoint;
    plat::Point AlphaFloorPoint;
    IdleFlashDeadline IdleFlash{kIdleFlashFrames};
    bool EprLayout = false;
    bool Initialised = false;
};
