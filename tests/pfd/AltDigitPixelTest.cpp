// The drums on a Qt surface with the generated strips: digits, recolouring and a missing strip.
#include "PfdTapes.h"

#include "app/EcamColours.h"
#include "base/files/LogFileClass.h"
#include "platform/Bitmap.h"
#include "platform/qt/MemoryDc.h"
#include "scenario/PfdSetters.h"
#include "scenario/ScenarioRecord.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Fixture that draws into a real bitmap, so tests read pixels instead of recorded calls. The
// context writes into the picture and the display holds a plain pointer to the context, so the
// members are declared in that order and are destroyed in reverse.
class DrumPixels : public ::testing::Test {
protected:
    DrumPixels()
    {
        BaseDisplay::ResetRotatedFonts();
        picture.Create(370, 370, EcamBlack);
        dc = plat::CreateMemoryDc(picture);
        display.SetDC(dc.get());
    }
    ~DrumPixels() override
    {
        // Rotated fonts, the bitmap folder and the log are shared by all tests in the process.
        // They are reset here because a test may have pointed them at a folder that is about to
        // vanish.
        BaseDisplay::ResetRotatedFonts();
        BitmapResources::Reset();
        LogFileClass::Reset();
    }

    void Draw(PfdTapes& pfd, double feet)
    {
        // The altitude goes into the record and the tape reads it from there. Other fields of the
        // record, such as the minimum altitude, keep what a test wrote before.
        PfdSetters(record.Pfd(0)).Altitude(feet);
        pfd.altitude.Draw(&record.Pfd(0));
    }
    // Digits are 16 rows apart with higher digits further up the strip. Digit 1 starts at trunc(16
    // x 11.55) = 184, digit 2 at 168 and digit 0 at 200.
    static int32_t DigitRow(int digit) { return static_cast<int32_t>(16 * (12.55 - digit)); }
    // Whether the drum's window holds its strip's rows from the source row on. The readout box's
    // 3-pixel top edge covers the window's first row.
    ::testing::AssertionResult WindowShows(const AltDigit& drum, int32_t row) const
    {
        const plat::Rect& w = drum.GetWindow();
        const plat::Dc& strip = *drum.GetStrip().GetContext();
        int32_t lit = 0;
        for (int32_t y = w.top + 1; y < w.bottom; ++y) {
            // The strip's width sets the columns, not the window's, since the window can be wider
            // than the strip.
            for (int32_t x = 0; x < drum.GetStrip().GetBitmap().Width(); ++x) {
                const plat::Colour expected = strip.GetPixel(x, row + y - w.top);
                if (dc->GetPixel(w.left + x, y) != expected) {
                    return ::testing::AssertionFailure() << "pixel " << x << "," << y - w.top << " of row " << row;
                }
                lit += expected != EcamBlack;
            }
        }
        // A blank window over a blank part of the strip would match pixel for pixel, so at least
        // one pixel must be lit.
        if (lit == 0) {
            return ::testing::AssertionFailure() << "no digit pixels at row " << row;
        }
        return ::testing::AssertionSuccess();
    }
    // Every pixel of the strip is black or the colour.
    static bool OnlyBlackAnd(const ResourceStrip& strip, plat::Colour colour)
    {
        // An entirely black strip passes as well, so callers also check a pixel known to be
        // coloured.
        for (int32_t y = 0; y < strip.GetBitmap().Height(); ++y) {
            for (int32_t x = 0; x < strip.GetBitmap().Width(); ++x) {
                const plat::Colour c = strip.GetContext()->GetPixel(x, y);
                if (c != EcamBlack && c != colour) {
                    return false;
                }
            }
        }
        return true;
    }

    plat::Bitmap picture;
    std::unique_ptr<plat::Dc> dc;
    BaseDisplay display;
    ScenarioRecord record;
};

TEST_F(DrumPixels, EachDrumWindowShowsItsDigit)
{
    PfdTapes pfd(display, true);
    Draw(pfd, 12300);
    EXPECT_TRUE(WindowShows(pfd.altitude.GetDrum(AltTape::kTenThousands), DigitRow(1)));
    EXPECT_TRUE(WindowShows(pfd.altitude.GetDrum(AltTape::kThousands), DigitRow(2)));
    EXPECT_TRUE(WindowShows(pfd.altitude.GetDrum(AltTape::kHundreds), DigitRow(3)));
    // The second draw reuses the same tape, so the windows must be painted over. Below ten
    // thousand the first drum shows its 0, at row 200.
    Draw(pfd, 4700);
    EXPECT_TRUE(WindowShows(pfd.altitude.GetDrum(AltTape::kTenThousands), DigitRow(0)));
    EXPECT_TRUE(WindowShows(pfd.altitude.GetDrum(AltTape::kThousands), DigitRow(4)));
    EXPECT_TRUE(WindowShows(pfd.altitude.GetDrum(AltTape::kHundreds), DigitRow(7)));
}

TEST_F(DrumPixels, AmberAndBackRecolourEveryStripIncludingTheRedMarks)
{
    PfdTapes pfd(display, true);
    Draw(pfd, 3000);
    EXPECT_EQ(pfd.altitude.GetDigitColour(), EcamGreen);
    // The pixels are copied, not referenced, and this happens before the first recolouring;
    // otherwise the comparison at the end would compare the picture with itself.
    const std::vector<uint32_t> before(picture.Pixels(), picture.Pixels() + 370 * 370);
    const ResourceStrip& hundreds = pfd.altitude.GetDrum(AltTape::kHundreds).GetStrip();
    ASSERT_EQ(hundreds.GetContext()->GetPixel(0, 255), EcamRed);
    // The result tells whether anything changed. Green is refused because the strips already have
    // it and cyan because it is not accepted, and a repeated amber is refused in the same way.
    EXPECT_FALSE(pfd.altitude.SetDigitColour(EcamGreen));
    EXPECT_FALSE(pfd.altitude.SetDigitColour(EcamCyan));
    ASSERT_TRUE(pfd.altitude.SetDigitColour(EcamAmber));
    EXPECT_FALSE(pfd.altitude.SetDigitColour(EcamAmber));
    for (int drum = 0; drum < 3; ++drum) {
        EXPECT_TRUE(OnlyBlackAnd(pfd.altitude.GetDrum(drum).GetStrip(), EcamAmber)) << drum;
    }
    EXPECT_TRUE(OnlyBlackAnd(pfd.altitude.GetTwoDigitStrip(), EcamAmber));
    // This pixel was red. Recolouring changes every pixel that is not black, so the red marks turn
    // amber with the digits.
    EXPECT_EQ(hundreds.GetContext()->GetPixel(0, 255), EcamAmber);
    ASSERT_TRUE(pfd.altitude.SetDigitColour(EcamGreen));
    for (int drum = 0; drum < 3; ++drum) {
        EXPECT_TRUE(OnlyBlackAnd(pfd.altitude.GetDrum(drum).GetStrip(), EcamGreen)) << drum;
    }
    EXPECT_TRUE(OnlyBlackAnd(pfd.altitude.GetTwoDigitStrip(), EcamGreen));
    // Going back to green does not bring the red back: the strips themselves were overwritten and
    // hold no trace of it.
    EXPECT_EQ(hundreds.GetContext()->GetPixel(0, 255), EcamGreen);
    EXPECT_EQ(hundreds.FindDigitColour(), EcamGreen);
    // Recolouring touches the strips only, not the picture; the strips keep their sizes.
    EXPECT_EQ(before, std::vector<uint32_t>(picture.Pixels(), picture.Pixels() + 370 * 370));
    EXPECT_EQ(pfd.altitude.GetTwoDigitStrip().GetBitmap().Width(), 13);
    EXPECT_EQ(pfd.altitude.GetTwoDigitStrip().GetBitmap().Height(), 151);
}

TEST_F(DrumPixels, MinimumAltitudeAboveTheAltitudeTurnsTheDrawnDigitsAmber)
{
    PfdTapes pfd(display, true);
    // The test does not call SetDigitColour. The draw compares 3000 with the minimum of 4000 and
    // recolours the strips itself.
    PfdSetters(record.Pfd(0)).MinimumAltitude(4000);
    Draw(pfd, 3000);
    const plat::Rect& w = pfd.altitude.GetDrum(AltTape::kThousands).GetWindow();
    int amber = 0;
    int green = 0;
    for (int32_t y = w.top; y < w.bottom; ++y) {
        // Nine columns are the width of the drum's strip, so the count stays clear of what is
        // drawn beside it.
        for (int32_t x = w.left; x < w.left + 9; ++x) {
            amber += dc->GetPixel(x, y) == EcamAmber;
            green += dc->GetPixel(x, y) == EcamGreen;
        }
    }
    EXPECT_GT(amber, 0);
    EXPECT_EQ(green, 0);
}

TEST_F(DrumPixels, AMissingStripIsLoggedAndLeavesItsDrumsBlank)
{
    TempFolder folder;
    const std::string logPath = folder.Path("Plandor.log");
    // Logging is enabled before the log object opens its file, and the folder is changed only
    // after that, so the failed loads below are written to this file.
    LogFileClass::EnableLogging(true);
    LogFileClass log(logPath.c_str());
    ASSERT_TRUE(LogFileClass::IsLogOpen());
    BitmapResources::SetFolder(folder.Root().c_str());
    PfdTapes pfd(display);
    // The folder holds no strips, so the load fails once for each of the three drums, and each
    // failure writes its own line.
    pfd.altitude.LoadDigitBitmaps(BitmapResources::kAltitudeDigits);
    // The normal folder is restored between the two loads, so only the drum strips are missing and
    // the two-digit strip loads.
    PfdTapes::UseBuildBitmaps();
    pfd.altitude.LoadTwoDigitBitmap(BitmapResources::kAltitudeTwoDigits);
    // The log is closed before it is read, so that all lines are in the file.
    ASSERT_TRUE(log.CloseLogFile());
    std::ifstream in(logPath);
    std::stringstream text;
    text << in.rdbuf();
    const std::string line = "Bitmap resource 129 (" + folder.Root() + "/AltitudeDigits129.bmp) not loaded";
    size_t count = 0;
    for (size_t at = text.str().find(line); at != std::string::npos; at = text.str().find(line, at + 1)) {
        ++count;
    }
    EXPECT_EQ(count, 3u) << text.str();

    PfdSetters(record.Pfd(0)).Altitude(12300).BaroReference("1013");
    pfd.altitude.Draw(&record.Pfd(0));
    // The digit colour is 0 although the two-digit strip is loaded and green, so it is taken from
    // the drums' strips.
    EXPECT_EQ(pfd.altitude.GetDigitColour(), 0u);
    for (int drum = 0; drum < 3; ++drum) {
        EXPECT_FALSE(pfd.altitude.GetDrum(drum).IsLoaded());
        const plat::Rect& w = pfd.altitude.GetDrum(drum).GetWindow();
        // The strip's width of the window: the hundreds window reaches into the two-digit one.
        for (int32_t y = w.top + 1; y < w.bottom; ++y) {
            for (int32_t x = w.left; x < w.left + 9; ++x) {
                ASSERT_EQ(dc->GetPixel(x, y), EcamBlack) << drum << " " << x << "," << y;
            }
        }
    }
    // The rest of the tape is there: the two-digit drum, the yellow box and the scale.
    const plat::Rect& two = pfd.altitude.GetTwoDigitWindow();
    // Without its drums the tape must still draw everything else, so one visible sign is checked
    // for each remaining part.
    int green = 0;
    for (int32_t y = two.top; y < two.bottom; ++y) {
        for (int32_t x = two.left; x < two.right; ++x) {
            green += dc->GetPixel(x, y) == EcamGreen;
        }
    }
    EXPECT_GT(green, 0);
    const plat::Rect& box = pfd.altitude.GetReadoutBox();
    EXPECT_EQ(dc->GetPixel(box.left + 2, box.top - 1), EcamYellow);
    EXPECT_EQ(dc->GetPixel(pfd.altitude.GetTapeRect().left + 1, pfd.altitude.GetTapeRect().top + 1), EcamDarkGrey);
}

} // namespace
