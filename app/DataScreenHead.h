#pragma once
// What the display manager asks of the data screen; the head itself belongs to its own subsystem.
#include "app/BaseDisplayHead.h"
#include "app/DataScreenFmc.h"
#include "app/DisplayContext.h"

#include <cstdint>

class DataScreenHead : public BaseDisplayHead {
public:
    virtual void Initialise(const DisplayContext* context, int32_t aircraftType) = 0;
    virtual void Draw() = 0;
    // In place of the base's plain setter; false for a type the head refuses (the manager ignores
    // the answer, a rejected type shows at Initialise).
    virtual bool SetAircraftType(int32_t type) = 0;
    // The flight-management computer the take-off data page reads; null for none.
    virtual void SetParameter(const DataScreenFmc* fmc) = 0;
};
