/*
 * Checks a page that draws a fixed notice and leaves only by its RETURN key, under either of its
 * two ids. Cycle runs the page so that the screen can be read, and Press gives the id of the page
 * that follows a key.
 */
#include "fmgs/mcdu/framework/NotYetDonePage.h"

#include "fmgs/mcdu/McduServicePageKit.h"

#include <gtest/gtest.h>

namespace {

class NotYetDonePageTest : public McduServicePageKit {
protected:
    void SetUp() override
    {
        McduServicePageKit::SetUp();
        InitialiseBasic(page);
    }
    NotYetDonePage page;
};

TEST_F(NotYetDonePageTest, DrawsTheNoticeAsSpelt)
{
    Cycle(page, 11, 0, "KEEP");
    const McduDecodedScreen s = Screen();
    EXPECT_EQ(Trimmed(s.Title.Text()), "IN DEVELOPMENT");
    EXPECT_EQ(s.Title.ColourAt(10), McduColourCode::Red);
    EXPECT_EQ(Trimmed(s.Labels[1].Text()), "SORRY PAGE IS UNDER");
    // The text is compared letter for letter, so a change of spelling on the page has to be made
    // here too.
    EXPECT_EQ(Trimmed(s.Labels[2].Text()), "DEVLEOPMENT");
    EXPECT_EQ(s.Labels[4].Text(), "WHATCH THIS SPACE THOUGH");
    EXPECT_EQ(s.Data[5].Text(17, 7), "RETURN>");
    EXPECT_EQ(s.Data[5].ColourAt(17), McduColourCode::Yellow);
    // The scratchpad is not taken.
    EXPECT_EQ(page.GetScratchPad().Present, 0);
}

TEST_F(NotYetDonePageTest, OnlyReturnLeavesForBothIds)
{
    for (const int32_t id : {11, 24}) {
        for (int32_t key = 1; key <= 16; ++key) {
            // Key 12 is RETURN; it is tested after the loop, where it must give 1.
            if (key != 12) {
                EXPECT_EQ(Press(page, id, key), id) << id << " " << key;
            }
        }
        EXPECT_EQ(Press(page, id, 12), 1) << id;
    }
}

} // namespace
