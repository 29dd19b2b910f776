#pragma once
// The loading banner program: one modal banner dialog for the whole life of the process.
#include "platform/qt/GuiApplication.h"

class CQuindleApp {
public:
    CQuindleApp(int& argc, char** argv);
    // Runs the banner dialog until it ends; false: the program then ends.
    bool InitInstance();

private:
    plat::GuiApplication application;
};
