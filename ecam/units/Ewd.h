#pragma once
// The engine/warning display (E/WD) unit. It owns the engine block of the A330 fit and the warning
// and memo area, chooses the item set by aircraft family and feeds the memo area one message block
// per draw, in turn, while both columns are drawn every time. The unit itself draws only the black
// background. The display manager places it on the upper ECAM screen (display index 4), or on the
// lower one (5) when that screen shows the E/WD.
//
// Without a SetAircraftType call the A320-family item set is chosen: its engine block, fuel-flow
// readout (engine type 4 only), fuel-on-board, thrust-limit and flap/slat items, then the memo
// area.
#include "app/EwdHead.h"
#include "ecam/a320/A320EngDisplay.h"
#include "ecam/a320/A320EngLim.h"
#include "ecam/a320/A320Flap.h"
#include "ecam/a320/A320Fob.h"
#include "ecam/a320/A320FuelFlow.h"
#include "ecam/items/EngineDisplay.h"
#include "ecam/pages/DisplayEcam.h"

#include <cstdint>

class Ewd : public EwdHead {
public:
    Ewd();

    static void RegisterRevision();
    void Initialise(const DisplayContext* context) override;
    // 7, 8 and 9 choose the A330 set, 10 to 13 the A320-family set, every other type the A330
    // set; the memo area gets the type too.
    void SetAircraftType(int32_t type) override;
    // Inverts the message-block alternation first, even before Initialise; then clears the unit,
    // and when the block's selection bit for this display index is set draws the engine items and
    // the memo area (left block on one draw, right block on the next, right first).
    void Draw(const EwdDataBlock* block, const EcamMessageBlock* left, const EcamMessageBlock* right,
              plat::Dc* dc) override;
    // The flap/slat record from the block, handed to the A320-family indicator.
    void DrawFlapSlat(const EwdDataBlock* block);
    static A320FlapRecord MakeFlapRecord(const EwdDataBlock& block, uint8_t flashPhase);

    bool IsInitialised() const { return Initialised; }
    bool IsAlternateFrame() const { return AlternateFrame; }
    const DisplayEcam& GetMemoArea() const { return Memo; }
    const EngineDisplay& GetEngineDisplay() const { return Engines; }
    const A320EngDisplay& GetA320Engines() const { return A320Engines; }
    const A320FuelFlow& GetA320FuelFlow() const { return FuelFlow; }
    const A320Fob& GetA320Fob() const { return Fob; }
    const A320EngLim& GetA320EngLim() const { return EngLim; }
    const A320Flap& GetA320Flap() const { return Flap; }
    int64_t GetDrawStart() const { return DrawStart; }
    int64_t GetDrawEnd() const { return DrawEnd; }

private:
    EngineDisplay Engines;
    DisplayEcam Memo;
    A320EngDisplay A320Engines;
    A320FuelFlow FuelFlow;
    A320Fob Fob;
    A320EngLim EngLim;
    A320Flap Flap;
    bool Initialised = false;
    bool AlternateFrame = false;
};
