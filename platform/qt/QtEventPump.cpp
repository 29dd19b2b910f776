#include "platform/qt/QtEventPump.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>

namespace plat {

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

} // namespace plat
