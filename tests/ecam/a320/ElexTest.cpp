// The A320-family ELEC page: the 0.1 V battery limit in single precision, the battery lines and
// arrows, the IDG texts and their limits, the ESS TR modes, the emergency generator, the AC
// connection groups, the derived anchors and the all-zero page.
#include "ecam/pages/EcamContextFixture.h"

#include "ecam/a320/Elex.h"

#include <cmath>

namespace {

using plat::DcOp;
using E = Elex;

class ElexTest : public EcamContextFixture {
protected:
    ElexTest()
    {
        page.Initialise(context);
        dc.Clear();
    }
    void Update()
    {
        dc.Clear();
        page.Update();
    }
    bool Drawn(E::Line l) const { return EcamContextFixture::Drawn(page.GetLine(l)); }
    // The colour of a chevron drawn with its tip at the point; 0 when none.
    plat::Colour ChevronAt(int32_t x, int32_t y) const
    {
        plat::Colour found = 0;
        for (const plat::DcRecord& r : Lines()) {
            const bool atTip = (r.from.x == x && r.from.y == y) || (r.to.x == x && r.to.y == y);
            if (atTip && r.from.y != r.to.y && r.from.x != r.to.x) {
                found = r.pen.colour;
            }
        }
        return found;
    }
    plat::DcRecord TextAt(plat::Point p) const { return LastTextAt(p); }
    plat::DcRecord IdgText(int side, E::IdgAnchor a) const { return LastTextAt(page.GetIdgAnchor(side, a)); }
    // Centred texts stand left of their anchor: the last text drawn whose centre is the anchor.
    plat::DcRecord CentredAt(plat::Point p, int32_t font)
    {
        plat::DcRecord found;
        for (const plat::DcRecord& t : Texts()) {
            if (t.from.y == p.y && std::abs(t.from.x + display.GetTextWidth(font, t.text) / 2 - p.x) <= 1) {
                found = t;
            }
        }
        return found;
    }
    plat::DcRecord Containing(const char* part) const
    {
        plat::DcRecord found;
        for (const plat::DcRecord& t : Texts()) {
            if (std::strstr(t.text, part) != nullptr) {
                found = t;
            }
        }
        return found;
    }

    SdA320ElecView& elec = heap->cockpit.SdPageData.A320Elec;
    const plat::Colour white = PenColourOf(EcamWhite);
    // The pen of a palette colour, from the pens taken before any drawing.
    plat::Colour Pen(plat::Colour c) const
    {
        return c == EcamWhite ? white : c == EcamGreen ? green : c == EcamAmber ? amber : c;
    }
    Elex page;
};

TEST(ElexRules, IdgLabelAndStatusPrecedence)
{
    IdgRecord idg{};
    idg.LabelNormal = 1;
    idg.OilTemperature = 184.9f;
    EXPECT_TRUE(Elex::IdgLabelWhite(idg));
    idg.OverTemperature = 1;
    EXPECT_TRUE(Elex::IdgLabelWhite(idg));
    EXPECT_STREQ(Elex::IdgStatusText(idg), "OVER TEMP");
    idg.LowOilPressure = 1;
    EXPECT_FALSE(Elex::IdgLabelWhite(idg));
    EXPECT_STREQ(Elex::IdgStatusText(idg), "LO PR");
    idg.Disconnected = 1;
    EXPECT_STREQ(Elex::IdgStatusText(idg), "DISC");
    idg = IdgRecord{};
    EXPECT_EQ(Elex::IdgStatusText(idg), nullptr);
    idg.LabelNormal = 1;
    idg.OilTemperature = 185.0f;
    EXPECT_FALSE(Elex::IdgLabelWhite(idg));
    idg.OilTemperature = std::nanf("");
    EXPECT_FALSE(Elex::IdgLabelWhite(idg));
}

TEST_F(ElexTest, AllZero)
{
    Update();
    EXPECT_EQ(Text("ELEC").textColour, EcamWhite);
    for (const char* bus : {"DC 1", "DC 2", "DC ESS", "AC ESS", "AC 1", "AC 2"}) {
        EXPECT_EQ(Containing(bus).textColour, EcamAmber) << bus;
    }
    EXPECT_FALSE(Containing("DC BAT").text[0] != '\0');
    EXPECT_EQ(Containing("XX").textColour, EcamAmber);
    EXPECT_EQ(CountText("OFF"), 2u);
    EXPECT_EQ(Text("TR 1").textColour, EcamAmber);
    EXPECT_EQ(Text("TR 2").textColour, EcamAmber);
    EXPECT_EQ(Text("ESS TR").textColour, EcamAmber);
    EXPECT_FALSE(Drawn(E::AcEssEssTr));
    EXPECT_TRUE(Drawn(E::EssTrToTriangle));
    EXPECT_EQ(LastText("GEN 1").textColour, EcamAmber);
    EXPECT_EQ(Text("GEN 2").textColour, EcamAmber);
    EXPECT_FALSE(HasText("EXT"));
    EXPECT_FALSE(HasText("APU GEN"));
    EXPECT_EQ(ColourIn(page.GetApuTriangle().GetRect()), white);
    for (int side = 0; side < 2; ++side) {
        EXPECT_EQ(CentredAt(page.GetIdgAnchor(side, E::IdgLabel), 213).textColour, EcamAmber) << side;
        EXPECT_STREQ(CentredAt(page.GetIdgAnchor(side, E::IdgTemperature), 213).text, "0") << side;
        EXPECT_EQ(CentredAt(page.GetIdgAnchor(side, E::IdgTemperature), 213).textColour, EcamGreen) << side;
        EXPECT_STREQ(IdgText(side, E::IdgRise).text, "0") << side;
        EXPECT_EQ(IdgText(side, E::IdgRise).textColour, EcamGreen) << side;
    }
    for (int l = 0; l < E::kLines; ++l) {
        EXPECT_EQ(Drawn(static_cast<E::Line>(l)), l == E::EssTrToTriangle) << l;
    }
}

TEST_F(ElexTest, BatteryAtExactlyATenthOfAVoltIsOffButDoesNotFailDcBat)
{
    elec.Batteries[0].Volts = 0.1f;
    Update();
    EXPECT_EQ(CountText("OFF"), 2u);
    EXPECT_EQ(Containing("DC BAT").textColour, EcamAmber);
    EXPECT_EQ(Containing("XX").text[0], '\0');
    EXPECT_FALSE(Elex::DcBatFailed(elec));
    elec.Batteries[0].Volts = std::nextafter(0.1f, 0.0f);
    EXPECT_TRUE(Elex::DcBatFailed(elec));
    elec.Batteries[1].Volts = std::nanf("");
    EXPECT_FALSE(Elex::DcBatFailed(elec));
}

TEST_F(ElexTest, BatteryLinesAndArrowsFollowTheCurrent)
{
    elec.DcConnections = E::kBat1Line | E::kBat2Line;
    const struct {
        float amps;
        plat::Colour line;
        bool arrowAtBattery;
        bool arrowAtBus;
    } kCases[] = {{-1.0f, EcamGreen, false, false},
                  {1.0f, EcamGreen, false, false},
                  {-1.5f, EcamGreen, true, false},
                  {1.5f, EcamAmber, false, true},
                  {0.0f, EcamGreen, false, false}};
    for (const auto& c : kCases) {
        elec.Batteries[0].Amps = elec.Batteries[1].Amps = c.amps;
        Update();
        int32_t bat1[4];
        int32_t bat2[4];
        page.GetLine(E::Bat1Line).GetEndPoints(bat1);
        page.GetLine(E::Bat2Line).GetEndPoints(bat2);
        EXPECT_EQ(LineColour(page.GetLine(E::Bat1Line)), Pen(c.line)) << c.amps;
        EXPECT_EQ(LineColour(page.GetLine(E::Bat2Line)), Pen(c.line)) << c.amps;
        // BAT 1 stands left of its line, BAT 2 right of its own.
        const int32_t bat1Battery = std::min(bat1[0], bat1[2]);
        const int32_t bat1Bus = std::max(bat1[0], bat1[2]);
        const int32_t bat2Battery = std::max(bat2[0], bat2[2]);
        const int32_t bat2Bus = std::min(bat2[0], bat2[2]);
        EXPECT_EQ(ChevronAt(bat1Battery, bat1[3]) != 0, c.arrowAtBattery) << c.amps;
        EXPECT_EQ(ChevronAt(bat1Bus, bat1[3]) != 0, c.arrowAtBus) << c.amps;
        EXPECT_EQ(ChevronAt(bat2Battery, bat2[3]) != 0, c.arrowAtBattery) << c.amps;
        EXPECT_EQ(ChevronAt(bat2Bus, bat2[3]) != 0, c.arrowAtBus) << c.amps;
    }
}

TEST_F(ElexTest, IdgTemperaturePulsesBetweenItsLimitsAndTurnsAmberAt185)
{
    heap->control.FlashPhase = 1;
    elec.Idg[0].LabelNormal = 1;
    const struct {
        float temperature;
        const char* shown;
        bool small;
        plat::Colour colour;
        plat::Colour label;
    } kCases[] = {{147.0f, "147", false, EcamGreen, EcamWhite},
                  {147.5f, "147", true, EcamGreen, EcamWhite},
                  {185.0f, "185", false, EcamAmber, EcamAmber},
                  {190.9f, "190", false, EcamAmber, EcamAmber},
                  // A temperature its four characters cannot show is the amber "XX".
                  {std::nanf(""), "XX", false, EcamAmber, EcamAmber},
                  {123456.0f, "XX", false, EcamAmber, EcamAmber},
                  {-3e38f, "XX", false, EcamAmber, EcamWhite}};
    for (const auto& c : kCases) {
        elec.Idg[0].OilTemperature = c.temperature;
        Update();
        const plat::Point at = page.GetIdgAnchor(0, E::IdgTemperature);
        const int32_t font = c.small ? 160 : 213;
        const plat::DcRecord t = LastTextAt(
            {at.x - display.GetTextWidth(font, c.shown) / 2, at.y + (c.small ? display.GetFontHeightDifference() : 0)});
        EXPECT_STREQ(t.text, c.shown) << c.temperature;
        EXPECT_EQ(t.textColour, c.colour) << c.temperature;
        EXPECT_EQ(CentredAt(page.GetIdgAnchor(0, E::IdgLabel), 213).textColour, c.label) << c.temperature;
    }
    elec.Idg[0].OilTemperature = 147.5f;
    heap->control.FlashPhase = 0;
    Update();
    EXPECT_EQ(Text("147").from.y, page.GetIdgAnchor(0, E::IdgTemperature).y);
}

TEST_F(ElexTest, RiseIsAmberFromTwenty)
{
    const struct {
        float rise;
        const char* shown;
        plat::Colour colour;
    } kCases[] = {
        {19.9f, "19", EcamGreen}, {20.0f, "20", EcamAmber}, {3e38f, "XX", EcamAmber}, {-3e38f, "XX", EcamAmber}};
    for (const auto& c : kCases) {
        elec.Idg[1].TemperatureRise = c.rise;
        Update();
        EXPECT_STREQ(IdgText(1, E::IdgRise).text, c.shown) << c.rise;
        EXPECT_EQ(IdgText(1, E::IdgRise).textColour, c.colour) << c.rise;
    }
}

TEST_F(ElexTest, IdgStatusTexts)
{
    elec.Idg[0].Disconnected = elec.Idg[0].LowOilPressure = 1;
    elec.Idg[1].LabelNormal = 1;
    elec.Idg[1].OverTemperature = 1;
    elec.Idg[1].OilTemperature = 100.0f;
    Update();
    EXPECT_STREQ(IdgText(0, E::IdgStatus).text, "DISC");
    EXPECT_FALSE(HasText("LO PR"));
    EXPECT_STREQ(IdgText(1, E::IdgStatus).text, "OVER TEMP");
    EXPECT_EQ(IdgText(1, E::IdgStatus).textColour, EcamAmber);
    EXPECT_EQ(CentredAt(page.GetIdgAnchor(1, E::IdgLabel), 213).textColour, EcamWhite);
}

TEST_F(ElexTest, ApuGenWithoutTheTieDrawsOnlyItsRise)
{
    elec.AcConnections = E::kApuGen;
    elec.EssTr.VoltsStatus = E::kEssTrNotUsed;
    Update();
    for (int l = 0; l < E::kLines; ++l) {
        EXPECT_EQ(Drawn(static_cast<E::Line>(l)), l == E::ApuRise) << l;
    }
    elec.AcConnections = E::kApuGen | E::kExtApuTie | E::kGen1ToAc1;
    Update();
    EXPECT_TRUE(Drawn(E::TieMiddle) && Drawn(E::TieRight) && Drawn(E::RiseAc2) && Drawn(E::Ac1Gen1));
    EXPECT_FALSE(Drawn(E::TieLeft) || Drawn(E::RiseAc1));
}

TEST_F(ElexTest, EssTrModes)
{
    elec.AcEssPowered = elec.Ac1Powered = 1;
    elec.EssTr = ElecBatteryRecord{28.0f, E::kEssTrNotUsed, 40.0f, 0};
    Update();
    EXPECT_EQ(Text("ESS TR").textColour, EcamWhite);
    EXPECT_FALSE(HasText("28"));
    EXPECT_FALSE(Drawn(E::AcEssEssTr) || Drawn(E::EssTrToTriangle));
    elec.EssTr.VoltsStatus = 4;
    Update();
    EXPECT_TRUE(HasText("28"));
    bool amberFrame = false;
    for (const Frame& f : Frames()) {
        amberFrame = amberFrame || (f.box == page.GetEssTr().GetRect() && f.pen.colour == amber);
    }
    EXPECT_TRUE(amberFrame);
    EXPECT_FALSE(Drawn(E::AcEssEssTr) || Drawn(E::EssTrToTriangle));
    elec.EssTr.VoltsStatus = 0;
    Update();
    EXPECT_TRUE(Drawn(E::AcEssEssTr) && Drawn(E::EssTrToTriangle));
}

TEST_F(ElexTest, EmergencyGeneratorRunningOrOnLine)
{
    elec.EmerGenRunning = 1;
    Update();
    EXPECT_EQ(Text("EMER GEN").textColour, EcamWhite);
    EXPECT_FALSE(HasText("115") || HasText("400"));
    EXPECT_EQ(ColourIn(page.GetEmerTriangle().GetRect()), white);
    EXPECT_FALSE(Drawn(E::EmerFeed) || Drawn(E::EmerAcEss));
    elec.EmerGenOnLine = 1;
    Update();
    EXPECT_EQ(CountText("115"), 1u);
    EXPECT_EQ(Text("400").textColour, EcamGreen);
    EXPECT_TRUE(Drawn(E::EmerFeed) && Drawn(E::EmerAcEss));
    EXPECT_EQ(ColourIn(page.GetEmerTriangle().GetRect()), green);
    elec.ExtAvailable[1] = 1;
    Update();
    EXPECT_EQ(CountText("115"), 2u);
    EXPECT_TRUE(HasText("EXT"));
}

TEST_F(ElexTest, GeneratorsOffShowTheirDigitAndApuGenFollowsItsBytes)
{
    elec.Generators[E::Gen1].GeneratorOff = 1;
    elec.Idg[0].NumberNormal = 1;
    elec.Generators[E::Gen2] = ElecGeneratorRecord{};
    elec.Generators[E::Gen2].Voltage = 115.0f;
    elec.Generators[E::Gen2].VoltageNormal = 1;
    elec.Generators[E::Gen2].GeneratorNormal = 1;
    elec.ApuGenTitleShown = 1;
    Update();
    EXPECT_EQ(CountText("OFF"), 3u); // both batteries and GEN 1
    EXPECT_EQ(LastText("GEN 1").textColour, EcamAmber);
    EXPECT_EQ(Text("GEN 2").textColour, EcamWhite);
    EXPECT_EQ(Text("115").textColour, EcamGreen);
    EXPECT_EQ(Text("APU GEN").textColour, EcamWhite);
    elec.ApuGenOnLine = 1;
    elec.Generators[E::ApuGen].GeneratorOff = 1;
    Update();
    EXPECT_EQ(CountText("OFF"), 4u);
    EXPECT_EQ(ColourIn(page.GetApuTriangle().GetRect()), green);
}

TEST_F(ElexTest, DerivedAnchors)
{
    plat::Point essRight;
    page.GetEssTr().GetRightCentre(essRight);
    plat::Point essTop;
    page.GetEssTr().GetTopCentre(essTop);
    EXPECT_EQ(page.GetEssTrConnector(), (plat::Rect{essRight.x - 2, essTop.y, essRight.x + 38, essTop.y + 35}));
    plat::Point acEss;
    page.GetBus(E::AcEss).GetBottomCentre(acEss);
    plat::Point dcEss;
    page.GetBus(E::DcEss).GetBottomCentre(dcEss);
    EXPECT_EQ(page.GetTextAnchor(E::LandRecovery),
              (plat::Point{acEss.x - Width(160, "VRY"), dcEss.y + display.GetTextHeight(160, "LND RCVRY ")}));
    plat::Point gen2Left;
    page.GetGenerator(E::Gen2).GetLeftCentre(gen2Left);
    plat::Point gen2Bottom;
    page.GetGenerator(E::Gen2).GetBottomCentre(gen2Bottom);
    EXPECT_EQ(page.GetIdgAnchor(1, E::IdgTemperature), (plat::Point{gen2Left.x + 20 - 100, gen2Bottom.y + 6}));
    EXPECT_EQ(page.GetIdgAnchor(1, E::IdgRise), (plat::Point{gen2Bottom.x - 150 + 100, gen2Bottom.y + 55}));
    // The DC BAT drops stand 4/15 of the bus name's width in from its ends.
    plat::Point l, r;
    page.GetBus(E::DcBat).GetLeftCentre(l);
    page.GetBus(E::DcBat).GetRightCentre(r);
    int32_t drop[4];
    page.GetLine(E::DcBatDrop1).GetEndPoints(drop);
    EXPECT_EQ(drop[0], l.x + 4 * (r.x - l.x) / 15);
}

} // namespace
