#pragma once
// The flashing of an engine display's "IDLE": it flashes for the first frames in which it shows,
// until the frame count reaches a deadline set on every frame it is off. Frame counts wrap, so the
// deadline is compared through the signed difference; before any frame with IDLE off it is steady.
#include <cstdint>

class IdleFlashDeadline {
public:
    explicit IdleFlashDeadline(uint32_t frames) : Frames(frames) {}

    // A frame with IDLE off: the deadline moves to frame + the flash frames.
    void Restart(uint32_t frame)
    {
        Deadline = frame + Frames;
        Set = true;
    }
    // Whether IDLE still flashes at the frame.
    bool IsFlashing(uint32_t frame) const { return Set && static_cast<int32_t>(frame - Deadline) < 0; }
    uint32_t GetDeadline() const { return Deadline; }

private:
    uint32_t Frames;
    uint32_t Deadline = 0;
    bool Set = false;
};
