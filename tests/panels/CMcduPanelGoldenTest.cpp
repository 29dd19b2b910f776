// A golden picture of one full MCDU screen drawn onto the Qt device context: the title, the six
// large and six small rows with every colour code in both fonts, every symbol character, the scroll
// arrows and an amber message in the scratch-pad line.
#include "PanelRecordFixture.h"

#include "app/BaseDisplay.h"
#include "app/DisplayContext.h"
#include "panels/CMcduPanel.h"
#include "platform/Bitmap.h"
#include "platform/qt/QtDc.h"
#include "support/BuildPaths.h"
#include "support/GoldenImage.h"

#include <cstring>
#include <string>

namespace {

class CMcduPanelGoldenTest : public PanelRecordFixture {
protected:
    // The row's 24 shown cells from text, the colour codes 4, 8, .. 28 taking turns from shift (code
    // 0 is magenta too, but a cell whose attribute is 0 is empty); large marks every cell but each
    // third one for the large font.
    static void Fill(McduCell (&row)[kMcduColumns], const char* text, int32_t shift, bool large)
    {
        for (int32_t column = 0; column < kMcduShownColumns; ++column) {
            const uint8_t code = static_cast<uint8_t>(((column + shift) % 7 + 1) * 4);
            const uint8_t size = large && column % 3 != 0 ? McduAttribute::Large : 0;
            row[column] = {static_cast<uint8_t>(text[column]), static_cast<uint8_t>(code | size)};
        }
    }
};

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

    McduScreenBlock& screen = record->a320Cockpit.McduScreenCopy[0];
    Fill(screen.Title, "  {   F-PLN  A320  }    ", 0, true);
    const char* const large[6] = {"EGLL10L#    ~1234^56&TW@", "[1230]/FL350 ?  I0I0 ;;;", "ABCDEFGHIJKLMNOPQRSTUVWX",
                                  "0123456789./-+ABCDEFGHIJ", "@@@@  [  ]  {}{} ~#~#  I", "DEST  EDDF  0415   12.5 "};
    const char* const small[6] = {"FROM   SPD/ALT   TIME   ", "BRG 123^ TRK 045^  DIST ", "UTC  EFOB  T.WIND  & ^  ",
                                  "<RETURN      INSERT*    ", "REQUEST   ~#   ALTN 0 I ", "SEC F-PLN  [ ]  @  ;  ? "};
    for (int32_t row = 0; row < 6; ++row) {
        Fill(screen.LargeRows[row], large[row], row, true);
        Fill(screen.SmallRows[row], small[row], row + 3, false);
    }
    screen.Powered = 1;
    screen.ScrollArrows = 1;
    strcpy(screen.Message, "NOT IN DATA BASE");
    screen.MessageColour = 1;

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
    context.SharedMemory = record.get();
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
