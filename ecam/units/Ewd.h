#pragma once
// The engine/warning display (E/WD) unit. It owns the engine block of the A330 fit and the warning
// and memo area, chooses the item set by aircraft family and feeds the memo area one message block
// per draw, in turn, while both columns are drawn every time. The unit itself draws only the black
// background. The display manager places it on the upper ECAM screen (display index 4), or on the
// lower one (5) when that screen shows the E/WD.
//
// Without a SetAircraftType call the A320-family item set is chosen: its engine block, fuel-flow,
// fuel-on-board, thrust-limit and flap/slat items are drawn in Draw's A320-family branch once they
// are built; until then that branch draws the memo area alone.
#include "app/EwdHead.h"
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

    bool IsInitialised() const { return Initialised; }
    bool IsAlternateFrame() const { return AlternateFrame; }
    const DisplayEcam& GetMemoArea() const { return Memo; }
    const EngineDisplay& GetEngineDisplay() const { return Engines; }
    int64_t GetDrawStart() const { return DrawStart; }
    int64_t GetDrawEnd() const { return DrawEnd; }

private:
    EngineDisplay Engines;
    DisplayEcam Memo;
    bool Initialised = false;
    bool AlternateFrame = false;
};
