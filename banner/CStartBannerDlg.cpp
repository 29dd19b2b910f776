#include "banner/CStartBannerDlg.h"

#include "base/shm/QX_P_0001_02_Shm.h"
#include "base/text/TextFunctions.h"
#include "platform/qt/MessageBox.h"

#include <new>

const plat::ProgressDialogTemplate CStartBannerDlg::kTemplate = {
    "Loading program, please wait",
    "Awaiting Program Name",
    "Starting Aplication",
    {"For familiarisation only - built from public information.", "Not an approved flight training device."},
};

CStartBannerDlg::CStartBannerDlg(plat::ProgressDialog& dialogWindow) : window(dialogWindow), state{} {}

CStartBannerDlg::~CStartBannerDlg()
{
    delete sharedMemory;
}

bool CStartBannerDlg::ConnectSharedMemory()
{
    delete sharedMemory;
    sharedRecord = nullptr;
    sharedMemory = new (std::nothrow) QX_P_0001_02_Shm();
    if (sharedMemory == nullptr) {
        SafeCopy(state.connectionText, "CStartBannerDlg::ConnectSharedMemory --> out of memory", sizeof(state.connectionText));
        return false;
    }
    SafeCopy(state.connectionText, " ", sizeof(state.connectionText));
    if (sharedMemory->IsConnected()) {
        sharedRecord = sharedMemory->GetSharedRecord();
        return true;
    }
    SafeSprintf(state.connectionText, sizeof(state.connectionText), "%s", sharedMemory->GetErrorString());
    return false;
}

void CStartBannerDlg::OnInitDialog()
{
    // The texts exchanged when the dialog opens are the (empty) members.
    DoDataExchange();
    const bool connected = ConnectSharedMemory();
    if (!window.StartTimer(kPollMilliseconds)) {
        plat::ShowMessageBox("CStartBannerDlg::InitialiseDialog", "could not install a timer", plat::MessageIcon::Stop);
    }
    OpenStartBanner(state, connected);
    char title[200];
    SafeSprintf(title, sizeof(title), "QX Banner ::%s%s%s", " [", QX_P_0001_02_Shm::GetVersionString(), " ]");
    window.SetTitle(title);
    ShowBar();
    DoDataExchange();
}

void CStartBannerDlg::OnTimer()
{
    const bool close = PollStartBanner(state, sharedRecord);
    ShowBar();
    DoDataExchange();
    if (close) {
        window.EndDialog(0);
    }
}

void CStartBannerDlg::OnDestroy()
{
    window.StopTimer();
    delete sharedMemory;
    sharedMemory = nullptr;
    sharedRecord = nullptr;
}

void CStartBannerDlg::DoDataExchange()
{
    window.SetItemText(state.itemText);
    window.SetMessageText(state.messageText);
}

void CStartBannerDlg::ShowBar()
{
    window.SetBarPosition(state.barPosition);
    window.SetBarColour(state.barColour);
}
