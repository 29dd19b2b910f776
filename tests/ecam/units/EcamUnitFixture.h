#pragma once
// A recording surface at full scale, a zeroed heap record and a context over an area of it, for
// the E/WD and SD units.
#include "app/BaseDisplayHead.h"
#include "app/DisplayContext.h"
#include "ecam/items/EcamItemFixture.h"
#include "support/HeapRecord.h"

class EcamUnitFixture : public EcamItemFixture {
protected:
    EcamUnitFixture()
    {
        context.Scale = 1.0;
        context.Right = 800;
        context.Bottom = 800;
        context.Surface = &display;
        context.SharedMemory = heap.Get();
    }
    ~EcamUnitFixture() override { BaseDisplayHead::ResetSharedMemory(); }

    HeapSimRecord heap;
    DisplayContext context;
};
