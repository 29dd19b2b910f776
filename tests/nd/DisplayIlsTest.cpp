// The ROSE ILS page: its layout, the ILS received and deviation-valid flags, the limited localiser
// deviation, the map geometry of its layout and the notices. Heading and course 0, so the course
// pointer stands upright through the page centre (400, 400) with a rose radius of 304.
#include "PageFixture.h"

#include "app/EcamColours.h"
#include "nd/DisplayIls.h"
#include "nd/HsiSharedState.h"

#include <cstring>

namespace {

class DisplayIlsTest : public PageFixture<DisplayIls> {
protected:
    DisplayIlsTest()
    {
        NdRoseIlsLayout& ils = Nd().Modes.RoseIls;
        ils.Range = 20;
        ils.PresentLatitude = 43.5f;
        ils.PresentLongitude = 1.25f;
        ils.IlsCourse = 0.0f;
        ils.IlsFrequency = 109.3f;
        memcpy(ils.IlsIdent, "ITLSEVN", 7);
        Nd().MapOrientation = 3.0f;
    }
    NdRoseIlsLayout& Ils() { return Nd().Modes.RoseIls; }
    void Paint()
    {
        dc.Clear();
        page->Update(&Nd());
    }
    bool HasPointer() const { return HasLine({400, 96}, {400, 279}); }
    bool HasBarAt(int32_t x) const { return HasLine({x, 304}, {x, 496}); }
};

TEST_F(DisplayIlsTest, TheRoseIsCentredOnThePage)
{
    EXPECT_EQ(page->GetCentreX(), 400);
    EXPECT_EQ(page->GetCentreY(), 400);
    EXPECT_EQ(page->GetRadius(), 304);
    EXPECT_FALSE(page->GetRose().IsArcMode());
    EXPECT_TRUE(page->GetGlideSlope().IsVertical());
    EXPECT_DOUBLE_EQ(page->GetGlideSlope().GetLower(), -0.8);
}

TEST_F(DisplayIlsTest, TheLocaliserDeviationIsLimitedToTheOuterDot)
{
    Ils().IlsReceived = 1;
    Ils().LocDeviationValid = 1;
    Ils().LocaliserDeviation = 3.0;
    Paint();
    EXPECT_TRUE(HasPointer());
    EXPECT_TRUE(HasBarAt(250));
    Ils().LocaliserDeviation = -0.8;
    Paint();
    EXPECT_TRUE(HasBarAt(475));
}

TEST_F(DisplayIlsTest, TheReceivedFlagsChooseWhatIsDrawn)
{
    Ils().IlsReceived = 1;
    Ils().LocDeviationValid = 0;
    Paint();
    EXPECT_TRUE(HasPointer()) << "the course pointer";
    EXPECT_FALSE(HasBarAt(400)) << "no deviation bar";
    EXPECT_GE(IndexOfText("ILS 1"), 0) << "the station block";
    EXPECT_GE(IndexOfText("ITLSEVN"), 0);
    Ils().IlsReceived = 0;
    Paint();
    EXPECT_FALSE(HasPointer());
    EXPECT_LT(IndexOfText("ILS 1"), 0);
}

TEST_F(DisplayIlsTest, TheMapGeometryComesFromTheIlsLayout)
{
    Nd().Heading = 123.0f;
    Nd().HeadingStatus = 1;
    Paint();
    const MapUpdateRecord& map = page->GetMapRecord();
    EXPECT_DOUBLE_EQ(map.Latitude, 43.5);
    EXPECT_DOUBLE_EQ(map.Longitude, 1.25);
    EXPECT_EQ(map.Range, 20);
    EXPECT_EQ(map.Heading, 123.0) << "no status test";
    EXPECT_EQ(map.TerrainHeading, 3.0);
    EXPECT_EQ(map.Waypoints + map.Airports + map.Vors + map.Ndbs + map.Constraints, 0);
    EXPECT_EQ(page->GetMap().GetSide(), 0);
    EXPECT_FALSE(page->GetBase().IsMapPartial());
}

TEST_F(DisplayIlsTest, TheWindComesFirstAndTheNoticesLast)
{
    HsiSharedState::Instance().CommonTcas[offsetof(NdTcasPart, TcasFlag)] = 1;
    Ils().Range = 80;
    Paint();
    const int32_t gs = IndexOfText("GS");
    const int32_t reduce = IndexOfText("TCAS:REDUCE RANGE");
    ASSERT_GE(gs, 0);
    EXPECT_LT(gs, IndexOfText("9")) << "the wind before the rose labels";
    EXPECT_GT(reduce, gs);
    Ils().Range = 40;
    Paint();
    EXPECT_LT(IndexOfText("TCAS:REDUCE RANGE"), 0);
}

TEST_F(DisplayIlsTest, AnInvalidHeadingStillDrawsTheAircraftSymbol)
{
    Paint();
    const int32_t valid = CountLinesIn(EcamYellow);
    EXPECT_EQ(valid, 4) << "the aircraft symbol and the glide-slope zero line";
    Nd().HeadingStatus = 1;
    Paint();
    EXPECT_EQ(CountLinesIn(EcamYellow), valid);
    EXPECT_LT(IndexOfText("9"), 0) << "no labels on the red rose";
}

// The side-1 page reads its own block; its map still keeps map side 0.
class DisplayIlsSideOneTest : public PageFixture<DisplayIls> {
protected:
    DisplayIlsSideOneTest() : PageFixture<DisplayIls>(1) {}
};

TEST_F(DisplayIlsSideOneTest, ReadsTheSecondBlockAndLabelsReceiverTwo)
{
    Nd().Modes.RoseIls.IlsReceived = 1;
    Nd().Modes.RoseIls.IlsFrequency = 110.1f;
    dc.Clear();
    page->Update(&Nd());
    EXPECT_GE(IndexOfText("ILS 2"), 0);
    EXPECT_EQ(page->GetMap().GetSide(), 0);
    EXPECT_EQ(page->GetBase().GetBlock(), &record.Get()->cockpit.NdData[1]);
}

TEST_F(DisplayIlsTest, RandomBlocksDrawWithoutFault)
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
