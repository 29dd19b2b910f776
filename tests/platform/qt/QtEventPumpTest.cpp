/*
 * Checks that the event pump dispatches queued Qt events, reports whether it found any, and ends a
 * wait on an event or at its time. Events are posted to a Receiver, which counts them and runs a
 * hook; a PostingLoop adds one per frame, so a hook can stop the loop that caused it. Tests that
 * need an empty queue call Drain first, because leftover events would change what a dispatch or a
 * wait reports.
 */
#include "platform/qt/QtEventPump.h"


#include "base/loop/RTLoop.h"
#include "platform/MonotonicClock.h"

#include <QCoreApplication>
#include <QEvent>

#include <gtest/gtest.h>

#include <functional>

namespace {

const QEvent::Type kTestEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

// Runs its hook for every test event it receives.
class Receiver final : public QObject {
public:
    bool event(QEvent* e) override
    {
        if (e->type() != kTestEvent) {
            return QObject::event(e);
        }
        ++received;
        if (onEvent) {
            onEvent();
        }
        return true;
    }
    std::function<void()> onEvent;
    int received = 0;
};

// Dispatches until the pump reports nothing pending; the limit of 1000 rounds keeps a source that
// goes on posting from hanging the test.
void Drain(plat::QtEventPump& pump)
{
    for (int i = 0; i < 1000 && pump.DispatchPendingEvents(); ++i) {
    }
}

class PostingLoop final : public RTLoop {
public:
    PostingLoop(plat::EventPump& pump, QObject& to) : RTLoop(plat::MonotonicClock::Instance(), pump, 100), target(to) {}
    int32_t Iterate(int32_t, int32_t) override
    {
        ++frames;
        // Qt takes ownership of a posted event and deletes it after delivery, which happens in a
        // later dispatch and not inside this call.
        QCoreApplication::postEvent(&target, new QEvent(kTestEvent));
        return 0;
    }
    QObject& target;
    int frames = 0;
};

} // namespace

TEST(QtEventPump, DispatchesWhatIsPendingAndSaysWhenNothingWas)
{
    plat::QtEventPump pump;
    Drain(pump);
    EXPECT_FALSE(pump.DispatchPendingEvents());
    Receiver receiver;
    QCoreApplication::postEvent(&receiver, new QEvent(kTestEvent));
    QCoreApplication::postEvent(&receiver, new QEvent(kTestEvent));
    EXPECT_TRUE(pump.DispatchPendingEvents());
    EXPECT_EQ(receiver.received, 2);
    Drain(pump);
    EXPECT_FALSE(pump.DispatchPendingEvents());
}

TEST(QtEventPump, ALoopRunsNestedInAnEventHandlerAndServesLaterEvents)
{
    plat::QtEventPump pump;
    Receiver frameEvents;
    PostingLoop loop(pump, frameEvents);
    // Every frame posts an event; the loop's own pump delivers it, and the fifth one stops the loop.
    frameEvents.onEvent = [&] {
        if (frameEvents.received == 5) {
            loop.Stop();
        }
    };
    Receiver click;
    uint32_t framesRun = 0;
    click.onEvent = [&] {
        // The loop runs to its end inside this handler, so the outer dispatch returns only after
        // the fifth frame event has stopped it.
        loop.Start();
        framesRun = loop.Run();
    };
    QCoreApplication::postEvent(&click, new QEvent(kTestEvent));
    Drain(pump); // the outer dispatch that delivers the click
    EXPECT_EQ(framesRun, 5u);
    EXPECT_EQ(frameEvents.received, 5);
    EXPECT_EQ(loop.GetState(), RTLoop::kStopped);
}

TEST(QtEventPump, AWaitEndsWithAnEventAndDispatchesIt)
{
    plat::QtEventPump pump;
    Drain(pump);
    Receiver receiver;
    QCoreApplication::postEvent(&receiver, new QEvent(kTestEvent));
    // A long wait that the pending event cuts short.
    pump.WaitForEvents(int64_t{60} * 1000000000);
    EXPECT_EQ(receiver.received, 1);
}

TEST(QtEventPump, AWaitWithNothingToComeEndsAtItsTime)
{
    plat::QtEventPump pump;
    Drain(pump);
    const int64_t start = plat::MonotonicClock::Instance().NowNanoseconds();
    pump.WaitForEvents(3000000);
    pump.WaitForEvents(400000);
    pump.WaitForEvents(0);
    // The first wait, 3 ms, accounts for the whole bound; the waits of 0.4 ms and of zero only
    // have to return.
    EXPECT_GE(plat::MonotonicClock::Instance().NowNanoseconds() - start, 3000000);
}
