// The FIX INFO page over a plan north along a meridian 25 km west of the DVR VOR, with the route
// manager's background searches run between page cycles: the reference fix and radial entries,
// the results taken from the searches, the crossing predictions and their display, the
// insertions of crossings and of the abeam point, the chooser's ids, and the bytes of the
// navigation-display items where the display reads them.
#include "fmgs/mcdu/McduPlanKit.h"

#include "base/numerics/GreatCircle.h"
#include "fmgs/mcdu/fplan/FixInfo.h"
#include "fmgs/route/CBkgTask.h"
#include "fmgs/route/CWayPoint.h"
#include "support/McduPageStepper.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr double kDvrLatitude = 51.1625;
constexpr double kDvrLongitude = 1.3597;
constexpr double kLegLength = 18516.0;  // m
constexpr double kMetresPerDegree = 111194.9266;

class FixInfoTest : public McduPlanKit {
protected:
    void SetUp() override
    {
        McduPlanKit::SetUp();
        // The radial searches test every 5000 m along a leg: the second test point of the first
        // leg lies due west of DVR.
        const double start = kDvrLatitude - 10000.0 / kMetresPerDegree;
        for (int i = 0; i < 4; ++i) {
            waypoint r = Record(("W" + std::to_string(i)).c_str(), STANDARD_WAYPOINT,
                                start + i * kLegLength / kMetresPerDegree, kLongitude + 0.01 * i);
            r.alt_constraint = NO_CSTR;
            r.dist_to_next = kLegLength;
            r.course = 0.0;
            CWayPoint* point = Add(r);
            point->SetTgtVtas(100.0);
            point->SetTgtAlt(10000.0);
            point->SetPredAlt(1524.0);  // 5000 ft
            point->SetVertSpeed(0.0);
            point->SetEta(10 * 3600 + 60 * i);
            point->SetDistToGo(1000.0 * (i + 1) * kLegLength / 1000.0);
            point->SetPhase(3);
        }
        Add("EGLL", END_WAYPOINT);
        record->TakeOffTransitionAltitude = 1524.0;
        record->ApproachTransitionAltitude = 1524.0;
        ASSERT_TRUE(page.Initialise(shared.Get(), InitRecord(0))) << page.GetErrorText();
        stepper.ComeFrom(35);
        stepper.Step();
    }
    // Route cycles with a page cycle after every 17.
    void Search(int rounds = 30)
    {
        for (int round = 0; round < rounds; ++round) {
            for (int cycle = 0; cycle < 17; ++cycle) {
                manager->RunBackgroundTasks();
            }
            stepper.Step();
        }
    }
    FixInfoBlock& Block(int sub = 0) { return record->FixInfo[sub]; }
    // The magnetic entry of a true radial at DVR.
    std::string Magnetic(double trueRadial)
    {
        CTerrain terrain;
        const double m = trueRadial - terrain.GetMagVar(kDvrLatitude, kDvrLongitude);
        return std::to_string(static_cast<int>(m + 0.5 + 360.0) % 360);
    }
    const uint8_t* ItemBytes(int index) const
    {
        return reinterpret_cast<const uint8_t*>(&record->PseudoWayPoints[index]);
    }
    template <typename T>
    T At(const uint8_t* bytes, int offset) const
    {
        T value{};
        std::memcpy(&value, bytes + offset, sizeof(T));
        return value;
    }

    static constexpr double kLongitude = kDvrLongitude - 25000.0 / (kMetresPerDegree * 0.6266);
    FixInfo page;
    McduPageStepper<FixInfo> stepper{page, *record, 0, 45};
};

TEST_F(FixInfoTest, RadialBeforeTheReferenceFixIsSearchedAndShownOnceTheFixIsSet)
{
    EXPECT_EQ(Screen().Title.Text(4, 16), "FIX INFO     1/2");
    EXPECT_EQ(Screen().Title.Text(23, 1), "}");
    EXPECT_EQ(DataText(0, 0, 7), "@@@@@@@");
    stepper.Press(2, "270");
    EXPECT_EQ(Block().RadialState[0], CBkgTask::kRequested);
    EXPECT_EQ(Block().RadialEntered[0], 270);
    stepper.Step();
    EXPECT_EQ(Trimmed(DataText(1, 0, 24)), "");
    stepper.Press(1, "DVR");
    stepper.Step();
    EXPECT_EQ(Block().RefSet, 1);
    EXPECT_EQ(DataText(0, 0, 3), "DVR");
    EXPECT_EQ(LabelText(1, 0, 23), " RADIAL   UTC  DTG  ALT");
    EXPECT_EQ(DataText(1, 1, 3), "270");
    // The next radial row is offered once radial 1 is set; the abeam row always.
    EXPECT_EQ(DataText(2, 1, 4), "[  ]");
    EXPECT_EQ(LabelText(4, 1, 5), "ABEAM");
    EXPECT_EQ(DataText(4, 1, 3), "090");
    EXPECT_EQ(Block().AbeamState, CBkgTask::kRequested);
    // The searches end and the page takes their results.
    Search();
    EXPECT_EQ(Block().RadialState[0], CBkgTask::kIdle);
    EXPECT_EQ(Block().AbeamState, CBkgTask::kIdle);
    EXPECT_TRUE(page.IsAbeamFound(0));
}

TEST_F(FixInfoTest, RadialsOnEitherSideOfTheFixAreFoundAndAMissIsReported)
{
    stepper.Press(1, "DVR");
    stepper.Press(2, Magnetic(270.0).c_str());
    // The reciprocal: the bearing from the plan to the fix matches 090.
    stepper.Press(3, Magnetic(90.0).c_str());
    stepper.Press(4, Magnetic(180.0).c_str());
    record->MessageRecord[0] = FmgsMessageRecord{};
    Search(60);
    EXPECT_TRUE(page.IsRadialFound(0, 0));
    EXPECT_TRUE(page.IsRadialFound(0, 1));
    EXPECT_FALSE(page.IsRadialFound(0, 2));
    EXPECT_EQ(Block().RadialState[2], CBkgTask::kIdle);
    EXPECT_TRUE(PendingText() == "NO INTERSECTION FOUND" || ShownMessage() == "NO INTERSECTION FOUND");
    // A value outside 1..360 is ignored without a message; CLR clears the radial.
    const int32_t entered = Block().RadialEntered[1];
    stepper.Press(3, "0");
    stepper.Press(3, "361");
    stepper.Press(3, "ABC");
    EXPECT_EQ(Block().RadialEntered[1], entered);
    EXPECT_EQ(TakeMessage(), "");
    stepper.Press(3, "CLR");
    EXPECT_FALSE(page.IsRadialFound(0, 1));
    EXPECT_EQ(record->PseudoWayPoints[FixInfo::RadialItemIndex(0, 1)].Item.Radial.Shown, 0);
}

TEST_F(FixInfoTest, InsertedCrossingAndAbeamPointAreComputedWaypoints)
{
    stepper.Press(1, "DVR");
    stepper.Press(2, Magnetic(270.0).c_str());
    Search(60);
    ASSERT_TRUE(page.IsRadialFound(0, 0));
    ASSERT_TRUE(page.IsAbeamFound(0));
    EXPECT_DOUBLE_EQ(Block().Radial[0].Distance, 10000.0);
    stepper.Step();
    EXPECT_EQ(DataText(4, 0, 1), "*");
    EXPECT_EQ(DataText(1, 0, 1), "*");
    // 100 s after W0's ETA of 10:00, 18516 + 10000 m to go, 5000 ft at a 5000 ft transition.
    EXPECT_EQ(DataText(1, 9, 15), "1001   15  5000");
    record->TakeOffTransitionAltitude = 1500.0;
    stepper.Step();
    EXPECT_EQ(DataText(1, 19, 5), "FL050");
    const int32_t count = manager->GetWayPointCount();
    stepper.Press(2);
    ASSERT_EQ(manager->GetWayPointCount(), count + 1);
    EXPECT_TRUE(page.IsCrossingInserted(0, 0));
    char expected[10];
    std::snprintf(expected, sizeof(expected), "DVR%03d", Block().RadialTrue[0]);
    EXPECT_EQ(NameAt(1), expected);
    EXPECT_EQ(manager->GetWayPoint(1)->GetType(), COMPUTED_WAYPOINT);
    EXPECT_EQ(Block().Radial[0].InsertedId, manager->GetWayPoint(1)->GetUniqueId());
    stepper.Step();
    EXPECT_EQ(DataText(1, 0, 1), " ");
    // Pressed again, the key does nothing.
    stepper.Press(2);
    EXPECT_EQ(manager->GetWayPointCount(), count + 1);

    int32_t fromSlot = -1;
    for (int32_t slot = 0; slot < manager->GetWayPointCount(); ++slot) {
        fromSlot = manager->GetWayPoint(slot)->GetUniqueId() == Block().Abeam.LegWayPointId ? slot : fromSlot;
    }
    ASSERT_GE(fromSlot, 0);
    stepper.Press(5);
    ASSERT_EQ(manager->GetWayPointCount(), count + 2);
    EXPECT_EQ(NameAt(fromSlot + 1), "ABDVR");
    stepper.Step();
    EXPECT_EQ(DataText(4, 0, 1), " ");
    stepper.Press(5);
    EXPECT_EQ(manager->GetWayPointCount(), count + 2);

    // The display items where the navigation display reads them: kind at +0, data from +8.
    const uint8_t* reference = ItemBytes(1);
    EXPECT_EQ(reference[0], 1);
    EXPECT_EQ(reference[8], 1);
    EXPECT_EQ(reference[9], 3);  // a VOR
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(reference + 10)), "DVR");
    EXPECT_FLOAT_EQ(At<float>(reference, 20), static_cast<float>(kDvrLongitude));
    EXPECT_FLOAT_EQ(At<float>(reference, 24), static_cast<float>(kDvrLatitude));
    EXPECT_EQ(At<uint16_t>(reference, 28), manager->GetWayPoint(fromSlot + 1)->GetUniqueId());
    EXPECT_EQ(At<uint16_t>(reference, 30), Block().Radial[0].InsertedId);
    EXPECT_EQ(At<uint16_t>(reference, 32), 0);
    const uint8_t* line = ItemBytes(5);
    EXPECT_EQ(line[0], 5);
    EXPECT_EQ(line[8], 1);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(line + 9)), "DVR");
    EXPECT_EQ(line[19], 0);
    EXPECT_FLOAT_EQ(At<float>(line, 20), static_cast<float>(kDvrLongitude));
    EXPECT_FLOAT_EQ(At<float>(line, 24), static_cast<float>(kDvrLatitude));
    const GeoPoint end{At<float>(line, 28), At<float>(line, 32)};
    EXPECT_NEAR(GreatCircleDistance(GeoPoint{kDvrLongitude, kDvrLatitude}, end), FixInfo::kRadialLineLength, 500.0);
    EXPECT_LT(end.Longitude, kDvrLongitude - 1.0);
    EXPECT_EQ(At<int32_t>(line, 36), Block().RadialEntered[0]);
}

TEST_F(FixInfoTest, AirportReferenceAndSubPages)
{
    stepper.Press(16);
    stepper.Step();
    EXPECT_EQ(page.GetSubPage(), 1);
    EXPECT_EQ(Screen().Title.Text(4, 16), "FIX INFO     2/2");
    EXPECT_EQ(Screen().Title.Text(23, 1), "{");
    stepper.Press(1, "EGLL");
    EXPECT_EQ(Block(1).RefId, FixInfo::kAirportRefId);
    EXPECT_EQ(Block(1).AbeamState, CBkgTask::kRequested);
    EXPECT_NEAR(Block(1).RefLat, 51.4706, 0.01);
    EXPECT_EQ(Block(0).RefSet, 0);
    EXPECT_EQ(record->PseudoWayPoints[2].Kind, 2);
    // An abeam point as the search leaves it, inserted: the airport symbol for the display.
    Block(1).AbeamState = CBkgTask::kFound;
    Block(1).Abeam.LegWayPointId = manager->GetWayPoint(0)->GetUniqueId();
    Block(1).Abeam.Distance = 5000.0;
    Block(1).AbeamPoint = FixInfoPoint{kLongitude, 51.2};
    stepper.Step();
    // Predictions resting on bad host values show as none: dashes, never 0 NM at "FL000".
    CWayPoint* from = manager->GetWayPoint(0);
    from->SetPredAlt(std::nan(""));
    from->SetDistToGo(std::nan(""));
    stepper.Step();
    EXPECT_EQ(DataText(4, 14, 10), "---- -----");
    from->SetPredAlt(1524.0);
    from->SetDistToGo(kLegLength);
    stepper.Press(5);
    EXPECT_EQ(NameAt(1), "ABEGL");
    EXPECT_EQ(record->PseudoWayPoints[2].Item.Reference.NavaidType, FixInfo::kAirportNavaidType);
    // Leaving and coming back shows 1/2 with its entries kept.
    stepper.ComeFrom(26);
    stepper.Step();
    EXPECT_EQ(page.GetSubPage(), 0);
    stepper.Press(16);
    stepper.Step();
    EXPECT_EQ(DataText(0, 0, 4), "EGLL");
    stepper.Press(1, "CLR");
    EXPECT_EQ(Block(1).RefSet, 0);
    stepper.Step();
    EXPECT_EQ(DataText(0, 0, 7), "@@@@@@@");
    stepper.Press(15);
    EXPECT_EQ(page.GetSubPage(), 0);
    stepper.Press(1, "QQQQQ");
    EXPECT_EQ(PendingText(), "QQQQQ NOT IN DATA BASE");
    EXPECT_EQ(Block(0).RefSet, 0);
}

TEST_F(FixInfoTest, ChooserGivesNavaidsZeroAndOneAsReferenceFixes)
{
    // Two VORs "AAA" north of every other navaid: the table is sorted by latitude, so they are
    // navaids 0 and 1.
    CFixManager::ClearTable();
    CNavAidManager().ClearTable();
    duplicatesLoaded = true;
    navFolder.Write("qztvor.dat", Read(Folder() + "/qztvor.dat") + "AAA 89.0 1.0 112.10 ;AAA ONE\nAAA 88.5 1.0 116.20 ;AAA TWO\n");
    navFolder.Write("qztndb.dat", Read(Folder() + "/qztndb.dat"));
    std::string root = navFolder.Path("");
    root.pop_back();
    ASSERT_TRUE(navAids->ReadNavAidDataBase(root.c_str())) << navAids->GetErrorText();
    ASSERT_TRUE(navAids->ReadFixDataBase((Folder() + "/Fixes.dat").c_str()));
    std::vector<int32_t> chosen;
    for (const uint32_t row : {1u, 2u}) {
        stepper.Press(1, "AAA");
        ASSERT_TRUE(page.IsChooserOpen());
        stepper.Press(row);
        EXPECT_FALSE(page.IsChooserOpen());
        EXPECT_EQ(Block().RefSet, 1);
        chosen.push_back(Block().RefId);
        stepper.Press(1, "CLR");
    }
    std::sort(chosen.begin(), chosen.end());
    EXPECT_EQ(chosen, (std::vector<int32_t>{0, 1}));
    // RETURN closes the chooser without a reference fix.
    stepper.Press(1, "AAA");
    stepper.Press(6);
    EXPECT_FALSE(page.IsChooserOpen());
    EXPECT_EQ(Block().RefSet, 0);
}

} // namespace
