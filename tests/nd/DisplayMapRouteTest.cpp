// The route's lines: the first leg from the FROM waypoint, the legs between points with their
// styles by kind, breaks at undrawable points, secondary duplicates and the alternate route.
#include "MapFixture.h"

namespace {

constexpr double kLatitude = 51.47;

class DisplayMapRouteTest : public MapFixture {
protected:
    // A point on the parallel, its turn starting 0.02 degrees before it and ending 0.02 after.
    static RoutePointRecord OnLine(int index, uint32_t kind, double longitude, const char* ident = "WPT")
    {
        RoutePointRecord p = Point(index, kind, kLatitude, longitude, ident);
        p.TurnStartLongitude = static_cast<float>(longitude - 0.02);
        p.TurnEndLongitude = static_cast<float>(longitude + 0.02);
        return p;
    }
    plat::Point PathOf(const RoutePointRecord& p) const { return Screen(p.Latitude, p.Longitude); }
    plat::Point StartOf(const RoutePointRecord& p) const { return Screen(p.TurnStartLatitude, p.TurnStartLongitude); }
    plat::Point EndOf(const RoutePointRecord& p) const { return Screen(p.TurnEndLatitude, p.TurnEndLongitude); }
    void Managed(bool managed) { Nd().Modes.Map.LateralManaged = managed ? 1 : 0; }
};

TEST_F(DisplayMapRouteTest, ValidPositionsAreNotZeroAndWithinTheirLimits)
{
    EXPECT_FALSE(DisplayMap::IsValidLatitude(0.0));
    EXPECT_TRUE(DisplayMap::IsValidLatitude(89.999));
    EXPECT_FALSE(DisplayMap::IsValidLatitude(90.0));
    EXPECT_TRUE(DisplayMap::IsValidLongitude(-189.999));
    EXPECT_FALSE(DisplayMap::IsValidLongitude(190.0));
    EXPECT_FALSE(DisplayMap::IsValidLongitude(0.0));
}

TEST_F(DisplayMapRouteTest, NoLineGoesIntoADiscontinuity)
{
    Managed(true);
    const auto p0 = OnLine(0, 3, -0.9);
    const auto p1 = OnLine(1, 0, -0.7);
    const auto disc = OnLine(2, 4, -0.5);
    const auto p3 = OnLine(3, 0, -0.3);
    const auto p4 = OnLine(4, 0, -0.1);
    SetRoute({p0, p1, disc, p3, p4});
    SettledFrame();
    EXPECT_NE(FindLine(EndOf(p0), PathOf(p1)), nullptr) << "a point before a break ends at its own position";
    EXPECT_EQ(FindLine(EndOf(p0), StartOf(p1)), nullptr);
    EXPECT_NE(FindLine(PathOf(p3), StartOf(p3)), nullptr) << "the leg after the break starts at the point";
    EXPECT_EQ(FindLine(EndOf(p1), StartOf(disc)), nullptr) << "a line into the DISC";
    EXPECT_EQ(FindLine(EndOf(p1), PathOf(disc)), nullptr) << "a line into the DISC";
    EXPECT_EQ(FindLine(EndOf(disc), StartOf(p3)), nullptr) << "a line out of the DISC";
}

TEST_F(DisplayMapRouteTest, WithoutManagedGuidanceLegsAreDashedAndMissedApproachLegsStaySolidBlue)
{
    const auto p0 = OnLine(0, 3, -0.9);
    const auto p1 = OnLine(1, 0, -0.7);
    const auto p2 = OnLine(2, 42, -0.5);
    const auto p3 = OnLine(3, 0, -0.3);
    SetRoute({p0, p1, p2, p3});
    DisplayMap::FromState().Latitude = static_cast<float>(kLatitude);
    DisplayMap::FromState().Longitude = -1.1f;
    Managed(false);
    SettledFrame();
    const plat::DcRecord* green = FindLine(EndOf(p0), StartOf(p1));
    ASSERT_NE(green, nullptr);
    EXPECT_EQ(green->pen.style, plat::PenStyle::Dash);
    const plat::DcRecord* first = FindLine(Screen(kLatitude, -1.1), StartOf(p0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->pen.style, plat::PenStyle::Dash);
    const plat::DcRecord* missed = FindLine(EndOf(p1), StartOf(p2));
    ASSERT_NE(missed, nullptr);
    EXPECT_EQ(missed->pen.style, plat::PenStyle::Solid);
    EXPECT_EQ(missed->pen.colour, PenColourOf(EcamBlue));

    Managed(true);
    Frame();
    green = FindLine(EndOf(p0), StartOf(p1));
    ASSERT_NE(green, nullptr);
    EXPECT_EQ(green->pen.style, plat::PenStyle::Solid);
}

TEST_F(DisplayMapRouteTest, AProcedureLegEndsAtThePointItself)
{
    Managed(true);
    auto p0 = OnLine(0, 3, -0.9);
    auto p1 = OnLine(1, 0, -0.7);
    const uint32_t mark = 1;
    memcpy(p1.LegData, &mark, sizeof(mark));
    const auto p2 = OnLine(2, 0, -0.5);
    SetRoute({p0, p1, p2, OnLine(3, 0, -0.3)});
    SettledFrame();
    EXPECT_NE(FindLine(PathOf(p1), StartOf(p2)), nullptr);
    EXPECT_EQ(FindLine(EndOf(p1), StartOf(p2)), nullptr);
}

TEST_F(DisplayMapRouteTest, ATemporaryAlternateSuppressesTheAlternateRoute)
{
    Managed(true);
    std::vector<RoutePointRecord> route = {OnLine(0, 3, -0.9), OnLine(1, 0, -0.7), OnLine(2, 7, -0.5, "END"),
                                           OnLine(3, 27, -0.3, "DEST"), OnLine(4, 26, -0.1, "ALT1"),
                                           OnLine(5, 30, -0.05, "ALT2")};
    SetRoute(route);
    SettledFrame();
    EXPECT_EQ(CountText("ALT1"), 2) << "the waypoint and the blue alternate label";
    int32_t cyan = 0;
    for (int32_t i = 0; i < dc.Count(); ++i) {
        cyan += dc.At(i).op == plat::DcOp::TextOut && dc.At(i).textColour == EcamCyan ? 1 : 0;
    }
    EXPECT_GE(cyan, 2);
    EXPECT_NE(FindLine(PathOf(route[4]), PathOf(route[5])), nullptr) << "alternate points joined after ALTN_O";

    route.push_back(OnLine(6, 46, -0.02, "TALT"));
    SetRoute(route);
    Frame();
    EXPECT_EQ(CountText("ALT1"), 1) << "only the waypoint";
    EXPECT_EQ(FindLine(PathOf(route[4]), PathOf(route[5])), nullptr);
    EXPECT_EQ(CountLines(PenColourOf(EcamBlue), plat::PenStyle::Dash), 0) << "no alternate leg";
}

TEST_F(DisplayMapRouteTest, ASecondaryPointThatDuplicatesAPrimaryOneDrawsNoLeg)
{
    Managed(true);
    record.Poke<uint8_t>(74250, 1);
    const auto p0 = OnLine(0, 3, -0.9);
    const auto p1 = OnLine(1, 0, -0.7, "ABC");
    const auto p2 = OnLine(2, 0, -0.5);
    auto twin = OnLine(3, 36, -0.7, " A B C");
    twin.LabelLatitude += 0.015f;
    const auto own = OnLine(4, 36, -0.3, "XYZ");
    SetRoute({p0, p1, p2, twin, own, OnLine(5, 37, -0.1)});
    SettledFrame();
    EXPECT_EQ(FindLine(EndOf(p2), StartOf(twin)), nullptr);
    const plat::DcRecord* white = FindLine(EndOf(twin), StartOf(own));
    ASSERT_NE(white, nullptr);
    EXPECT_EQ(white->pen.colour, PenColourOf(EcamWhite));
    EXPECT_EQ(CountText("XYZ"), 1);
    EXPECT_EQ(CountText(" A B C"), 0) << "the duplicate gets no label either";
}

// The FROM position of the first valid frame stands in only for a FROM point without a position of
// its own (at 0, 0): taken once, then kept.
TEST_F(DisplayMapRouteTest, TheFirstLegStartsAtTheFirstValidPositionWhileTheFromPointHasNone)
{
    Managed(true);
    map->SetArcMode();
    const auto p0 = Point(0, 3, 0.0, 0.0);
    auto p1 = OnLine(1, 0, -0.7);
    SetRoute({p0, p1, OnLine(2, 0, -0.5)});
    map->UpdateFromPoint(0.0, 0.0);
    SettledFrame();
    EXPECT_EQ(FindLine(Screen(0.0, 0.0), StartOf(p1)), nullptr) << "no leg from an invalid position";
    auto first = p0;
    first.TurnStartLatitude = p1.TurnStartLatitude;
    first.TurnStartLongitude = p1.TurnStartLongitude;
    SetRoute({first, p1, OnLine(2, 0, -0.5)});
    map->UpdateFromPoint(51.3, -1.2);
    map->UpdateFromPoint(51.2, -1.3);
    Frame();
    EXPECT_NE(FindLine(Screen(51.3f, -1.2f), StartOf(first)), nullptr) << "taken once, then kept";
}

// The active leg starts at the FROM waypoint, route point 0, and follows it when a waypoint is
// sequenced and after a DIR TO, when T.P is point 0: the position of the first frame, kept, drew
// it from where the map first saw the aircraft.
TEST_F(DisplayMapRouteTest, TheFirstLegStartsAtTheFromWaypointAfterASequencingAndADirectTo)
{
    Managed(true);
    map->SetArcMode();
    const auto a = OnLine(0, 3, -0.9, "A");
    auto b = OnLine(1, 3, -0.7, "B");
    const auto c = OnLine(2, 3, -0.5, "C");
    SetRoute({a, b, c});
    map->UpdateFromPoint(51.3, -1.2);
    SettledFrame();
    map->UpdateFromPoint(51.3, -1.2);
    Frame();
    EXPECT_NE(FindLine(PathOf(a), StartOf(a)), nullptr);
    // B sequenced: the FROM waypoint.
    b.Index = 0;
    SetRoute({b, c, OnLine(2, 3, -0.3, "D")});
    map->UpdateFromPoint(51.3, -1.2);
    Frame();
    EXPECT_NE(FindLine(PathOf(b), StartOf(b)), nullptr) << "the leg from B";
    EXPECT_EQ(FindLine(Screen(51.3f, -1.2f), StartOf(b)), nullptr) << "no leg from the first position";
    // DIR TO: T.P at the aircraft, where the flag put the start; once the flag has gone T.P holds it.
    auto tp = Point(0, 3, 51.45, -0.6, "T.P");
    tp.UniqueId = 300;
    tp.TurnStartLatitude = c.TurnStartLatitude;
    tp.TurnStartLongitude = c.TurnStartLongitude;
    SetRoute({tp, c});
    record.Poke<uint8_t>(74248, 1);
    map->UpdateFromPoint(51.45, -0.6);
    record.Poke<uint8_t>(74248, 0);
    for (int i = 0; i < 3; ++i) {
        map->UpdateFromPoint(51.3, -1.2);
    }
    Frame();
    EXPECT_NE(FindLine(PathOf(tp), StartOf(tp)), nullptr) << "the leg from T.P to the TO waypoint";
}

TEST_F(DisplayMapRouteTest, DuringADirectToTheFirstLegStartsAtTheGivenPosition)
{
    Managed(true);
    const auto p0 = OnLine(0, 3, -0.9);
    SetRoute({p0, OnLine(1, 0, -0.7), OnLine(2, 0, -0.5)});
    map->UpdateFromPoint(51.3, -1.2);
    record.Poke<uint8_t>(74248, 1);
    Frame();
    map->UpdateFromPoint(51.6, -1.1);
    Frame();
    EXPECT_NE(FindLine(Screen(51.6f, -1.1f), StartOf(p0)), nullptr);
    EXPECT_EQ(DisplayMap::FromState().Saved.Latitude, 51.6f);
}

TEST_F(DisplayMapRouteTest, ANewFirstPointKeepsTheOldOneAsThePreviousFromPoint)
{
    SetRoute({OnLine(0, 3, -0.9, "OLD")});
    Frame();
    map->UpdateFromPoint(51.3, -1.2);
    EXPECT_EQ(DisplayMap::FromState().Previous.UniqueId, DisplayMap::kNoFromPoint);
    auto next = OnLine(0, 3, -0.8, "NEW");
    next.UniqueId = 555;
    SetRoute({next});
    map->UpdateFromPoint(51.3, -1.2);
    EXPECT_EQ(DisplayMap::FromState().Previous.UniqueId, 100);
    EXPECT_EQ(DisplayMap::FromState().Saved.UniqueId, 555);
}

TEST_F(DisplayMapRouteTest, TheFinalApproachLineJoinsTheIlsPointToTheRunwayEnd)
{
    Managed(true);
    const auto ils = OnLine(2, 15, -0.5, "ILS");
    auto runway = OnLine(3, 10, -0.3, "RW27");
    SetRoute({OnLine(0, 3, -0.9), OnLine(1, 0, -0.7), ils, runway, OnLine(4, 7, -0.1)});
    SettledFrame();
    const plat::DcRecord* line = FindLine(PathOf(ils), PathOf(runway));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->pen.colour, PenColourOf(EcamGreen));
}

} // namespace

// A leg to a point beyond the range is cut at the edge of the map's area, not dropped; nothing of
// the map is drawn outside that area, the far point's label neither.
TEST_F(DisplayMapRouteTest, ALegToAPointBeyondTheRangeIsCutAtTheEdgeOfTheMap)
{
    Managed(true);
    const auto p0 = OnLine(0, 3, -0.5);
    const auto p1 = OnLine(1, 0, -0.45, "NEAR");
    const auto far = OnLine(2, 0, 3.0, "FAR");
    SetRoute({p0, p1, far, OnLine(3, 0, 3.2, "END")});
    SettledFrame();
    const plat::Point start = EndOf(p1);
    const plat::DcRecord* leg = nullptr;
    for (int32_t i = 0; i < dc.Count(); ++i) {
        const plat::DcRecord& r = dc.At(i);
        if (r.op != plat::DcOp::LineTo || r.pen.colour != PenColourOf(EcamGreen)) {
            continue;
        }
        if (r.from.x == start.x && r.from.y == start.y) {
            leg = &r;
        }
        const double dx = r.to.x - 400.0;
        const double dy = r.to.y - 400.0;
        EXPECT_LE(dx * dx + dy * dy, 400.0 * 400.0 + 1.0) << r.to.x << "," << r.to.y;
        EXPECT_GE(r.to.x, 40);
        EXPECT_LE(r.to.x, 760);
    }
    ASSERT_NE(leg, nullptr) << "the leg towards the far point is drawn";
    EXPECT_GT(leg->to.x, start.x);
    EXPECT_EQ(CountText("FAR"), 0);
    EXPECT_EQ(CountText("NEAR"), 1);
}
