// The A320-family WHEEL page: the brake records' wheel order, the hottest-wheel arc at 300 C, the
// AUTO BRK flash counter, the anti-skid and brake rules, the spoiler states and the all-zero page.
#include "ecam/pages/EcamContextFixture.h"

#include "ecam/a320/A320_SdWheels.h"

#include <cmath>

namespace {

using plat::DcOp;
using W = A320_SdWheels;

// The page keeps its flash counter from one Update to the next, so the frames of a test depend on
// their order. Googletest builds a new fixture for each test, so nothing carries over between
// tests.
class A320_SdWheelsTest : public EcamContextFixture {
protected:
    A320_SdWheelsTest()
    {
        page.Initialise(context);
        dc.Clear();
    }
    void Update()
    {
        dc.Clear();
        page.Update();
    }
    // The pen colour of the last upper arc drawn on the item; 0 when none.
    plat::Colour UpperArcColour(const Wheel& w) const
    {
        plat::Colour found = 0;
        for (const plat::DcRecord& r : All(DcOp::Arc)) {
            if (r.start == w.GetUpperStart() && r.end == w.GetUpperEnd() && r.box == w.GetRect()) {
                found = r.pen.colour;
            }
        }
        return found;
    }
    // The colours of every "AUTO BRK" drawn this frame, in order.
    std::vector<plat::Colour> AutoBrkColours() const
    {
        std::vector<plat::Colour> found;
        for (const plat::DcRecord& t : Texts()) {
            if (std::strcmp(t.text, "AUTO BRK") == 0) {
                found.push_back(t.textColour);
            }
        }
        return found;
    }
    // Short texts such as "G", "Y" or "2" can stand in several places, so the search is limited to
    // the item's rectangle with 20 units of margin. The last match wins. Without a match a default
    // record comes back, and it is the caller's colour check that has to notice.
    plat::DcRecord TextIn(const plat::Rect& r, const char* text) const
    {
        plat::DcRecord found;
        for (const plat::DcRecord& t : Texts()) {
            if (std::strcmp(t.text, text) == 0 && t.from.x >= r.left - 20 && t.from.x <= r.right + 20 &&
                t.from.y >= r.top - 20 && t.from.y <= r.bottom + 20) {
                found = t;
            }
        }
        return found;
    }
    plat::DcRecord Bscu(const char* text) const { return TextIn(page.GetText(W::BscuText).GetRect(), text); }
    // An arrow counts as drawn only when each of its lines is there in green; one missing or
    // differently coloured line makes the result false.
    bool ArrowDrawn(const LineRecord (&lines)[W::kArrowLines]) const
    {
        for (const LineRecord& l : lines) {
            if (LineColourAt(l.X1, l.Y1, l.X2, l.Y2) != green) {
                return false;
            }
        }
        return true;
    }
    // Sets the four flags that together count as normal braking. AntiSkidOn is not among them and
    // has to be set by the test itself.
    void AllBrakesNormal()
    {
        wheel.BrakeFlagA = wheel.BrakeFlagB = wheel.NormBrakeGreen = wheel.AltnBrakeAvailable = 1;
    }

    SdA320WheelView& wheel = heap->cockpit.SdPageData.A320Wheel;
    // Taken while the members are built, which is before the constructor body initialises the page
    // and clears the recording.
    const plat::Colour white = PenColourOf(EcamWhite);
    // The pen of a palette colour, from the pens taken before any drawing.
    plat::Colour Pen(plat::Colour c) const
    {
        // Recorded lines and arcs carry pen colours, texts carry palette colours. This translates
        // white, green and amber so that a table can name palette colours for both; other values
        // pass unchanged.
        return c == EcamWhite ? white : c == EcamGreen ? green : c == EcamAmber ? amber : c;
    }
    A320_SdWheels page;
};

// Records 1 and 2 swap places on their way to the wheels. A spoiler whose second byte is 0 is
// state 2 whatever the first says; otherwise a first byte of 1 gives 0 and a first byte of 0 gives
// 1. BscuNumber falls back to "2" when neither character is a known digit, as with '\xff' and 'x'.
TEST(A320_SdWheelsRules, RecordsSpoilersAndBscuNumbers)
{
    EXPECT_EQ(W::WheelOfRecord(0), 0);
    EXPECT_EQ(W::WheelOfRecord(1), 2);
    EXPECT_EQ(W::WheelOfRecord(2), 1);
    EXPECT_EQ(W::WheelOfRecord(3), 3);
    EXPECT_EQ(W::SpoilerState({0, 0}), 2u);
    EXPECT_EQ(W::SpoilerState({1, 0}), 2u);
    EXPECT_EQ(W::SpoilerState({1, 1}), 0u);
    EXPECT_EQ(W::SpoilerState({0, 1}), 1u);
    const struct {
        char first, second;
        const char* shown;
    } kCases[] = {{'2', '2', "2"}, {'1', '2', "12"}, {'1', '1', "1"}, {'1', 0, "1"}, {0, '2', "2"}, {'\xff', 'x', "2"}};
    for (const auto& c : kCases) {
        EXPECT_STREQ(W::BscuNumber(c.first, c.second), c.shown) << int(c.first) << " " << int(c.second);
    }
}

// Record 1 with 130 must arrive at wheel index 2, and record 2 with 120 at index 1. The multiples
// of ten come back unchanged, so each number identifies its record.
TEST_F(A320_SdWheelsTest, BrakeRecordsGoToWheelsOneThreeTwoFour)
{
    const float kTemperatures[W::kBrakes] = {100.0f, 130.0f, 120.0f, 140.0f};
    for (int r = 0; r < W::kBrakes; ++r) {
        wheel.Brakes[r].BrakeTemperature = kTemperatures[r];
    }
    Update();
    EXPECT_EQ(page.GetWheel(0).GetShownTemperature(), 100.0f);
    EXPECT_EQ(page.GetWheel(1).GetShownTemperature(), 120.0f);
    EXPECT_EQ(page.GetWheel(2).GetShownTemperature(), 130.0f);
    EXPECT_EQ(page.GetWheel(3).GetShownTemperature(), 140.0f);
}

// The arc is judged by the raw temperature and not by the number shown: 302 reads "300" like 300
// does, but only 302 is amber. NaN reads "0" and is still amber, so the colour cannot come from a
// plain "above 300" test, which NaN would fail.
TEST_F(A320_SdWheelsTest, HottestArcIsGreenUpToThreeHundredAndAmberAbove)
{
    const struct {
        float temperature;
        int32_t status;
        const char* shown;
        plat::Colour arc;
    } kCases[] = {{302.0f, 0, "300", EcamAmber},
                  {300.0f, 0, "300", EcamGreen},
                  {350.0f, 1, "XX", EcamAmber},
                  {std::nanf(""), 0, "0", EcamAmber},
                  {3e38f, 0, nullptr, EcamAmber}};
    for (const auto& c : kCases) {
        // Starts each case from an empty record, so the status of 1 in the XX case does not reach
        // the next one.
        wheel.Brakes[0] = WheelBrakeRecord{};
        wheel.Brakes[0].BrakeTemperature = c.temperature;
        wheel.Brakes[0].TemperatureStatus = c.status;
        wheel.Brakes[0].UpperArc = 1;
        Update();
        EXPECT_EQ(UpperArcColour(page.GetArc(0)), Pen(c.arc)) << c.temperature;
        // A null text means that the case checks only the arc colour.
        if (c.shown != nullptr) {
            EXPECT_TRUE(HasText(c.shown)) << c.temperature;
        }
        // The second record never has its UpperArc byte set, so no arc may appear there.
        EXPECT_EQ(UpperArcColour(page.GetArc(1)), 0u);
    }
    EXPECT_EQ(LastText("XX").textColour, EcamAmber);
}

// State 3 reloads the counter with 20 on each frame, so it does not run down while that state
// lasts. Afterwards each frame takes one off, and the text shows only with the flash phase set. At
// f = 0 the counter ends at 19 with nothing drawn; at f = 19 it ends at 0 and the text is still
// drawn, so that frame belongs to the flash.
TEST_F(A320_SdWheelsTest, AutoBrakeFlashesTwentyFramesAfterDeceleration)
{
    wheel.BrakeFlagB = 1;
    wheel.AutoBrakeState = 3;
    for (int f = 0; f < 3; ++f) {
        Update();
        EXPECT_EQ(AutoBrkColours(), std::vector<plat::Colour>{EcamGreen}) << f;
        EXPECT_EQ(page.GetFlashCounter(), 20);
    }
    wheel.AutoBrakeState = 0;
    for (int f = 0; f < 20; ++f) {
        heap->control.FlashPhase = static_cast<uint8_t>(f % 2);
        Update();
        EXPECT_EQ(AutoBrkColours().size(), f % 2 == 1 ? 1u : 0u) << f;
        EXPECT_EQ(page.GetFlashCounter(), 19 - f);
    }
    // The phase is on here, so the missing text is due to the spent counter and not to the dark
    // half of the flash.
    heap->control.FlashPhase = 1;
    Update();
    EXPECT_TRUE(AutoBrkColours().empty());
    // Armed (state 1 or 5) stops a running flash.
    wheel.AutoBrakeState = 3;
    // This frame loads 20 again. Were the flash merely counting on, the next frame would leave 19,
    // so the 0 must come from state 5.
    Update();
    wheel.AutoBrakeState = 5;
    Update();
    EXPECT_EQ(page.GetFlashCounter(), 0);
    page.Initialise(context);
    EXPECT_EQ(page.GetFlashCounter(), 0);
}

// Mode and state are drawn independently in one frame. Mode 3 puts the amber text down first and
// state 1 draws the green one after it, which is why two records are expected and their order
// matters. Mode 7 has no legend, and mode 2 shows MAX.
TEST_F(A320_SdWheelsTest, ModeThreeDrawsAmberThenStateOneGreen)
{
    wheel.AutoBrakeMode = 3;
    wheel.BrakeFlagB = 1;
    wheel.AutoBrakeState = 1;
    Update();
    EXPECT_EQ(AutoBrkColours(), (std::vector<plat::Colour>{EcamAmber, EcamGreen}));
    wheel.AutoBrakeMode = 7;
    Update();
    EXPECT_FALSE(HasText("LO") || HasText("MED") || HasText("MAX"));
    wheel.AutoBrakeMode = 2;
    Update();
    EXPECT_EQ(Text("MAX").textColour, EcamGreen);
}

// The steps build on each other, since the page data is not reset between them. The BSCU number
// appears only while ANTI SKID is amber. Once the brakes are all normal the legends vanish, and
// taking away AltnBrakeAvailable alone brings NORM BRK back, still green because NormBrakeGreen is
// set.
TEST_F(A320_SdWheelsTest, AntiSkidAndNormalBrakeRules)
{
    wheel.Bscu1 = '2';
    wheel.Bscu2 = '2';
    Update();
    EXPECT_EQ(Text("ANTI SKID").textColour, EcamAmber);
    EXPECT_EQ(Bscu("2").textColour, EcamAmber);
    wheel.Bscu1 = '1';
    Update();
    EXPECT_EQ(Bscu("12").textColour, EcamAmber);
    wheel.AntiSkidOn = 1;
    Update();
    EXPECT_EQ(Text("ANTI SKID").textColour, EcamGreen);
    EXPECT_FALSE(HasText("12"));
    AllBrakesNormal();
    Update();
    EXPECT_FALSE(HasText("ANTI SKID"));
    EXPECT_FALSE(HasText("NORM BRK"));
    EXPECT_FALSE(HasText("ALTN BRK"));
    wheel.AltnBrakeAvailable = 0;
    Update();
    EXPECT_EQ(Text("NORM BRK").textColour, EcamGreen);
    EXPECT_EQ(TextIn(page.GetText(W::GLetter).GetRect(), "G").textColour, EcamGreen);
}

// AltnBrakeShown brings up the alternate group although all brakes are normal. With yellow
// pressure the legend is ACCU PR with its arrow; with yellow gone and the accumulator low, one
// amber ACCU PRESS replaces both legends and both arrows.
TEST_F(A320_SdWheelsTest, AlternateBrakesShowTheAccumulator)
{
    AllBrakesNormal();
    wheel.AltnBrakeShown = 1;
    wheel.AltnBrakeYellow = 1;
    Update();
    EXPECT_EQ(Text("ALTN BRK").textColour, EcamGreen);
    EXPECT_EQ(Text("ACCU PR").textColour, EcamGreen);
    EXPECT_TRUE(
        ArrowDrawn({page.GetAccuPrArrow(0), page.GetAccuPrArrow(1), page.GetAccuPrArrow(2), page.GetAccuPrArrow(3)}));
    wheel.AltnBrakeYellow = 0;
    wheel.AccuLowPressure = 1;
    Update();
    EXPECT_EQ(Text("ACCU PRESS").textColour, EcamAmber);
    // The three leading blanks belong to the drawn text, and the comparison is exact, so they must
    // be kept.
    EXPECT_FALSE(HasText("ACCU PR") || HasText("   ACCU ONLY"));
    EXPECT_FALSE(Drawn(page.GetAccuPrArrow(1)));
    EXPECT_FALSE(Drawn(page.GetAccuOnlyArrow(1)));
}

// Zero mostly means "not available" here, hence the amber legends. It is also a valid choice in
// two places: mode 0 shows a green LO, and an accumulator that is not low, without yellow
// pressure, gives a green ACCU ONLY with its arrow.
TEST_F(A320_SdWheelsTest, AllZero)
{
    Update();
    EXPECT_EQ(Text("WHEEL").textColour, EcamWhite);
    EXPECT_EQ(CountText("XX"), 6u); // the six gear triangles, not valid
    EXPECT_EQ(CountText("0"), 4u);  // the four brake temperatures
    EXPECT_EQ(Text("ANTI SKID").textColour, EcamAmber);
    EXPECT_EQ(Bscu("2").textColour, EcamAmber);
    EXPECT_EQ(Text("NORM BRK").textColour, EcamAmber);
    EXPECT_EQ(TextIn(page.GetText(W::GLetter).GetRect(), "G").textColour, EcamAmber);
    EXPECT_EQ(AutoBrkColours(), std::vector<plat::Colour>{EcamAmber});
    EXPECT_EQ(Text("LO").textColour, EcamGreen);
    EXPECT_EQ(Text("N/W STEERING").textColour, EcamAmber);
    EXPECT_EQ(TextIn(page.GetSteeringLetter().GetRect(), "Y").textColour, EcamAmber);
    EXPECT_EQ(Text("ALTN BRK").textColour, EcamAmber);
    EXPECT_EQ(TextIn(page.GetText(W::YLetter).GetRect(), "Y").textColour, EcamAmber);
    EXPECT_EQ(Text("   ACCU ONLY").textColour, EcamGreen);
    EXPECT_TRUE(ArrowDrawn(
        {page.GetAccuOnlyArrow(0), page.GetAccuOnlyArrow(1), page.GetAccuOnlyArrow(2), page.GetAccuOnlyArrow(3)}));
    EXPECT_FALSE(HasText("L/G CTL"));
    // Every spoiler failed: amber, with its number (5 is no wheel's).
    EXPECT_EQ(CountText("5"), 2u);
    EXPECT_EQ(LastText("5").textColour, EcamAmber);
}

} // namespace
