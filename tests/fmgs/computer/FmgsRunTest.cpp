// The runner as a second process: its usage, its refusal without a record, a run over a record
// that a test program holds, as Plandor would, with the sample navigation data, the options block
// it fills from Options.ini, and its snapshot options.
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
#include <fstream>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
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

    // The record as Plandor leaves it: the sample data's paths, 30 frames a second, the preflight
    // host inputs.
    static void PrepareRecord(GenericSimSharedMemory& record)
    {
        const std::string data = std::string(buildpaths::SourceFolder()) + "/assets/navdata";
        auto setPath = [](char* field, const std::string& path) { path.copy(field, ControlBlock::kPathSize - 1); };
        setPath(record.control.RunwaysFile, data + "/Runways.dat");
        setPath(record.control.AirportsFile, data + "/Airports.dat");
        setPath(record.control.FixDataFile, data + "/Fixes.dat");
        setPath(record.control.NavDataPath, data);
        record.control.IterationRate = 30;
        WriteFmgsState(record, FmgsState::FmgsPreflight);
    }
    // Runs the runner in the test's folder over the live record until it says it runs, then ends it.
    ProgramRun RunBriefly(std::vector<std::string> args)
    {
        args.insert(args.begin(), Program());
        const pid_t child = StartProgram(std::move(args), folder, true);
        for (int i = 0; i < 200 && Output().find("fmgsrun: running") == std::string::npos; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        kill(child, SIGTERM);
        return FinishProgram(child, folder);
    }
    std::string Output() const { return Contents(folder.Path("out")); }
    static std::string Contents(const std::string& path)
    {
        std::stringstream text;
        text << std::ifstream(path).rdbuf();
        return text.str();
    }

    TempFolder folder;
};

// The waits on a run's output read the new run's lines only: the files are emptied before the
// program starts, not by the child once it runs (a wait would take the run before's "running" and
// signal the new runner before it has set up).
TEST_F(FmgsRunTest, TheOutputOfTheRunBeforeIsGoneOnceAProgramIsStarted)
{
    folder.Write("out", "fmgsrun: running on the record before\n");
    folder.Write("err", "an error of the run before\n");
    const pid_t child = StartProgram({"/bin/sleep", "0.3"}, folder);
    ASSERT_GT(child, 0);
    EXPECT_EQ(Output(), "");
    std::stringstream errors;
    errors << std::ifstream(folder.Path("err")).rdbuf();
    EXPECT_EQ(errors.str(), "");
    EXPECT_EQ(FinishProgram(child, folder).status, 0);
}

TEST_F(FmgsRunTest, HelpAndUnknownOptions)
{
    const ProgramRun help = Run({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.output.rfind("Usage: fmgsrun [--help] [--run-folder DIR] [--restore FILE] [--save FILE]\n", 0), 0u)
        << help.output;
    const ProgramRun unknown = Run({"--record"});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_NE(unknown.errors.find("unknown option --record"), std::string::npos) << unknown.errors;
    EXPECT_NE(unknown.errors.find("Usage: fmgsrun [--help]"), std::string::npos);
    const ProgramRun noFolder = Run({"--run-folder"});
    EXPECT_EQ(noFolder.status, 2);
    EXPECT_NE(noFolder.errors.find("--run-folder needs a folder"), std::string::npos) << noFolder.errors;
    const ProgramRun noFile = Run({"--save"});
    EXPECT_EQ(noFile.status, 2);
    EXPECT_NE(noFile.errors.find("--save needs a file name"), std::string::npos) << noFile.errors;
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

// The runner's MCDU pages appear in the A320 panels' screen copy; a key of the
// A320 panels' key record changes the page; SIGTERM ends it and it detaches.
TEST_F(FmgsRunTest, RunsTheComputerOverALiveRecordUntilTerminated)
{
    QX_P_0001_02_Shm shm;
    ASSERT_TRUE(shm.IsConnected()) << shm.GetErrorString();
    GenericSimSharedMemory& record = *shm.GetSharedRecord();
    PrepareRecord(record);

    const std::string program = Program();
    const char* const argv[] = {program.c_str(), nullptr};
    char error[256];
    const pid_t child = plat::SpawnProcess(argv, error, sizeof(error));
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

// A host that left the options block empty: the runner reads Options.ini of its folder into it
// and says so; an A330 there is run as the A320-family fit of the panels.
TEST_F(FmgsRunTest, AnEmptyOptionsBlockIsFilledFromOptionsIni)
{
    QX_P_0001_02_Shm shm;
    ASSERT_TRUE(shm.IsConnected()) << shm.GetErrorString();
    GenericSimSharedMemory& record = *shm.GetSharedRecord();
    PrepareRecord(record);
    folder.Write("Options.ini", "[MAIN_OPTIONS]\nUNITS = LBS\n\n[OPTIONS]\nIterationRate = 30\nAIRCRAFT = A330_200\n");
    const ProgramRun run = RunBriefly({});
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_NE(run.output.find("fmgsrun: the options block was empty: read Options.ini (aircraft 8, lbs)"),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("Plandor's panels are the A320-family fit: running as type 13"), std::string::npos);
    EXPECT_EQ(record.environment.OptAircraft, 13);
    EXPECT_EQ(record.environment.OptUnitsKg, 0);

    // A filled block is the host's: it stays as it is, and nothing is said.
    record.environment.OptAircraft = 12;
    const ProgramRun filled = RunBriefly({});
    EXPECT_EQ(filled.output.find("Options.ini"), std::string::npos) << filled.output;
    EXPECT_EQ(record.environment.OptAircraft, 12);
}

TEST_F(FmgsRunTest, WithoutOptionsIniAnEmptyBlockIsReportedAndTheRunGoesOn)
{
    QX_P_0001_02_Shm shm;
    ASSERT_TRUE(shm.IsConnected()) << shm.GetErrorString();
    PrepareRecord(*shm.GetSharedRecord());
    const ProgramRun run = RunBriefly({});
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.errors.find("the options block is empty and Options.ini could not be read"), std::string::npos)
        << run.errors;
    EXPECT_NE(run.output.find("fmgsrun: running"), std::string::npos);
}

// --save writes both plans when the runner ends and --restore starts from them; a missing or a
// foreign file is reported and the computer starts clean.
TEST_F(FmgsRunTest, SavesAndRestoresASnapshotAndReportsABadOne)
{
    QX_P_0001_02_Shm shm;
    ASSERT_TRUE(shm.IsConnected()) << shm.GetErrorString();
    PrepareRecord(*shm.GetSharedRecord());
    const std::string snapshot = folder.Path("plans.qxf");
    const ProgramRun saved = RunBriefly({"--save", snapshot});
    EXPECT_EQ(saved.status, 0) << saved.errors;
    EXPECT_NE(saved.output.find("fmgsrun: saved the flight plans into " + snapshot), std::string::npos) << saved.output;
    std::stringstream text;
    text << std::ifstream(snapshot).rdbuf();
    EXPECT_NE(text.str().find("[FMGS_ACT]"), std::string::npos);
    EXPECT_NE(text.str().find("[FMGS_SEC]"), std::string::npos);

    const ProgramRun restored = RunBriefly({"--restore", snapshot});
    EXPECT_EQ(restored.status, 0);
    EXPECT_NE(restored.output.find("fmgsrun: restored the flight plans of " + snapshot), std::string::npos)
        << restored.output << restored.errors;

    const ProgramRun missing = RunBriefly({"--restore", folder.Path("none.qxf")});
    EXPECT_EQ(missing.status, 0);
    EXPECT_NE(missing.errors.find("none.qxf: cannot open the file: starting with empty flight plans"), std::string::npos)
        << missing.errors;
    folder.Write("foreign.qxf", "[COCKPIT]\nHYD0 = TRUE\n");
    const ProgramRun foreign = RunBriefly({"--restore", folder.Path("foreign.qxf")});
    EXPECT_NE(foreign.errors.find("not a snapshot file (no [FMGS_ACT] section)"), std::string::npos) << foreign.errors;
    EXPECT_NE(foreign.output.find("fmgsrun: running"), std::string::npos);

    const ProgramRun unwritable = RunBriefly({"--save", folder.Path("no/such/folder/plans.qxf")});
    EXPECT_EQ(unwritable.status, 1);
    EXPECT_NE(unwritable.errors.find("not written whole (No such file or directory)"), std::string::npos)
        << unwritable.errors;

    // A device at the name (/dev/full) is never replaced by a snapshot.
    const ProgramRun device = RunBriefly({"--save", "/dev/full"});
    EXPECT_EQ(device.status, 1);
    EXPECT_EQ(device.output.find("fmgsrun: saved the flight plans"), std::string::npos) << device.output;
    EXPECT_NE(device.errors.find("--save /dev/full: the flight plans were not written whole (File exists)"),
              std::string::npos)
        << device.errors;
    struct stat full {};
    ASSERT_EQ(stat("/dev/full", &full), 0);
    EXPECT_TRUE(S_ISCHR(full.st_mode));
}

// A save replaces the snapshot before it only once the new one is written whole: a good save takes
// its place and keeps its mode, a save that fails half way (the disk fills; a file size limit
// below the snapshot's size stands in for that) leaves it as it was and nothing beside it.
TEST_F(FmgsRunTest, ASaveReplacesTheSnapshotBeforeOnlyWhenWrittenWhole)
{
    QX_P_0001_02_Shm shm;
    ASSERT_TRUE(shm.IsConnected()) << shm.GetErrorString();
    PrepareRecord(*shm.GetSharedRecord());
    const std::string snapshot = folder.Write("plans.qxf", "[FMGS_ACT]\nthe snapshot before\n");
    ASSERT_EQ(chmod(snapshot.c_str(), 0640), 0);
    const ProgramRun saved = RunBriefly({"--save", snapshot});
    EXPECT_EQ(saved.status, 0) << saved.errors;
    const std::string whole = Contents(snapshot);
    EXPECT_EQ(whole.find("the snapshot before"), std::string::npos) << whole;
    EXPECT_NE(whole.find("[FMGS_SEC]"), std::string::npos) << whole;
    struct stat info {};
    ASSERT_EQ(stat(snapshot.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, mode_t{0640});
    // 2 KiB: under the snapshot of the empty plans (about 4.9 KiB), over what the runner writes to
    // its output and error files (about 1.5 KiB). Past the limit a write fails with EFBIG once
    // SIGXFSZ is ignored; the runner inherits both.
    ASSERT_GT(whole.size(), 2048U);
    rlimit before {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    const rlimit small {2048, before.rlim_max};
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const ProgramRun cut = RunBriefly({"--save", snapshot});
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, handler);
    EXPECT_EQ(cut.status, 1) << cut.errors;
    EXPECT_EQ(cut.output.find("fmgsrun: saved the flight plans"), std::string::npos) << cut.output;
    EXPECT_NE(cut.errors.find("--save " + snapshot + ": the flight plans were not written whole ("), std::string::npos)
        << cut.errors;
    EXPECT_NE(cut.errors.find("File too large"), std::string::npos) << cut.errors;
    EXPECT_EQ(Contents(snapshot), whole);
    size_t besideFiles = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Root())) {
        besideFiles += entry.path().filename().string().rfind("plans.qxf.", 0) == 0 ? 1 : 0;
    }
    EXPECT_EQ(besideFiles, 0U);
}

} // namespace
