/*
 * Checks the state machine that background tasks share: Run looks at the state and calls one of
 * five handlers, which a derived task overrides. The base OnStart sets the step to zero and the
 * base OnWorking counts it up, so an override has to call them to keep the count. Activate needs
 * both a record and a manager before the task is active.
 */
#include "fmgs/route/CBkgTask.h"

#include "fmgs/route/CRouteManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Records which operation each Run reached.
class ProbeTask : public CBkgTask {
public:
    ProbeTask(const char* source = "%Z% Probe QX0000:01 Probe.cpp $Revision: 1.1 $", const char* header = "")
        : CBkgTask(source, header)
    {
    }
    // State is set directly, so each handler is reached without running a whole task.
    void RunIn(int32_t state)
    {
        State = state;
        Run();
    }
    void OnIdle() override { calls += "I"; }
    void OnStart() override
    {
        CBkgTask::OnStart();
        calls += "S";
    }
    void OnWorking() override
    {
        CBkgTask::OnWorking();
        calls += "W";
    }
    void OnFailed() override { calls += "F"; }
    void OnComplete() override { calls += "C"; }

    std::string calls;
};

TEST(CBkgTaskTest, RunDispatchesOnTheState)
{
    struct Case {
        int32_t state;
        const char* calls;
    };
    // States 1 to 5 have a handler each; 0, 6 and -1 must call none.
    for (const Case c : {Case{1, "S"}, Case{2, "W"}, Case{3, "C"}, Case{4, "F"}, Case{5, "I"}, Case{0, ""},
                         Case{6, ""}, Case{-1, ""}}) {
        ProbeTask task;
        task.RunIn(c.state);
        EXPECT_EQ(task.calls, c.calls) << c.state;
    }
}

TEST(CBkgTaskTest, TheBaseStepsStartAtZeroAndCountUp)
{
    ProbeTask task;
    task.RunIn(2);
    task.RunIn(2);
    EXPECT_EQ(task.GetStep(), 2);
    task.RunIn(1);
    EXPECT_EQ(task.GetStep(), 0);
}

TEST(CBkgTaskTest, ActivateNeedsBothPointersAndStartsTheCountsAtZero)
{
    auto record = std::make_unique<RoutePageInterface>();
    auto manager = std::make_unique<CRouteManager>();
    ProbeTask task;
    EXPECT_FALSE(task.IsActive());
    task.Activate(nullptr, manager.get());
    EXPECT_FALSE(task.IsActive());
    EXPECT_NE(std::string(task.GetErrorText()).find("CBkgTask::Activate"), std::string::npos);
    // Raises the step to 1, so the zero after the valid Activate is a real reset.
    task.RunIn(2);
    task.Activate(record.get(), manager.get());
    EXPECT_TRUE(task.IsActive());
    EXPECT_EQ(task.GetStep(), 0);
    EXPECT_EQ(task.GetSlotCount(), 0);
}

TEST(CBkgTaskTest, TheIdentificationStringsAreKeptToTheirBuffers)
{
    // An identification longer than its buffer is cut to leave room for the terminator, and a null
    // one reads as empty text.
    const std::string longIdent(300, 'x');
    ProbeTask task(longIdent.c_str(), nullptr);
    EXPECT_EQ(std::string(task.GetSourceIdent()), std::string(CBkgTask::kIdentSize - 1, 'x'));
    EXPECT_STREQ(task.GetHeaderIdent(), "");
}

} // namespace
