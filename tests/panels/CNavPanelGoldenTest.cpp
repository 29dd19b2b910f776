// Golden pictures of the EFIS control panels on the generated bitmaps: the captain's in STD with
// FD in and its lamp lit, and the first officer's in inHg with both switches at VOR.
#include "PanelPicture.h"
#include "PanelRecordFixture.h"
#include "support/BuildPaths.h"

#include "panels/CNavPanel.h"

// Last: its Qt headers define the word "slots".
#include "support/GoldenImage.h"

#include <string>

namespace {

#ifdef PLANDOR_GENERATED_BITMAPS
class CNavPanelGoldenTest : public PanelRecordFixture {
protected:
    void Start(int32_t side, int32_t x)
    {
        panel.SetAircraftType(13);
        ASSERT_TRUE(panel.Initialise(buildpaths::GeneratedBitmaps(), 1594, x, side)) << panel.GetErrorText();
        UpdateWith(kMouseReleased);
    }
    void UpdateWith(int32_t code)
    {
        mouse.type = static_cast<uint32_t>(code);
        panel.Update(&mouse);
    }
    void Matches(int32_t x, const char* name)
    {
        // Twice: a display cell draws only when its character changes, the light follows the text.
        plat::RecordingDc first;
        panel.Draw(&first);
        UpdateWith(kMouseReleased);
        plat::RecordingDc dc;
        panel.Draw(&dc);
        PanelPicture picture(x, 1594, 330, 203);
        picture.Take(first);
        picture.Take(dc);
        EXPECT_TRUE(golden::MatchesGolden(picture.Picture(), std::string(buildpaths::SourceFolder()) + "/tests/panels/golden",
                                          name, {0, 0.0}));
    }

    CNavPanel panel;
    CockpitMouseEvent mouse = {0, 0, 0};
};

TEST_F(CNavPanelGoldenTest, CaptainInStdWithFd)
{
    Start(0, 641);
    PanelRect rect;
    panel.GetButton(CNavPanel::kFd).GetRect(rect);
    PointAt((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    UpdateWith(kMouseLeftDown);
    UpdateWith(kMouseReleased);
    Bytes()[129775] = 1;
    PointAt(0, 0);
    UpdateWith(kMouseReleased);
    Matches(641, "NavPanelCaptainStd.png");
}

TEST_F(CNavPanelGoldenTest, FirstOfficerInHg)
{
    Start(1, 1536);
    panel.ResetToDefault();
    PanelRect rect;
    panel.GetHpaKnob().GetRect(rect);
    PointAt(rect.right - 10, (rect.top + rect.bottom) / 2);
    UpdateWith(kMouseReleased);
    UpdateWith(kMouseRightDown);
    PointAt(0, 0);
    UpdateWith(kMouseReleased);
    UpdateWith(kMouseReleased);
    Matches(1536, "NavPanelFirstOfficerInHg.png");
}
#endif

} // namespace
