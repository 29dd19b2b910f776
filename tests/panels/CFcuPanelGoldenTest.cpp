// Golden pictures of the whole FCU on the generated bitmaps: at its start values, in managed
// modes with TRK-FPA, Mach and lamps, and under light test.
#include "support/BuildPaths.h"
#include "PanelRecordFixture.h"

#include "panels/CFcuPanel.h"
#include "platform/Bitmap.h"
#include "platform/qt/QtDc.h"

// Qt's own headers last: their keyword macros would rename the controls' members.
#include "support/GoldenImage.h"

#include <functional>
#include <string>

namespace {

#ifdef PLANDOR_GENERATED_BITMAPS
class CFcuPanelGoldenTest : public PanelRecordFixture {
protected:
    // The panel at the picture's top-left corner on the cockpit's panel face.
    void Check(const std::string& name, const std::function<void(CFcuPanel&, FcuInputsBlock&)>& setUp)
    {
        CFcuPanel panel;
        panel.SetAircraftType(13);
        ASSERT_TRUE(panel.Initialise(buildpaths::GeneratedBitmaps(), 0, 0)) << panel.GetErrorText();
        FcuInputsBlock& in = record->a320Cockpit.FcuInputsA320;
        const CockpitMouseEvent released = {0, 0, 0};
        plat::Bitmap picture;
        ASSERT_TRUE(picture.Create(561, 201, 0x867C6E));
        plat::QtDc dc(picture);
        // As in the program: the start values first, then the state, on the same picture.
        panel.Update(&released);
        panel.Draw(&dc);
        setUp(panel, in);
        panel.Update(&released);
        panel.Draw(&dc);
        EXPECT_TRUE(golden::MatchesGolden(picture, std::string(buildpaths::SourceFolder()) + "/tests/panels/golden",
                                          name));
    }
};

TEST_F(CFcuPanelGoldenTest, StartValues)
{
    Check("fcu-start.png", [](CFcuPanel&, FcuInputsBlock&) {});
}

TEST_F(CFcuPanelGoldenTest, ManagedTrackAndMachWithLamps)
{
    Check("fcu-managed.png", [](CFcuPanel& panel, FcuInputsBlock& in) {
        FcuState state = {780, 275, 35000, 35000, -25, 1, 1, 0};
        panel.SetState(&state);
        in.HeadingManaged = 1;
        in.Ap1Lamp = 1;
        in.AthrLamp = 1;
        in.LocLamp = 1;
    });
}

TEST_F(CFcuPanelGoldenTest, LightTest)
{
    Check("fcu-light-test.png", [](CFcuPanel&, FcuInputsBlock& in) { in.LightTest = 1; });
}
#endif

} // namespace
