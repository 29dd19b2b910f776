// The six-step schedule seen from the shared record: over twelve powered frames whose inputs change
// on every frame, each output field of the flight-management area changes only on the frames of
// the step its job runs on (or on any frame for the jobs of every powered frame), and the fields
// this test moves change on every one of their steps. Unpowered frames leave the area as it is.
#include "DualFmcKit.h"

#include "base/record/RecordFields.h"
#include "fmgs/route/WaypointVocabulary.h"
#include "scenario/FmgsStates.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {
constexpr double kCDualFmcScheduleTestFeet = 0.3048;
constexpr int kFrames = 12;
constexpr int kPlanWayPoints = 20;
constexpr uint32_t kSecFlightPlanPage = 78;
constexpr uint32_t kCockpitOutputs = 73640;       // up to and including 74479
constexpr uint32_t kCockpitOutputsEnd = 74480;
constexpr uint32_t kNdWayPoint = 103488;          // 336 bytes
constexpr uint32_t kNdWayPointEnd = 103488 + 336;

constexpr uint8_t On(std::initializer_list<int> steps)
{
    uint8_t mask = 0;
    for (int step : steps) {
        mask = static_cast<uint8_t>(mask | 1U << step);
    }
    return mask;
}
constexpr uint8_t kEvery = 0x3F;
constexpr uint8_t kNone = 0;

// A field of the area by its record name (an element as "Name[k]"), the steps its job runs on, and
// the steps on which the inputs this test changes make it change.
struct ScheduledField {
    const char* Name;
    uint8_t Steps;
    uint8_t Moved;
};

// clang-format off
constexpr ScheduledField kSchedule[] = {
    // Every powered frame: lateral steering, altitude targets and vertical speed, the descent speed,
    // the route for the navigation display (TO block, mailbox, pseudo points), the MCDU pages.
    {"FmgsLateralSteering.FmgsSteerLatitude", kEvery, kEvery},
    {"FmgsLateralSteering.FmgsSteerLongitude", kEvery, kNone},
    {"FmgsLateralSteering.FmgsSteerCourse", kEvery, kNone},
    {"FmgsLateralSteering.FmgsNavValid", kEvery, kNone},
    {"FmgsLateralSteering.FmgsDeviationValid", kEvery, kNone},
    {"FmgsToFlightLevel", kEvery, kEvery},
    {"FmgsAltitudeTargetValid", kEvery, kEvery},
    {"FmgsVerticalSpeedCommand", kEvery, kEvery},
    {"FmgsCruiseFlightLevel", kEvery, kEvery},
    {"FmgsVerticalModeRequest", kEvery, kNone},
    {"FmgsDescentTargetSpeed", kEvery, kNone},
    {"FmgsDescentUpperSpeed", kEvery, kNone},
    {"FmgsDescentLowerSpeed", kEvery, kNone},
    {"ManualIlsFrequency", kEvery, kNone},
    {"ManualIlsFrequencyValid", kEvery, kNone},
    {"FmgsToWaypointForNd.NdToUniqueId", kEvery, kNone},
    {"FmgsToWaypointForNd.NdToIdent", kEvery, kNone},
    {"FmgsToWaypointForNd.NdToCourse", kEvery, kNone},
    {"FmgsToWaypointForNd.NdToDistance", kEvery, kNone},
    {"FmgsToWaypointForNd.NdTrueReference", kEvery, kNone},
    {"FmgsToWaypointForNd.NdToEta", kEvery, kEvery},
    {"FmgsToWaypointForNd.NdToAltitude", kEvery, kEvery},
    {"FmgsToWaypointForNd.NdToSpeed", kEvery, kEvery},
    {"FmgsRouteForNd.NdPseudoPointA", kEvery, kNone},
    {"FmgsRouteForNd.NdPseudoPointAFlag", kEvery, kNone},
    {"FmgsRouteForNd.NdPseudoPointB", kEvery, kNone},
    {"FmgsRouteForNd.NdPseudoPointBFlag", kEvery, kNone},
    {"FmgsRouteForNd.NdWayPointCount", kEvery, kNone},
    {"FmgsRouteForNd.NdRouteChangeCounter", kEvery, kNone},
    {"FmgsRouteForNd.NdMailChangeCounter", kEvery, kNone},
    {"FmgsRouteForNd.NdMail", kEvery, kEvery},
    {"NdWayPointRecord", kEvery, kEvery},
    // Step 0: radio tuning, timed flags (also step 2), destination elevation, derates.
    {"FmgsManualTuneLeft", On({0}), kNone},
    {"FmgsManualTuneRight", On({0}), kNone},
    {"FmgsRadioSelectedLeft", On({0}), On({0})},
    {"FmgsRadioSelectedRight", On({0}), On({0})},
    {"FmgsVor1Course", On({0}), On({0})},
    {"FmgsVor2Course", On({0}), On({0})},
    {"FmgsVor1Id", On({0}), On({0})},
    {"FmgsVor2Id", On({0}), On({0})},
    {"FmgsAdf1Id", On({0}), On({0})},
    {"FmgsAdf2Id", On({0}), On({0})},
    {"FmgsIlsId", On({0}), On({0})},
    {"FmgsIlsManual", On({0}), kNone},
    {"FmgsIlsCourse", On({0}), On({0})},
    {"FmgsCruiseLevelFlag", On({0, 2}), kNone},
    {"FmgsCruiseAltitudeChangedFlag", On({0, 2}), kNone},
    {"FmgsWayPointSequencedFlag", On({0, 2}), kNone},
    {"FmgsNewDestinationFlag", On({0, 2}), kNone},
    {"FmgsInitPageFlag", On({0, 2}), kNone},
    {"FmgsSequencedLatch", On({0, 2}), On({0, 2})},
    {"FmgsApproachActivationFlag", On({0, 2}), kNone},
    {"FmgsDestinationElevation", On({0}), On({0})},
    {"FmgsDerates", On({0}), On({0})},
    // Step 1: green dot, speed targets (also step 3), vertical deviation; the database swap of
    // step 4 clears the managed-speed flags.
    {"FmgsGreenDotCas", On({1}), On({1})},
    {"FmgsGreenDotTas", On({1}), On({1})},
    {"FmgsGreenDotMach", On({1}), On({1})},
    {"FmgsCommandMach", On({1, 3}), kNone},
    {"FmgsCommandCas", On({1, 3}), On({1, 3})},
    {"FmgsManagedSpeedA", On({1, 3, 4}), kNone},
    {"FmgsManagedSpeedB", On({1, 3, 4}), kNone},
    {"FmgsApproachBugSpeed", On({1, 3}), On({1, 3})},
    {"FmgsClimbPreselIsMach", On({1, 3}), kNone},
    {"FmgsClimbPreselValue", On({1, 3}), kNone},
    {"FmgsClimbPreselState", On({1, 3}), kNone},
    {"FmgsCruisePreselIsMach", On({1, 3}), kNone},
    {"FmgsCruisePreselValue", On({1, 3}), kNone},
    {"FmgsCruisePreselState", On({1, 3}), kNone},
    {"FmgsVerticalDeviation", On({1}), On({1})},
    {"FmgsVerticalDeviationValid", On({1}), On({1})},
    // Step 2: IRS alignment, acceleration altitudes, approach kind.
    {"FmgsIrsAlignRequest", On({2}), kNone},
    {"FmgsIrsAlignLatitude", On({2}), On({2})},
    {"FmgsIrsAlignLongitude", On({2}), On({2})},
    {"FmgsTakeOffAccAltitude", On({2}), On({2})},
    {"FmgsGoAroundAccAltitude", On({2}), On({2})},
    {"FmgsRoutePerfFlagA", On({2}), On({2})},
    {"FmgsRoutePerfFlagB", On({2}), On({2})},
    {"FmgsApproachKind", On({2}), On({2})},
    {"FmgsRouteForNd.FmgsApproachKindNd", On({2}), On({2})},
    {"FmgsRouteForNd.FmgsApproachFlags", On({2}), On({2})},
    {"FmgsRouteForNd.FmgsApproachSpare", On({2}), kNone},
    // Step 3: minimums, approach path deviation, airport elevation.
    {"FmgsMda", On({3}), On({3})},
    {"FmgsDh", On({3}), On({3})},
    {"FmgsApproachPathDeviation", On({3}), kNone},
    {"FmgsApproachPathValid", On({3}), kNone},
    {"FmgsAirportElevation", On({3}), On({3})},
    // Step 4: short-route flag, approach flags.
    {"FmgsLowLevelShortRoute", On({4}), On({4})},
    {"FmgsApproachWithin35Min", On({4}), kNone},
    {"FmgsIlsInterceptNotFaf", On({4}), kNone},
    {"FmgsApproachFlagsValid", On({4}), kNone},
    {"FmgsFromIsIlsIntercept", On({4}), kNone},
    // Step 5: take-off speeds, flex temperature, route state, take-off flaps.
    {"FmgsV1", On({5}), kNone},
    {"FmgsVr", On({5}), kNone},
    {"FmgsV2", On({5}), kNone},
    {"FmgsFlexTemp", On({5}), kNone},         // 100 in every phase off the ground
    {"FmgsRouteStateFlag", On({5}), kNone},
    {"FmgsPilotEntries", On({5}), On({5})},
    // The navigation display's jobs by step: 0 and 1, 2, 3 and 4, 5.
    {"FmgsRouteForNd.NdOffsetDistance", On({0, 1, 5}), kNone},
    {"FmgsRouteForNd.NdFirstWayPointId", On({0, 1, 5}), On({0, 1})},
    {"FmgsRouteForNd.NdDirectToUpdate", On({0, 1, 5}), kNone},
    {"FmgsDirectToFlag", On({0, 1, 5}), kNone},
    {"FmgsRouteForNd.NdHoldState", On({0, 1}), kNone},
    {"FmgsRouteForNd.NdHoldData", On({0, 1}), kNone},
    {"FmgsRouteForNd.NdLevelPoint", On({0, 1}), kNone},
    {"FmgsRouteForNd.NdLevelPointKind", On({0, 1}), kNone},
    {"FmgsRouteForNd.NdSecPageShown[0]", On({0, 1}), On({0, 1})},
    {"FmgsRouteForNd.NdPseudoWayPoint", On({2}), On({2})},
    {"FmgsRouteForNd.NdEnergyPoint", On({3, 4, 5}), kNone},
    {"FmgsRouteForNd.NdDeviationPoint", On({3, 4}), kNone},
    {"FmgsRouteForNd.NdSecPageShown[1]", On({3, 4}), On({3, 4})},
};
// clang-format on

struct Span {
    uint32_t Offset;
    uint32_t Size;
};

// The record field of a name, or of one element of an array field ("Name[k]"); size 0 when the
// record has no such field.
Span FieldSpan(std::string_view name)
{
    uint32_t element = 0;
    bool isElement = false;
    if (const size_t open = name.find('['); open != std::string_view::npos) {
        element = static_cast<uint32_t>(std::stoul(std::string(name.substr(open + 1))));
        name = name.substr(0, open);
        isElement = true;
    }
    for (const RecordField& field : kGenericSimFields) {
        if (name == field.name) {
            if (!isElement) {
                return {field.offset, field.size};
            }
            const uint32_t size = field.size / field.count;
            return {field.offset + element * size, element < field.count ? size : 0};
        }
    }
    return {0, 0};
}

bool InArea(uint32_t offset)
{
    return (offset >= kCockpitOutputs && offset < kCockpitOutputsEnd) || (offset >= kNdWayPoint && offset < kNdWayPointEnd);
}

class DualFmcScheduleTest : public DualFmcKit {
protected:
    void SetUp() override
    {
        DualFmcKit::SetUp();
        Make();
        WriteFmgsState(*shared.Get(), FmgsState::FmgsCruise);
        Frames(3);  // past the power debounce
        CRouteManager& route = fmc->GetActRoute();
        for (int i = 0; i < kPlanWayPoints; ++i) {
            char ident[8];
            std::snprintf(ident, sizeof ident, "W%02d", i);
            Append(route, ident, i == 0 ? FIRST_WAYPOINT : i + 1 == kPlanWayPoints ? END_WAYPOINT : STANDARD_WAYPOINT);
        }
        route.RecalculateRoute();
        route.UpDateToFrom();
        for (const ScheduledField& field : kSchedule) {
            const Span span = FieldSpan(field.Name);
            ASSERT_GT(span.Size, 0U) << field.Name;
            spans.push_back(span);
        }
        RunUntilBefore(0);
    }

    // Inputs of frame n, each different from frame n - 1's, so that every job this test moves
    // writes something new whenever it runs.
    void Drive(int n)
    {
        RoutePageInterface& r = fmc->GetActRecord();
        FmgsHostInputs& in = In();
        // The aircraft flies north behind the TO waypoint, below 25,000 ft so that the command is
        // a CAS; the TO waypoint's target altitude is below and above it on alternate frames.
        in.AircraftLatitude = 51.02 + 0.0005 * n;
        in.AircraftLongitude = 1.0;
        in.AircraftTrack = 0.0F;
        in.AircraftAltitude = static_cast<float>(7000.0 + 10.0 * n);
        // No true airspeed: the route cycle would give it to the TO waypoint, whose speed targets
        // then stop following the frames' changes.
        in.HostTrueAirspeed = 0.0F;
        shared->aircraftState.Vls = 120.0 + n;
        if (CWayPoint* to = fmc->GetActRoute().GetToWayPoint(); to != nullptr) {
            to->SetLat(51.1 + 0.001 * n);
            to->SetTgtAlt((n % 2 == 1 ? 500.0 : 30000.0) * kCDualFmcScheduleTestFeet);
            to->SetTgtIASSpd(100.0 + n);
            // The predictions give the TO waypoint a target speed of their own: the frame's
            // target replaces it, so that the speed command follows the frames.
            to->SetTgtCas(130.0 + n);
        }
        for (int32_t slot = 0; slot < fmc->GetActRoute().GetWayPointCount(); ++slot) {
            fmc->GetActRoute().GetWayPoint(slot)->SetEta(3600 + 60 * n);
        }
        // Cruise level well above the low target for six frames, then at or below it: the
        // short-route flag of step 4, which reads the levels of the frame before, differs between
        // its two frames.
        r.CruiseAltitude = (n < 6 ? 25000.0 + 100.0 * n : 100.0 * (n - 5)) * kCDualFmcScheduleTestFeet;
        for (int side = 0; side < 2; ++side) {
            r.VorRadio[side].Manual = 1;
            r.VorRadio[side].Course = static_cast<uint16_t>(10 * side + n);
            r.VorRadio[side].NavaidId = 100 + 10 * side + n;
            r.AdfRadio[side].NavaidId = 200 + 10 * side + n;
        }
        r.RadioSelectedLeft = static_cast<uint32_t>(n);
        r.RadioSelectedRight = static_cast<uint32_t>(n + 1);
        r.Ils.IlsManual = 1;
        r.Ils.IlsRunwayId = 300 + n;
        r.Ils.IlsCourse = static_cast<uint16_t>(n);
        r.WayPointSequencedLatch = static_cast<uint8_t>(n + 1);
        CityPairEntered(r) = 1;
        r.DestinationElevation = 10.0 + n;
        r.DerateD1 = static_cast<uint8_t>(n + 1);
        r.GreenDotCas = 100.0 + n;
        r.GreenDotTas = 200.0 + n;
        r.GreenDotMach = 0.5 + 0.01 * n;
        r.VerticalDeviation = 10.0 * n;
        r.VerticalDeviationValid = static_cast<uint8_t>(n + 1);
        r.PositionUpdateRequest = 1;
        PositionUpdateLatitude(r) = 51.0 + 0.01 * n;
        PositionUpdateLongitude(r) = 1.0 + 0.01 * n;
        r.TakeOffAccAltitude = 500.0 + n;
        r.GoAroundAccAltitude = 600.0 + n;
        fmc->GetActRoutePerf().FlagA = static_cast<uint8_t>(n + 1);
        fmc->GetActRoutePerf().FlagB = static_cast<uint8_t>(n + 2);
        r.ApproachKind = static_cast<uint32_t>(2 + n);
        r.ApproachFlags[0] = static_cast<uint8_t>('A' + n);
        r.Mda = 100.0 + n;
        r.Dh = 50.0 + n;
        r.FlexTempEntered = 1;
        r.FlexTemp = 40 + n;
        r.TakeOffFlapsEntered = 1;
        r.TakeOffFlaps = 1 + n;
        // The secondary plan's F-PLN page and the active one on alternate frames, on both sides.
        for (int side = 0; side < 2; ++side) {
            fmc->GetMcdu(side).SetCurrentPageId(n % 2 == 0 ? kSecFlightPlanPage : CDualFmc::kRestoredPageId);
        }
    }

    std::vector<uint8_t> Area() const
    {
        const auto* bytes = reinterpret_cast<const uint8_t*>(shared.Get());
        std::vector<uint8_t> area(bytes + kCockpitOutputs, bytes + kCockpitOutputsEnd);
        for (auto at = kNdWayPoint; at < kNdWayPointEnd; ++at) {
            area.push_back(bytes[at]);
        }
        return area;
    }
    static size_t AreaIndex(uint32_t offset)
    {
        return offset < kCockpitOutputsEnd ? offset - kCockpitOutputs : (kCockpitOutputsEnd - kCockpitOutputs) + offset - kNdWayPoint;
    }
    static bool Changed(const std::vector<uint8_t>& before, const std::vector<uint8_t>& after, const Span& span)
    {
        const size_t at = AreaIndex(span.Offset);
        return std::memcmp(before.data() + at, after.data() + at, span.Size) != 0;
    }

    std::vector<Span> spans;
};

TEST_F(DualFmcScheduleTest, EachOutputFieldChangesOnlyOnTheStepsOfItsJob)
{
    // Every named field of the area, and every byte written, belongs to a field of the table.
    std::vector<bool> listed(AreaIndex(kNdWayPointEnd - 1) + 1, false);
    for (const Span& span : spans) {
        for (uint32_t b = 0; b < span.Size; ++b) {
            listed[AreaIndex(span.Offset + b)] = true;
        }
    }
    for (const RecordField& field : kGenericSimFields) {
        if (InArea(field.offset)) {
            EXPECT_TRUE(listed[AreaIndex(field.offset)]) << field.name << " has no step in the table";
        }
    }
    std::vector<uint8_t> movedOn(spans.size(), 0);
    std::vector<uint8_t> before = Area();
    for (int n = 0; n < kFrames; ++n) {
        Drive(n);
        Frames(1);
        const int32_t step = fmc->GetScheduleStep();
        ASSERT_EQ(step, n % CDualFmc::kScheduleSteps);
        const std::vector<uint8_t> after = Area();
        for (size_t i = 0; i < spans.size(); ++i) {
            if (Changed(before, after, spans[i])) {
                movedOn[i] = static_cast<uint8_t>(movedOn[i] | 1U << step);
                EXPECT_NE(kSchedule[i].Steps & 1U << step, 0U) << kSchedule[i].Name << " changed on step " << step;
            }
        }
        for (size_t b = 0; b < after.size(); ++b) {
            EXPECT_TRUE(listed[b] || after[b] == before[b]) << "unlisted byte " << b << " changed on step " << step;
        }
        before = after;
    }
    for (size_t i = 0; i < spans.size(); ++i) {
        EXPECT_EQ(movedOn[i] & kSchedule[i].Moved, kSchedule[i].Moved)
            << kSchedule[i].Name << " changed on steps " << int{movedOn[i]} << " of " << int{kSchedule[i].Moved};
    }
}

TEST_F(DualFmcScheduleTest, RoutePassesFallOnOddStepsAndPerformancePassesOnEvenStepsForBothPlans)
{
    // A route pass moves its manager's pass counter; a performance pass echoes the record's last
    // step altitude.
    struct Plan {
        CRouteManager& Route;
        RoutePageInterface& Record;
    };
    const Plan plans[] = {{fmc->GetActRoute(), fmc->GetActRecord()}, {fmc->GetSecRoute(), fmc->GetSecRecord()}};
    for (int n = 0; n < kFrames; ++n) {
        int32_t passCounters[2];
        for (int i = 0; i < 2; ++i) {
            passCounters[i] = plans[i].Route.GetPassSlotCounter();
            plans[i].Record.StepAlts[CRouteManager::kStepEntries - 1].Altitude = 1000.0 + 10.0 * n + i;
        }
        Frames(1);
        const int32_t step = fmc->GetScheduleStep();
        ASSERT_EQ(step, n % CDualFmc::kScheduleSteps);
        const bool routeStep = step % 2 == 1;
        for (int i = 0; i < 2; ++i) {
            const RoutePageInterface& r = plans[i].Record;
            EXPECT_EQ(plans[i].Route.GetPassSlotCounter() != passCounters[i], routeStep) << "plan " << i << " step " << step;
            EXPECT_EQ(r.StepAltitudeEcho == r.StepAlts[CRouteManager::kStepEntries - 1].Altitude, !routeStep)
                << "plan " << i << " step " << step;
        }
    }
}

TEST_F(DualFmcScheduleTest, UnpoweredFramesLeaveTheAreaAsItIs)
{
    for (int n = 0; n < kFrames; ++n) {
        Drive(n);
        Frames(1);
    }
    // The run-on keeps the powered model for 20 s (the schedule turns on every powered frame and
    // keeps its step while unpowered); from the first unpowered frame on, which re-initialises
    // the computer, the host's inputs go on changing and the area keeps what it held: what an
    // unpowered frame still runs (the turn-control reset, the data-screen pages) writes elsewhere.
    Power(false);
    std::vector<uint8_t> before = Area();
    for (int32_t step = -1; step != fmc->GetScheduleStep();) {
        before = Area();
        step = fmc->GetScheduleStep();
        Frames(1);
    }
    EXPECT_TRUE(Area() == before) << "the re-initialising frame";
    for (int n = 0; n < kFrames; ++n) {
        Drive(kFrames + n);
        Frames(1);
        EXPECT_TRUE(Area() == before) << "unpowered frame " << n;
    }
}
} // namespace
