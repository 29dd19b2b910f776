// The main of every test program that draws or opens windows through Qt: one application object,
// made before the first test and destroyed before the program ends, so none of Qt's own objects
// outlives it. Tests always run offscreen unless a platform is chosen explicitly.
#include "platform/qt/GuiApplication.h"

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::testing::InitGoogleTest(&argc, argv);
    int result = 0;
    {
        plat::GuiApplication application(argc, argv);
        result = RUN_ALL_TESTS();
    }
    return result;
}
