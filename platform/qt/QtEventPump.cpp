#include "platform/qt/QtEventPump.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QTimer>

#include <chrono>
#include <thread>

namespace plat {

namespace {
constexpr int64_t kNanosecondsPerMillisecond = 1000000;
// Longer waits are cut to this: the caller asks again.
constexpr int64_t kLongestWaitMilliseconds = 1000;
} // namespace

bool QtEventPump::DispatchPendingEvents()
{
    // QCoreApplication::processEvents does exactly this call but drops its answer, which the loop
    // needs to serve events before frames.
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    if (dispatcher == nullptr || QCoreApplication::instance() == nullptr) {
        return false;
    }
    return dispatcher->processEvents(QEventLoop::AllEvents);
}

void QtEventPump::WaitForEvents(int64_t nanoseconds)
{
    if (nanoseconds <= 0) {
        return;
    }
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    const int64_t milliseconds = nanoseconds / kNanosecondsPerMillisecond;
    if (dispatcher == nullptr || QCoreApplication::instance() == nullptr || milliseconds == 0) {
        std::this_thread::sleep_for(std::chrono::nanoseconds(nanoseconds % kNanosecondsPerMillisecond));
        return;
    }
    // The timer's event ends the wait at the latest; whatever else wakes the dispatcher first is
    // dispatched here, as DispatchPendingEvents would.
    QTimer wake;
    wake.setTimerType(Qt::PreciseTimer);
    wake.setSingleShot(true);
    wake.start(static_cast<int>(milliseconds < kLongestWaitMilliseconds ? milliseconds : kLongestWaitMilliseconds));
    dispatcher->processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

} // namespace plat
