// The APU page: AVAIL, the generator box by its three flags, the warnings in the right-hand
// column, and the two forms of the gauges and the bleed item.
#include "EcamContextFixture.h"

#include "ecam/pages/DisplayApu.h"

namespace {

using plat::DcOp;

// Tests write flags and values through `apu`, which refers into the fixture's heap, and then have
// `page` draw into the recording `dc`. Assertions read those records back by text, colour and
// position. The page is not initialised here, so a test can choose the gauge form before it calls
// Start.
class DisplayApuTest : public EcamContextFixture {
protected:
    DisplayApuTest()
    {
        // Three different numbers, so that "37", "115" and "400" each identify one row of the
        // generator box by its text alone. With the normal flags set to 1 the rows start out
        // green.
        apu.GenLoad = 37.0f;
        apu.GenVoltage = 115.0f;
        apu.GenFrequency = 400.0f;
        apu.LoadNormal = apu.VoltageNormal = apu.FrequencyNormal = 1;
    }
    void Update(DisplayApu& page)
    {
        // Records from an earlier frame would otherwise satisfy HasText or raise the counts, so
        // each Update leaves exactly one frame to inspect.
        dc.Clear();
        page.Update();
    }
    void Start(DisplayApu& page)
    {
        page.Initialise(context);
        // Drops whatever Initialise may have recorded, so that the tests count page updates alone.
        dc.Clear();
    }
    // The triangle is recognised by its strokes: one green line that starts inside the item's
    // rectangle, edges included, is enough. The end point of the line is not looked at.
    bool TriangleDrawn(const DisplayApu& page) const
    {
        const plat::Rect box = page.GetGeneratorTriangle().GetRect();
        for (const plat::DcRecord& r : Lines()) {
            if (r.from.x >= box.left && r.from.x <= box.right && r.from.y >= box.top && r.from.y <= box.bottom &&
                r.pen.colour == EcamGreen) {
                return true;
            }
        }
        return false;
    }

    SdApuView& apu = heap->cockpit.SdPageData.Apu;
    DisplayApu page;
};

TEST_F(DisplayApuTest, AvailNeedsN1AboveNinetyFive)
{
    Start(page);
    // The limit itself does not count: exactly 95.0 shows no AVAIL, while 95.1 does.
    const struct {
        float n1;
        bool avail;
    } kCases[] = {{0.0f, false}, {95.0f, false}, {95.1f, true}, {100.0f, true}};
    for (const auto& c : kCases) {
        apu.ApuN1 = c.n1;
        Update(page);
        EXPECT_EQ(HasText("AVAIL"), c.avail) << c.n1;
        if (c.avail) {
            EXPECT_EQ(Text("AVAIL").textColour, EcamGreen);
        }
    }
}

TEST_F(DisplayApuTest, TheGeneratorBoxFollowsItsThreeFlags)
{
    Start(page);
    // All eight flag combinations. With the box active, switchOn decides between values and OFF;
    // with it inactive, onLine alone decides whether values appear and OFF is not shown. The
    // triangle needs switchOn and onLine together. The title leaves white only for an active box
    // with the switch on: green on line, amber off line.
    const struct {
        uint8_t active, switchOn, onLine;
        bool off, values, triangle;
        plat::Colour title;
    } kCases[] = {
        {1, 0, 0, true, false, false, EcamWhite},
        {1, 0, 1, true, false, false, EcamWhite},
        {1, 1, 1, false, true, true, EcamGreen},
        {1, 1, 0, false, true, false, EcamAmber},
        {0, 0, 1, false, true, false, EcamWhite},
        {0, 1, 1, false, true, true, EcamWhite},
        {0, 1, 0, false, false, false, EcamWhite},
        {0, 0, 0, false, false, false, EcamWhite},
    };
    for (const auto& c : kCases) {
        apu.GenBoxActive = c.active;
        apu.GenSwitchOn = c.switchOn;
        apu.GenLineFlag = c.onLine;
        Update(page);
        // The casts make the flags print as digits, since a uint8_t would be streamed as a
        // character. A failure in the fourth row is labelled 110.
        const auto label = ::testing::Message() << int(c.active) << int(c.switchOn) << int(c.onLine);
        EXPECT_EQ(HasText("OFF"), c.off) << label;
        if (c.off) {
            EXPECT_EQ(Text("OFF").textColour, EcamAmber) << label;
        }
        EXPECT_EQ(HasText("115"), c.values) << label;
        EXPECT_EQ(HasText("400"), c.values) << label;
        EXPECT_EQ(TriangleDrawn(page), c.triangle) << label;
        EXPECT_EQ(LastText("APU GEN").textColour, c.title) << label;
    }
}

TEST_F(DisplayApuTest, ARowOutOfItsNormalRangeIsAmber)
{
    Start(page);
    apu.GenBoxActive = apu.GenSwitchOn = apu.GenLineFlag = 1;
    // Clearing one of the three normal flags must recolour its own row and leave the load and
    // frequency rows green.
    apu.VoltageNormal = 0;
    Update(page);
    EXPECT_EQ(Text("115").textColour, EcamAmber);
    EXPECT_EQ(Text("37").textColour, EcamGreen);
    EXPECT_EQ(Text("400").textColour, EcamGreen);
}

TEST_F(DisplayApuTest, TheWarningsStandInTheRightHandColumn)
{
    Start(page);
    Update(page);
    for (const char* text : {"FUEL LO PR", "FLAP OPEN", "LOW OIL LEVEL"}) {
        EXPECT_FALSE(HasText(text)) << text;
    }
    apu.FuelLowPressure = apu.FlapOpen = apu.LowOilLevel = 1;
    Update(page);
    // Rows are given in percent of an 800 pixel page, so one percent is 8 pixels and 45 becomes y
    // = 360. FLAP OPEN is the green one among two amber texts.
    const struct {
        const char* text;
        int32_t yPercent;
        plat::Colour colour;
    } kCases[] = {{"FUEL LO PR", 45, EcamAmber}, {"FLAP OPEN", 55, EcamGreen}, {"LOW OIL LEVEL", 65, EcamAmber}};
    for (const auto& c : kCases) {
        const plat::DcRecord t = Text(c.text);
        EXPECT_EQ(t.from.y, c.yPercent * 8) << c.text;
        // The recorded x is the left edge of the text. Subtracting half the text width from 600
        // shows that each warning is centred on that column, whatever its length.
        EXPECT_EQ(t.from.x, 600 - Width(213, c.text) / 2) << c.text;
        EXPECT_EQ(t.textColour, c.colour) << c.text;
    }
    EXPECT_EQ(page.GetWarningColumn(), 35.0);
}

TEST_F(DisplayApuTest, TheTitleLabelsAndSeparatorsAreDrawnEveryTime)
{
    Start(page);
    Update(page);
    EXPECT_EQ(Text("APU").textColour, EcamWhite);
    EXPECT_EQ(Text("N1").textColour, EcamWhite);
    EXPECT_EQ(Text("%").textColour, EcamCyan);
    EXPECT_EQ(Text("EGT").textColour, EcamWhite);
    // The separators: down at 3 % and 97 %, and the row at 35 % between them.
    EXPECT_TRUE(HasLine(24, 320, 24, 280));
    EXPECT_TRUE(HasLine(24, 280, 776, 280));
    EXPECT_TRUE(HasLine(776, 320, 776, 280));
}

TEST_F(DisplayApuTest, TheA330FormIgnoresTheBleedStatus)
{
    Start(page);
    apu.ApuBleedPressure = 250000.0f;
    Update(page);
    // The size of a frame without any bleed status serves as the reference. The loop compares the
    // number of records with it, so an extra item drawn for status 1, 4 or 5 would show up.
    const int32_t plain = dc.Count();
    EXPECT_TRUE(HasText("11")); // the A330 EGT scale's 1100 mark
    EXPECT_FALSE(page.GetN1Gauge().HasRedBand());
    for (int32_t status : {1, 4, 5}) {
        apu.ApuBleedStatus = status;
        Update(page);
        EXPECT_EQ(dc.Count(), plain) << status;
    }
}

TEST_F(DisplayApuTest, TheA320FamilyFormDrawsItsOwnGaugesAndTheBleedStatus)
{
    // The form is chosen while the page is still uninitialised; Start then initialises it in that
    // form.
    page.SelectA320Gauges();
    Start(page);
    apu.ApuBleedPressure = 250000.0f;
    Update(page);
    // Other fields may already show XX, so the test takes their number first and expects status 1
    // to add exactly one.
    const size_t plainXx = CountText("XX");
    apu.ApuBleedStatus = 1;
    Update(page);
    EXPECT_TRUE(page.HasA320Gauges());
    EXPECT_TRUE(page.GetN1Gauge().HasRedBand());
    EXPECT_TRUE(HasText("10")); // the A320 EGT scale's 1000 mark
    EXPECT_FALSE(HasText("11"));
    EXPECT_EQ(CountText("XX"), plainXx + 1);
    EXPECT_EQ(LastText("XX").textColour, EcamAmber);
}

TEST_F(DisplayApuTest, NothingIsDrawnBeforeInitialise)
{
    DisplayApu fresh;
    fresh.Update();
    EXPECT_EQ(dc.Count(), 0);
    EXPECT_EQ(fresh.GetPageData(), nullptr);
    Start(fresh);
    // Initialise binds the page to its data inside the heap block, 69600 bytes from the start. A
    // change of layout in front of that data breaks this check.
    EXPECT_EQ(static_cast<const void*>(fresh.GetPageData()), static_cast<const void*>(heap.Bytes() + 69600));
}

} // namespace
