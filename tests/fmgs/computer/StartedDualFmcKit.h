#pragma once
// The computer's fixture with the computer made and its first frame run: unpowered from
// construction, that frame re-initialises it. Record() is the active plan's data record.
#include "DualFmcKit.h"

class StartedDualFmcKit : public DualFmcKit {
protected:
    void SetUp() override
    {
        DualFmcKit::SetUp();
        Make();
        Frames(1);
    }
    RoutePageInterface& Record() { return fmc->GetActRecord(); }
};
