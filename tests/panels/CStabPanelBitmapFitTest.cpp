// The pedestal panels of the pitch trim, the thrust levers, the EFIS switching and ATC/TCAS
// panels and the overhead ventilation panel on the generated bitmap tree, at the cockpit manager's
// places: each loads in both fits, and the pitch trim panel's pictures keep clear of the thrust
// levers' in the A320 fit. The two panels overlap, and each draws only its own changes, so no
// picture of one may cover a picture of the other: the trim scales, the pointers over their whole
// travel, the wheels and the readout's cells at the generated glyph width.
#include "support/BuildPaths.h"
#include "BitmapFitFixture.h"

#include "panels/CEfisSwPanel.h"
#include "panels/CStabPanel.h"
#include "panels/CThrustLever.h"
#include "panels/CVentilationPanel.h"
#include "panels/GlyphTable.h"
#include "panels/TcasPanel.h"

#include <string>

namespace {

#ifdef PLANDOR_GENERATED_BITMAPS
using CStabPanelBitmapFitTest = BitmapFitFixture;

template <class Panel>
void ExpectLoads(int32_t place, int32_t type)
{
    Panel panel;
    panel.SetAircraftType(type);
    EXPECT_TRUE(panel.Initialise(buildpaths::GeneratedBitmaps(), kPanelLayout[place].y, kPanelLayout[place].x))
        << place << " type " << type << ": " << panel.GetErrorText();
}

TEST_F(CStabPanelBitmapFitTest, EveryPanelLoadsInBothFits)
{
    for (const int32_t type : {8, 13}) {
        ExpectLoads<CEfisSwPanel>(18, type);
        ExpectLoads<CThrustLever>(27, type);
        ExpectLoads<CVentilationPanel>(29, type);
        ExpectLoads<CStabPanel>(31, type);
        ExpectLoads<TcasPanel>(50, type);
    }
}

TEST_F(CStabPanelBitmapFitTest, TrimPicturesKeepClearOfTheLevers)
{
    CStabPanel stab;
    stab.SetAircraftType(13);
    ASSERT_TRUE(stab.Initialise(buildpaths::GeneratedBitmaps(), kPanelLayout[31].y, kPanelLayout[31].x)) << stab.GetErrorText();
    CThrustLever levers;
    levers.SetAircraftType(13);
    ASSERT_TRUE(levers.Initialise(buildpaths::GeneratedBitmaps(), kPanelLayout[27].y, kPanelLayout[27].x))
        << levers.GetErrorText();
    std::vector<Placed> trim;
    const auto addTrim = [&trim](const CBaseCockpitControl& control, const std::string& name) {
        PanelRect rect;
        control.GetRect(rect);
        trim.push_back({name, rect});
    };
    addTrim(stab.GetWheel(0), "left wheel");
    addTrim(stab.GetWheel(1), "right wheel");
    addTrim(stab.GetScale(0), "left scale");
    addTrim(stab.GetScale(1), "right scale");
    // The pointers from their lowest to their highest place.
    for (int32_t side = 0; side < 2; ++side) {
        PanelRect size;
        stab.GetPointer(side).GetSize(size);
        const PanelRect& scale = stab.GetScaleRect(side);
        const int32_t left = scale.left + (side == 0 ? 4 : 0);
        trim.push_back({side == 0 ? "left pointer" : "right pointer",
                        {left, scale.bottom - 340, left + size.right, scale.bottom - 29 + size.bottom}});
    }
    const ImageSlot& glyph = GetGlyphTable().entries[0].image;
    ASSERT_EQ(glyph.GetWidth(), 15);
    for (int32_t cell = 0; cell < CStabPanel::kReadoutCells; ++cell) {
        const PanelPoint at = stab.GetReadout().GetSegment(cell)->GetPosition();
        trim.push_back({"readout cell " + std::to_string(cell), {at.x, at.y, at.x + glyph.GetWidth(), at.y + glyph.GetHeight()}});
    }
    // Within the trim panel a pointer runs along its scale; nothing else may overlap.
    for (const Placed& a : trim) {
        for (int32_t lever = 0; lever < 2; ++lever) {
            for (const int32_t detent : {0, 2, 3, 4, 5}) {
                PanelRect rect;
                levers.GetPicture(lever, detent).GetRect(rect);
                EXPECT_FALSE(Overlap(a.rect, rect)) << a.name << " covers lever " << lever << " detent " << detent;
            }
        }
        for (const Placed& b : trim) {
            const bool scaleAndPointer = (a.name.find("scale") != std::string::npos && b.name.find("pointer") != std::string::npos) ||
                                         (a.name.find("pointer") != std::string::npos && b.name.find("scale") != std::string::npos);
            if (&a < &b && !scaleAndPointer) {
                EXPECT_FALSE(Overlap(a.rect, b.rect)) << a.name << " and " << b.name;
            }
        }
    }
}
#endif

} // namespace
