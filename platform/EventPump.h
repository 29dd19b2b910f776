#pragma once
// The window-event pump of the platform: what the real-time loop calls between frames in place of
// an event loop of its own. It may be called from inside an event handler (the loop runs nested in
// the handler of the click that started it), so every later event is dispatched from here.
#include <cstdint>

namespace plat {

class EventPump {
public:
    virtual ~EventPump() = default;
    // Dispatches every window event pending now, without waiting for more. True when at least one
    // event was dispatched: the caller asks again until none is left, so events always go first.
    virtual bool DispatchPendingEvents() = 0;
    // Rests until a window event arrives or the time has passed, whichever comes first, without
    // dispatching anything. A pump without a way to wait returns at once (the caller then polls).
    virtual void WaitForEvents(int64_t nanoseconds) { static_cast<void>(nanoseconds); }
};

} // namespace plat
