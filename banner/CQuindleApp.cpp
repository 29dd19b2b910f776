#include "banner/CQuindleApp.h"

#include "banner/CStartBannerDlg.h"
#include "base/startup/QuindleIf.h"
#include "platform/Process.h"
#include "platform/qt/QtProgressDialog.h"

#include <cstdlib>
#include <cstring>

CQuindleApp::CQuindleApp(int& argc, char** argv) : application(argc, argv)
{
    // Started by a front end: the banner ends with it (a terminate signal closes it as the user
    // would, so it detaches), however the front end ends.
    for (int i = 1; i + 1 < argc; ++i) {
        if (strcmp(argv[i], QuindleIf::kParentOption) == 0) {
            char* end = nullptr;
            const long parent = strtol(argv[i + 1], &end, 10);
            if (parent > 0 && end != nullptr && *end == '\0') {
                plat::EndWithParent(static_cast<pid_t>(parent));
            }
        }
    }
}

bool CQuindleApp::InitInstance()
{
    const auto window = plat::CreateQtProgressDialog(CStartBannerDlg::kTemplate);
    CStartBannerDlg dialog(*window);
    dialog.DoModal();
    return false;
}
