#include "base/loop/RTLoop.h"
#include "platform/FakeClock.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

constexpr int64_t kMillisecond = 1000000;

// A pump with a hook per call; by default each call lets 1 ms pass and finds no event.
class ScriptedPump final : public plat::EventPump {
public:
    explicit ScriptedPump(plat::FakeClock& c) : clock(c) {}
    bool DispatchPendingEvents() override
    {
        ++calls;
        if (onDispatch) {
            return onDispatch();
        }
        clock.Advance(kMillisecond);
        return false;
    }
    plat::FakeClock& clock;
    std::function<bool()> onDispatch;
    int calls = 0;
};

class TestLoop final : public RTLoop {
public:
    TestLoop(plat::Clock& clock, plat::EventPump& pump, int32_t rate) : RTLoop(clock, pump, rate) {}
    int32_t Iterate(int32_t frameIndex, int32_t state) override
    {
        ++frames;
        lastIndex = frameIndex;
        lastState = state;
        if (onFrame) {
            onFrame(frameIndex, state);
        }
        return 0;
    }
    std::function<void(int32_t, int32_t)> onFrame;
    int frames = 0;
    int32_t lastIndex = -1;
    int32_t lastState = -1;
};

// A 10 Hz loop on a fake clock: 100 ms periods, overrun threshold 102 ms.
class RTLoopTest : public ::testing::Test {
protected:
    // Runs until the given number of frames, with each Iterate taking callbackMs(frame number).
    uint32_t RunFrames(int count, const std::function<int64_t(int)>& callbackMs = nullptr)
    {
        loop.onFrame = [this, count, callbackMs](int32_t, int32_t) {
            if (callbackMs) {
                clock.Advance(callbackMs(loop.frames) * kMillisecond);
            }
            if (loop.frames >= count) {
                loop.Stop();
            }
        };
        loop.Start();
        return loop.Run();
    }
    RTLoopStatistics Statistics() const
    {
        RTLoopStatistics s{};
        loop.GetStatistics(s);
        return s;
    }

    plat::FakeClock clock;
    ScriptedPump pump{clock};
    TestLoop loop{clock, pump, 10};
};

} // namespace

TEST(RTLoopRate, OutOfRangeRatesGiveOneFramePerSecond)
{
    struct Case { int32_t rate; double period; };
    for (const Case& c : {Case{0, 1.0}, Case{-5, 1.0}, Case{2000, 1.0}, Case{1001, 1.0}, Case{1, 1.0},
                          Case{1000, 0.001}, Case{30, 33333333e-9}}) {
        plat::FakeClock clock;
        ScriptedPump pump(clock);
        RTLoop loop(clock, pump, c.rate);
        RTLoopTimerInfo info{};
        EXPECT_TRUE(loop.GetTimerInfo(info));
        EXPECT_EQ(info.hasPerformanceCounter, 1);
        EXPECT_DOUBLE_EQ(info.framePeriod, c.period) << "rate " << c.rate;
        EXPECT_EQ(loop.GetState(), RTLoop::kStopped);
    }
}

// A pump that can wait: between frames the loop rests in it until the next frame is due, so it asks
// for events only a few times a frame, and the frames keep their period.
TEST(RTLoopRest, TheLoopWaitsForTheNextFrameInsteadOfPolling)
{
    class RestingPump final : public plat::EventPump {
    public:
        explicit RestingPump(plat::FakeClock& c) : clock(c) {}
        // A look for events takes a microsecond; a loop that polls makes thousands a frame.
        bool DispatchPendingEvents() override
        {
            ++dispatches;
            clock.Advance(1000);
            return false;
        }
        void WaitForEvents(int64_t nanoseconds) override
        {
            ++waits;
            clock.Advance(nanoseconds);
        }
        plat::FakeClock& clock;
        int dispatches = 0;
        int waits = 0;
    };
    plat::FakeClock clock;
    RestingPump pump(clock);
    TestLoop loop(clock, pump, 20);
    loop.onFrame = [&](int32_t, int32_t) {
        clock.Advance(3 * kMillisecond);
        if (loop.frames == 100) {
            loop.Stop();
        }
    };
    loop.Start();
    EXPECT_EQ(loop.Run(), 100u);
    EXPECT_LE(pump.waits, 101);
    EXPECT_LE(pump.dispatches, 202);
    RTLoopStatistics s{};
    loop.GetStatistics(s);
    EXPECT_NEAR(s.interval, 0.05, 1e-5);
    EXPECT_EQ(s.intervalOverruns, 0u);
    EXPECT_EQ(s.callbackOverruns, 0u);
}

TEST_F(RTLoopTest, PendingEventsGoBeforeADueFrame)
{
    std::string order;
    // Ten events arrive, each 150 ms after the one before: every frame is long overdue, but none
    // runs while an event is waiting.
    pump.onDispatch = [&] {
        clock.Advance(kMillisecond);
        if (pump.calls <= 10) {
            clock.Advance(150 * kMillisecond);
            order += 'E';
            return true;
        }
        return false;
    };
    loop.onFrame = [&](int32_t, int32_t) {
        order += 'F';
        if (loop.frames == 2) {
            loop.Stop();
        }
    };
    loop.Start();
    EXPECT_EQ(loop.Run(), 2u);
    EXPECT_EQ(order, "EEEEEEEEEEFF");
}

TEST_F(RTLoopTest, AStreamOfEventsHoldsFramesBackIndefinitely)
{
    pump.onDispatch = [&] {
        clock.Advance(kMillisecond);
        if (pump.calls == 100000) {
            loop.Stop(); // from inside an event handler
        }
        return true;
    };
    loop.Start();
    EXPECT_EQ(loop.Run(), 0u);
    EXPECT_EQ(loop.frames, 0);
}

TEST_F(RTLoopTest, FramesAreMeasuredFromTheStartOfThePreviousOne)
{
    // A 150 ms Iterate: the next frame is due 100 ms after the start of the slow one, so it starts
    // at once (at the next 1 ms pump step); nothing is caught up.
    EXPECT_EQ(RunFrames(5, [](int) { return 150; }), 5u);
    const RTLoopStatistics s = Statistics();
    EXPECT_DOUBLE_EQ(s.interval, 0.151);
    EXPECT_EQ(s.callbackOverruns, 5u);
    EXPECT_EQ(s.frameCount, 5u);
    EXPECT_NEAR(s.accumulatedTime, 0.001 + 4 * 0.151, 1e-12);
}

TEST_F(RTLoopTest, IntervalOverrunsSkipTheFirstSeventeenFramesThenCountOncePer121)
{
    // Every frame but the first starts 151 ms after the previous one (threshold 102 ms).
    const auto slow = [](int) { return int64_t{150}; };
    struct Case { int frames; uint32_t overruns; };
    for (const Case& c : {Case{17, 0}, Case{18, 1}, Case{138, 1}, Case{139, 2}}) {
        plat::FakeClock caseClock;
        ScriptedPump casePump(caseClock);
        TestLoop caseLoop(caseClock, casePump, 10);
        caseLoop.onFrame = [&](int32_t, int32_t) {
            caseClock.Advance(slow(caseLoop.frames) * kMillisecond);
            if (caseLoop.frames >= c.frames) {
                caseLoop.Stop();
            }
        };
        caseLoop.Start();
        caseLoop.Run();
        RTLoopStatistics s{};
        caseLoop.GetStatistics(s);
        EXPECT_EQ(s.intervalOverruns, c.overruns) << c.frames << " frames";
        EXPECT_EQ(s.callbackOverruns, static_cast<uint32_t>(c.frames));
    }
}

TEST_F(RTLoopTest, PunctualFramesCountNoOverrun)
{
    RunFrames(200, [](int) { return 10; });
    const RTLoopStatistics s = Statistics();
    EXPECT_EQ(s.intervalOverruns, 0u);
    EXPECT_EQ(s.callbackOverruns, 0u);
    EXPECT_DOUBLE_EQ(s.interval, 0.101); // due after 100 ms, seen at the next 1 ms pump step
}

TEST_F(RTLoopTest, AveragesCoverWholeSixteenFrameWindows)
{
    // Frame n's Iterate takes n ms.
    const auto frameMs = [](int n) { return int64_t{n}; };
    RunFrames(15, frameMs);
    EXPECT_EQ(Statistics().averageCallbackTime, 0.0);
    loop.Initialise();
    loop.frames = 0;
    RunFrames(16, frameMs);
    EXPECT_NEAR(Statistics().averageCallbackTime, 0.0085, 1e-12);
    EXPECT_NEAR(Statistics().averageFrameTime, 0.0085, 1e-12);
    loop.Initialise();
    loop.frames = 0;
    RunFrames(40, frameMs);
    EXPECT_NEAR(Statistics().averageCallbackTime, 0.0245, 1e-12); // frames 17..32
    EXPECT_NEAR(Statistics().lastCallbackTime, 0.040, 1e-12);
    EXPECT_NEAR(Statistics().lastFrameTime, 0.040, 1e-12);
}

TEST_F(RTLoopTest, AFramesCallbackTimeGoesToTheSlotOfTheNextIndex)
{
    RunFrames(16, [](int n) { return int64_t{n}; });
    const RTLoopStatistics s = Statistics();
    // Frame 1 ran with index 0 and is stored at slot 1; frame 16 (index 15) wraps to slot 0.
    EXPECT_NEAR(s.callbackTimes[1], 0.001, 1e-12);
    EXPECT_NEAR(s.callbackTimes[15], 0.015, 1e-12);
    EXPECT_NEAR(s.callbackTimes[0], 0.016, 1e-12);
    EXPECT_EQ(loop.lastIndex, 15);
}

TEST_F(RTLoopTest, MaximaIgnoreTheFirstFiftyNineFrames)
{
    // 50 ms callbacks while settling, then 20 ms: the settling frames never reach the maxima.
    const auto settling = [](int n) { return int64_t{n <= 59 ? 50 : 20}; };
    RunFrames(61, settling);
    EXPECT_NEAR(Statistics().maximumCallbackTime, 0.020, 1e-12);
    EXPECT_NEAR(Statistics().maximumFrameTime, 0.020, 1e-12);

    // A reset starts the settling again.
    EXPECT_TRUE(loop.ResetStatistics());
    loop.frames = 0;
    RunFrames(30, [](int) { return int64_t{90}; });
    loop.frames = 0;
    RunFrames(29, [](int) { return int64_t{5}; });
    loop.frames = 0;
    RunFrames(2, [](int) { return int64_t{1}; });
    EXPECT_NEAR(Statistics().maximumCallbackTime, 0.001, 1e-12);
}

TEST_F(RTLoopTest, PausedFramesKeepComingWithTheirStateAndHideCallbackTimes)
{
    EXPECT_FALSE(loop.TogglePause()); // stopped stays stopped
    EXPECT_EQ(loop.GetState(), RTLoop::kStopped);
    loop.Start();
    EXPECT_TRUE(loop.TogglePause());
    EXPECT_EQ(loop.GetState(), RTLoop::kPaused);
    EXPECT_TRUE(loop.Start()); // Start leaves a paused loop paused
    EXPECT_EQ(loop.GetState(), RTLoop::kPaused);

    loop.onFrame = [&](int32_t, int32_t) {
        clock.Advance(5 * kMillisecond);
        if (loop.frames == 3) {
            EXPECT_FALSE(loop.TogglePause());
        } else if (loop.frames == 4) {
            loop.Stop();
        }
    };
    EXPECT_EQ(loop.Run(), 4u);
    EXPECT_EQ(loop.lastState, RTLoop::kRunning);
    EXPECT_NEAR(Statistics().lastCallbackTime, 0.005, 1e-12);

    std::string states;
    RTLoopStatistics whilePaused{};
    loop.onFrame = [&](int32_t, int32_t state) {
        states += static_cast<char>('0' + state);
        clock.Advance(5 * kMillisecond);
        if (loop.frames == 6) {
            loop.GetStatistics(whilePaused); // the bookkeeping of frame 5, a paused one
            loop.Stop();
        }
    };
    loop.Start();
    loop.TogglePause();
    loop.Run();
    EXPECT_EQ(states, "11");
    EXPECT_EQ(whilePaused.lastCallbackTime, 0.0);
    EXPECT_EQ(whilePaused.averageCallbackTime, 0.0);
    EXPECT_EQ(whilePaused.maximumCallbackTime, 0.0);
    EXPECT_NEAR(whilePaused.lastFrameTime, 0.005, 1e-12);
}

TEST_F(RTLoopTest, StopInsideIterateEndsRunAfterThatFrameAndAllowsANewRun)
{
    EXPECT_EQ(loop.Run(), 0u); // a stopped loop returns at once
    EXPECT_EQ(pump.calls, 0);

    EXPECT_EQ(RunFrames(3), 3u);
    EXPECT_EQ(Statistics().frameCount, 3u); // the stopping frame's bookkeeping is done
    EXPECT_EQ(loop.GetState(), RTLoop::kStopped);
    EXPECT_TRUE(loop.Stop());
    EXPECT_EQ(loop.GetState(), RTLoop::kStopped);

    // The total carries on across runs until the loop is initialised again.
    EXPECT_EQ(RunFrames(5), 5u);
    loop.Initialise();
    loop.frames = 0;
    EXPECT_EQ(RunFrames(2), 2u);
}

TEST_F(RTLoopTest, SetRateChangesTheFramePaceButNotTheReportedPeriod)
{
    loop.SetRate(0); // ignored
    loop.SetRate(20);
    RunFrames(3);
    EXPECT_DOUBLE_EQ(Statistics().interval, 0.051);
    RTLoopTimerInfo info{};
    loop.GetTimerInfo(info);
    EXPECT_DOUBLE_EQ(info.framePeriod, 0.1);
}
