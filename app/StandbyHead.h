#pragma once
// What the display manager asks of a standby instrument (attitude, airspeed or altimeter); the head
// itself belongs to its own subsystem.
#include "app/BaseDisplayHead.h"
#include "app/DisplayContext.h"
#include "base/record/DisplayBlocks.h"

class StandbyHead : public BaseDisplayHead {
public:
    virtual void Initialise(const SideDisplayContext* context) = 0;
    virtual void Draw(const StandbyDataBlock* block) = 0;
};
