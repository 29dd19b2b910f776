// The A/C STATUS page through the page manager and the screen decoder: the cycles by date, the
// title by aircraft type, the engine, the STATUS/XLOAD prompt and the database swap.
#include "fmgs/mcdu/McduManagementKit.h"

#include <cstdlib>
#include <ctime>

namespace {

// Fixes the time zone and a preflight phase before each test, so that the date-dependent cycles
// and the STATUS/XLOAD prompt do not depend on the machine running it.
class TopPageTest : public McduManagementKit {
protected:
    void SetUp() override
    {
        // The page reads the host's date in local time.
        setenv("TZ", "UTC", 1);
        // Makes the C library take up the new TZ value before any page cycle converts the time.
        tzset();
        McduManagementKit::SetUp();
        record->HostInputs.FlightPhase = 1;
    }

    // Gives the seconds since 1970 for noon UTC on a day of 2026. The month is passed as 1 to 12
    // while tm_mon counts from 0, so March, 3, is stored as 2. Noon keeps the day well clear of
    // midnight.
    static uint32_t Date(int month, int day)
    {
        std::tm date{};
        date.tm_year = 2026 - 1900;
        date.tm_mon = month - 1;
        date.tm_mday = day;
        date.tm_hour = 12;
        return static_cast<uint32_t>(timegm(&date));
    }
};

TEST_F(TopPageTest, TheCyclesFollowTheDateOfTheFirstCycle)
{
    struct Case {
        int month, day;
        const char* active;
        const char* second;
    };
    // Most rows stand next to a switch: 2 March still gives 01JAN-03MAR and 3 March gives
    // 04MAR-08JUN. The switch days are the page's own and need not equal the dates in the text. In
    // the last row the second cycle wraps round to the first of the year.
    const Case cases[] = {
        {1, 1, "01JAN-03MAR", "04MAR-08JUN"},  {3, 2, "01JAN-03MAR", "04MAR-08JUN"},
        {3, 3, "04MAR-08JUN", "09JUN-15AUG"},  {6, 3, "04MAR-08JUN", "09JUN-15AUG"},
        {6, 4, "09JUN-15AUG", "16AUG-01NOV"},  {8, 14, "09JUN-15AUG", "16AUG-01NOV"},
        {8, 15, "16AUG-01NOV", "02NOV-31DEC"}, {11, 30, "16AUG-01NOV", "02NOV-31DEC"},
        {12, 20, "02NOV-31DEC", "01JAN-03MAR"},
    };
    for (const Case& test : cases) {
        shared->control.TimeCounter = Date(test.month, test.day);
        // The cycles are chosen once per page, on its first cycle, so each date needs a new
        // manager, built after the clock is set.
        mcdu[0] = MakeManager(0);
        Idle();
        EXPECT_EQ(DataLine(1).substr(1, 11), test.active) << test.month << "/" << test.day;
        EXPECT_EQ(DataLine(2).substr(0, 12), std::string("{") + test.second);
        EXPECT_EQ(std::string(record->DataBaseCycleText), test.active);
        EXPECT_EQ(Screen().Data[1].ColourAt(1), McduColourCode::Cyan);
        EXPECT_TRUE(Screen().Data[1].LargeAt(1));
        EXPECT_FALSE(Screen().Data[2].LargeAt(0));
    }
    // A host that writes a small count gives January 1970.
    shared->control.TimeCounter = 5;
    mcdu[0] = MakeManager(0);
    Idle();
    EXPECT_EQ(DataLine(1).substr(1, 11), "01JAN-03MAR");
}

TEST_F(TopPageTest, TheCyclesAreChosenOnceAndMovedOnlyByTheSwapKey)
{
    shared->control.TimeCounter = Date(3, 2);
    mcdu[0] = MakeManager(0);
    Idle();
    // The clock jumps to another cycle's dates while the manager stays the same; three further
    // cycles must not choose again.
    shared->control.TimeCounter = Date(12, 20);
    Idle(0, 3);
    EXPECT_EQ(DataLine(1).substr(1, 11), "01JAN-03MAR");
    EXPECT_FALSE(manager->TakeDataBaseSwapped());

    // The swap exchanges the two texts, raises the flag that TakeDataBaseSwapped reports and stays
    // on this page.
    Press(3);
    Idle();
    EXPECT_EQ(DataLine(1).substr(1, 11), "04MAR-08JUN");
    EXPECT_EQ(DataLine(2).substr(0, 12), "{01JAN-03MAR");
    EXPECT_TRUE(manager->TakeDataBaseSwapped());
    EXPECT_EQ(mcdu[0]->GetCurrentPageId(), 0U);
}

TEST_F(TopPageTest, TheTitleNamesTheAircraftType)
{
    struct Case {
        int32_t type;
        const char* title;
    };
    const Case cases[] = {
        {5, "A340-200"}, {6, "A340-100"},  {7, "A330-100"},  {8, "A330-200"}, {9, "A330-300"},
        {10, "A320-100"}, {11, "A321-200"}, {12, "A319-200"}, {13, "A320-100"}, {14, "XXX-XXX"},
    };
    for (const Case& test : cases) {
        // Each family has its own setter: types up to 6 go to the A340 one, 7 to 9 to the A330 one
        // and the rest to the A320 family. Type 14 has no name of its own and shows XXX-XXX.
        if (test.type <= 6) {
            mcdu[0]->SetA340Type(test.type);
        } else if (test.type <= 9) {
            mcdu[0]->SetA330Type(test.type);
        } else {
            mcdu[0]->SetA320FamilyType(test.type);
        }
        Idle();
        const std::string title = TitleLine();
        // The column where the title begins varies with the text, so it is searched for; the
        // colour is then checked at the first letter.
        const size_t start = title.find_first_not_of(' ');
        EXPECT_EQ(title.substr(start, title.find_last_not_of(' ') - start + 1), test.title) << test.type;
        EXPECT_EQ(Screen().Title.ColourAt(static_cast<int>(start)), McduColourCode::White);
    }
}

TEST_F(TopPageTest, TheEngineFollowsTheEngineOption)
{
    // The index is the option code. Codes 1, 3 and 7 share the text CF6-80E1.
    const char* const engines[] = {"TRENT-721", "CF6-80E1", "PW4164", "CF6-80E1", "V2500", "CFM-56B", "PW6100", "CF6-80E1"};
    for (int32_t code = 0; code < 8; ++code) {
        shared->environment.OptEngine = code;
        Idle();
        EXPECT_EQ(DataLine(0).substr(0, std::strlen(engines[code])), engines[code]) << code;
        EXPECT_EQ(Screen().Data[0].ColourAt(0), McduColourCode::Green);
    }
}

TEST_F(TopPageTest, LabelsDatabaseAndPerformanceFactor)
{
    Idle();
    EXPECT_EQ(LabelLine(0), " ENG                    ");
    EXPECT_EQ(LabelLine(1), " ACTIVE NAV DATA BASE   ");
    EXPECT_EQ(LabelLine(2), " SECOND NAV DATA BASE   ");
    EXPECT_EQ(LabelLine(3), "                 STORED ");
    EXPECT_EQ(LabelLine(5), "PERF FACTOR     SOFTWARE");
    const std::string name = manager->GetNavDataBaseName();
    // An empty name would make the next check compare two empty strings and pass without testing
    // anything.
    ASSERT_FALSE(name.empty());
    // The name ends at the last of 24 columns: nine characters would start at column 15.
    EXPECT_EQ(DataLine(1).substr(24 - name.size()), name);
    EXPECT_EQ(DataLine(5).substr(1, 4), "-0.5");
    EXPECT_EQ(Screen().Data[5].ColourAt(1), McduColourCode::Cyan);
    EXPECT_FALSE(Screen().Data[5].LargeAt(1));
}

TEST_F(TopPageTest, TheStatusPromptShowsOnlyInPreflightButSixRightAlwaysLeadsThere)
{
    Idle();
    EXPECT_EQ(DataLine(5).substr(11), "STATUS/XLOAD>");
    EXPECT_EQ(Screen().Data[5].ColourAt(11), McduColourCode::Green);
    EXPECT_EQ(Screen().Data[5].ColourAt(23), McduColourCode::White);
    Press(12);
    EXPECT_EQ(mcdu[0]->GetCurrentPageId(), 75U);

    // Outside preflight the thirteen columns of the prompt are blank, yet key 12 still leads to
    // page 75.
    record->HostInputs.FlightPhase = 4;
    Show(0);
    EXPECT_EQ(DataLine(5).substr(11), std::string(13, ' '));
    Press(12);
    EXPECT_EQ(mcdu[0]->GetCurrentPageId(), 75U);
}

TEST_F(TopPageTest, AHeldPageKeyDoesNotReopenItsPageAfterALineSelectKeyLeftIt)
{
    Cycle(0, 0, McduPageKeyCode::FuelPred);
    EXPECT_EQ(mcdu[0]->GetCurrentPageId(), 42U);
    // Puts the page back by hand while the page key stays down. If the held key counted as a new
    // press, the following cycles would end on 42 again instead of staying on 75, where key 12
    // leads.
    mcdu[0]->SetCurrentPageId(0);
    Cycle(0, 0, McduPageKeyCode::FuelPred);
    Cycle(0, 12, McduPageKeyCode::FuelPred);
    for (int i = 0; i < 5; ++i) {
        Cycle(0, 0, McduPageKeyCode::FuelPred);
    }
    EXPECT_EQ(mcdu[0]->GetCurrentPageId(), 75U);
}

} // namespace
