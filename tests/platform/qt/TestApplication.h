#pragma once
// The one Qt application of a test program (created on first use, offscreen under CTest).
#include "platform/qt/GuiApplication.h"

inline plat::GuiApplication& TestApplication()
{
    static int argc = 1;
    static char name[] = "test_platform_qt";
    static char* argv[] = {name, nullptr};
    static plat::GuiApplication application(argc, argv);
    return application;
}
