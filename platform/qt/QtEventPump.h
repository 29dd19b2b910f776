#pragma once
// The event pump over the Qt event dispatcher of the calling thread (a QGuiApplication or
// QApplication must exist).
#include "platform/EventPump.h"

namespace plat {

class QtEventPump final : public EventPump {
public:
    bool DispatchPendingEvents() override;
    // Whole milliseconds wait in the dispatcher, woken by a precise single-shot timer or by the
    // first event; the part under a millisecond is slept, so a frame starts on time.
    void WaitForEvents(int64_t nanoseconds) override;
};

} // namespace plat
