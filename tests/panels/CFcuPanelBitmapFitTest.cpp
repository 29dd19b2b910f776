// The FCU on the generated bitmap tree in both fits, at the cockpit manager's place: every control
// loads, and no two of its buttons, knobs, window cells, labels and dots overlap (the two altitude
// knobs share their place, the Mach point is never drawn, the blank picture covers the panel).
#include "support/BuildPaths.h"
#include "BitmapFitFixture.h"

#include "panels/CFcuPanel.h"
#include "panels/GlyphTable.h"

#include <string>

namespace {

#ifdef PLANDOR_GENERATED_BITMAPS
using CFcuPanelBitmapFitTest = BitmapFitFixture;

TEST_F(CFcuPanelBitmapFitTest, ControlsLoadAndDoNotOverlapInBothFits)
{
    for (const int32_t type : {8, 13}) {
        SCOPED_TRACE(type);
        CFcuPanel panel;
        panel.SetAircraftType(type);
        ASSERT_TRUE(panel.Initialise(buildpaths::GeneratedBitmaps(), 1595, 976)) << panel.GetErrorText();
        EXPECT_TRUE(panel.IsBlankLoaded());
        placed.clear();
        for (int32_t button = 0; button < CFcuPanel::kButtonCount; ++button) {
            Add(panel.GetButton(static_cast<CFcuPanel::Button>(button)), "button " + std::to_string(button));
        }
        for (const CFcuPanel::Knob knob : {CFcuPanel::kSpeedKnob, CFcuPanel::kHeadingKnob, CFcuPanel::kAlt1000Knob,
                                           CFcuPanel::kVsKnob}) {
            Add(panel.GetKnob(knob), "knob " + std::to_string(knob));
        }
        PanelRect shared;
        PanelRect hundreds;
        panel.GetKnob(CFcuPanel::kAlt1000Knob).GetRect(shared);
        panel.GetKnob(CFcuPanel::kAlt100Knob).GetRect(hundreds);
        EXPECT_TRUE(shared.left == hundreds.left && shared.top == hundreds.top && shared.right == hundreds.right);
        const ImageSlot& glyph = GetGlyphTable().entries[0].image;
        ASSERT_EQ(glyph.GetWidth(), 15);
        ASSERT_EQ(glyph.GetHeight(), 24);
        for (int32_t window = 0; window < CFcuPanel::kWindowCount; ++window) {
            const CPanelDisplay& display = panel.GetDisplay(static_cast<CFcuPanel::Window>(window));
            for (int32_t cell = 0; cell < display.GetCount(); ++cell) {
                const PanelPoint at = display.GetSegment(cell)->GetPosition();
                placed.push_back({"window " + std::to_string(window) + " cell " + std::to_string(cell),
                                  {at.x, at.y, at.x + glyph.GetWidth(), at.y + glyph.GetHeight()}});
            }
        }
        for (int32_t light = 0; light < CFcuPanel::kLightCount; ++light) {
            if (light != CFcuPanel::kMachPoint && light != CFcuPanel::kBlankPicture) {
                Add(panel.GetLight(static_cast<CFcuPanel::Light>(light)), "light " + std::to_string(light));
            }
        }
        const PanelRect area = {976, 1595, 976 + 560, 1595 + 200};
        for (size_t i = 0; i < placed.size(); ++i) {
            const PanelRect& r = placed[i].rect;
            EXPECT_TRUE(r.left >= area.left && r.right <= area.right && r.top >= area.top && r.bottom <= area.bottom)
                << placed[i].name;
            for (size_t j = i + 1; j < placed.size(); ++j) {
                EXPECT_FALSE(Overlap(r, placed[j].rect)) << placed[i].name << " and " << placed[j].name;
            }
        }
        ResetGlyphTable();
    }
}
#endif

} // namespace
