#include "fmgs/records/McduPageIds.h"

#include <gtest/gtest.h>

namespace {

TEST(McduPageIdsTest, PageKeysOpenTheirPages)
{
    struct Case {
        uint32_t key;
        uint32_t page;
    };
    const Case cases[] = {
        {McduPageKeyCode::Dir, 3},      {McduPageKeyCode::Prog, 4},          {McduPageKeyCode::Perf, 53},
        {McduPageKeyCode::Init, 2},     {McduPageKeyCode::FlightPlan, 26},   {McduPageKeyCode::SecFlightPlan, 37},
        {McduPageKeyCode::RadNav, 23},  {McduPageKeyCode::FuelPred, 42},     {McduPageKeyCode::McduMenu, 12},
        {McduPageKeyCode::Airport, 66}, {McduPageKeyCode::Data, 14},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(McduPageKeyCode::kOpensPage[test.key], test.page) << test.key;
    }
}

TEST(McduPageIdsTest, BothNamesOfAKeyAreTheKeyRecordsCode)
{
    EXPECT_EQ(McduKeyCode::Lsk1L, McduKeyCode::LskL1);
    EXPECT_EQ(McduKeyCode::Lsk1R, McduKeyCode::LskR1);
    EXPECT_EQ(McduKeyCode::LeftArrow, McduKeyCode::SlewLeft);
    EXPECT_EQ(McduKeyCode::RightArrow, McduKeyCode::SlewRight);
    EXPECT_EQ(McduPageKeyCode::FlightPlan, McduPageKeyCode::FPlan);
    EXPECT_EQ(McduPageKeyCode::SecFlightPlan, McduPageKeyCode::SecFPlan);
    EXPECT_EQ(McduAttribute::Cyan, McduColourCode::Cyan);
}

TEST(McduPageIdsTest, FontAndTitleBitsLeaveTheColourUnderTheMask)
{
    using namespace McduAttribute;
    for (uint8_t colour : {Green, Yellow, Red, White, Cyan, Amber, Magenta}) {
        EXPECT_EQ((colour + Large + Title) & ColourMask, colour);
    }
}

} // namespace
