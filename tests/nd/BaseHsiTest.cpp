// The map base: its scale, the intruders it publishes, the route it streams and the values it
// copies out of the record every frame.
#include "NdFixture.h"

#include "base/text/ConfigControl.h"
#include "nd/HsiSharedState.h"
#include "support/TempFolder.h"
#include "scenario/RouteFeed.h"

#include <cstring>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>

namespace {

class BaseHsiTest : public NdFixture {
protected:
    BaseHsiTest() { hsi.SetSharedRecord(record.Get()); }

    // One extra object of index, its record tagged in its first byte.
    void Send(int32_t index, uint8_t tag)
    {
        uint8_t message[68] = {};
        memcpy(message + 16, &index, sizeof(index));
        message[20] = tag;
        hsi.ReceiveExtraObject(message);
    }
    void StreamFrames(RouteFeed& feed, int frames)
    {
        for (int i = 0; i < frames; ++i) {
            feed.StreamFrame();
            hsi.Update(record.Get());
        }
    }
    void AddPoints(RouteFeed& feed, int count)
    {
        for (int i = 0; i < count; ++i) {
            RoutePointSetting point;
            point.Ident = "WPT";
            point.UniqueId = static_cast<uint16_t>(500 + i);
            point.Kind = static_cast<uint32_t>(i);
            feed.Add(point);
        }
    }

    BaseHsi hsi;
};

TEST_F(BaseHsiTest, ScalesByTheMapScaleLimitedToOne)
{
    hsi.SetScale(0.6);
    EXPECT_EQ(hsi.ScaleValue(50), 30);
    hsi.SetScale(1.7);
    EXPECT_EQ(hsi.GetMapScale(), 1.0);
    hsi.SetScale(-2.0);
    EXPECT_EQ(hsi.GetMapScale(), 0.0);
}

TEST_F(BaseHsiTest, TakesSideZeroOrOneOnly)
{
    hsi.SetSide(1);
    hsi.SetSide(2);
    hsi.SetSide(-1);
    EXPECT_EQ(hsi.GetSide(), 1);
}

struct IntruderCase {
    const char* name;
    std::initializer_list<int32_t> indices;
    uint8_t published[BaseHsi::kExtraObjects];
};

const IntruderCase kIntruderCases[] = {
    {"ZeroOneTwoZero", {0, 1, 2, 0}, {10, 11, 12}},
    {"ZeroAlone", {0, 0, 0}, {}},
    {"IndexNineIgnored", {0, 1, 9, 0}, {10, 11}},
    {"NegativeIgnored", {0, -1, 2, 0}, {10, 0, 12}},
    {"TwoCycles", {0, 1, 0, 1, 2, 0}, {10, 11, 12}},
    {"NotYetClosed", {0, 1, 2}, {}},
};

class BaseHsiIntruders : public BaseHsiTest, public ::testing::WithParamInterface<IntruderCase> {};

TEST_P(BaseHsiIntruders, PublishesASetWhenIndexZeroFollowsAnother)
{
    for (int32_t index : GetParam().indices) {
        Send(index, static_cast<uint8_t>(10 + index));
    }
    for (int i = 0; i < BaseHsi::kExtraObjects; ++i) {
        EXPECT_EQ(BaseHsi::GetExtraObject(i)[0], GetParam().published[i]) << "record " << i;
    }
    EXPECT_EQ(BaseHsi::GetExtraObject(9), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Sequences, BaseHsiIntruders, ::testing::ValuesIn(kIntruderCases),
                         [](const ::testing::TestParamInfo<IntruderCase>& info) { return info.param.name; });

TEST_F(BaseHsiTest, AnUnchangedCounterLeavesTheDrawingTableEmpty)
{
    RouteFeed feed(*record.Get());
    AddPoints(feed, 5);
    StreamFrames(feed, 5);
    ASSERT_EQ(hsi.GetNumberOfRoutePoints(), 5);
    RoutePointRecord point;
    ASSERT_TRUE(hsi.GetRoutePoint(0, point));
    EXPECT_EQ(point.UniqueId, 0);
    EXPECT_FALSE(hsi.FindRoutePointById(500, point));
}

TEST_F(BaseHsiTest, TheRecordOfAChangeFrameShowsAtTheNextChange)
{
    RouteFeed feed(*record.Get());
    AddPoints(feed, 3);
    StreamFrames(feed, 3);
    // The change frame brings point 3 with it.
    RoutePointRecord extra{};
    extra.UniqueId = 900;
    extra.Index = 3;
    record->cockpit.FmgsRouteForNd.NdMail = extra;
    record->cockpit.FmgsRouteForNd.NdRouteChangeCounter = 1;
    record->cockpit.FmgsRouteForNd.NdWayPointCount = 4;
    hsi.Update(record.Get());
    RoutePointRecord point;
    ASSERT_TRUE(hsi.GetRoutePoint(2, point));
    EXPECT_EQ(point.UniqueId, 502);
    ASSERT_TRUE(hsi.GetRoutePoint(3, point));
    EXPECT_EQ(point.UniqueId, 0);
    record->cockpit.FmgsRouteForNd.NdRouteChangeCounter = 2;
    hsi.Update(record.Get());
    ASSERT_TRUE(hsi.GetRoutePoint(3, point));
    EXPECT_EQ(point.UniqueId, 900);
}

TEST_F(BaseHsiTest, AStreamedRouteIsFoundByIdAndKind)
{
    RouteFeed feed(*record.Get());
    AddPoints(feed, 4);
    StreamFrames(feed, feed.FramesToPublish());
    RoutePointRecord point;
    ASSERT_TRUE(hsi.FindRoutePointById(502, point));
    EXPECT_EQ(point.Index, 2);
    ASSERT_TRUE(hsi.FindRoutePointByKind(3, point));
    EXPECT_EQ(point.UniqueId, 503);
    EXPECT_FALSE(hsi.FindRoutePointByKind(7, point));
    EXPECT_TRUE(hsi.GetRoutePoint(3, point));
    EXPECT_FALSE(hsi.GetRoutePoint(4, point));
    EXPECT_FALSE(hsi.GetRoutePoint(-1, point));
}

TEST_F(BaseHsiTest, AHostCountBeyondTheTableStopsAtItsEnd)
{
    RouteFeed feed(*record.Get());
    AddPoints(feed, 250);
    feed.SetHostCount(30000);
    StreamFrames(feed, feed.FramesToPublish());
    EXPECT_EQ(hsi.GetNumberOfRoutePoints(), 250);
    RoutePointRecord point;
    EXPECT_TRUE(hsi.GetRoutePoint(249, point));
    EXPECT_FALSE(hsi.GetRoutePoint(250, point));
    EXPECT_FALSE(hsi.FindRoutePointById(1, point));
    EXPECT_FALSE(hsi.FindRoutePointByKind(1000, point));
}

TEST_F(BaseHsiTest, AnIndexOutsideTheTableIsNotStored)
{
    record->cockpit.FmgsRouteForNd.NdMail.Index = 250;
    record->cockpit.FmgsRouteForNd.NdMail.UniqueId = 77;
    hsi.Update(record.Get());
    for (const RoutePointRecord& entry : HsiSharedState::Instance().WorkingTable) {
        EXPECT_NE(entry.UniqueId, 77);
    }
    EXPECT_EQ(hsi.GetCurrentRoutePoint().UniqueId, 77);
}

TEST_F(BaseHsiTest, TheBudgetAllowsTheHundredAndFirstObject)
{
    // The count is of the objects drawn so far: 100 before the 101st, 101 before the 102nd.
    EXPECT_FALSE(hsi.IsDrawBudgetExceeded(100));
    EXPECT_FALSE(hsi.IsMapPartiallyDisplayed());
    EXPECT_TRUE(hsi.IsDrawBudgetExceeded(101));
    EXPECT_TRUE(hsi.IsMapPartiallyDisplayed());
    hsi.ClearMapPartiallyDisplayed();
    EXPECT_FALSE(hsi.IsMapPartiallyDisplayed());
}

TEST_F(BaseHsiTest, TheToWaypointNeedsARoute)
{
    FmgsToWaypointForNdBlock& to = record->cockpit.FmgsToWaypointForNd;
    memset(to.NdToIdent, 'A', sizeof(to.NdToIdent));
    memset(to.NdToEta, '9', sizeof(to.NdToEta));
    memset(to.NdToAltitude, 'X', sizeof(to.NdToAltitude));
    to.NdToCourse = 273;
    to.NdToDistance = 125;
    to.NdTrueReference = 1;
    hsi.Update(record.Get());
    ToWaypointRecord out;
    EXPECT_FALSE(hsi.GetToWaypointData(out));
    record->cockpit.FmgsRouteForNd.NdWayPointCount = 1;
    hsi.Update(record.Get());
    ASSERT_TRUE(hsi.GetToWaypointData(out));
    EXPECT_STREQ(out.Ident, "AAAAAAAAAA");
    EXPECT_STREQ(out.Time, "9999999");
    EXPECT_EQ(out.Bearing, 273);
    EXPECT_EQ(out.Distance, 125);
    EXPECT_EQ(out.TrueReference, 1);
}

TEST_F(BaseHsiTest, CopiesTheSideValuesOfTheFrame)
{
    hsi.SetSide(1);
    NdDataBlock& nd = record->cockpit.NdData[1];
    nd.Heading = 123.0f;
    nd.SelectedHeading = 50.0f;
    nd.SelectedHeadingStatus = 1;
    nd.Track = 120.0f;
    nd.GroundSpeed = 100.0f;
    nd.TrueAirspeed = 50.0f;
    nd.Modes.Map.LateralManaged = 1;
    record->cockpit.FmgsRouteForNd.NdOffsetDistance = -1851.60413505f;
    record->cockpit.NdCommonData[1].CrossTrackFormFlag = 1;
    hsi.Update(record.Get());
    EXPECT_EQ(hsi.GetHeading(), 123.0);
    EXPECT_EQ(hsi.GetSelectedHeading(), BaseHsi::kHeadingInvalid);
    EXPECT_EQ(hsi.GetTrack(), 120.0);
    EXPECT_NEAR(hsi.GetGroundSpeed(), 194.384, 1e-4);
    EXPECT_NEAR(hsi.GetTrueAirspeed(), 97.192, 1e-4);
    EXPECT_NEAR(hsi.GetCrossTrackError(), -1.0, 1e-6);
    EXPECT_TRUE(hsi.IsLateralManaged());
    EXPECT_FALSE(hsi.IsInterceptActive());
    EXPECT_EQ(hsi.GetCrossTrackForm(), 1);
    nd.HeadingStatus = 1;
    hsi.Update(record.Get());
    EXPECT_EQ(hsi.GetHeading(), BaseHsi::kHeadingInvalid);
    EXPECT_EQ(hsi.GetRawHeading(), 123.0);
}

TEST_F(BaseHsiTest, TheTcasOptionsKeepOnlyTheirBytes)
{
    NdCommonBlock& common = record->cockpit.NdCommonData[0];
    memset(common.ExtraObject, 0x5A, sizeof(common.ExtraObject));
    common.Tcas.TrafficDisplayMode = 4;
    hsi.Update(record.Get());
    const uint8_t* options = hsi.GetTcasOptions();
    EXPECT_EQ(options[0], 0);
    EXPECT_EQ(options[1], 0);
    for (int i = 2; i <= 8; ++i) {
        EXPECT_EQ(options[i], 0x5A) << i;
    }
    EXPECT_EQ(options[9], 0);
    int32_t mode = 0;
    memcpy(&mode, options + 12, sizeof(mode));
    EXPECT_EQ(mode, 4);
    EXPECT_EQ(options[16], 0);
    EXPECT_EQ(options[67], 0);
}

TEST_F(BaseHsiTest, FlightManagementSymbolsGoToTheirSlots)
{
    FmgsSymbolRecord& symbol = record->cockpit.FmgsRouteForNd.NdPseudoWayPoint;
    const auto send = [&](uint8_t type, uint8_t tag) {
        symbol.Type = type;
        memset(symbol.Data, tag, sizeof(symbol.Data));
        hsi.Update(record.Get());
    };
    send(1, 0x11);
    send(2, 0x22);
    send(5, 0x55);
    send(19, 0x19);
    send(8, 0x88);
    send(3, 0x33);
    EXPECT_EQ(hsi.GetReferencePoint(0)[27], 0x11);
    EXPECT_EQ(hsi.GetReferencePoint(1)[0], 0x22);
    EXPECT_EQ(hsi.GetReferenceLine(5)[31], 0x55);
    EXPECT_EQ(hsi.GetReferenceLine(19)[0], 0x19);
    EXPECT_EQ(hsi.GetReferenceLine(8)[0], 0);
    EXPECT_EQ(hsi.GetReferenceLine(3)[0], 0);
}

TEST_F(BaseHsiTest, TheHoldRecordCopiesAtMostItsBytes)
{
    FmgsRouteForNdBlock& route = record->cockpit.FmgsRouteForNd;
    route.NdHoldState = 7;
    for (int i = 0; i < 9; ++i) {
        route.NdHoldData[i] = static_cast<float>(i + 1);
    }
    hsi.Update(record.Get());
    EXPECT_EQ(hsi.GetHoldState(), 7u);
    uint8_t out[64];
    memset(out, 0xEE, sizeof(out));
    hsi.GetHoldRecord(out, 64);
    float last = 0;
    memcpy(&last, out + 32, sizeof(last));
    EXPECT_EQ(last, 9.0f);
    EXPECT_EQ(out[36], 0xEE);
    hsi.GetHoldRecord(out, -5);
}

TEST_F(BaseHsiTest, PointsOfTheRouteBlockAreKept)
{
    FmgsRouteForNdBlock& route = record->cockpit.FmgsRouteForNd;
    route.NdEnergyPoint[0] = 1.5f;
    route.NdEnergyPoint[1] = 43.5f;
    route.NdDeviationPoint[0] = 181.0f;
    route.NdDeviationPoint[1] = 91.0f;
    route.NdLevelPoint[0] = 44.0f;
    route.NdLevelPoint[1] = 2.0f;
    route.NdLevelPointKind = 1;
    hsi.Update(record.Get());
    EXPECT_EQ(hsi.GetLevelPointLongitude(), 1.5f);
    EXPECT_EQ(hsi.GetLevelPointLatitude(), 43.5f);
    EXPECT_EQ(hsi.GetInterceptLongitude(), 181.0f);
    EXPECT_EQ(hsi.GetInterceptLatitude(), 91.0f);
    EXPECT_EQ(hsi.GetLevelOffLatitude(), 44.0f);
    EXPECT_EQ(hsi.GetLevelOffLongitude(), 2.0f);
    EXPECT_EQ(hsi.GetLevelOffKind(), 1u);
}

TEST_F(BaseHsiTest, SetsUpItsSubItemsInPageUnits)
{
    hsi.SetScale(0.5);
    hsi.SetUpSubItems(100, 200);
    // Corner height ScaleValue(812) - ScaleValue(666) = 406 - 333 = 73.
    EXPECT_EQ(hsi.GetRadioData().GetSymbolHeight(), 12);
    EXPECT_EQ(hsi.GetRadioData().GetSymbolHalfWidth(), 8);
    EXPECT_EQ(hsi.GetRadioData().GetPenWidth(), 1);
    EXPECT_EQ(hsi.GetNavPointer().GetArcHeadWidth(), 17);
    EXPECT_EQ(hsi.GetNavPointer().GetArcHeadHeight(), 19);
    EXPECT_EQ(hsi.GetNavPointer().GetPenWidth(), 1);
}

TEST_F(BaseHsiTest, ConstructionClearsTheRouteTables)
{
    RouteFeed feed(*record.Get());
    AddPoints(feed, 2);
    StreamFrames(feed, feed.FramesToPublish());
    BaseHsi another;
    EXPECT_EQ(HsiSharedState::Instance().SharedRecord, nullptr);
    EXPECT_EQ(HsiSharedState::Instance().DrawingTable[1].UniqueId, 0);
}

} // namespace

namespace {

TEST(BaseHsiRevision, RegistersItsOwnAndItsSubItemsStrings)
{
    ResetRevisionRegistry();
    const TempFolder folder;
    const std::string path = folder.Path("base-hsi-revisions.txt");
    ASSERT_TRUE(OpenConfigReport(path.c_str()));
    BaseHsi hsi;
    hsi.RegisterRevision();
    CloseConfigReport();
    std::ifstream in(path);
    const std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (const char* name : {"DisplayBaseHsi.cpp", "BaseHsi.h", "DisplayNavPointer.cpp", "DisplayNavPointer.h",
                             "DisplayRadioData.cpp", "DisplayRadioData.h"}) {
        EXPECT_NE(all.find(name), std::string::npos) << name;
    }
    ResetRevisionRegistry();
    BaseHsi::ResetShared();
}

} // namespace
