#pragma once
// What the display manager asks of the engine and warning display (E/WD); the head itself belongs
// to its own subsystem.
#include "app/BaseDisplayHead.h"
#include "app/DisplayContext.h"
#include "base/record/DisplayBlocks.h"
#include "platform/Dc.h"

#include <cstdint>

class EwdHead : public BaseDisplayHead {
public:
    virtual void Initialise(const DisplayContext* context) = 0;
    virtual void Draw(const EwdDataBlock* block, const EcamMessageBlock* left, const EcamMessageBlock* right,
                      plat::Dc* dc) = 0;
    // Types 10 to 13 select the A320-family items (in place of the base's plain setter).
    virtual void SetAircraftType(int32_t type) = 0;
};
