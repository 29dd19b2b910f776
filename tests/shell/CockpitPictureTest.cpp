// The generated cockpit picture in the build's run folder, as the default Plandor.ini names it.
#include "panels/PanelLayout.h"
#include "platform/Bitmap.h"
#include "platform/qt/BitmapFile.h"
#include "shell/DisplayAreas.h"
#include "support/BuildPaths.h"

#include <gtest/gtest.h>

namespace {

// The panel face colour of the generated picture (COLORREF).
constexpr plat::Colour kPanelFace = plat::Rgb(0x6e, 0x7c, 0x86);
constexpr int32_t kBezel = 6;

bool InDisplayFace(int32_t x, int32_t y)
{
    for (const DisplayAreaSpec& area : kDisplayAreas) {
        if (area.width > 0 && x >= area.x - kBezel && x < area.x + area.width + kBezel && y >= area.y - kBezel &&
            y < area.y + area.height + kBezel) {
            return true;
        }
    }
    return false;
}

// The panel a click at the point goes to: the first rectangle in index order that holds it.
int OwnerOf(int32_t x, int32_t y)
{
    for (const PanelLayoutSpec& panel : kPanelLayout) {
        if (panel.name[0] != '\0' && x >= panel.x && x <= panel.x + panel.width && y >= panel.y &&
            y <= panel.y + panel.height) {
            return panel.index;
        }
    }
    return -1;
}

class CockpitPicture : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        char error[512];
        ASSERT_TRUE(plat::LoadBitmapFile((std::string(buildpaths::BuildFolder()) + "/assets/Bitmaps/Cockpit.bmp").c_str(), picture, error, sizeof(error)))
            << error;
    }
    static void TearDownTestSuite() { picture.Release(); }
    static plat::Bitmap picture;
};

plat::Bitmap CockpitPicture::picture;

TEST_F(CockpitPicture, HoldsEveryPanelRectangle)
{
    EXPECT_EQ(picture.Width(), 2730);
    EXPECT_EQ(picture.Height(), 3960);
    for (const PanelLayoutSpec& panel : kPanelLayout) {
        EXPECT_LT(panel.x + panel.width, picture.Width()) << panel.index;
        EXPECT_LT(panel.y + panel.height, picture.Height()) << panel.index;
    }
}

TEST_F(CockpitPicture, DisplayAreasAreBlackFaces)
{
    int faces = 0;
    for (const DisplayAreaSpec& area : kDisplayAreas) {
        if (area.width == 0) {
            continue;
        }
        ++faces;
        EXPECT_EQ(picture.GetPixel(area.x + 2, area.y + 2), 0x000000u) << area.name;
        EXPECT_EQ(picture.GetPixel(area.x + area.width - 3, area.y + area.height - 3), 0x000000u) << area.name;
    }
    EXPECT_EQ(faces, 10);
}

TEST_F(CockpitPicture, PanelsShowTheirFaceWhereTheyTakeTheMouse)
{
    int checked = 0;
    for (const PanelLayoutSpec& panel : kPanelLayout) {
        const int32_t x = panel.x + 5;
        const int32_t y = panel.y + panel.height - 5;
        if (panel.name[0] == '\0' || OwnerOf(x, y) != panel.index || InDisplayFace(x, y)) {
            continue;
        }
        ++checked;
        EXPECT_EQ(picture.GetPixel(x, y), kPanelFace) << panel.name;
    }
    EXPECT_GE(checked, 40);
}

} // namespace
