#pragma once
// The event pump over the Qt event dispatcher of the calling thread (a QGuiApplication or
// QApplication must exist).
#include "platform/EventPump.h"

namespace plat {

class QtEventPump final : public EventPump {
public:
    bool DispatchPendingEvents() override;
};

} // namespace plat
