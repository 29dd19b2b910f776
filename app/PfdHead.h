#pragma once
// What the display manager asks of the primary flight display; the head itself belongs to its own
// subsystem.
#include "app/BaseDisplayHead.h"
#include "app/DisplayContext.h"
#include "base/record/DisplayBlocks.h"

#include <cstdint>

class PfdHead : public BaseDisplayHead {
public:
    virtual void Initialise(const SideDisplayContext* context) = 0;
    virtual void Draw(const PfdDataBlock* block, const PfdExtraBlock* extra) = 0;
    virtual void LoadAltitudeDigitBitmaps(int32_t id1, int32_t id2) = 0;
    virtual void SelectA320Layout() = 0;
};
