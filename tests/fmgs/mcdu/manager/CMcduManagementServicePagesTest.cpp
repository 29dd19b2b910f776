// INIT B, REPORT, the monitor, index and menu pages in the page manager: the page keys that open
// them, the ways between them, the one IN DEVELOPMENT object of ids 11 and 24, the secondary INIT
// B, and the resets and revisions of the page set.
#include "fmgs/mcdu/McduManagementKit.h"

#include "fmgs/records/McduPageIds.h"

#include <gmock/gmock.h>

#include <string>

using ::testing::HasSubstr;

namespace {

class CMcduManagementServicePagesTest : public McduManagementKit {
protected:
    void SetUp() override
    {
        McduManagementKit::SetUp();
        BuildSamplePlan();
        record->HostInputs.FlightPhase = 1;
        secRecord->HostInputs.FlightPhase = 1;
        CMcduBasePage::SetA330Limits();
    }
    std::string Title(int side = 0) const { return Trimmed(TitleLine(side).substr(0, 23)); }
    static std::string Trimmed(const std::string& text)
    {
        const size_t first = text.find_first_not_of(' ');
        const size_t last = text.find_last_not_of(' ');
        return first == std::string::npos ? "" : text.substr(first, last - first + 1);
    }
    uint32_t Page(int side = 0) const { return mcdu[side]->GetCurrentPageId(); }
    // A press as a pilot makes it, with cycles without a key before and after: a page's key latch
    // and the base's line-select latch re-arm on two cycles without a key on that page.
    void Tap(uint32_t key, const char* scratchpad = "")
    {
        Idle(0, 2);
        Press(key, scratchpad);
        Idle();
    }
};

TEST_F(CMcduManagementServicePagesTest, MenuAndDataKeysOpenTheirPages)
{
    PressPageKey(McduPageKeyCode::McduMenu);
    EXPECT_EQ(Page(), McduPageId::McduMenuPage);
    EXPECT_EQ(Title(), "MCDU MENU");
    PressPageKey(McduPageKeyCode::Data);
    EXPECT_EQ(Page(), McduPageId::DataPage);
    Idle();
    EXPECT_EQ(Title(), "DATA INDEX   1/2");

    // DATA INDEX 1/2 to 2/2 and back; 2/2's prompts lead to the stored data pages.
    Tap(McduKeyCode::SlewRight);
    EXPECT_EQ(Page(), McduPageId::Data2Page);
    Idle();
    EXPECT_EQ(Title(), "DATA INDEX 2/2");
    Tap(McduKeyCode::SlewLeft);
    EXPECT_EQ(Page(), McduPageId::DataPage);
    Tap(McduKeyCode::LskL1 + 4);
    EXPECT_EQ(Page(), McduPageId::NearestAirportPage);
    Idle();
    EXPECT_EQ(Title(), "AIRPORTS");
    // RETURN: back to DATA INDEX 1/2.
    Tap(McduKeyCode::LskR1 + 5);
    EXPECT_EQ(Page(), McduPageId::DataPage);
}

TEST_F(CMcduManagementServicePagesTest, MenuLeadsToAtsuCommAndInDevelopmentAndBack)
{
    PressPageKey(McduPageKeyCode::McduMenu);
    Tap(McduKeyCode::LskL1 + 5);
    EXPECT_EQ(Page(), McduPageId::AtsuPage);
    Tap(McduKeyCode::LskR1 + 5);
    EXPECT_EQ(Page(), McduPageId::CommPage);
    Idle();
    EXPECT_EQ(Title(), "COMM MENU");

    PressPageKey(McduPageKeyCode::McduMenu);
    Tap(McduKeyCode::LskR1);
    EXPECT_EQ(Page(), McduPageId::NotYetDonePage);
    Idle();
    EXPECT_EQ(Title(), "IN DEVELOPMENT");
    for (uint32_t key = 1; key <= 16; ++key) {
        if (key != 12) {
            Tap(key);
            EXPECT_EQ(Page(), McduPageId::NotYetDonePage) << key;
        }
    }
    Tap(McduKeyCode::LskR1 + 5);
    EXPECT_EQ(Page(), McduPageId::McduMenuPage);

    // Id 24 runs the same object: RETURN brings back the page shown before it.
    Tap(McduKeyCode::LskL1 + 5);
    ASSERT_EQ(Page(), McduPageId::AtsuPage);
    Show(McduPageId::NotYetDonePageAlias);
    EXPECT_EQ(Title(), "IN DEVELOPMENT");
    Tap(McduKeyCode::LskL1);
    EXPECT_EQ(Page(), McduPageId::NotYetDonePageAlias);
    Tap(McduKeyCode::LskR1 + 5);
    EXPECT_EQ(Page(), McduPageId::McduMenuPage);
}

TEST_F(CMcduManagementServicePagesTest, IrsMonitorSelectsTheIrsPage)
{
    Show(McduPageId::DataPage);
    Tap(McduKeyCode::LskL1 + 1);
    EXPECT_EQ(Page(), McduPageId::IrsMonPage);
    Tap(McduKeyCode::LskL1 + 1);
    EXPECT_EQ(Page(), McduPageId::IrsPage);
    Idle();
    EXPECT_EQ(Title(), "IRS R");
    Tap(McduKeyCode::LskR1 + 5);
    EXPECT_EQ(Title(), "IRS C");
    Tap(McduKeyCode::LskR1 + 5);
    EXPECT_EQ(Title(), "IRS L");

    Show(McduPageId::DataPage);
    Tap(McduKeyCode::LskL1);
    EXPECT_EQ(Page(), McduPageId::PositionMonPage);
    Idle();
    EXPECT_EQ(Title(), "POSITION MONITOR");
}

TEST_F(CMcduManagementServicePagesTest, InitBOfBothPlansAndTheirResets)
{
    Show(McduPageId::Init2Page);
    EXPECT_EQ(Title(), "INIT");
    // A ZFW, then a block fuel: INIT FUEL PREDICTION.
    Tap(McduKeyCode::LskR1, "/150.0");
    Tap(McduKeyCode::LskR1 + 1, "20.0");
    EXPECT_DOUBLE_EQ(record->BlockFuelKg, 20000.0);
    EXPECT_EQ(Title(), "INIT FUEL PREDICTION");
    // The left arrow leads back to INIT A.
    Tap(McduKeyCode::SlewLeft);
    EXPECT_EQ(Page(), McduPageId::CInitPage);

    Show(McduPageId::SecInit2Page);
    EXPECT_EQ(Title(), "SEC INIT");
    WeightsEntered(*secRecord) = 1;
    Tap(McduKeyCode::LskR1 + 1, "12.0");
    EXPECT_DOUBLE_EQ(secRecord->BlockFuelKg, 12000.0);
    // 24 characters from column 0: the left arrow at column 23 takes the place of the last one.
    EXPECT_EQ(TitleLine(), "SEC INIT FUEL PREDICTIO{");
    Tap(McduKeyCode::SlewLeft);
    EXPECT_EQ(Page(), McduPageId::SecCInitPage);

    // A page-reset request resets the active INIT B; the MCDUs' power loss also the secondary one.
    record->CityPairResetFlags[0] = 1;
    Show(McduPageId::Init2Page);
    EXPECT_EQ(Title(), "INIT");
    Show(McduPageId::SecInit2Page);
    EXPECT_EQ(TitleLine(), "SEC INIT FUEL PREDICTIO{");
    mcdu[0]->ResetSecPages();
    Idle();
    EXPECT_EQ(Title(), "SEC INIT");
}

TEST_F(CMcduManagementServicePagesTest, ReportOpensOnItsIdAndEveryPageRegistersItsRevision)
{
    Show(McduPageId::ReportPage);
    EXPECT_EQ(Title(), "----");
    EXPECT_EQ(Screen().Labels[0].Text(), " OVHD        UTC   ALT  ");

    const std::string all = PageRevisionReport();
    for (const char* file : {" Init2Page.cpp ", " ReportPage.cpp ", " PositionMonPage.cpp ", " IrsMonPage.cpp ",
                             " IrsPage.cpp ", " Data2Page.cpp ", " NotYetDonePage.cpp ", " McduMenuPage.cpp ",
                             " CommPage.cpp ", " DataPage.cpp ", " AtsuPage.cpp ", " NearestAirportPage.cpp "}) {
        EXPECT_THAT(all, HasSubstr(file));
    }
}

} // namespace
