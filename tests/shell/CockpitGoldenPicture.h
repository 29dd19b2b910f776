#pragma once
// The generated cockpit picture on a Qt surface, as the running program paints into it, and the
// check of one display area cut out of it against a PNG in tests/shell/golden
// (PLANDOR_UPDATE_GOLDEN=1 rewrites them).
#include "app/BaseDisplay.h"
#include "platform/Bitmap.h"
#include "platform/qt/BitmapFile.h"
#include "platform/qt/MemoryDc.h"
#include "support/BuildPaths.h"
#include "support/GoldenImage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

struct CockpitGoldenPicture {
    CockpitGoldenPicture()
    {
        char error[512];
        const std::string path = std::string(buildpaths::BuildFolder()) + "/assets/Bitmaps/Cockpit.bmp";
        EXPECT_TRUE(plat::LoadBitmapFile(path.c_str(), picture, error, sizeof(error))) << error;
        dc = plat::CreateMemoryDc(picture);
        display.SetInitialised();
        display.SetDC(dc.get());
    }

    ::testing::AssertionResult Matches(const plat::Rect& area, const char* name) const
    {
        plat::Bitmap crop;
        golden::Crop(picture, area, crop);
        return golden::MatchesGolden(crop, std::string(buildpaths::SourceFolder()) + "/tests/shell/golden", name);
    }

    plat::Bitmap picture;
    std::unique_ptr<plat::Dc> dc;
    BaseDisplay display;
};
