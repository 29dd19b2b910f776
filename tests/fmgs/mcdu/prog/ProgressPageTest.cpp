// The PROG page through the page manager: title and data lines by phase, UPDATE AT and its
// confirmation, BRG/DIST TO with the DUPLICATE NAMES choice, REQUIRED ACCUR, the vertical
// deviation and the FCU level.
#include "fmgs/mcdu/McduManagedPageKit.h"

#include "base/numerics/GreatCircle.h"
#include "fmgs/mcdu/prog/ProgressPage.h"
#include "fmgs/records/McduPageIds.h"

#include <cmath>
#include <cstdio>
#include <numbers>

namespace {

// Keys are numbered down the left side from 1 to 6, then down the right from 7 to 12. So 3 is 3L
// and 6 is 6L, while 9 is 3R and 10 is 4R.
constexpr uint32_t kCrzFl = 1;
constexpr uint32_t kUpdateAt = 3;
constexpr uint32_t kAccuracy = 6;
constexpr uint32_t kConfirm = 9;
constexpr uint32_t kBearing = 10;

// Runs PROG inside the page manager, with the active record's host inputs standing for the
// simulator. Tests change those inputs and let cycles run instead of calling the page directly.
class ProgressPageTest : public McduManagedPageKit {
protected:
    void SetUp() override
    {
        McduManagedPageKit::SetUp();
        // Phase and position are set before the page is shown, so the first drawn cycle already
        // works with them.
        record->HostInputs.FlightPhase = 1;
        record->HostInputs.AircraftLatitude = 51.47;
        record->HostInputs.AircraftLongitude = -0.46;
        Show(McduPageId::ProgressPage);
    }
    // A new phase reaches the screen only when a cycle draws it, hence the idle cycle before a
    // caller reads any line.
    void Phase(uint32_t phase)
    {
        record->HostInputs.FlightPhase = phase;
        Idle();
    }
};

TEST_F(ProgressPageTest, TheTitleAndTheLinesFollowThePhase)
{
    SafeCopy(record->FlightNumberField.Text, "AB123", sizeof(record->FlightNumberField.Text));
    struct Case {
        uint32_t Phase;
        const char* Title;
        bool UpdateAt;
        bool Dashes;
    };
    // UpdateAt says whether the UPDATE AT label shows. Dashes says whether the descent form of the
    // flight level line shows, which holds for phases 5 and 6. Cruise has neither.
    const Case cases[] = {{1, "TO ", true, false},  {2, "TO ", true, false}, {3, "CLB", true, false},
                          {4, "CRZ", false, false}, {5, "DES", false, true}, {6, "APP", false, true},
                          {7, "GA", true, false},   {8, "TO ", true, false}};
    for (const Case& c : cases) {
        Phase(c.Phase);
        const std::string title = TitleLine();
        // The title is centred on column 12: "TO " has three characters, 3 / 2 gives 1, so it
        // starts at column 11. "GA" also starts there, and both end before the flight number at
        // column 14.
        EXPECT_EQ(title.substr(12 - static_cast<int>(std::strlen(c.Title)) / 2, std::strlen(c.Title)), c.Title)
            << c.Phase;
        EXPECT_EQ(title.substr(14, 5), "AB123") << c.Phase;
        // The expected text keeps its leading blanks because Trimmed removes only the trailing
        // ones.
        EXPECT_EQ(Trimmed(LabelLine(2)) == "   UPDATE AT", c.UpdateAt) << c.Phase;
        EXPECT_EQ(DataText(0, 2, 13) == "----    -----", c.Dashes) << c.Phase;
        EXPECT_EQ(LabelLine(0), " CRZ     OPT    REC MAX ");
        EXPECT_EQ(DataText(1, 0, 7), "<REPORT");
        EXPECT_EQ(DataText(3, 0, 11), " --- / ----");
    }
    // Phase 0 lies outside the table: the UPDATE AT label is gone, but the accuracy labels stay.
    Phase(0);
    EXPECT_EQ(Trimmed(LabelLine(2)), "");
    EXPECT_EQ(Trimmed(LabelLine(5)), "REQUIRED ACCUR ESTIMATED");
    EXPECT_EQ(DataText(5, 0, 3), "   ");
}

TEST_F(ProgressPageTest, FlightLevelsNeedTheirEntries)
{
    EXPECT_EQ(DataText(0, 0, 24), "----    ----      ----  ");
    record->OptimumFl = 350;
    record->RecMaxFl = 390;
    BlockFuelEntered(*record) = 1;
    Press(kCrzFl, "FL330");
    EXPECT_EQ(CruiseFlEntered(*record), 1);
    EXPECT_EQ(DataText(0, 0, 24), "FL330   FL350     FL390 ");
    EXPECT_EQ(Screen().Data[0].ColourAt(18), McduColourCode::Magenta);
    // LSK 2L leads to REPORT (the key latch of the previous press opens on the second idle cycle).
    Idle();
    Press(2);
    EXPECT_EQ(mcdu[0]->GetCurrentPageId(), ProgressPage::kReportPageId);
}

TEST_F(ProgressPageTest, InCruiseTheUpdateLineIsHiddenButUpdateAtAndConfirmWork)
{
    // Cruise hides the label only. The key still takes a place and 3R still confirms it, so the
    // handling of these keys must not depend on what is drawn.
    Phase(4);
    Enter(kUpdateAt, "BIG");
    EXPECT_EQ(Trimmed(LabelLine(2)), "");
    Press(kConfirm);
    EXPECT_EQ(record->PositionUpdateRequest, 1);
    EXPECT_NEAR(PositionUpdateLatitude(*record), 51.3308, 1e-4);
    EXPECT_NEAR(PositionUpdateLongitude(*record), 0.0325, 1e-4);
}

TEST_F(ProgressPageTest, AWaitingPlaceTakesNoNewEntryUntilConfirmedOrCleared)
{
    // The key reads the scratchpad of the cycle before it.
    Press(kUpdateAt, "BIG");
    EXPECT_EQ(Trimmed(LabelLine(2)), "   UPDATE AT");
    Enter(kUpdateAt, "BIG");
    EXPECT_EQ(Trimmed(LabelLine(2)), "   CONFIRM UPDATE AT");
    // Degrees and decimal minutes: latitude 51.3308 is 51 degrees and 0.3308 * 60 = 19.85 minutes,
    // shown as 5119.8N. Longitude 0.0325 is 1.95 minutes, shown as 00001.9E.
    EXPECT_EQ(DataText(2, 0, 21), "5119.8N/00001.9E BIG*");
    // BIG is still waiting for its confirmation, so DET must not replace it.
    Enter(kUpdateAt, "DET");
    EXPECT_EQ(DataText(2, 0, 21), "5119.8N/00001.9E BIG*");
    // CLR empties it; an unknown ident is not in the database.
    record->ClrPressed[0] = 1;
    Enter(kUpdateAt, "CLR");
    EXPECT_EQ(record->ClrPressed[0], 0);
    EXPECT_EQ(DataText(2, 0, 8), "*[     ]");
    // A refused ident leaves no place waiting, which is why the confirm key afterwards raises no
    // update request.
    Enter(kUpdateAt, "QQQQ");
    EXPECT_EQ(TakeMessage(), "QQQQ NOT IN DATA BASE");
    Press(kConfirm);
    EXPECT_EQ(record->PositionUpdateRequest, 0);
}

TEST_F(ProgressPageTest, BearingAndDistanceToASampleAirport)
{
    Enter(kBearing, "LFPG");
    AirportRecord airport{};
    ASSERT_TRUE(CAirportManager().GetAirport("LFPG", &airport));
    // GeoPosition takes longitude first, then latitude, the reverse of the order in which the
    // record's inputs are set.
    const GeoPosition aircraft{-0.46, 51.47, 0.0};
    const GeoPosition place{airport.Longitude, airport.Latitude, 0.0};
    char expected[25];
    // The course runs from the aircraft to the place, so its arguments must not be swapped; for
    // the distance the order is irrelevant. The cast cuts the course to whole degrees, and the
    // distance is converted from metres to nautical miles.
    std::snprintf(expected, sizeof(expected), "%d/%5.1f",
                  static_cast<int>(GreatCircleCourse(aircraft, place) * 180.0 / std::numbers::pi),
                  GreatCircleDistance(place, aircraft) * CMcduBasePage::kMetresToNm);
    EXPECT_EQ(Trimmed(DataText(3, 3, 10)), expected);
    EXPECT_EQ(DataText(3, 17, 4), "LFPG");
    // The aircraft moves: recomputed on every drawn cycle, after the drawing.
    record->HostInputs.AircraftLatitude = 49.0;
    // Two cycles are needed: the first still draws the old result and then computes the new one,
    // which the second draws.
    Idle(0, 2);
    EXPECT_NE(Trimmed(DataText(3, 3, 10)), expected);
    // CLR on 4R needs only the flag.
    record->ClrPressed[0] = 1;
    Press(kBearing);
    EXPECT_EQ(DataText(3, 0, 11), " --- / ----");
    EXPECT_EQ(DataText(3, 16, 7), "[     ]");
}

TEST_F(ProgressPageTest, SeveralCandidatesOpenTheChooserAndTheCycleOfTheChoiceDrawsNothing)
{
    LoadDuplicateNavAids();
    Enter(kBearing, "DUP");
    EXPECT_NE(TitleLine().find("DUPLICATE NAMES"), std::string::npos);
    Cycle(0, 1);  // the first row
    Idle();
    // The chooser is already gone and PROG has not drawn yet, so this one cycle is blank. The next
    // one shows the chosen navaid.
    EXPECT_EQ(Trimmed(TitleLine()), "");
    EXPECT_EQ(Trimmed(LabelLine(0)), "");
    Idle();
    EXPECT_EQ(DataText(3, 17, 3), "DUP");
    EXPECT_EQ(Screen().Title.Text().find("DUPLICATE"), std::string::npos);
}

TEST_F(ProgressPageTest, ACancelledChoiceEndsTheChoice)
{
    LoadDuplicateNavAids();
    Enter(kBearing, "DUP");
    // Leaving without a choice must also end the pending request. Otherwise the next entries would
    // meet a chooser that still counts as open.
    Press(6);  // RETURN
    Idle();
    EXPECT_NE(TitleLine().find("TO"), std::string::npos);
    // A later entry that finds no navaid does not open the chooser on an empty list.
    Enter(kBearing, "LFPG");
    Idle();
    EXPECT_EQ(DataText(3, 17, 4), "LFPG");
    // The chooser must open again after the cancelled one, this time from the other field that
    // accepts an ident.
    Enter(kUpdateAt, "DUP");
    EXPECT_NE(TitleLine().find("DUPLICATE NAMES"), std::string::npos);
}

TEST_F(ProgressPageTest, RequiredAccuracyFrom01To99)
{
    struct Case {
        const char* Text;
        bool Accepted;
        const char* Message;
    };
    // Both limits are accepted themselves. A malformed number gives no scratchpad message, only a
    // help text.
    const Case cases[] = {{"0.1", true, ""}, {"99.0", true, ""}, {"0.09", false, "OUT OF RANGE"},
                          {"99.01", false, "OUT OF RANGE"}, {"1.A", false, ""}};
    for (const Case& c : cases) {
        // The value 5.0 is a marker that no accepted case enters, so an unchanged value proves
        // that the entry was refused.
        record->RequiredAccuracy = 5.0;
        record->RequiredAccuracyEntered = 0;
        ClearHelp();
        Press(kAccuracy, c.Text);
        EXPECT_EQ(record->RequiredAccuracyEntered == 1, c.Accepted) << c.Text;
        EXPECT_EQ(record->RequiredAccuracy == 5.0, !c.Accepted) << c.Text;
        EXPECT_EQ(TakeMessage(), c.Message) << c.Text;
    }
    // This reads the help left by the last case, "1.A". It must stay last in the table, because
    // each pass clears the help first.
    EXPECT_EQ(HelpText(), "Distance entry expected to be N.N,  eg 1.0 or 0.5");
    Press(kAccuracy, "0.05");
    EXPECT_EQ(HelpText(), "Distance entry to between 0.1 and 99.0");
    Press(kAccuracy, "0.5");
    EXPECT_EQ(DataText(5, 0, 6), "0.5 NM");
    EXPECT_TRUE(Screen().Data[5].LargeAt(0));
}

TEST_F(ProgressPageTest, TheVerticalDeviationIsRoundedTo50FeetAndLimited)
{
    Phase(5);
    EXPECT_EQ(DataText(1, 10, 13), "VDEV  ---- FT");
    record->VerticalDeviationValid = 1;
    struct Case {
        double Feet;
        const char* Shown;
    };
    // The limit acts after the step to 50 feet, since 9999 is no multiple of 50. Numbers are
    // right-aligned in four columns, as in "  +0", and a five-character value such as +9999 also
    // fills the blank before FT.
    const Case cases[] = {{-120.0, "-100"}, {12000.0, "+9999"}, {-12000.0, "-9999"}, {0.0, "  +0"}, {74.0, " +50"}};
    for (const Case& c : cases) {
        // The record holds the deviation in metres, while the table and the screen use feet.
        record->VerticalDeviation = c.Feet * CMcduBasePage::kFeetToMetres;
        Idle();
        EXPECT_EQ(Trimmed(DataText(1, 16, 5)), c.Shown) << c.Feet;
    }
    // A value that is not a number must show as zero and not reach the conversion to an integer.
    record->VerticalDeviation = std::nan("");
    Idle();
    EXPECT_EQ(Trimmed(DataText(1, 16, 5)), "  +0");
    // The valid flag is still set here, so it is the phase alone that removes the deviation.
    Phase(6);
    EXPECT_EQ(Trimmed(DataText(1, 10, 13)), "");
}

TEST_F(ProgressPageTest, TheFcuLevelIsTakenFrom100To410)
{
    ProgressPage page;
    ASSERT_TRUE(page.Initialise(shared.Get(), 0, record.get()));
    struct Case {
        uint32_t Level;
        bool Taken;
    };
    // Only the low 16 bits count as the level: 0x10000 + 200 is taken as 200, giving 20000 ft
    // stored in metres.
    const Case cases[] = {{99, false}, {100, true}, {410, true}, {411, false}, {0x10000U + 200, true}, {0, false}};
    for (const Case& c : cases) {
        // Flag and altitude are cleared for each case, so that an accepted level cannot hide a
        // later refusal.
        CruiseFlEntered(*record) = 0;
        record->CruiseAltitude = 0.0;
        page.EnterFcuFlightLevel(c.Level);
        EXPECT_EQ(CruiseFlEntered(*record) == 1, c.Taken) << c.Level;
        if (c.Taken) {
            EXPECT_NEAR(record->CruiseAltitude, (c.Level & 0xFFFFU) * 100.0 * CMcduBasePage::kFeetToMetres, 1e-6);
        }
    }
}

TEST_F(ProgressPageTest, TheManagerHandsTheSettledFcuLevelToThePage)
{
    for (uint16_t level : {uint16_t{100}, uint16_t{410}, uint16_t{99}, uint16_t{411}}) {
        CruiseFlEntered(*record) = 0;
        record->CruiseAltitude = 0.0;
        // Going back to climb makes each level arrive together with a fresh change into cruise.
        record->HostInputs.FlightPhase = 3;
        Idle();
        record->HostInputs.FlightPhase = 4;
        record->HostInputs.CruiseFlNumber = level;
        // The manager waits for its countdown before passing the level on, so the test runs the
        // whole countdown and two cycles more.
        Idle(0, CMcduManagement::kCrzFlCountDown + 2);
        EXPECT_EQ(CruiseFlEntered(*record) == 1, level >= 100 && level <= 410) << level;
    }
    EXPECT_NE(std::string(mcdu[0]->GetErrorText()).find("Changed PROG FLT LVL to FCU Value"), std::string::npos);
}

} // namespace
