#include "ecam/units/Ewd.h"

#include "app/BaseDisplay.h"
#include "app/EcamColours.h"
#include "base/text/CRevisionGroup.h"
#include "platform/MonotonicClock.h"

namespace {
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
    AlternateFrame = true;
    SetUpSelfTestPositions();
    Initialised = true;
}

void Ewd::SetAircraftType(int32_t type)
{
    BaseDisplayHead::SetAircraftType(type);
    Memo.SetAircraftType(type);
}

void Ewd::Draw(const EwdDataBlock* block, const EcamMessageBlock* left, const EcamMessageBlock* right, plat::Dc*)
{
    AlternateFrame = !AlternateFrame;
    if (!Initialised || Surface == nullptr || block == nullptr) {
        return;
    }
    DrawStart = plat::MonotonicClock::Instance().NowNanoseconds();
    Surface->FillRectangle(&ClearRect, EcamBlack);
    if (IsSelected(block->Header.PowerBits)) {
        // The A320-family engine block and its fuel-flow, fuel-on-board, thrust-limit and flap/slat
        // items are drawn here with the A320-family layout, once they exist.
        if (!A320Layout) {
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
