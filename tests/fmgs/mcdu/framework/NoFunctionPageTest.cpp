/*
 * Checks a page that shows only a fixed notice and a RETURN prompt, by two routes. The first test
 * goes through the page manager: it enters from the data index, reads the decoded screen and
 * presses keys. The second builds the page on the shared record and calls Update directly, where
 * the returned value is the id of the page to show next: its own id to stay, 1 to go back.
 */
#include "fmgs/mcdu/framework/NoFunctionPage.h"

#include "fmgs/mcdu/McduDataPagesKit.h"

#include <gtest/gtest.h>

namespace {

class NoFunctionPageTest : public McduDataPagesKit {};

TEST_F(NoFunctionPageTest, DataIndexPromptShowsTheNoticeAndReturnLeadsBack)
{
    Show(McduPageId::Data2Page);
    Tap(McduKeyCode::LskR1, "KEEP");
    ASSERT_EQ(Page(), McduPageId::NoFunctionPage);
    Idle();
    const McduDecodedScreen s = Screen();
    EXPECT_EQ(Title(), "NO FUNCTION");
    EXPECT_EQ(s.Title.ColourAt(7), McduColourCode::Magenta);
    EXPECT_EQ(s.Labels[1].Text(), " FUNCTION NOT AVAILABLE ");
    EXPECT_EQ(s.Labels[2].Text(), "    AT THIS VERSION     ");
    EXPECT_EQ(s.Labels[1].ColourAt(1), McduColourCode::Magenta);
    EXPECT_FALSE(s.Labels[1].LargeAt(1));
    EXPECT_EQ(s.Data[5].Text(), "                 RETURN>");
    EXPECT_TRUE(s.Data[5].LargeAt(17));
    EXPECT_EQ(s.Data[5].ColourAt(17), McduColourCode::Magenta);

    // Every other line-select key, the slew keys and the arrows stay on the page.
    for (uint32_t key = 1; key <= 16; ++key) {
        // The sixth right key is left out because it is the one that leaves the page; it is
        // pressed after the loop.
        if (key != McduKeyCode::LskR6) {
            Tap(key, "ABC");
            EXPECT_EQ(Page(), McduPageId::NoFunctionPage) << key;
        }
    }
    Tap(McduKeyCode::LskR6);
    EXPECT_EQ(Page(), McduPageId::Data2Page);
}

// Both ids run the one object; RETURN is "back" (1) from either, and the scratchpad is not taken.
TEST_F(NoFunctionPageTest, ReturnIsBackFromBothIds)
{
    for (const uint32_t id : {McduPageId::NoFunctionPage, McduPageId::NoFunctionPageAlias}) {
        NoFunctionPage page;
        // A new page is built for each id, so nothing carries over from the first run.
        ASSERT_TRUE(page.Initialise(shared.Get(), 0, record.get())) << page.GetErrorText();
        EXPECT_EQ(page.Update(0, "", static_cast<int32_t>(id)), static_cast<int32_t>(id));
        EXPECT_EQ(page.Update(McduKeyCode::LskL1, "ABC", static_cast<int32_t>(id)), static_cast<int32_t>(id));
        EXPECT_EQ(page.Update(0, "", static_cast<int32_t>(id)), static_cast<int32_t>(id));
        EXPECT_EQ(page.Update(0, "", static_cast<int32_t>(id)), static_cast<int32_t>(id));
        EXPECT_EQ(page.Update(McduKeyCode::LskR6, "", static_cast<int32_t>(id)), 1) << id;
        // ABC was offered together with a line-select key, yet the page must not have claimed it.
        EXPECT_EQ(page.GetScratchPad().Present, 0);
    }
}

} // namespace
