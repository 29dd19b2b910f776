/*
 * Plays pilot entries on the approach performance page through the MCDU manager and checks both
 * what reaches the record and what the decoded screen shows. The fixture opens the page in flight
 * phase 5; the tests then type text into a line select key, or change the record directly and let
 * idle cycles redraw the page. Keys 1 to 6 belong to the left-hand lines and 7 to 12 to the
 * right-hand ones, while screen rows count from 0, so key 9 acts on Data row 2. Lengths and speeds
 * in the record are metric, hence the conversion constants in the expected values.
 */
#include "fmgs/mcdu/McduManagementKit.h"

#include "fmgs/records/McduPageIds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr double kFeet = CMcduBasePage::kFeetToMetres;
constexpr double kKnots = CMcduBasePage::kKnotsToMs;

class ApproachPageTest : public McduManagementKit {
protected:
    void SetUp() override
    {
        // The kit's SetUp has to run first, because record and mcdu, used just below, come from
        // it.
        McduManagementKit::SetUp();
        record->HostInputs.FlightPhase = 5;
        record->Vapp = 60.0;  // computed: a fresh entry does not ask again
        mcdu[0]->ResetPages();
        Show(McduPageId::ApproachPage);
    }
    std::string Data(int row, int from, int count) const { return Screen().Data[row].Text(from, count); }
    uint8_t ColourAt(int row, int column) const { return Screen().Data[row].ColourAt(column); }
    // Leaves the page and comes back: a fresh entry.
    void Reenter(uint32_t id = McduPageId::ApproachPage)
    {
        Show(McduPageId::TopPage);
        Show(id);
    }
};

TEST_F(ApproachPageTest, QnhBracketsFarFromTheDestinationAndBoxesWithin180Nm)
{
    record->DistanceToDestination = 200.0 * CMcduBasePage::kNmToMetres;
    Idle();
    EXPECT_EQ(Data(0, 0, 4), "[  ]");
    EXPECT_EQ(ColourAt(0, 0), McduColourCode::Amber);
    // The limit itself already counts as near: at exactly 180 NM the brackets give way to boxes,
    // which the decoded screen returns as @.
    record->DistanceToDestination = 180.0 * CMcduBasePage::kNmToMetres;
    Idle();
    EXPECT_EQ(Data(0, 0, 4), "@@@@");
    EXPECT_EQ(ColourAt(0, 0), McduColourCode::Amber);

    Press(McduKeyCode::LskL1, "1013");
    EXPECT_EQ(record->QnhEntered, 1);
    EXPECT_EQ(record->Qnh, 1013);
    EXPECT_STREQ(record->QnhText, "1013");
    EXPECT_EQ(Data(0, 0, 4), "1013");
    EXPECT_EQ(ColourAt(0, 0), McduColourCode::Green);
    Press(McduKeyCode::LskL1, "29.92");
    EXPECT_STREQ(record->QnhText, "29.92");
}

TEST_F(ApproachPageTest, MdaIsHeldBetweenTheAirportAnd5000FtAndDhExcludesIt)
{
    record->DestinationElevation = 1000.0 * kFeet;
    // NO is stored as a DH of 0, which must stay distinct from -1, the mark of an empty field.
    Press(9, "NO");
    EXPECT_EQ(record->Dh, 0.0);
    EXPECT_EQ(Data(2, 19, 4), "NO  ");

    // 200 ft lies below the destination at 1000 ft, so the MDA is raised to that elevation. The
    // entry also empties the DH, since only one of the two minima is held at a time.
    Press(8, "200");
    EXPECT_DOUBLE_EQ(record->Mda, record->DestinationElevation);
    EXPECT_EQ(record->Dh, -1.0);
    EXPECT_EQ(Data(2, 19, 4), "[  ]");
    Press(8, "6000");
    EXPECT_DOUBLE_EQ(record->Mda, ApproachPage::kMaxMda);
    EXPECT_EQ(Data(1, 19, 4), "5000");

    // The exclusion works in the other direction as well: an accepted DH sets the MDA back to -1.
    Press(9, "250");
    EXPECT_NEAR(record->Dh, 250.0 * kFeet, 1e-9);
    EXPECT_EQ(record->Mda, -1.0);
    EXPECT_EQ(Data(1, 19, 4), "[  ]");
    EXPECT_EQ(Data(2, 19, 3), "250");
    Press(9, "800");  // refused: the DH goes
    EXPECT_EQ(record->Dh, -1.0);
    Press(8, "1500");
    Press(8, "CLR");
    EXPECT_EQ(record->Mda, -1.0);

    // A destination moved above an MDA already entered lifts the MDA to it.
    Press(8, "1500");
    record->DestinationElevation = 2000.0 * kFeet;
    // No key is involved here: the lower bound is applied in the page's own cycle, which raises
    // the 1500 ft to 2000 ft.
    Idle();
    EXPECT_DOUBLE_EQ(record->Mda, 2000.0 * kFeet);
}

TEST_F(ApproachPageTest, MagWindShowsAtMost99KtAndACalmWindClearsIt)
{
    Press(3, "120/120");
    EXPECT_EQ(record->MagWindEntered, 1);
    EXPECT_EQ(Data(2, 0, 7), "120^/99");
    EXPECT_EQ(ColourAt(2, 0), McduColourCode::Green);
    // A speed that is no number is drawn as 0, while the direction already entered stays on the
    // screen.
    record->LandingWindSpeed = std::numeric_limits<double>::quiet_NaN();
    Idle();
    EXPECT_EQ(Data(2, 0, 6), "120^/0");
    // A speed of 0 counts as no wind, so the direction 090 is not kept either and the field
    // returns to its empty form.
    Press(3, "090/0");
    EXPECT_EQ(record->MagWindEntered, 0);
    EXPECT_EQ(record->LandingWindSpeed, 0.0);
    EXPECT_EQ(Data(2, 0, 7), "[ ]/[ ]");
    EXPECT_EQ(ColourAt(2, 0), McduColourCode::Cyan);
}

TEST_F(ApproachPageTest, WindAndConfigurationEntriesAskForTheApproachSpeeds)
{
    SetMemberWeights(170000.0, 170000.0, 160000.0);
    struct Case {
        int Key;
        const char* Text;
        uint8_t Config3;
    };
    // The order of the cases matters: key 10 sets Config3, key 11 has to bring it back to 0, and
    // the checks after the loop rely on FULL being the last choice.
    for (const Case& c : {Case{3, "270/15", 0}, Case{10, "", 1}, Case{11, "", 0}}) {
        // Vls is emptied before each key, so a value above 50 can only come from a computation
        // that this key asked for.
        record->Vls = 0.0;
        Press(c.Key, c.Text);
        EXPECT_GT(record->Vls, 50.0) << c.Key;
        EXPECT_EQ(record->Config3, c.Config3) << c.Key;
    }
    EXPECT_EQ(Data(3, 18, 6), "CONF3*");
    EXPECT_EQ(Data(4, 18, 4), "FULL");
    EXPECT_EQ(ColourAt(4, 18), McduColourCode::Green);
    const double full = record->Vls;
    // The star stands beside the configuration not in use, so it moves from CONF3 to FULL with
    // this key.
    Press(10);
    EXPECT_NE(record->Vls, full);
    EXPECT_EQ(Data(3, 18, 5), "CONF3");
    EXPECT_EQ(Data(4, 18, 5), "FULL*");
}

TEST_F(ApproachPageTest, AFreshEntryAsksOnceWhileVappWasNeverComputed)
{
    SetMemberWeights(170000.0, 170000.0, 160000.0);
    // Both forms of a missing Vapp are tried, because NaN compares false with any number and a
    // plain test for a negative value would let it through.
    for (double vapp : {-1.0, std::numeric_limits<double>::quiet_NaN()}) {
        record->Vapp = vapp;
        Reenter();
        EXPECT_GT(record->Vapp, 50.0) << vapp;
        EXPECT_EQ(Data(4, 0, 3), std::to_string(static_cast<int>(record->Vapp * CMcduBasePage::kMsToKnots)));
        record->Vls = 0.0;
        Idle();  // no fresh entry: no new computation
        EXPECT_EQ(record->Vls, 0.0);
    }
    // Vls is still 0 from the loop. It stays 0 after the new entry because a Vapp is present, and
    // a Vls of 0 is drawn as dashes.
    record->Vapp = 60.0;
    Reenter();
    EXPECT_EQ(record->Vls, 0.0);
    EXPECT_EQ(Data(4, 8, 3), "---");
}

TEST_F(ApproachPageTest, VappEntryAndClear)
{
    SetMemberWeights(170000.0, 170000.0, 160000.0);
    Press(5, "140");
    EXPECT_EQ(record->VappEntered, 1);
    EXPECT_DOUBLE_EQ(record->Vapp, 140.0 * kKnots);
    Press(5, "90");  // refused
    EXPECT_DOUBLE_EQ(record->Vapp, 140.0 * kKnots);
    // The leading blank does not stop the text from being read as CLR.
    Press(5, " CLR");
    EXPECT_EQ(record->VappEntered, 0);
    EXPECT_NE(record->Vapp, 140.0 * kKnots);
}

TEST_F(ApproachPageTest, TemperatureAndTransitionAltitude)
{
    EXPECT_EQ(Data(1, 0, 5), "[  ]&");
    EXPECT_EQ(ColourAt(1, 0), McduColourCode::Amber);
    // The number is right-aligned in three columns, so -5 gets a blank in front.
    Press(2, "-5");
    EXPECT_EQ(Data(1, 0, 4), " -5&");
    EXPECT_EQ(ColourAt(1, 0), McduColourCode::Green);
    // Column 4 holds the last digit of the transition altitude: small until the pilot enters a
    // value, large afterwards.
    EXPECT_FALSE(Screen().Data[3].LargeAt(4));
    Press(4, "5000");
    EXPECT_EQ(record->ApproachTransAltEntered, 1);
    EXPECT_EQ(Data(3, 0, 5), " 5000");
    EXPECT_TRUE(Screen().Data[3].LargeAt(4));
}

TEST_F(ApproachPageTest, PhasePromptsTitleAndTheGoAroundPhase)
{
    EXPECT_NE(TitleLine().find("APPROACH"), std::string::npos);
    // The position found in the title text doubles as the screen column for the colour check.
    EXPECT_EQ(Screen().Title.ColourAt(TitleLine().find("APPROACH")), McduColourCode::White);
    EXPECT_EQ(Data(5, 0, 6), "<PHASE");
    EXPECT_EQ(Data(5, 18, 6), "PHASE>");
    Press(McduKeyCode::LskR6);
    EXPECT_EQ(mcdu[0]->GetCurrentPageId(), McduPageId::PerfGaPage);
    Show(McduPageId::SecApproachPage);
    EXPECT_NE(TitleLine().find("SEC APPROACH"), std::string::npos);
    Press(McduKeyCode::LskL6);
    EXPECT_EQ(mcdu[0]->GetCurrentPageId(), McduPageId::SecDesPage);
    Show(McduPageId::SecApproachPage);
    Press(McduKeyCode::LskR6);
    EXPECT_EQ(mcdu[0]->GetCurrentPageId(), McduPageId::SecPerfGaPage);

    // In phase 6 the title turns green and the left prompt disappears, and its key no longer
    // leaves the page.
    record->HostInputs.FlightPhase = 6;
    Show(McduPageId::ApproachPage);
    EXPECT_EQ(Screen().Title.ColourAt(TitleLine().find("APPROACH")), McduColourCode::Green);
    EXPECT_EQ(Data(5, 0, 6), "      ");
    Press(McduKeyCode::LskL6);
    EXPECT_EQ(mcdu[0]->GetCurrentPageId(), McduPageId::ApproachPage);

    // The computer copies the host's inputs into both plans' records.
    record->HostInputs.FlightPhase = 7;
    secRecord->HostInputs.FlightPhase = 7;
    for (uint32_t id : {McduPageId::ApproachPage, McduPageId::SecApproachPage}) {
        // The id is set directly, and a single cycle without a key is enough for either copy to
        // hand over to the same go-around page.
        mcdu[0]->SetCurrentPageId(id);
        Cycle(0, 0);
        EXPECT_EQ(mcdu[0]->GetCurrentPageId(), McduPageId::PerfGaPage) << id;
    }
}

} // namespace
