#include "fmgs/mcdu/fplan/RtaPage.h"

#include "base/record/GenericSimSharedMemory.h"
#include "base/text/TextFunctions.h"
#include "fmgs/mcdu/framework/McduEntryText.h"
#include "fmgs/perf/CPerformanceManager.h"
#include "fmgs/records/McduPageIds.h"
#include "fmgs/route/CRouteManager.h"
#include "fmgs/route/CWayPoint.h"
#include "platform/Saturate.h"

#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

constexpr int32_t kRtaPageFieldTypes[CMcduBasePage::kLskCount] = {};

const char kRtaPageLabels[CMcduBasePage::kLskCount][CMcduBasePage::kTextSize] = {
    "                        ", "                        ",
    " MANAGED                ", "                        ",
    " ACTUAL MODE            ", "                        ",
    "                        ", "                        ",
    "                        ", "                        ",
    "                        ", "<RETURN                 ",
};

constexpr int64_t kDaySeconds = 86400;
constexpr int32_t kMaxShownError = 3559;  // s: "59:19"
constexpr double kMinShownSpeed = 1.0;    // m/s
constexpr uint32_t kRtaAt = 2;

// The waypoint kinds that may carry an RTA: SID, STAR, standard, hold fix, crossing and computed
// waypoints, kinds 35 to 44, and the temporary alternate and destination.
bool TakesRta(int32_t kind)
{
    switch (kind) {
    case 0: case 2: case 6: case 22: case 23: case 34: case 46: case 47:
        return true;
    default:
        return kind >= 35 && kind <= 44;
    }
}

char SignCharacter(int32_t sign)
{
    return sign > 0 ? '+' : sign < 0 ? '-' : ' ';
}

uint32_t ToClock(int64_t seconds)
{
    constexpr int64_t kMax = std::numeric_limits<uint32_t>::max();
    return static_cast<uint32_t>(seconds < 0 ? 0 : seconds > kMax ? kMax : seconds);
}

// Midnight (UTC) of the day that holds the clock time.
int64_t DayStart(int64_t seconds)
{
    const int64_t remainder = seconds % kDaySeconds;
    return seconds - (remainder < 0 ? remainder + kDaySeconds : remainder);
}

} // namespace

RtaPage::RtaPage()
    : CMcduBasePage("%Z% McduPages QX5280:01 RtaPage.cpp $Revision: 1.1 $",
                    "%Z% McduPages QX5280:02 RtaPage.h $Revision: 1.1 $")
{
    std::memcpy(fieldTypes, kRtaPageFieldTypes, sizeof(fieldTypes));
}

CWayPoint* RtaPage::RtaWayPoint()
{
    if (routeManager == nullptr || record == nullptr || record->Rta.RtaWaypointId < 0) {
        return nullptr;
    }
    return routeManager->AcquireWayPoint(record->Rta.RtaWaypointId);
}

void RtaPage::TellPerformanceCleared()
{
    if (performanceManager != nullptr) {
        performanceManager->ClearRta();
        performanceManager->SetRouteChanged();
    }
}

void RtaPage::CheckRtaCleared()
{
    if (record == nullptr || record->Rta.RtaTimeEntered == 0) {
        return;
    }
    const CWayPoint* const point = RtaWayPoint();
    if (point != nullptr && !point->IsRtaSet()) {
        ResetRta();
        TellPerformanceCleared();
    }
}

void RtaPage::ResendRta()
{
    if (record == nullptr || performanceManager == nullptr || record->Rta.RtaTimeEntered == 0 ||
        record->Rta.RtaWaypointSet == 0) {
        return;
    }
    performanceManager->SetRta(record->Rta);
    performanceManager->SetRouteChanged();
}

void RtaPage::ResetRta()
{
    if (record == nullptr) {
        return;
    }
    RtaBlock& rta = record->Rta;
    rta.RtaWaypointSet = 0;
    rta.RtaTimeEntered = 0;
    rta.RtaTime = 0;
    std::memset(rta.reserved8, 0, sizeof(rta.reserved8));
    rta.RtaWaypointEta = 0;
    rta.RtaWaypointId = -1;
    rta.RtaKind = kRtaAt;
    std::memset(rta.RtaTimeText, 0, sizeof(rta.RtaTimeText));
}

void RtaPage::DeleteRta()
{
    if (record == nullptr || record->Rta.RtaWaypointSet == 0) {
        return;
    }
    CWayPoint* const point = RtaWayPoint();
    if (point != nullptr) {
        point->ClearRta();
    }
    ResetRta();
    TellPerformanceCleared();
}

// ---- Display ----

void RtaPage::ShowSpeedTarget()
{
    double speed = 0.0;
    double mach = 0.0;
    switch (record->HostInputs.FlightPhase) {
    case FmgsPhase::Preflight: case FmgsPhase::TakeOff: case FmgsPhase::Climb: case FmgsPhase::GoAround:
        speed = record->ManagedClimbSpeed;
        mach = record->ManagedClimbMach;
        break;
    case FmgsPhase::Cruise:
        speed = record->ManagedCruiseSpeed;
        mach = record->ManagedCruiseMach;
        break;
    case FmgsPhase::Descent: case FmgsPhase::Approach:
        speed = record->DescentPredictionSpeed;
        mach = record->ManagedDescentMach;
        break;
    default:
        break;
    }
    McduTextItem item = Item("", McduColourCode::Cyan, 0, 1, 1);
    if (speed > kMinShownSpeed) {
        SendFormatted(item, "%3d/", plat::SaturateToInt(speed * kMsToKnots));
    }
    item.Column = 5;
    SendFormatted(item, ".%2d", plat::SaturateToInt(mach * 100.0));
}

void RtaPage::ShowTimeLine()
{
    const bool preflight = record->HostInputs.FlightPhase == FmgsPhase::Preflight;
    SendText(Item(preflight ? "ETT" : "UTC", McduColourCode::White, 0, 5, 19, 1));
    if (!preflight) {
        SendText(Item(FormatHoursMinutesSeconds(record->HostInputs.CurrentTime), McduColourCode::Green, 1, 5, 16));
    } else if (record->Rta.EttEntered != 0) {
        const EntryText text(record->Rta.EttText, sizeof(record->Rta.EttText));
        SendText(Item(text.Get(), McduColourCode::Magenta, 1, 5, 15));
    } else {
        SendText(Item("[     ]*", McduColourCode::Cyan, 1, 5, 16));
    }
}

void RtaPage::ShowData()
{
    if (record == nullptr) {
        return;
    }
    RtaBlock& rta = record->Rta;
    CWayPoint* const point = rta.RtaWaypointSet != 0 ? RtaWayPoint() : nullptr;
    if (rta.RtaWaypointSet != 0) {
        SendText(Item("AT       DIST     RTA", McduColourCode::White, 0, 0, 1, 1));
        const EntryText name(rta.RtaWaypointName, sizeof(rta.RtaWaypointName));
        SendText(Item(name.Get(), McduColourCode::Cyan, 1, 0, 1));
        if (point != nullptr && point->GetDistToGo() >= 0.0) {
            McduTextItem distance = Item("", McduColourCode::Cyan, 1, 0, 9);
            SendFormatted(distance, "% 5d", plat::SaturateToInt(point->GetDistToGo() * kMetresToNm));
        }
    } else {
        SendText(Item("AT", McduColourCode::White, 0, 0, 1, 1));
        SendText(Item("[     ]", McduColourCode::Cyan, 1, 0, 1));
    }
    if (rta.RtaTimeEntered != 0) {
        const EntryText text(rta.RtaTimeText, sizeof(rta.RtaTimeText));
        SendText(Item(text.Get(), McduColourCode::Green, 1, 0, 15));
    } else if (rta.RtaWaypointSet != 0) {
        SendText(Item("[     ]*", McduColourCode::Cyan, 1, 0, 16));
    }
    ShowSpeedTarget();
    if (point != nullptr) {
        SendText(Item("ETA", McduColourCode::White, 0, 1, 19, 1));
        rta.RtaWaypointEta = ToClock(point->GetEta());
        const char* const eta = rta.RtaWaypointEta != 0 ? FormatHoursMinutesSeconds(rta.RtaWaypointEta) : "-----";
        SendText(Item(eta, McduColourCode::Green, 0, 1, 16));
    }
    SendText(Item(record->HostInputs.SpeedManaged != 0 ? "MANAGED" : "SELECTED", McduColourCode::Cyan, 1, 2, 0));
    if (point != nullptr && point->IsRtaSet() && !point->IsRtaMet()) {
        SendText(Item("RTA ERROR", McduColourCode::White, 0, 2, 15, 1));
        const int64_t error = point->GetRtaError();
        const int64_t shown = std::llabs(error) > kMaxShownError ? kMaxShownError : std::llabs(error);
        McduTextItem item = Item("", McduColourCode::Amber, 0, 2, 17);
        SendFormatted(item, "%c%s", error < 0 ? '-' : '+', FormatMinutesSeconds(shown));
    }
    ShowTimeLine();
}

// ---- Entries ----

void RtaPage::EnterWayPoint(const char* entry)
{
    const int32_t slot = routeManager->FindSlotByName(entry);
    CWayPoint* const point = routeManager->GetWayPoint(slot);
    if (point == nullptr) {
        FormatHelpText("Waypoint >%s< not in the flight plan ", entry);
        SendNotAllowed();
        return;
    }
    if (!TakesRta(point->GetType())) {
        char ident[sizeof(waypoint{}.ident) + 1]{};
        SafeCopy(ident, point->GetName(), sizeof(ident));
        FormatHelpText("Waypoint >%s< of type %s not allowed for RTA", ident, point->GetTypeName());
        SendNotAllowed();
        return;
    }
    // The unique id before DeleteRta, which may clear the RTA of this very waypoint.
    const int32_t uniqueId = routeManager->GetSlotUniqueId(slot);
    if (record->Rta.RtaWaypointSet != 0) {
        SetColourMessage("RTA DELETED", 0);
        DeleteRta();
    }
    SafeSprintf(record->Rta.RtaWaypointName, sizeof(record->Rta.RtaWaypointName), "%s", entry);
    record->Rta.RtaWaypointSet = 1;
    record->Rta.RtaWaypointId = uniqueId;
}

void RtaPage::EnterRtaTime(const char* entry)
{
    RtaBlock& rta = record->Rta;
    TimeEntry time{};
    if (rta.RtaWaypointSet == 0 || !GetTime(entry, &time)) {
        return;
    }
    rta.RtaKind = time.Sign > 0 ? CWayPoint::kRtaAtOrAfter : time.Sign < 0 ? CWayPoint::kRtaAtOrBefore : kRtaAt;
    SafeSprintf(rta.RtaTimeText, sizeof(rta.RtaTimeText), "%c%02d:%02d:%02d", SignCharacter(time.Sign), time.Hours,
                time.Minutes, time.Seconds);
    rta.RtaTimeEntered = 1;
    CWayPoint* const point = RtaWayPoint();
    if (point == nullptr) {
        return;
    }
    // The entered time of day on the ETA's day or on the day after, whichever is nearer the ETA
    // (the later one on a tie).
    const int64_t eta = point->GetEta();
    const int64_t sameDay = DayStart(eta) + time.TotalSeconds;
    const int64_t nextDay = sameDay + kDaySeconds;
    rta.RtaTime = ToClock(std::llabs(nextDay - eta) <= std::llabs(sameDay - eta) ? nextDay : sameDay);
    point->SetRta(plat::SaturateToInt32(rta.RtaTime), static_cast<int32_t>(rta.RtaKind));
    if (performanceManager != nullptr) {
        performanceManager->SetRta(rta);
        performanceManager->SetRouteChanged();
    }
}

void RtaPage::EnterTakeOffTime(const char* entry)
{
    RtaBlock& rta = record->Rta;
    TimeEntry time{};
    if (record->HostInputs.FlightPhase != FmgsPhase::Preflight || !GetTime(entry, &time)) {
        return;
    }
    // The entered time of day (0 to 23:59:59) on the UTC day of the clock, which therefore lies
    // within a day of it: no other day is tried.
    const int64_t now = record->HostInputs.CurrentTime;
    rta.EstimatedTakeOffTime = ToClock(DayStart(now) + time.TotalSeconds);
    SafeSprintf(rta.EttText, sizeof(rta.EttText), "%c%02d:%02d:%02d", SignCharacter(time.Sign), time.Hours,
                time.Minutes, time.Seconds);
    rta.EttEntered = 1;
}

int32_t RtaPage::Update(int32_t key, const char* scratchpadText, int32_t pageId)
{
    SendTitle(Item("RTA", McduColourCode::White, 1, 0, 0));
    SendLabels(kRtaPageLabels, McduColourCode::White);
    ShowData();
    SetScratchPad(scratchpadText);
    int32_t next = pageId;
    if (keyReleased != 0 && record != nullptr && routeManager != nullptr && scratchPad.Present != 0) {
        if (key == static_cast<int32_t>(McduKeyCode::LskL1)) {
            EnterWayPoint(scratchPad.Text);
        } else if (key == static_cast<int32_t>(McduKeyCode::LskR1)) {
            EnterRtaTime(scratchPad.Text);
        } else if (key == static_cast<int32_t>(McduKeyCode::LskR6)) {
            EnterTakeOffTime(scratchPad.Text);
        }
    }
    if (keyReleased != 0 && key == static_cast<int32_t>(McduKeyCode::LskL6)) {
        next = static_cast<int32_t>(McduPageId::FlightPlanPage);
    }
    keyReleased = key == 0 ? 1 : 0;
    return next;
}
