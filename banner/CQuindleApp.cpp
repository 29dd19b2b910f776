#include "banner/CQuindleApp.h"

#include "banner/CStartBannerDlg.h"
#include "platform/qt/QtProgressDialog.h"

CQuindleApp::CQuindleApp(int& argc, char** argv) : application(argc, argv) {}

bool CQuindleApp::InitInstance()
{
    const auto window = plat::CreateQtProgressDialog(CStartBannerDlg::kTemplate);
    CStartBannerDlg dialog(*window);
    dialog.DoModal();
    return false;
}
