// The A320-family ENGINE page: the legends of an empty page, the start section and its
// igniters and bleed pressures, the weight unit, the pulsing oil temperature, the filter clogs and
// the two oil dials' arcs, needles and red band.
#include "ecam/pages/EcamContextFixture.h"

#include "ecam/a320/CA320SdEng.h"

#include <cmath>

namespace {

using plat::DcOp;

class CA320SdEngTest : public EcamContextFixture {
protected:
    CA320SdEngTest()
    {
        page.Initialise(context);
        dc.Clear();
    }
    void Update()
    {
        dc.Clear();
        page.Update();
    }
    size_t Count(const char* text) const
    {
        size_t n = 0;
        for (const plat::DcRecord& t : Texts()) {
            n += std::strcmp(t.text, text) == 0 ? 1 : 0;
        }
        return n;
    }
    // The needle of a dial: the line drawn from its centre.
    const plat::DcRecord* Needle(const BasicDial& dial) const
    {
        const plat::Point c = dial.GetDial().GetCentre();
        for (int32_t i = 0; i < dc.Count(); ++i) {
            const plat::DcRecord& r = dc.At(i);
            if (r.op == DcOp::LineTo && r.from.x == c.x && r.from.y == c.y) {
                return &r;
            }
        }
        return nullptr;
    }
    // Degrees of a point about the dial's centre: from straight up, clockwise (the dial convention).
    static double DialAngle(const BasicDial& dial, plat::Point p)
    {
        const plat::Point c = dial.GetDial().GetCentre();
        return std::atan2(p.x - c.x, c.y - p.y) * 57.29577951308232;
    }
    // Degrees of a point about the dial's centre: from straight down, counter-clockwise on the
    // screen (the arc convention).
    static double ArcAngle(const BasicDial& dial, plat::Point p)
    {
        const plat::Point c = dial.GetDial().GetCentre();
        return std::atan2(p.x - c.x, p.y - c.y) * 57.29577951308232;
    }
    // The arcs drawn in the dial's square.
    std::vector<plat::DcRecord> ArcsOf(const BasicDial& dial) const
    {
        std::vector<plat::DcRecord> out;
        for (const plat::DcRecord& r : All(DcOp::Arc)) {
            if (r.box == dial.GetDialRect()) {
                out.push_back(r);
            }
        }
        return out;
    }

    SdA320EngView& eng = heap->cockpit.SdPageData.A320Eng;
    CA320SdEng page;
};

TEST(CA320SdEngRecords, TheDialDescriptionsHoldThePageValues)
{
    const BasicDialDescription q = CA320SdEng::OilQuantityDial();
    const BasicDialDescription p = CA320SdEng::OilPressureDial();
    EXPECT_EQ(q.Geometry.Maximum, 15);
    EXPECT_EQ(p.Geometry.Maximum, 238);
    for (const BasicDialDescription* d : {&q, &p}) {
        EXPECT_EQ(d->Geometry.StartAngle, -135);
        EXPECT_EQ(d->ArcStart, -45);
        EXPECT_EQ(d->ArcEnd, 110);
        EXPECT_EQ(d->Mark2, -145);
        EXPECT_EQ(d->Label2Angle, 120);
        EXPECT_STREQ(d->Label1, "0");
        EXPECT_EQ(d->ShowInvalidText, 1);
        EXPECT_EQ(d->LineNeedle, 1);
    }
    EXPECT_EQ(q.RedStart * q.RedEnd, 0);
    EXPECT_EQ(p.RedStart, -80);
    EXPECT_EQ(p.RedEnd, -40);
    EXPECT_EQ(q.ValueMaximum, 20.0f);
    EXPECT_EQ(p.ValueMaximum, 300.0f);
    EXPECT_STREQ(q.Label2, "20");
    EXPECT_STREQ(p.Label2, "300");
    EXPECT_EQ(sizeof(EngineVibrationRecord), 40u);
}

TEST_F(CA320SdEngTest, AnEmptyPageShowsItsLegendsAndTheNacelleTemperatures)
{
    Update();
    for (const char* text : {"ENGINE", "F.USED", "KG", "OIL", "QTY", "PSI", "(N1)", "(N2)", "OIL  FILTER",
                             " F. FILTER", "NAC"}) {
        EXPECT_TRUE(HasText(text)) << text;
    }
    EXPECT_EQ(Count("VIB"), 2u);
    EXPECT_EQ(Text("VIB").textColour, EcamGreen);
    EXPECT_FALSE(HasText("CLOG"));
    EXPECT_FALSE(HasText("IGN"));
    // The separator at 550 units, from 150 above the bottom to 70 below the top, 15 wide.
    EXPECT_TRUE(HasLine(550, 650, 550, 70));
    EXPECT_EQ(page.GetSeparatorWidth(), 15);
    EXPECT_EQ(page.GetAnchor(CA320SdEng::VibN1), (plat::Point{624, 85}));
    EXPECT_EQ(page.GetAnchor(CA320SdEng::LabelN1), (plat::Point{720, 85}));
    // The four separator marks between the vibration columns.
    for (int row = 0; row < CA320SdEng::kMarkRows; ++row) {
        const CA320SdEng::SeparatorMark& m = page.GetMark(static_cast<CA320SdEng::MarkRow>(row));
        EXPECT_TRUE(Drawn(m.Horizontal)) << row;
        EXPECT_TRUE(Drawn(m.Stem)) << row;
        EXPECT_EQ(m.Stem.X1, 672) << row;
    }
}

TEST_F(CA320SdEngTest, EitherEngineStartingShowsTheStartSectionForBoth)
{
    eng.Starting[1] = 1;
    eng.StartValveOpen[0] = 1;
    Update();
    EXPECT_TRUE(HasText("IGN"));
    EXPECT_FALSE(HasText("NAC"));
    // Open: green across the duct (state 1); closed: green along it (state 0).
    EXPECT_EQ(ValveStateIn(page.GetStartValve(0).GetRect()), 1);
    EXPECT_EQ(ValveStateIn(page.GetStartValve(1).GetRect()), 0);
    for (int e = 0; e < 2; ++e) {
        for (int k = 0; k < CA320SdEng::kStartDucts; ++k) {
            EXPECT_EQ(LineColourAt(page.GetStartDuct(e, k).X1, page.GetStartDuct(e, k).Y1, page.GetStartDuct(e, k).X2,
                                   page.GetStartDuct(e, k).Y2),
                      green)
                << e << k;
        }
    }
    // The two pressure texts face each other across the centre.
    EXPECT_EQ(page.GetAnchor(CA320SdEng::Pressure1), (plat::Point{156, 644}));
    EXPECT_EQ(page.GetAnchor(CA320SdEng::Pressure2), (plat::Point{356, 644}));
    eng.Starting[1] = 0;
    Update();
    EXPECT_TRUE(HasText("NAC"));
    EXPECT_FALSE(HasText("IGN"));
}

TEST_F(CA320SdEngTest, IgnitersShowTheirLettersByTheFirstBitSet)
{
    eng.Starting[0] = 1;
    const struct {
        uint8_t byte;
        bool a, b;
    } kCases[] = {{0, false, false}, {1, true, false}, {2, false, true}, {3, true, false},
                  {4, true, true},   {6, false, true}, {8, false, false}};
    for (const auto& k : kCases) {
        eng.Igniters[0] = k.byte;
        Update();
        EXPECT_EQ(HasText("A"), k.a) << int(k.byte);
        EXPECT_EQ(HasText("B"), k.b) << int(k.byte);
        if (k.a) {
            EXPECT_EQ(Text("A").from, page.GetAnchor(CA320SdEng::IgniterA1)) << int(k.byte);
            EXPECT_EQ(Text("A").textColour, EcamGreen);
        }
    }
}

// Two digits of PSI; a pressure they cannot show (145 PSI, no number, below zero, beyond any
// readout) is the amber "XX" of a value not available, not its first two digits or a zero.
TEST_F(CA320SdEngTest, TheBleedPressureShowsAtMostTwoDigits)
{
    eng.Starting[0] = 1;
    const struct {
        float pascals;
        int32_t status;
        const char* text;
        plat::Colour colour;
    } kCases[] = {{275790.0f, 0, "40", EcamGreen}, {1000000.0f, 0, "XX", EcamAmber},    {275790.0f, 4, "40", EcamAmber},
                  {275790.0f, 1, " ", 0},          {std::nanf(""), 0, "XX", EcamAmber}, {-50.0f, 0, "XX", EcamAmber},
                  {3e38f, 0, "XX", EcamAmber}};
    for (const auto& k : kCases) {
        eng.StartPressure[0] = SdStatusValue{k.pascals, k.status};
        Update();
        EXPECT_TRUE(HasText(k.text)) << k.pascals << " " << k.status;
        if (k.colour != 0) {
            EXPECT_EQ(Text(k.text).textColour, k.colour) << k.pascals;
        } else {
            EXPECT_FALSE(HasText("40"));
        }
    }
}

TEST_F(CA320SdEngTest, TheWeightUnitFollowsItsByteAtOnce)
{
    Update();
    EXPECT_TRUE(HasText("KG"));
    eng.WeightUnitLbs = 1;
    Update();
    EXPECT_TRUE(HasText("LBS"));
    EXPECT_FALSE(HasText("KG"));
    EXPECT_EQ(Text("LBS").textColour, EcamCyan);
    eng.WeightUnitLbs = 0;
    Update();
    EXPECT_TRUE(HasText("KG"));
}

TEST_F(CA320SdEngTest, OilTemperatureStatusThreePulsesWithTheFlashPhase)
{
    eng.Oil1Temperature = SdStatusValue{85.0f, 3};
    heap->control.FlashPhase = 0;
    Update();
    const int32_t large = Text("85").font.height;
    heap->control.FlashPhase = 1;
    Update();
    EXPECT_NE(Text("85").font.height, large);
    EXPECT_EQ(Text("85").textColour, EcamGreen);
    for (int32_t status : {1, 2, 6}) {
        eng.Oil1Temperature = SdStatusValue{85.0f, status};
        Update();
        EXPECT_FALSE(HasText("85")) << status;
    }
}

TEST_F(CA320SdEngTest, EachClogByteShowsItsLegend)
{
    const struct {
        uint8_t* byte;
        CA320SdEng::Anchor at;
    } kCases[] = {{&eng.OilFilterClog[0], CA320SdEng::OilClog1},
                  {&eng.OilFilterClog[1], CA320SdEng::OilClog2},
                  {&eng.FuelFilterClog[0], CA320SdEng::FuelClog1},
                  {&eng.FuelFilterClog[1], CA320SdEng::FuelClog2}};
    for (const auto& k : kCases) {
        *k.byte = 1;
        Update();
        EXPECT_EQ(Count("CLOG"), 1u);
        EXPECT_EQ(Text("CLOG").textColour, EcamAmber);
        *k.byte = 0;
    }
    EXPECT_EQ(page.GetAnchor(CA320SdEng::OilClog1).y, page.GetAnchor(CA320SdEng::OilFilter).y + 35);
    EXPECT_EQ(page.GetAnchor(CA320SdEng::FuelFilter).y, 120 + 380);
}

// The arc runs counter-clockwise from its 110-degree end to its -45-degree start; the needle turns
// clockwise from -135 degrees over 155 degrees of the geometry's range, so 0 sits on the arc's start
// point and the clamp stops it beside the high label.
TEST_F(CA320SdEngTest, TheOilDialsMeetTheirArcs)
{
    const BasicDial& pressure = page.GetOilPressureDial(0);
    Update();
    const std::vector<plat::DcRecord> arcs = ArcsOf(pressure);
    ASSERT_FALSE(arcs.empty());
    EXPECT_EQ(arcs[0].pen.colour, EcamWhite);
    EXPECT_NEAR(ArcAngle(pressure, arcs[0].start), 110, 1);
    EXPECT_NEAR(ArcAngle(pressure, arcs[0].end), -45, 1);
    // Oil pressure 0: the needle's tip on the arc's start point.
    const plat::DcRecord* needle = Needle(pressure);
    ASSERT_NE(needle, nullptr);
    EXPECT_NEAR(needle->to.x, pressure.GetArcStartPoint().x, 2);
    EXPECT_NEAR(needle->to.y, pressure.GetArcStartPoint().y, 2);
    // The red band between -80 and -40 degrees (arc convention).
    bool red = false;
    for (const plat::DcRecord& a : arcs) {
        if (a.pen.colour == EcamRed) {
            red = true;
            const double s = ArcAngle(pressure, a.start);
            const double e = ArcAngle(pressure, a.end);
            EXPECT_NEAR(std::min(s, e), -80, 1.5);
            EXPECT_NEAR(std::max(s, e), -40, 1.5);
        }
    }
    EXPECT_TRUE(red);

    for (float psi : {300.0f, 400.0f}) {
        eng.Oil1Pressure = SdStatusValue{psi, 0};
        Update();
        needle = Needle(pressure);
        ASSERT_NE(needle, nullptr);
        EXPECT_NEAR(DialAngle(pressure, needle->to), 60.4, 1) << psi;
        EXPECT_EQ(needle->pen.colour, green);
    }
    EXPECT_TRUE(HasText("400"));

    const BasicDial& quantity = page.GetOilQuantityDial(0);
    eng.Oil1Quantity = SdStatusValue{20.0f, 0};
    Update();
    needle = Needle(quantity);
    ASSERT_NE(needle, nullptr);
    EXPECT_NEAR(DialAngle(quantity, needle->to), 71.7, 1);
    for (const plat::DcRecord& a : ArcsOf(quantity)) {
        EXPECT_NE(a.pen.colour, EcamRed);
    }

    // Status 1: amber arc, the invalid text and no needle.
    eng.Oil1Quantity = SdStatusValue{20.0f, 1};
    Update();
    EXPECT_EQ(Needle(quantity), nullptr);
    EXPECT_EQ(ArcsOf(quantity)[0].pen.colour, EcamAmber);
    EXPECT_TRUE(HasText("  xx "));
}

TEST_F(CA320SdEngTest, VibrationsDrawFromTheRecordGiven)
{
    EngineVibrationRecord record{};
    record.Engine1N1 = SdStatusValue{0.8f, 0};
    record.Engine2N2 = SdStatusValue{1.5f, 4};
    page.DrawVibration(&record);
    // The whole part, then the tenths digit.
    EXPECT_EQ(Text(".8").textColour, EcamGreen);
    EXPECT_EQ(Text(".5").textColour, EcamAmber);
    EXPECT_EQ(Text("1").from.y, page.GetVibration(1, 1).GetAnchor().y);
    dc.Clear();
    page.DrawVibration(nullptr);
    EXPECT_EQ(dc.Count(), 0);
}

TEST_F(CA320SdEngTest, NothingBeforeInitialise)
{
    CA320SdEng fresh;
    fresh.Update();
    EXPECT_EQ(dc.Count(), 0);
}

} // namespace
