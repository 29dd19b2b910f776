// Titled value boxes, battery and generator boxes, and the red cross.
#include "EcamItemFixture.h"

#include "ecam/items/Generator.h"
#include "ecam/items/SdBattery.h"
#include "ecam/items/SdCross.h"
#include "ecam/items/SystemBox.h"

namespace {

using plat::DcOp;

// The box is placed but not set up, so a test can draw it either before or after calling
// Initialise. One percent of placement is 8 pixels at scale 1.0: 25 by 12.5 percent gives the 200
// by 100 box from which the pixel numbers below are worked out.
class SystemBoxTest : public EcamItemFixture {
protected:
    // (80, 80) to (280, 180): 200 wide, 100 high.
    SystemBoxTest() { box.SetPlacement(PlacementOf(10, 10, 25, 12.5, 1.0)); }
    // The columns are percentages of the box width: 25 gives 50 pixels and x 130, 65 gives 130
    // pixels and x 210. All four units are filled in whatever the layout, so a row drawn beyond
    // the layout would show up as extra texts.
    SystemBoxSetUp SetUp(const char* title, int32_t layout)
    {
        SystemBoxSetUp s;
        s.Font = 213;
        s.ValueColumn = 25;
        s.UnitColumn = 65;
        s.Title = title;
        s.Layout = layout;
        s.UnitColour = EcamCyan;
        s.Units[0] = "PSI";
        s.Units[1] = "C";
        s.Units[2] = "%";
        s.Units[3] = "KG";
        return s;
    }
    // Every value is green, which keeps it apart from the cyan units and from the title colour
    // passed to the draw call. Rows a test leaves out hold 0 and would be drawn as such if the
    // layout included them.
    SystemBoxValues Values(double a, double b = 0, double c = 0, double d = 0)
    {
        SystemBoxValues v;
        const double values[] = {a, b, c, d};
        for (int i = 0; i < 4; ++i) {
            v.Rows[i] = SystemBoxRow{values[i], EcamGreen};
        }
        return v;
    }
    SystemBox box;
};

// Rows are spaced by a whole number of pixels, so the fraction is lost at each step and not only
// at the end. The first case steps by 25 (27, 52, 77). The second steps by 33, a third of 100 cut
// down, and ends at 69 where exact thirds from 3 would reach 69.67.
TEST_F(SystemBoxTest, RowsAreIntegerSteps)
{
    struct Case {
        const char* title;
        int32_t rows[3];
    };
    for (const Case& c : {Case{"BLEED", {27, 52, 77}}, Case{"", {3, 36, 69}}}) {
        box.Initialise(SetUp(c.title, 2));
        for (int r = 0; r < 3; ++r) {
            EXPECT_EQ(box.GetValuePoint(r).y - 80, c.rows[r]) << c.title << r;
            EXPECT_EQ(box.GetUnitPoint(r).y - 80, c.rows[r]) << c.title << r;
        }
    }
}

// The text indices fix the drawing order: title first, then row 1 with its unit, then row 0 with
// its unit. Values are cut toward zero, so 27.9 reads 27 and not 28, and -0.4 reads 0 without a
// minus sign.
TEST_F(SystemBoxTest, ValuesTruncateAndDrawFromTheLastRow)
{
    box.Initialise(SetUp("T", 1));
    box.DrawValues(EcamWhite, Values(-0.4, 27.9));
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 5u);
    EXPECT_STREQ(texts[0].text, "T");
    EXPECT_EQ(texts[0].textColour, EcamWhite);
    EXPECT_EQ(texts[0].from.y, 86); // two thin widths below the top
    EXPECT_STREQ(texts[1].text, "27");
    EXPECT_STREQ(texts[2].text, "C");
    EXPECT_EQ(texts[2].textColour, EcamCyan);
    EXPECT_STREQ(texts[3].text, "0");
    // Values are centred on their column, so the text starts half its width left of 130. Units
    // start exactly at their column, 210.
    EXPECT_EQ(texts[3].from.x, 130 - Width(213, "0") / 2);
    EXPECT_STREQ(texts[4].text, "PSI");
    EXPECT_EQ(texts[4].from.x, 210);
    ASSERT_EQ(Frames().size(), 1u);
    EXPECT_EQ(Frames()[0].box.right, 280);
    EXPECT_EQ(Frames()[0].box.bottom, 180);
}

// The first argument picks the direction: 0 moves left (130 to 120), 1 moves right (130 to 140)
// and 2 leaves the columns where they were. Offsets do not add up, since the second step gives 140
// and not 130. Initialise has to follow each change here, because it works out the columns.
TEST_F(SystemBoxTest, HorizontalOffsetMovesBothColumnsAtTheNextInitialise)
{
    box.SetHorizontalOffset(0, 10);
    box.Initialise(SetUp("T", 0));
    EXPECT_EQ(box.GetValuePoint(0).x, 120);
    EXPECT_EQ(box.GetUnitPoint(0).x, 200);
    box.SetHorizontalOffset(1, 10);
    box.Initialise(SetUp("T", 0));
    EXPECT_EQ(box.GetValuePoint(0).x, 140);
    box.SetHorizontalOffset(2, 10);
    box.Initialise(SetUp("T", 0));
    EXPECT_EQ(box.GetValuePoint(0).x, 130);
    EXPECT_EQ(box.GetUnitPoint(0).x, 210);
}

// Without Initialise there is no title, value or unit to show, and the draw calls must cope with
// that. Three calls leave two frames between them, so at least one of the calls draws no frame at
// all.
TEST_F(SystemBoxTest, BoxNeverSetUpDrawsItsFrameOnly)
{
    box.DrawValues(EcamAmber, Values(1));
    box.DrawValuesWithTitleColour(EcamAmber, EcamAmber, Values(1));
    box.DrawTitleAndText("OFF", EcamAmber);
    EXPECT_EQ(Texts().size(), 0u);
    ASSERT_EQ(Frames().size(), 2u);
    EXPECT_EQ(Frames().at(0).pen.colour, EcamAmber);
    EXPECT_EQ(Frames()[0].box.left, 80);
}

// A layout outside 0 to 3 must not be used as an index: no row is drawn, though four values are
// supplied. The check covers one below the table, one just past its end and one far beyond.
TEST_F(SystemBoxTest, LayoutsOutsideTheTableShowTitleAndFrameOnly)
{
    for (int32_t layout : {-1, 4, 1000}) {
        // The recorder is emptied on each pass, because the counts below are for a single draw.
        dc.Clear();
        box.Initialise(SetUp(layout == -1 ? "" : "T", layout));
        box.DrawValues(EcamWhite, Values(5, 6, 7, 8));
        EXPECT_EQ(Texts().size(), layout == -1 ? 0u : 1u) << layout;
        EXPECT_EQ(Frames().size(), 1u) << layout;
    }
}

// DrawRow takes the row's position from its index but the unit from row 0, so row 2 here reads 12
// PSI although its own unit is a percent sign. Indices 4 and -1 lie just outside the range and
// record nothing, not even a background.
TEST_F(SystemBoxTest, DrawRowOnlyForRowsZeroToThree)
{
    box.Initialise(SetUp("T", 3));
    box.DrawRow(4, EcamBlack, "X", EcamGreen);
    box.DrawRow(-1, EcamBlack, "X", EcamGreen);
    EXPECT_EQ(dc.Count(), 0);
    box.DrawRow(2, EcamBlack, "12", EcamGreen);
    ASSERT_EQ(Texts().size(), 2u);
    EXPECT_EQ(Text("12").from.y, box.GetValuePoint(2).y);
    // The unit text of row 0 at the row's unit point.
    EXPECT_EQ(Text("PSI").from.y, box.GetUnitPoint(2).y);
}

// The centre of the box is (180, 130). The text is moved up by half the width of an X, not by half
// a text height, so a change to that measure shifts every centred text.
TEST_F(SystemBoxTest, CentreTextsAndFrames)
{
    box.DrawText("LO", EcamAmber); // without set-up
    EXPECT_EQ(Text("LO").from.y, 130 - Width(213, "X") / 2);
    EXPECT_EQ(Text("LO").from.x, 180 - Width(213, "LO") / 2);
    dc.Clear();
    // The flag selects the pen: true gives the 5-pixel one, false the 3-pixel one.
    box.DrawFrameWidth(EcamWhite, true);
    box.DrawFrameWidth(EcamWhite, false);
    EXPECT_EQ(Frames()[0].pen.width, 5);
    EXPECT_EQ(Frames()[1].pen.width, 3);
}

// The set-up asks for font 160. DrawTitle follows it, while DrawTitleLarge uses font 213
// regardless. DrawTextAtTitle puts another text in the title's place without changing the stored
// title.
TEST_F(SystemBoxTest, TitleForms)
{
    SystemBoxSetUp s = SetUp("ENG 1", 0);
    s.Font = 160;
    box.Initialise(s);
    box.DrawTitle(EcamGreen);
    box.DrawTitleLarge(EcamAmber);
    box.DrawTextAtTitle("APU", EcamWhite);
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].font.height, -kFont160);
    EXPECT_EQ(texts[1].font.height, -kFont213);
    EXPECT_EQ(texts[1].textColour, EcamAmber);
    EXPECT_STREQ(texts[2].text, "APU");
    // The title point is the middle of the width, 80 + 100, and 6 pixels below the top edge at 80.
    plat::Point title;
    box.GetTitlePoint(&title);
    EXPECT_EQ(title.x, 180);
    EXPECT_EQ(title.y, 86);
}

// The battery has the same 200 by 100 rectangle as the box tests, so percentages convert the same
// way: 50 percent across is x 180 and 35 percent down is y 115.
class SdBatteryTest : public EcamItemFixture {
protected:
    SdBatteryTest()
    {
        battery.SetPlacement(PlacementOf(10, 10, 25, 12.5, 1.0));
        battery.SetName("BAT 1");
    }
    SdBattery battery;
};

// Draw takes volts and their status, amps and their status, and the colour for low volts. The amps
// stay green although their status is 99, so this form does not colour them by status.
TEST_F(SdBatteryTest, LowVoltsInTheLowColourAndAmberTitle)
{
    battery.Draw(0.5f, 0, 30.0f, 99, EcamRed);
    // The number is padded to two characters, and the leading space counts in the width used for
    // centring.
    EXPECT_EQ(Text(" 0").textColour, EcamRed);
    EXPECT_EQ(Text("30").textColour, EcamGreen);
    EXPECT_EQ(Text("BAT 1").textColour, EcamAmber);
    EXPECT_EQ(Text("V").textColour, EcamCyan);
    EXPECT_EQ(Frames().at(0).pen.colour, EcamWhite);
    // Volts at (50 %, 35 %), centred.
    EXPECT_EQ(Text(" 0").from.y, 115);
    EXPECT_EQ(Text(" 0").from.x, 180 - Width(213, " 0") / 2);
}

// The volts status colours the frame, while the title goes by the low-volts test. At 28 volts the
// title therefore stays white inside an amber frame.
TEST_F(SdBatteryTest, FrameAmberForStatusFourTitleWhiteWhenNothingIsLow)
{
    battery.Draw(28.0f, 4, 5.0f, 0, EcamAmber);
    EXPECT_EQ(Frames().at(0).pen.colour, EcamAmber);
    EXPECT_EQ(Text("BAT 1").textColour, EcamWhite);
}

// The limit itself counts as off. 0.1f widened to double is slightly more than 0.1, so a
// comparison against a double 0.1 would turn this case on; the limit has to be compared as a
// float.
TEST_F(SdBatteryTest, A320OffAtExactlyOneTenthOfAVolt)
{
    battery.DrawA320(0.1f, 0, 20.0f, 0);
    EXPECT_TRUE(HasText("OFF"));
    EXPECT_FALSE(HasText("V"));
    EXPECT_EQ(Text("BAT 1").textColour, EcamWhite);
    dc.Clear();
    // Just above the limit the readings return. The amps status of 4 colours both the amps and the
    // title amber, while with OFF and status 0 the title was white.
    battery.DrawA320(0.100001f, 0, 20.0f, 4);
    EXPECT_FALSE(HasText("OFF"));
    EXPECT_TRUE(HasText("V"));
    EXPECT_EQ(Text("20").textColour, EcamAmber);
    EXPECT_EQ(Text("BAT 1").textColour, EcamAmber);
}

// Each value by its own status: green, amber at caution, red at warning.
TEST_F(SdBatteryTest, A320ValuesAreColouredByTheirStatus)
{
    struct Case {
        int32_t status;
        const char* text;
        plat::Colour colour;
    };
    // Statuses 1 and 3 replace the number by crosses, so the lookup text changes along with the
    // colour. Status 6 is above the warning status 5 and still gives green, so the colour must not
    // be chosen by a simple "5 or more".
    for (const Case& c : {Case{0, "12", EcamGreen}, Case{4, "12", EcamAmber}, Case{5, "12", EcamRed},
                          Case{6, "12", EcamGreen}, Case{1, "XXX", EcamAmber}, Case{3, "XXX", EcamAmber}}) {
        dc.Clear();
        battery.DrawA320(28.0f, 0, 12.0f, c.status);
        EXPECT_EQ(Text(c.text).textColour, c.colour) << c.status;
    }
}

// Here the volts status decides, not the voltage: 28 volts with status 4 are replaced by OFF. The
// word stays white while title and frame turn amber.
TEST_F(SdBatteryTest, DrawOrOffByStatus)
{
    battery.DrawOrOff(28.0f, 0, 12.0f, 0);
    EXPECT_EQ(Text("28").textColour, EcamGreen);
    EXPECT_EQ(Text("BAT 1").textColour, EcamWhite);
    dc.Clear();
    battery.DrawOrOff(28.0f, 4, 12.0f, 0);
    EXPECT_FALSE(HasText("28"));
    EXPECT_EQ(Text("OFF").textColour, EcamWhite);
    EXPECT_EQ(Text("BAT 1").textColour, EcamAmber);
    EXPECT_EQ(Frames().at(0).pen.colour, EcamAmber);
    // The amps by their own status: amber at caution, red at warning.
    for (const auto& [status, colour] : {std::pair{4, EcamAmber}, std::pair{5, EcamRed}}) {
        dc.Clear();
        battery.DrawOrOff(28.0f, 0, 12.0f, status);
        EXPECT_EQ(Text("12").textColour, colour) << status;
    }
}

// The eleven characters of the name are cut to "BATTERY 1"; the cut counts the space.
TEST_F(SdBatteryTest, NameIsCutToNineCharacters)
{
    battery.SetName("BATTERY 123");
    battery.DrawTitle(EcamWhite);
    EXPECT_TRUE(HasText("BATTERY 1"));
}

// Unlike the battery, which takes a name, the generator is given its title through Initialise,
// after its placement.
class GeneratorTest : public EcamItemFixture {
protected:
    GeneratorTest()
    {
        generator.SetPlacement(PlacementOf(10, 10, 25, 12.5, 1.0));
        generator.Initialise("GEN 1");
    }
    Generator generator;
};

// Rows and columns fall where a titled three-row box has them: the first row 27 pixels below the
// top, the units at 65 percent of 200, which is 130 pixels from the left.
TEST_F(GeneratorTest, ThreeRowsWithCyanUnits)
{
    GeneratorValues v;
    v.Rows[0] = {45.0, EcamGreen};
    v.Rows[1] = {115.0, EcamGreen};
    v.Rows[2] = {400.0, EcamAmber};
    v.FrameColour = EcamWhite;
    v.TitleColour = EcamAmber;
    generator.Draw(v);
    EXPECT_EQ(Text("GEN 1").textColour, EcamAmber);
    EXPECT_EQ(Text("400").textColour, EcamAmber);
    EXPECT_EQ(Text("Hz").textColour, EcamCyan);
    EXPECT_EQ(Text("%").from.x, 80 + 130);
    EXPECT_EQ(Text("45").from.y, 80 + 27);
}

// The second argument counts from zero and is shown plus one: 1 gives the digit 2, 0 gives the
// digit 1, and 2 gives no digit. The first argument turns the digit from amber to white.
TEST_F(GeneratorTest, OffNumberedWithAmberDigit)
{
    generator.DrawOffNumbered(false, 1);
    EXPECT_EQ(Text("OFF").textColour, EcamWhite);
    EXPECT_EQ(Frames().at(0).pen.colour, EcamWhite);
    // OFF is drawn before the title, and the digit comes last, 25 pixels right of the box centre
    // at 180, as a text of its own.
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_STREQ(texts[2].text, "GEN 1");
    EXPECT_EQ(texts[2].textColour, EcamAmber);
    EXPECT_STREQ(texts[3].text, "2");
    EXPECT_EQ(texts[3].textColour, EcamAmber);
    EXPECT_EQ(texts[3].from.x, 180 + 25);
    dc.Clear();
    generator.DrawOffNumbered(true, 0);
    EXPECT_EQ(Text("1").textColour, EcamWhite);
    dc.Clear();
    generator.DrawOffNumbered(true, 2);
    EXPECT_FALSE(HasText("1"));
    EXPECT_FALSE(HasText("2"));
}

// Plain DrawOff reverses the colours of the numbered form with false: OFF and frame are amber here
// and the title is white.
TEST_F(GeneratorTest, OffIsAmber)
{
    generator.DrawOff();
    EXPECT_EQ(Text("GEN 1").textColour, EcamWhite);
    EXPECT_EQ(Text("OFF").textColour, EcamAmber);
    EXPECT_EQ(Frames().at(0).pen.colour, EcamAmber);
}

// The cross needs no set-up beyond its placement, so the shared fixture serves directly. Its two
// lines run through the middle of each side, x 120 and y 100, and not from corner to corner.
TEST_F(EcamItemFixture, CrossIsTheOutlineAndTwoRedLines)
{
    SdCross cross;
    EXPECT_EQ(cross.GetItemId(), -1);
    EXPECT_STREQ(cross.GetCppIdent(), "--");
    cross.SetPlacement(PlacementOf(10, 10, 10, 5, 1.0)); // (80, 80) to (160, 120)
    cross.Draw();
    EXPECT_EQ(Frames().size(), 1u);
    EXPECT_TRUE(HasLine(120, 80, 120, 120));
    EXPECT_TRUE(HasLine(80, 100, 160, 100));
    EXPECT_EQ(Lines()[0].pen.colour, EcamRed);
}

} // namespace
