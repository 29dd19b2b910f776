// The A320-family HYD page: the single-precision pressure rounding with its 20 PSI floor, the PTU
// and RAT rules, the electric-pump texts and triangle, and the all-zero page.
#include "ecam/pages/EcamContextFixture.h"

#include "ecam/a320/Hyd.h"

#include <cmath>

namespace {

using plat::DcOp;

class HydTest : public EcamContextFixture {
protected:
    struct Shape {
        bool drawn = false;
        bool filled = false;
        plat::Colour colour = 0;
    };

    HydTest()
    {
        page.Initialise(context);
        dc.Clear();
    }
    void Update()
    {
        dc.Clear();
        page.Update();
    }
    // The last triangle drawn in the item's rectangle: a polygon when filled, lines when not.
    Shape TriangleIn(const SystemTriangle& t) const
    {
        const plat::Rect& r = t.GetRect();
        const auto inside = [&r](plat::Point p) {
            return p.x >= r.left && p.x <= r.right && p.y >= r.top && p.y <= r.bottom;
        };
        Shape s;
        for (int32_t i = 0; i < dc.Count(); ++i) {
            const plat::DcRecord& e = dc.At(i);
            if (e.op == DcOp::Polygon && e.pointCount > 0 && inside(e.points[0])) {
                s = Shape{true, true, e.pen.colour};
            } else if (e.op == DcOp::LineTo && inside(e.from) && inside(e.to)) {
                s = Shape{true, false, e.pen.colour};
            }
        }
        return s;
    }
    // The last text drawn centred on the point, in font 213.
    plat::DcRecord CentredAt(plat::Point p)
    {
        plat::DcRecord found;
        for (const plat::DcRecord& t : Texts()) {
            if (t.from.y == p.y && std::abs(t.from.x + display.GetTextWidth(213, t.text) / 2 - p.x) <= 1) {
                found = t;
            }
        }
        return found;
    }
    // The last text drawn by an item: every text item of the page is centred on its anchor.
    plat::DcRecord TextAt(const SdText& item) { return CentredAt(item.GetAnchor()); }
    size_t GreenZeros() const
    {
        size_t n = 0;
        for (const plat::DcRecord& t : Texts()) {
            n += std::strcmp(t.text, "0") == 0 && t.textColour == EcamGreen ? 1 : 0;
        }
        return n;
    }

    SdA320HydView& hyd = heap->cockpit.SdPageData.A320Hyd;
    const plat::Colour white = PenColourOf(EcamWhite);
    // The pen of a palette colour, from the pens taken before any drawing.
    plat::Colour Pen(plat::Colour c) const
    {
        return c == EcamWhite ? white : c == EcamGreen ? green : c == EcamAmber ? amber : c;
    }
    Hyd page;
};

TEST(HydRules, PressureIsRoundedInSinglePrecisionAndZeroBelowTwenty)
{
    const struct {
        float bar;
        float shown;
    } kCases[] = {{1.0f, 0.0f}, {1.1f, 20.0f}, {206.9f, 3000.0f}, {0.0f, 0.0f}, {-5.0f, 0.0f}};
    for (const auto& c : kCases) {
        EXPECT_EQ(Hyd::ShownPressure(c.bar), c.shown) << c.bar;
    }
    // A pressure that is no number or beyond any readout stays no number: its readout fails.
    for (const float bar : {std::nanf(""), 3e38f, -3e38f}) {
        EXPECT_TRUE(std::isnan(Hyd::ShownPressure(bar))) << bar;
    }
}

TEST(HydRules, PtuStateByteOneWinsThenTwoThenZero)
{
    const struct {
        uint8_t available, toYellow, toGreen;
        int32_t state;
    } kCases[] = {{0, 0, 0, 4}, {1, 0, 0, 1}, {1, 1, 0, 2}, {0, 0, 1, 3}, {1, 1, 1, 2}, {0, 1, 1, 2}};
    for (const auto& c : kCases) {
        SdA320HydView hyd{};
        hyd.PtuAvailable = c.available;
        hyd.PtuToYellow = c.toYellow;
        hyd.PtuToGreen = c.toGreen;
        EXPECT_EQ(Hyd::PtuStateOf(hyd), c.state) << int(c.available) << int(c.toYellow) << int(c.toGreen);
    }
}

TEST_F(HydTest, PressuresShowRoundedValuesInTheirStatusColours)
{
    hyd.Systems[Hyd::Green].Pressure = 206.9f;
    hyd.Systems[Hyd::Blue].Pressure = 1.1f;
    hyd.Systems[Hyd::Yellow].Pressure = 1.0f;
    hyd.Systems[Hyd::Yellow].PressureStatus = 4;
    Update();
    EXPECT_EQ(Text("3000").textColour, EcamGreen);
    EXPECT_EQ(Text("20").textColour, EcamGreen);
    EXPECT_EQ(Text("0").textColour, EcamAmber);
}

TEST_F(HydTest, RatTriangleFollowsItsBytes)
{
    const struct {
        uint8_t available, supplying, low;
        bool drawn, filled;
        plat::Colour colour;
    } kCases[] = {
        {0, 0, 0, false, false, 0},        {0, 0, 1, false, false, 0},       {1, 0, 1, true, false, EcamWhite},
        {1, 0, 0, true, false, EcamWhite}, {0, 1, 0, true, true, EcamGreen}, {1, 1, 1, true, true, EcamAmber},
    };
    for (const auto& c : kCases) {
        hyd.RatAvailable = c.available;
        hyd.RatSupplying = c.supplying;
        hyd.RatLowPressure = c.low;
        Update();
        const Shape s = TriangleIn(page.GetRatTriangle());
        EXPECT_EQ(s.drawn, c.drawn) << int(c.available) << int(c.supplying) << int(c.low);
        EXPECT_EQ(s.filled, c.filled) << int(c.available) << int(c.supplying) << int(c.low);
        if (c.drawn) {
            EXPECT_EQ(s.colour, Pen(c.colour));
        }
        EXPECT_EQ(Text("RAT").textColour, EcamWhite);
    }
}

TEST_F(HydTest, ElectricPumpTextsNeedTheNormalFlagForOvht)
{
    hyd.BlueElecOverheat = 1; // without the normal flag: "ELEC" amber alone
    hyd.YellowElecNormal = 1;
    hyd.YellowElecOverheat = 1;
    Update();
    EXPECT_EQ(TextAt(page.GetPumpText(Hyd::BlueElec)).textColour, EcamAmber);
    EXPECT_FALSE(TextAt(page.GetPumpText(Hyd::BlueOvht)).text[0] != '\0');
    EXPECT_EQ(TextAt(page.GetPumpText(Hyd::YellowElec)).textColour, EcamAmber);
    EXPECT_STREQ(TextAt(page.GetPumpText(Hyd::YellowOvht)).text, "OVHT");
    EXPECT_EQ(CountText("OVHT"), 1u);
    hyd.YellowElecOverheat = 0;
    hyd.BlueElecNormal = 1;
    hyd.BlueElecOverheat = 0;
    Update();
    EXPECT_EQ(TextAt(page.GetPumpText(Hyd::BlueElec)).textColour, EcamWhite);
    EXPECT_EQ(TextAt(page.GetPumpText(Hyd::YellowElec)).textColour, EcamWhite);
    EXPECT_FALSE(HasText("OVHT"));
}

TEST_F(HydTest, YellowElectricPumpTriangleReadsTheYellowRecordsFirstBytes)
{
    hyd.Systems[Hyd::Yellow].ElecPumpRunning = 1;
    Update();
    Shape s = TriangleIn(page.GetElecTriangle());
    EXPECT_TRUE(s.filled);
    EXPECT_EQ(s.colour, amber);
    hyd.Systems[Hyd::Yellow].Pressurised = 1;
    Update();
    s = TriangleIn(page.GetElecTriangle());
    EXPECT_TRUE(s.filled);
    EXPECT_EQ(s.colour, green);
}

TEST_F(HydTest, PressurisedSystemsTurnWhiteAndGreen)
{
    for (HydSystemRecord& s : hyd.Systems) {
        s.Pressurised = 1;
    }
    hyd.EngineLabelNormal[0] = hyd.EngineLabelNormal[1] = 1;
    hyd.PtuToGreen = 1;
    Update();
    const char* const kNames[Hyd::kSystems] = {"GREEN", "BLUE", "YELLOW"};
    for (int s = 0; s < Hyd::kSystems; ++s) {
        EXPECT_EQ(CentredAt(page.GetNamePoint(static_cast<Hyd::System>(s))).textColour, EcamWhite) << s;
        EXPECT_STREQ(CentredAt(page.GetNamePoint(static_cast<Hyd::System>(s))).text, kNames[s]);
        const Shape t = TriangleIn(page.GetTopTriangle(static_cast<Hyd::System>(s)));
        EXPECT_TRUE(t.filled) << s;
        EXPECT_EQ(t.colour, green) << s;
    }
    EXPECT_EQ(Text("1").textColour, EcamWhite);
    EXPECT_EQ(Text("2").textColour, EcamWhite);
    // PTU state 3: its triangles filled green.
    EXPECT_EQ(TriangleIn(page.GetPtu().GetTriangle(0)).colour, green);
    EXPECT_TRUE(TriangleIn(page.GetPtu().GetTriangle(0)).filled);
}

TEST_F(HydTest, AllZeroIsAmberWithGreenZerosAndAWhiteRat)
{
    Update();
    EXPECT_EQ(Text("HYD").textColour, EcamWhite);
    for (int s = 0; s < Hyd::kSystems; ++s) {
        const auto system = static_cast<Hyd::System>(s);
        EXPECT_EQ(CentredAt(page.GetNamePoint(system)).textColour, EcamAmber) << s;
        const Shape t = TriangleIn(page.GetTopTriangle(system));
        EXPECT_TRUE(t.drawn && !t.filled) << s;
        EXPECT_EQ(t.colour, amber) << s;
        EXPECT_EQ(LineColour(page.GetColumn(system).GetUpperLine()), amber) << s;
        EXPECT_EQ(LineColour(page.GetColumn(system).GetTopLine()), amber) << s;
    }
    EXPECT_EQ(Text("1").textColour, EcamAmber);
    EXPECT_EQ(Text("2").textColour, EcamAmber);
    EXPECT_EQ(TextAt(page.GetPumpText(Hyd::BlueElec)).textColour, EcamAmber);
    EXPECT_EQ(TextAt(page.GetPumpText(Hyd::YellowElec)).textColour, EcamAmber);
    EXPECT_EQ(CountText("LO AIR"), 3u);
    EXPECT_EQ(CountText("PRESS"), 3u);
    EXPECT_EQ(GreenZeros(), 3u);
    const Shape elec = TriangleIn(page.GetElecTriangle());
    EXPECT_TRUE(elec.drawn && !elec.filled);
    EXPECT_EQ(elec.colour, white);
    EXPECT_FALSE(TriangleIn(page.GetRatTriangle()).drawn);
    EXPECT_EQ(Text("RAT").textColour, EcamWhite);
    EXPECT_EQ(CountText("PSI"), 2u);
    EXPECT_EQ(Text("PSI").textColour, EcamCyan);
    EXPECT_EQ(Text("PTU").textColour, EcamAmber);
    // Green and yellow valves shut (amber), blue shows a plain line.
    EXPECT_EQ(ValveStateIn(page.GetColumn(Hyd::Green).GetValve().GetRect()) / 3, 1);
    EXPECT_EQ(ValveStateIn(page.GetColumn(Hyd::Yellow).GetValve().GetRect()) / 3, 1);
    EXPECT_EQ(ValveStateIn(page.GetColumn(Hyd::Blue).GetValve().GetRect()), -2);
}

TEST_F(HydTest, ColumnsMeetThePtuAndNamesStandAboveThem)
{
    plat::Point ptu;
    page.GetPtu().GetLeftCentre(ptu);
    int32_t green[4];
    page.GetColumn(Hyd::Green).GetTopLine().GetEndPoints(green);
    EXPECT_EQ(green[1], ptu.y);
    int32_t blue[4];
    page.GetColumn(Hyd::Blue).GetTopLine().GetEndPoints(blue);
    EXPECT_EQ(blue[1], blue[3]); // no line end: the top line has no length
    for (int s = 0; s < Hyd::kSystems; ++s) {
        plat::Point top;
        page.GetColumn(static_cast<Hyd::System>(s)).GetTopCentre(top);
        EXPECT_EQ(page.GetNamePoint(static_cast<Hyd::System>(s)), (plat::Point{top.x, top.y - 60})) << s;
    }
}

} // namespace
