#pragma once
// What the display manager asks of the data screen; the head itself belongs to its own subsystem.
#include "app/BaseDisplayHead.h"
#include "app/DisplayContext.h"

#include <cstdint>

class DataScreenHead : public BaseDisplayHead {
public:
    virtual void Initialise(const DisplayContext* context, int32_t aircraftType) = 0;
    virtual void Draw() = 0;
    // In place of the base's plain setter; answers nothing, a rejected type shows at Initialise.
    virtual void SetAircraftType(int32_t type) = 0;
    virtual void SetParameter(int32_t value) = 0;
};
