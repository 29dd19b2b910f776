#pragma once
// A recording surface at the PFD scale and the standby instruments' contexts on it, with a standby
// block to draw from.
#include "TapeFixture.h"

#include "app/BaseDisplayHead.h"
#include "app/DisplayContext.h"
#include "base/record/DisplayBlocks.h"

#include <cstring>

class StandbyFixture : public TapeFixture {
protected:
    StandbyFixture()
    {
        display.SetScale(kScale);
        memset(static_cast<void*>(&block), 0, sizeof(block));
    }
    ~StandbyFixture() override { BaseDisplayHead::ResetSharedRecord(); }

    SideDisplayContext Context(int32_t left, int32_t top, int32_t width, int32_t height)
    {
        SideDisplayContext c;
        c.Scale = kScale;
        c.Left = left;
        c.Top = top;
        c.Right = left + width;
        c.Bottom = top + height;
        c.Surface = &display;
        return c;
    }

    static constexpr double kScale = 370.0 / 800.0;
    StandbyDataBlock block;
};
