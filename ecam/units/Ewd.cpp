#include "ecam/units/Ewd.h"

#include "ecam/items/EngineGaugeValues.h"

#include "app/BaseDisplay.h"
#include "app/EcamColours.h"
#include "base/text/CRevisionGroup.h"
#include "ecam/pages/PagePlacement.h"
#include "platform/MonotonicClock.h"

namespace {
// The engine type whose EPR layout has the separate fuel-flow readout.
constexpr uint32_t kFuelFlowEngineType = 4;

const char* const kRevisions[] = {
    "%Z% Ewd QX-P-0001-03-8000 Ewd.cpp $Revision: 1.1 $",
    "%Z% Ewd QX-P-0001-03-8000 Ewd.h $Revision: 1.1 $",
};
CRevisionGroup g_revisions("Ewd", kRevisions);
} // namespace

Ewd::Ewd() { A320Layout = true; }

void Ewd::RegisterRevision() { g_revisions.Register(); }

void Ewd::Initialise(const DisplayContext* context)
{
    RegisterRevision();
    if (context == nullptr) {
        return;
    }
    TakeContext(*context);
    GrowClearRect(2, 2);
    Engines.Initialise(*context);
    Memo.Initialise(*context);
    A320Engines.Initialise(*context);
    AlternateFrame = true;
    FuelFlow.SetPlacement(PagePlacement::Of(*context, 25, 15, 70, 20));
    Fob.SetPlacement(PagePlacement::Of(*context, 31, 5, 68, 33));
    EngLim.SetPlacement(PagePlacement::Of(*context, 31, 18, 70, 2));
    Flap.SetPlacement(PagePlacement::Of(*context, 31, 32, 66, 36));
    SetUpSelfTestPositions();
    Initialised = true;
}

void Ewd::SetAircraftType(int32_t type)
{
    BaseDisplayHead::SetAircraftType(type);
    Memo.SetAircraftType(type);
}

void Ewd::Draw(const EwdDataBlock* given, const EcamMessageBlock* left, const EcamMessageBlock* right, plat::Dc*)
{
    AlternateFrame = !AlternateFrame;
    if (!Initialised || Surface == nullptr || given == nullptr) {
        return;
    }
    const EwdDataBlock drawable = DrawableReadings(*given);
    const EwdDataBlock* block = &drawable;
    DrawStart = plat::MonotonicClock::Instance().NowNanoseconds();
    Surface->FillRectangle(&ClearRect, EcamBlack);
    if (IsSelected(block->Header.PowerBits)) {
        if (A320Layout) {
            A320Engines.Update(block);
            if (block->EwdEngineMode == kFuelFlowEngineType) {
                for (int e = 0; e < 2; ++e) {
                    FuelFlow.Update(e, block->EwdFuelFlow[e].Value, block->EwdFuelFlow[e].Status,
                                    block->EwdFuelFlowUnitsLbs);
                }
            }
            Fob.Update(block->EwdFuelOnBoard.Value, block->EwdFuelOnBoard.Status, block->EwdFuelFlowUnitsLbs);
            EngLim.Update(block);
            DrawFlapSlat(block);
        } else {
            Engines.Draw(block);
        }
        if (AlternateFrame) {
            Memo.SetMessages(0, left);
        } else {
            Memo.SetMessages(1, right);
        }
    }
    DrawEnd = plat::MonotonicClock::Instance().NowNanoseconds();
    EndOfDraw();
}

A320FlapRecord Ewd::MakeFlapRecord(const EwdDataBlock& block, uint8_t flashPhase)
{
    A320FlapRecord r;
    r.ConfigurationCode = block.EwdFlapSlatConfig;
    // One byte: the A330 form's "no targets" flag is this form's white "FLAP".
    r.FlapWhite = block.EwdFlapSlatTargetsOff;
    r.FlapAngle = block.EwdFlapAngle;
    r.SlatAngle = block.EwdSlatAngle;
    r.FlapTarget = block.EwdFlapTarget;
    r.SlatTarget = block.EwdSlatTarget;
    r.FaultBits = block.EwdFlapSlatFlags;
    r.FlashPhase = flashPhase;
    return r;
}

void Ewd::DrawFlapSlat(const EwdDataBlock* block)
{
    if (block != nullptr) {
        Flap.Update(MakeFlapRecord(*block, GetIdleFlashPhase()));
    }
}
