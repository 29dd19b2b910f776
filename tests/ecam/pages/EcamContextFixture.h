#pragma once
// A recording surface at full scale, a zeroed heap record and an ECAM context over an 800-pixel
// area of it, for the ECAM pages and units.
#include "app/BaseDisplayHead.h"
#include "app/DisplayContext.h"
#include "ecam/items/EcamItemFixture.h"
#include "support/HeapRecord.h"

class EcamContextFixture : public EcamItemFixture {
protected:
    EcamContextFixture()
    {
        context.Scale = 1.0;
        context.Right = 800;
        context.Bottom = 800;
        context.Surface = &display;
        context.SharedMemory = heap.Get();
    }
    ~EcamContextFixture() override { BaseDisplayHead::ResetSharedMemory(); }

    HeapSimRecord heap;
    DisplayContext context;
};
