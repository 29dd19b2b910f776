/*
 * Runs the COMM MENU page on its own, feeding it a page id and a key code and comparing the id it
 * returns and the decoded screen. The fixture initialises the page after the kit, and each test
 * then drives its own fresh page.
 */
#include "fmgs/mcdu/menu/CommPage.h"

#include "fmgs/mcdu/McduServicePageKit.h"

#include <gtest/gtest.h>

namespace {

class CommPageTest : public McduServicePageKit {
protected:
    void SetUp() override
    {
        McduServicePageKit::SetUp();
        InitialiseBasic(page);
    }
    CommPage page;
};

TEST_F(CommPageTest, DrawsTheGreenPromptsOverTheLabelTable)
{
    Cycle(page, 13);
    const McduDecodedScreen s = Screen();
    EXPECT_EQ(Trimmed(s.Title.Text()), "COMM MENU");
    EXPECT_EQ(s.Labels[0].Text(), "COMM                COMM");
    EXPECT_EQ(s.Data[0].Text(), "<INIT            STATUS>");
    EXPECT_EQ(s.Data[1].Text(), "                   CALL>");
    EXPECT_EQ(s.Data[2].Text(), "<CONTROL                ");
    EXPECT_EQ(s.Data[3].Text(), "            MAINTENANCE>");
    EXPECT_EQ(s.Data[5].Text(), "<ATSU DLK               ");
    // Twelve blanks put the M of MAINTENANCE in column 12, and its arrow falls in column 23, the
    // last one.
    EXPECT_EQ(s.Data[3].ColourAt(12), McduColourCode::Green);
    EXPECT_EQ(s.Data[3].ColourAt(23), McduColourCode::White);
}

TEST_F(CommPageTest, OnlySixRightLeadsAndItLeadsToItself)
{
    // Key 12 also returns 13 here, so this loop cannot tell the 6R link from a dead key; the press
    // from id 9 below does.
    for (int32_t key = 1; key <= 16; ++key) {
        EXPECT_EQ(Press(page, 13, key), 13) << key;
    }
    // 6R is a real link: from another id it leads to COMM MENU.
    EXPECT_EQ(Press(page, 9, 12), 13);
    EXPECT_EQ(Press(page, 9, 11), 9);
}

} // namespace
