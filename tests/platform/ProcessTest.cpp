#include "platform/Process.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/wait.h>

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
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_EQ(WEXITSTATUS(status), 0);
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
