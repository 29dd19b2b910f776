#pragma once
// A drawing surface on a recording device context, with the process-wide rotated fonts emptied
// before and after each test.
#include "app/BaseDisplay.h"
#include "platform/RecordingDc.h"

#include <gtest/gtest.h>

class DisplayFixture : public ::testing::Test {
protected:
    DisplayFixture() { BaseDisplay::ResetRotatedFonts(); }
    ~DisplayFixture() override { BaseDisplay::ResetRotatedFonts(); }

    // A surface with its fonts at full scale.
    void Prepare()
    {
        display.SetDC(&dc);
        display.SetScale(1.0);
        dc.Clear();
    }

    // The records of one kind, in order.
    const plat::DcRecord& Nth(plat::DcOp op, int n = 0) const
    {
        int index = dc.Find(op);
        for (int i = 0; i < n && index >= 0; ++i) {
            index = dc.Find(op, index + 1);
        }
        EXPECT_GE(index, 0) << "no record " << n << " of the kind";
        return dc.At(index);
    }

    plat::RecordingDc dc;
    BaseDisplay display;
};
