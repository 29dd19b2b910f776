// The A330 ELEC DC page: battery and TR boxes, the connection lines with the charge and discharge
// arrows, the supply and STAT INV triangles, and the test pattern.
#include "EcamContextFixture.h"

#include "ecam/pages/ElexDc.h"

#include <cstring>

namespace {

class ElexDcTest : public EcamContextFixture {
protected:
    ElexDcTest()
    {
        page.Initialise(context);
        dc.Clear();
    }
    void Update()
    {
        dc.Clear();
        page.Update();
    }
    // The colour of the last head drawn at the line's upper or lower end: a line from that end
    // point that is not the line itself.
    plat::Colour HeadAt(const SystemLine& line, bool upper) const
    {
        int32_t p[4];
        line.GetEndPoints(p);
        const plat::Point end = (p[1] < p[3]) == upper ? plat::Point{p[0], p[1]} : plat::Point{p[2], p[3]};
        plat::Colour found = 0;
        for (const plat::DcRecord& l : Lines()) {
            if (l.from.x == end.x && l.from.y == end.y && l.to.x != end.x) {
                found = l.pen.colour;
            }
        }
        return found;
    }

    SdElecDcView& data = heap->cockpit.SdPageData.ElecDc;
    ElexDc page;
};

TEST_F(ElexDcTest, AllZeroShowsZeroBatteriesAndUnsuppliedTrs)
{
    Update();
    for (const char* battery : {"BAT 1", "BAT 2", "APU"}) {
        EXPECT_EQ(LastText(battery).textColour, EcamWhite) << battery;
    }
    for (const char* tr : {"TR 1", "TR 2", "ESS TR", "APU TR"}) {
        EXPECT_EQ(LastText(tr).textColour, EcamAmber) << tr;
    }
    for (ElexDc::Tr tr : {ElexDc::Tr1, ElexDc::Tr2, ElexDc::EssTr, ElexDc::ApuTr}) {
        EXPECT_EQ(ColourIn(page.GetSupplyTriangle(tr).GetRect()), amber) << tr;
    }
    int32_t greenZeros = 0;
    int32_t amberZeros = 0;
    for (const plat::DcRecord& t : Texts()) {
        greenZeros += std::strcmp(t.text, "0") == 0 && t.textColour == EcamGreen ? 1 : 0;
        amberZeros += std::strcmp(t.text, " 0") == 0 && t.textColour == EcamAmber ? 1 : 0;
    }
    EXPECT_EQ(greenZeros, 6); // volts and amps of three batteries
    EXPECT_EQ(amberZeros, 8); // "%2.0f" of the TRs' volts and amps
    EXPECT_EQ(CountLines(green), 0u);
    EXPECT_EQ(ColourIn(page.GetStatInvTriangle().GetRect()), 0u);
    EXPECT_FALSE(HasText("STAT"));
    for (const char* bus : {"   DC 1   ", "   DC 2   ", "         DC ESS         ", "        DC BAT        ",
                            "     DC APU     "}) {
        EXPECT_EQ(LastText(bus).textColour, EcamAmber) << bus;
    }
}

TEST_F(ElexDcTest, BatteryStatusFourShowsOff)
{
    data.Units[SdElecDcView::Bat2] = ElecBatteryRecord{28.0f, 4, 5.0f, 0};
    Update();
    EXPECT_TRUE(HasText("OFF"));
    EXPECT_EQ(LastText("BAT 2").textColour, EcamAmber);
    EXPECT_FALSE(HasText("28"));
}

TEST_F(ElexDcTest, TheLaterDrawingOfABatteryLineWins)
{
    data.Connections = 0x0008;
    data.BatCharging[0] = 1;
    Update();
    EXPECT_EQ(LineColour(page.GetLine(ElexDc::Bat1ToDcBat)), green);
    EXPECT_EQ(HeadAt(page.GetLine(ElexDc::Bat1ToDcBat), false), green);
    data.Connections = 0x0010;
    data.BatCharging[0] = 0;
    Update();
    EXPECT_EQ(LineColour(page.GetLine(ElexDc::Bat2ToDcBat)), amber);
    EXPECT_EQ(HeadAt(page.GetLine(ElexDc::Bat2ToDcBat), true), amber);
    EXPECT_EQ(HeadAt(page.GetLine(ElexDc::Bat2ToDcBat), false), 0u);
}

TEST_F(ElexDcTest, EveryBitDrawsEveryLine)
{
    data.Connections = 0x0FFF;
    Update();
    for (int l = 0; l < ElexDc::kLines; ++l) {
        EXPECT_TRUE(Drawn(page.GetLine(static_cast<ElexDc::Line>(l)))) << l;
    }
    for (ElexDc::Line l : {ElexDc::Bat1ToDcBat, ElexDc::Bat2ToDcBat, ElexDc::Bat1Lower, ElexDc::Bat2Lower}) {
        EXPECT_EQ(LineColour(page.GetLine(l)), amber) << l;
    }
    EXPECT_EQ(HeadAt(page.GetLine(ElexDc::Bat1ToDcBat), true), amber);
    EXPECT_EQ(HeadAt(page.GetLine(ElexDc::Bat1Lower), false), amber);
    EXPECT_EQ(LineColour(page.GetLine(ElexDc::DcBatToDc1Feed)), green);
}

TEST_F(ElexDcTest, TheStatInvTriangleIsGreenOnlyOnTheInverterAlone)
{
    const struct {
        uint8_t dcEss, ac1, ac2, statInv;
        plat::Colour colour;
    } kCases[] = {
        {1, 0, 0, 1, green}, {1, 1, 0, 1, EcamWhite}, {1, 0, 1, 1, EcamWhite}, {1, 0, 0, 0, EcamWhite}, {0, 0, 0, 1, 0},
    };
    for (const auto& c : kCases) {
        data.DcEssPowered = c.dcEss;
        data.Ac1Powered = c.ac1;
        data.Ac2Powered = c.ac2;
        data.StatInvOn = c.statInv;
        Update();
        EXPECT_EQ(ColourIn(page.GetStatInvTriangle().GetRect()), c.colour)
            << int(c.dcEss) << int(c.ac1) << int(c.ac2) << int(c.statInv);
    }
}

TEST_F(ElexDcTest, ALowTrValueIsAmberInAWhiteFrame)
{
    data.Units[SdElecDcView::Tr1] = ElecBatteryRecord{0.5f, 0, 50.0f, 1};
    Update();
    EXPECT_EQ(LastText("TR 1").textColour, EcamAmber);
    bool amberHalf = false;
    for (const plat::DcRecord& t : Texts()) {
        amberHalf = amberHalf || (std::strcmp(t.text, " 0") == 0 && t.textColour == EcamAmber);
    }
    EXPECT_TRUE(amberHalf);
    EXPECT_EQ(Text("50").textColour, EcamGreen);
    const plat::Rect box = page.GetTrBox(ElexDc::Tr1).GetBox();
    bool whiteFrame = false;
    for (const Frame& f : Frames()) {
        whiteFrame = whiteFrame || (f.box == box && f.pen.colour == EcamWhite);
    }
    EXPECT_TRUE(whiteFrame);
}

TEST_F(ElexDcTest, TheTestPatternWritesOnlyItsThreeFields)
{
    ElexDc fresh;
    fresh.WriteTestPattern(); // nothing before Initialise
    for (uint8_t b : heap->cockpit.SdPageData.Bytes) {
        ASSERT_EQ(b, 0);
    }
    std::memset(heap->cockpit.SdPageData.Bytes, 0, sizeof(heap->cockpit.SdPageData.Bytes));
    data.BatCharging[1] = 7;
    page.WriteTestPattern();
    EXPECT_EQ(data.BatCharging[0], 1);
    EXPECT_EQ(data.BatCharging[1], 0);
    EXPECT_EQ(data.Connections, 4095);
    for (size_t at = 0; at < sizeof(heap->cockpit.SdPageData.Bytes); ++at) {
        if (at != 0 && at != 1 && at != 4 && at != 5) {
            EXPECT_EQ(heap->cockpit.SdPageData.Bytes[at], 0) << at;
        }
    }
    Update();
    for (int l = 0; l < ElexDc::kLines; ++l) {
        EXPECT_TRUE(Drawn(page.GetLine(static_cast<ElexDc::Line>(l)))) << l;
    }
    EXPECT_EQ(LineColour(page.GetLine(ElexDc::Bat1ToDcBat)), green);
    EXPECT_EQ(LineColour(page.GetLine(ElexDc::Bat2ToDcBat)), amber);
}

TEST_F(ElexDcTest, TheShedTextsStandAtTheDcEssName)
{
    data.DcEssShed = data.LandRecovery = 1;
    Update();
    EXPECT_EQ(Text("SHED").textColour, EcamAmber);
    EXPECT_EQ(Text("LND RCVRY").textColour, EcamGreen);
    EXPECT_EQ(Text("SHED").from, page.GetShedPoint());
    EXPECT_EQ(Text("LND RCVRY").from, page.GetLandRecoveryPoint());
}

} // namespace
