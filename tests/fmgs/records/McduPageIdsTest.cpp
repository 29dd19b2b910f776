/*
 * Pins the numbers that link MCDU page keys to pages, and the bit layout of the text attributes.
 * Both tests work on constants alone and need no setup.
 */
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
        {McduPageKeyCode::Init, 2},     {McduPageKeyCode::FPlan, 26},        {McduPageKeyCode::SecFPlan, 37},
        {McduPageKeyCode::RadNav, 23},  {McduPageKeyCode::FuelPred, 42},     {McduPageKeyCode::McduMenu, 12},
        {McduPageKeyCode::Airport, 66}, {McduPageKeyCode::Data, 14},
    };
    for (const Case& test : cases) {
        // The key code is the index into kOpensPage, so renumbering a key means moving its table
        // entry as well.
        EXPECT_EQ(McduPageKeyCode::kOpensPage[test.key], test.page) << test.key;
    }
}

TEST(McduPageIdsTest, FontAndTitleBitsLeaveTheColourUnderTheMask)
{
    using namespace McduAttribute;
    for (uint8_t colour : {McduColourCode::Green, McduColourCode::Yellow, McduColourCode::Red,
                           McduColourCode::White, McduColourCode::Cyan, McduColourCode::Amber,
                           McduColourCode::Magenta}) {
        // The flags are added, not OR-ed, so a flag that shared a bit with a colour could carry
        // and change the masked value.
        EXPECT_EQ((colour + Large + Title) & ColourMask, colour);
    }
}

} // namespace
