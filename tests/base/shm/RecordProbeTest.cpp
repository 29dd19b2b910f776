// The record probe as a second process beside a program attached to the record.
#include "base/shm/QX_P_0001_02_Shm.h"
#include "base/shm/CTrnShm.h"

#include "support/BuildPaths.h"
#include "support/RecordNames.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <vector>

namespace {

struct ProbeRun {
    int status = -1;
    std::string output;
    std::string errors;
};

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
        std::vector<char*> argv;
        for (std::string& a : args) {
            argv.push_back(a.data());
        }
        argv.push_back(nullptr);
        const std::string out = folder.Path("out");
        const std::string err = folder.Path("err");
        ProbeRun run;
        const pid_t child = fork();
        if (child == 0) {
            const int o = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            const int e = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            if (o < 0 || e < 0 || dup2(o, 1) < 0 || dup2(e, 2) < 0) {
                _exit(100);
            }
            execv(argv[0], argv.data());
            _exit(101);
        }
        int status = 0;
        if (child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status)) {
            run.status = WEXITSTATUS(status);
        }
        std::stringstream o, e;
        o << std::ifstream(out).rdbuf();
        e << std::ifstream(err).rdbuf();
        run.output = o.str();
        run.errors = e.str();
        return run;
    }

    TempFolder folder;
};

TEST_F(RecordProbeTest, ShowsTheRecordWithoutCountingItselfIn)
{
    QX_P_0001_02_Shm shm;
    ASSERT_TRUE(shm.IsConnected()) << shm.GetErrorString();
    shm.GetRecord()->control.FrameCounter = 4321;
    const ProbeRun run = Probe({});
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_NE(run.output.find("record          " + GenericName() + "\n"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("version text    \" QX_P_0001_02_genericSim.h $Revision: 5.5.5\"\n"),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("attach counter  1\n"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("frame counter   4321\n"), std::string::npos) << run.output;
    EXPECT_EQ(shm.GetRecord()->block5.AttachCount, 1u);
}

TEST_F(RecordProbeTest, FieldWrittenByTheProbeIsReadAtItsOffset)
{
    QX_P_0001_02_Shm shm;
    ASSERT_TRUE(shm.IsConnected());
    GenericSimSharedMemory* record = shm.GetRecord();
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

TEST_F(RecordProbeTest, BadWritesAreRefusedAndChangeNothing)
{
    QX_P_0001_02_Shm shm;
    ASSERT_TRUE(shm.IsConnected());
    GenericSimSharedMemory* record = shm.GetRecord();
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
    EXPECT_EQ(fresh.GetRecord()->block5.AttachCount, 1u);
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
