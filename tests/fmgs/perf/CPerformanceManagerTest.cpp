/*
 * Exercises a performance manager through its public calls: set-up, aircraft constants, phase
 * names, message and help texts, level-off points, prediction status, speed limits and debug
 * lines. Most tests run on the fixture's manager, which is already initialised and shares a record
 * with the test. Input is written into that record or passed to a setter, one call is made, and
 * the result is read back through a getter, the record, the help text buffer or the captured log.
 * The route manager belongs to the same set-up, so changing a waypoint there changes what the
 * performance manager reports.
 */
#include "fmgs/perf/PerformanceUnits.h"
#include "fmgs/perf/CPerformanceManager.h"

#include "PerformanceManagerFixture.h"
#include "base/files/SettingsFileClass.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace {
using perfunits::kKnotsToMs;

using CPerformanceManagerTest = PerformanceManagerFixture;

// Builds its own manager, because the fixture's one is already initialised: there the last phase
// is 8 and the Mach limit 0.86, so untouched zeros could not be seen.
TEST(CPerformanceManagerInitialiseTest, NullRecordFailsAndChangesNothing)
{
    auto manager = std::make_unique<CPerformanceManager>();
    EXPECT_FALSE(manager->Initialise(nullptr));
    EXPECT_STREQ(manager->GetErrorText(), "CPerformanceManager::Initialise\nNULL Ptr for RouteManager");
    EXPECT_EQ(manager->GetLastPhase(), 0u);
    EXPECT_EQ(manager->GetMaxOperatingMach(), 0.0);
    uint32_t mask = 0;
    EXPECT_FALSE(manager->GetPredictionStatus(mask));
    // A record that exists but holds null pointers is refused like a missing one, so both levels
    // have to be checked before anything is read through them.
    const CPerformanceManager::InitRecord noRouteManager{nullptr, nullptr, nullptr};
    EXPECT_FALSE(manager->Initialise(&noRouteManager));
}

TEST_F(CPerformanceManagerTest, InitialiseLoadsTheA330)
{
    EXPECT_FALSE(performance->IsA320());
    EXPECT_DOUBLE_EQ(performance->GetMaxOperatingMach(), 0.86);
    EXPECT_DOUBLE_EQ(performance->GetMaxOperatingSpeed(), 330 * kKnotsToMs);
    EXPECT_DOUBLE_EQ(performance->GetMinClimbSpeed(), 225 * kKnotsToMs);
    // In metres: 7620 m is 25,000 ft.
    EXPECT_DOUBLE_EQ(performance->GetCrossoverAltitude(), 7620.0);
    EXPECT_DOUBLE_EQ(performance->GetMaxTargetSpeed(), 320 * kKnotsToMs);
    EXPECT_DOUBLE_EQ(performance->GetMaxTargetMach(), 0.84);
    // Phase 8 is the one named DONE in the phase name table, so a fresh manager starts as if the
    // last flight had ended.
    EXPECT_EQ(performance->GetLastPhase(), 8u);
    EXPECT_EQ(perf->PredictionState, 0);
    // The A320 set holds 65 and 58 at these two indices, so they are enough to tell which set was
    // loaded.
    EXPECT_DOUBLE_EQ(performance->GetFuelConstants().C[4], 85.0);
    EXPECT_DOUBLE_EQ(performance->GetFuelConstants().C[9], 7.0);
    // The default limit is 250 kt below 10,000 ft, kept in SI units as 128.6114 m/s and 3048 m.
    EXPECT_DOUBLE_EQ(record->ClimbSpeedLimitSpeed, 128.6114);
    EXPECT_DOUBLE_EQ(record->DescentSpeedLimitAltitude, 3048.0);
    EXPECT_TRUE(performance->IsSpeedLimitInsertion());
    const DescentProfile& profile = performance->GetDescentProfile();
    EXPECT_TRUE(profile.IsA330());
    EXPECT_FALSE(profile.IsA320Family());
}

TEST_F(CPerformanceManagerTest, TypeConstantsSwitchTheDescentProfile)
{
    performance->SetA320FamilyConstants();
    EXPECT_TRUE(performance->IsA320());
    EXPECT_DOUBLE_EQ(performance->GetMaxOperatingMach(), 0.82);
    EXPECT_DOUBLE_EQ(performance->GetMaxOperatingSpeed(), 350 * kKnotsToMs);
    EXPECT_DOUBLE_EQ(performance->GetMaxTargetSpeed(), 340 * kKnotsToMs);
    EXPECT_DOUBLE_EQ(performance->GetMaxTargetMach(), 0.80);
    const double a320Fuel[] = {100, 100, 60, 60, 65, 55, 15, 66, 20, 58};
    for (int i = 0; i < 10; ++i) {
        EXPECT_DOUBLE_EQ(performance->GetFuelConstants().C[i], a320Fuel[i]) << i;
    }
    // The reference is taken once and read again after the switch back to the A330. It must
    // therefore refer to the manager's own profile, changed in place; a copy would still report
    // the A320 family.
    const DescentProfile& profile = performance->GetDescentProfile();
    EXPECT_TRUE(profile.IsA320Family());
    EXPECT_FALSE(profile.IsA330());
    EXPECT_FALSE(profile.IsThirdType());
    EXPECT_DOUBLE_EQ(profile.GetParameter(2), 10.0);

    performance->SetA330Constants();
    EXPECT_FALSE(profile.IsA320Family());
    EXPECT_TRUE(profile.IsA330());
    EXPECT_FALSE(profile.IsThirdType());
    EXPECT_DOUBLE_EQ(profile.GetParameter(0), 300.0);
    EXPECT_DOUBLE_EQ(profile.GetParameter(1), 10.0);
    EXPECT_DOUBLE_EQ(profile.GetParameter(2), 20.0);
}

// The trailing blanks belong to the names and bring them all to the same width. Index 9 already
// gives the default text.
TEST_F(CPerformanceManagerTest, PhaseNames)
{
    const char* const names[] = {
        " POF ==> UNDETERMINED ", " POF ==> PREFLIGHT    ", " POF ==> TAKEOFF      ", " POF ==> CLIMB        ",
        " POF ==> CRUISE       ", " POF ==> DESCENT      ", " POF ==> APPROACH     ", " POF ==> GO_ARROUND   ",
        " POF ==> DONE         ", " POF ==> Default      ",
    };
    for (uint32_t phase = 0; phase < 10; ++phase) {
        EXPECT_STREQ(performance->GetPhaseName(phase), names[phase]) << phase;
    }
    // This value does not fit a signed 32-bit integer. Treated as signed it would turn negative
    // and could slip past a check of the upper bound alone.
    EXPECT_STREQ(performance->GetPhaseName(4000000000u), " POF ==> Default      ");
}

TEST_F(CPerformanceManagerTest, MessagesAreCutTerminatedAndTakenOnce)
{
    char buffer[40];
    // Filling the buffer with a visible character makes a missing terminator show up in the string
    // comparisons below.
    std::memset(buffer, 'x', sizeof(buffer));
    uint32_t colour = 99;
    performance->SetMessage("ABCDEFGHIJKLMNOPQRSTUVWXYZ1234", 2);
    // A zero-sized buffer has no room even for the terminator, so nothing is written and the
    // message stays pending; the next call still gets it.
    EXPECT_FALSE(performance->GetMessage(buffer, 0, colour));
    EXPECT_EQ(buffer[0], 'x');
    EXPECT_EQ(colour, 99u);
    ASSERT_TRUE(performance->GetMessage(buffer, sizeof(buffer), colour));
    // The message has 30 characters, of which 23 are kept, A to W; the terminator makes 24 bytes.
    EXPECT_STREQ(buffer, "ABCDEFGHIJKLMNOPQRSTUVW");
    EXPECT_EQ(colour, 2u);
    // A successful read consumes the message, so a second read finds none.
    EXPECT_FALSE(performance->GetMessage(buffer, sizeof(buffer), colour));

    // A 23-character message keeps its terminator.
    performance->SetMessage("TIME ERR AT WPT ABCDEFG");
    ASSERT_TRUE(performance->GetMessage(buffer, sizeof(buffer), colour));
    EXPECT_STREQ(buffer, "TIME ERR AT WPT ABCDEFG");
    // Without a colour argument the message gets colour 0, not the 2 of the message before.
    EXPECT_EQ(colour, 0u);
    performance->SetMessage("SETTING RTA", 1);
    // Here the caller's buffer is the tighter limit: 5 bytes hold 4 characters and the terminator.
    ASSERT_TRUE(performance->GetMessage(buffer, 5, colour));
    EXPECT_STREQ(buffer, "SETT");
}

TEST_F(CPerformanceManagerTest, HelpTextKeeps499Characters)
{
    const std::string text(600, 'h');
    performance->SetHelpText(text.c_str());
    EXPECT_EQ(std::strlen(helpText), 499u);
    EXPECT_EQ(helpText[CPerformanceManager::kHelpTextFlagByte], 1);
    // A null text is ignored and does not clear the buffer: the 499 characters are still there at
    // the end.
    performance->SetHelpText(nullptr);
    record->HelpTextBuffer = nullptr;
    performance->SetHelpText("no buffer");
    EXPECT_EQ(std::strlen(helpText), 499u);
}

TEST_F(CPerformanceManagerTest, ClimbLevelOffNearTheCruiseAltitude)
{
    // LastCruiseAltitude is 0 after the reset: an FCU altitude of 400 ft lies within 500 ft of it.
    record->HostInputs.CruiseFlNumber = 4;
    // The coordinates lie outside the valid range and Kind is neither 0 nor 1, so a write to the
    // point can be noticed.
    CPerformanceManager::LevelOffPoint point{91, 181, 2};
    // Both climb calls return false, so Kind tells them apart: it stays 2 when the method leaves
    // before filling the point and becomes 0 when the point is filled.
    EXPECT_FALSE(performance->GetClimbLevelOff(point));
    EXPECT_EQ(point.Kind, 2u);
    record->HostInputs.CruiseFlNumber = 6;
    EXPECT_FALSE(performance->GetClimbLevelOff(point));  // not valid, but filled
    EXPECT_EQ(point.Kind, 0u);
    EXPECT_FALSE(performance->GetDescentLevelOff(point));
    EXPECT_EQ(point.Kind, 1u);
}

TEST_F(CPerformanceManagerTest, PredictionStatusBits)
{
    BuildSamplePlan();
    uint32_t mask = 0;
    // The route is not computed and no prediction exists yet: bit 16 stays with every case.
    EXPECT_FALSE(performance->GetPredictionStatus(mask));
    // Bit 8 is absent because the sample plan has enough STANDARD waypoints, three of them.
    EXPECT_EQ(mask, 1u | 2u | 4u | 16u | 32u);
    EnterInitialData();
    // The mask still carries the bits of the call before; getting 16 alone shows that it is built
    // afresh each time.
    performance->GetPredictionStatus(mask);
    EXPECT_EQ(mask, 16u);
    struct Case {
        uint8_t* Flag;
        uint32_t Bit;
    };
    const Case cases[] = {{&CityPairEntered(*record), 1},
                          {&CruiseFlEntered(*record), 2},
                          {&CostIndexEntered(*record), 4},
                          {&WeightsEntered(*record), 32}};
    // Each case clears one flag and sets it again afterwards, so the next case sees only its own
    // bit beside 16.
    for (const Case& c : cases) {
        *c.Flag = 0;
        performance->GetPredictionStatus(mask);
        EXPECT_EQ(mask, c.Bit | 16u);
        *c.Flag = 1;
    }
    manager->GetWayPoint(3)->SetType(COMPUTED_WAYPOINT);  // two STANDARD waypoints left
    performance->GetPredictionStatus(mask);
    EXPECT_EQ(mask, 8u | 16u);
    manager->GetWayPoint(3)->SetType(STANDARD_WAYPOINT);

    // The route cycle reports the route computed on its idle cycles: bit 16 goes alone.
    for (int32_t n = 0; n < 30 && !manager->IsRouteComputed(); ++n) {
        manager->DoRouteUpdate();
    }
    // The loop above is capped at 30 cycles, so a route that is not computed fails here instead of
    // hanging the test.
    ASSERT_TRUE(manager->IsRouteComputed());
    performance->GetPredictionStatus(mask);
    EXPECT_EQ(mask, 0u);
}

TEST_F(CPerformanceManagerTest, SpeedLimitEntries)
{
    LogCapture log;
    EXPECT_FALSE(performance->CheckSpdLimits());
    // 3657.6 m is 12,000 ft, the figure looked for in the log further down.
    record->ClimbSpeedLimitEntry = SpeedLimitRecord{1, 260 * kKnotsToMs, 1, 3657.6};
    ASSERT_TRUE(performance->CheckSpdLimits());
    EXPECT_DOUBLE_EQ(record->ClimbSpeedLimitSpeed, 260 * kKnotsToMs);
    EXPECT_DOUBLE_EQ(record->ClimbSpeedLimitAltitude, 3657.6);
    // Taking an entry clears both of its flags; without that the following call would apply it
    // again and return true.
    EXPECT_EQ(record->ClimbSpeedLimitEntry.SpeedEntered, 0);
    EXPECT_EQ(record->ClimbSpeedLimitEntry.AltitudeEntered, 0);
    EXPECT_FALSE(performance->CheckSpdLimits());
    // A descent entry with only its altitude flag is taken too.
    record->DescentSpeedLimitEntry = SpeedLimitRecord{0, 120.0, 1, 2000.0};
    EXPECT_TRUE(performance->CheckSpdLimits());
    // The speed is taken along with the altitude although its own flag is 0.
    EXPECT_DOUBLE_EQ(record->DescentSpeedLimitSpeed, 120.0);
    EXPECT_DOUBLE_EQ(record->DescentSpeedLimitAltitude, 2000.0);
    const std::string text = log.Text();
    // The log shows knots and feet, while the record holds metres per second and metres.
    EXPECT_NE(text.find("CPerformanceManager::CheckSpdLimits->Changing speed limit to 260."), std::string::npos) << text;
    EXPECT_NE(text.find(" at 12000.0"), std::string::npos) << text;
}

TEST_F(CPerformanceManagerTest, SmallServices)
{
    performance->SetRouteChanged();
    EXPECT_TRUE(performance->IsRouteChanged());
    performance->SetSpeedLimitCleared(true);
    EXPECT_FALSE(performance->IsSpeedLimitInsertion());
    performance->SetSpeedLimitCleared(false);
    EXPECT_TRUE(performance->IsSpeedLimitInsertion());
    performance->RequestSequenceUpdate();
    EXPECT_TRUE(performance->IsSequenceUpdateRequested());
    // Initialising the same manager a second time is allowed and drops a pending sequence update
    // request.
    ASSERT_TRUE(performance->Initialise(&init));
    EXPECT_FALSE(performance->IsSequenceUpdateRequested());
    performance->RaiseFreezeFlag();
    EXPECT_TRUE(performance->IsFreezeFlagRaised());
    EXPECT_DOUBLE_EQ(performance->GetPseudoPointA().Longitude, 0.0);
    EXPECT_DOUBLE_EQ(performance->GetPseudoPointB().Latitude, 0.0);
    record->FuelOnBoard = 1000;
    performance->RefreshWeightsFromFob();
    // The default zero fuel weight of 128950 kg plus the 1000 kg just put on board.
    EXPECT_DOUBLE_EQ(performance->GetWeightValue(), 128950.0 + 1000.0);
}

TEST_F(CPerformanceManagerTest, DebugLinesGoToTheSettingsFile)
{
    TempFolder folder;
    const std::string path = folder.Path("debug.txt");
    SettingsFileClass file(path, 1);
    ASSERT_TRUE(file.IsOpen());
    // A line written while no file is set is lost, not kept for later: it is missing from the file
    // contents checked below.
    performance->WriteDebugLine("no file yet");
    record->DebugFile = &file;
    performance->WriteDebugLine("first");
    // A null line writes nothing, not even an empty line.
    performance->WriteDebugLine(nullptr);
    performance->WriteDebugLine("second");
    // Closing comes before reading, so that buffered output has reached the disk.
    file.CloseSettingsFile();
    // The file object is local and dies before the fixture does, so the record must not keep
    // pointing to it.
    record->DebugFile = nullptr;
    std::ifstream in(path);
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(all, "first\nsecond\n");
}
} // namespace
