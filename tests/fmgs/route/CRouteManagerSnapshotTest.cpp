// One flight plan's block of the snapshot file written and read back: the record's keys, the
// winds, the entry counters, the waypoint and hold lines, the end waypoint and the alternate.
#include "AlternatePlanKit.h"

#include "base/files/SettingsFileClass.h"
#include "fmgs/records/McduEntryCounters.h"
#include "support/NumericLocaleGuard.h"
#include "support/TempFolder.h"

#include <fstream>
#include <sstream>

namespace {

// Fixture for saving one plan to a temporary file and reading it back. Save writes the present
// record and plan and returns the text. Restore wipes both before reading, so a value found
// afterwards has come through the file. RestoreAgain reads on top of what is there, which the
// tests need when they ask what a restore leaves alone.
class CRouteManagerSnapshotTest : public AlternatePlanKit {
protected:
    // The counters are reached through free functions, not through the fixture's record or
    // manager, so numbers set in one test would still be there in the next.
    void TearDown() override { McduResetEntryCounters(); }

    // The block under [FMGS_ACT] as the computer writes it; the file's text.
    std::string Save()
    {
        {
            // The inner braces end the file object's life before FileText opens the same path, so
            // the text is not read while the writer still holds it.
            SettingsFileClass file(path, SettingsFileClass::kWrite);
            // The line with a single blank belongs to the text that the first test compares, and
            // WriteFile puts the same two lines in front of its own text.
            file.WriteLineToSettingsFile(" ");
            file.WriteLineToSettingsFile("[FMGS_ACT]");
            manager->SaveSnapshot(&file);
        }
        return FileText();
    }
    std::string FileText() const
    {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // A cleared record and a new, empty route manager, then the restore of the file.
    void Restore()
    {
        // The order matters: the help text buffer is attached again after the clear, and the new
        // manager gets its databases before it reads the file. Waypoint pointers taken before this
        // call must not be used after it.
        ClearFmgsRecord(*record);
        record->HelpTextBuffer = helpText;
        NewPlan();
        LoadDatabases(*manager);
        RestoreAgain();
    }
    void RestoreAgain()
    {
        SettingsFileClass file(path, SettingsFileClass::kRead);
        manager->RestoreSnapshot(&file, "FMGS_ACT");
    }
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // when a restore opens it. Opening it this way also drops the old content, so a second call in
    // one test replaces the first text.
    void WriteFile(const std::string& text) { std::ofstream(path) << " \n[FMGS_ACT]\n" << text; }

    // Must stay declared before path: members are initialised in order of declaration, and path
    // asks folder for its name.
    TempFolder folder;
    std::string path = folder.Path("plan.qxf");
};

TEST_F(CRouteManagerSnapshotTest, TheRecordKeysReadBackWithTheirEnteredFlags)
{
    // Restore clears the record in place, so this reference still names the right object for the
    // checks after it.
    RoutePageInterface& r = *record;
    SafeCopy(r.OriginIdent, "EGLL", sizeof(r.OriginIdent));
    SafeCopy(r.DestinationIdent, "LFPG", sizeof(r.DestinationIdent));
    SafeCopy(r.FlightNumberField.Text, "BAW304", sizeof(r.FlightNumberField.Text));
    SafeCopy(r.CruiseFlField.Text, "FL350", sizeof(r.CruiseFlField.Text));
    // 10668 m is 35,000 ft x 0.3048, the same level as the text FL350. The number and the text
    // travel under separate keys, CRZ_ALT and FLVL, so both are checked.
    r.CruiseAltitude = 10668.0;
    r.CostIndexEntry.Value = 45;
    r.ZfwEntry.RealValue = 62.5;
    r.ZfwCgEntry.RealValue = 27.5;
    r.BlockFuelEntry.RealValue = 12.25;
    r.FuelOnBoard = 12250.0;
    r.DestinationEfob = 4100.5;
    r.Qnh = 1013;
    SafeCopy(r.QnhText, "1013", sizeof(r.QnhText));
    r.QnhEntered = 1;
    r.V1 = 140;
    r.V1Entered = 1;
    r.Ils.IlsCourse = 268;
    r.Ils.IlsFrequency = 110.3;
    SafeCopy(r.Ils.IlsIdent, "ILL", sizeof(r.Ils.IlsIdent));
    r.ApproachTuningRequest.IlsRunwayId = 100012;
    r.ApproachKind = 1;
    SafeCopy(r.ArrivalProcedureNames[1].Text, "VIA1", sizeof(r.ArrivalProcedureNames[1].Text));
    SafeCopy(r.DepartureSelection[2].Name, "BPK7G", sizeof(r.DepartureSelection[2].Name));
    r.DepartureInserted.Inserted = 1;
    SafeCopy(r.ArrivalSelection[3].Name, "TRANS", sizeof(r.ArrivalSelection[3].Name));
    // The three go-around altitudes each have a field of their own.
    r.GoAroundEngOutAccAltitude = 500.0;
    r.GoAroundThrRedAltitude = 600.0;
    r.GoAroundAccAltitude = 700.0;
    const std::string text = Save();
    // Blanks, tabs and the six decimals are compared literally. The round trip below would still
    // pass if writer and reader changed a key together, but existing files would then no longer
    // match.
    EXPECT_NE(text.find(" \n[FMGS_ACT]\nORIG     = EGLL\nDEST     = LFPG\nCRZ_ALT  = 10668.000000\n"), std::string::npos);
    EXPECT_NE(text.find("FLVL\t = FL350\n"), std::string::npos);
    EXPECT_NE(text.find("CG\t     = 27.500000\nZFW  \t = 62.500000\nBLOCK  \t = 12.250000\n"), std::string::npos);
    // A flag this test does not set is written as FALSE here, unlike the wind flags, whose lines
    // are left out.
    EXPECT_NE(text.find("CONFIG_3  = FALSE\n"), std::string::npos);
    EXPECT_NE(text.find("QNH_SET = TRUE\n"), std::string::npos);
    EXPECT_NE(text.find("\nWPTS\t = 0\n\n"), std::string::npos);

    Restore();
    EXPECT_STREQ(r.OriginIdent, "EGLL");
    EXPECT_STREQ(r.FlightNumberField.Text, "BAW304");
    EXPECT_STREQ(r.CruiseFlField.Text, "FL350");
    // Comparing doubles exactly works because 10668.000000 holds the whole value, so parsing the
    // text gives the same number again.
    EXPECT_EQ(r.CruiseAltitude, 10668.0);
    EXPECT_EQ(r.CostIndexEntry.Value, 45);
    EXPECT_EQ(r.ZfwEntry.RealValue, 62.5);
    EXPECT_EQ(r.ZfwCgEntry.RealValue, 27.5);
    EXPECT_EQ(r.BlockFuelEntry.RealValue, 12.25);
    EXPECT_EQ(r.DestinationEfob, 4100.5);
    EXPECT_EQ(r.WeightsEchoFob, 12250.0);  // the fuel on board's second field
    EXPECT_EQ(r.Qnh, 1013);
    EXPECT_STREQ(r.QnhText, "1013");
    EXPECT_EQ(r.QnhEntered, 1);
    EXPECT_EQ(r.V1, 140);
    EXPECT_EQ(r.V1Entered, 1);
    // The counterpart to V1: no rotation speed was given, so its flag has to stay 0.
    EXPECT_EQ(r.VrEntered, 0);
    EXPECT_EQ(r.Ils.IlsCourse, 268);
    EXPECT_EQ(r.Ils.IlsFrequency, 110.3);
    EXPECT_STREQ(r.Ils.IlsIdent, "ILL");
    EXPECT_EQ(r.ApproachTuningRequest.IlsRunwayId, 100012);
    // Two structs have a field of this name. The saved id comes back in ApproachTuningRequest,
    // while the one in Ils stands at -1 after the restore.
    EXPECT_EQ(r.Ils.IlsRunwayId, -1);
    EXPECT_EQ(r.ApproachKind, 1u);
    EXPECT_STREQ(r.DepartureSelection[2].Name, "BPK7G");
    EXPECT_EQ(r.DepartureInserted.Inserted, 1);
    EXPECT_STREQ(r.ArrivalSelection[3].Name, "TRANS");
    EXPECT_EQ(r.GoAroundEngOutAccAltitude, 500.0);
    EXPECT_EQ(r.GoAroundThrRedAltitude, 600.0);
    EXPECT_EQ(r.GoAroundAccAltitude, 700.0);
    // The entered flags follow the values; the approach via counts as selected.
    EXPECT_EQ(r.CityPairField.Entered, 1);
    EXPECT_EQ(r.CruiseFlField.Entered, 1);
    EXPECT_EQ(r.CostIndexEntry.Entered, 1);
    EXPECT_EQ(r.ZfwEntry.Entered, 1);
    EXPECT_EQ(r.ZfwCgEntry.Entered, 1);
    EXPECT_EQ(r.BlockFuelEntry.Entered, 1);
    EXPECT_EQ(r.ArrivalProcedureNames[1].Entered, 1);
    EXPECT_EQ(r.ArrivalProcedureNames[0].Entered, 0);
    // A restore that finds its block sets this to 1; with no file to read it stays 0, as
    // AMissingFileChangesNothing checks.
    EXPECT_EQ(r.CoRouteState, 1u);
}

TEST_F(CRouteManagerSnapshotTest, AMissingKeyLeavesItsFieldAndALongTextIsCut)
{
    record->Qnh = 998;
    record->ApproachKind = 3;
    record->WindLists[1][2].Valid = 1;
    // Ten letters for a field that keeps four, so ABCD is left and still terminated. The keys for
    // the fields preset above are absent on purpose, and RestoreAgain is used because Restore
    // would wipe those presets.
    WriteFile("ORIG = ABCDEFGHIJ\nV2 = 150\nWPTS = 0\n");
    RestoreAgain();
    EXPECT_STREQ(record->OriginIdent, "ABCD");
    EXPECT_EQ(record->V2, 150);
    EXPECT_EQ(record->Qnh, 998);
    EXPECT_EQ(record->ApproachKind, 3u);
    EXPECT_EQ(record->WindLists[1][2].Valid, 1);  // no WND_CRZ2P line
    EXPECT_EQ(record->CruiseFlField.Entered, 0);
}

TEST_F(CRouteManagerSnapshotTest, WindFlagsAreWrittenOnlyWhenSet)
{
    // The first index picks the key's block, 0 for WND_CLB and 1 for WND_CRZ, and the second is
    // the number in the key, so this entry becomes the WND_CRZ2 lines.
    WindEntry& wind = record->WindLists[1][2];
    wind.WindToDirection = 270.0;
    wind.Speed = 25.5;
    wind.Altitude = 9000.0;
    SafeCopy(wind.AltitudeText, "FL300", sizeof(wind.AltitudeText));
    wind.Valid = 1;
    record->WindCount[1] = 3;
    record->WindLists[0][1].Entered = 1;
    const std::string text = Save();
    EXPECT_NE(text.find("WND_CRZ  = 3\n"), std::string::npos);
    // Running straight from WND_CRZ2P to WND_CRZ3D shows that no Entered line comes between. Entry
    // 3 is written although a count of 3 covers only 0 to 2, so the count does not limit the
    // lines.
    EXPECT_NE(text.find("WND_CRZ2D = 270.000000\nWND_CRZ2S = 25.500000\nWND_CRZ2F = 9000.000000\nWND_CRZ2T = FL300\n"
                        "WND_CRZ2P = TRUE\nWND_CRZ3D"),
              std::string::npos);
    EXPECT_EQ(text.find("WND_CRZ1P"), std::string::npos);
    EXPECT_NE(text.find("WND_CLB1E = TRUE\n"), std::string::npos);
    EXPECT_EQ(text.find("WND_CLB1P"), std::string::npos);
    EXPECT_EQ(text.find("WND_CLB4"), std::string::npos);

    Restore();
    EXPECT_EQ(record->WindCount[1], 3);
    EXPECT_EQ(record->WindLists[1][2].WindToDirection, 270.0);
    EXPECT_EQ(record->WindLists[1][2].Speed, 25.5);
    EXPECT_STREQ(record->WindLists[1][2].AltitudeText, "FL300");
    EXPECT_EQ(record->WindLists[1][2].Valid, 1);
    EXPECT_EQ(record->WindLists[0][1].Entered, 1);
}

TEST_F(CRouteManagerSnapshotTest, WindEntriesOutsideTheListsDoNothing)
{
    struct Case {
        int32_t Phase;
        int32_t Index;
        bool Written;
    };
    // The corners of the accepted range, phase 0 to 3 and index 0 to 4, followed by one step
    // beyond it on each side.
    const Case cases[] = {{0, 0, true}, {3, 4, true}, {4, 0, false}, {0, 5, false}, {-1, 0, false}, {0, -1, false}};
    for (const Case& c : cases) {
        {
            // Opening for writing has to start with an empty file, otherwise the text of case 3, 4
            // would still be there and make the refused case 4, 0 look written.
            SettingsFileClass file(path, SettingsFileClass::kWrite);
            manager->SaveWindEntry(&file, "W", c.Phase, c.Index);
        }
        EXPECT_EQ(!FileText().empty(), c.Written) << c.Phase << " " << c.Index;
    }
}

TEST_F(CRouteManagerSnapshotTest, ThePlanReadsBackWithTemporaryKindsMadePermanent)
{
    BuildLondonParis();
    manager->GetWayPoint(1)->SetType(TEMP_SID_WAYPOINT);
    // The fraction is there to be lost: 3048.75 comes back as 3048, cut off, where rounding would
    // give 3049.
    manager->GetWayPoint(2)->SetTgtAlt(3048.75, POF_CLIMB);
    manager->GetWayPoint(3)->SetAltConstraint(AT_ALT);
    // The end waypoint is kept apart from the slots. LFPG is already the fifth waypoint counted by
    // WPTS, and this copy gets the ENDWPT line of its own.
    waypoint end = Record("LFPG", END_WAYPOINT, kDeGaulle.Latitude, kDeGaulle.Longitude);
    manager->SetEndWayPoint(end);
    const std::string text = Save();
    EXPECT_NE(text.find("\nWPTS\t = 5\n\nWAYPOINT0 = 1|"), std::string::npos);
    EXPECT_NE(text.find("\nENDWPT = 1|"), std::string::npos);

    Restore();
    EXPECT_EQ(Names(), (std::vector<std::string>{"EGLL", "BIG", "DET", "DVR", "LFPG"}));
    EXPECT_EQ(Kinds(), (std::vector<int32_t>{RUNWAY_WAYPOINT, SID_WAYPOINT, STANDARD_WAYPOINT, STANDARD_WAYPOINT,
                                            END_WAYPOINT}));
    EXPECT_EQ(manager->GetWayPoint(2)->GetTgtAlt(), 3048.0);  // whole metres
    EXPECT_EQ(manager->GetWayPoint(3)->GetAltConstraint(), AT_ALT);
    // Coordinates pass through decimal text, so a small tolerance is allowed; 1e-6 degree of
    // latitude is about 0.1 m.
    EXPECT_NEAR(manager->GetWayPoint(3)->GetLat(), kDover.Latitude, 1e-6);
    EXPECT_STREQ(manager->GetEndWayPointName(), "LFPG");
}

TEST_F(CRouteManagerSnapshotTest, AHoldLineFollowsItsWaypointAndTheFixIsAssociated)
{
    // Twelve points before the hold: its line is WAYPOINT12, then HOLD12.
    for (int32_t i = 0; i < 12; ++i) {
        Append("P", STANDARD_WAYPOINT);
    }
    CWayPoint* const hold = Place(Point{"HOLD", HOLD_WAYPOINT, kDetling.Latitude, kDetling.Longitude});
    Place(kDetling);
    HoldDefinition definition{90.0, 60.0, 120.0, kDetling.Latitude, kDetling.Longitude, {}};
    SafeCopy(definition.Name, "DET", sizeof(definition.Name));
    hold->DefineHold(definition, true);
    manager->GetWayPoint(13)->SetHoldId(hold->GetUniqueId());
    // The restore replaces the plan's waypoints: what is compared is read before it.
    const int32_t turn = hold->GetHoldTurn();
    // Fixing a value other than zero first means that a turn lost in the file and read back as 0
    // could not pass the later comparison.
    ASSERT_EQ(turn, 1);
    const std::string text = Save();
    const size_t line = text.find("WAYPOINT12 = 1|");
    ASSERT_NE(line, std::string::npos);
    // The second search gives the end of the WAYPOINT12 line. Finding the HOLD12 text at that same
    // offset proves it is the very next line.
    EXPECT_EQ(text.find("\nHOLD12 = DET|", line), text.find('\n', line));

    Restore();
    ASSERT_EQ(manager->GetWayPointCount(), 14);
    CWayPoint* const restored = manager->GetWayPoint(12);
    EXPECT_EQ(restored->GetType(), HOLD_WAYPOINT);
    EXPECT_STREQ(restored->GetHoldText(), "DET");
    EXPECT_EQ(restored->GetHoldTurn(), turn);
    // Compared with the id of the hold now in slot 12, not with the id from before the save, since
    // the fix must point at a waypoint of the restored plan.
    EXPECT_EQ(manager->GetWayPoint(13)->GetHoldId(), restored->GetUniqueId());
}

TEST_F(CRouteManagerSnapshotTest, AnAlternateRouteGetsItsEndMarkerAndTheAlternateSelection)
{
    BuildPlanWithAlternate();
    // Taken out before saving, so the single marker found at the end of the plan afterwards was
    // added by the restore.
    manager->DeleteWayPointsOfType(END_OF_ALTN_RTE_WPT);
    ASSERT_EQ(CountOfKind(END_OF_ALTN_RTE_WPT), 0);
    Save();
    Restore();
    EXPECT_EQ(CountOfKind(END_OF_ALTN_RTE_WPT), 1);
    EXPECT_EQ(manager->GetWayPoint(manager->GetWayPointCount() - 1)->GetType(), END_OF_ALTN_RTE_WPT);
    // Restore has cleared the record, so the airport index, both texts and the two states are
    // results of reading the plan.
    EXPECT_EQ(record->AlternateAirportIndex, AirportIndex("LFPO"));
    EXPECT_STREQ(record->AlternateIdent, "LFPO");
    EXPECT_STREQ(record->RequestedAlternate, "LFPO");
    EXPECT_EQ(record->AlternateStatus, 2u);
    EXPECT_EQ(record->AlternateInserted, 1);
}

TEST_F(CRouteManagerSnapshotTest, TheCountersReadBackByKeyName)
{
    // LL 3, PBD 4, PD 6, PDX 7 in a file that lists them in another order.
    WriteFile("PDX_INDEX = 7\nPD_INDEX = 6\nPBD_INDEX = 4\nLL_INDEX = 3\n");
    // Counter 3 is used first because no key in the file stands for it; the 0 expected below shows
    // that the restore resets it as well.
    McduNextEntryNumber(3);
    RestoreAgain();
    EXPECT_EQ(McduEntryCounter(0), 3);
    EXPECT_EQ(McduEntryCounter(1), 4);
    EXPECT_EQ(McduEntryCounter(3), 0);
    EXPECT_EQ(McduEntryCounter(4), 6);
    EXPECT_EQ(McduEntryCounter(5), 7);
    const std::string text = Save();
    // The lines come out in a fixed order, whatever the order in the file that was read.
    EXPECT_NE(text.find("LL_INDEX    = 3\nPBD_INDEX   = 4\nPD_INDEX    = 6\nPDX_INDEX   = 7\n"), std::string::npos);
    // A missing counter gives 0.
    WriteFile("LL_INDEX = 2\n");
    RestoreAgain();
    EXPECT_EQ(McduEntryCounter(0), 2);
    EXPECT_EQ(McduEntryCounter(5), 0);
}

TEST_F(CRouteManagerSnapshotTest, WaypointCountsBeyondTheSlotsAreLimited)
{
    std::string lines = "WPTS = 9999\n";
    for (int32_t i = 0; i < 260; ++i) {
        // The leading 1 is the field that the test of another version changes to 2. The name
        // follows in the third field, then latitude and longitude.
        lines += "WAYPOINT" + std::to_string(i) + " = 1||P" + std::to_string(i) + "|51.0|1.0|0|0|2|0|0|-1|0|0|0|0\n";
    }
    WriteFile(lines);
    LogCapture log;
    RestoreAgain();
    EXPECT_LE(manager->GetWayPointCount(), CRouteManager::kMaxWayPoints);
    EXPECT_GT(manager->GetWayPointCount(), 200);
    const std::string logged = log.Text();
    EXPECT_NE(logged.find("WPTS 9999 above"), std::string::npos);
    // First and last match are the same position, so the limit is logged once and not again for
    // each surplus waypoint.
    EXPECT_EQ(logged.find("WPTS 9999 above"), logged.rfind("WPTS 9999 above"));

    NewPlan();
    // The line for WAYPOINT0 is well formed, so the empty plan is due to the negative count alone.
    WriteFile("WPTS = -4\nWAYPOINT0 = 1||P0|51.0|1.0|0|0|2|0|0|-1|0|0|0|0\n");
    RestoreAgain();
    EXPECT_EQ(manager->GetWayPointCount(), 0);
}

TEST_F(CRouteManagerSnapshotTest, AWaypointLineOfAnotherVersionLeavesTheDummy)
{
    // With 2 in the first field the line's content is not taken over, yet the slot counted by WPTS
    // is still filled, under the name DUMMY.
    WriteFile("WPTS = 1\nWAYPOINT0 = 2|X|ABC|51.0|1.0|0|0|2|0|0|-1|0|0|0|0\n");
    RestoreAgain();
    ASSERT_EQ(manager->GetWayPointCount(), 1);
    EXPECT_EQ(NameAt(0), "DUMMY");
}

TEST_F(CRouteManagerSnapshotTest, AMissingFileChangesNothing)
{
    BuildLondonParis();
    record->Qnh = 1001;
    // Three calls with nothing to work on: a path that does not exist, then a null file for
    // reading and for writing. The plan, the QNH and the route state must survive them.
    SettingsFileClass file(folder.Path("none.qxf"), SettingsFileClass::kRead);
    manager->RestoreSnapshot(&file, "FMGS_ACT");
    manager->RestoreSnapshot(nullptr, "FMGS_ACT");
    manager->SaveSnapshot(nullptr);
    EXPECT_EQ(manager->GetWayPointCount(), 5);
    EXPECT_EQ(record->Qnh, 1001);
    EXPECT_EQ(record->CoRouteState, 0u);
}

TEST_F(CRouteManagerSnapshotTest, AGermanLocaleWritesAndReadsDecimalPoints)
{
    // Has to exist before the locale is changed, because GTEST_SKIP returns from the test and the
    // guard's destructor must run on that path too.
    NumericLocaleGuard guard;
    if (!SetGermanNumbers(folder)) {
        GTEST_SKIP() << "no de_DE.UTF-8 locale on this system";
    }
    record->ZfwEntry.RealValue = 62.5;
    record->Ils.IlsFrequency = 110.35;
    const std::string text = Save();
    EXPECT_NE(text.find("ZFW  \t = 62.500000\n"), std::string::npos);
    Restore();
    // German number formats use a comma, so a reader that followed the locale would stop at the
    // point and give 62.
    EXPECT_EQ(record->ZfwEntry.RealValue, 62.5);
    EXPECT_EQ(record->Ils.IlsFrequency, 110.35);
}

} // namespace
