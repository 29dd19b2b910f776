#pragma once
// The fixture of the ECAM items' golden sheets: a 400-pixel black sheet on the Qt device context,
// the 800-unit page filling it, items placed in page percent, and the comparison with the stored
// PNG in tests/ecam/items/golden (PLANDOR_UPDATE_GOLDEN=1 rewrites it).
#include "app/BaseDisplay.h"
#include "app/BaseDisplayHead.h"
#include "app/ItemPlacement.h"
#include "ecam/items/SystemLine.h"
#include "platform/qt/QtDc.h"
#include "support/BuildPaths.h"
#include "support/GoldenImage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

class EcamGoldenSheet : public ::testing::Test {
protected:
    static constexpr int32_t kSheetSize = 400;
    // Pixels per page unit: the 800-unit page fills the sheet.
    static constexpr double kScale = 0.5;

    EcamGoldenSheet()
    {
        BaseDisplay::ResetRotatedFonts();
        bitmap.Create(kSheetSize, kSheetSize, EcamBlack);
        dc = std::make_unique<plat::QtDc>(bitmap);
        display.SetInitialised();
        display.SetDC(dc.get());
        display.SetScale(kScale);
        // As a display unit blanks its area before a page: this also leaves the black brush
        // selected, which the valve circles are filled with.
        const plat::Rect sheet{0, 0, kSheetSize, kSheetSize};
        display.FillRectangle(&sheet, EcamBlack);
    }
    ~EcamGoldenSheet() override
    {
        display.SetDC(nullptr);
        dc.reset();
        BaseDisplay::ResetRotatedFonts();
        BaseDisplayHead::ResetSharedRecord();
    }

    ItemPlacement At(double x, double y, double width, double height)
    {
        ItemPlacement p;
        p.XPercent = x;
        p.YPercent = y;
        p.WidthPercent = width;
        p.HeightPercent = height;
        p.Scale = kScale;
        p.Surface = &display;
        return p;
    }
    // A line in page percent.
    SystemLinePercent LineAt(double x1, double y1, double x2, double y2, bool vertical)
    {
        SystemLinePercent p;
        p.Vertical = vertical ? 1 : 0;
        p.X1 = x1;
        p.Y1 = y1;
        p.X2 = x2;
        p.Y2 = y2;
        p.Scale = kScale;
        p.Surface = &display;
        return p;
    }

    ::testing::AssertionResult Matches(const char* name)
    {
        dc.reset();
        return golden::MatchesGolden(bitmap, std::string(buildpaths::SourceFolder()) + "/tests/ecam/items/golden", name);
    }

    plat::Bitmap bitmap;
    std::unique_ptr<plat::QtDc> dc;
    BaseDisplay display;
};
