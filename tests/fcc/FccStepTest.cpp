// Runs the built fccstep on its example scripts and on broken scripts.
#include "support/ProgramRun.h"
#include "support/TempFolder.h"
#include "support/BuildPaths.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using StepRun = ProgramRun;

// Runs the program as a separate process and judges it by exit status, error text and CSV output.
// Scripts come from the source tree or are written to a temporary folder that belongs to the test.
class FccStepTest : public ::testing::Test {
protected:
    // Skipping in SetUp also keeps the test body from running, so a build without the program
    // reports skipped tests instead of failures.
    void SetUp() override
    {
        if (*buildpaths::FccStep() == '\0') {
            GTEST_SKIP() << "fccstep is not built";
        }
    }

    // The program's own path is the first argument, followed by the computer name and the script
    // path. The default computer is the A330, so A320 tests must name theirs.
    StepRun Step(const std::string& script, const char* computer = "a330")
    {
        std::vector<std::string> args = {buildpaths::FccStep(), "--computer", computer, script};
        return RunProgram(std::move(args), folder);
    }

    std::string Example(const char* name) { return std::string(buildpaths::SourceFolder()) + "/tools/fccstep/" + name; }

    std::string Script(const std::string& text)
    {
        const std::string path = folder.Path("script.fcc");
        // The stream is a temporary that closes at the end of this statement, so the text is fully
        // written before the program opens it.
        std::ofstream(path) << text;
        return path;
    }

    // The columns of the last CSV line.
    static std::vector<std::string> LastLine(const std::string& output)
    {
        std::istringstream lines(output);
        std::string line, last;
        while (std::getline(lines, line)) {
            // Lines starting with # are messages mixed into the output, such as mode changes, and
            // are not data.
            if (!line.empty() && line[0] != '#') {
                last = line;
            }
        }
        std::vector<std::string> columns;
        std::istringstream cells(last);
        for (std::string cell; std::getline(cells, cell, ',');) {
            columns.push_back(cell);
        }
        return columns;
    }

    // Runs an example script; its output and its last line's columns.
    std::vector<std::string> RunExample(const char* name, std::string& output, const char* computer = "a330")
    {
        const StepRun run = Step(Example(name), computer);
        EXPECT_EQ(run.status, 0) << run.errors;
        output = run.output;
        std::vector<std::string> last = LastLine(run.output);
        // Pads a short or missing line with empty cells, so a test that indexes by column fails on
        // its comparison instead of reading past the end.
        last.resize(kA320Columns);
        return last;
    }

    static constexpr size_t kA320Columns = 35;
    TempFolder folder;
};

// Positions in an A330 output line, counted from 0. Cycle and Time are the same for the A320
// computers.
enum Column { Cycle, Time, Mode, LawActive, Pitch, Roll, Yaw, TrimRate, TrimActive, StallSpeed, Configuration };

TEST_F(FccStepTest, NormalToDirect)
{
    std::string output;
    const auto last = RunExample("normal-to-direct.fcc", output);
    // The alternate mode is only passed through, so it is looked for in the messages; the last
    // line already shows mode 0.
    EXPECT_NE(output.find("# QXP0001_02_FlightControlComputer: Entering Alternate Mode"), std::string::npos);
    EXPECT_EQ(last[Cycle], "104");
    EXPECT_EQ(last[Mode], "0");
    EXPECT_EQ(last[LawActive], "1");
    EXPECT_EQ(last[TrimActive], "0");  // never in direct law
    EXPECT_GT(std::stod(last[StallSpeed]), 70.0);
}

TEST_F(FccStepTest, AirDataLossAndRecovery)
{
    std::string output;
    const auto last = RunExample("air-data-loss.fcc", output);
    // The last line shows mode 2 again, so the message is the only trace of the invalid phase in
    // between.
    EXPECT_NE(output.find("Entering Invalid Mode"), std::string::npos);
    EXPECT_EQ(last[Mode], "2");
    EXPECT_NEAR(std::stod(last[Roll]), -0.2, 1e-3);  // faded in again
}

TEST_F(FccStepTest, ApproachWithTrim)
{
    std::string output;
    const auto last = RunExample("approach-with-trim.fcc", output);
    EXPECT_EQ(last[Configuration], "5");
    EXPECT_EQ(last[TrimRate], "-0.1");
    EXPECT_EQ(last[TrimActive], "1");
}

TEST_F(FccStepTest, BadLinesStopBeforeAnyCycle)
{
    const struct {
        const char* script;
        const char* error;
    } kCases[] = {
        {"step 1 0.1\nfly 3\n", "line 2: unknown command fly"},
        {"step 0 0.1\n", "line 1: count must be a whole number from 1"},
        {"step 1 0.1x\n", "line 1: malformed number 0.1x"},
        {"signal 5 44 1 3\n", "line 1: bus must be 1 to 4"},
        {"signal 1 127 1 3\n", "line 1: signal must be 0 to 126"},
        {"\r\n# comment\nsignal 1 56 1 3\n", "line 3: signal 56 is not on bus 1"},
        {"signal 1 44 1 77\n", "line 1: LRI must be 0 to 76"},
        {"signal 1 44 1 3 3\n", "line 1: slot must be 0 to 2"},
        {"discrete 3 56 8 1 28\n", "line 1: bit must be 0 to 7"},
        {"input Throttle 1\n", "line 1: unknown input Throttle"},
        {"set NoSuchField 1\n", "line 1: unknown field NoSuchField"},
        {"set Mach\n", "line 1: set needs NAME VALUE"},
    };
    for (const auto& c : kCases) {
        const StepRun run = Step(Script(c.script));
        EXPECT_EQ(run.status, 2) << c.script;
        EXPECT_EQ(run.errors, std::string(c.error) + "\n") << c.script;
        EXPECT_EQ(run.output, "") << c.script;
    }
}

TEST_F(FccStepTest, HostileNumbersAreAccepted)
{
    // The words nan and inf are read as numbers, unlike 0.1x above, and the carriage returns at
    // the line ends are accepted.
    const StepRun run = Step(Script("set Mach nan\r\nsignal 1 44 inf 3\r\ninput Powered 1\r\nstep 2 0.05\r\n"));
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(LastLine(run.output)[Cycle], "2");
}

// The A320 computers' columns.
enum A320Column {
    // Numbering starts at 2, after the shared Cycle and Time. Columns 15 to 18 have no name here,
    // so Elevator restarts the count at 19; a new output column before any of these shifts the
    // rest.
    PitchLaw = 2, RollLaw, State, Cause1, Cause2, Cause3, Cause4, Cause5, ModeState, W0, W1, W2, Fade,
    Elevator = 19, Trim, Inhibit1, Inhibit2, Aileron, Speed0, Speed2, Speed4, Speed6, Speed8, VlsFactor
};

TEST_F(FccStepTest, ElacTakeOff)
{
    std::string output;
    const auto last = RunExample("elac-takeoff.fcc", output, "elac1");
    EXPECT_EQ(last[Cycle], "80");
    EXPECT_EQ(last[PitchLaw], "2");
    EXPECT_EQ(last[RollLaw], "2");
    EXPECT_EQ(last[ModeState], "2");
    // 8 s of fading at 0.2/s from the first airborne cycle.
    EXPECT_NEAR(std::stod(last[W2]), 1.0, 1e-9);
    EXPECT_NEAR(std::stod(last[VlsFactor]), 1.23, 1e-9);
    // Cycle 17 at 2.125 s is the first fading step: 0.125 s x 0.2 = 0.025 has moved from W0 to W2,
    // leaving 0.975. The leading line break keeps the match at the start of a line.
    EXPECT_NE(output.find("\n17,2.125,2,2,2,0,0,0,0,0,1,0.975,0,0.025,"), std::string::npos);  // state 1
}

TEST_F(FccStepTest, ElacLanding)
{
    std::string output;
    const auto last = RunExample("elac-landing.fcc", output, "elac2");
    EXPECT_EQ(last[PitchLaw], "2");
    EXPECT_EQ(last[ModeState], "0");
    EXPECT_EQ(last[Trim], "0");  // ground hold: the stabiliser position, 0
}

TEST_F(FccStepTest, SecDegradesToAlternateThenDirect)
{
    std::string output;
    const auto last = RunExample("sec-degrade.fcc", output, "sec1");
    EXPECT_EQ(last[Cycle], "24");
    EXPECT_EQ(last[PitchLaw], "0");
    EXPECT_EQ(last[RollLaw], "0");
    EXPECT_EQ(last[Cause1], "1");
    EXPECT_EQ(last[Cause4], "1");
    // The stage in between: at cycle 16, 2 s in, pitch law 1 with cause 1 alone. The last line
    // then shows law 0 with cause 4 added.
    EXPECT_NE(output.find("\n16,2,1,0,2,1,0,0,0,0,"), std::string::npos) << output;
}

TEST_F(FccStepTest, A320ScriptChecks)
{
    // The computer decides which commands and names are valid: freeze and system are refused for
    // the A330, and PitchStick is not an input of a SEC.
    const struct {
        const char* computer;
        const char* script;
        const char* error;
    } kCases[] = {
        {"elac1", "system LawHold1 256\n", "line 1: LawHold1 needs a whole number from 0 to 255"},
        {"sec3", "system Nothing 1\n", "line 1: unknown system Nothing"},
        {"sec2", "input PitchStick 1\n", "line 1: unknown input PitchStick"},
        {"elac2", "freeze 1\n", "line 1: freeze takes no arguments"},
        {"a330", "freeze\n", "line 1: freeze needs an A320 computer"},
        {"a330", "system LawHold1 1\n", "line 1: system needs an A320 computer"},
    };
    for (const auto& c : kCases) {
        const StepRun run = Step(Script(c.script), c.computer);
        EXPECT_EQ(run.status, 2) << c.script;
        EXPECT_EQ(run.errors, std::string(c.error) + "\n") << c.script;
    }
    // The script itself is valid, so status 2 here comes from the computer name.
    const StepRun bad = Step(Script("step 1 0.1\n"), "sec4");
    EXPECT_EQ(bad.status, 2);
}

TEST_F(FccStepTest, A320FreezeAndHostileInputs)
{
    // Two steps run frozen and two after unfreeze, the latter with a step of 1e6 s, which gives
    // the four cycles expected below.
    const StepRun run = Step(Script("signal 1 44 nan 1\nset AircraftWeight inf\ninput RollCommand inf\n"
                                    "system HighSpeedWeight nan\nfreeze\nstep 2 0.125\nunfreeze\nstep 2 1e6\n"),
                             "elac1");
    EXPECT_EQ(run.status, 0) << run.errors;
    const auto last = LastLine(run.output);
    ASSERT_EQ(last.size(), kA320Columns);
    EXPECT_EQ(last[Cycle], "4");
    // Searches the printed text of each column, so a bad value is caught even in the columns
    // without a name.
    for (size_t i = 0; i < last.size(); ++i) {
        EXPECT_EQ(last[i].find("nan"), std::string::npos) << i;
        EXPECT_EQ(last[i].find("inf"), std::string::npos) << i;
    }
}

} // namespace
