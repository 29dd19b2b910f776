// The route's symbols and labels: waypoint labels and their colours, connect lines, runways,
// constraints with their code characters, the cross-track error, the range-to-altitude arc and
// the level-off symbol; and the approach text and the TO-waypoint block of the map's frame.
#include "MapFixture.h"

namespace {

class DisplayMapWaypointsTest : public MapFixture {
protected:
    void SetText(char* field, size_t size, const char* text) { memcpy(field, text, strnlen(text, size)); }
    void Runway(RoutePointRecord& p)
    {
        const double ends[4] = {-0.49, 51.47, -0.43, 51.47};
        memcpy(p.LegData, ends, sizeof(ends));
    }
    const plat::DcRecord* RunwayLine() const
    {
        for (int32_t i = 0; i < dc.Count(); ++i) {
            if (dc.At(i).op == plat::DcOp::LineTo && dc.At(i).pen.colour == EcamDarkGrey) {
                return &dc.At(i);
            }
        }
        return nullptr;
    }
};

TEST_F(DisplayMapWaypointsTest, TheFromPointHasNoLabelAndTheToPointIsWhite)
{
    SetRoute({Point(0, 3, 51.4, -0.6, "FROM"), Point(1, 0, 51.5, -0.4, "TOWP"), Point(2, 0, 51.6, -0.2, "NEXT"),
              Point(3, 9, 51.6, -0.1, "TEMP")});
    SettledFrame();
    EXPECT_EQ(CountText("FROM"), 0);
    EXPECT_EQ(ColourOfText("TOWP"), EcamWhite);
    EXPECT_EQ(ColourOfText("NEXT"), EcamGreen);
    EXPECT_EQ(ColourOfText("TEMP"), EcamAmber);
}

struct ConstraintCase {
    const char* text;
    const char* shown;
    plat::Colour colour;
};

class MapConstraintText : public ::testing::WithParamInterface<ConstraintCase>, public DisplayMapWaypointsTest {};

TEST_P(MapConstraintText, CodeCharactersSetColourAndSign)
{
    RoutePointRecord p = Point(1, 0, 51.5, -0.4, "CST");
    SetText(p.Altitude, sizeof(p.Altitude), GetParam().text);
    SetRoute({Point(0, 3, 51.4, -0.6), p, Point(2, 0, 51.6, -0.2)});
    frame.Constraints = 1;
    SettledFrame();
    EXPECT_EQ(ColourOfText(GetParam().shown), GetParam().colour) << GetParam().text;
    const int32_t circle = dc.Find(plat::DcOp::Ellipse);
    ASSERT_GE(circle, 0);
    EXPECT_EQ(dc.At(circle).pen.colour, PenColourOf(GetParam().colour));
    RoutePointRecord stored;
    ASSERT_TRUE(map->GetRoutePoint(1, stored));
    EXPECT_EQ(std::string(stored.Altitude, strnlen(stored.Altitude, 8)), GetParam().text) << "the table is kept";
}

INSTANTIATE_TEST_SUITE_P(Codes, MapConstraintText,
                         ::testing::Values(ConstraintCase{"^FL120", "+FL120", EcamWhite},
                                           ConstraintCase{":5000", "+5000", EcamAmber},
                                           ConstraintCase{"&3000", "-3000", EcamWhite},
                                           ConstraintCase{"~FL90", "-FL90", EcamAmber},
                                           ConstraintCase{"FL100", "FL100", EcamMagenta},
                                           ConstraintCase{"X^;800", "+^;800", EcamWhite},
                                           ConstraintCase{"12345678", "12345678", EcamMagenta}));

TEST_F(DisplayMapWaypointsTest, ASpeedWithTheWhiteCodeShowsABlankAndKnots)
{
    RoutePointRecord p = Point(1, 0, 51.5, -0.4, "SPD");
    SetText(p.Speed, sizeof(p.Speed), "!250");
    SetText(p.Text, sizeof(p.Text), "#ABC");
    SetRoute({Point(0, 3, 51.4, -0.6), p, Point(2, 0, 51.6, -0.2)});
    frame.Constraints = 1;
    SettledFrame();
    const plat::DcRecord* speed = FirstText(" 250 KT");
    ASSERT_NE(speed, nullptr);
    EXPECT_EQ(speed->textColour, EcamWhite);
    EXPECT_EQ(CountText("ABC"), 0) << "'#' marks no text";
    const plat::Point at = Screen(51.5f, -0.4f);
    EXPECT_EQ(speed->from.x, at.x + 5);
    EXPECT_EQ(speed->from.y, at.y + 38);
}

struct CrossTrackCase {
    double nm;
    uint32_t approach;
    const char* shown; // null: nothing
    plat::Colour colour;
    bool right;
};

class MapCrossTrack : public ::testing::WithParamInterface<CrossTrackCase>, public DisplayMapWaypointsTest {};

TEST_P(MapCrossTrack, ShowsTheOffsetInItsForm)
{
    SettledFrame();
    HsiSharedState::Instance().CrossTrackError = GetParam().nm;
    record.Poke<uint32_t>(74220, GetParam().approach);
    map->BaseHsi::Update(record.Get());
    HsiSharedState::Instance().CrossTrackError = GetParam().nm;
    dc.Clear();
    map->DrawCrossTrackError();
    if (GetParam().shown == nullptr) {
        EXPECT_EQ(dc.CountOf(plat::DcOp::TextOut), 0);
        return;
    }
    const plat::DcRecord* text = FirstText(GetParam().shown);
    ASSERT_NE(text, nullptr) << GetParam().nm;
    EXPECT_EQ(text->textColour, GetParam().colour);
    EXPECT_EQ(text->from.x, GetParam().right ? 450 : 350);
    EXPECT_EQ(text->from.y, 420);
}

INSTANTIATE_TEST_SUITE_P(Forms, MapCrossTrack,
                         ::testing::Values(CrossTrackCase{0.1, 0, nullptr, 0, false},
                                           CrossTrackCase{0.09999997, 0, nullptr, 0, false},
                                           CrossTrackCase{0.1000000012, 0, "0.1", EcamGreen, true},
                                           CrossTrackCase{-2.5, 0, "2.5", EcamYellow, false},
                                           CrossTrackCase{2.0, 0, "2.0", EcamGreen, true},
                                           CrossTrackCase{0.15, 3, "0.15", EcamGreen, true},
                                           CrossTrackCase{0.0, 3, "0.00", EcamGreen, false},
                                           CrossTrackCase{-0.26, 3, "0.3", EcamGreen, false}));

TEST_F(DisplayMapWaypointsTest, TheHostOffsetOfJustUnderATenthShowsNothing)
{
    Route().NdOffsetDistance = 185.16f;
    SettledFrame();
    dc.Clear();
    map->DrawCrossTrackError();
    EXPECT_EQ(dc.CountOf(plat::DcOp::TextOut), 0);
    Route().NdOffsetDistance = 185.160413505f;
    Frame();
    dc.Clear();
    map->DrawCrossTrackError();
    EXPECT_EQ(CountText("0.1"), 1);
}

struct RunwayCase {
    uint16_t range;
    bool wide;
};

class MapRunwayWidth : public ::testing::WithParamInterface<RunwayCase>, public DisplayMapWaypointsTest {};

TEST_P(MapRunwayWidth, FollowsTheRange)
{
    RoutePointRecord runway = Point(1, 8, 51.47, -0.46, "RW27L");
    Runway(runway);
    SetRoute({Point(0, 3, 51.4, -0.6), runway, Point(2, 0, 51.6, -0.2)});
    frame.Range = GetParam().range;
    SettledFrame();
    const plat::DcRecord* line = RunwayLine();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->pen.width > 2, GetParam().wide);
    EXPECT_EQ(ColourOfText("RW27L"), EcamGreen);
}

INSTANTIATE_TEST_SUITE_P(Ranges, MapRunwayWidth,
                         ::testing::Values(RunwayCase{10, true}, RunwayCase{40, false}, RunwayCase{160, false},
                                           RunwayCase{320, false}));

TEST_F(DisplayMapWaypointsTest, RangeZeroDrawsNoRunwayAndDoesNotFail)
{
    RoutePointRecord runway = Point(1, 8, 51.47, -0.46, "RW27L");
    Runway(runway);
    SetRoute({Point(0, 3, 51.4, -0.6), runway, Point(2, 0, 51.6, -0.2)});
    frame.Range = 0;
    SettledFrame();
    EXPECT_EQ(RunwayLine(), nullptr);
    EXPECT_EQ(CountText("RW27L"), 0);
}

TEST_F(DisplayMapWaypointsTest, ALevelPointOfNinetyOneDrawsNoAltitudeArc)
{
    Route().NdEnergyPoint[0] = -0.4f;
    Route().NdEnergyPoint[1] = 51.5f;
    SettledFrame();
    const int32_t arc = dc.Find(plat::DcOp::Arc, 1);
    ASSERT_GE(arc, 0);
    EXPECT_EQ(dc.At(arc).pen.colour, PenColourOf(EcamGreen));
    EXPECT_EQ(dc.At(arc).box.right - dc.At(arc).box.left, 2 * (250 / 2));
    EXPECT_EQ(dc.At(arc).box.left, 400 - 125) << "centred on the map centre's x";
    Route().NdEnergyPoint[1] = 91.0f;
    Frame();
    EXPECT_EQ(dc.CountOf(plat::DcOp::Arc), 1) << "the range circle only";
}

TEST_F(DisplayMapWaypointsTest, ALabelNearTheEquatorBreaksTheConnectLine)
{
    RoutePointRecord a = Point(1, 0, 51.5, -0.5, "AAA");
    RoutePointRecord b = Point(2, 0, 51.5, -0.4, "BBB");
    RoutePointRecord c = Point(3, 0, 51.5, -0.3, "CCC");
    b.ConnectFlag = 1;
    c.ConnectFlag = 1;
    SetRoute({Point(0, 3, 51.4, -0.6), a, b, c});
    SettledFrame();
    EXPECT_NE(FindLine(Screen(51.5f, -0.5f), Screen(51.5f, -0.4f)), nullptr);
    b.LabelLatitude = 0.05f;
    SetRoute({Point(0, 3, 51.4, -0.6), a, b, c});
    Frame();
    const plat::Point cc = Screen(51.5f, -0.3f);
    EXPECT_NE(FindLine(cc, cc), nullptr) << "the line after it starts at the next waypoint itself";
}

TEST_F(DisplayMapWaypointsTest, ProfileSymbolsAndTheLevelOff)
{
    RoutePointRecord tod = Point(2, 13, 51.5, -0.4, "TOD");
    RoutePointRecord speed = Point(3, 21, 51.5, -0.3, "SPD");
    SetRoute({Point(0, 3, 51.4, -0.6), Point(1, 0, 51.5, -0.5), tod, speed, Point(4, 0, 51.5, -0.2)});
    Route().NdLevelPoint[0] = 51.6f;
    Route().NdLevelPoint[1] = -0.3f;
    Route().NdLevelPointKind = 1;
    SettledFrame();
    const plat::Point t = Screen(51.5f, -0.4f);
    const plat::DcRecord* descent = FindLine(t, {t.x + 20, t.y});
    ASSERT_NE(descent, nullptr);
    EXPECT_EQ(descent->pen.colour, PenColourOf(EcamMagenta)) << "the TOD flag is always 0";
    const plat::Point l = Screen(51.6f, -0.3f);
    const plat::DcRecord* level = FindLine({l.x - 30, l.y - 10}, {l.x - 15, l.y});
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->pen.colour, PenColourOf(EcamBlue));
    EXPECT_GE(dc.Find(plat::DcOp::Ellipse), 0) << "the speed-change dot";
}

struct ApproachCase {
    uint32_t type;
    uint8_t name[4];
    const char* shown;
};

class MapApproachText : public ::testing::WithParamInterface<ApproachCase>, public DisplayMapWaypointsTest {};

TEST_P(MapApproachText, TakesTheTypeAndAPrintableName)
{
    record.Poke<uint32_t>(74220, GetParam().type);
    for (int i = 0; i < 4; ++i) {
        record.Poke<uint8_t>(74224 + i, GetParam().name[i]);
    }
    SettledFrame();
    const plat::DcRecord* text = FirstText(GetParam().shown);
    ASSERT_NE(text, nullptr) << GetParam().shown;
    EXPECT_EQ(text->textColour, EcamGreen);
}

INSTANTIATE_TEST_SUITE_P(Types, MapApproachText,
                         ::testing::Values(ApproachCase{1, {0, 1, 0, 0}, "ILS "}, ApproachCase{1, {1, 1, 1, 0}, "ILS "},
                                           ApproachCase{1, {'2', '7', 'L', 0}, "ILS 27L"},
                                           ApproachCase{1, {'2', '7', 'L', 'X'}, "ILS 27L"},
                                           ApproachCase{2, {'A', 'B', 'C', 0}, "VOR APP"},
                                           ApproachCase{3, {'0', '9', 0x7F, 0}, "RNAV 09"},
                                           ApproachCase{7, {'A', 0, 0, 0}, " "}));

struct ToBlockCase {
    uint16_t bearing;
    uint16_t tenths;
    const char* bearingText;
    const char* distanceText;
    const char* tenthsText; // null: no tenths digit
};

class MapToBlock : public ::testing::WithParamInterface<ToBlockCase>, public DisplayMapWaypointsTest {};

TEST_P(MapToBlock, ShowsBearingAndDistance)
{
    SetRoute({Point(0, 3, 51.4, -0.6), Point(1, 0, 51.5, -0.4, "TOWPT")});
    record.PokeText(73948, "ABCDEFGHIJKLMN");
    record.Poke<uint16_t>(73980, GetParam().bearing);
    record.Poke<uint16_t>(73982, GetParam().tenths);
    record.Poke<uint8_t>(73984, 1);
    record.PokeText(73985, "1234ZXXXXXXX");
    SettledFrame();
    EXPECT_EQ(ColourOfText(GetParam().bearingText), EcamGreen);
    EXPECT_NE(FirstText(GetParam().distanceText), nullptr) << ::testing::PrintToString(Texts());
    if (GetParam().tenthsText != nullptr) {
        EXPECT_EQ(IndexOfText(GetParam().tenthsText), IndexOfText(GetParam().distanceText) + 1);
    } else {
        EXPECT_EQ(IndexOfText("NM"), IndexOfText(GetParam().distanceText) + 1) << "no tenths digit";
    }
    EXPECT_EQ(ColourOfText("T"), EcamCyan);
    EXPECT_EQ(ColourOfText("NM"), EcamCyan);
    EXPECT_EQ(ColourOfText("ABCDEFGHIJ"), EcamWhite) << "the ident bounded by its field";
    EXPECT_NE(FirstText("1234ZXX"), nullptr) << "the time bounded by its field";
}

INSTANTIATE_TEST_SUITE_P(Values, MapToBlock,
                         ::testing::Values(ToBlockCase{7, 95, "007", "9", ".5"}, ToBlockCase{360, 100, "359", "10", nullptr},
                                           ToBlockCase{65535, 65535, "359", "6553", nullptr},
                                           ToBlockCase{0, 0, "000", "0", ".0"}));

TEST_F(DisplayMapWaypointsTest, TheToBlockShowsDashesBeyondItsLargestDistance)
{
    SideDisplayContext context;
    context.Scale = 1.0;
    context.Surface = &display;
    DisplayToWaypoint block;
    ItemPlacement placement;
    placement.WidthPercent = 25;
    placement.HeightPercent = 11;
    placement.XPercent = 71;
    placement.Scale = 1.0;
    placement.Surface = &display;
    block.SetPlacement(placement);
    ToWaypointRecord to;
    to.Distance = 100000.0;
    dc.Clear();
    block.Update(to);
    EXPECT_EQ(ColourOfText("----"), EcamAmber);
    EXPECT_EQ(Nth(plat::DcOp::FillRect).box.left, 568);
}

} // namespace
