#pragma once
// The shared fixture of the performance-manager tests: heap data records, a route manager over the
// sample navigation data, and a performance manager initialised on them and set as the route
// manager's. BuildSamplePlan places the short plan EGLL - BIG - DET - DVR - LFPG with the stations'
// positions from the sample data; PlacePlan places waypoints with given leg distances, kinds,
// phases, constraints and predicted altitudes for the table-driven cases.
#include "fmgs/perf/CPerformanceManager.h"
#include "fmgs/route/RoutePlanKit.h"
#include "navdata/CFixManager.h"
#include "navdata/CNavAidManager.h"
#include "navdata/CWayPointManager.h"
#include "support/BuildPaths.h"

#include <initializer_list>
#include <memory>
#include <string>

class PerformanceManagerFixture : public RoutePlanKit {
protected:
    struct PlannedPoint {
        const char* Ident;
        int32_t Kind;
        double LegDistance;       // m from the previous waypoint
        int32_t Phase;            // waypoint_pof
        int32_t Constraint;       // wpt_alt_constraint
        double ConstraintAltitude;  // m
        double PredictedAltitude;   // m
        double TargetTas;           // m/s
    };

    void SetUp() override
    {
        ClearTables();
        RoutePlanKit::SetUp();
        const std::string folder = std::string(buildpaths::SourceFolder()) + "/assets/navdata";
        ASSERT_TRUE(manager->ReadFixDataBase((folder + "/Fixes.dat").c_str())) << manager->GetErrorText();
        ASSERT_TRUE(manager->ReadNavDataBase(folder.c_str())) << manager->GetErrorText();
        record->HelpTextBuffer = helpText;
        init = CPerformanceManager::InitRecord{manager.get(), perf.get(), record.get()};
        ASSERT_TRUE(performance->Initialise(&init)) << performance->GetErrorText();
        manager->SetPerformanceManagerPtr(performance.get());
    }

    void TearDown() override { ClearTables(); }

    static void ClearTables()
    {
        CFixManager::ClearTable();
        CNavAidManager().ClearTable();
    }

    void PlaceStation(const char* name)
    {
        CWayPointManager database;
        NavAidRecord entry{};
        ASSERT_TRUE(manager->GetNavDataById(database.GetFirstIdByName(name), entry)) << name;
        Place(Point{name, STANDARD_WAYPOINT, entry.Latitude, entry.Longitude});
    }

    void BuildSamplePlan()
    {
        Place(kHeathrow);
        PlaceStation("BIG");
        PlaceStation("DET");
        PlaceStation("DVR");
        Place(kDeGaulle);
        MeasureLegs();
    }

    void PlacePlan(std::initializer_list<PlannedPoint> points)
    {
        double fromStart = 0.0;
        for (const PlannedPoint& p : points) {
            waypoint r = Record(p.Ident, p.Kind, 51.0 - 0.01 * manager->GetWayPointCount(), 1.0);
            fromStart += p.LegDistance;
            r.dist_from_prev = p.LegDistance;
            r.dist_from_start = fromStart;
            r.pof = p.Phase;
            CWayPoint* point = manager->CreateNewWayPoint(r);
            ASSERT_NE(point, nullptr) << p.Ident;
            point->SetPredAlt(p.PredictedAltitude);
            if (p.Constraint != NO_CSTR) {
                point->SetTgtAlt(p.ConstraintAltitude, static_cast<wpt_alt_constraint>(p.Constraint));
            }
            if (p.TargetTas >= 1.0) {
                point->SetTgtVtas(p.TargetTas);
            }
            manager->SetSlot(manager->GetWayPointCount(), point);
            manager->IncrementWayPointIndex();
        }
    }

    // The entries that make predictions possible: city pair, cruise FL, cost index and ZFW.
    void EnterInitialData()
    {
        CityPairEntered(*record) = 1;
        CruiseFlEntered(*record) = 1;
        CostIndexEntered(*record) = 1;
        WeightsEntered(*record) = 1;
    }

    // What the performance cycle sets before the jobs run: the cruise altitude it last saw (m) and
    // the T/C and T/D flags of the pass.
    void SetCycleState(double cruiseAltitude, bool climbPredicted, bool descentPredicted)
    {
        performance->LastCruiseAltitude = cruiseAltitude;
        performance->ClimbPredicted = climbPredicted ? 1 : 0;
        performance->DescentPredicted = descentPredicted ? 1 : 0;
    }

    // The weight members as the weight jobs leave them, kg.
    void SetMemberWeights(double takeOff, double gross, double landing)
    {
        performance->TakeOffWeight = takeOff;
        performance->GrossWeight = gross;
        performance->LandingWeight = landing;
    }

    void SetGreenDotMach(double mach) { performance->GreenDotMach = mach; }
    double ClimbRateOfType(double altitude, double tas, double weight)
    {
        return performance->ClimbRateOfType(altitude, tas, weight);
    }
    void SetClimbCeiling(int32_t index, double altitude) { performance->ClimbProfile[index].FloorAltitude = altitude; }
    CPerformanceManager::FuelConstantBlock& FuelConstants() { return performance->FuelConstants; }
    const CPerformanceManager::ClimbSpeedBlock& ClimbSpeeds() const { return performance->ClimbSpeedSchedule; }
    const CPerformanceManager::CruiseBlock& CruiseSpeeds() const { return performance->CruiseResults; }
    CPerformanceManager::DescentBlock& DescentSpeeds() { return performance->DescentResults; }
    void SetDescentCruise(double altitude) { performance->DescentCruiseAltitude = altitude; }
    void SetDescentSlots(int32_t start, int32_t end)
    {
        performance->DescentStartSlot = start;
        performance->DescentEndSlot = end;
    }
    const CPerformanceManager::DescentProfilePoint& DescentPoint(int32_t slot) const
    {
        return performance->DescentProfilePoints[slot];
    }
    const CPerformanceManager::ClimbProfilePoint& ClimbPoint(int32_t index) const
    {
        return performance->ClimbProfile[index];
    }
    double ClimbAltitude() const { return performance->ClimbAltitude; }
    bool IsClimbPredicted() const { return performance->ClimbPredicted != 0; }
    uint32_t PhaseJobIndex() const { return performance->PhaseJobIndex; }
    double DescentCruiseAltitude() const { return performance->DescentCruiseAltitude; }
    double TodDistanceFromWaypoint() const { return performance->TodDistanceFromWaypoint; }
    // The climb level-off point: longitude, latitude and validity.
    double ClimbLevelOffLongitude() const { return performance->ClimbLevelOffLongitude; }
    double ClimbLevelOffLatitude() const { return performance->ClimbLevelOffLatitude; }
    bool IsClimbLevelOffValid() const { return performance->ClimbLevelOffValid != 0; }
    bool IsDescentLevelOffValid() const { return performance->DescentLevelOffValid != 0; }
    QXP0001_02_FlightControlComputer& A330Fcc() { return performance->A330Fcc; }
    CElacSec& A320Fcc() { return performance->A320Fcc; }

    // The descent prediction's working values.
    double TodDistanceBack() const { return performance->TodDistanceBack; }
    double TodDistanceForward() const { return performance->TodDistanceForward; }
    double TodLegDistance() const { return performance->TodLegDistance; }
    double DescentRate() const { return performance->DescentRate; }
    bool IsDescentPredicted() const { return performance->DescentPredicted != 0; }
    bool IsDescentActive() const { return performance->DescentActive != 0; }
    void SetDescentActive(bool active) { performance->DescentActive = active ? 1 : 0; }
    void SetDescentSpeedLimitPassed(bool passed) { performance->DescentSpeedLimitPassed = passed ? 1 : 0; }

    // The performance cycle's schedule and its pseudo-waypoint timer.
    void SetCycleSchedule(uint32_t step, uint32_t counter)
    {
        performance->CycleStep = step;
        performance->CycleCounter = counter;
    }
    uint32_t PseudoWaypointTimer() const { return performance->PseudoWaypointTimer; }
    bool ArePredictionsRecomputed() const { return performance->PredictionsRecomputed != 0; }

    char helpText[CPerformanceManager::kHelpTextFlagByte + 1]{};
    CPerformanceManager::InitRecord init{};
    std::unique_ptr<CPerformanceManager> performance = std::make_unique<CPerformanceManager>();
};
