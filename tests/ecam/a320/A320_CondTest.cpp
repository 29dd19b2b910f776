// The A320-family COND page: the hot-air colour, the fans, the host's mode text, the temperature
// units, the cargo groups and the three zone gauges it draws of its base's seven.
#include "ecam/pages/EcamContextFixture.h"

#include "ecam/a320/A320_Cond.h"

#include <cmath>
#include <cstring>

namespace {

// Drives the COND page through cond, a reference into the shared page data: a test sets fields
// there, calls Update to clear the recording and redraw, then reads back texts, lines and valve
// states. The constructor initialises the page first and discards whatever that recorded. The
// cargo groups stay hidden until ShowCargo sets both of their flags, so tests of cargo ducts,
// valves or gauges have to call it or set a flag themselves.
class A320_CondTest : public EcamContextFixture {
protected:
    A320_CondTest()
    {
        page.Initialise(context);
        dc.Clear();
    }
    void Update()
    {
        dc.Clear();
        page.Update();
    }
    size_t LinesIn(const plat::Rect& box, plat::Colour colour) const
    {
        size_t n = 0;
        for (const plat::DcRecord& r : Lines()) {
            // Only a line's start point is tested, edges included, so a line that merely ends in
            // the box is not counted. The colour has to be a pen colour, as PenColourOf gives it.
            n += r.from.x >= box.left && r.from.x <= box.right && r.from.y >= box.top && r.from.y <= box.bottom &&
                         r.pen.colour == colour
                     ? 1
                     : 0;
        }
        return n;
    }
    // Inside this class the name hides the fixture's Count that takes a drawing operation; here it
    // counts texts that match exactly.
    size_t Count(const char* text) const
    {
        size_t n = 0;
        for (const plat::DcRecord& t : Texts()) {
            n += std::strcmp(t.text, text) == 0 ? 1 : 0;
        }
        return n;
    }
    void ShowCargo()
    {
        cond.FwdCargoShown = cond.AftCargoShown = 1;
    }

    SdA320CondView& cond = heap->cockpit.SdPageData.A320Cond;
    A320_Cond page;
};

TEST_F(A320_CondTest, TheHotAirValveCodeColoursEverythingHotAirCarries)
{
    // Code 3 gives valve state 1 in green and code 4 state 3 in amber. The other codes tried, 0,
    // -1 and 1, all give state 5, also in amber.
    const struct {
        int32_t code;
        int32_t state;
        plat::Colour colour;
    } kCases[] = {{3, 1, EcamGreen}, {4, 3, EcamAmber}, {0, 5, EcamAmber}, {-1, 5, EcamAmber}, {1, 5, EcamAmber}};
    ShowCargo();
    for (const auto& c : kCases) {
        cond.HotAirValveCode = c.code;
        const plat::Colour pen = PenColourOf(c.colour);
        Update();
        if (c.state == 5) {
            EXPECT_TRUE(Drawn(page.GetHotAirValve().GetDiagonal())) << c.code;
        } else {
            EXPECT_EQ(ValveStateIn(page.GetHotAirValve().GetRect()), c.state) << c.code;
        }
        EXPECT_EQ(LineColour(page.GetHotAirDuct(0)), pen) << c.code;
        EXPECT_EQ(LineColour(page.GetHotAirDuct(1)), pen) << c.code;
        EXPECT_EQ(Text("HOT").textColour, c.colour) << c.code;
        EXPECT_EQ(Text("AIR").textColour, c.colour) << c.code;
        for (int k : {0, 2, 4}) {
            EXPECT_GT(LinesIn(page.GetZoneGauge(k).GetRect(), pen), 0u) << c.code << " zone gauge " << k;
        }
        for (A320_Cond::Cargo k : {A320_Cond::Forward, A320_Cond::Aft}) {
            EXPECT_EQ(LineColour(page.GetCargo(k).HorizontalDuct), pen) << c.code;
            EXPECT_GT(LinesIn(page.GetCargo(k).Gauge.GetRect(), pen), 0u) << c.code << " cargo " << k;
        }
    }
}

TEST_F(A320_CondTest, TheUnitsFollowTheirByte)
{
    // The surface turns the marker into a degree ring and its letter, 110 units right of "TEMP : ".
    const auto units = [this] {
        const plat::Point at = page.GetTempAnchor();
        for (const plat::DcRecord& t : Texts()) {
            // The letter is found by its place: within 5 units of the anchor's row and more than
            // 100 but less than 140 to its right, a window round the expected 110. The lower limit
            // keeps the "TEMP : " text at the anchor itself out.
            if (t.from.y >= at.y - 5 && t.from.y <= at.y + 5 && t.from.x > at.x + 100 && t.from.x < at.x + 140) {
                EXPECT_EQ(t.textColour, EcamCyan);
                return std::string(t.text);
            }
        }
        // An empty string means that nothing lay in the window, so the comparison with "F" or "C"
        // fails.
        return std::string();
    };
    Update();
    EXPECT_EQ(Text("TEMP : ").textColour, EcamWhite);
    EXPECT_EQ(Text("TEMP : ").from, page.GetTempAnchor());
    // Celsius has not been set yet; the untouched byte gives Fahrenheit.
    EXPECT_EQ(units(), "F");
    cond.Celsius = 1;
    Update();
    EXPECT_EQ(units(), "C");
}

TEST_F(A320_CondTest, OnlyAStoppedFanShowsItsLegend)
{
    const struct {
        uint8_t fan1, fan2;
        size_t shown;
    } kCases[] = {{1, 1, 0}, {0, 1, 1}, {1, 0, 1}, {0, 0, 2}};
    for (const auto& c : kCases) {
        cond.Fan1Normal = c.fan1;
        cond.Fan2Normal = c.fan2;
        Update();
        // Both fans use the same word, so the count tells how many legends show, not which fan
        // each belongs to. A byte of 0 shows a legend, hence two for {0, 0}.
        EXPECT_EQ(Count("FAN"), c.shown) << int(c.fan1) << int(c.fan2);
        if (c.shown > 0) {
            EXPECT_EQ(Text("FAN").textColour, EcamAmber);
        }
    }
}

TEST_F(A320_CondTest, TheModeTextIsReadToFourteenCharacters)
{
    // Fifteen bytes are the fourteen letters and their terminator.
    std::memcpy(cond.ModeText, "ABCDEFGHIJKLMN", 15);
    Update();
    EXPECT_EQ(Text("ABCDEFGHIJKLMN").textColour, EcamWhite);
    // This leaves no terminator in the field, and the byte after it is made a letter too, so only
    // the limit of fourteen characters can end the text.
    std::memset(cond.ModeText, 'X', sizeof(cond.ModeText));
    cond.Fan1Normal = 'Y'; // the byte after the field
    Update();
    EXPECT_TRUE(HasText("XXXXXXXXXXXXXX"));
    cond.ModeText[0] = '\0';
    const size_t before = Texts().size();
    Update();
    // An empty mode text leaves no record at all, so there is exactly one text fewer than before.
    EXPECT_EQ(Texts().size(), before - 1);
}

TEST_F(A320_CondTest, HiddenCargoCompartmentsDrawNothing)
{
    cond.AftExtraValveCode = 3;
    // Both zones get drawable values and valve codes while their shown flags stay unset, so the
    // flags alone account for what is missing.
    cond.FwdCargo = SdA320CargoZone{20.0f, 50.0f, 12.0f, 3, 3, 0, {}};
    cond.AftCargo = cond.FwdCargo;
    Update();
    // The outline's zone names stay.
    EXPECT_EQ(Count("FWD"), 1u);
    EXPECT_EQ(Count("AFT"), 1u);
    EXPECT_FALSE(HasText("12"));
    for (A320_Cond::Cargo k : {A320_Cond::Forward, A320_Cond::Aft}) {
        // -2 is the answer where no valve was drawn at all.
        EXPECT_EQ(ValveStateIn(page.GetCargo(k).Valves[0].GetRect()), -2);
        EXPECT_FALSE(Drawn(page.GetCargo(k).VerticalDuct));
    }
    EXPECT_EQ(ValveStateIn(page.GetAftExtraValve().GetRect()), -2);

    ShowCargo();
    Update();
    // The second FWD and AFT belong to the cargo groups and add to the outline's own. The 12
    // appears twice because both zones hold the same data.
    EXPECT_EQ(Count("FWD"), 2u);
    EXPECT_EQ(Count("AFT"), 2u);
    EXPECT_EQ(Count("12"), 2u);
    EXPECT_EQ(ValveStateIn(page.GetAftExtraValve().GetRect()), 1);
}

TEST_F(A320_CondTest, TheValveTables)
{
    // The two tables part only at code 4, which is state 3 for the hot-air valve and state 0 for
    // the aft extra valve. Codes outside 3 and 4, down to INT32_MIN, give 5 in both.
    const struct {
        int32_t code, hotAir, aftExtra;
    } kCases[] = {{3, 1, 1}, {4, 3, 0}, {0, 5, 5}, {2, 5, 5}, {5, 5, 5}, {INT32_MIN, 5, 5}};
    for (const auto& c : kCases) {
        EXPECT_EQ(A320_Cond::HotAirStateOfCode(c.code), c.hotAir) << c.code;
        EXPECT_EQ(A320_Cond::AftExtraStateOfCode(c.code), c.aftExtra) << c.code;
    }
}

TEST_F(A320_CondTest, AnAbnormalDuctTemperatureIsAmber)
{
    cond.FwdCargoShown = 1;
    cond.FwdCargo.DuctTemperature = 55.0f;
    cond.FwdCargo.CompartmentTemperature = 14.0f;
    Update();
    EXPECT_EQ(Text("55").textColour, EcamGreen);
    EXPECT_EQ(Text("14").textColour, EcamGreen);
    // The temperature stays at 55, so the amber comes from this byte and not from a limit on the
    // value.
    cond.FwdCargo.DuctAbnormal = 1;
    Update();
    EXPECT_EQ(Text("55").textColour, EcamAmber);
}

TEST_F(A320_CondTest, ItDrawsTheBaseFirstThirdAndFifthGaugesAtTheirA320Places)
{
    const double kX[3] = {17, 41, 65};
    for (int zone = 0; zone < 3; ++zone) {
        // Zone n uses gauge 2n, which gives 0, 2 and 4. The left edges are 17 x 8 = 136, 41 x 8 =
        // 328 and 65 x 8 = 520, and the common top is 35.5 x 8 = 284.
        EXPECT_EQ(page.GetZoneGauge(2 * zone).GetRect().left, std::lround(kX[zone] * 8)) << zone;
        EXPECT_EQ(page.GetZoneGauge(2 * zone).GetRect().top, std::lround(35.5 * 8)) << zone;
    }
    cond.DuctTemperature[0].Temperature = 31.0f;
    cond.DuctTemperature[1].Temperature = 32.0f;
    cond.DuctTemperature[2].Temperature = 33.0f;
    Update();
    EXPECT_TRUE(HasText("31"));
    EXPECT_TRUE(HasText("32"));
    EXPECT_TRUE(HasText("33"));
    for (int k : {1, 3, 5, 6}) {
        EXPECT_EQ(LinesIn(page.GetZoneGauge(k).GetRect(), amber) + LinesIn(page.GetZoneGauge(k).GetRect(), green), 0u)
            << k;
    }
}

TEST_F(A320_CondTest, BadNumbersAndCodesDrawWithoutFault)
{
    ShowCargo();
    // NaN fails every ordered comparison, so it can slip through a clamp, and 3e38 lies just below
    // the largest float, so scaling it up can reach infinity and no integer type of 64 bits can
    // hold it.
    for (float v : {std::nanf(""), INFINITY, -INFINITY, 3e38f, -3e38f}) {
        for (float& t : cond.ZoneTemperature) {
            t = v;
        }
        for (int z = 0; z < 3; ++z) {
            cond.DuctTemperature[z].Temperature = cond.Needle[z] = v;
        }
        cond.FwdCargo = SdA320CargoZone{v, v, v, INT32_MIN, INT32_MAX, 255, {}};
        cond.AftCargo = cond.FwdCargo;
        cond.HotAirValveCode = cond.AftExtraValveCode = INT32_MAX;
        Update();
        // The title only shows that the page was drawn; no particular text is required for the bad
        // numbers.
        EXPECT_TRUE(HasText("COND")) << v;
    }
}

} // namespace
