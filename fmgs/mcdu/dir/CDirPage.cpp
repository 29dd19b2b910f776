// The DIR TO page: the cycle, the states and their layouts, and the four direct-to forms with
// the FROM waypoint update they share.
#include "fmgs/mcdu/dir/CDirPage.h"

#include "base/numerics/AngleNormalisation.h"
#include "base/numerics/GreatCircle.h"
#include "base/record/GenericSimSharedMemory.h"
#include "base/text/TextFunctions.h"
#include "fmgs/route/CRouteManager.h"
#include "navdata/CWayPointManager.h"
#include "platform/Saturate.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Handed to the route manager each time the FROM waypoint is moved to the aircraft.
constexpr int32_t kSequenceInhibitCycles = 10;
constexpr double kDiscontinuityMismatch = 10000.0;  // m

constexpr const char* kStartLog = "DirPage::CheckForConfirm================= Start DIR To ==========================";

// The label table of states 0 to 2: blank lines clear what another page left.
constexpr char kCDirPageBlankLine[CMcduBasePage::kTextSize] = "                        ";

} // namespace

CDirPage::CDirPage()
    : CMcduBasePage("%Z% McduPages QX5231:01 DirPage.cpp $Revision: 1.1 $",
                    "%Z% McduPages QX5231:02 DirPage.h $Revision: 1.1 $")
{
}

GeoPosition CDirPage::AircraftPosition() const
{
    // GeoPosition takes longitude before latitude.
    return GeoPosition{record->HostInputs.AircraftLongitude, record->HostInputs.AircraftLatitude, 0.0};
}

void CDirPage::EnterPage(const char* scratchpadText)
{
    // Puts the page back to its starting state, including after a finished direct-to, which leaves
    // dirState at kComplete. The data record must be present; Update checks it first.
    dirState = kSelecting;
    scrollIndex = 0;
    choosePending = 0;
    SafeCopy(DirToText(*record), " ", sizeof(DirToText(*record)));
    DirToEntered(*record) = 0;
    navAidChooser.SetReferencePosition(record->HostInputs.AircraftLatitude, record->HostInputs.AircraftLongitude);
    selectedFound = 0;
    // -1 stands for nothing chosen in all three, because 0 is a real value: slot 0 is the FROM
    // waypoint and navaid 0 is a real record.
    selectedSlot = -1;
    selectedUid = -1;
    chosenId = -1;
    databaseTarget = 0;
    flightPlanLines.SetLabelsEnabled(0);
    // A CLR still pending with an empty scratchpad is dropped here, since StateStep refuses the
    // ident search on 1L while it is set. The side is tested first because it is the index into
    // ClrPressed.
    if ((side == 0 || side == 1) && record->ClrPressed[side] != 0 && IsScratchPadEmpty(scratchpadText)) {
        ResetClr();
    }
}

bool CDirPage::IsPositionValid() const
{
    const FmgsIrsRecord (&irs)[3] = record->HostInputs.Irs;
    // One IRS with valid navigation data is enough. The position used by the page itself comes
    // from the host inputs.
    return std::any_of(std::begin(irs), std::end(irs), [](const FmgsIrsRecord& r) { return r.NavValid != 0; });
}

void CDirPage::UpdateAircraftTrack()
{
    // The host's track is the fallback; the first IRS with a valid track replaces it. If IRS 1 is
    // invalid and IRS 2 valid, the track of IRS 2 is used and IRS 3 is not looked at.
    aircraftTrack = record->HostInputs.AircraftTrack;
    for (const FmgsIrsRecord& irs : record->HostInputs.Irs) {
        if (irs.TrackValid != 0) {
            aircraftTrack = irs.TrueTrack;
            return;
        }
    }
}

void CDirPage::UpdateScroll(int32_t key)
{
    if (key == kSlewDown) {
        ++scrollIndex;
    } else if (key == kSlewUp) {
        --scrollIndex;
    }
    // The lower limit is applied last so that it wins for short plans: ten waypoints allow 1 to 8,
    // while two waypoints give an upper limit of 0 and still end at 1. It also lifts the 0 set on
    // entry to 1.
    scrollIndex = std::max(std::min(scrollIndex, routeManager->GetNumberOfWayPoints() - 2), 1);
    // Row 0 belongs to the DIR TO entry and shows no plan waypoint. With scrollIndex 3, row 1
    // holds slot 3 and row 2 holds slot 4.
    rowSlots[0] = -1;
    for (int32_t row = 1; row < CShowFlightPlan::kRows; ++row) {
        rowSlots[row] = scrollIndex + row - 1;
    }
}

int32_t CDirPage::Update(int32_t key, const char* scratchpadText, int32_t currentId)
{
    // The methods called from here use these four pointers without testing them again.
    if (record == nullptr || routeManager == nullptr || navAidManager == nullptr || sharedRecord == nullptr) {
        return currentId;
    }
    if (GetPreviousPageId() != kOwnId) {
        EnterPage(scratchpadText);
    }
    // Tested in every cycle, so losing the last valid IRS also ends a selection under way and
    // sends the display back to the flight plan.
    if (!IsPositionValid()) {
        SetHelpText("Position is currently not valid");
        SetColourMessage("A/C POSITION INVALID", McduMessageColour::Amber);
        return kFlightPlanId;
    }
    UpdateAircraftTrack();
    if (initialised == 0) {
        std::fill(std::begin(fieldTypes), std::end(fieldTypes), 0);
        std::fill(std::begin(targets), std::end(targets), 0);
        flightPlanLines.Initialise(ShowFlightPlanInit{side, record, routeManager, sharedRecord});
        navAidChooser.Initialise(sharedRecord, side, record, navAidManager);
        initialised = 1;
    }
    UpdateScroll(key);
    // While a choice between namesakes is open, the chooser has the key to itself, and neither the
    // scratchpad nor the state step runs.
    if (choosePending != 0 && chosenId == -1) {
        RunChooser(key);
        return currentId;
    }
    // The press reads the text typed with it, not the text of the cycle before.
    SetScratchPad(scratchpadText);
    StateStep(key);
    if (dirState != kComplete) {
        return currentId;
    }
    // Reached in the same cycle as the key that finished the direct-to, so the display leaves at
    // once and the navigation display is told of the new route.
    record->DirToDone = 1;
    sharedRecord->cockpit.FmgsRouteForNd.NdDirectToUpdate = 1;
    LogText("DirPage::Update=================  DIR To  Complete ==========================");
    return kFlightPlanId;
}

bool CDirPage::RunChooser(int32_t key)
{
    const int32_t chosen = navAidChooser.Update(key, navAidManager, candidates);
    // Navaid 0 is a real record: 0 and above are choices; RETURN (-2) leaves the choice pending.
    if (chosen < 0) {
        return true;
    }
    // Moves the page on to kDatabaseWaypoint, which the next cycle draws once the pending choice
    // is cleared.
    TakeDatabaseIdent(chosen);
    choosePending = 0;
    return true;
}

void CDirPage::TakeDatabaseIdent(int32_t id)
{
    chosenId = id;
    dirState = kDatabaseWaypoint;
    NavAidRecord found{};
    if (!navAidManager->GetById(id, &found)) {
        return;
    }
    // The name stands in for records without an identifier.
    const char* const ident = found.Identifier[0] != '\0' ? found.Identifier : found.Name;
    char text[sizeof(found.Name)]{};
    // The buffer starts as zeros and at most its size less one is copied, so the text is
    // terminated even if the record's field is full.
    std::memcpy(text, ident, strnlen(ident, sizeof(text) - 1));
    SafeCopy(DirToText(*record), text, sizeof(DirToText(*record)));
    // A waypoint the plan already flies to is reached along the plan: the legs before it go, and
    // no second copy of it is put in front of the plan.
    selectedSlot = PlanSlotOf(text, found.Latitude, found.Longitude);
}

int32_t CDirPage::PlanSlotOf(const char* ident, double latitude, double longitude)
{
    // In latitude this is about 11 m. Name and position must both agree, because different places
    // can share an ident.
    constexpr double kSamePlace = 1e-4;  // degrees
    // Starts at 1, as slot 0 is the waypoint being flown from. The first match is returned; -1
    // makes DoDirectToWaypoint insert the waypoint as a new one.
    for (int32_t slot = 1; slot < routeManager->GetWayPointCount(); ++slot) {
        CWayPoint* const point = routeManager->GetWayPoint(slot);
        if (point != nullptr && point->GetType() != DISC_WAYPOINT && IsEqualIgnoringSpaces(point->GetName(), ident) &&
            std::fabs(point->GetLat() - latitude) < kSamePlace && std::fabs(point->GetLong() - longitude) < kSamePlace) {
            return slot;
        }
    }
    return -1;
}

void CDirPage::StateStep(int32_t key)
{
    switch (dirState) {
    case kSelecting:
        ShowSelection();
        if (key >= kLsk2L && key <= kLsk6L) {
            // 1L searches the database only with text in the scratchpad and no CLR pending; 2L to
            // 6L pick one of the plan lines instead.
            SelectPlanWaypoint(key);
        } else if (key == kLsk1L && scratchPad.Present != 0 && record->ClrPressed[side] == 0) {
            SearchIdent();
        }
        break;
    case kPlanWaypoint: {
        ShowPlanWaypointOptions();
        if (key != kLsk1L && key != kLsk2L && key != kLsk1R && key != kLsk2R) {
            break;
        }
        // The plan may have changed since the selection (computed points placed again, a waypoint
        // sequenced): the selected waypoint is found again by its id, and one no longer ahead is
        // not flown to.
        selectedSlot = routeManager->FindSlotByUniqueId(selectedUid);
        // Covers both an id that is gone from the plan and one that has become the FROM waypoint.
        // The state stays, and the route is not touched.
        if (selectedSlot < 1) {
            break;
        }
        LogText(kStartLog);
        // Only 1R and 2R are left for the last branch, 1R for a radial in and 2R for a radial out.
        const bool done = key == kLsk1L   ? DoDirectToWaypoint()
                          : key == kLsk2L ? DoAbeamWaypoint()
                                          : DoRadialWaypoint(key == kLsk1R);
        // A refused form leaves the state as it is, so another key or another radial can be tried.
        // The hold is cancelled only after the route has been changed.
        if (done) {
            routeManager->CancelHold();
            dirState = kComplete;
        }
        break;
    }
    case kDatabaseWaypoint:
        // Tells DoDirectToWaypoint that chosenId may be inserted when the plan has no matching
        // slot, so it must be set before the key is tested.
        databaseTarget = 1;
        ShowDatabaseWaypoint();
        if (key == kLsk1L && DoDirectToWaypoint()) {
            dirState = kComplete;
        }
        break;
    default:
        break;
    }
}

// ---- Layouts ----

void CDirPage::ShowCommon()
{
    SendTitle(Item("DIRECT TO", McduColourCode::White, 0, 0, 0));
    char labels[kLskCount][kTextSize];
    for (auto& line : labels) {
        std::memcpy(line, kCDirPageBlankLine, sizeof(line));
    }
    // Overwrites the first six characters without a terminator, so the blanks after them and the
    // end of the line remain.
    std::memcpy(labels[0], "DIR TO", 6);
    SendLabels(labels, McduColourCode::White);
}

void CDirPage::SendEntry(const char* format, int32_t width)
{
    char text[kTextSize]{};
    SafeSprintf(text, sizeof(text), format, DirToText(*record));
    // The width counts the star where the format has one: "*%s" with 9 leaves eight characters of
    // ident. The lower of the two limits keeps the index inside the buffer.
    text[std::min(width, kTextSize - 1)] = '\0';
    SendText(Item(text, McduColourCode::Cyan, 1, 0, 0));
}

void CDirPage::ShowSelection()
{
    ShowCommon();
    flightPlanLines.ShowLinesRange(rowSlots, CShowFlightPlan::kTimeMode, 1, 5);
    SendLabel(0, 1, "DIR TO", McduColourCode::White);
    if (DirToEntered(*record) != 0) {
        SendEntry("%s", 8);
    } else {
        SendText(Item("[  ]", McduColourCode::Cyan, 1, 0, 0));
    }
}

void CDirPage::ShowPlanWaypointOptions()
{
    ShowCommon();
    // Starts at row 2, since row 1 is taken by the ABEAM PTS and radial out prompts.
    flightPlanLines.ShowLinesRange(rowSlots, CShowFlightPlan::kTimeMode, 2, 5);
    SendEntry("*%s", 9);
    SendText(Item("*ABEAM PTS", McduColourCode::Cyan, 1, 1, 0));
    McduTextItem radial = Item("", McduColourCode::Cyan, 1, 0, 18);
    // Shows the inbound course that 1R uses when nothing is typed, in three digits: 45 gives
    // "045*".
    SendFormatted(radial, "%03d*", record->RadialIn);
    SendText(Item("[  ]*", McduColourCode::Cyan, 1, 1, 18));
    SendText(Item(" DIR TO", McduColourCode::White, 0, 0, 0, 1));
    SendText(Item(" WITH", McduColourCode::White, 0, 1, 0, 1));
    SendText(Item("RADIAL IN", McduColourCode::White, 0, 0, 10, 1));
    SendText(Item("RADIAL OUT", McduColourCode::White, 0, 1, 10, 1));
}

void CDirPage::ShowDatabaseWaypoint()
{
    ShowCommon();
    flightPlanLines.ShowLinesRange(rowSlots, CShowFlightPlan::kTimeMode, 1, 5);
    SendLabel(0, 1, "DIR TO", McduColourCode::White);
    SendEntry("*%s", 9);
}

// ---- Selection ----

void CDirPage::SelectPlanWaypoint(int32_t key)
{
    // Key 2L reads rowSlots[1], the first plan line. The slot comes from the scroll position of
    // this cycle, the same one the lines were drawn with.
    const int32_t slot = rowSlots[key - 1];
    waypoint found{};
    if (!routeManager->GetWayPointData(slot, found)) {
        return;
    }
    selectedRecord = found;
    selectedFound = 1;
    char ident[6]{};
    // At most five characters are copied into six zeroed bytes, so the ident is terminated
    // whatever its length in the plan.
    std::memcpy(ident, found.ident, strnlen(found.ident, 5));
    SafeCopy(DirToText(*record), ident, sizeof(DirToText(*record)));
    DirToEntered(*record) = 1;
    selectedSlot = found.slot;
    // The slot may change before the next key, so the id is kept too; StateStep uses it to find
    // the waypoint again.
    selectedUid = routeManager->GetSlotUniqueId(slot);
    // Offers the course held by the waypoint before the selected one as the radial in. The first
    // waypoint ahead gets 0.
    record->RadialIn = 0;
    if (found.slot != 1) {
        if (const CWayPoint* const before = routeManager->GetWayPoint(found.slot - 1)) {
            record->RadialIn = plat::SaturateToInt(before->GetCourse());
        }
    }
    dirState = kPlanWaypoint;
}

void CDirPage::SearchIdent()
{
    char ident[10]{};
    CopyIdent(ident, sizeof(ident), scratchPad.Text);
    // The "one match" test reads the second entry: every entry starts as "no id".
    std::fill(std::begin(candidates), std::end(candidates), -1);
    navAidManager->SearchByName(ident, candidates, CChooseNavAidPage::kCandidates);
    // Three outcomes: no match gives a message and stays in selection, one match is taken at once,
    // and two or more open the chooser in the next cycle.
    if (candidates[0] == -1) {
        SendNotInDataBase(ident);
    } else if (candidates[1] == -1) {
        TakeDatabaseIdent(candidates[0]);
    } else {
        choosePending = 1;
        // The aircraft has moved since the page was entered, so the reference position is renewed
        // for this choice.
        navAidChooser.SetReferencePosition(record->HostInputs.AircraftLatitude, record->HostInputs.AircraftLongitude);
    }
}

// ---- The direct-to forms ----

void CDirPage::UpdateFromWaypoint()
{
    // Turns slot 0 into the aircraft's present position, the start of the new direct leg. The
    // direct and radial forms call it after cutting or inserting, so that it works on the final
    // slot 0.
    routeManager->SetSequenceInhibit(kSequenceInhibitCycles);
    CWayPoint* const from = routeManager->GetWayPoint(0);
    if (from == nullptr) {
        return;
    }
    const GeoPosition aircraft = AircraftPosition();
    from->SetLegStartPoint(aircraft);
    // Both set the original (unoffset) position as well.
    from->SetLat(aircraft.Latitude);
    from->SetLong(aircraft.Longitude);
    // The turning point is a plain point, whatever the FROM waypoint was (the origin runway).
    if (keepFromName == 0) {
        from->SetName("T.P");
        from->MakePlain();
    }
    from->SetAirway("DIRECT");
}

bool CDirPage::DoDirectToWaypoint()
{
    LogText("CDirPage::DoDirectToWaypoint->Beging Direct To entry");
    keepFromName = 0;
    // A waypoint already in the plan is reached by cutting the legs before it: selecting slot 4
    // brings that waypoint to slot 1. One from the database is inserted at slot 1 in front of the
    // plan.
    if (selectedSlot < 1) {
        if (databaseTarget != 0) {
            // With a free slot, keepFromName makes UpdateFromWaypoint leave the name and kind of
            // slot 0 alone. Without one, slot 0 is renamed as the turning point.
            if (routeManager->HasFreeSlot()) {
                routeManager->InsertFromWayPoint();
                keepFromName = 1;
            }
            routeManager->InsertWayPoint(1, chosenId);
        }
    } else {
        routeManager->CutBetween(selectedSlot, 1);
    }
    UpdateFromWaypoint();
    // The new leg to the TO waypoint is flown direct, whatever reached the waypoint before.
    if (CWayPoint* const to = routeManager->GetWayPoint(1)) {
        to->SetAirway("DIRECT");
    }
    // Comes last, when the positions and airways of both ends of the new leg are set.
    routeManager->RecalculateRoute();
    return true;
}

bool CDirPage::DoAbeamWaypoint()
{
    LogText("CDirPage::DoAbeamWaypoint->Begining Direct To entry");
    const CWayPoint* const target = routeManager->GetWayPoint(selectedSlot);
    if (target == nullptr) {
        return false;
    }
    const GeoPosition aircraft = AircraftPosition();
    const GeoPosition selected{target->GetLong(), target->GetLat(), 0.0};
    // Ids are kept rather than slot numbers, because an id still names the same waypoint after
    // others have been deleted.
    int32_t refused[CRouteManager::kMaxWayPoints]{};
    int32_t refusedCount = 0;
    // Tries each waypoint between the aircraft and the selected one: with slot 4 selected, slots
    // 1, 2 and 3. Those that cannot be placed abeam are noted and deleted after the loop, so the
    // slots do not move while it counts.
    for (int32_t slot = 1; slot < selectedSlot; ++slot) {
        if (!routeManager->ComputeAbeamOnLeg(aircraft, selected, slot) && refusedCount < CRouteManager::kMaxWayPoints) {
            refused[refusedCount++] = routeManager->GetSlotUniqueId(slot);
        }
    }
    UpdateFromWaypoint();
    for (int32_t i = 0; i < refusedCount; ++i) {
        routeManager->DeleteThisWayPoint(refused[i]);
    }
    if (refusedCount > 0) {
        SetHelpText("Deleted some waypoints that cant be made Abeam");
    }
    return true;
}

bool CDirPage::DoRadialWaypoint(bool inbound)
{
    LogText(inbound ? "CDirPage::DoInboundWaypoint->Beging Direct To entry"
                    : "CDirPage::DoOutboundWaypoint->Beging Direct To entry");
    // A reference into the data record, so a typed radial replaces the stored one. With no usable
    // number in the scratchpad the stored value is used, which for the inbound case
    // SelectPlanWaypoint has preset.
    int32_t& radial = inbound ? record->RadialIn : record->RadialOut;
    if (scratchPad.Present != 0 && GetScratchPadInteger(&scratchPad)) {
        radial = scratchPad.IntValue;
    }
    // Whole degrees from 0 to 359 pass; 360 is refused.
    if (radial < 0 || radial > 359) {
        SetHelpText(inbound ? "Radial In course setting should be 0 to 360 degrees"
                            : "Radial Out course setting should be 0 to 360 degrees");
        return false;
    }
    IntersectionRecord intercept{};
    intercept.Position1 = GeoPosition{selectedRecord.lon, selectedRecord.lat, 0.0};
    // The line is drawn outward from the waypoint, so an inbound course is turned round: 090
    // becomes 270, and 200 becomes 380 and then 20. An outbound radial is used as it is.
    intercept.Course1 = inbound ? Normalise360(radial + 180.0) : static_cast<double>(radial);
    intercept.Position2 = AircraftPosition();
    intercept.Course2 = aircraftTrack;
    // Fails before the route has been touched, so the plan is unchanged and the page waits for
    // another entry.
    if (!RadialIntersection(intercept)) {
        SetMessage("NOT ON INTERCEPT HDG");
        SetHelpText("Could not create an intercept point along aircraft flight path");
        return false;
    }
    // The order fixes the slots: the cut brings the selected waypoint to slot 1, and the intercept
    // point inserted there later pushes it to slot 2.
    routeManager->CutBetween(selectedSlot, 1);
    UpdateFromWaypoint();
    CRouteManager::NamedPointEntry point{};
    SafeCopy(point.Label, inbound ? "IN-BND" : "OUT-BND", sizeof(point.Label));
    // A radial of 45 gives the ident "c045".
    SafeSprintf(point.Ident, sizeof(point.Ident), "c%03d", radial);
    point.Latitude = intercept.Intersection.Latitude;
    point.Longitude = intercept.Intersection.Longitude;
    // The intercept point takes over the speed and altitude targets of the FROM waypoint; the
    // aircraft's present values serve when there is none.
    if (const CWayPoint* const from = routeManager->GetWayPoint(0)) {
        point.TargetSpeed = from->GetTgtIASSpd();
        point.TargetAltitude = from->GetTgtAlt();
    } else {
        point.TargetSpeed = record->HostInputs.GroundSpeed;
        point.TargetAltitude = record->HostInputs.AircraftAltitude;
    }
    routeManager->InsertComputedWayPoint(1, point);
    const bool close = intercept.Mismatch > -kDiscontinuityMismatch && intercept.Mismatch < kDiscontinuityMismatch;
    // Slot 2 puts the break between the intercept point and the selected waypoint. An inbound
    // mismatch of 2500 m joins the two directly, one of 12000 m does not, and the outbound form
    // gets the break whatever the mismatch.
    if (!inbound || !close) {
        routeManager->InsertDiscontinuity(2);
    }
    return true;
}
