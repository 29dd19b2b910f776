#include "scenario/NdStates.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

template <typename T>
T At(ScenarioRecord& record, uint32_t offset)
{
    T value;
    memcpy(&value, reinterpret_cast<const uint8_t*>(record.Get()) + offset, sizeof(T));
    return value;
}

TEST(NdStates, WriteTheSideBlocksAtTheHostOffsets)
{
    ScenarioRecord record;
    memset(static_cast<void*>(&record.Get()->cockpit.NdData[1]), 0xFF, sizeof(NdDataBlock));
    WriteNdState(record, 1, NdState::MagentaMap);
    const uint32_t nd = 68432 + 416;
    EXPECT_EQ(At<float>(record, nd + 24), 90.0f);
    EXPECT_EQ(At<uint32_t>(record, nd + 28), 0u);
    // Navaid 1 of the map layout: valid VOR "TOU", 12.34 NM.
    EXPECT_EQ(At<uint8_t>(record, nd + 81), 1);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(record.Get()) + nd + 84, 3), "TOU");
    EXPECT_EQ(At<uint16_t>(record, nd + 90), 1234);
    EXPECT_EQ(At<uint32_t>(record, nd + 92), 1u);
    EXPECT_EQ(At<uint8_t>(record, 69404 + 138), 1);
    EXPECT_EQ(At<uint8_t>(record, 69404 + 137), 1);
    // Side 0 untouched.
    EXPECT_EQ(At<float>(record, 68432 + 24), 0.0f);

    WriteNdState(record, 0, NdState::RoseIls);
    EXPECT_EQ(At<uint32_t>(record, 68432 + 148 + 12), 2u);
    EXPECT_EQ(At<uint16_t>(record, 68432 + 180 + 10), 39999) << "the longest distance a DME reports";
}

TEST(NdStates, TheFeedsWriteOneRecordAFrame)
{
    ScenarioRecord record;
    IntruderFeed intruders(*record.Get());
    AddNdTraffic(intruders);
    EXPECT_EQ(intruders.Count(), 9);
    EXPECT_FALSE(intruders.Add({}));
    intruders.SendNext();
    intruders.SendNext();
    EXPECT_EQ(At<int32_t>(record, 69332), 1);
    EXPECT_EQ(At<uint32_t>(record, 69336 + 40), 1u);

    RouteFeed route(*record.Get());
    AddNdRoute(route, 3);
    ASSERT_EQ(route.FramesToPublish(), 4);
    for (int i = 0; i < 3; ++i) {
        route.StreamFrame();
        EXPECT_EQ(At<uint16_t>(record, 74312 + 2), i);
        EXPECT_EQ(At<uint32_t>(record, 74244), 0u);
    }
    EXPECT_EQ(At<uint16_t>(record, 74208), 3);
    route.StreamFrame();
    EXPECT_EQ(At<uint32_t>(record, 74244), 1u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(record.Get()) + 74312 + 4), "WP000");
}

} // namespace
