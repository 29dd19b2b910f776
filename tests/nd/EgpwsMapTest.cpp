// The terrain picture: bands and classes with their figures, look-ahead boxes, scan passes and
// windows, the heading cull, full lists, sub-cells, the sweep, "AHEAD", self-test, update gaps,
// snapshots, a disabled item, a missing terrain record, unloaded patterns and the diagnostics.
#include "EgpwsMapFixture.h"

#include "app/EcamColours.h"

#include <memory>
#include <random>
#include <vector>

namespace {

// Runs a terrain map through whole page frames and compares what it classifies, publishes and
// draws with fixed figures. Prepare sets up the page, Input and SetRange change what the next
// Frame works from, and the getters show the map's state afterwards, so the tests call Frame
// between an input change and a direct ClassifyElevation call. Scanned cells gather in working
// lists over several steps, and a finished pass hands them to the published lists. Drawing is
// recorded in dc, which keeps growing until Clear, so tests that count or search drawings clear it
// first.
class EgpwsMapTest : public EgpwsMapFixture {};

// The five bands lie about 305 apart around the base, which is the third band. At altitude 1000
// the base is 849, and the gear flag raises the whole set by 75, to 924. At altitude 100 the same
// offsets would put the lowest three at about -661, -356 and -51, so they are held at 131, while
// 254 and 559 stand as computed.
TEST_F(EgpwsMapTest, BandsFollowTheAltitudeAndTheGearFlagAndNeverFallBelow131)
{
    Prepare(true);
    struct Case {
        float altitude;
        uint8_t gear;
        int32_t bands[5];
    };
    const Case cases[] = {
        {1000.0f, 0, {239, 544, 849, 1153, 1458}},
        {100.0f, 0, {131, 131, 131, 254, 559}},
        {1000.0f, 1, {314, 619, 924, 1228, 1533}},
    };
    for (const Case& c : cases) {
        Input().Altitude = c.altitude;
        Input().GearFlag = c.gear;
        Frame();
        for (int k = 0; k < 5; ++k) {
            EXPECT_EQ(map->GetBands()[k], c.bands[k]) << c.altitude << " gear " << int{c.gear} << " band " << k;
        }
    }
    Input().Altitude = 1000.0f;
    Input().GearFlag = 0;
    Frame();
    EXPECT_EQ(map->GetBandBase(), 849);
}

// A band value belongs to the class below it: 1458 is class 3 and 1459 is class 2. Within a class
// the density grows with the height above the lower band. 1500 is 42 above 1458 and gets 14, 1459
// gets the minimum of 1, and 2000 is capped at 100.
TEST_F(EgpwsMapTest, ElevationsFallIntoTheirClassesFirstMatchWinning)
{
    Prepare(true);
    Input().Altitude = 1000.0f;
    // Cells below the reference height become low terrain, so a reference this low keeps that rule
    // from hiding the band classes.
    Input().ReferenceAltitude = -5000.0f; // far below the terrain
    Frame();
    const plat::Rect away{10, 10, 20, 20}; // outside the look-ahead boxes
    struct Case {
        int32_t elevation;
        int cellClass;
        int32_t density;
    };
    const Case cases[] = {
        {1500, 2, 14},   {1459, 2, 1},    {1458, 3, 100},  {1154, 3, 1},  {1153, 4, 100}, {850, 4, 1},
        {849, 5, 100},   {545, 5, 1},     {544, 6, 100},   {240, 6, 1},   {239, 9, 100},  {5, 9, 100},
        {-1, 0, 100},    {0, 1, 100},     {2000, 2, 100},
    };
    for (const Case& c : cases) {
        // The odd start value shows whether the call wrote the density; it is compared for the
        // band classes 2 to 6 only.
        int32_t density = -7;
        EXPECT_EQ(map->ClassifyElevation(away, c.elevation, density), c.cellClass) << c.elevation;
        if (c.cellClass >= 2 && c.cellClass <= 6) {
            EXPECT_EQ(density, c.density) << c.elevation;
        }
    }
    // A lower bound of 0 gives full density outright, whatever the elevation.
    EXPECT_EQ(EgpwsMap::BandDensity(1500, 0), 100); // a lower bound below 1
    EXPECT_EQ(EgpwsMap::BandDensity(1500, 1458), 14);
}

// The lowest three bands are all 131 here. Class 6 lies between the first and second band and
// class 5 between the second and third, so both ranges are empty. Elevations 1 to 131 become low
// terrain, and class 4 begins at 132.
TEST_F(EgpwsMapTest, LowAltitudeLeavesNoRoomForTheTwoLowestBands)
{
    Prepare(true);
    Input().Altitude = 100.0f;
    Input().ReferenceAltitude = -5000.0f;
    Frame();
    const plat::Rect away{10, 10, 20, 20};
    for (int32_t e = 1; e <= 3000; ++e) {
        int32_t density = 0;
        const int c = map->ClassifyElevation(away, e, density);
        EXPECT_TRUE(c != 5 && c != 6) << e;
        if (e <= 131) {
            EXPECT_EQ(c, EgpwsMap::kLowTerrain) << e;
        }
    }
}

// The reference height is a little over 121 above the reference altitude, cut to a whole number:
// 1000 gives 1121. The comparison is strict, so 1120 is low terrain and 1121 is not. Water,
// elevation 0, is decided before this rule, but no data, -1, is not and falls under it.
TEST_F(EgpwsMapTest, AReferenceAltitudeOf1000MakesEveryLowerCellLowTerrainNoDataIncluded)
{
    Prepare(true);
    Input().ReferenceAltitude = 1000.0f;
    Frame();
    EXPECT_EQ(map->GetReferenceHeight(), 1121);
    const plat::Rect away{10, 10, 20, 20};
    int32_t density = 0;
    for (int32_t e : {-1, 1, 500, 1120}) {
        EXPECT_EQ(map->ClassifyElevation(away, e, density), EgpwsMap::kLowTerrain) << e;
    }
    EXPECT_EQ(map->ClassifyElevation(away, 0, density), EgpwsMap::kWater);
    EXPECT_NE(map->ClassifyElevation(away, 1121, density), EgpwsMap::kLowTerrain);
    // A reference altitude below -122.92 m lets no-data cells show as no data.
    Input().ReferenceAltitude = -123.0f;
    // The height now comes out at about -1, and an elevation of -1 is not below it, so the no-data
    // class shows through.
    Frame();
    EXPECT_EQ(map->ClassifyElevation(away, -1, density), EgpwsMap::kNoData);
}

// Both boxes start at the aircraft and grow with ground speed: at 100 the warning box reaches 48
// pixels ahead and the caution box 97. A cell that overlaps both takes the warning class, so the
// warning box has to be tested first. An elevation must also be within 30.48 m below the aircraft,
// or higher, to count.
TEST_F(EgpwsMapTest, LookAheadBoxesReachByGroundSpeedAndTheWarningComesFirst)
{
    Prepare(true);
    // The radius sets the pixel scale of the boxes, so the map is made again with it before the
    // reach is measured.
    page->Radius = 300;
    Remake(&TerrainPatterns::Generated());
    Input().GroundSpeed = 100.0f;
    Input().Caution = 1;
    Frame();
    EXPECT_EQ(page->Y0 - map->GetWarningBox().top, 48);
    EXPECT_EQ(page->Y0 - map->GetCautionBox().top, 97);
    EXPECT_EQ(map->GetWarningBox().left, page->X0 - 30);
    EXPECT_EQ(map->GetWarningBox().right, page->X0 + 30);

    int32_t density = 0;
    const plat::Rect inBoth{page->X0 - 5, page->Y0 - 20, page->X0 + 5, page->Y0 - 10};
    // From 60 to 90 pixels ahead, this cell lies beyond the warning box's 48 and within the
    // caution box's 97.
    const plat::Rect cautionOnly{page->X0 - 5, page->Y0 - 90, page->X0 + 5, page->Y0 - 60};
    EXPECT_EQ(map->ClassifyElevation(inBoth, 980, density), EgpwsMap::kWarning);
    EXPECT_EQ(map->ClassifyElevation(cautionOnly, 980, density), EgpwsMap::kCaution);
    EXPECT_EQ(map->ClassifyElevation(inBoth, 969, density), 4) << "30.48 m below the aircraft: no alert";
    // Touching edges overlap.
    const plat::Rect touching{page->X0 + 30, page->Y0 - 20, page->X0 + 40, page->Y0 - 10};
    // The cell's left edge equals the box's right edge, X0 + 30. A test that treats shared edges
    // as separate, as the Windows IntersectRect does, would give a different class here.
    EXPECT_EQ(map->ClassifyElevation(touching, 980, density), EgpwsMap::kWarning);
    Input().Caution = 0;
    Frame();
    EXPECT_EQ(map->ClassifyElevation(inBoth, 980, density), 4) << "no alert, no look-ahead class";
}

// A coarse pass walks the grid 20 rows a frame: cursor 20 after the first frame, 140 after the
// seventh, then a short last step that wraps to 0. Only the frame that starts the next pass
// publishes the completed one, so the picture never shows a mixture of two passes in between.
TEST_F(EgpwsMapTest, ACoarsePassAtResolution100Takes8StepsAndPublishesAtItsStart)
{
    Prepare(false, 2.0);
    SetRange(160);
    Frame(); // rows 0..19, published at once
    EXPECT_EQ(map->GetGridCursor(), 20);
    const int32_t firstStep = PublishedTotal();
    EXPECT_GT(firstStep, 0);
    for (int32_t cursor : {40, 60, 80, 100, 120, 140, 0}) {
        Frame();
        EXPECT_EQ(map->GetGridCursor(), cursor);
        EXPECT_EQ(PublishedTotal(), firstStep) << "nothing published inside a pass";
    }
    Frame(); // rows 0..19 again: the whole pass is published
    EXPECT_GT(PublishedTotal(), firstStep);
    EXPECT_EQ(map->GetGridCursor(), 20);
    EXPECT_EQ(map->GetScanLimits().Min, 3);
    EXPECT_EQ(map->GetScanLimits().Max, 147);
}

// At a fine range the first frame only copies the terrain record, and the scan then works on that
// copy. The window has 17 rows, and resolution 25 takes 4 of them a frame: 0 to 3, 4 to 7, 8 to
// 11, 12 to 15, then row 16 alone. The published lists stay empty until that last step.
TEST_F(EgpwsMapTest, AFinePassAtResolution25Takes5StepsAfterTheSnapshotFrame)
{
    Prepare(true);
    SetRange(20);
    Input().Resolution = 25;
    Frame(); // the snapshot
    EXPECT_EQ(map->GetLastTerrainUpdate(), terrain.Get()->TerrainUpdateCounter);
    EXPECT_EQ(map->GetWindowCursor(), 0);
    for (int32_t cursor : {4, 8, 12, 16}) {
        Frame();
        EXPECT_EQ(map->GetWindowCursor(), cursor);
        EXPECT_EQ(PublishedTotal(), 0);
    }
    Frame(); // row 16 only
    EXPECT_EQ(map->GetWindowCursor(), 0);
    EXPECT_GT(PublishedTotal(), 0);
    EXPECT_EQ(map->GetScanLimits().Min, 0);
    // The upper limit is exclusive here: the last row scanned is 16.
    EXPECT_EQ(map->GetScanLimits().Max, 17);
}

// Whether a cell is behind depends on the side of the centre it lies on. The calls with false use
// indices either side of 75, the centre of the grid, and those with true use indices either side
// of 8, the centre of the window.
TEST_F(EgpwsMapTest, TheHeadingCullDropsTheQuadrantBehind)
{
    EXPECT_TRUE(EgpwsMap::IsCulledByHeading(false, 70, 80, 45.0));
    EXPECT_FALSE(EgpwsMap::IsCulledByHeading(false, 80, 70, 45.0));
    struct Case {
        double heading;
        int32_t i;
        int32_t j;
        bool culled;
    };
    // 360 and 0 are not interchangeable: the cases treat 360 as a heading of its own. At 720 and
    // -500, outside one turn, even the centre cell 8, 8 is culled.
    const Case cases[] = {
        {360.0, 4, 12, true}, {135.0, 4, 4, true},   {225.0, 12, 4, true}, {315.0, 12, 12, true},
        {-45.0, 12, 12, true}, {-45.0, 4, 12, false}, {720.0, 8, 8, true},  {-500.0, 8, 8, true},
        {90.0, 4, 12, false},  {0.0, 8, 12, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EgpwsMap::IsCulledByHeading(true, c.i, c.j, c.heading), c.culled)
            << c.heading << " " << c.i << " " << c.j;
    }
}

// One cell more than the capacity is offered. The surplus cell is dropped and nothing already
// stored is overwritten: the last entry still has left edge kCapacity - 1, from the last cell that
// fitted.
TEST_F(EgpwsMapTest, AFullListDropsFurtherCells)
{
    Prepare(true);
    for (int n = 0; n < TerrainCellList::kCapacity + 1; ++n) {
        map->AddCell(3, plat::Rect{n, 0, n + 1, 1}, 50, 0);
    }
    const TerrainCellList* list = map->GetWorking(3);
    EXPECT_EQ(list->Count, TerrainCellList::kCapacity);
    EXPECT_EQ(list->Entries[TerrainCellList::kCapacity - 1].Rect.left, TerrainCellList::kCapacity - 1);
    // The same elevation, 77, goes to two classes; only low terrain stores it, and class 2 keeps
    // 0.
    map->AddCell(EgpwsMap::kLowTerrain, plat::Rect{1, 2, 3, 4}, 100, 77);
    map->AddCell(2, plat::Rect{1, 2, 3, 4}, 100, 77);
    EXPECT_EQ(map->GetWorking(EgpwsMap::kLowTerrain)->Entries[0].Elevation, 77);
    EXPECT_EQ(map->GetWorking(2)->Entries[0].Elevation, 0) << "elevation kept for low terrain only";
}

// An unknown range gives a lower scan limit above the upper one, so the scan loop has no rows to
// visit and nothing is published in 40 frames. As the range counts as coarse, no snapshot is taken
// and the last update stays 0.
TEST_F(EgpwsMapTest, ARangeOutsideTheTableIsCoarseWithAnEmptyWindow)
{
    Prepare(true);
    SetRange(60);
    Frames(40);
    EXPECT_FALSE(map->IsFineRange());
    EXPECT_GT(map->GetScanLimits().Min, map->GetScanLimits().Max);
    EXPECT_EQ(PublishedTotal(), 0);
    EXPECT_EQ(map->GetLastTerrainUpdate(), 0u);
}

// Sub-cells are not separate tiles: each spans from the cell's first corner to its own far edge.
// Sub-cell 0, 0 is a third of the cell each way, and 2, 2 is the whole cell.
TEST_F(EgpwsMapTest, SubCellsStartAtTheFirstCornerAndNest)
{
    Prepare(true);
    Frame();
    const TrnShmSpace& t = *terrain.Get();
    const TerrainGridRecord& p0 = t.TerrainGrid[75][70];
    plat::Rect first;
    plat::Rect whole;
    plat::Rect cell;
    ASSERT_TRUE(map->SubCellRect(p0, t.TerrainGrid[76][70], t.TerrainGrid[75][71], 0, 0, first));
    ASSERT_TRUE(map->SubCellRect(p0, t.TerrainGrid[76][70], t.TerrainGrid[75][71], 2, 2, whole));
    ASSERT_TRUE(map->GridCellRect(75, 70, cell));
    EXPECT_EQ(whole.left, cell.left);
    EXPECT_EQ(whole.top, cell.top);
    EXPECT_EQ(whole.right, cell.right);
    EXPECT_EQ(whole.bottom, cell.bottom);
    EXPECT_EQ(first.left, cell.left);
    EXPECT_EQ(first.top, cell.top);
    // Tripling a width made from rounded pixel edges triples the rounding error as well, hence the
    // tolerance of 3.
    EXPECT_NEAR(3 * (first.right - first.left), cell.right - cell.left, 3);
    EXPECT_NEAR(3 * (first.bottom - first.top), cell.bottom - cell.top, 3);
}

// A cell is drawn between its own grid point and the next point in each direction, so index 149,
// the last, has no far corner and gives no cell. Window indices count from 8 before the centre:
// with the centre at 75, 0 becomes 75 - 8 = 67 and 16 becomes 75 + 8 = 83.
TEST_F(EgpwsMapTest, GridCellsNeedTheirFarCornersAndAPlaceOnTheScreen)
{
    Prepare(true);
    Frame();
    plat::Rect rect;
    EXPECT_TRUE(map->GridCellRect(75, 74, rect));
    EXPECT_FALSE(map->GridCellRect(149, 74, rect));
    EXPECT_FALSE(map->GridCellRect(75, 149, rect));
    EXPECT_FALSE(map->GridCellRect(-1, 74, rect));
    EXPECT_FALSE(map->GridCellRect(75, 100, rect)) << "far behind: off the clip rectangle";
    int32_t i = 0;
    int32_t j = 0;
    ASSERT_TRUE(map->WindowToGrid(0, 16, i, j));
    EXPECT_EQ(i, 67);
    EXPECT_EQ(j, 83);
    // Window row 16 lies 8 past the centre and column 0 lies 8 before it, so with these centres a
    // plain 32-bit sum would overflow, and a wrapped result could look like a valid index.
    terrain.Get()->CentreRow = INT32_MAX;
    terrain.Get()->CentreColumn = INT32_MIN;
    EXPECT_FALSE(map->WindowToGrid(16, 0, i, j)) << "no overflow into the grid";
    // The final row is representable here, but subtracting the 8 before adding the 16 would
    // already underflow.
    terrain.Get()->CentreRow = INT32_MIN + 3;
    EXPECT_FALSE(map->WindowToGrid(16, 16, i, j));
}

// The sweep height starts high and drops a little in each update until it rests at its minimum,
// 110 in ARC and 70 in ROSE. The update counts fix the rate of the fall as well as its end.
TEST_F(EgpwsMapTest, TheSweepFallsToItsMinimumAndARestartHoldsItAtTheStart)
{
    for (const bool arc : {false, true}) {
        Prepare(arc);
        const int32_t minimum = arc ? 110 : 70;
        const int expected = arc ? 156 : 190;
        int updates = 0;
        do {
            // The limit of 1000 updates ends the loop if the sweep never reaches its minimum; the
            // count below then fails instead of the test hanging.
            Frame();
            ++updates;
        } while (map->GetSweepHeight() > minimum && updates < 1000);
        EXPECT_EQ(updates, expected) << (arc ? "ARC" : "ROSE");
        Input().Restart = 1;
        Frames(5);
        EXPECT_EQ(map->GetSweepHeight(), 1960) << "restarted in every update, then one decay";
        Input().Restart = 0;
        SetRange(arc ? 20 : 80);
        Frame();
        // The range must differ from the one in use, since only a change restarts the sweep.
        EXPECT_EQ(map->GetSweepHeight(), 1960) << "a range change restarts it";
    }
}

// Each alert has its own ten seconds of flashing from the moment it appears. The caution starts at
// second 100, so the text goes dark in phase 1 up to second 109 and stays on in both phases from
// 110. The warning then takes over with the red colour and a new flashing period.
TEST_F(EgpwsMapTest, AheadFlashesAmberForTenSecondsThenStaysAndTurnsRedWithTheWarning)
{
    Prepare(true, 1.0, false);
    Seconds() = 100;
    Frame();
    EXPECT_EQ(FirstText("AHEAD"), nullptr) << "both clear";
    Input().Caution = 1;
    std::vector<bool> shown;
    for (uint32_t t = 100; t <= 112; ++t) {
        Seconds() = t;
        // Two frames are drawn per second, one for each phase, so entry k belongs to second 100 +
        // k / 2 and odd entries are phase 1. Entry 19 is second 109 and dark; entry 21 is second
        // 110 and lit.
        for (uint8_t phase : {0, 1}) {
            record.Get()->control.FlashPhase = phase;
            dc.Clear();
            Frame();
            shown.push_back(FirstText("AHEAD") != nullptr);
            if (FirstText("AHEAD") != nullptr) {
                EXPECT_EQ(ColourOfText("AHEAD"), EcamAmber);
            }
        }
    }
    // Seconds 100 to 109 flash (shown in phase 0 only), from 110 on steady.
    for (size_t k = 0; k < shown.size(); ++k) {
        const uint32_t t = 100 + static_cast<uint32_t>(k / 2);
        const bool dark = k % 2 == 1;
        EXPECT_EQ(shown[k], !(dark && t <= 109)) << "second " << t << " phase " << dark;
    }
    dc.Clear();
    record.Get()->control.FlashPhase = 0;
    Frame();
    ASSERT_NE(FirstText("AHEAD"), nullptr);
    EXPECT_EQ(FirstText("AHEAD")->textColour, EcamAmber);
    Input().Warning = 1;
    dc.Clear();
    Frame();
    ASSERT_NE(FirstText("AHEAD"), nullptr);
    EXPECT_EQ(FirstText("AHEAD")->textColour, EcamRed);
    // The caution is past its flashing time by now, so a dark text in phase 1 can only come from
    // the warning's own period.
    record.Get()->control.FlashPhase = 1;
    dc.Clear();
    Frame();
    EXPECT_EQ(FirstText("AHEAD"), nullptr) << "the warning's own ten seconds flash";
    Input().Warning = 0;
    Input().Caution = 0;
    dc.Clear();
    Frame();
    EXPECT_EQ(FirstText("AHEAD"), nullptr);
    ASSERT_NE(FirstText("TERR"), nullptr);
    EXPECT_EQ(FirstText("TERR")->textColour, EcamLightBlue);
}

// Self-test replaces the scan: no cells are collected or published, and the sweep stands at its
// minimum after three frames, not after the 156 or 190 updates of a normal fall. A frame draws 144
// tiles in ARC and 36 in ROSE, so three frames give 432 and 108.
TEST_F(EgpwsMapTest, SelfTestDrawsTheTestPictureAndTextsAndNoCells)
{
    for (const bool arc : {false, true}) {
        Prepare(arc);
        Input().SelfTest = 1;
        dc.Clear();
        Frames(3);
        EXPECT_EQ(dc.CountOf(plat::DcOp::BitBlt), 3 * (arc ? 6 * 3 * 8 : 3 * 3 * 4)) << arc;
        EXPECT_NE(FirstText("TERR"), nullptr);
        ASSERT_NE(FirstText("TEST "), nullptr);
        EXPECT_EQ(FirstText("TEST ")->textColour, EcamAmber);
        EXPECT_EQ(PublishedTotal(), 0);
        EXPECT_EQ(map->GetWorking(5)->Count, 0);
        EXPECT_EQ(map->GetSweepHeight(), arc ? 110 : 70);
        const plat::Rect& area = map->GetTestArea(arc);
        EXPECT_EQ(area.left, arc ? 40 : 100);
        EXPECT_EQ(area.right, arc ? 760 : 700);
        EXPECT_EQ(area.top, arc ? 120 : 100);
        EXPECT_EQ(area.bottom, page->Y0);
        // The first tile of row A: no-data pattern, 200 x 200 from the area's corner.
        const plat::DcRecord& tile = Nth(plat::DcOp::BitBlt);
        EXPECT_EQ(tile.box.left, area.left);
        EXPECT_EQ(tile.box.top, area.top);
        EXPECT_EQ(tile.box.right, area.left + 200);
        EXPECT_EQ(tile.box.bottom, area.top + 200);
        // This compares addresses, so GetImage has to return a reference to the pattern's own
        // image and not a copy.
        EXPECT_EQ(tile.bitmap, &map->GetPattern(5).GetImage());
    }
}

// A step of two seconds between updates counts as a gap; one second or none does not. After a gap
// the sweep starts over and the terrain is copied again.
TEST_F(EgpwsMapTest, AnUpdateGapRestartsTheSweepAndTakesANewSnapshotButAStuckCounterIsNoGap)
{
    Prepare(true);
    Seconds() = 100;
    Frames(200);
    EXPECT_EQ(map->GetSweepHeight(), 110);
    EXPECT_EQ(map->GetLastTerrainUpdate(), terrain.Get()->TerrainUpdateCounter);
    Seconds() = 101;
    Frame();
    EXPECT_EQ(map->GetSweepHeight(), 110) << "one second is no gap";
    // The elevation changes without raising the terrain counter, so if 4242 turns up in the
    // snapshot, the gap alone caused the copy.
    terrain.Get()->TerrainGrid[0][0].Elevation = 4242;
    Seconds() = 103;
    Frame();
    EXPECT_EQ(map->GetSweepHeight(), 1960);
    EXPECT_EQ(map->GetSnapshot()->Grid[0][0].Elevation, 4242) << "a new snapshot";

    Prepare(true);
    Seconds() = 0;
    Frames(200);
    EXPECT_EQ(map->GetSweepHeight(), 110) << "a counter stuck at 0 never restarts the sweep";
    EXPECT_GT(PublishedTotal(), 0) << "and the fine passes complete";
}

// When the counter changes in the middle of a fine pass, that frame only takes the new snapshot
// and sets the cursor back to 0. The working lists are left alone until the next frame scans, so
// their counts must match those taken before the change.
TEST_F(EgpwsMapTest, AChangedTerrainCounterCostsOneFrameAndCoarseToFineTakesASnapshot)
{
    Prepare(true);
    Input().Resolution = 50;
    Frames(2); // snapshot, rows 0..7
    EXPECT_EQ(map->GetWindowCursor(), 8);
    const int32_t working = map->GetWorking(5)->Count + map->GetWorking(4)->Count;
    TerrainRecordGenerator::RaiseCounter(*terrain.Get());
    Frame();
    EXPECT_EQ(map->GetWindowCursor(), 0) << "the pass restarts";
    EXPECT_EQ(map->GetWorking(5)->Count + map->GetWorking(4)->Count, working) << "nothing scanned, nothing cleared";
    EXPECT_EQ(map->GetLastTerrainUpdate(), terrain.Get()->TerrainUpdateCounter);

    SetRange(80);
    Frame();
    // A coarse range resets the remembered counter to 0. On the return to a fine range it differs
    // from the record's counter, which forces a fresh snapshot even though the record's counter
    // has not moved, and so 777 arrives.
    EXPECT_EQ(map->GetLastTerrainUpdate(), 0u);
    terrain.Get()->TerrainGrid[3][4].Elevation = 777;
    SetRange(10);
    Frame();
    EXPECT_EQ(map->GetSnapshot()->Grid[3][4].Elevation, 777);
    EXPECT_EQ(map->GetWindowCursor(), 0);
}

// A null table works at two moments. Set on a running map, it raises the disabled flag and drawing
// stops. Given at set-up, it leaves the map without lists or snapshot, so GetPublished returns
// null, and frames and diagnostics have to cope with that.
TEST_F(EgpwsMapTest, ANullPatternTableDisablesTheItem)
{
    Prepare(true);
    map->SetTerrainPatterns(nullptr);
    EXPECT_TRUE(map->IsDisabled());
    dc.Clear();
    Frames(3);
    EXPECT_EQ(dc.Count(), 0);

    Remake(nullptr);
    EXPECT_FALSE(map->IsInitialised()) << "no cell sets, no snapshot";
    Frame();
    map->DrawDiagnostics();
    EXPECT_EQ(dc.Count(), 0);
    EXPECT_EQ(map->GetPublished(0), nullptr);
}

// The table's order is not the map's: entry k goes to pattern expected[k], so entry 2 lands in
// pattern 0 and entry 0 in pattern 7. The subset call reads entries 4 and 5 into patterns 10 and
// 11 and leaves the others as they were.
TEST_F(EgpwsMapTest, PatternTableIndicesGoToTheirPatterns)
{
    auto owned = std::make_unique<EgpwsMap>();
    EgpwsMap& item = *owned;
    TerrainPatterns table{};
    for (int k = 0; k < TerrainPatterns::kCount; ++k) {
        table.Ids[k] = 500 + k;
    }
    item.SetTerrainPatterns(&table);
    const int expected[TerrainPatterns::kCount] = {7, 8, 0, 1, 2, 3, 4, 5, 6, 9};
    for (int k = 0; k < TerrainPatterns::kCount; ++k) {
        EXPECT_EQ(item.GetPattern(expected[k]).GetBitmapId(), 500u + k) << k;
    }
    item.SetTerrainPatternSubset(nullptr, false);
    EXPECT_FALSE(item.IsDisabled()) << "the subset never touches the flag";
    table.Ids[4] = 904;
    table.Ids[5] = 905;
    item.SetTerrainPatternSubset(&table, false);
    EXPECT_EQ(item.GetPattern(10).GetBitmapId(), 904u);
    EXPECT_EQ(item.GetPattern(11).GetBitmapId(), 905u);
    EXPECT_EQ(item.GetPattern(2).GetBitmapId(), 504u) << "pattern 2 keeps its id";
    // The second argument decides whether a null table may disable the item: with false above the
    // flag stayed clear, with true it is set.
    item.SetTerrainPatternSubset(nullptr, true);
    EXPECT_TRUE(item.IsDisabled());
}

// The two ranges cover both paths, since 10 would need a snapshot and 160 would read the live
// grid. Without a record neither has anything to scan, yet the rest of the picture is still drawn.
TEST_F(EgpwsMapTest, WithoutATerrainRecordTheListsStayEmptyAndMaskAndTextsAreDrawn)
{
    for (const uint32_t range : {10u, 160u}) {
        Prepare(true, 1.0, false);
        SetRange(range);
        dc.Clear();
        Frames(40);
        EXPECT_EQ(PublishedTotal(), 0) << range;
        EXPECT_EQ(map->GetLastTerrainUpdate(), 0u);
        EXPECT_GT(dc.CountOf(plat::DcOp::FillRect) + dc.Dropped(), 0);
        EXPECT_NE(FirstText("TERR"), nullptr);
    }
}

TEST_F(EgpwsMapTest, APatternThatNeverLoadedDrawsNothingButTheCellsAreStillClassified)
{
    Prepare(true);
    // The table exists but its ids are zero, so the item stays enabled, unlike with a null table.
    // Three frames are enough for the snapshot and a complete pass.
    const TerrainPatterns none{};
    Remake(&none);
    dc.Clear();
    Frames(3);
    EXPECT_GT(PublishedTotal(), 0);
    EXPECT_EQ(dc.CountOf(plat::DcOp::BitBlt), 0);
}

TEST_F(EgpwsMapTest, TheFinePassAtTenMilesFindsEveryClassOfTheGeneratedTerrain)
{
    Prepare(true);
    // The caution and the ground speed open the look-ahead boxes; without them the warning and
    // caution classes would stay empty.
    Input().Caution = 1;
    Input().GroundSpeed = 150.0f;
    Frames(3);
    for (int k = 0; k < EgpwsMap::kClasses; ++k) {
        EXPECT_GT(PublishedCount(k), 0) << "class " << k;
    }
}

// The clip rectangle is drawn as four lines, the first along its top edge from left to right and
// the second down to the bottom. The ellipses start with a yellow dot followed by a red ring.
TEST_F(EgpwsMapTest, TheDiagnosticDrawingShowsTheClipTheWindowPointsAndThreeLinesOfNumbers)
{
    Prepare(true);
    Frames(2);
    dc.Clear();
    map->DrawDiagnostics();
    ASSERT_EQ(dc.CountOf(plat::DcOp::LineTo), 4);
    const plat::DcRecord& top = Nth(plat::DcOp::LineTo);
    EXPECT_EQ(top.from.x, map->GetClip().left);
    EXPECT_EQ(top.from.y, map->GetClip().top);
    EXPECT_EQ(top.to.x, map->GetClip().right);
    EXPECT_EQ(Nth(plat::DcOp::LineTo, 1).to.y, map->GetClip().bottom);
    EXPECT_EQ(top.pen.colour, PenColourOf(EcamRed));
    dc.Clear();
    map->DrawDiagnostics();
    EXPECT_EQ(dc.CountOf(plat::DcOp::Ellipse), 72);
    const plat::DcRecord& dot = Nth(plat::DcOp::Ellipse);
    EXPECT_EQ(dot.brush.colour, EcamYellow);
    const plat::DcRecord& ring = Nth(plat::DcOp::Ellipse, 1);
    EXPECT_EQ(ring.pen.colour, PenColourOf(EcamRed));
    const std::vector<std::string> texts = Texts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0], "75 75");
    EXPECT_EQ(texts[1], "0 0");
    EXPECT_EQ(texts[2], "1");
    EXPECT_EQ(ColourOfText("75 75"), EcamWhite);
    EXPECT_EQ(ColourOfText("0 0"), EcamGreen);
    EXPECT_EQ(ColourOfText("1"), EcamRed);
}

TEST_F(EgpwsMapTest, AHostileTerrainRecordAndHostileInputsCauseNoHarm)
{
    // The fixed seed makes the byte pattern the same in each run, since the standard defines the
    // output of mt19937.
    std::mt19937 random(28);
    for (const bool arc : {false, true}) {
        Prepare(arc);
        uint8_t* bytes = reinterpret_cast<uint8_t*>(terrain.Get());
        // Only the bytes from the grid up to the update counter are overwritten. The counter
        // itself is kept, because RaiseCounter moves it on for each case to make the map take in
        // the new data.
        for (uint32_t k = offsetof(TrnShmSpace, TerrainGrid); k < offsetof(TrnShmSpace, TerrainUpdateCounter); ++k) {
            bytes[k] = static_cast<uint8_t>(random());
        }
        // The last two pairs put the window partly off the grid. Around 148, 148 it spans 140 to
        // 156; around -8, 156 it covers rows -16 to 0 and columns 148 to 164, so just one corner
        // touches the grid.
        const int32_t centres[][2] = {{INT32_MAX, INT32_MIN}, {INT32_MIN, INT32_MAX}, {148, 148}, {-8, 156}};
        const float values[] = {std::numeric_limits<float>::quiet_NaN(), 1e30f, -1e30f,
                                std::numeric_limits<float>::infinity()};
        int n = 0;
        for (const auto& centre : centres) {
            terrain.Get()->CentreRow = centre[0];
            terrain.Get()->CentreColumn = centre[1];
            terrain.Get()->TerrainGrid[75][75].Latitude = std::numeric_limits<double>::quiet_NaN();
            terrain.Get()->TerrainGrid[76][75].Longitude = 1e300;
            for (const uint32_t range : {5u, 40u, 80u, 320u, 7u}) {
                SetRange(range);
                // The inputs take different entries of the table as n advances. With five ranges
                // per centre and four values, each range meets each altitude value once over the
                // four centres.
                Input().Altitude = values[n % 4];
                Input().ReferenceAltitude = values[(n + 1) % 4];
                Input().GroundSpeed = values[(n + 2) % 4];
                Input().Resolution = static_cast<uint32_t>(random());
                Input().Caution = 1;
                page->MapRecord.CullHeading = values[(n + 3) % 4];
                page->MapRecord.Heading = values[n % 4];
                TerrainRecordGenerator::RaiseCounter(*terrain.Get());
                dc.Clear();
                Frames(3);
                ++n;
            }
        }
        for (int k = 0; k < EgpwsMap::kClasses; ++k) {
            // The list length is the one figure checked; beyond that, the test passes if the
            // frames run to their end.
            EXPECT_LE(PublishedCount(k), TerrainCellList::kCapacity);
        }
    }
}

// A change to a fine range shows the terrain of the new range in the frame of the change: the
// cells a pass of steps had placed at the old range were drawn for several frames at the wrong
// scale (about 0.2 s). After the one frame the published cells are those of a map that has run at
// the new range all along, from another fine range and from a coarse one (new snapshot).
struct RangeChangeCase {
    bool arc;
    uint32_t from;
    uint32_t to;
    uint32_t resolution;
    double spacingNm;
};

class EgpwsMapRangeChangeTest : public EgpwsMapFixture, public ::testing::WithParamInterface<RangeChangeCase> {};

// A normal pass at resolution 25 takes five frames, so the frame of the change has to scan the
// whole window at once. The reference is a second page on the same terrain that has only known the
// new range. Rectangles are compared in list order, so the single-frame scan must also add cells
// in the order of the stepped one.
TEST_P(EgpwsMapRangeChangeTest, TheNewRangesTerrainShowsInTheFrameOfTheChange)
{
    const RangeChangeCase& c = GetParam();
    Prepare(c.arc, c.spacingNm);
    Input().Resolution = c.resolution;
    SetRange(c.from);
    Frames(70);
    SetRange(c.to);
    Frame();

    TerrainPage settled(c.arc, 1.0);
    settled.SetUp(display, terrain.Get(), record.Get());
    // The inputs are copied so that both maps use the same resolution and altitudes; otherwise the
    // lists could differ for reasons other than the range.
    settled.Input = Input();
    settled.SetRange(c.to);
    for (int i = 0; i < 70; ++i) {
        settled.Update();
    }
    for (int k = 0; k < EgpwsMap::kClasses; ++k) {
        const TerrainCellList& changed = *map->GetPublished(k);
        const TerrainCellList& expected = *settled.Map->GetPublished(k);
        ASSERT_EQ(changed.Count, expected.Count) << "class " << k;
        for (int32_t n = 0; n < changed.Count; ++n) {
            const plat::Rect& a = changed.Entries[n].Rect;
            const plat::Rect& b = expected.Entries[n].Rect;
            ASSERT_TRUE(a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom)
                << "class " << k << " cell " << n;
        }
    }
    // Two empty sets of lists would agree as well, so this makes sure that something was compared.
    EXPECT_GT(PublishedTotal(), 0);
}

INSTANTIATE_TEST_SUITE_P(Ranges, EgpwsMapRangeChangeTest,
                         ::testing::Values(RangeChangeCase{true, 10, 20, 25, 1.0}, RangeChangeCase{true, 20, 10, 50, 1.0},
                                           RangeChangeCase{false, 10, 40, 25, 2.0},
                                           RangeChangeCase{true, 80, 40, 50, 2.0}));

} // namespace
