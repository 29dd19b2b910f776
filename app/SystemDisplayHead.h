#pragma once
// What the display manager asks of the system display (SD); the head itself belongs to its own
// subsystem.
#include "app/BaseDisplayHead.h"
#include "app/DisplayContext.h"
#include "base/record/DisplayBlocks.h"
#include "platform/Dc.h"

class SystemDisplayHead : public BaseDisplayHead {
public:
    virtual void Initialise(const DisplayContext* context) = 0;
    virtual void Draw(const SdControlBlock* block, plat::Dc* dc) = 0;
};
