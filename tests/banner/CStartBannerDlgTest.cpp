#include "banner/CStartBannerDlg.h"

#include "base/shm/QX_P_0001_02_Shm.h"
#include "support/RecordNamesTest.h"
#include "base/text/TextFunctions.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Runs the dialog's events as a window would, recording what it shows.
class FakeWindow final : public plat::ProgressDialog {
public:
    int32_t DoModal(plat::ProgressDialogHandler& handler) override
    {
        handler.OnInitDialog();
        for (int i = 0; i < maxTicks && !ended; ++i) {
            if (onTick) {
                onTick(i);
            }
            ++ticks;
            handler.OnTimer();
        }
        handler.OnDestroy();
        return ended ? result : -1;
    }
    void EndDialog(int32_t r) override
    {
        ended = true;
        result = r;
    }
    bool StartTimer(int32_t ms) override
    {
        timerMs = ms;
        return true;
    }
    void StopTimer() override { timerMs = 0; }
    void SetTitle(const char* text) override { title = text; }
    void SetItemText(const char* text) override { item = text; }
    void SetMessageText(const char* text) override { message = text; }
    void SetBarPosition(int32_t p) override { position = p; }
    void SetBarColour(uint32_t c) override { colour = c; }

    std::function<void(int)> onTick;
    int maxTicks = 0;
    int ticks = 0;
    bool ended = false;
    int32_t result = -2;
    int32_t timerMs = 0;
    std::string title, item, message;
    int32_t position = -1;
    uint32_t colour = 0;
};

} // namespace

using CStartBannerDlgTest = RecordNamesTest;

TEST_F(CStartBannerDlgTest, OpensOverTheRecordAndClosesAfterACleanFinish)
{
    QX_P_0001_02_Shm host;
    ASSERT_TRUE(host.IsConnected()) << host.GetErrorString();
    GenericSimSharedMemory* record = host.GetSharedRecord();
    SafeCopy(record->control.BannerItemText, "QX-P-0001-2", sizeof(record->control.BannerItemText));
    record->control.BannerPercent = 30;

    FakeWindow window;
    window.maxTicks = 200;
    uint32_t attachedWhileOpen = 0;
    window.onTick = [&](int tick) {
        if (tick == 0) {
            attachedWhileOpen = host.GetAttachCount();
            EXPECT_EQ(window.title, std::string("QX Banner :: [") + QX_P_0001_02_Shm::GetVersionString() + " ]");
            EXPECT_EQ(window.item, "");
            EXPECT_EQ(window.message, "");
            EXPECT_EQ(window.colour, kBannerLoadingColour);
            EXPECT_EQ(window.timerMs, CStartBannerDlg::kPollMilliseconds);
        } else if (tick == 1) {
            EXPECT_EQ(window.item, "Loading --> QX-P-0001-2");
            EXPECT_EQ(window.position, 30);
            SafeCopy(record->control.BannerMessageText, "Loading complete", sizeof(record->control.BannerMessageText));
            record->control.BannerDone = 1;
        }
    };
    CStartBannerDlg dialog(window);
    EXPECT_EQ(dialog.DoModal(), 0);
    EXPECT_EQ(attachedWhileOpen, 2u);
    EXPECT_EQ(window.ticks, 1 + kBannerFinishedTicks + 1);
    EXPECT_EQ(window.colour, kBannerDoneColour);
    EXPECT_EQ(window.message, "Loading complete\n");
    EXPECT_EQ(window.timerMs, 0);
    EXPECT_EQ(host.GetAttachCount(), 1u); // detached when the dialog went away
    EXPECT_EQ(record->control.BannerDone, 1); // and nothing written
}

TEST_F(CStartBannerDlgTest, WithoutARecordItSaysWhyAndStaysOpen)
{
    // A suffix too long for the record's name field: the attach is refused.
    setenv(plat::kSharedMemorySuffixVariable, "_a_suffix_much_too_long_for_the_name_field", 1);
    FakeWindow window;
    window.maxTicks = 100;
    CStartBannerDlg dialog(window);
    EXPECT_EQ(dialog.DoModal(), -1);
    EXPECT_FALSE(window.ended);
    const std::string tail = "\nUnable to communicate with simulation\nPlease close"
                             "\n--- Only effects this initialization viewer, the actual program will run as normal ---";
    ASSERT_GT(window.message.size(), tail.size() + 1);
    EXPECT_EQ(window.message.substr(window.message.size() - tail.size()), tail);
    EXPECT_NE(window.message.substr(0, window.message.size() - tail.size()), " "); // the attach error text
    EXPECT_EQ(window.colour, kBannerLoadingColour);
    EXPECT_EQ(window.position, 0);
}
