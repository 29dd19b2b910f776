// The wind page base: the wind entry parser, the sorted insertion, CLR, the rows drawn, the
// cruise wind handed on, and the page with id 25.
#include "fmgs/mcdu/WindKit.h"

#include "fmgs/route/WaypointVocabulary.h"

#include <gmock/gmock.h>

#include <cstring>

using ::testing::HasSubstr;
using ::testing::StartsWith;

namespace {

using WindPageTest = WindKit;

// Refusals are compared with the start of the help text only, and this text is itself the
// beginning of kFormHelp, so a case that lists it accepts either wording.
constexpr const char* kLengthHelp = "Wind Entry expected to be NNN/NNN/FLNNN or NNN/NNN/NNNNN";
constexpr const char* kFormHelp = "Wind Entry expected to be NNN/NNN/FLNNN or NNN/NNN/NNNNN, that is DIR/SPD/ALT";

TEST_F(WindPageTest, AWindGoesBetweenTheWindsAboveAndBelowIt)
{
    Fill(0, {10000, 39000});
    const uint32_t changes = record->WindChangeCounter;
    wind.EnterWind(0, 2, "270/050/FL350");
    EXPECT_EQ(record->WindCount[0], 3);
    EXPECT_EQ(record->WindChangeCounter, changes + 1);
    // A wind is typed as the direction it comes from and stored as the direction it blows towards:
    // 270 becomes 90. The row drawn below turns it back to 270.
    EXPECT_DOUBLE_EQ(Wind(0, 1).WindToDirection, 90.0);
    EXPECT_DOUBLE_EQ(Wind(0, 1).Altitude, Feet(35000));
    EXPECT_NEAR(Wind(0, 1).Speed, 50 * CMcduBasePage::kKnotsToMs, 1e-12);
    for (int row = 0; row < 5; ++row) {
        wind.ShowClimbWind(row, false);
    }
    const McduDecodedScreen screen = Screen();
    EXPECT_EQ(screen.Data[0].Text(0, 14), "270^/050/FL100");
    EXPECT_EQ(screen.Data[1].Text(0, 14), "270^/050/FL350");
    EXPECT_TRUE(screen.Data[1].LargeAt(0));
    EXPECT_EQ(screen.Data[1].ColourAt(0), McduColourCode::Cyan);
    EXPECT_EQ(screen.Data[2].Text(0, 14), "270^/050/FL390");
    // With a count of 3, rows 0 to 2 show winds, row 3 offers the brackets for the next entry and
    // row 4 stays blank.
    EXPECT_EQ(screen.Data[3].Text(0, 12), "[ ] /[ ]/[ ]");
    EXPECT_EQ(screen.Data[4].Text(), std::string(24, ' '));
}

TEST_F(WindPageTest, EntriesAcceptedAndRefusedAsTheParserReadsThem)
{
    // The help text is compared for refused entries only, the three numbers for accepted ones
    // only, so the other fields of a case are just filler.
    struct Case {
        const char* entry;
        bool accepted;
        const char* help;          // the start of the help text of a refusal
        double direction;          // stored, towards
        double knots;
        double feet;
    };
    // The accepted cases fix how loosely the parser reads: 27 is stored as 27 + 180 = 207, a bare
    // 100 is taken as a flight level and gives 10000 ft, a doubled slash counts as one, and 12345
    // ft is cut to 12340. Among the refusals, 201 kt and 361 degrees each lie one past the largest
    // value allowed, and each brings its own help text.
    const Case cases[] = {
        {"360/000/FL100", true, "", 180.0, 0.0, 10000},
        {"27/5/100", true, "", 207.0, 5.0, 10000},
        {"270//050/FL350", true, "", 90.0, 50.0, 35000},
        {"270/050/12345", true, "", 90.0, 50.0, 12340},
        {"270/201/FL350", false, "scratch pad entry was  270/201/FL350 Wind Entry expected to be NNN/NNN/FLNNN or "
                                 "NNN/NNN/NNNNN, (0<Spd<200 knts)", 0, 0, 0},
        {"361/050/FL350", false, "scratch pad entry was  361/050/FL350 Wind Entry expected to be NNN/NNN/FLNNN or "
                                 "NNN/NNN/NNNNN, that is DIR/SPD/ALT", 0, 0, 0},
        {"270/050", false, kLengthHelp, 0, 0, 0},
        {"270/050/", false, kFormHelp, 0, 0, 0},
        {"270/050/100/5", false, kFormHelp, 0, 0, 0},
        {"270/5/FL", false, "scratch pad entry was  270/5/FL Wind Entry", 0, 0, 0},
        {"-270/050/FL350", false, kFormHelp, 0, 0, 0},
        {"270/050/FL450", false, "scratch pad entry was  270/050/FL450 ", 0, 0, 0},
    };
    for (const Case& c : cases) {
        // Each case starts from an empty record, help text and message, so nothing left by the
        // entry before can pass for a result of this one. The clear also sets the change counter
        // back to 0, which the refusals rely on.
        ClearFmgsRecord(*record);
        record->HelpTextBuffer = helpText;
        std::memset(helpText, 0, sizeof(helpText));
        TakeMessage();
        wind.EnterWind(0, 1, c.entry);
        if (c.accepted) {
            EXPECT_EQ(record->WindCount[0], 1) << c.entry;
            EXPECT_DOUBLE_EQ(Wind(0, 0).WindToDirection, c.direction) << c.entry;
            EXPECT_NEAR(Wind(0, 0).Speed, c.knots * CMcduBasePage::kKnotsToMs, 1e-12) << c.entry;
            EXPECT_DOUBLE_EQ(Wind(0, 0).Altitude, Feet(c.feet)) << c.entry;
            EXPECT_EQ(TakeMessage(), "") << c.entry;
        } else {
            // A refused entry must leave no trace in the list: count, slot and change counter all
            // stay as the clear left them. Only the help text and the message tell the crew about
            // it.
            EXPECT_EQ(record->WindCount[0], 0) << c.entry;
            EXPECT_EQ(Wind(0, 0).Valid, 0) << c.entry;
            EXPECT_EQ(record->WindChangeCounter, 0U) << c.entry;
            EXPECT_THAT(Help(), StartsWith(c.help)) << c.entry;
            // The altitude parser's FORMAT ERROR comes before ENTRY OUT OF RANGE.
            const bool parserFormat = std::strcmp(c.entry, "270/5/FL") == 0;
            EXPECT_EQ(TakeMessage(), parserFormat ? "FORMAT ERROR" : "OUT OF RANGE") << c.entry;
        }
    }
}

TEST_F(WindPageTest, OnlyTheRowKeysTakeAWindAndCruiseLeaves5LToTheSatEntry)
{
    // Rows belong to keys 1 to 5, so 0 and 12 are the far ends and 6 and 7 the nearest keys that
    // must be ignored.
    for (int key : {0, 6, 7, 12}) {
        wind.EnterWind(0, key, "270/050/FL350");
    }
    wind.EnterWind(1, 5, "270/050/FL350");
    // The text CLR reaching the entry method is neither stored as a wind nor answered with a
    // message; deletion goes through DeleteWind().
    wind.EnterWind(0, 1, "CLR");
    EXPECT_EQ(record->WindCount[0] + record->WindCount[1], 0);
    // 5L is closed for the cruise list alone. The descent list takes it even while empty, and the
    // wind still becomes the first one.
    wind.EnterWind(2, 5, "270/050/FL350");
    EXPECT_EQ(record->WindCount[2], 1);
    EXPECT_EQ(TakeMessage(), "");
}

TEST_F(WindPageTest, TheRowShowsFeetUpToTheTransitionAltitude)
{
    // With the transition altitude at 18000 ft, the 12340 ft wind is written in feet and the 35000
    // ft one as FL350.
    record->TakeOffTransitionAltitude = Feet(18000);
    wind.EnterWind(0, 1, "270/050/12345");
    wind.EnterWind(0, 2, "270/050/FL350");
    EXPECT_EQ(AltitudeText(0, 0), "12340");
    EXPECT_EQ(AltitudeText(0, 1), "FL350");
}

TEST_F(WindPageTest, AnEqualAltitudeGoesInFrontAndBothStay)
{
    Fill(0, {20000});
    // InsertWind() also takes the direction the wind comes from: 100 is stored as 280. That tells
    // the new wind at index 0 from the filled one, stored as 90, which moves to index 1.
    wind.InsertWind(0, 100.0, 10.0, Feet(20000));
    EXPECT_EQ(record->WindCount[0], 2);
    EXPECT_DOUBLE_EQ(Wind(0, 0).WindToDirection, 280.0);
    EXPECT_DOUBLE_EQ(Wind(0, 1).WindToDirection, 90.0);
}

TEST_F(WindPageTest, AFullListDropsItsHighestWindForALowerOneAndRefusesAHigherOne)
{
    Fill(0, {10000, 15000, 20000, 25000, 30000});
    // Altitude picks the slot, not the key: 1L is pressed, yet FL120 goes to index 1, between
    // 10000 and 15000 ft. The winds above shift up by one and the 30000 ft wind falls off the end,
    // leaving 25000 ft on top.
    wind.EnterWind(0, 1, "100/020/FL120");
    EXPECT_EQ(record->WindCount[0], 5);
    EXPECT_DOUBLE_EQ(Wind(0, 1).Altitude, Feet(12000));
    EXPECT_DOUBLE_EQ(Wind(0, 4).Altitude, Feet(25000));

    WindEntry before[5];
    std::memcpy(before, record->WindLists[0], sizeof(before));
    const uint32_t changes = record->WindChangeCounter;
    // The help text is emptied first because this refusal brings the OUT OF RANGE message without
    // any help text, unlike the refusals of the parser.
    std::memset(helpText, 0, sizeof(helpText));
    // FL350 is above the highest wind left, 25000 ft, so its place would be past the fifth slot.
    // The list must stay identical byte for byte, and the change counter must not report an edit.
    wind.EnterWind(0, 1, "100/020/FL350");
    EXPECT_EQ(std::memcmp(before, record->WindLists[0], sizeof(before)), 0);
    EXPECT_EQ(record->WindChangeCounter, changes);
    EXPECT_EQ(record->WindCount[0], 5);
    EXPECT_EQ(TakeMessage(), "OUT OF RANGE");
    EXPECT_EQ(Help(), "");
    // No wind is ever written past the list, into the next one.
    EXPECT_EQ(Wind(1, 0).Valid, 0);
}

TEST_F(WindPageTest, ClrOnARowDeletesOnlyThatWind)
{
    Fill(2, {10000, 15000, 20000, 25000, 30000});
    const uint32_t changes = record->WindChangeCounter;
    // Without the CLR key pressed the entry "CLR" is no deletion.
    wind.DeleteWind(2, 2, "CLR");
    EXPECT_EQ(record->WindCount[2], 5);

    record->ClrPressed[0] = 1;
    // Key 5 deletes nothing, even with five winds in the list.
    wind.DeleteWind(2, 5, "CLR");
    EXPECT_EQ(record->WindCount[2], 5);
    // Spaces around CLR are ignored. Key 2 removes index 1, the 15000 ft wind, and the three winds
    // above it move down one slot, so the last slot has to be marked not valid or the 30000 ft
    // wind would stand there twice.
    wind.DeleteWind(2, 2, " CLR ");
    EXPECT_EQ(record->WindCount[2], 4);
    const double kept[] = {10000, 20000, 25000, 30000};
    for (int i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(Wind(2, i).Altitude, Feet(kept[i])) << i;
    }
    EXPECT_EQ(Wind(2, 4).Valid, 0);
    EXPECT_EQ(AltitudeText(2, 4), "  ");
    // A deletion leaves the change counter alone, while an entered wind adds one to it.
    EXPECT_EQ(record->WindChangeCounter, changes);
}

TEST_F(WindPageTest, ACountOfTwoShowsThreeRowsOnly)
{
    Fill(3, {5000, 15000, 25000});
    // The count is forced below the number of winds filled. Rows up to and including index 2 are
    // drawn, and since slot 2 holds a valid wind it shows that wind instead of the brackets.
    record->WindCount[3] = 2;
    for (int row = 0; row < 5; ++row) {
        wind.ShowHistoryWind(row);
    }
    EXPECT_EQ(Screen().Data[2].Text(0, 14), "270^/050/FL250");
    EXPECT_EQ(Screen().Data[3].Text(), std::string(24, ' '));
    // Once the slot is not valid, the same row falls back to the brackets, so the valid flag
    // decides what the last drawn row contains.
    Wind(3, 2).Valid = 0;
    wind.ShowHistoryWind(2);
    EXPECT_EQ(Screen().Data[2].Text(0, 12), "[ ] /[ ]/[ ]");
    // Host-sized nonsense draws nothing.
    record->WindCount[3] = 1000;
    // Row 5, list 4 and row -1 each lie just outside rows 0 to 4 and lists 0 to 3. The count of
    // 1000 lets every row pass a check against the count, so the indexes need limits of their own.
    wind.ShowWind(5, 3, McduColourCode::Cyan);
    wind.ShowWind(0, 4, McduColourCode::Cyan);
    wind.ShowWind(-1, 3, McduColourCode::Cyan);
}

TEST_F(WindPageTest, ANewCruiseWindIsHandedToTheCruiseWaypointsUpToTheTopOfDescent)
{
    // CRZC comes after the T/D but still carries the cruise phase, so its zero wind below shows
    // that the top of descent ends the handing on, not the phase of the waypoint.
    PlacePlan({
        {"CLB", STANDARD_WAYPOINT, 0, POF_CLIMB, NO_CSTR, 0, Feet(20000), 0},
        {"CRZA", STANDARD_WAYPOINT, 1e4, POF_CRUISE, NO_CSTR, 0, Feet(35000), 0},
        {"CRZB", STANDARD_WAYPOINT, 1e4, POF_CRUISE, NO_CSTR, 0, Feet(35000), 0},
        {"T/D", TOD_WAYPOINT, 1e4, POF_CRUISE, NO_CSTR, 0, Feet(35000), 0},
        {"CRZC", STANDARD_WAYPOINT, 1e4, POF_CRUISE, NO_CSTR, 0, Feet(35000), 0},
    });
    // Without a cruise waypoint id the lookup gives slot 0, a climb waypoint: nothing handed on.
    wind.EnterWind(1, 1, "270/050/FL350");
    EXPECT_DOUBLE_EQ(manager->GetWayPoint(1)->GetWindSpd(), 0.0);

    // Starting from slot 1, a cruise waypoint, the wind entered above reaches slots 1 and 2 and
    // stops at the T/D in slot 3. The waypoints get the stored form: metres per second and the
    // direction blown towards, 90.
    wind.PropagateCruiseWind(1);
    for (int slot : {1, 2}) {
        EXPECT_NEAR(manager->GetWayPoint(slot)->GetWindSpd(), 50 * CMcduBasePage::kKnotsToMs, 1e-9) << slot;
        EXPECT_DOUBLE_EQ(manager->GetWayPoint(slot)->GetWindDir(), 90.0) << slot;
    }
    for (int slot : {0, 3, 4}) {
        EXPECT_DOUBLE_EQ(manager->GetWayPoint(slot)->GetWindSpd(), 0.0) << slot;
    }
}

TEST_F(WindPageTest, TheOperationsNoPageCallsReadTheirValues)
{
    struct Case {
        const char* text;
        int32_t direction;
        int32_t upTo700;
    };
    // The values sit on both sides of each limit: 360 passes both readers, 361 only the wider one,
    // 700 is its last number and 701 fails both. A refusal is -1, so an entry of -1 cannot be told
    // from one.
    for (const Case& c : {Case{"", -1, -1}, Case{"0", 0, 0}, Case{"360", 360, 360}, Case{"361", -1, 361},
                          Case{"700", -1, 700}, Case{"701", -1, -1}, Case{"-1", -1, -1}}) {
        EXPECT_EQ(wind.GetDirection(c.text), c.direction) << c.text;
        EXPECT_EQ(wind.GetNumberUpTo700(c.text), c.upTo700) << c.text;
    }

    char before[8] = "x";
    char after[8] = "x";
    EXPECT_FALSE(wind.SplitEntryAtSlash(before, sizeof(before), after, sizeof(after)));
    // SplitEntryAtSlash() works on the entry given to the latest Update(), so Update() has to run
    // first. An entry without a slash makes it return false.
    wind.Update(0, "-45/FL350", WindPage::kOwnId);
    ASSERT_TRUE(wind.SplitEntryAtSlash(before, sizeof(before), after, sizeof(after)));
    EXPECT_STREQ(before, "-45");
    EXPECT_STREQ(after, "FL350");
    wind.Update(0, "-45", WindPage::kOwnId);
    EXPECT_FALSE(wind.SplitEntryAtSlash(before, sizeof(before), after, sizeof(after)));

    PlacePlan({
        {"CRZA", STANDARD_WAYPOINT, 0, POF_CRUISE, NO_CSTR, 0, Feet(35000), 0},
        {"CRZB", STANDARD_WAYPOINT, 1e4, POF_CRUISE, NO_CSTR, 0, Feet(35000), 0},
    });
    CWayPoint* const point = manager->GetWayPoint(0);
    point->SetTgtAlt(Feet(35000));
    // SetWind() takes the speed first, then the direction. A speed of 2 is too weak to be taken
    // over and leaves the slot not valid, while 20 further down is stored. The direction is copied
    // as it is, 45, with no turn by 180, since a waypoint already holds the direction blown
    // towards.
    point->SetWind(2.0, 45.0);
    wind.SetCruiseWindFromWaypoint(0);
    EXPECT_EQ(Wind(1, 0).Valid, 0);
    point->SetWind(20.0, 45.0);
    wind.SetCruiseWindFromWaypoint(0);
    EXPECT_EQ(Wind(1, 0).Valid, 1);
    EXPECT_EQ(Wind(1, 0).Entered, 1);
    EXPECT_DOUBLE_EQ(Wind(1, 0).WindToDirection, 45.0);
    EXPECT_DOUBLE_EQ(Wind(1, 0).Speed, 20.0);
    EXPECT_EQ(AltitudeText(1, 0), "FL350");
}

TEST_F(WindPageTest, ThePageWithId25ShowsHistoryWindAndLeavesOnlyBy6R)
{
    Show(McduPageId::WindPage);
    EXPECT_THAT(TitleLine(), HasSubstr("HISTORY WIND"));
    // Keys 1 to 11 get a well-formed wind each, so a page that accepted entries or followed a
    // prompt would show up in the page id or in the counts after the loop.
    for (uint32_t key = 1; key <= 11; ++key) {
        Press(key, "270/050/FL350");
        EXPECT_EQ(mcdu[0]->GetCurrentPageId(), McduPageId::WindPage) << key;
    }
    EXPECT_EQ(record->WindCount[0] + record->WindCount[1] + record->WindCount[2], 0);
    // 6R: back to the page shown before.
    wind.Update(0, "", WindPage::kOwnId);
    // 6R is checked on the kit's own page object through the value Update() returns, so the result
    // is the Back request itself and not the page it leads to.
    EXPECT_EQ(wind.Update(12, "", WindPage::kOwnId), static_cast<int32_t>(McduPageId::Back));
}

} // namespace
