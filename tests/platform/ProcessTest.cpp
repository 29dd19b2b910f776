#include "platform/Process.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace {
// True once the process table has no entry for pid: the program has ended and its exit status
// has been collected (a zombie keeps its entry). Gives up after ten seconds.
bool GoneFromProcessTable(pid_t pid)
{
    const std::string entry = "/proc/" + std::to_string(pid);
    for (int attempt = 0; attempt < 1000 && std::filesystem::exists(entry); ++attempt) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return !std::filesystem::exists(entry);
}
} // namespace

TEST(Process, StartsTheExactFileWithoutAShell)
{
    TempFolder folder;
    // A name a shell would split and run as two commands.
    const std::string program = folder.Path("my prog 'x'; touch pwned");
    const std::string marker = folder.Path("ran");
    std::ofstream(program) << "#!/bin/sh\necho \"$1\" > \"$2\"\n";
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    const char* argv[] = {program.c_str(), "a; b", marker.c_str(), nullptr};
    char error[256];
    const pid_t pid = plat::StartProcess(argv, error, sizeof(error));
    ASSERT_GT(pid, 0) << error;
    ASSERT_TRUE(GoneFromProcessTable(pid));
    std::ifstream in(marker);
    std::string got;
    std::getline(in, got);
    EXPECT_EQ(got, "a; b");
    EXPECT_FALSE(std::filesystem::exists(folder.Path("pwned")));
    EXPECT_FALSE(std::filesystem::exists("pwned"));
}

TEST(Process, MissingProgramIsReported)
{
    const char* argv[] = {"/nonexistent/Quindle", nullptr};
    char error[256];
    EXPECT_EQ(plat::StartProcess(argv, error, sizeof(error)), -1);
    EXPECT_NE(std::string(error).find("/nonexistent/Quindle"), std::string::npos);
    const char* empty[] = {nullptr};
    EXPECT_EQ(plat::StartProcess(empty, error, sizeof(error)), -1);
}

// A starter that never asks again (Plandor after its banner has closed) keeps no zombie: programs
// that end at once, after a while and by a signal are all collected.
TEST(Process, AFinishedProgramIsCollectedWithoutAnotherStart)
{
    const char* const quick[] = {"/bin/true", nullptr};
    const char* const slower[] = {"/bin/sleep", "0.3", nullptr};
    const char* const killed[] = {"/bin/sh", "-c", "kill -9 $$", nullptr};
    for (const char* const* argv : {quick, slower, killed}) {
        char error[256];
        const pid_t pid = plat::StartProcess(argv, error, sizeof(error));
        ASSERT_GT(pid, 0) << error;
        EXPECT_TRUE(GoneFromProcessTable(pid)) << argv[0] << " stayed in the process table";
    }
}
