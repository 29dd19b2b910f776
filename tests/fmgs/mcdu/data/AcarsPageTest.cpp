/*
 * Drives the ACARS FUNCTION page through the page manager and reads back the decoded screen. The
 * fixture opens the page with one idle cycle, and each test then taps keys and checks titles,
 * texts, colours or the page reached. The page has two sub-pages switched by the slew keys: uplink
 * requests on the first, reports on the second.
 */
#include "fmgs/mcdu/McduDataPagesKit.h"

#include <gtest/gtest.h>

namespace {

class AcarsPageTest : public McduDataPagesKit {
protected:
    void SetUp() override
    {
        McduDataPagesKit::SetUp();
        Show(McduPageId::AcarsPage);
        // The title is read from column 4 for 18 characters, so the arrow in column 23 stays out
        // of the comparison and is checked separately.
        Idle();
    }
    // "ACARS FUNCTION 1/2" or "ACARS FUNCTION 2/2", without the arrow beside it.
    std::string SubPageTitle() const { return TitleLine().substr(4, 18); }
};

TEST_F(AcarsPageTest, FirstSubPageShowsTheUplinkRequests)
{
    const McduDecodedScreen s = Screen();
    EXPECT_EQ(SubPageTitle(), "ACARS FUNCTION 1/2");
    EXPECT_EQ(s.Title.Text(23, 1), "}");
    EXPECT_EQ(s.Labels[0].Text(16, 6), "UPLINK");
    EXPECT_EQ(s.Data[0].Text(8, 9), "F-PLN RPT");
    EXPECT_EQ(s.Data[1].Text(8, 7), "TO DATA");
    EXPECT_EQ(s.Data[2].Text(8, 9), "WIND DATA");
    EXPECT_EQ(s.Data[2].ColourAt(8), McduColourCode::Green);
    EXPECT_FALSE(s.Data[2].LargeAt(8));
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(s.Data[row].Text(18, 3), "REQ") << row;
        EXPECT_EQ(s.Data[row].ColourAt(18), McduColourCode::Amber);
        EXPECT_TRUE(s.Data[row].LargeAt(18));
    }
    // Both bottom lines are compared in full, so a shifted blank fails as well as a wrong letter.
    EXPECT_EQ(s.Labels[5].Text(), "                  PRINT ");
    EXPECT_EQ(s.Data[5].Text(), "<RETURN        FUNCTION>");
    EXPECT_EQ(s.Data[5].ColourAt(0), McduColourCode::White);
}

TEST_F(AcarsPageTest, ArrowsSwitchSubPagesOnlyTowardsTheOther)
{
    // The left arrow on sub-page 1 must not wrap round to sub-page 2, and further down the right
    // arrow on 2 must not wrap to 1.
    Tap(McduKeyCode::SlewLeft);
    EXPECT_EQ(SubPageTitle(), "ACARS FUNCTION 1/2");
    Tap(McduKeyCode::SlewRight);
    Idle();
    McduDecodedScreen s = Screen();
    EXPECT_EQ(SubPageTitle(), "ACARS FUNCTION 2/2");
    EXPECT_EQ(s.Title.Text(23, 1), "{");
    EXPECT_EQ(s.Labels[0].Text(16, 6), "REPORT");
    EXPECT_EQ(s.Data[0].Text(8, 9), "F-PLN RPT");
    EXPECT_EQ(s.Data[1].Text(5, 12), "POSITION RPT");
    EXPECT_EQ(s.Data[0].Text(18, 5), "SEND*");
    EXPECT_EQ(s.Data[1].Text(18, 5), "SEND*");
    EXPECT_EQ(Trimmed(s.Data[2].Text()), "");
    Tap(McduKeyCode::SlewRight);
    EXPECT_EQ(SubPageTitle(), "ACARS FUNCTION 2/2");
    Tap(McduKeyCode::SlewLeft);
    Idle();
    EXPECT_EQ(SubPageTitle(), "ACARS FUNCTION 1/2");
}

// The requests and reports do nothing; RETURN goes to DATA INDEX from either sub-page and PRINT
// FUNCTION to the PRINT page.
TEST_F(AcarsPageTest, PromptsDoNothingAndTheBottomKeysLeave)
{
    // Each round opens the page again because the round before left it through 6L.
    for (const bool second : {false, true}) {
        Show(McduPageId::AcarsPage);
        if (second) {
            Tap(McduKeyCode::SlewRight);
        }
        // These are the upper three keys of both sides; the scratchpad text shows that an entry
        // does not make them act either.
        for (uint32_t key : {1u, 2u, 3u, 7u, 8u, 9u}) {
            Tap(key, "ABC");
            EXPECT_EQ(Page(), McduPageId::AcarsPage) << key;
        }
        Tap(McduKeyCode::LskL6);
        EXPECT_EQ(Page(), McduPageId::DataPage) << second;
    }
    Show(McduPageId::AcarsPage);
    Tap(McduKeyCode::LskR6);
    EXPECT_EQ(Page(), McduPageId::CPrintPage);
}

} // namespace
