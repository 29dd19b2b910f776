/*
 * Checks what the MCDU MENU page draws and which page id it returns for a line key. Each call
 * hands the page the current id and one key code; getting the same id back means the page stays.
 * Press makes a new key press each time, while repeated Cycle calls with one code stand for a key
 * held down.
 */
#include "fmgs/mcdu/menu/McduMenuPage.h"

#include "fmgs/mcdu/McduServicePageKit.h"

#include <gtest/gtest.h>

namespace {

constexpr int32_t kMcduMenuPageTestId = 12;

class McduMenuPageTest : public McduServicePageKit {
protected:
    void SetUp() override
    {
        McduServicePageKit::SetUp();
        InitialiseBasic(page);
    }
    McduMenuPage page;
};

TEST_F(McduMenuPageTest, DrawsTheMenu)
{
    Cycle(page, kMcduMenuPageTestId);
    const McduDecodedScreen s = Screen();
    EXPECT_EQ(Trimmed(s.Title.Text()), "MCDU MENU");
    EXPECT_EQ(s.Data[0].Text(), "<FMC           NAV B/UP>");
    EXPECT_EQ(s.Data[0].ColourAt(1), McduColourCode::Green);
    EXPECT_EQ(s.Data[0].ColourAt(0), McduColourCode::White);
    EXPECT_EQ(s.Data[2].Text(), "<CMS                    ");
    EXPECT_EQ(s.Data[5].Text(), "<ATSU            RETURN>");
    EXPECT_EQ(s.Data[1].Text(), std::string(24, ' '));
}

TEST_F(McduMenuPageTest, FmcPromptNeedsAnAvailableComputer)
{
    Cycle(page, kMcduMenuPageTestId);
    EXPECT_EQ(Press(page, kMcduMenuPageTestId, 1), kMcduMenuPageTestId);
    // The prompt stays drawn while it has no effect.
    EXPECT_EQ(Screen().Data[0].Text(1, 3), "FMC");
    // Either entry of FmgcAvailable is enough on its own: first only index 1 is set, then only
    // index 0, and both lead to page 0.
    record->FmgcAvailable[1] = 1;
    EXPECT_EQ(Press(page, kMcduMenuPageTestId, 1), 0);
    record->FmgcAvailable[1] = 0;
    record->FmgcAvailable[0] = 1;
    EXPECT_EQ(Press(page, kMcduMenuPageTestId, 1), 0);
}

TEST_F(McduMenuPageTest, KeysLeadToTheirPagesOnTheFirstCycleOnly)
{
    struct Case {
        int32_t Key;
        int32_t Next;
    };
    // A Next equal to the test id marks a key without a link. Key 1 is left out because its result
    // depends on FmgcAvailable.
    const Case cases[] = {{3, 10}, {6, 9}, {7, 11}, {12, 1}, {2, kMcduMenuPageTestId}, {8, kMcduMenuPageTestId}, {11, kMcduMenuPageTestId},
                          {13, kMcduMenuPageTestId}, {14, kMcduMenuPageTestId}, {15, kMcduMenuPageTestId}, {16, kMcduMenuPageTestId}};
    for (const Case& c : cases) {
        EXPECT_EQ(Press(page, kMcduMenuPageTestId, c.Key), c.Next) << c.Key;
    }
    // Held: the second and later cycles of the press stay.
    EXPECT_EQ(Cycle(page, kMcduMenuPageTestId, 3), 10);
    EXPECT_EQ(Cycle(page, kMcduMenuPageTestId, 3), kMcduMenuPageTestId);
    EXPECT_EQ(Cycle(page, kMcduMenuPageTestId, 3), kMcduMenuPageTestId);
    // Cycles without a key end the press, so key 3 then counts as new and leads to 10 again.
    Cycle(page, kMcduMenuPageTestId, 0);
    Cycle(page, kMcduMenuPageTestId, 0);
    EXPECT_EQ(Cycle(page, kMcduMenuPageTestId, 3), 10);
}

} // namespace
