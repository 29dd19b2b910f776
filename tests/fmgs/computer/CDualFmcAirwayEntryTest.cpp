// Airways keyed on the AIRWAYS page of the captain's MCDU over RTE1 of EGLL/LFPG as a crew builds
// it (CrewPlanKit.h): LON OCK BIG DET DVR MOPAR PON, from the company route file, with 09R and
// ILS27L and its discontinuity cleared.
//
// - An airway whose end fix the plan already holds further on joins the plan there: each fix
//   stands once, in the airway's order (the sample airways file: UL9 CPT LON OCK BIG DET DVR
//   KONAN, UM605 DVR MOPAR PON), in the temporary plan and after INSERT; ERASE gives back the plan
//   as it was, waypoint for waypoint.
// - An airway keyed while the predictions place and remove their points (T/C, T/D, speed-limit
//   points) before the revised waypoint goes behind that waypoint whenever it is keyed.
#include "CrewPlanKit.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace {

struct PlanPoint {
    std::string Ident;
    int32_t Kind;
    bool operator==(const PlanPoint&) const = default;
};

std::ostream& operator<<(std::ostream& out, const PlanPoint& p)
{
    return out << p.Ident << "(" << p.Kind << ")";
}

struct AirwayCase {
    const char* From;
    const char* Airway;
    const char* To;
    std::vector<std::string> Along;  // the airway's fixes after From, To last, from the airways file
};

const AirwayCase kJoinCases[] = {
    {"DVR", "UM605", "PON", {"MOPAR", "PON"}},
    {"LON", "UL9", "DVR", {"OCK", "BIG", "DET", "DVR"}},
    {"BIG", "UL9", "DVR", {"DET", "DVR"}},
};

class CDualFmcAirwayEntryTest : public CrewPlanKit {
protected:
    void KeyRouteOne()
    {
        Start(A320());
        KeyCrewPlan(CrewPlan{1, false, false, false}, 290);
    }

    // The plan from the origin to the destination without the points the predictions place.
    std::vector<PlanPoint> Plan()
    {
        std::vector<PlanPoint> plan;
        const int32_t end = DestinationSlot();
        for (int32_t slot = 0; slot <= end; ++slot) {
            const CWayPoint* point = Route().GetWayPoint(slot);
            if (point != nullptr && !IsComputedKind(point->GetType())) {
                plan.push_back(PlanPoint{Ident(point), point->GetType()});
            }
        }
        return plan;
    }
    static std::vector<std::string> Idents(const std::vector<PlanPoint>& plan)
    {
        std::vector<std::string> idents;
        for (const PlanPoint& p : plan) {
            idents.push_back(p.Ident);
        }
        return idents;
    }
    // The idents that follow the fix in the plan, as many as asked.
    static std::vector<std::string> After(const std::vector<std::string>& idents, const std::string& fix, size_t n)
    {
        for (size_t i = 0; i < idents.size(); ++i) {
            if (idents[i] == fix) {
                return std::vector<std::string>(idents.begin() + static_cast<long>(i + 1),
                                                idents.begin() + static_cast<long>(std::min(idents.size(), i + 1 + n)));
            }
        }
        return {};
    }
};

TEST_F(CDualFmcAirwayEntryTest, AnAirwayToAFixOfThePlanJoinsItThereEraseGivesThePlanBack)
{
    KeyRouteOne();
    const std::vector<PlanPoint> before = Plan();
    const std::vector<std::string> loaded = Idents(before);
    for (const AirwayCase& c : kJoinCases) {
        SCOPED_TRACE(std::string(c.From) + " " + c.Airway + " " + c.To);
        KeyAirwayLeg(c.From, c.Airway, c.To);
        Hold(20);  // the route cycle marks the plan temporary within 17 of its cycles
        const std::vector<PlanPoint> temporary = Plan();
        // The temporary plan: the route's own fixes, once each, those of the airway behind the
        // revised waypoint, and no discontinuity before the fix the airway joins.
        EXPECT_EQ(Idents(temporary), loaded) << ::testing::PrintToString(temporary);
        EXPECT_EQ(After(Idents(temporary), c.From, c.Along.size()), c.Along);
        EXPECT_TRUE(Route().IsTemporaryFlightPlan());
        PageKey(McduPageKeyCode::FPlan);
        ASSERT_EQ(FindLine("ERASE"), 5) << "no ERASE on F-PLN";
        LineKey(McduKeyCode::LskL1 + 5);
        Hold(20);
        EXPECT_EQ(Plan(), before);
        EXPECT_FALSE(Route().IsTemporaryFlightPlan());
    }
    // Two airways in one temporary plan, the second before the first's legs: ERASE undoes both.
    KeyAirwayLeg("DVR", "UM605", "PON");
    KeyAirwayLeg("LON", "UL9", "DVR");
    Hold(20);
    EXPECT_EQ(Idents(Plan()), loaded) << ::testing::PrintToString(Plan());
    PageKey(McduPageKeyCode::FPlan);
    ASSERT_EQ(FindLine("ERASE"), 5) << "no ERASE on F-PLN";
    LineKey(McduKeyCode::LskL1 + 5);
    Hold(20);
    EXPECT_EQ(Plan(), before);
    // INSERT makes the joined plan the plan.
    for (const AirwayCase& c : kJoinCases) {
        SCOPED_TRACE(std::string("INSERT ") + c.From + " " + c.Airway + " " + c.To);
        KeyAirway(c.From, c.Airway, c.To);
        const std::vector<PlanPoint> plan = Plan();
        EXPECT_EQ(Idents(plan), loaded) << ::testing::PrintToString(plan);
        EXPECT_FALSE(Route().IsTemporaryFlightPlan());
        for (const PlanPoint& p : plan) {
            EXPECT_NE(p.Kind, TEMPORAY_WAYPOINT) << p.Ident;
            EXPECT_NE(p.Kind, DISC_WAYPOINT);
        }
    }
}

// RTE1 with 09R alone or with DVR6F (and MOPA1W), then frames of the predictions run before the
// airway is keyed: at their first placing of T/C, T/D and the speed-limit points and at several
// points of their cycle after.
class CDualFmcAirwayWhilePredictingTest : public CDualFmcAirwayEntryTest,
                                          public ::testing::WithParamInterface<std::tuple<bool, int>> {};

TEST_P(CDualFmcAirwayWhilePredictingTest, TheAirwayGoesBehindTheRevisedWaypoint)
{
    const auto [procedures, frames] = GetParam();
    Start(A320());
    KeyCrewPlan(CrewPlan{1, procedures, false, procedures}, 290);
    Hold(frames);
    const std::vector<std::string> before = Idents(Plan());
    KeyAirway("DVR", "UL607", "KONAN");
    const std::vector<std::string> after = Idents(Plan());
    // UL607 is DVR KONAN FFM: KONAN straight behind DVR, and the plan up to DVR as it was.
    EXPECT_EQ(After(after, "DVR", 1), std::vector<std::string>{"KONAN"}) << ::testing::PrintToString(after);
    const auto dvr = std::find(before.begin(), before.end(), "DVR");
    ASSERT_NE(dvr, before.end());
    const std::vector<std::string> upToDvr(before.begin(), dvr + 1);
    const size_t n = std::min(after.size(), upToDvr.size());
    EXPECT_EQ(std::vector<std::string>(after.begin(), after.begin() + static_cast<long>(n)), upToDvr);
    EXPECT_EQ(std::count(after.begin(), after.end(), "KONAN"), 1);
}

INSTANTIATE_TEST_SUITE_P(Frames, CDualFmcAirwayWhilePredictingTest,
                         ::testing::Combine(::testing::Bool(), ::testing::Values(0, 3, 7, 12, 23, 40, 61, 150, 347, 800)));

} // namespace
