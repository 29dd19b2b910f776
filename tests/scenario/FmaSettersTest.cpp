#include "scenario/FmaSetters.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(FmaSetters, CellsAreCutToTheirFieldsAndOutsideTheGridIgnored)
{
    FmaBlock block;
    memset(static_cast<void*>(&block), 0x55, sizeof(block));
    FmaSetters fma(block);
    fma.Cell(5, 3, "A TEXT FAR TOO LONG", FmaSetters::kWhite).Cell(0, 1, "X", 1).Cell(6, 1, "X", 1).Cell(1, 4, "X", 1);
    EXPECT_STREQ(block.Cells[4][2].Text, "A TEXT FAR TO");
    EXPECT_EQ(block.Cells[4][2].Attributes, FmaSetters::kWhite);
    EXPECT_EQ(block.Cells[0][0].Attributes, 0x5555);
    fma.FirstSpan("SPAN", 1).SecondSpan(nullptr, 2).Message("MESSAGE", 3).Show(true);
    EXPECT_STREQ(block.FirstSpan, "SPAN");
    EXPECT_EQ(block.SecondSpan[0], '\0');
    EXPECT_EQ(block.SecondSpanAttributes, 2);
    EXPECT_STREQ(block.Message, "MESSAGE");
    EXPECT_EQ(block.Show, 1);
}

} // namespace
