// The runner as a second process: its usage, its refusal without a record, and a run over a
// record that a test program holds, as Plandor would, with the sample navigation data.
#include "base/shm/QX_P_0001_02_Shm.h"
#include "platform/Process.h"
#include "scenario/FmgsStates.h"
#include "support/BuildPaths.h"
#include "support/McduScreenDecoder.h"
#include "support/ProgramRun.h"
#include "support/RecordNamesTest.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <thread>

namespace {

class FmgsRunTest : public RecordNamesTest {
protected:
    void SetUp() override
    {
        if (!std::filesystem::exists(Program())) {
            GTEST_SKIP() << "fmgsrun is not built";
        }
    }
    static std::string Program() { return std::string(buildpaths::BuildFolder()) + "/tools/fmgsrun"; }
    ProgramRun Run(std::vector<std::string> args)
    {
        args.insert(args.begin(), Program());
        return RunProgram(std::move(args), folder);
    }

    TempFolder folder;
};

TEST_F(FmgsRunTest, HelpAndUnknownOptions)
{
    const ProgramRun help = Run({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.output.rfind("Usage: fmgsrun [--run-folder DIR] [--help]\n", 0), 0u) << help.output;
    const ProgramRun unknown = Run({"--record"});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_NE(unknown.errors.find("unknown option --record"), std::string::npos) << unknown.errors;
    EXPECT_NE(unknown.errors.find("Usage: fmgsrun [--run-folder DIR] [--help]"), std::string::npos);
    const ProgramRun noFolder = Run({"--run-folder"});
    EXPECT_EQ(noFolder.status, 2);
    EXPECT_NE(noFolder.errors.find("--run-folder needs a folder"), std::string::npos) << noFolder.errors;
    EXPECT_FALSE(Exists(GenericName()));
}

TEST_F(FmgsRunTest, ARunFolderThatCannotBeEnteredIsNamedAndNothingAttaches)
{
    QX_P_0001_02_Shm shm;
    ASSERT_TRUE(shm.IsConnected()) << shm.GetErrorString();
    const std::string folder = std::string(buildpaths::BuildFolder()) + "/no-such-run-folder";
    const ProgramRun run = Run({"--run-folder", folder});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.errors.find("the run folder " + folder + " (given by --run-folder) cannot be entered"),
              std::string::npos)
        << run.errors;
    EXPECT_EQ(shm.GetAttachCount(), 1u);
}

TEST_F(FmgsRunTest, WithoutARecordItFailsAndCreatesNone)
{
    const ProgramRun run = Run({});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.errors.find("no shared record " + GenericName() + " (start Plandor first)"), std::string::npos)
        << run.errors;
    EXPECT_FALSE(Exists(GenericName()));
}

// The record as Plandor leaves it: the sample data's paths, 30 frames a second, the preflight
// host inputs. The runner's MCDU pages appear in the A320 panels' screen copy; a key of the
// A320 panels' key record changes the page; SIGTERM ends it and it detaches.
TEST_F(FmgsRunTest, RunsTheComputerOverALiveRecordUntilTerminated)
{
    QX_P_0001_02_Shm shm;
    ASSERT_TRUE(shm.IsConnected()) << shm.GetErrorString();
    GenericSimSharedMemory& record = *shm.GetRecord();
    const std::string data = std::string(buildpaths::SourceFolder()) + "/assets/navdata";
    auto setPath = [](char* field, const std::string& path) { path.copy(field, ControlBlock::kPathSize - 1); };
    setPath(record.control.RunwaysFile, data + "/Runways.dat");
    setPath(record.control.AirportsFile, data + "/Airports.dat");
    setPath(record.control.FixDataFile, data + "/Fixes.dat");
    setPath(record.control.NavDataPath, data);
    record.control.IterationRate = 30;
    WriteFmgsState(record, FmgsState::FmgsPreflight);

    const std::string program = Program();
    const char* const argv[] = {program.c_str(), nullptr};
    char error[256];
    const pid_t child = plat::StartProcess(argv, error, sizeof(error));
    ASSERT_GT(child, 0) << error;
    auto title = [&] { return DecodeMcduLine(record.a320Cockpit.McduScreenCopy[0].Title).Text(); };
    auto waitForTitle = [&](const std::string& part) {
        for (int i = 0; i < 200 && title().find(part) == std::string::npos; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return title();
    };
    // The first page is the aircraft identification of the A320-family type.
    EXPECT_NE(waitForTitle("A320").find("A320"), std::string::npos) << "[" << title() << "]";
    EXPECT_EQ(record.block5.AttachCount, 2u);
    // The INIT key held on the A320 panels' key record, as the captain's panel writes it.
    McduKeyRecord& keys = record.a320Cockpit.McduKeysA320[0];
    keys.PageKeyCode = McduPageKeyCode::Init;
    EXPECT_NE(waitForTitle("INIT").find("INIT"), std::string::npos) << "[" << title() << "]";
    keys.PageKeyCode = McduPageKeyCode::None;

    kill(child, SIGTERM);
    int status = -1;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(record.block5.AttachCount, 1u);
    // The screens it leaves are unpowered and empty, not its last page.
    for (const McduScreenBlock* screens : {record.cockpit.McduScreen, record.a320Cockpit.McduScreenCopy}) {
        for (int side = 0; side < 2; ++side) {
            EXPECT_EQ(screens[side].Powered, 0) << side;
            EXPECT_EQ(DecodeMcduLine(screens[side].Title).Text(), std::string(24, ' ')) << side;
        }
    }
}

} // namespace
