// The HOLD page: the hold set up on entry, its title and values, and the entries of the key table.
#include "fmgs/mcdu/fplan/CHoldPage.h"

#include "base/numerics/AngleNormalisation.h"
#include "base/numerics/GreatCircle.h"
#include "base/record/McduRecords.h"
#include "base/text/TextFunctions.h"
#include "fmgs/perf/CPerformanceManager.h"
#include "fmgs/route/CRouteManager.h"
#include "fmgs/route/CWayPoint.h"
#include "fmgs/route/WaypointVocabulary.h"
#include "platform/Saturate.h"

#include <cmath>
#include <cstring>

namespace {

constexpr int32_t kCourseKey = 1;       // L1
constexpr int32_t kTurnKey = 2;         // L2
constexpr int32_t kTimeKey = 3;         // L3
constexpr int32_t kEraseKey = 6;        // L6
constexpr int32_t kRevertKey = 8;       // R2
constexpr int32_t kInsertKey = 12;      // R6
constexpr int32_t kTrackSourceCourse = 5;  // the record's own course stands for the track
constexpr int32_t kPposConstraint = 5;  // NO CSTR
constexpr int32_t kPposPhase = 6;
constexpr int32_t kPposDataBaseId = 999999;
constexpr double kShortestHold = 30.0;  // s
constexpr double kLongestHold = 600.0;  // s
constexpr double kNoExitFuel = 1.0;     // t: at or below it the last exit is not shown
constexpr double kDegreesToRadians = 3.14159265358979323846 / 180.0;
constexpr uint8_t kValueColour = McduColourCode::Cyan;

bool IsHoldOrDeccelKind(int32_t kind)
{
    return IsHoldKind(kind) || kind == TEMP_DECCEL_WAYPOINT || kind == DECCEL_WAYPOINT || kind == HOLD_FIX_WAYPOINT;
}

} // namespace

CHoldPage::CHoldPage()
    : CMcduBasePage("%Z% McduPages QX5105:01 CHoldPage.cpp $Revision: 1.1 $",
                    "%Z% McduPages QX5105:02 CHoldPage.h $Revision: 1.1 $")
{
}

uint32_t CHoldPage::Update(uint32_t key, const char* scratchpadText, uint32_t currentId)
{
    if (!CanRun()) {
        return currentId;
    }
    const int32_t k = KeyOf(key);
    if (GetPreviousPageId() != OwnId()) {
        valid = SetUpHold() ? 1 : 0;
    }
    if (valid == 0) {
        return currentId;
    }
    FindHoldWayPoint();
    ShowTitle();
    SendLabels(kLabels, McduColourCode::White);
    ShowValues();
    if (temporaryHold != 0) {
        ShowEraseInsert();
    } else {
        ShowReturnPrompt();
    }
    SetScratchPad(scratchpadText);
    ApplyKey(k);
    if (k == 0) {
        keyReleased = 1;
    }
    if (keyReleased == 0) {
        return currentId;
    }
    if (k == kEraseKey || k == kInsertKey) {
        if (temporaryHold != 0) {
            if (k == kEraseKey) {
                routeManager->EraseTempHold();
            } else {
                routeManager->InsertTempHold();
            }
            temporaryHold = 0;
        }
        return static_cast<uint32_t>(FlightPlanId());
    }
    return currentId;
}

// ---- Setting the hold up on entry ----

bool CHoldPage::SetUpHold()
{
    holdWayPoint = nullptr;
    temporaryHold = 0;
    if (!routeManager->GetWayPointData(record->LateralRevisionSlot, revisedPoint)) {
        return false;
    }
    if (routeManager->IsFromWayPoint(revisedPoint.unique_id) && !CreatePposHoldPoint()) {
        return false;
    }
    if (IsHoldOrDeccelKind(revisedPoint.type)) {
        temporaryHold = 0;
    } else if (revisedPoint.type == MAPPWPT) {
        routeManager->InsertHoldWayPoint(revisedPoint.unique_id, true, "HOLD");
    } else if (routeManager->InsertHoldWayPoint(revisedPoint.unique_id) >= 0) {
        temporaryHold = secondaryPlan == 0 ? 1 : 0;
    }
    if (performanceManager != nullptr) {
        performanceManager->ComputeHoldExitTime();
    }
    return true;
}

bool CHoldPage::CreatePposHoldPoint()
{
    const FmgsHostInputs& host = record->HostInputs;
    const double course = host.SecCheckMode == kTrackSourceCourse ? record->AircraftCourse
                                                                   : Angle180To360(host.AircraftTrack);
    const GeoPoint aircraft{host.AircraftLongitude, host.AircraftLatitude};
    GeoPoint ahead{};
    if (!PositionFromCourseAndDistance(aircraft, course, kPposHoldDistance, ahead)) {
        Log("CHoldPage::CreatePposHoldPoint->No point ahead of the aircraft on course %f", course);
        return false;
    }
    waypoint point{};
    SafeCopy(point.ident, "PPOS", sizeof(point.ident));
    SafeCopy(point.airway, "HOLD", sizeof(point.airway));
    point.aux_index = -1;
    point.alt_constraint = kPposConstraint;
    point.type = TMPPPOS;
    point.pof = kPposPhase;
    point.lat = point.orig_lat = ahead.Latitude;
    point.lon = point.orig_lon = ahead.Longitude;
    point.tgt_alt = host.AircraftAltitude;
    point.tgt_ias_spd = record->AircraftTas;
    point.database_id = kPposDataBaseId;
    if (routeManager->InsertThisWayPoint(point, 1) < 0) {
        return false;
    }
    waypoint inserted{};
    if (!routeManager->GetWayPointData(1, inserted)) {
        return false;
    }
    CWayPoint* const created = routeManager->AcquireWayPoint(inserted.unique_id);
    if (created == nullptr) {
        return false;
    }
    // Turn and constraint data reset first: clearing the constraints also resets the target.
    created->ClearTurnPoints();
    created->ClearConstraints();
    created->SetTgtVtas(record->AircraftTas);
    created->SetTgtAlt(host.AircraftAltitude, static_cast<waypoint_pof>(kPposPhase));
    created->SetPredAlt(host.AircraftAltitude);
    created->SetCourse(course * kDegreesToRadians);
    created->SetLegStartPoint(GeoPosition{aircraft.Longitude, aircraft.Latitude, 0.0});
    created->SetDistFromPrev(kPposHoldDistance);
    record->LateralRevisionSlot = 1;
    record->LateralRevisionId = 0;
    return routeManager->GetWayPointData(1, revisedPoint);
}

void CHoldPage::FindHoldWayPoint()
{
    CWayPoint* const revised = routeManager->AcquireWayPoint(revisedPoint.unique_id);
    if (IsHoldKind(revisedPoint.type)) {
        holdWayPoint = revised;
    } else {
        holdWayPoint = revised != nullptr ? routeManager->AcquireWayPoint(revised->GetHoldId()) : nullptr;
    }
}

// ---- Screen ----

void CHoldPage::ShowTitle()
{
    if (revisedPoint.type == DATABASE_HOLD_WYPT) {
        SendTitleAt(1, Item("DATABASE HOLD AT", McduColourCode::White, 0, 0, 0));
    } else if (revisedPoint.type == HOLD_FIX_WAYPOINT) {
        SendTitle(Item("HOLD AT", McduColourCode::White, 0, 0, 0));
    } else {
        SendTitleAt(1, Item("COMPUTED HOLD AT", McduColourCode::White, 0, 0, 0));
    }
    char text[sizeof(revisedPoint.ident) + 1]{};
    if (holdWayPoint != nullptr) {
        SafeCopy(text, holdWayPoint->GetHoldText(), sizeof(text));
    } else {
        std::memcpy(text, revisedPoint.ident, strnlen(revisedPoint.ident, sizeof(revisedPoint.ident)));
    }
    AddToTitle(Item(text, McduColourCode::Green, 0, 0, 18));
}

void CHoldPage::ShowValues()
{
    if (holdWayPoint == nullptr) {
        SendText(Item("---", kValueColour, 1, 0, 0));
        SendText(Item("R", kValueColour, 1, 1, 0));
        SendText(Item("---/---", kValueColour, 1, 2, 5));
        SendText(Item("----  ----", kValueColour, 1, 4, 7));
        return;
    }
    inboundCourse = holdWayPoint->GetHoldInboundCourse();
    trueInboundCourse = inboundCourse;
    magneticInboundCourse = Normalise360(trueInboundCourse - holdWayPoint->GetMagVar());
    holdTime = holdWayPoint->GetHoldTime();
    legLength = holdWayPoint->GetHoldLegLength();
    SafeCopy(turnText, holdWayPoint->GetHoldTurnText(), sizeof(turnText));

    McduTextItem course = Item("", kValueColour, 1, 0, 0);
    SendFormatted(course, "%d", plat::SaturateToInt(magneticInboundCourse + 0.5));
    SendText(Item(turnText, kValueColour, 1, 1, 0));
    McduTextItem time = Item("", kValueColour, 1, 2, 1);
    SendFormatted(time, "%3.1f/", holdTime / 60.0);
    McduTextItem distance = Item("", McduColourCode::Green, 0, 2, 5);
    SendFormatted(distance, "%3.1f", legLength * kMetresToNm);
    ShowLastExit();
    if (holdWayPoint->IsHoldModified()) {
        SendText(Item("REVERT TO", McduColourCode::White, 0, 1, 15, 1));
        McduTextItem revert = Item("", McduColourCode::Green, 1, 1, 15);
        SendFormatted(revert, revisedPoint.type == DATABASE_HOLD_WYPT ? "DATABASE%c" : "COMPUTED%c", '}');
    }
}

void CHoldPage::ShowLastExit()
{
    const double fuel = record->HoldExitFuel / 1000.0;
    if (!(fuel > kNoExitFuel)) {
        SendText(Item("----", McduColourCode::Green, 1, 4, 7));
        SendText(Item("----", McduColourCode::Green, 1, 4, 13));
        return;
    }
    char clock[kTimeTextSize];
    FormatTime(clock, sizeof(clock), record->HoldExitTime);
    McduTextItem time = Item("", McduColourCode::Green, 1, 4, 7);
    SendFormatted(time, "%s", clock);
    McduTextItem exitFuel = Item("", McduColourCode::Green, 1, 4, 13);
    SendFormatted(exitFuel, "%3.1f", fuel);
}

// ---- Keys ----

void CHoldPage::ApplyKey(int32_t key)
{
    if (holdWayPoint == nullptr) {
        return;
    }
    switch (key) {
    case kCourseKey:
        ModifyInboundCourse();
        break;
    case kTurnKey:
        ModifyDirection();
        break;
    case kTimeKey:
        ModifyTime();
        break;
    case kRevertKey:
        holdWayPoint->RestoreHoldDefaults();
        break;
    default:
        break;
    }
}

void CHoldPage::ModifyInboundCourse()
{
    if (scratchPad.Present == 0) {
        return;
    }
    if (!GetScratchPadInteger(&scratchPad) || scratchPad.IntValue < 0 || scratchPad.IntValue > 360) {
        SendFormatError();
        return;
    }
    const double variation = terrain.GetMagVar(holdWayPoint->GetLat(), holdWayPoint->GetLong());
    // Rounded half up (floor, so that a course just west of north rounds the right way), then
    // brought into 0..359: 358 with 5 east is 003, 001 with 3 west is 358, 359.6 is 000.
    const double rounded = std::floor(scratchPad.IntValue + variation + 0.5);
    const int32_t trueCourse = plat::SaturateToInt(CRouteManager::WrapCourse(rounded));
    holdWayPoint->SetHoldCourse(trueCourse);
    if (holdWayPoint->IsHoldInProgress()) {
        routeManager->InitialiseHoldPatern(holdWayPoint);
        Log("CHoldPage::ModifyInbndCrs->with new course of %d", trueCourse);
    }
}

void CHoldPage::ModifyDirection()
{
    if (scratchPad.Present == 0 || std::strlen(scratchPad.Text) != 1) {
        SendFormatError();
        return;
    }
    const char turn = scratchPad.Text[0];
    if (turn == 'L' || turn == 'R') {
        holdWayPoint->SetHoldTurn(turn == 'L');
    } else {
        SendFormatError();
    }
    if (holdWayPoint->IsActiveHold()) {
        routeManager->InitialiseHoldPatern(holdWayPoint);
        Log("CHoldPage::ModifyDirection->with new time of %c", turn);
    }
}

void CHoldPage::ModifyTime()
{
    double minutes = 0.0;
    if (scratchPad.Present == 0 || !GetDecimal(scratchPad.Text, &minutes)) {
        return;
    }
    const double seconds = minutes * 60.0;
    if (!(seconds >= kShortestHold)) {
        SetMessage("TOO SHORT A HOLD");
        return;
    }
    if (!(seconds <= kLongestHold)) {
        SetMessage("TOO LONG A HOLD");
        return;
    }
    holdWayPoint->SetHoldTime(seconds);
    if (holdWayPoint->IsActiveHold()) {
        routeManager->InitialiseHoldPatern(holdWayPoint);
        Log("CHoldPage::ModifyTime->with new time of %d", plat::SaturateToInt(seconds));
    }
}
