/*
 * Runs the Qt progress dialog through its modal loop with a handler that logs its callbacks as
 * letters, then checks DoModal's result and the order of those letters. The timer is started
 * before DoModal, and the handler's onTimer hook acts on the dialog from inside a tick, so the
 * tests need no user to close it. The last test captures stderr to check what a message box
 * reports in a headless run.
 */
#include "platform/qt/QtProgressDialog.h"
#include "platform/qt/GuiApplication.h"

#include "platform/qt/MessageBox.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <functional>
#include <string>

namespace {

const plat::ProgressDialogTemplate kQtProgressDialogTestLayout = {"Caption", "item", "message", {"line one", "line two"}};

class QtProgressDialogTestHandler final : public plat::ProgressDialogHandler {
public:
    void OnInitDialog() override { events += 'I'; }
    void OnTimer() override
    {
        events += 'T';
        // The tick is logged before the hook runs, so the tick that ends the dialog still shows as
        // a T. The hook's count starts at 1.
        if (onTimer) {
            onTimer(++ticks);
        }
    }
    void OnDestroy() override { events += 'D'; }
    std::function<void(int)> onTimer;
    std::string events;
    int ticks = 0;
};

} // namespace

TEST(QtProgressDialog, RunsInitTimerAndDestroyAndReturnsTheEndResult)
{
    const auto dialog = plat::CreateQtProgressDialog(kQtProgressDialogTestLayout);
    QtProgressDialogTestHandler handler;
    handler.onTimer = [&](int tick) {
        dialog->SetTitle("title");
        dialog->SetItemText("item text");
        dialog->SetMessageText("a\nb");
        dialog->SetBarPosition(tick * 60); // beyond the range: held at 100
        dialog->SetBarColour(0x0000FF);
        if (tick == 3) {
            dialog->EndDialog(7);
        }
    };
    ASSERT_TRUE(dialog->StartTimer(10));
    EXPECT_EQ(dialog->DoModal(handler), 7);
    EXPECT_EQ(handler.events, "ITTTD");
}

// The close request a terminate signal makes lasts for the whole process (every window opened
// after it closes at once), so the test runs in a child of its own.
TEST(QtProgressDialog, ATerminateSignalClosesItAsTheUserWould)
{
    // This style runs the test program afresh for the child instead of going on from a bare fork,
    // which matters when threads may already be running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child's exit code carries the verdict: 0 needs a started timer, a result of -1 and a
    // destroy callback as the last event.
    EXPECT_EXIT(
        {
            const auto dialog = plat::CreateQtProgressDialog(kQtProgressDialogTestLayout);
            QtProgressDialogTestHandler handler;
            handler.onTimer = [&](int tick) {
                if (tick == 1) {
                    raise(SIGTERM);
                } else if (tick > 100) {
                    // Ending with 0 instead of -1 makes the child exit with 1, so a lost signal
                    // fails the test instead of hanging it.
                    dialog->EndDialog(0); // the signal was lost
                }
            };
            const bool started = dialog->StartTimer(10);
            const int32_t result = dialog->DoModal(handler);
            std::_Exit(started && result == -1 && handler.events.back() == 'D' ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(MessageBox, HeadlessBoxesReportAndReturnAtOnce)
{
    ASSERT_TRUE(plat::GuiApplication::IsHeadless()); // offscreen under CTest
    testing::internal::CaptureStderr();
    plat::ShowMessageBox("CStartBannerDlg::InitialiseDialog", "could not install a timer", plat::MessageIcon::Stop);
    const std::string written = testing::internal::GetCapturedStderr();
    EXPECT_NE(written.find("CStartBannerDlg::InitialiseDialog"), std::string::npos);
    EXPECT_NE(written.find("could not install a timer"), std::string::npos);
}
