// Runs the real Quindle program (offscreen) against a record of this test alone, with this test
// as the main program writing the banner fields.
#include "base/shm/QX_P_0001_02_Shm.h"
#include "support/RecordNamesTest.h"
#include "base/text/TextFunctions.h"
#include "platform/MonotonicClock.h"
#include "platform/Process.h"
#include "support/BuildPaths.h"

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sys/wait.h>

namespace {

constexpr int64_t kMillisecond = 1000000;
constexpr int64_t kDeadline = 20000 * kMillisecond; // generous: sanitizer builds start slowly

bool WaitFor(const std::function<bool()>& condition, int64_t deadline = kDeadline)
{
    plat::MonotonicClock& clock = plat::MonotonicClock::Instance();
    const int64_t end = clock.NowNanoseconds() + deadline;
    while (!condition()) {
        if (clock.NowNanoseconds() > end) {
            return false;
        }
        clock.Sleep(10 * kMillisecond);
    }
    return true;
}

// Exit status once the program has ended, -1 while it runs.
int ExitStatus(pid_t pid)
{
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) != pid) {
        return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

class QuindleRun : public RecordNamesTest {
protected:
    void SetUp() override
    {
        host = std::make_unique<QX_P_0001_02_Shm>();
        ASSERT_TRUE(host->IsConnected()) << host->GetErrorString();
        block = &host->GetSharedRecord()->control;
        // What the main program does before it starts the banner.
        SafeCopy(block->BannerItemText, "QX-P-0001-2 test", sizeof(block->BannerItemText));
        block->BannerPercent = 5;
        const std::string program = std::string(buildpaths::BuildFolder()) + "/bin/Quindle";
        const char* argv[] = {program.c_str(), nullptr};
        char error[256];
        pid = plat::SpawnProcess(argv, error, sizeof(error));
        ASSERT_GT(pid, 0) << error;
        ASSERT_TRUE(WaitFor([&] { return host->GetAttachCount() == 2; })) << "the banner never attached";
    }
    void TearDown() override
    {
        if (pid > 0 && ExitStatus(pid) < 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }
    // Progress as the main program writes it: a message and a step per write, 100 ms apart.
    void Feed(int steps)
    {
        for (int i = 1; i <= steps; ++i) {
            char message[64];
            SafeSprintf(message, sizeof(message), "Step %d loaded", i);
            SafeCopy(block->BannerMessageText, message, sizeof(block->BannerMessageText));
            block->BannerPercent += 90 / steps;
            plat::MonotonicClock::Instance().Sleep(100 * kMillisecond);
        }
    }

    std::unique_ptr<QX_P_0001_02_Shm> host;
    ControlBlock* block = nullptr;
    pid_t pid = -1;
};

} // namespace

TEST_F(QuindleRun, ClosesByItselfAfterACleanFinish)
{
    Feed(5);
    EXPECT_EQ(host->GetAttachCount(), 2u);
    SafeCopy(block->BannerMessageText, "Loading complete", sizeof(block->BannerMessageText));
    block->BannerDone = 1;
    int status = -1;
    EXPECT_TRUE(WaitFor([&] { return (status = ExitStatus(pid)) >= 0; })) << "the banner did not close";
    EXPECT_EQ(status, 0);
    pid = -1;
    EXPECT_EQ(host->GetAttachCount(), 1u);
}

TEST_F(QuindleRun, StaysOpenAfterAWarningUntilClosed)
{
    Feed(3);
    SafeCopy(block->BannerMessageText, "Navigation data missing", sizeof(block->BannerMessageText));
    block->BannerWarning = 1;
    block->BannerDone = 1;
    // Well past the 2.5 s after which a clean finish would have closed it.
    plat::MonotonicClock::Instance().Sleep(4000 * kMillisecond);
    EXPECT_EQ(ExitStatus(pid), -1);
    EXPECT_EQ(host->GetAttachCount(), 2u);
    // The user closes it (a terminate signal closes the window the same way).
    kill(pid, SIGTERM);
    int status = -1;
    EXPECT_TRUE(WaitFor([&] { return (status = ExitStatus(pid)) >= 0; }));
    EXPECT_EQ(status, 0);
    pid = -1;
    EXPECT_EQ(host->GetAttachCount(), 1u);
}
