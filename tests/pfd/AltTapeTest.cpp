/*
 * Checks what the altitude tape puts on a recording context for given flight data. A test writes
 * values into the PFD data block, draws, and then picks the recorded operations out by kind,
 * colour or text. The block keeps its values until they are set again, and the tape itself carries
 * some state from draw to draw, such as the standard setting and the alert pulse, so the order of
 * settings and draws matters within a test.
 */
#include "PfdTapes.h"
#include "TapeFixture.h"

#include "app/EcamColours.h"
#include "scenario/PfdSetters.h"
#include "scenario/ScenarioRecord.h"

#include <gtest/gtest.h>

#include <vector>

#include <cstdlib>

#include <algorithm>
#include <cmath>

#include <cstring>

namespace {

class AltitudeTape : public TapeFixture {
protected:
    AltitudeTape() : pfd(display) { dc.Clear(); }

    PfdSetters Set() { return PfdSetters(record.Pfd(0)); }
    PfdDataBlock& Block() { return record.Pfd(0); }
    // Draws n times and keeps only the records of the last draw; the earlier draws serve to carry
    // the tape's own state forward.
    void Draw(int n = 1)
    {
        for (int i = 0; i < n; ++i) {
            dc.Clear();
            pfd.altitude.Draw(&Block());
        }
    }
    const plat::Rect& TapeRect() const { return pfd.altitude.GetTapeRect(); }
    int32_t PolylinesOf(plat::Colour colour) const
    {
        return static_cast<int32_t>(Of(plat::DcOp::Polyline, colour).size());
    }

    PfdTapes pfd;
    ScenarioRecord record;
};

// Each minor tick sits at its own altitude: a fifth of the way between its major ticks, and the
// one at a major altitude on the major tick (moving each drawn tick one pixel further up from the
// truncated minor step left them 2.5 to 3.6 pixels low and the 10,000 ft tick below its own major
// tick).
TEST_F(AltitudeTape, EachMinorTickSitsAtItsOwnAltitude)
{
    for (const double feet : {3120.0, 10000.0, 24870.0}) {
        Set().Altitude(feet);
        Draw(2);
        // The major ticks stand at whole major steps from the first labelled point; a minor tick
        // belongs a fifth of a step from them.
        const double first = pfd.altitude.GetFirstLabelledPoint().y;
        const double fifth = pfd.altitude.GetPixelsPerMajorStep() / 5.0;
        int32_t minors = 0;
        for (const plat::DcRecord& r : Of(plat::DcOp::LineTo, EcamWhite)) {
            const int32_t length = std::abs(r.to.x - r.from.x);
            // Keeps the short horizontal lines, up to a fifth of the tape's width; longer or
            // sloping white lines are not taken for minor ticks.
            if (r.from.y != r.to.y || length == 0 || length > (pfd.altitude.GetTapeRect().right - pfd.altitude.GetTapeRect().left) / 5) {
                continue;
            }
            ++minors;
            const double steps = (first - r.from.y) / fifth;
            EXPECT_LE(std::abs(steps - std::round(steps)) * fifth, 1.0) << feet << " ft: the minor tick at y " << r.from.y;
        }
        EXPECT_GE(minors, 8) << feet;
    }
}

TEST_F(AltitudeTape, AltitudeIsClampedToTheScale)
{
    const struct {
        double feet;
        double drawn;
    } cases[] = {{-250, -190}, {60000, 50000}, {1234, 1234}};
    for (const auto& c : cases) {
        Set().Altitude(c.feet);
        Draw();
        EXPECT_NEAR(pfd.altitude.GetLastAltitude(), c.drawn, 0.01) << c.feet;
    }
}

TEST_F(AltitudeTape, SelectedAltitudeTextOrSymbolByDistance)
{
    Set().Altitude(5000).BaroReference("1013");
    // At 580 ft or more from the altitude the value is a text, rounded to the nearest hundred:
    // 5580 shows 5600 and 4420 shows 4400. It stands above the tape's top when the selection is
    // higher.
    const struct {
        double selected;
        const char* text;
        bool above;
    } cases[] = {{5580, " 5600", true}, {5600, " 5600", true}, {4400, " 4400", false}, {4420, " 4400", false}};
    for (const auto& c : cases) {
        Set().SelectedAltitude(c.selected, false);
        Draw();
        const plat::DcRecord* text = FindText(c.text);
        ASSERT_NE(text, nullptr) << c.selected;
        EXPECT_EQ(text->textColour, EcamCyan);
        EXPECT_EQ(text->from.x, TapeRect().left);
        EXPECT_EQ(text->from.y < TapeRect().top, c.above) << c.selected;
        EXPECT_EQ(PolylinesOf(EcamCyan), 0);
    }
    // Within 580 ft: the symbol with its value, and the scale label at its hundreds left out.
    Set().SelectedAltitude(5500, true);
    Draw();
    EXPECT_EQ(PolylinesOf(EcamMagenta), 2);
    EXPECT_EQ(FindText(" 5500")->textColour, EcamMagenta);
    EXPECT_FALSE(HasText("055"));
    EXPECT_TRUE(HasText("050"));
}

TEST_F(AltitudeTape, SelectedAltitudeAbove50000FeetDrawsNothing)
{
    // The selection is only 300 ft away, within reach of the symbol, so the missing symbol is due
    // to the value lying above 50,000 ft.
    Set().Altitude(49800).SelectedAltitude(50100, false);
    Draw();
    EXPECT_EQ(PolylinesOf(EcamCyan), 0);
    EXPECT_TRUE(Of(plat::DcOp::TextOut, EcamCyan).empty() || !HasText("50100"));
    EXPECT_FALSE(HasText("50100"));
    EXPECT_FALSE(HasText("FL501"));
}

TEST_F(AltitudeTape, BarometricReference)
{
    Set().Altitude(12000).SelectedAltitude(15000, false);
    const struct {
        const char* text;
        const char* shown;
        bool qnh;
        bool std;
    } cases[] = {
        {"1013", "1013", true, false}, {"STD", "STD", false, true}, {"2992", "2992", true, false},
        {"XYZ", "STD", false, true},   {"00", "STD", false, true},
    };
    // A text that is neither STD nor a usable number, such as XYZ or 00, counts as the standard
    // setting, whose text comes with four amber lines.
    for (const auto& c : cases) {
        Set().BaroReference(c.text);
        Draw();
        EXPECT_TRUE(HasText(c.shown)) << c.text;
        EXPECT_EQ(HasText("QNH"), c.qnh) << c.text;
        EXPECT_EQ(pfd.altitude.IsStd(), c.std) << c.text;
        EXPECT_EQ(Of(plat::DcOp::LineTo, EcamAmber).size(), c.std ? 4u : 0u) << c.text;
    }
    // Five characters without a terminator: four of them are read.
    memcpy(Block().BaroReferenceText, "29.92", 5);
    Draw();
    EXPECT_TRUE(HasText("29.9"));
    EXPECT_TRUE(HasText("QNH"));
    // One character: nothing drawn, the flag kept.
    Set().BaroReference("STD");
    // This draw turns the standard flag on again after the QNH above; without it the check below
    // would have no flag to see kept.
    Draw();
    Set().BaroReference("1");
    Draw();
    EXPECT_TRUE(pfd.altitude.IsStd());
    EXPECT_FALSE(HasText("QNH"));
    EXPECT_FALSE(HasText("STD"));
    EXPECT_FALSE(HasText("1"));
}

TEST_F(AltitudeTape, StandardSettingShowsFlightLevels)
{
    Set().Altitude(12390).BaroReference("STD").SelectedAltitude(15000, false);
    Draw(2);
    EXPECT_TRUE(HasText("FL150"));
    Set().SelectedAltitude(12500, false);
    // The selection is now only 110 ft away, so the value belongs to the symbol, still in hundreds
    // of feet: 12500 as 125.
    Draw();
    EXPECT_TRUE(HasText(" 125  "));
    Set().BaroReference("1013");
    Draw(2);
    EXPECT_TRUE(HasText(" 12500"));
}

TEST_F(AltitudeTape, AlertPulseIsThinOnEightOfEverySeventeenDraws)
{
    Set().Altitude(3000);
    Block().AltitudeAlert = 1;
    int thin = 0;
    // Three full cycles of 17 draws, so the count of 24 thin ones does not depend on where in the
    // cycle the tape starts.
    for (int i = 0; i < 17 * 3; ++i) {
        Draw();
        const auto yellow = Of(plat::DcOp::Polyline, EcamYellow);
        ASSERT_EQ(yellow.size(), 1u);
        thin += yellow[0].pen.width == 1;
    }
    EXPECT_EQ(thin, 8 * 3);
    Block().AltitudeAlert = 0;
    for (int i = 0; i < 17; ++i) {
        Draw();
        EXPECT_EQ(Of(plat::DcOp::Polyline, EcamYellow)[0].pen.width, 3);
    }
}

TEST_F(AltitudeTape, GroundStripNeedsALowValidRadioAltitude)
{
    Set().Altitude(1000);
    const struct {
        double radio;
        bool strip;
    } cases[] = {{500.1, false}, {499, true}, {0, true}, {-19.9, true}, {-20.1, false}};
    for (const auto& c : cases) {
        Set().RadioAltitude(c.radio);
        Draw();
        EXPECT_EQ(Of(plat::DcOp::FillRect, EcamRed).size(), c.strip ? 1u : 0u) << c.radio;
    }
    Set().RadioAltitude(100);
    // 100 ft is inside the range that gives a strip, so its absence comes from the status alone.
    Block().RadioAltitudeStatus = 1;
    Draw();
    EXPECT_TRUE(Of(plat::DcOp::FillRect, EcamRed).empty());
}

TEST_F(AltitudeTape, GroundElevationBrownsTheTapeBelowIt)
{
    Set().Altitude(1000);
    // The brown starts at the ground's place on the scale and runs to the tape's foot. Ground 501
    // ft above the altitude fills the tape; 501 ft below it is out of sight.
    const struct {
        double ground;
        bool brown;
        bool whole;
    } cases[] = {
        {-3001, false, false}, {-3000, false, false}, {700, true, false}, {1501, true, true}, {499, false, false},
    };
    for (const auto& c : cases) {
        Set().GroundElevation(c.ground);
        Draw();
        const auto brown = Of(plat::DcOp::FillRect, EcamBrown);
        ASSERT_EQ(brown.size(), c.brown ? 1u : 0u) << c.ground;
        if (c.brown) {
            EXPECT_EQ(brown[0].box.top == TapeRect().top, c.whole) << c.ground;
            EXPECT_EQ(brown[0].box.bottom, TapeRect().bottom);
        }
    }
}

TEST_F(AltitudeTape, NegativeAltitudesShowNeg)
{
    Set().Altitude(-100);
    Draw();
    EXPECT_TRUE(HasText("N"));
    EXPECT_TRUE(HasText("E"));
    EXPECT_TRUE(HasText("G"));
    Set().Altitude(10);
    Draw();
    EXPECT_FALSE(HasText("N"));
}

TEST_F(AltitudeTape, FailedAltitudeShowsAltAndTheSelectedAltitudeForZeroFeet)
{
    Set().Altitude(8000).SelectedAltitude(300, false).BaroReference("1013");
    // With this status the selection is measured from 0 ft: 300 is within reach of the symbol,
    // which is two polylines, while from 8000 it would be a text outside the tape.
    Block().AltitudeStatus = 5;
    Draw();
    EXPECT_TRUE(HasText("ALT"));
    EXPECT_EQ(PolylinesOf(EcamCyan), 2);
    EXPECT_FALSE(HasText("QNH"));
}

} // namespace
