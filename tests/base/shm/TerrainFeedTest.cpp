// The test terrain feeder as a second process beside a program attached to the terrain record.
#include "base/shm/CTrnShm.h"

#include "support/BuildPaths.h"
#include "support/ProgramRun.h"
#include "support/RecordNamesTest.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Runs the built feeder program as a child process and checks its exit status, its error text and
// what it leaves in the terrain record.
class TerrainFeedTest : public RecordNamesTest {
protected:
    void SetUp() override
    {
        program = std::string(buildpaths::BuildFolder()) + "/tools/terrainfeed";
        if (access(program.c_str(), X_OK) != 0) {
            // A skip raised in SetUp keeps the test body from running, so Feed is not called
            // without an executable.
            GTEST_SKIP() << "terrainfeed is not built";
        }
    }

    // Runs the feeder with args (it inherits this test's suffix).
    ProgramRun Feed(std::vector<std::string> args)
    {
        args.insert(args.begin(), program);
        return RunProgram(std::move(args), folder);
    }

    std::string program;
    TempFolder folder;
};

TEST_F(TerrainFeedTest, WritesTheTerrainIntoTheLiveRecordWithoutCountingItselfIn)
{
    CTrnShm shm;
    // The record stays attached while the feeder runs, so the checks below read what the other
    // process wrote.
    TrnShmSpace* record = shm.GetRecord();
    ASSERT_NE(record, nullptr);
    const ProgramRun run = Feed({"--spacing", "2", "--centre", "70", "80"});
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(record->TerrainUpdateCounter, 1u);
    EXPECT_EQ(record->CentreRow, 70);
    EXPECT_EQ(record->CentreColumn, 80);
    // Spacing 2 means two arc minutes, 2/60 of a degree, between neighbouring columns, with
    // latitude falling as the column number grows.
    EXPECT_NEAR(record->TerrainGrid[70][80].Latitude - record->TerrainGrid[70][81].Latitude, 2.0 / 60.0, 1e-9);
    EXPECT_EQ(record->AttachCount, 1u);
    EXPECT_EQ(Feed({"--counter-only"}).status, 0);
    EXPECT_EQ(record->TerrainUpdateCounter, 2u);
}

TEST_F(TerrainFeedTest, NeverCreatesARecordAndRefusesBadOptions)
{
    // No CTrnShm is made in this test, so there is no record to find and the status is 1.
    const ProgramRun missing = Feed({});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.errors.find(TerrainName()), std::string::npos) << missing.errors;
    EXPECT_FALSE(Exists(TerrainName()));
    // Bad options give 2 even without a record, which sets them apart from the missing record's 1.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--spacing", "0"}, {"--spacing", "x"}, {"--centre", "149", "3"}, {"--latitude", "95"}, {"--what"}}) {
        EXPECT_EQ(Feed(args).status, 2) << args[0];
    }
    EXPECT_FALSE(Exists(TerrainName()));
}

} // namespace
