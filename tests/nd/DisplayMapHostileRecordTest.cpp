// Random flight-management blocks, route tables and intruders, counts up to 65535, texts without
// terminators and extreme ranges through every map mode: the map draws without a crash or a hang,
// and the largest route draws.
#include "MapFixture.h"

#include <random>

namespace {

class DisplayMapHostileRecordTest : public MapFixture {
protected:
    void Scramble(std::mt19937& random)
    {
        std::uniform_int_distribution<int> byte(0, 255);
        uint8_t* bytes = reinterpret_cast<uint8_t*>(record.Get());
        for (uint32_t offset = 73936; offset < 74480; ++offset) {
            bytes[offset] = static_cast<uint8_t>(byte(random));
        }
        HsiSharedState& shared = HsiSharedState::Instance();
        uint8_t* table = reinterpret_cast<uint8_t*>(shared.DrawingTable);
        for (size_t i = 0; i < sizeof(shared.DrawingTable); ++i) {
            table[i] = static_cast<uint8_t>(byte(random));
        }
        for (auto& intruder : shared.ExtraDrawing) {
            for (uint8_t& b : intruder) {
                b = static_cast<uint8_t>(byte(random));
            }
        }
        uint8_t* common = reinterpret_cast<uint8_t*>(&Common());
        for (size_t i = 52; i < 128; ++i) {
            common[i] = static_cast<uint8_t>(byte(random));
        }
        Common().MapAvailable = 1;
        uint8_t* nd = reinterpret_cast<uint8_t*>(&Nd());
        for (size_t i = 80; i < 416; ++i) {
            nd[i] = static_cast<uint8_t>(byte(random));
        }
    }
};

TEST_F(DisplayMapHostileRecordTest, RandomBlocksDrawInEveryModeAtEveryRange)
{
    std::mt19937 random(29);
    const uint16_t ranges[] = {0, 1, 5, 10, 40, 320, 65535};
    for (int mode = 0; mode < 3; ++mode) {
        map = std::make_unique<DisplayMap>();
        map->SetSharedRecord(record.Get());
        SideDisplayContext context;
        context.Scale = 1.0;
        context.Surface = &display;
        map->Initialise(context);
        if (mode == 1) {
            map->SetArcMode();
        } else if (mode == 2) {
            map->SetPlanMode();
        }
        for (const uint16_t range : ranges) {
            for (int round = 0; round < 4; ++round) {
                Scramble(random);
                Route().NdWayPointCount = round == 0 ? 65535 : Route().NdWayPointCount;
                frame.Range = range;
                frame.Heading = round == 1 ? -401.0 : 359.0 * round;
                frame.Airports = frame.Waypoints = frame.Vors = frame.Ndbs = frame.Constraints = 1;
                Frame();
                map->UpdateFromPoint(51.5, -0.4);
                map->DrawCrossTrackError();
                map->DrawTcasIntruders(frame.Heading, range * 1851.60413505);
            }
        }
    }
    EXPECT_LE(map->GetNumberOfRoutePoints(), BaseHsi::kRoutePoints);
}

TEST_F(DisplayMapHostileRecordTest, TheLargestRouteDraws)
{
    std::vector<RoutePointRecord> route;
    for (int i = 0; i < BaseHsi::kRoutePoints; ++i) {
        RoutePointRecord p = Point(i, i == 0 ? 3 : static_cast<uint32_t>(i % 48), 51.0 + 0.004 * i, -1.0 + 0.004 * i,
                                   "ABCDEFGHIJ");
        p.TurnRadius = 1500.0f;
        p.TurnCentreLatitude = p.Latitude + 0.001f;
        p.TurnCentreLongitude = p.Longitude;
        memset(p.Altitude, '^', sizeof(p.Altitude));
        memset(p.Speed, '!', sizeof(p.Speed));
        memset(p.Text, 'X', sizeof(p.Text));
        p.ConnectFlag = 1;
        route.push_back(p);
    }
    SetRoute(route);
    frame.Constraints = 1;
    frame.Range = 320;
    SettledFrame();
    EXPECT_EQ(map->GetNumberOfRoutePoints(), 250);
    EXPECT_GT(dc.Count(), 1000);
}

} // namespace
