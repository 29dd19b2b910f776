// The computer's own small jobs of the frame cycle: CLR handling, the database swap, the route
// clean-ups by phase, the airport elevation, the navigation accuracy, the take-off flaps, the SEC
// TO-waypoint check, the phase watch and the above-selected-altitude flag.
#include "fmgs/computer/CDualFmc.h"

#include "base/text/TextFunctions.h"

#include <algorithm>
#include <cstring>

namespace {
// Turns the flight phase, the CLR keys and the host's input block into flags, texts and values in
// the ACT and SEC records or in shared memory. The jobs hardly call one another; what ties them
// together is state kept between frames, namely the CLR latches, TopOfClimbDeleted and
// LastFmgsPhase. That state turns a lasting condition into a single action, so these jobs have to
// be run again frame after frame to see a change.
constexpr double kLevelMargin = 5.0;           // m
constexpr double kHundredsOfFeetToMetres = 100.0 * 0.3048;

// Estimated and required accuracy (NM) by flight phase; a phase without a row keeps the estimate
// and gives a required accuracy of 0.
struct AccuracyRow {
    uint32_t Phase;
    double Estimated;
    double Required;
};
constexpr AccuracyRow kAccuracyRows[] = {
    {FmgsPhase::Preflight, 2.7, 1.0}, {FmgsPhase::Done, 2.7, 1.0},      {FmgsPhase::TakeOff, 0.85, 2.0},
    {FmgsPhase::Climb, 0.22, 2.0},    {FmgsPhase::Cruise, 0.22, 2.0},   {FmgsPhase::Descent, 0.28, 1.0},
    {FmgsPhase::Approach, 0.25, 0.3}, {FmgsPhase::GoAround, 0.25, 0.3},
};
} // namespace

void CDualFmc::SetClearFlags()
{
    SetClearFlag(0);
    SetClearFlag(1);
}

// A side without a key record (an aircraft type outside the table) has no CLR handling.
void CDualFmc::SetClearFlag(int32_t side)
{
    // The side indexes the key records, latches, messages and MCDUs below, so a value outside 0
    // and 1 is pulled to the nearer end.
    side = std::clamp(side, 0, 1);
    const McduKeyRecord* keys = KeyRecords[side];
    if (keys == nullptr) {
        return;
    }
    // Both latches are fed before either edge is tested, so neither falls behind its key. If both
    // rise in the same frame, the press branch runs and the request is not acted on.
    ClearLatch[side].SetState(keys->ClrPressed != 0);
    ClearSetLatch[side].SetState(keys->ClrRequest != 0);
    if (ClearLatch[side].IsRisingEdge()) {
        Log.LogLine("CDualFmc::SetClearFlag->Setting McduData->ClearSet to false");
        Messages[side].SendClrPressedNow();
        ActRecord.ClrPressed[side] = 0;
    } else if (ClearSetLatch[side].IsRisingEdge()) {
        Log.LogLine("CDualFmc::SetClearFlag->Setting McduData->ClearSet");
        ActRecord.ClrPressed[side] = 1;
        SecRecord.ClrPressed[side] = 1;
        if (ActRecord.ClearMessageWanted[side] != 0) {
            Mcdu[side].SetMessage("CLR");
        }
    }
}

void CDualFmc::CheckDataBaseSwap()
{
    if (ActRoute.TakeDataBaseSwapped()) {
        ClearFlightPlans();
        ResetSpeedFlags();
        Log.LogLine("CDualFmc::CheckDataBaseSwap->Data base has been swapped");
    }
}

void CDualFmc::ResetSpeedFlags()
{
    SetManagedSpeed(false);
}

void CDualFmc::CheckWaypointIndexes()
{
    ActRoute.CheckWaypointIndex();
    SecRoute.CheckWaypointIndex();
}

void CDualFmc::DeleteTopOfClimbInCruise()
{
    // The phase lasts for many frames, so the flag limits the deletion to the first of them.
    if (SharedPhase() == FmgsPhase::Cruise && TopOfClimbDeleted == 0) {
        ActRoute.DeleteTopOfClimb();
        TopOfClimbDeleted = 1;
    }
}

void CDualFmc::DeleteAltCtlWayPoints()
{
    const uint32_t phase = SharedPhase();
    if (phase == FmgsPhase::TakeOff || phase == FmgsPhase::Climb || phase == FmgsPhase::Approach ||
        phase == FmgsPhase::GoAround) {
        ActRoute.DeleteAltCtlWaypoint();
    }
}

void CDualFmc::SendAirportElevation()
{
    const uint32_t phase = SharedPhase();
    double elevation = -1.0;
    if (phase == FmgsPhase::TakeOff || phase == FmgsPhase::Climb) {
        elevation = ActRecord.OriginElevation;
    } else if (phase >= FmgsPhase::Cruise && phase <= FmgsPhase::GoAround) {
        // This range test depends on the numeric order of the phase constants from Cruise to
        // GoAround. Phases outside both branches, such as Preflight, send -1.
        elevation = ActRecord.DestinationElevation;
    }
    Shm->cockpit.FmgsAirportElevation = static_cast<float>(elevation);
}

void CDualFmc::UpdateNavAccuracy()
{
    const uint32_t phase = ActRecord.HostInputs.FlightPhase;
    const auto row = std::find_if(std::begin(kAccuracyRows), std::end(kAccuracyRows),
                                  [phase](const AccuracyRow& r) { return r.Phase == phase; });
    const bool known = row != std::end(kAccuracyRows);
    if (known) {
        ActRecord.EstimatedAccuracy = row->Estimated;
    }
    // A requirement entered by the crew outlives phase changes; the table value is used only
    // without one.
    if (ActRecord.RequiredAccuracyEntered == 0) {
        ActRecord.RequiredAccuracy = known ? row->Required : 0.0;
    }
    // Equal values count as HIGH. Climb gives 2.0 - 0.22 = 1.78, so HIGH; Preflight gives 1.0 -
    // 2.7 = -1.7, so LOW.
    const bool high = ActRecord.RequiredAccuracy - ActRecord.EstimatedAccuracy >= 0.0;
    SafeSprintf(ActRecord.AccuracyText, sizeof(ActRecord.AccuracyText), "%s", high ? "HIGH" : "LOW");
}

void CDualFmc::SendPilotEntry()
{
    // Without an entry the host receives 1, not 0.
    Shm->cockpit.FmgsPilotEntries = ActRecord.TakeOffFlapsEntered != 0
                                        ? static_cast<uint32_t>(ActRecord.TakeOffFlaps)
                                        : 1U;
}

void CDualFmc::CheckSecondaryToWayPoint()
{
    if (Shm->cockpit.FmgsIn.SecCheckMode != kSecCompareIdents) {
        // Outside the compare mode the match is reported as true, so no mismatch can be left over
        // from an earlier comparison.
        SecRecord.SecToWayPointMatch = 1;
        return;
    }
    // The shared ident may fill its field without a terminator. The zeroed buffer is one byte
    // longer and the copy is bounded, so the result is a proper string.
    char ident[sizeof(Shm->cockpit.FmgsToWaypointForNd.NdToIdent) + 1]{};
    memcpy(ident, Shm->cockpit.FmgsToWaypointForNd.NdToIdent,
           strnlen(Shm->cockpit.FmgsToWaypointForNd.NdToIdent, sizeof(ident) - 1));
    const CWayPoint* to = SecRoute.GetWayPoint(1);
    char toIdent[sizeof(to->Record().ident) + 1]{};
    if (to != nullptr) {
        memcpy(toIdent, to->Record().ident, strnlen(to->Record().ident, sizeof(toIdent) - 1));
    }
    SecRecord.SecToWayPointMatch = to != nullptr && IsEqualIgnoringSpaces(toIdent, ident) ? 1 : 0;
}

void CDualFmc::WatchFlightPhase()
{
    const uint32_t phase = Shm->cockpit.FmgsIn.FlightPhase;
    // Acts on the change into go-around, not while the phase lasts.
    if (phase != LastFmgsPhase && phase == FmgsPhase::GoAround) {
        ActRecord.DecelSequenced = 0;
        Mcdu[0].ResetCruiseFlightLevel();
    }
    LastFmgsPhase = phase;
    if (ActRecord.EfobRecomputeRequest != 0) {
        ActPerformance.CalculateEfob();
        ActRecord.EfobRecomputeRequest = 0;
    }
}

void CDualFmc::UpdateBelowLevelFlag()
{
    const FmgsHostInputs& in = Shm->cockpit.FmgsIn;
    // Flight level 350 gives 350 * 30.48 = 10668 m, so the flag rises above 10673 m once the
    // margin is counted.
    const double level = static_cast<double>(in.CruiseFlNumber) * kHundredsOfFeetToMetres;
    AboveSelectedAltitude = static_cast<double>(in.AircraftAltitude) - kLevelMargin > level ? 1 : 0;
}
