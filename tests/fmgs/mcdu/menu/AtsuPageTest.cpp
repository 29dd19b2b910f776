/*
 * Runs the ATSU page without the manager: a press returns the next page id, 33 for key 11 and 13
 * for key 12, while the other keys tried return the 9 passed in, and the drawn title and prompts
 * are then checked.
 */
#include "fmgs/mcdu/menu/AtsuPage.h"

#include "fmgs/mcdu/McduServicePageKit.h"

#include <gtest/gtest.h>

namespace {

class AtsuPageTest : public McduServicePageKit {
protected:
    void SetUp() override
    {
        McduServicePageKit::SetUp();
        InitialiseBasic(page);
    }
    AtsuPage page;
};

TEST_F(AtsuPageTest, LeadsToFlightPlanSaveAndCommMenu)
{
    EXPECT_EQ(Press(page, 9, 11), 33);
    EXPECT_EQ(Press(page, 9, 12), 13);
    for (const int32_t key : {1, 5, 6, 7, 10, 13, 16}) {
        EXPECT_EQ(Press(page, 9, key), 9) << key;
    }
    const McduDecodedScreen s = Screen();
    EXPECT_EQ(Trimmed(s.Title.Text()), "ATSU DATA LINK");
    EXPECT_EQ(s.Data[4].Text(), "          SAVE FLT PLAN>");
    EXPECT_EQ(s.Data[5].Text(), "                   COMM>");
    EXPECT_EQ(s.Data[0].Text(), std::string(24, ' '));
}

} // namespace
