#include "scenario/FmgsStates.h"

#include "support/HeapRecord.h"

#include <gtest/gtest.h>

namespace {

TEST(FmgsStates, EveryStatePowersBothMcdusAndGivesIrsOneAPosition)
{
    struct Case {
        FmgsState State;
        uint32_t Phase;
        float Altitude;
        uint16_t FcuHundreds;
    };
    const Case cases[] = {{FmgsState::FmgsPreflight, 1, 25.0F, 50},
                          {FmgsState::FmgsCruise, 4, 10668.0F, 350},
                          {FmgsState::FmgsDescent, 5, 6000.0F, 100}};
    for (const Case& c : cases) {
        HeapSimRecord record;
        WriteFmgsState(*record.Get(), c.State);
        SCOPED_TRACE(FmgsStateName(c.State));
        for (uint32_t offset : {73353u, 73354u, 73356u, 73357u, 73504u}) {
            EXPECT_EQ(record.At<uint8_t>(offset), 1) << offset;
        }
        EXPECT_EQ(record.At<uint32_t>(73416), c.Phase);
        EXPECT_EQ(record.At<uint32_t>(39772), c.Phase);
        EXPECT_EQ(record.At<float>(73432), c.Altitude);
        EXPECT_EQ(record.At<uint16_t>(73592), c.FcuHundreds);
        EXPECT_EQ(record.At<double>(73384), record.At<double>(73472));  // IRS 1 at the aircraft
        EXPECT_EQ(record.At<int32_t>(73376), -1);  // no automatic navaid on either side
        EXPECT_EQ(record.At<int32_t>(73380), -1);
    }
    HeapSimRecord preflight;
    WriteFmgsState(*preflight.Get(), FmgsState::FmgsPreflight);
    EXPECT_NEAR(preflight.At<double>(73384), 51.47, 0.01);
    EXPECT_EQ(preflight.At<float>(73420), 0.0F);
    HeapSimRecord cruise;
    WriteFmgsState(*cruise.Get(), FmgsState::FmgsCruise);
    EXPECT_NEAR(cruise.At<float>(73420), 128.6F, 0.1F);  // 250 kt
}

TEST(FmgsStates, Names)
{
    EXPECT_STREQ(FmgsStateName(FmgsState::FmgsPreflight), "FmgsPreflight");
    EXPECT_STREQ(FmgsStateName(FmgsState::FmgsCruise), "FmgsCruise");
    EXPECT_STREQ(FmgsStateName(FmgsState::FmgsDescent), "FmgsDescent");
    EXPECT_EQ(FmgsStateName(static_cast<FmgsState>(7)), nullptr);
}

} // namespace
