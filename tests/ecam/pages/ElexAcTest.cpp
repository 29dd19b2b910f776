// The A330 ELEC AC page: the generator, external-power and STAT INV boxes, the connection groups,
// the TR triangles, the IDG blocks and the shedding texts, on a zeroed record.
#include "EcamContextFixture.h"

#include "ecam/pages/ElexAc.h"

namespace {

class ElexAcTest : public EcamContextFixture {
protected:
    ElexAcTest()
    {
        page.Initialise(context);
        dc.Clear();
    }
    void Update()
    {
        dc.Clear();
        page.Update();
    }
    plat::Colour TriangleColour(const SystemTriangle& t) const { return ColourIn(t.GetRect()); }
    bool AnyLine(std::initializer_list<ElexAc::Line> lines) const
    {
        for (ElexAc::Line l : lines) {
            if (Drawn(page.GetLine(l))) {
                return true;
            }
        }
        return false;
    }

    SdElecAcView& ac = heap->cockpit.SdPageData.ElecAc;
    ElexAc page;
};

TEST_F(ElexAcTest, AllZeroShowsEverySourceUnpowered)
{
    Update();
    EXPECT_EQ(LastText("GEN 1").textColour, EcamAmber);
    EXPECT_EQ(LastText("GEN 2").textColour, EcamAmber);
    EXPECT_EQ(LastText("APU GEN").textColour, EcamWhite);
    EXPECT_EQ(CountText("APU GEN"), 1u);
    EXPECT_EQ(TriangleColour(page.GetApuGenTriangle()), EcamWhite);
    EXPECT_FALSE(HasText("EXT A"));
    EXPECT_FALSE(HasText("EXT B"));
    EXPECT_EQ(CountLines(green), 0u);
    EXPECT_EQ(LastText("     AC 1     ").textColour, EcamAmber);
    EXPECT_EQ(LastText("     AC 2     ").textColour, EcamAmber);
    EXPECT_EQ(LastText("     AC ESS     ").textColour, EcamAmber);
    for (ElexAc::Tr tr : {ElexAc::Tr1, ElexAc::Tr2, ElexAc::EssTr, ElexAc::ApuTr}) {
        EXPECT_EQ(TriangleColour(page.GetTrTriangle(tr)), EcamWhite) << tr;
    }
    EXPECT_EQ(LastText("IDG").textColour, EcamAmber);
    EXPECT_EQ(LastText("1").textColour, EcamAmber);
    EXPECT_EQ(LastText("2").textColour, EcamAmber);
    const plat::Point temperature = page.GetIdgAnchor(0, ElexAc::IdgTemperature);
    int32_t greenZeros = 0;
    for (const plat::DcRecord& t : Texts()) {
        greenZeros += std::strcmp(t.text, "0") == 0 && t.textColour == EcamGreen ? 1 : 0;
    }
    EXPECT_EQ(greenZeros, 4); // both temperatures and both rises
    EXPECT_EQ(LastText("C").textColour, EcamCyan);
    EXPECT_GT(temperature.y, page.GetIdgAnchor(0, ElexAc::IdgLabel).y);
    for (const char* text : {"DISC", "LO PR", "OVER TEMP", "COMMERCIAL OFF", "GALLEY PARTIAL SHED", "SHED", "LND RCVRY"}) {
        EXPECT_FALSE(HasText(text)) << text;
    }
    EXPECT_EQ(LastText("STAT INV").textColour, EcamWhite);
    EXPECT_EQ(TriangleColour(page.GetStatInvTriangle()), EcamWhite);
    EXPECT_FALSE(HasText("115"));
    EXPECT_EQ(LastText("EMER GEN").textColour, EcamAmber);
    EXPECT_EQ(TriangleColour(page.GetEmerGenTriangle()), amber);
    EXPECT_EQ(LastText("ELEC").textColour, EcamWhite);
    EXPECT_TRUE(HasText("AC"));
}

TEST_F(ElexAcTest, UnsuppliedTrTrianglesTakeTheColourOfByte25)
{
    ac.TrAmber = 1;
    Update();
    for (ElexAc::Tr tr : {ElexAc::Tr1, ElexAc::Tr2, ElexAc::EssTr, ElexAc::ApuTr}) {
        EXPECT_EQ(TriangleColour(page.GetTrTriangle(tr)), amber) << tr;
    }
    for (const char* label : {"TR 1", "TR 2", "ESS TR", "APU", "TR"}) {
        EXPECT_EQ(LastText(label).textColour, EcamAmber) << label;
    }
    ac.TrAmber = 0;
    ac.Ac1Powered = ac.Ac2Powered = 1;
    Update();
    EXPECT_EQ(TriangleColour(page.GetTrTriangle(ElexAc::Tr1)), green);
    EXPECT_EQ(TriangleColour(page.GetTrTriangle(ElexAc::Tr2)), green);
    EXPECT_EQ(TriangleColour(page.GetTrTriangle(ElexAc::ApuTr)), green);
    EXPECT_EQ(LastText("TR 1").textColour, EcamWhite);
}

TEST_F(ElexAcTest, TheStaticInverterKeepsTheEssTrTriangleUnsupplied)
{
    const struct {
        uint8_t acEss, statInv, trAmber;
        bool line;
        plat::Colour triangle;
    } kCases[] = {
        {1, 0, 0, true, green},
        {1, 1, 0, true, EcamWhite},
        {1, 1, 1, true, amber},
        {0, 0, 0, false, EcamWhite},
    };
    for (const auto& c : kCases) {
        ac.AcEssPowered = c.acEss;
        ac.StatInvOn = c.statInv;
        ac.TrAmber = c.trAmber;
        Update();
        const auto label = ::testing::Message() << int(c.acEss) << int(c.statInv) << int(c.trAmber);
        EXPECT_EQ(Drawn(page.GetLine(ElexAc::AcEssToEssTr)), c.line) << label;
        EXPECT_EQ(TriangleColour(page.GetTrTriangle(ElexAc::EssTr)), c.triangle) << label;
        EXPECT_EQ(Drawn(page.GetStatInvLine()), c.statInv != 0) << label;
        EXPECT_EQ(HasText("115"), c.statInv != 0) << label;
    }
}

TEST_F(ElexAcTest, IdgNumbersAreTruncatedCutAndColouredAtTheirThresholds)
{
    const struct {
        float temperature, rise;
        const char* temperatureText;
        plat::Colour temperatureColour;
        const char* riseText;
        plat::Colour riseColour;
    } kCases[] = {
        {184.9f, 19.99f, "184", EcamGreen, "19", EcamGreen},
        {185.0f, 20.0f, "185", EcamAmber, "20", EcamAmber},
        {-5.7f, 0.0f, "-5", EcamGreen, "0", EcamGreen},
        // Four characters: a value they cannot show is the amber "XX" of a value not available.
        {12345.0f, 1.0f, "XX", EcamAmber, "1", EcamGreen},
        {std::nanf(""), 3e38f, "XX", EcamAmber, "XX", EcamAmber},
    };
    for (const auto& c : kCases) {
        ac.Idg[1].OilTemperature = c.temperature;
        ac.Idg[1].TemperatureRise = c.rise;
        Update();
        plat::DcRecord shownTemperature;
        plat::DcRecord shownRise;
        const plat::Point t = page.GetIdgAnchor(1, ElexAc::IdgTemperature);
        const plat::Point r = page.GetIdgAnchor(1, ElexAc::IdgRise);
        for (const plat::DcRecord& text : Texts()) {
            if (text.from.y == t.y && std::abs(text.from.x + Width(213, text.text) / 2 - t.x) <= 1) {
                shownTemperature = text;
            }
            if (text.from.y == r.y && std::abs(text.from.x + Width(213, text.text) / 2 - r.x) <= 1) {
                shownRise = text;
            }
        }
        EXPECT_STREQ(shownTemperature.text, c.temperatureText) << c.temperature;
        EXPECT_EQ(shownTemperature.textColour, c.temperatureColour) << c.temperature;
        EXPECT_STREQ(shownRise.text, c.riseText) << c.rise;
        EXPECT_EQ(shownRise.textColour, c.riseColour) << c.rise;
    }
}

TEST_F(ElexAcTest, OneIdgStatusTextByPrecedence)
{
    IdgRecord& idg = ac.Idg[0];
    idg.Disconnected = idg.LowOilPressure = idg.OverTemperature = 1;
    Update();
    EXPECT_TRUE(HasText("DISC"));
    EXPECT_FALSE(HasText("LO PR"));
    EXPECT_FALSE(HasText("OVER TEMP"));
    EXPECT_EQ(Text("DISC").textColour, EcamAmber);
    idg.Disconnected = 0;
    Update();
    EXPECT_TRUE(HasText("LO PR"));
    EXPECT_FALSE(HasText("OVER TEMP"));
    idg.LowOilPressure = 0;
    Update();
    EXPECT_TRUE(HasText("OVER TEMP"));
}

TEST_F(ElexAcTest, CommercialOffTakesPrecedenceOverTheGalleyShed)
{
    ac.CommercialOff = ac.GalleyPartialShed = 1;
    Update();
    EXPECT_TRUE(HasText("COMMERCIAL OFF"));
    EXPECT_FALSE(HasText("GALLEY PARTIAL SHED"));
    EXPECT_EQ(Text("COMMERCIAL OFF").textColour, EcamWhite);
    ac.CommercialOff = 0;
    Update();
    EXPECT_TRUE(HasText("GALLEY PARTIAL SHED"));
}

TEST_F(ElexAcTest, ExternalPowerShowsItsBoxOnlyOnLine)
{
    ac.ExtShown[0] = 1;
    Update();
    EXPECT_EQ(LastText("EXT A").textColour, EcamWhite);
    EXPECT_EQ(TriangleColour(page.GetExtTriangle(ElexAc::ExtA)), EcamWhite);
    EXPECT_FALSE(HasText("115"));
    EXPECT_FALSE(HasText("400"));
    ac.ExtShown[0] = 0;
    ac.ExtOnLine[0] = 1;
    Update();
    EXPECT_FALSE(HasText("EXT A"));
    EXPECT_EQ(TriangleColour(page.GetExtTriangle(ElexAc::ExtA)), 0u);
    ac.ExtShown[0] = 1;
    Update();
    EXPECT_EQ(TriangleColour(page.GetExtTriangle(ElexAc::ExtA)), green);
    EXPECT_EQ(Text("115").textColour, EcamGreen);
    EXPECT_EQ(Text("400").textColour, EcamGreen);
}

TEST_F(ElexAcTest, EachConnectionBitDrawsItsGroup)
{
    using L = ElexAc;
    const struct {
        uint16_t bits;
        std::initializer_list<ElexAc::Line> lines;
    } kCases[] = {
        {0x0040, {L::Ac1Riser, L::Ac1ToAcEss}},
        {0x0001, {L::Gen1Feeder}},
        {0x0002, {L::Gen2Feeder}},
        {0x0080, {L::Ac2Riser, L::Ac2ToAcEss}},
        {0x0010, {L::ExtBRiser, L::ExtBLeft, L::DropToAc1}},
        {0x0020, {L::ExtBRiser, L::ExtBRight, L::DropToAc2}},
        {0x0008, {L::ExtARiser, L::ExtARight, L::DropToAc2}},
        {0x0004, {L::ExtARiser, L::ExtALeft, L::DropToAc1}},
        {0x0100, {L::ApuGenRiser, L::ApuLeft, L::DropToAc1}},
        {0x0200, {L::ApuGenRiser, L::ApuRight, L::DropToAc2}},
        {0x0400, {L::BusTie, L::DropToAc1, L::DropToAc2}},
        {0x0800, {}},
    };
    for (const auto& c : kCases) {
        ac.Connections = c.bits;
        Update();
        for (int l = 0; l < ElexAc::kLines; ++l) {
            const bool expected = std::find(c.lines.begin(), c.lines.end(), l) != c.lines.end();
            EXPECT_EQ(Drawn(page.GetLine(static_cast<ElexAc::Line>(l))), expected) << std::hex << c.bits << " " << l;
        }
        // Only the generator feeders carry a head: two more lines from their upper end.
        const bool feeder = c.bits == 0x0001 || c.bits == 0x0002;
        EXPECT_EQ(CountLines(green), c.lines.size() + (feeder ? 2u : 0u)) << std::hex << c.bits;
    }
}

TEST_F(ElexAcTest, TheApuGeneratorShowsOnlyItsTitleOffLine)
{
    ac.Generators[ElexAc::ApuGen] = ElecGeneratorRecord{1, {}, 115.0f, 1, {}, 37.0f, 1, {}, 400.0f, {}, 0, 1, {}};
    Update();
    EXPECT_EQ(CountText("APU GEN"), 1u);
    EXPECT_FALSE(HasText("37"));
    ac.ApuGenOnLine = 1;
    Update();
    EXPECT_EQ(LastText("APU GEN").textColour, EcamWhite);
    EXPECT_EQ(Text("37").textColour, EcamGreen);
    EXPECT_EQ(Text("115").textColour, EcamWhite);
    EXPECT_EQ(TriangleColour(page.GetApuGenTriangle()), green);
}

TEST_F(ElexAcTest, TheShedTextsStandAtTheAcEssName)
{
    ac.AcEssShed = ac.LandRecovery = 1;
    Update();
    EXPECT_EQ(Text("SHED").textColour, EcamAmber);
    EXPECT_EQ(Text("LND RCVRY").textColour, EcamGreen);
    plat::Point left;
    page.GetBus(ElexAc::AcEss).GetLeftCentre(left);
    EXPECT_EQ(Text("LND RCVRY").from.x + Width(160, "LND RCVRY "), left.x);
}

TEST_F(ElexAcTest, NothingIsDrawnBeforeInitialise)
{
    ElexAc fresh;
    fresh.Update();
    EXPECT_EQ(dc.Count(), 0);
    EXPECT_EQ(fresh.GetPageData(), nullptr);
}

} // namespace
