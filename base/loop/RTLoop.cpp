#include "base/loop/RTLoop.h"

#include "base/text/CRevisionGroup.h"

namespace {

const char* const kRevisions[] = {
    "%Z% RTLoop QX2114:01 RTLoop.h $Revision: 1.1 $",
    "%Z% RTLoop QX2114:01 RTLoop.cpp $Revision: 1.1 $ ",
};
CRevisionGroup g_revisions("RTLoop Class ", kRevisions);

// A frame or callback this much longer than the period counts as an overrun.
constexpr double kOverrunFactor = 1.02;
// After a counted interval overrun, this many frames pass before the next can count; a fresh run
// waits kFirstOverrunCountDown + 1 frames.
constexpr int32_t kOverrunCountDown = 120;
constexpr int32_t kFirstOverrunCountDown = 16;

} // namespace

void RTLoop::RegisterRevision()
{
    g_revisions.Register();
}

RTLoop::RTLoop(plat::Clock& loopClock, plat::EventPump& eventPump, int32_t loopRate)
    : clock(loopClock), pump(eventPump), rate(loopRate)
{
    RegisterRevision();
    Initialise();
}

RTLoop::~RTLoop()
{
    state = kStopped;
}

int32_t RTLoop::Iterate(int32_t, int32_t)
{
    return -1;
}

void RTLoop::Initialise()
{
    statistics = RTLoopStatistics{};
    hasPerformanceCounter = 0;
    dueTime = 0;
    lastFrameTime = 0;
    interval = 0.0;
    frequency = 0;
    now = 0;
    ticksPerFrame = 0;
    secondsPerTick = 0.0;
    accumulatedTime = 0.0;
    callbackTime = 0.0;
    maximumFrameTime = 0.0;
    maximumCallbackTime = 0.0;
    averageCallbackTime = 0.0;
    callbackTimeSum = 0.0;
    frameTime = 0.0;
    framePeriod = 0.0;
    totalFrames = 0;
    frameTimeSum = 0.0;
    averageFrameTime = 0.0;
    state = kStopped;
    settleCount = kSettleFrames;
    UpdateStatistics(1);
    SetUpTimer();
}

// The monotonic clock always exists on this platform, so there is no millisecond-clock mode.
void RTLoop::SetUpTimer()
{
    if (rate < kMinimumRate || rate > kMaximumRate) {
        rate = kMinimumRate;
    }
    hasPerformanceCounter = 1;
    frequency = plat::Clock::kFrequency;
    ticksPerFrame = frequency / rate;
    dueTime = clock.NowNanoseconds();
    secondsPerTick = 1.0 / static_cast<double>(frequency);
    lastFrameTime = dueTime;
    framePeriod = static_cast<double>(ticksPerFrame) * secondsPerTick;
}

void RTLoop::SetRate(int32_t newRate)
{
    if (newRate >= kMinimumRate && hasPerformanceCounter != 0) {
        ticksPerFrame = frequency / newRate;
    }
}

bool RTLoop::Start()
{
    if (state == kStopped) {
        state = kRunning;
    }
    return true;
}

bool RTLoop::Stop()
{
    if (state == kRunning || state == kPaused) {
        state = kStopped;
    }
    return true;
}

bool RTLoop::TogglePause()
{
    if (state == kRunning) {
        state = kPaused;
        return true;
    }
    if (state == kPaused) {
        state = kRunning;
    }
    return false;
}

uint32_t RTLoop::Run()
{
    const double overrunThreshold = static_cast<double>(ticksPerFrame) * secondsPerTick * kOverrunFactor;
    int32_t frameIndex = 0;
    int32_t overrunCountDown = kFirstOverrunCountDown;
    accumulatedTime = 0.0;
    dueTime = lastFrameTime = clock.NowNanoseconds();
    while (state == kRunning || state == kPaused) {
        if (pump.DispatchPendingEvents()) {
            continue;
        }
        now = clock.NowNanoseconds();
        if (now <= dueTime) {
            // Nothing to do before the frame is due: rest until then or until an event comes.
            pump.WaitForEvents(dueTime - now + 1);
            continue;
        }
        RunFrame(frameIndex, overrunCountDown, overrunThreshold);
    }
    return totalFrames;
}

void RTLoop::RunFrame(int32_t& frameIndex, int32_t& overrunCountDown, double overrunThreshold)
{
    interval = static_cast<double>(now - lastFrameTime) * secondsPerTick;
    lastFrameTime = now;
    if (interval > overrunThreshold && overrunCountDown < 0) {
        ++statistics.intervalOverruns;
        overrunCountDown = kOverrunCountDown;
    }
    // Held at -1 once run out (every value below 0 means "may count"), so it never wraps.
    if (overrunCountDown >= 0) {
        --overrunCountDown;
    }

    const int64_t callbackStart = clock.NowNanoseconds();
    Iterate(frameIndex, state);
    const int64_t callbackEnd = clock.NowNanoseconds();
    callbackTime = static_cast<double>(callbackEnd - callbackStart) * secondsPerTick;
    if (callbackTime > maximumCallbackTime) {
        maximumCallbackTime = callbackTime;
    }
    if (callbackTime > overrunThreshold) {
        ++statistics.callbackOverruns;
    }

    frameTime = static_cast<double>(clock.NowNanoseconds() - now) * secondsPerTick;
    if (frameTime > maximumFrameTime) {
        maximumFrameTime = frameTime;
    }
    callbackTimeSum += callbackTime;
    frameTimeSum += frameTime;

    dueTime = now + ticksPerFrame;

    accumulatedTime += interval;
    ++totalFrames;
    ++frameIndex;
    if (frameIndex >= kAveragingFrames) {
        averageCallbackTime = callbackTimeSum / kAveragingFrames;
        averageFrameTime = frameTimeSum / kAveragingFrames;
        frameIndex = 0;
        callbackTimeSum = 0.0;
        frameTimeSum = 0.0;
    }
    UpdateStatistics(frameIndex);
    statistics.frameCount = totalFrames;

    // The first frames after a start or reset do not count towards the maxima.
    if (settleCount > 0) {
        --settleCount;
    }
    if (settleCount >= 1) {
        maximumFrameTime = 0.0;
        maximumCallbackTime = 0.0;
    }
}

bool RTLoop::GetTimerInfo(RTLoopTimerInfo& destination) const
{
    destination.framePeriod = framePeriod;
    destination.hasPerformanceCounter = hasPerformanceCounter;
    return hasPerformanceCounter != 0;
}

bool RTLoop::ResetStatistics()
{
    statistics.callbackOverruns = 0;
    maximumFrameTime = 0.0;
    maximumCallbackTime = 0.0;
    settleCount = kSettleFrames;
    return true;
}

void RTLoop::UpdateStatistics(int32_t frameIndex)
{
    statistics.accumulatedTime = accumulatedTime;
    statistics.lastFrameTime = frameTime;
    statistics.averageFrameTime = averageFrameTime;
    statistics.maximumFrameTime = maximumFrameTime;
    statistics.interval = interval;
    if (state == kPaused) {
        statistics.lastCallbackTime = 0.0;
        statistics.averageCallbackTime = 0.0;
        statistics.maximumCallbackTime = 0.0;
    } else {
        statistics.lastCallbackTime = callbackTime;
        statistics.averageCallbackTime = averageCallbackTime;
        statistics.maximumCallbackTime = maximumCallbackTime;
    }
    if (frameIndex >= 0 && frameIndex < kAveragingFrames) {
        statistics.callbackTimes[frameIndex] = callbackTime;
    }
}
