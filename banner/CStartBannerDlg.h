#pragma once
// The loading banner's dialog: attaches to the shared record, polls its banner fields every 50 ms
// and shows the main program's start-up progress until loading is done (closing itself 2.5 s
// after a clean finish) or, after a warning or an error, until the user closes it. It writes
// nothing into the record.
#include "banner/StartBannerPoll.h"
#include "platform/ProgressDialog.h"

#include <cstdint>

class QX_P_0001_02_Shm;
struct GenericSimSharedMemory;

class CStartBannerDlg final : public plat::ProgressDialogHandler {
public:
    static constexpr int32_t kPollMilliseconds = 50;
    // The dialog's fixed texts and picture.
    static const plat::ProgressDialogTemplate kTemplate;

    explicit CStartBannerDlg(plat::ProgressDialog& window);
    ~CStartBannerDlg() override;
    CStartBannerDlg(const CStartBannerDlg&) = delete;
    CStartBannerDlg& operator=(const CStartBannerDlg&) = delete;

    int32_t DoModal() { return window.DoModal(*this); }

    void OnInitDialog() override;
    void OnTimer() override;
    // Stops the polls and detaches from the record.
    void OnDestroy() override;

    // Attaches to the record; on failure the connection text says why.
    bool ConnectSharedMemory();
    // Shows the state's item and message texts.
    void DoDataExchange();

    const StartBannerState& GetState() const { return state; }

private:
    void ShowBar();

    plat::ProgressDialog& window;
    StartBannerState state;
    GenericSimSharedMemory* sharedRecord = nullptr;
    QX_P_0001_02_Shm* sharedMemory = nullptr;
};
