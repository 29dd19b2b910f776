// A golden picture of one full MCDU screen drawn onto the Qt device context: the title, the six
// large and six small rows with every colour code in both fonts, every symbol character, the scroll
// arrows and an amber message in the scratch-pad line.
#include "PanelRecordFixture.h"

#include "app/BaseDisplay.h"
#include "app/DisplayContext.h"
#include "panels/CMcduPanel.h"
#include "platform/Bitmap.h"
#include "platform/qt/QtDc.h"
#include "scenario/McduScreens.h"
#include "support/BuildPaths.h"
#include "support/GoldenImage.h"

#include <string>

namespace {

class CMcduPanelGoldenTest : public PanelRecordFixture {};

TEST_F(CMcduPanelGoldenTest, FullScreenMatchesTheStoredPicture)
{
    BaseDisplay::ResetRotatedFonts();
    plat::Bitmap surface;
    ASSERT_TRUE(surface.Create(236, 200));
    plat::QtDc dc(surface);
    BaseDisplay display;
    display.SetInitialised();
    display.SetDC(&dc);
    display.SetScale(0.4);

    WriteFullMcduScreen(record->a320Cockpit.McduScreenCopy[0]);

    CMcduPanel panel;
    panel.SetAircraftType(13);
    panel.CheckAircraftFit();
    DisplayContext context;
    context.Scale = 0.4;
    context.Left = 10;
    context.Top = 10;
    context.Right = 225;
    context.Bottom = 180;
    context.Surface = &display;
    context.SharedRecord = record.get();
    panel.InitialiseDisplay(context);
    panel.CopyScreen();
    // Side 0 draws on every second call.
    panel.DrawScreen();
    panel.DrawScreen();
    EXPECT_TRUE(golden::MatchesGolden(surface, std::string(buildpaths::SourceFolder()) + "/tests/panels/golden",
                                      "McduFullScreen.png"));
    BaseDisplay::ResetRotatedFonts();
}

} // namespace
