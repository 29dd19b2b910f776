/*
 * Runs small shell scripts as child processes and checks how their exit status, their stopping and
 * a failed start are reported. Each script is written to a temporary folder and started through a
 * null-terminated argument list. Where a test must wait for a process to reach a state, it polls
 * the Linux /proc entries instead of trusting one fixed sleep.
 */
#include "platform/ChildProcess.h"

#include "platform/Process.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace {

// A script in the folder that runs the given shell body (the script is the program started).
std::string Script(TempFolder& folder, const char* name, const char* body)
{
    const std::string path = folder.Path(name);
    // The temporary stream closes at the end of this statement. Linux refuses to execute a file
    // that is still open for writing, so the script must be closed before it is started.
    std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    return path;
}

} // namespace

TEST(ChildProcess, KeepsTheExitStatusEvenWhenOtherStartsAreCollected)
{
    TempFolder folder;
    // The space and the semicolon in the name work only if the path reaches the system as one
    // piece, not split by a shell.
    const std::string program = Script(folder, "ends; with 3", "exit 3");
    plat::ChildProcess child;
    const char* argv[] = {program.c_str(), nullptr};
    ASSERT_TRUE(child.Start(argv)) << child.ErrorText();
    // An object that already holds a start refuses a second one.
    EXPECT_FALSE(child.Start(argv));
    // Programs started the other way end and are collected while this one has ended unasked
    // (a zombie until its owner asks): their waiting leaves its exit status alone.
    const std::string stat = "/proc/" + std::to_string(child.Id()) + "/stat";
    const auto zombie = [&] {
        std::string text;
        std::getline(std::ifstream(stat), text);
        // The stat line reads as number, name in brackets, then state. The name may itself hold
        // spaces or brackets, so the last closing bracket is the one to look behind.
        const size_t close = text.rfind(')');
        return close != std::string::npos && text.compare(close, 3, ") Z") == 0;
    };
    for (int attempt = 0; attempt < 1000 && !zombie(); ++attempt) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(zombie());
    for (int start = 0; start < 3; ++start) {
        const char* const quick[] = {"/bin/true", nullptr};
        char error[256];
        const pid_t other = plat::StartProcess(quick, error, sizeof(error));
        ASSERT_GT(other, 0) << error;
        const std::string entry = "/proc/" + std::to_string(other);
        // The entry disappears only once the ended process has been collected, so this waits for
        // the collection, for about 10 seconds at most.
        for (int attempt = 0; attempt < 1000 && std::filesystem::exists(entry); ++attempt) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    EXPECT_FALSE(child.IsRunning());
    EXPECT_EQ(child.ExitStatus(), 3);
}

TEST(ChildProcess, StopEndsAProgramThatIgnoresTheTerminateSignal)
{
    TempFolder folder;
    const std::string stubborn = Script(folder, "stubborn", "trap '' TERM\nwhile :; do sleep 0.1; done");
    // exec replaces the shell with sleep, so the signal reaches the sleeping program itself.
    const std::string polite = Script(folder, "polite", "exec sleep 30");
    plat::ChildProcess first;
    plat::ChildProcess second;
    const char* stubbornArgv[] = {stubborn.c_str(), nullptr};
    const char* politeArgv[] = {polite.c_str(), nullptr};
    ASSERT_TRUE(first.Start(stubbornArgv)) << first.ErrorText();
    ASSERT_TRUE(second.Start(politeArgv)) << second.ErrorText();
    EXPECT_TRUE(first.IsRunning());
    second.Stop();
    // A program ended by a signal reports 128 plus the signal's number: 143 for the terminate
    // signal, and 137 below for the kill signal that cannot be ignored.
    EXPECT_EQ(second.ExitStatus(), 128 + 15);
    first.Stop();
    EXPECT_FALSE(first.IsRunning());
    EXPECT_EQ(first.ExitStatus(), 128 + 9);
}

TEST(ChildProcess, MissingProgramIsReported)
{
    plat::ChildProcess child;
    const char* argv[] = {"/nonexistent/fmgsrun", nullptr};
    // The failure must come back from Start itself, with the path in the error text, and leave the
    // object as never started.
    EXPECT_FALSE(child.Start(argv));
    EXPECT_NE(std::string(child.ErrorText()).find("/nonexistent/fmgsrun"), std::string::npos);
    EXPECT_FALSE(child.WasStarted());
    EXPECT_FALSE(child.IsRunning());
}
