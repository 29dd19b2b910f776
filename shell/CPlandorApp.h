#pragma once
// The main program: one modal main dialog for the whole life of the process, over the Qt window,
// the monotonic clock and the Qt event pump, with the four navigation databases.
#include "platform/qt/GuiApplication.h"

class CPlandorApp {
public:
    CPlandorApp(int& argc, char** argv);
    // Runs the main dialog until its window is closed; false: the program then ends.
    bool InitInstance();
    // The program's exit status after InitInstance: 0 after a start-up that succeeded, however
    // the window was closed; kStartUpFailed after one that failed.
    int GetExitStatus() const { return exitStatus; }

    static constexpr int kStartUpFailed = 1;

private:
    plat::GuiApplication application;
    int exitStatus = kStartUpFailed;
};
