// The snapshot file's name and the flight-phase names.
#include "DualFmcKit.h"

#include "base/files/SettingsFileClass.h"
#include "fmgs/route/WaypointVocabulary.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <string>

namespace {
// Checks the snapshot file's name, the flight-phase names, and the saving and restoring of both
// flight plans. This fixture supplies a running computer, short helpers to append standard
// waypoints, and a call that builds the name from the shared record and the active plan. The
// flight-plan fixture further down builds on it: it fills both plans, saves them to one file in a
// temporary folder and restores from that file, either as saved or with one value edited.
class CDualFmcSnapshotTest : public DualFmcKit {
protected:
    void SetUp() override
    {
        DualFmcKit::SetUp();
        Make();
    }
    void Append(const char* ident) { Append(fmc->GetActRoute(), ident); }
    // The two overloads here hide the kit's own Append, so the call below names DualFmcKit
    // explicitly. Every waypoint gets the same position, since these tests look at idents and
    // counts.
    static void Append(CRouteManager& route, const char* ident)
    {
        DualFmcKit::Append(route, ident, STANDARD_WAYPOINT, 51.0, -2.0);
    }
    // The frame counter set by running unpowered frames after the construction-time reset.
    void RunTo(int32_t frame)
    {
        // The first frame takes the construction-time reset and leaves the counter at 0, so the
        // loop counts up from there and stops at the first value not below the one asked for.
        Frames(1);
        while (fmc->GetFrameCounter() < frame) {
            Frames(1);
        }
    }
    std::string Name()
    {
        char buffer[64];
        // The result is positive when the whole name fits; a cut name gives a negative one.
        EXPECT_GT(fmc->MakeSaveFileName(buffer, sizeof(buffer)), 0);
        return buffer;
    }
};

TEST_F(CDualFmcSnapshotTest, TheNameCarriesPlacesPhaseToWaypointAndFrame)
{
    RunTo(12345);
    HeapSimRecord::SetText(fmc->GetActRecord().OriginIdent, "EGLL");
    HeapSimRecord::SetText(fmc->GetActRecord().DestinationIdent, "LFPG");
    shared->aircraftState.FmgsFlightPhase = 4;
    Append("EGLL");
    // The second waypoint is the TO waypoint whose ident enters the name. Its slash becomes the
    // letter O, so N51/W002 reads N51OW002.
    Append("N51/W002");
    EXPECT_EQ(Name(), "EGLL_LFPG_CRZ_N51OW002_12345.qxf");
}

TEST_F(CDualFmcSnapshotTest, EmptyPlanUnknownPhaseAndCutNames)
{
    Frames(1);
    shared->aircraftState.FmgsFlightPhase = 1;
    // Empty places still leave their underscores, and X stands for the missing TO waypoint: two
    // empty places, PREFLT, X and frame 0.
    EXPECT_EQ(Name(), "__PREFLT_X_0.qxf");
    shared->aircraftState.FmgsFlightPhase = 99;
    // A phase outside the table adds an empty part, so three underscores stand in a row before the
    // X.
    EXPECT_EQ(Name(), "___X_0.qxf");
    char small[8];
    EXPECT_LT(fmc->MakeSaveFileName(small, sizeof(small)), 0);
    // Eight bytes hold seven characters and the terminator, so the ten-character name is cut after
    // its dot but still ends properly.
    EXPECT_EQ(std::string(small), "___X_0.");
}

TEST_F(CDualFmcSnapshotTest, NoFolderSeparatorInAnyPart)
{
    Frames(1);
    HeapSimRecord::SetText(fmc->GetActRecord().OriginIdent, "A\\B");
    HeapSimRecord::SetText(fmc->GetActRecord().DestinationIdent, "C/D");
    Append("EGLL");
    Append("..\\TOOLONGID");
    const std::string name = Name();
    EXPECT_EQ(name.find('/'), std::string::npos) << name;
    EXPECT_EQ(name.find('\\'), std::string::npos) << name;
    // The phase was not set here, so it reads UNKNOWN. Of the twelve-character ident nine
    // characters remain, with the backslash turned into an O.
    EXPECT_EQ(name, "AOB_COD_UNKNOWN_..OTOOLON_0.qxf");
}

TEST_F(CDualFmcSnapshotTest, FlightPhaseNames)
{
    const char* const names[] = {"UNKNOWN", "PREFLT", "TO", "CLB", "CRZ", "DES", "APP", "GA", "DONE"};
    char buffer[16];
    for (uint32_t phase = 0; phase < 9; ++phase) {
        ASSERT_TRUE(CDualFmc::FlightPhaseName(phase, buffer, sizeof(buffer)));
        EXPECT_STREQ(buffer, names[phase]);
    }
    // A known text in the buffer shows that a refused phase, the first past the table's last index
    // 8, writes nothing.
    HeapSimRecord::SetText(buffer, "KEPT");
    EXPECT_FALSE(CDualFmc::FlightPhaseName(9, buffer, sizeof(buffer)));
    EXPECT_STREQ(buffer, "KEPT");
}

// Both plans with their fuel and weights, saved into one file.
class CDualFmcFlightPlansTest : public CDualFmcSnapshotTest {
protected:
    void SetUp() override
    {
        CDualFmcSnapshotTest::SetUp();
        PowerUp();
        RoutePageInterface& act = fmc->GetActRecord();
        HeapSimRecord::SetText(act.OriginIdent, "EGLL");
        Zfw(act) = 60.0;
        act.FuelOnBoard = 9000.0;
        RoutePageInterface& sec = fmc->GetSecRecord();
        HeapSimRecord::SetText(sec.OriginIdent, "EDDF");
        // Weight and fuel differ between the plans, so that the restore test can tell which plan a
        // value came from.
        Zfw(sec) = 50.0;
        sec.FuelOnBoard = 7000.0;
        Append("EGLL");
        Append("BIG");
        Append(fmc->GetSecRoute(), "EDDF");
    }
    void SaveAll()
    {
        // The file object ends with this function, before a test reads the text back or opens the
        // file again.
        SettingsFileClass file(path, SettingsFileClass::kWrite);
        fmc->SaveFlightPlans(&file);
    }
    void RestoreAll()
    {
        SettingsFileClass file(path, SettingsFileClass::kRead);
        fmc->RestoreFlightPlans(&file);
    }
    std::string FileText() const
    {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Declared before path, whose initialiser uses it: members are initialised in the order of
    // their declaration.
    TempFolder folder;
    std::string path = folder.Path("plans.qxf");
};

TEST_F(CDualFmcFlightPlansTest, BothSectionsAreWrittenInOrder)
{
    SaveAll();
    const std::string text = FileText();
    // rfind with position 0 matches at the start of the text only, so the active section must come
    // first.
    EXPECT_EQ(text.rfind(" \n[FMGS_ACT]\nORIG     = EGLL\n", 0), 0u);
    const size_t sec = text.find("\n \n[FMGS_SEC]\nORIG     = EDDF\n");
    ASSERT_NE(sec, std::string::npos);
    EXPECT_LT(text.find("WAYPOINT1 = 1||BIG|"), sec);
    EXPECT_GT(text.find("WAYPOINT0 = 1||EDDF|"), sec);
    fmc->SaveFlightPlans(nullptr);
}

TEST_F(CDualFmcFlightPlansTest, TheRestoreBringsBackBothPlansAndRecomputes)
{
    SaveAll();
    fmc->ClearFlightPlans();
    fmc->GetSecRoute().ClearFlightPlan();
    // Moves one side to another page, so that the page check at the end sees what the restore
    // sets.
    fmc->GetMcdu(0).SetCurrentPageId(3);
    RestoreAll();
    RoutePageInterface& act = fmc->GetActRecord();
    RoutePageInterface& sec = fmc->GetSecRecord();
    EXPECT_STREQ(act.OriginIdent, "EGLL");
    EXPECT_STREQ(sec.OriginIdent, "EDDF");
    EXPECT_EQ(fmc->GetActRoute().GetWayPointCount(), 2);
    EXPECT_EQ(fmc->GetSecRoute().GetWayPointCount(), 1);
    EXPECT_EQ(act.BlockFuelKg, 9000.0);
    EXPECT_EQ(sec.BlockFuelKg, 7000.0);
    // Both performance managers take the zero-fuel weight, the SEC plan's the ACT one's, and the
    // restored fuel on board.
    EXPECT_DOUBLE_EQ(act.ZeroFuelWeightKg, 60000.0);
    // The secondary plan's own 50.0 would have given 50000.
    EXPECT_DOUBLE_EQ(sec.ZeroFuelWeightKg, 60000.0);
    EXPECT_DOUBLE_EQ(act.FuelOnBoard, 9000.0);
    EXPECT_DOUBLE_EQ(sec.FuelOnBoard, 7000.0);
    EXPECT_EQ(act.HelpTextBuffer, nullptr);
    for (int32_t side = 0; side < 2; ++side) {
        EXPECT_EQ(fmc->GetMcdu(side).GetCurrentPageId(), CDualFmc::kRestoredPageId);
    }
}

// The saved text with one value changed: field (of the '|' fields, -1 the whole value) of the
// occurrence-th line (from 0) whose key, without its blanks, is key; or with the line appended to
// the first section when key is empty.
std::string Edited(std::string text, const std::string& key, int occurrence, int field, const std::string& value)
{
    if (key.empty()) {
        // The new line goes directly below the section header, ahead of ORIG.
        return text.insert(text.find('\n', text.find("[FMGS_ACT]")) + 1, value + "\n");
    }
    size_t start = 0;
    for (size_t at = 0; at < text.size(); at = text.find('\n', at) + 1) {
        // On a line without an equals sign the name runs on into the next lines; the line break it
        // then contains keeps it from matching a key.
        std::string name = text.substr(at, text.find('=', at) - at);
        std::erase_if(name, [](char c) { return c == ' ' || c == '\t'; });
        // The count goes down on matching keys only. Occurrence 1 of WAYPOINT0 thus passes over
        // the active plan's line and stops at the secondary plan's.
        if (name == key && occurrence-- == 0) {
            start = text.find("= ", at) + 2;
            break;
        }
        // On a last line without a line break, find gives npos and the loop's + 1 would wrap to 0,
        // starting the search over without end.
        if (text.find('\n', at) == std::string::npos) {
            return "key not found";
        }
    }
    size_t end = text.find('\n', start);
    // Each pass steps over one bar. In 1||BIG|..., field 0 is the 1, field 1 is empty, field 2 is
    // BIG and field 3 is the latitude. With -1 no pass runs and the value reaches to the line's
    // end.
    for (int f = 0; f < field; ++f) {
        start = text.find('|', start) + 1;
    }
    if (field >= 0) {
        // The last field has no bar after it on its line, so the line's end limits it.
        end = std::min(end, text.find('|', start));
    }
    return text.replace(start, end - start, value);
}

// A snapshot with a value no plan may hold is not restored at all: the fault names the section,
// the key and the value, and both plans stay as they were.
TEST_F(CDualFmcFlightPlansTest, ASnapshotWithAValueOutOfItsRangeChangesNothing)
{
    const struct {
        const char* key;
        int occurrence;
        int field;
        const char* value;
        const char* fault;  // "" for a value within its range
    } cases[] = {
        {"WAYPOINT1", 0, 3, "1e308", "[FMGS_ACT] WAYPOINT1: latitude 1e308 outside -90 to 90"},
        {"WAYPOINT1", 0, 3, "nan", "[FMGS_ACT] WAYPOINT1: latitude nan outside -90 to 90"},
        {"WAYPOINT1", 0, 3, "90.5", "[FMGS_ACT] WAYPOINT1: latitude 90.5 outside -90 to 90"},
        {"WAYPOINT1", 0, 4, "-180.5", "[FMGS_ACT] WAYPOINT1: longitude -180.5 outside -180 to 180"},
        {"WAYPOINT0", 1, 4, "2147483648", "[FMGS_SEC] WAYPOINT0: longitude 2147483648 outside -180 to 180"},
        {"WAYPOINT1", 0, 5, "99999999", "[FMGS_ACT] WAYPOINT1: kind 99999999 outside 0 to 47"},
        {"WAYPOINT1", 0, 7, "-1", "[FMGS_ACT] WAYPOINT1: phase -1 outside 0 to 8"},
        {"WAYPOINT1", 0, 0, "2", "[FMGS_ACT] WAYPOINT1: line version 2 outside 1 to 1"},
        {"WAYPOINT1", 0, 13, "1e308", "[FMGS_ACT] WAYPOINT1: value C 1e308 outside -2147483648 to 2147483647"},
        {"ENDWPT", 0, 3, "-2147483649", "[FMGS_ACT] ENDWPT: latitude -2147483649 outside -90 to 90"},
        {"CRZ_ALT", 0, -1, "nan", "[FMGS_ACT] CRZ_ALT: value nan is not a finite number"},
        {"WPTS", 1, -1, "-1", "[FMGS_SEC] WPTS: waypoint count -1 outside 0 to 2147483647"},
        {"WND_CLB0D", 0, -1, "1e308", "[FMGS_ACT] WND_CLB0D: wind direction 1e308 outside 0 to 360"},
        {"", 0, 0, "HOLD1 = BIG|1e308|0|0|0|0|0|R|0|0|0|0|0|0|0|0|0|0",
         "[FMGS_ACT] HOLD1: hold point 1e308 outside -3.402823466e+38 to 3.402823466e+38"},
        {"WAYPOINT1", 0, 3, "90", ""},
        {"WAYPOINT1", 0, 4, "-180.000000", ""},
    };
    SaveAll();
    const std::string saved = FileText();
    for (const auto& c : cases) {
        // The temporary stream is destroyed at the end of this statement, which closes the file
        // before it is opened for reading. Each case edits the text as first saved, so edits do
        // not add up.
        std::ofstream(path) << Edited(saved, c.key, c.occurrence, c.field, c.value);
        // Marks both plans with a state that differs from the file: a refused restore must leave
        // the XXXX and the empty secondary plan, an accepted one must replace the XXXX.
        HeapSimRecord::SetText(fmc->GetActRecord().OriginIdent, "XXXX");
        fmc->GetSecRoute().ClearFlightPlan();
        SettingsFileClass file(path, SettingsFileClass::kRead);
        const bool restored = fmc->RestoreFlightPlans(&file);
        EXPECT_EQ(restored, c.fault[0] == '\0') << c.key << " " << c.value;
        if (restored) {
            EXPECT_STREQ(fmc->GetActRecord().OriginIdent, "EGLL");
            continue;
        }
        // Only the beginning of the error text is compared, so more may follow the expected fault.
        EXPECT_EQ(std::string(fmc->GetErrorText()).rfind(c.fault, 0), 0u) << fmc->GetErrorText();
        // This holds for faults in the secondary section too, although the active section stands
        // before it in the file: nothing may be applied until both have passed.
        EXPECT_STREQ(fmc->GetActRecord().OriginIdent, "XXXX") << c.key;
        EXPECT_EQ(fmc->GetSecRoute().GetWayPointCount(), 0) << c.key;
    }
}

TEST_F(CDualFmcFlightPlansTest, ANullSourceDoesNothing)
{
    fmc->RestoreFlightPlans(nullptr);
    EXPECT_STREQ(fmc->GetActRecord().OriginIdent, "EGLL");
    EXPECT_EQ(fmc->GetActRoute().GetWayPointCount(), 2);
}

} // namespace
