// The ROSE VOR page: the limited VOR deviation, the TO/FROM arrowhead, the station block drawn
// whatever the station state, and the map geometry of its layout. Heading and course 0: the
// course pointer stands upright through (400, 400), rose radius 304.
#include "PageFixture.h"

#include "app/EcamColours.h"
#include "nd/DisplayVor.h"
#include "nd/HsiSharedState.h"

#include <cstring>

namespace {

class DisplayVorTest : public PageFixture<DisplayVor> {
protected:
    DisplayVorTest()
    {
        NdRoseVorLayout& vor = Nd().Modes.RoseVor;
        vor.Range = 40;
        vor.PresentLatitude = 51.5f;
        vor.PresentLongitude = -0.5f;
        vor.VorFrequency = 115.8f;
        memcpy(vor.VorIdent, "GAI", 3);
        vor.VorDeviationValid = 1;
    }
    NdRoseVorLayout& Vor() { return Nd().Modes.RoseVor; }
    void Paint()
    {
        dc.Clear();
        page->Update(&Nd());
    }
};

TEST_F(DisplayVorTest, TheDeviationIsLimitedToTheOuterDot)
{
    Vor().VorDeviation = 12.0f;
    Paint();
    EXPECT_TRUE(HasLine({250, 304}, {250, 496}));
    for (int32_t i = 0; i < dc.Count(); ++i) {
        if (dc.At(i).op == plat::DcOp::LineTo && Same(dc.At(i).from, {400, 96}) && Same(dc.At(i).to, {400, 279})) {
            EXPECT_EQ(dc.At(i).pen.colour, PenColourOf(EcamCyan)) << "a VOR pointer is cyan";
        }
    }
}

TEST_F(DisplayVorTest, TheToFromFlagTurnsTheArrowRound)
{
    Vor().VorDeviation = 5.0f;
    Vor().ToFromFlag = 1;
    Paint();
    EXPECT_TRUE(HasLine({325, 304}, {334, 320})) << "TO: up";
    EXPECT_FALSE(HasLine({325, 496}, {334, 480}));
    Vor().ToFromFlag = 0;
    Paint();
    EXPECT_TRUE(HasLine({325, 496}, {334, 480})) << "FROM: down";
    EXPECT_FALSE(HasLine({325, 304}, {334, 320}));
}

TEST_F(DisplayVorTest, AnInvalidDeviationLeavesOutOnlyTheBar)
{
    Vor().VorDeviationValid = 0;
    Paint();
    EXPECT_TRUE(HasLine({400, 96}, {400, 279})) << "the pointer";
    EXPECT_FALSE(HasLine({400, 304}, {400, 496}));
    EXPECT_GE(IndexOfText("VOR 1"), 0);
    EXPECT_GE(IndexOfText("GAI"), 0);
}

TEST_F(DisplayVorTest, TheMapGeometryComesFromTheVorLayout)
{
    HsiSharedState::Instance().CommonTcas[offsetof(NdTcasPart, TcasFlag)] = 1;
    Vor().Range = 160;
    Paint();
    const MapUpdateRecord& map = page->GetMapRecord();
    EXPECT_DOUBLE_EQ(map.Latitude, 51.5);
    EXPECT_DOUBLE_EQ(map.Longitude, -0.5);
    EXPECT_EQ(map.Range, 160);
    EXPECT_GE(IndexOfText("TCAS:REDUCE RANGE"), 0);
    EXPECT_GT(IndexOfText("TCAS:REDUCE RANGE"), IndexOfText("GS"));
}

TEST_F(DisplayVorTest, RandomBlocksDrawWithoutFault)
{
    std::mt19937 random(50);
    for (int round = 0; round < 300; ++round) {
        Scramble(random);
        dc.Clear();
        page->Update(&Nd());
    }
    SUCCEED();
}

} // namespace
