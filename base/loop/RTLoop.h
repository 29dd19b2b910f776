#pragma once
// The fixed-rate frame loop. While Run is on the stack it replaces the application's event loop:
// it serves every pending window event first and, when none is waiting and a frame period has
// passed since the start of the previous frame, calls Iterate once. No threads, no timers: it runs
// on the caller's thread, inside whatever call started it (an event handler is fine), and rests
// between frames in the pump's wait, which ends at the frame's due time or at the next event.
//
// Times are seconds; clock readings are ticks of plat::Clock (nanoseconds). A late frame delays
// all later ones; missed frames are not caught up.
#include "platform/Clock.h"
#include "platform/EventPump.h"

#include <cstdint>

struct RTLoopStatistics {
    uint8_t reserved;
    double interval;              // between the starts of the last two frames
    uint32_t frameCount;
    uint32_t callbackOverruns;    // Iterate calls longer than the overrun threshold
    uint32_t intervalOverruns;    // late frames, counted at most once every 121 frames
    double maximumCallbackTime;
    double averageCallbackTime;
    double lastCallbackTime;
    double maximumFrameTime;
    double averageFrameTime;
    double lastFrameTime;
    double callbackTimes[16];     // by the frame index that follows the frame that took it
    double accumulatedTime;
};

struct RTLoopTimerInfo {
    double framePeriod;
    uint8_t hasPerformanceCounter;
};

class RTLoop {
public:
    enum State : int32_t { kRunning = 0, kPaused = 1, kStopped = 2 };
    static constexpr int32_t kMinimumRate = 1;
    static constexpr int32_t kMaximumRate = 1000;
    static constexpr int32_t kAveragingFrames = 16;
    static constexpr int32_t kSettleFrames = 60;

    // Frames per second; a rate outside 1..1000 gives 1. The loop starts stopped.
    RTLoop(plat::Clock& clock, plat::EventPump& pump, int32_t rate = kMinimumRate);
    virtual ~RTLoop();
    RTLoop(const RTLoop&) = delete;
    RTLoop& operator=(const RTLoop&) = delete;

    // One frame: frame index 0..15 within the averaging window, and the state (frames keep coming
    // while paused). The result is not used.
    virtual int32_t Iterate(int32_t frameIndex, int32_t state);

    void Initialise();
    void SetUpTimer();
    // Takes effect at the next Run for the overrun threshold; the frame period GetTimerInfo reports
    // stays that of the rate set up last.
    void SetRate(int32_t rate);

    bool Start();
    bool Stop();
    bool TogglePause();
    int32_t GetState() const { return state; }

    // Loops until the state becomes stopped (Stop from an event handler or from Iterate) and returns
    // the total frames. The object must outlive the call.
    uint32_t Run();

    void GetStatistics(RTLoopStatistics& destination) const { destination = statistics; }
    bool GetTimerInfo(RTLoopTimerInfo& destination) const;
    bool ResetStatistics();
    void UpdateStatistics(int32_t frameIndex);

    static void RegisterRevision();

private:
    void RunFrame(int32_t& frameIndex, int32_t& overrunCountDown, double overrunThreshold);

    plat::Clock& clock;
    plat::EventPump& pump;

    RTLoopStatistics statistics;
    uint8_t hasPerformanceCounter;
    int64_t dueTime;
    int64_t lastFrameTime;
    double interval;
    int64_t frequency;
    int64_t now;
    int64_t ticksPerFrame;
    double secondsPerTick;
    double accumulatedTime;
    double callbackTime;
    double maximumFrameTime;
    double maximumCallbackTime;
    double averageCallbackTime;
    double callbackTimeSum;
    double frameTime;
    double framePeriod;
    int32_t rate;
    uint32_t totalFrames;
    double frameTimeSum;
    double averageFrameTime;
    int32_t settleCount;
    int32_t state;
};
