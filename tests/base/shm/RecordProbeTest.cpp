// The record probe as a second process beside a program attached to the record.
#include "base/shm/QX_P_0001_02_Shm.h"
#include "base/shm/CTrnShm.h"

#include "support/BuildPaths.h"
#include "support/ProgramRun.h"
#include "support/RecordNamesTest.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <fstream>
#include <map>
#include <sstream>
#include <sys/wait.h>
#include <vector>

namespace {

using ProbeRun = ProgramRun;

class RecordProbeTest : public RecordNamesTest {
protected:
    void SetUp() override
    {
        if (buildpaths::RecordProbe()[0] == '\0') {
            GTEST_SKIP() << "the record probe is not built";
        }
    }

    // Runs the probe with args (it inherits this test's suffix) and collects what it printed.
    ProbeRun Probe(std::vector<std::string> args)
    {
        args.insert(args.begin(), buildpaths::RecordProbe());
        return RunProgram(std::move(args), folder);
    }

    TempFolder folder;
};

TEST_F(RecordProbeTest, ShowsTheRecordWithoutCountingItselfIn)
{
    QX_P_0001_02_Shm shm;
    ASSERT_TRUE(shm.IsConnected()) << shm.GetErrorString();
    shm.GetSharedRecord()->control.FrameCounter = 4321;
    const ProbeRun run = Probe({});
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_NE(run.output.find("record          " + GenericName() + "\n"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("version text    \" QX_P_0001_02_genericSim.h $Revision: 5.5.5\"\n"),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("attach counter  1\n"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("frame counter   4321\n"), std::string::npos) << run.output;
    EXPECT_EQ(shm.GetSharedRecord()->block5.AttachCount, 1u);
}

TEST_F(RecordProbeTest, FieldWrittenByTheProbeIsReadAtItsOffset)
{
    QX_P_0001_02_Shm shm;
    ASSERT_TRUE(shm.IsConnected());
    GenericSimSharedMemory* record = shm.GetSharedRecord();
    EXPECT_EQ(Probe({"set", "FrameCounter", "123456"}).status, 0);
    EXPECT_EQ(record->control.FrameCounter, 123456u);
    EXPECT_EQ(Probe({"set", "CockpitBitmapPath", "..\\Bitmaps"}).status, 0);
    EXPECT_STREQ(record->control.CockpitBitmapPath, "..\\Bitmaps");
    EXPECT_EQ(Probe({"set", "BannerPercent", "-5"}).status, 0);
    EXPECT_EQ(record->control.BannerPercent, -5);
    EXPECT_EQ(Probe({"set", "PanelRefreshRequest", "1"}).status, 0);
    EXPECT_EQ(record->control.PanelRefreshRequest, 1);

    record->control.IterationRate = 60;
    const ProbeRun get = Probe({"get", "IterationRate"});
    EXPECT_EQ(get.status, 0);
    EXPECT_EQ(get.output, "60\n");
}

TEST_F(RecordProbeTest, ArrayElementsAreReachedByIndex)
{
    QX_P_0001_02_Shm shm;
    ASSERT_TRUE(shm.IsConnected());
    GenericSimSharedMemory* record = shm.GetSharedRecord();
    EXPECT_EQ(Probe({"set", "AdiruLamps[0]", "1"}).status, 0);
    EXPECT_EQ(Probe({"set", "AdiruKnobPosition[2]", "7"}).status, 0);
    EXPECT_EQ(record->a320Cockpit.AdiruPanelInputsA320.Lamps[0], 1);
    EXPECT_EQ(record->a320Cockpit.AdiruPanelOutputsA320.KnobPosition[2], 7u);
    record->a320Cockpit.AdiruPanelOutputsA320.ButtonState[17] = 1;
    EXPECT_EQ(Probe({"get", "AdiruButtonState[17]"}).output, "1\n");
    for (const char* name : {"AdiruButtonState[18]", "AdiruButtonState[]", "AdiruButtonState[1",
                             "AdiruButtonState[-1]", "FrameCounter[0]"}) {
        EXPECT_EQ(Probe({"get", name}).status, 1) << name;
    }
}

TEST_F(RecordProbeTest, BadWritesAreRefusedAndChangeNothing)
{
    QX_P_0001_02_Shm shm;
    ASSERT_TRUE(shm.IsConnected());
    GenericSimSharedMemory* record = shm.GetSharedRecord();
    const std::string longText(50, 'x'); // BannerItemText holds 49 characters
    const std::vector<std::vector<std::string>> refused = {
        {"set", "AttachCount", "5"},          {"set", "PaintInhibit", "256"},
        {"set", "FrameCounter", "-1"},        {"set", "FrameCounter", "12abc"},
        {"set", "BannerItemText", longText},  {"set", "NoSuchField", "1"},
    };
    for (const auto& args : refused) {
        const ProbeRun run = Probe(args);
        EXPECT_EQ(run.status, 1) << args[1] << " " << args[2];
        EXPECT_FALSE(run.errors.empty());
    }
    EXPECT_EQ(record->block5.AttachCount, 1u);
    EXPECT_EQ(record->control.PaintInhibit, 0);
    EXPECT_EQ(record->control.FrameCounter, 0u);
    EXPECT_EQ(record->control.BannerItemText[0], '\0');
    EXPECT_EQ(Probe({"bogus"}).status, 2);
    EXPECT_EQ(Probe({"get"}).status, 2);
}

TEST_F(RecordProbeTest, ListsTheFmgsInputBlockUnderItsInputBlockNames)
{
    QX_P_0001_02_Shm shm;
    ASSERT_TRUE(shm.IsConnected());
    const ProbeRun run = Probe({"fields"});
    ASSERT_EQ(run.status, 0) << run.errors;
    struct Case {
        const char* name;
        int offset;
        const char* type;
    };
    const Case cases[] = {
        {"FmgsInTrueReference", 73352, "u8"},         {"FmgsInMcduPower", 73353, "u8[2]"},
        {"FmgsInMcduScreenByte", 73356, "u8[2]"},     {"FmgsInHostModeFlag", 73360, "u8"},
        {"FmgsInClockSeconds", 73364, "u32"},         {"FmgsInFuelOnBoard", 73368, "f32"},
        {"FmgsInTotalFuelFlow", 73372, "f32"},        {"FmgsInAutoTuneId", 73376, "i32[2]"},
        {"FmgsInLatitude", 73384, "f64"},             {"FmgsInLongitude", 73392, "f64"},
        {"FmgsInGrossWeight", 73408, "f64"},          {"FmgsInPhase", 73416, "u32"},
        {"FmgsInCas", 73420, "f32"},                  {"FmgsInTrack", 73424, "f32"},
        {"FmgsInGroundSpeed", 73428, "f32"},          {"FmgsInAltitude", 73432, "f32"},
        {"FmgsInPathAltitude", 73436, "f32"},         {"FmgsInWindSpeed", 73440, "f32"},
        {"FmgsInWindDirection", 73444, "f32"},        {"FmgsInStaticAirTemp", 73448, "f32"},
        {"FmgsInVerticalSpeed", 73452, "f32"},        {"FmgsInFlapAngle", 73456, "f32"},
        {"FmgsInSlatAngle", 73460, "f32"},            {"FmgsInTrueAirspeed", 73464, "f32"},
        {"FmgsInIrs", 73472, "bytes:120"},      {"FmgsInIrs[0].PositionValid", 73504, "u8"},
        {"FmgsInIrs[1].PositionValid", 73544, "u8"},  {"FmgsInIrs[2].PositionValid", 73584, "u8"},
        {"FmgsInSelectedAltitude", 73592, "u16"},     {"FmgsInSelectedMach", 73596, "f32"},
        {"FmgsInSelectedSpeed", 73600, "f32"},        {"FmgsInManagedProfile", 73604, "u8"},
        {"FmgsInManagedSpeed", 73605, "u8"},          {"FmgsInStepClimbEnable", 73606, "u8"},
        {"FmgsInStepDescentEnable", 73607, "u8"},     {"FmgsInExpedite", 73608, "u8"},
        {"FmgsInGoAroundMode", 73612, "u32"},         {"FmgsInSecCheckMode", 73616, "u32"},
        {"FmgsInThrustAtIdle", 73620, "u8"},          {"FmgsInGoAroundIncrement", 73622, "u8"},
        {"FmgsInRadioSideHidden", 73623, "u8[2]"},    {"FmgsInMcduScreenByte", 73356, "u8[2]"},
    };
    std::istringstream lines(run.output);
    std::map<std::string, std::pair<int, std::string>> listed;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string name, type;
        int offset = 0;
        words >> name >> offset >> type;
        listed[name] = {offset, type};
    }
    for (const Case& test : cases) {
        ASSERT_EQ(listed.count(test.name), 1u) << test.name;
        EXPECT_EQ(listed[test.name].first, test.offset) << test.name;
        EXPECT_EQ(listed[test.name].second, test.type) << test.name;
    }
}

TEST_F(RecordProbeTest, WritesAndReadsFloatingAndSixteenBitFields)
{
    QX_P_0001_02_Shm shm;
    ASSERT_TRUE(shm.IsConnected());
    const FmgsHostInputs& in = shm.GetSharedRecord()->cockpit.FmgsIn;
    EXPECT_EQ(Probe({"set", "FmgsInLatitude", "51.4775"}).status, 0);
    EXPECT_DOUBLE_EQ(in.AircraftLatitude, 51.4775);
    EXPECT_EQ(Probe({"get", "FmgsInLatitude"}).output, "51.4775\n");
    EXPECT_EQ(Probe({"set", "FmgsInCas", "-12.5"}).status, 0);
    EXPECT_FLOAT_EQ(in.CalibratedAirspeed, -12.5f);
    EXPECT_EQ(Probe({"get", "FmgsInCas"}).output, "-12.5\n");
    EXPECT_EQ(Probe({"set", "FmgsInSelectedAltitude", "370"}).status, 0);
    EXPECT_EQ(in.CruiseFlNumber, 370);

    for (const char* bad : {"1e39", "12kt", ""}) {
        EXPECT_EQ(Probe({"set", "FmgsInCas", bad}).status, 1) << bad;
    }
    EXPECT_EQ(Probe({"set", "FmgsInLatitude", "1e400"}).status, 1);
    EXPECT_EQ(Probe({"set", "FmgsInSelectedAltitude", "65536"}).status, 1);
    EXPECT_FLOAT_EQ(in.CalibratedAirspeed, -12.5f);
    EXPECT_DOUBLE_EQ(in.AircraftLatitude, 51.4775);
    EXPECT_EQ(in.CruiseFlNumber, 370);
}

// Any field by offset and type: each write lands little-endian at its offset and reads back.
TEST_F(RecordProbeTest, AnyFieldIsReadAndWrittenByOffsetAndType)
{
    QX_P_0001_02_Shm shm;
    ASSERT_TRUE(shm.IsConnected());
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(shm.GetSharedRecord());
    struct Case {
        const char* offset;
        const char* type;
        const char* value;
        std::vector<uint8_t> expected;
        const char* printed;
    };
    const Case cases[] = {
        {"2075", "u8", "1", {0x01}, "1"},
        {"129228", "u8", "255", {0xff}, "255"},
        {"130000", "i8", "-2", {0xfe}, "-2"},
        {"130002", "u16", "0x1234", {0x34, 0x12}, "4660"},
        {"130004", "i16", "-32768", {0x00, 0x80}, "-32768"},
        {"130008", "u32", "4294967295", {0xff, 0xff, 0xff, 0xff}, "4294967295"},
        {"130012", "i32", "-1", {0xff, 0xff, 0xff, 0xff}, "-1"},
        {"130016", "f32", "1.5", {0x00, 0x00, 0xc0, 0x3f}, "1.5"},
        {"130020", "f64", "-2.25", {0, 0, 0, 0, 0, 0, 0x02, 0xc0}, "-2.25"},
        {"130028", "text:4", "abc", {'a', 'b', 'c', 0}, "\"abc\""},
    };
    for (const Case& c : cases) {
        const ProbeRun set = Probe({"set", "--at", c.offset, c.type, c.value});
        EXPECT_EQ(set.status, 0) << c.type << ": " << set.errors;
        const size_t at = std::stoul(c.offset);
        EXPECT_EQ(std::vector<uint8_t>(bytes + at, bytes + at + c.expected.size()), c.expected) << c.type;
        EXPECT_EQ(Probe({"get", "--at", c.offset, c.type}).output, std::string(c.printed) + "\n") << c.type;
    }
    // A text read stays inside its N bytes even when the record holds no zero there.
    EXPECT_EQ(Probe({"get", "--at", "130028", "text:2"}).output, "\"ab\"\n");
    EXPECT_EQ(shm.GetSharedRecord()->control.PanelRefreshRequest, 1);
    EXPECT_EQ(Probe({"--at", "2068", "get", "u32"}).output, Probe({"get", "FrameCounter"}).output);
}

TEST_F(RecordProbeTest, OffsetWritesOutsideTheRecordOrOnTheAttachCounterAreRefused)
{
    QX_P_0001_02_Shm shm;
    ASSERT_TRUE(shm.IsConnected());
    const std::vector<std::vector<std::string>> refused = {
        {"set", "--at", "132463", "u16", "1"},     {"set", "--at", "132460", "text:5", "a"},
        {"set", "--at", "119114", "u32", "7"},     {"set", "--at", "119119", "u8", "7"},
        {"set", "--at", "130028", "text:3", "abc"}, {"set", "--at", "130000", "i8", "128"},
        {"set", "FontSizes", "1"},                  {"set", "StartUpRecord", "1"},
    };
    for (const auto& args : refused) {
        const ProbeRun run = Probe(args);
        EXPECT_EQ(run.status, 1) << args[2] << " " << args[3];
        EXPECT_FALSE(run.errors.empty());
    }
    EXPECT_EQ(shm.GetSharedRecord()->block5.AttachCount, 1u);
    EXPECT_EQ(Probe({"get", "--at", "2075", "u7"}).status, 2);
    EXPECT_EQ(Probe({"get", "--at", "2075", "text:0"}).status, 2);
    EXPECT_EQ(Probe({"--at", "5", "show"}).status, 2);
}

TEST_F(RecordProbeTest, ListsEveryNamedFieldWithOffsetAndType)
{
    const ProbeRun generic = Probe({"fields"});
    EXPECT_EQ(generic.status, 0);
    for (const char* line : {"FrameCounter                           2068  u32\n",
                             "BannerItemText                         3808  text:50\n",
                             "OptCallOuts                           77200  u8[11]\n"}) {
        EXPECT_NE(generic.output.find(line), std::string::npos) << line << generic.output;
    }
    const ProbeRun terrain = Probe({"--terrain", "fields"});
    EXPECT_NE(terrain.output.find("AttachCount                          692656  u32\n"), std::string::npos);
}

TEST_F(RecordProbeTest, NeverCreatesARecord)
{
    const ProbeRun run = Probe({"show"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.errors.find(GenericName()), std::string::npos) << run.errors;
    EXPECT_EQ(Probe({"set", "FrameCounter", "1"}).status, 1);
    EXPECT_FALSE(Exists(GenericName()));
}

TEST_F(RecordProbeTest, RemovesARecordLeftBehindByACrash)
{
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        new QX_P_0001_02_Shm; // attached, then gone without detaching
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(Exists(GenericName()));
    EXPECT_NE(Probe({}).output.find("attach counter  1\n"), std::string::npos);

    const ProbeRun run = Probe({"remove"});
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_FALSE(Exists(GenericName()));
    EXPECT_EQ(Probe({"remove"}).status, 1);

    QX_P_0001_02_Shm fresh;
    ASSERT_TRUE(fresh.IsConnected());
    EXPECT_EQ(fresh.GetSharedRecord()->block5.AttachCount, 1u);
}

TEST_F(RecordProbeTest, ReadsTheTerrainRecordAndExactNames)
{
    CTrnShm terrain;
    ASSERT_TRUE(terrain.IsConnected());
    EXPECT_EQ(Probe({"--terrain", "set", "CentreRow", "-8"}).status, 0);
    EXPECT_EQ(terrain.GetRecord()->CentreRow, -8);
    const ProbeRun show = Probe({"--name", TerrainName(), "--terrain"});
    EXPECT_EQ(show.status, 0) << show.errors;
    EXPECT_NE(show.output.find("\" TrnInterfaceShm.h $Revision: 1.1.0\""), std::string::npos) << show.output;
    EXPECT_EQ(show.output.find("frame counter"), std::string::npos);
    const ProbeRun help = Probe({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.output.find("Usage: recordprobe"), std::string::npos);
}

} // namespace
