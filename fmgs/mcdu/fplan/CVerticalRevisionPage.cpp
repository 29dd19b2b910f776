// The VERT REV AT page.
#include "fmgs/mcdu/fplan/CVerticalRevisionPage.h"

#include "base/record/McduRecords.h"
#include "base/text/TextFunctions.h"
#include "fmgs/mcdu/framework/McduEntryText.h"
#include "fmgs/mcdu/manager/CMcduManagement.h"
#include "fmgs/perf/CPerformanceManager.h"
#include "fmgs/records/McduPageIds.h"
#include "fmgs/route/CRouteManager.h"
#include "fmgs/route/CWayPoint.h"
#include "fmgs/route/WaypointVocabulary.h"
#include "platform/Saturate.h"

#include <cmath>
#include <cstring>

namespace {

constexpr int32_t kSpeedLimitKey = 2;
constexpr int32_t kSpeedConstraintKey = 3;
constexpr int32_t kMachKey = 4;
constexpr int32_t kWindKey = 5;
constexpr int32_t kClimbLimitKey = 6;
constexpr int32_t kRtaKey = 8;
constexpr int32_t kAltitudeConstraintKey = 9;
constexpr int32_t kEndWaypointKey = 10;
constexpr int32_t kStepAltsKey = 11;
constexpr int32_t kDescentLimitKey = 12;
constexpr int32_t kNameSize = 12;

constexpr int32_t kActiveTargets[CVerticalRevisionPage::TargetCount] = {
    McduPageId::WindClimbPage, McduPageId::CWindCruisePage, McduPageId::WindDescentPage,
    McduPageId::FlightPlanPage, McduPageId::CStepAltsPage, McduPageId::RtaPage};
constexpr int32_t kSecondaryTargets[CVerticalRevisionPage::TargetCount] = {
    McduPageId::SecWindClimbPage, McduPageId::SecCWindCruisePage, McduPageId::SecWindDescentPage,
    McduPageId::SecFlightPlanPage, McduPageId::SecCStepAltsPage, McduPageId::RtaPage};

bool IsClimbPhase(int32_t pof)
{
    return pof == POF_TAKEOFF || pof == POF_RUNWAY || pof == POF_CLIMB;
}
bool IsCruisePhase(int32_t pof)
{
    return pof == POF_CRUISE || pof == POF_CLIMB_LEVEL;
}
bool IsDescentPhase(int32_t pof)
{
    return pof == POF_DESCENT || pof == POF_APPROACH || pof == POF_DESCENT_LEVEL;
}
// The page also shows an ignored constraint (7).
bool HasAltitudeConstraint(int32_t code)
{
    return HasAltConstraintCode(code) || code == CSTR_IGNORE;
}

} // namespace

CVerticalRevisionPage::CVerticalRevisionPage()
    : CMcduBasePage("%Z% McduPages QX5250:01 VerticalRevisionPage.cpp $Revision: 1.1 $", CMcduManagement::kHeaderIdent)
{
}

bool CVerticalRevisionPage::ShowReturnPrompt()
{
    return SendText(Item("<RETURN", McduColourCode::White, 1, 5, 0));
}

void CVerticalRevisionPage::EnterPage()
{
    const int32_t* targets = secondaryPlan != 0 ? kSecondaryTargets : kActiveTargets;
    std::memcpy(revisionTargets, targets, sizeof(revisionTargets));
    limitPending = 0;
    promptShown = 0;
    waypoint revised{};
    revisedId = routeManager != nullptr && routeManager->GetWayPointData(record->VerticalRevisionSlot, revised)
                    ? revised.unique_id
                    : -1;
}

int32_t CVerticalRevisionPage::Update(int32_t key, const char* scratchpadText, int32_t pageId)
{
    if (record == nullptr) {
        return pageId;
    }
    if (GetPreviousPageId() != pageId) {
        EnterPage();
    }
    if (revisedId < 0 || routeManager == nullptr || !routeManager->AcquireWayPoint(point, revisedId)) {
        return pageId;
    }
    DoKeyAction(key);
    SendTitle(Item("VERT REV AT", McduColourCode::White, 0, 0, 0));
    char ident[sizeof(point.ident)];
    SafeCopy(ident, point.ident, sizeof(ident));
    AddToTitle(Item(ident, secondaryPlan != 0 ? McduColourCode::White : McduColourCode::Green, 1, 0, 16));
    SendText(Item(" EFOB=      EXTRA=      ", McduColourCode::White, 0, 0, 0, 1));
    SendText(Item("RTA>", McduColourCode::White, 1, 1, 20));
    SendText(Item("<WIND         STEP ALTS>", McduColourCode::White, 1, 4, 0));
    ShowData();
    SetScratchPad(scratchpadText);
    int32_t next = pageId;
    int32_t target = 0;
    switch (key) {
    case kWindKey:
        target = WindTarget();
        break;
    case kClimbLimitKey:
    case kDescentLimitKey:
        target = revisionTargets[FlightPlan];
        break;
    case kRtaKey:
        target = revisionTargets[Rta];
        break;
    case kStepAltsKey:
        target = revisionTargets[StepAlts];
        break;
    default:
        break;
    }
    if (keyReleased != 0 && target != 0) {
        next = target;
    }
    keyReleased = key == 0 ? 1 : 0;
    if (side == 0 || side == 1) {
        record->ChooserArrowFlag[side] = 1;
    }
    return next;
}

int32_t CVerticalRevisionPage::WindTarget() const
{
    if (IsClimbPhase(point.pof) || point.pof == POF_CLIMB_LEVEL) {
        return revisionTargets[ClimbWind];
    }
    if (point.pof == POF_CRUISE) {
        return revisionTargets[CruiseWind];
    }
    if (IsDescentPhase(point.pof)) {
        return revisionTargets[DescentWind];
    }
    return 0;
}

// ---- Screen ----

void CVerticalRevisionPage::ShowData()
{
    if (record == nullptr) {
        return;
    }
    const RoutePageInterface& r = *record;
    ShowWaypointEfob(0, 6, 1, point);
    SendText(Item(r.DestinationEfob > 0.0 ? "0.8" : "----", McduColourCode::Green, 0, 0, 18, 1));
    if (r.NoPredictions != 0) {
        return;
    }
    if (point.type == RUNWAY_WAYPOINT || point.type == END_RWY_WAYPOINT) {
        ShowSpeedLimit(true);
        return;
    }
    if (IsClimbPhase(point.pof)) {
        ShowSpeedLimit(true);
        ShowSpeedConstraint();
        ShowAltitudeConstraint();
    } else if (IsCruisePhase(point.pof)) {
        ShowConstantMach();
    } else if (IsDescentPhase(point.pof)) {
        ShowSpeedLimit(false);
        ShowSpeedConstraint();
        ShowAltitudeConstraint();
    }
    if (limitPending != 0) {
        SendText(Item("*CLB", McduColourCode::Amber, 1, 5, 0));
        SendText(Item("DES*", McduColourCode::Amber, 1, 5, 20));
        promptShown = 1;
    } else {
        ShowReturnPrompt();
    }
}

void CVerticalRevisionPage::ShowSpeedLimit(bool climb)
{
    const RoutePageInterface& r = *record;
    SendText(Item(climb ? "CLB SPD LIM" : "DSC SPD LIM", McduColourCode::Cyan, 0, 1, 1, 1));
    const double speed = limitPending != 0 ? limitSpeed : climb ? r.ClimbSpeedLimitSpeed : r.DescentSpeedLimitSpeed;
    const double altitude = limitPending != 0 ? limitAltitude
                                              : climb ? r.ClimbSpeedLimitAltitude : r.DescentSpeedLimitAltitude;
    char text[kTextSize];
    SafeSprintf(text, sizeof(text), "%d/%d", plat::SaturateRound(speed * kMsToKnots),
                plat::SaturateToInt((altitude * kMetresToFeet + 5.0) / 10.0) * 10);
    SendText(Item(text, McduColourCode::Green, 1, 1, 0));
}

void CVerticalRevisionPage::ShowSpeedConstraint()
{
    SendText(Item("SPD CSTR", McduColourCode::Cyan, 0, 2, 1, 1));
    if (!HasSpdConstraintCode(point.alt_constraint)) {
        SendText(Item("*[  ]", McduColourCode::Cyan, 1, 2, 0));
        return;
    }
    char text[kTextSize];
    if (point.tgt_ias_spd <= 1.0) {
        SafeSprintf(text, sizeof(text), ".%2d", plat::SaturateToInt(point.tgt_ias_spd * 100.0));
    } else {
        SafeSprintf(text, sizeof(text), "%03d", plat::SaturateRound(point.tgt_ias_spd * kMsToKnots));
    }
    SendText(Item(text, McduColourCode::Magenta, 1, 2, 0));
}

void CVerticalRevisionPage::ShowAltitudeConstraint()
{
    SendText(Item("ALT CSTR", McduColourCode::Cyan, 0, 2, 15, 1));
    if (!HasAltitudeConstraint(point.alt_constraint)) {
        SendText(Item("*[  ]", McduColourCode::Cyan, 1, 2, 18));
        return;
    }
    char text[kTextSize];
    FormatAltitude(text, sizeof(text), point.tgt_alt, record->TakeOffTransitionAltitude);
    SendText(Item(text, McduColourCode::Magenta, 1, 2, 18));
    SendText(Item("ALT ERROR", McduColourCode::Cyan, 0, 3, 15, 1));
    CWayPoint* const live = routeManager->AcquireWayPoint(revisedId);
    if (live != nullptr) {
        SafeSprintf(text, sizeof(text), "%d", plat::SaturateToInt(live->GetConstraintMiss() * kMetresToFeet));
    } else {
        SafeCopy(text, " ", sizeof(text));
    }
    SendText(Item(text, McduColourCode::Green, 1, 3, 18));
}

void CVerticalRevisionPage::ShowConstantMach()
{
    const RoutePageInterface& r = *record;
    SendText(Item("MACH/START WPT", McduColourCode::White, 0, 3, 0, 1));
    char text[kTextSize];
    char ident[sizeof(point.ident)];
    SafeCopy(ident, point.ident, sizeof(ident));
    if (r.CmsMachEntered != 0) {
        SafeSprintf(text, sizeof(text), "%4.3f", r.CmsMach);
        SendText(Item(text, McduColourCode::Green, 1, 3, 0));
    } else {
        SafeSprintf(text, sizeof(text), "*[  ]/%s", ident);
        SendText(Item(text, McduColourCode::Cyan, 0, 3, 0));
    }
    if (r.CmsStartEntered != 0) {
        const char* first = routeManager->GetFirstMachWayPointName();
        char start[sizeof(r.CmsStartWpt)];
        SafeCopy(start, first != nullptr && first[0] != '\0' ? first : r.CmsStartWpt, sizeof(start));
        SafeSprintf(text, sizeof(text), "/%s", start);
        SendText(Item(text, McduColourCode::Green, 1, 3, 4));
    }
    if (r.CmsMachEntered == 0) {
        return;
    }
    SendText(Item("END WPT", McduColourCode::White, 0, 3, 16, 1));
    if (r.CmsEndEntered != 0) {
        const char* last = routeManager->GetLastMachWayPointName();
        SafeCopy(text, last != nullptr ? last : "", 9);
        SendText(Item(text, McduColourCode::Green, 1, 3, 16));
    } else {
        SendText(Item("@@@@@@@", McduColourCode::Amber, 0, 3, 16));
    }
}

// ---- Keys ----

bool CVerticalRevisionPage::IsClrEntry() const
{
    return (side == 0 || side == 1) && record->ClrPressed[side] != 0 && IsScratchPadClr(scratchPad.Text);
}

void CVerticalRevisionPage::TakeLimit(SpeedLimitRecord& limit)
{
    if (limitPending == 0 || promptShown == 0) {
        return;
    }
    limit.AltitudeEntered = 1;
    limit.Altitude = limitAltitude;
    limit.SpeedEntered = 1;
    limit.Speed = limitSpeed;
    limitPending = 0;
}

void CVerticalRevisionPage::DoKeyAction(int32_t key)
{
    if (keyReleased == 0 || key == 0) {
        return;
    }
    RoutePageInterface& r = *record;
    McduScratchPadEntry entry{};
    SafeCopy(entry.Text, scratchPad.Text, sizeof(entry.Text));
    entry.Present = entry.Text[0] != '\0' ? 1 : 0;
    const int32_t slot = routeManager->FindSlotByUniqueId(revisedId);
    switch (key) {
    case kSpeedLimitKey: {
        double speed = 0.0;
        AltitudeConstraintEntry constraint{&entry, 0.0, 0, 0};
        if (entry.Present != 0 && GetSpeedAltitudeConstraint(&entry, &speed, &constraint)) {
            limitPending = 1;
            limitSpeed = speed;
            limitAltitude = constraint.Altitude;
        }
        break;
    }
    case kSpeedConstraintKey:
        if (IsClrEntry()) {
            routeManager->ClearSpdConstraint(slot);
            ResetClr();
        } else if (entry.Present != 0) {
            double speed = 0.0;
            if (GetSpeedConstraint(&entry, &speed)) {
                routeManager->UpdateTgtSpd(slot, speed);
            }
        }
        break;
    case kAltitudeConstraintKey:
        if (IsClrEntry()) {
            routeManager->ClearAltConstraint(slot);
            ResetClr();
        } else if (entry.Present != 0) {
            McduScratchPadEntry slashed{};
            char text[kTextSize];
            SafeCopy(text, entry.Text, 24);
            SafeSprintf(slashed.Text, sizeof(slashed.Text), "/%s", text);
            slashed.Present = 1;
            AltitudeConstraintEntry constraint{&slashed, 0.0, 0, 0};
            if (GetAltitudeConstraint(&constraint)) {
                routeManager->SetTgtAltConstraint(slot, constraint.Altitude, constraint.AtOrAbove != 0,
                                                  constraint.AtOrBelow != 0);
            }
        }
        break;
    case kMachKey:
        if (IsClrEntry()) {
            r.CmsMachEntered = 0;
            r.CmsStartEntered = 0;
            r.CmsEndEntered = 0;
            routeManager->ClearCms();
            ResetClr();
        } else if (point.pof == POF_CRUISE && entry.Present != 0) {
            EnterConstantMach();
            if (performanceManager != nullptr) {
                performanceManager->SetConstantMach();
            }
        }
        break;
    case kEndWaypointKey:
        if (point.pof == POF_CRUISE && entry.Present != 0) {
            EnterEndWaypoint();
        }
        break;
    case kClimbLimitKey:
        TakeLimit(r.ClimbSpeedLimitEntry);
        break;
    case kDescentLimitKey:
        TakeLimit(r.DescentSpeedLimitEntry);
        break;
    default:
        break;
    }
}

void CVerticalRevisionPage::RefuseWaypoint(const char* name)
{
    FormatHelpText("Waypoint %s is either not in the flight plan or is not a cruise segment waypoint", name);
    SendNotAllowed();
}

void CVerticalRevisionPage::EnterEndWaypoint()
{
    const EntryText name(scratchPad.Text);
    if (routeManager->IsCruiseWayPoint(name.Get())) {
        SafeCopy(record->CmsEndWpt, name.Get(), sizeof(record->CmsEndWpt));
        record->CmsEndEntered = 1;
    } else {
        RefuseWaypoint(name.Get());
    }
    if (performanceManager != nullptr) {
        performanceManager->SetConstantMach();
    }
}

// The Mach of field 0; false, with the texts set, for no number or one out of range.
bool CVerticalRevisionPage::ReadMach(const char* text, double* mach)
{
    if (!IsDecimalText(text) || !GetDecimalField(text, mach, 0)) {
        SetHelpText("Expected Entry of .NN/XXX where .NN is Mach number and XXX the end Const Mach waypoint");
        SendFormatError();
        return false;
    }
    if (!(*mach > kLowestMach && *mach < kHighestMach)) {
        FormatHelpText("Mach entry out of range. should be %f to %f", kLowestMach, kHighestMach);
        SetColourMessage("ENTRY OUT OF RANGE", McduMessageColour::White);
        return false;
    }
    return true;
}

bool CVerticalRevisionPage::TakeStartWaypoint(const char* name)
{
    if (!routeManager->IsCruiseWayPoint(name)) {
        RefuseWaypoint(name);
        return false;
    }
    SafeCopy(record->CmsStartWpt, name, sizeof(record->CmsStartWpt));
    record->CmsStartEntered = 1;
    return true;
}

void CVerticalRevisionPage::EnterConstantMach()
{
    RoutePageInterface& r = *record;
    const EntryText text(scratchPad.Text);
    char machPart[kNameSize]{};
    GetTextField(text.Get(), machPart, kNameSize, 0);
    char name[kNameSize]{};
    const bool slash = HasOneSlash(text.Get());
    if (r.CmsMachEntered == 0 && r.CmsStartEntered == 0) {
        const bool named = slash && GetTextField(text.Get(), name, kNameSize, 1) && name[0] != '\0';
        double mach = 0.0;
        if (!ReadMach(machPart, &mach) || (named && !TakeStartWaypoint(name))) {
            return;
        }
        r.CmsMach = mach;
        r.CmsMachEntered = 1;
        if (!named) {
            SafeCopy(r.CmsStartWpt, point.ident, sizeof(r.CmsStartWpt));
        }
        return;
    }
    if (text[0] == '.') {
        double mach = 0.0;
        if (!ReadMach(machPart, &mach)) {
            return;
        }
        r.CmsMach = mach;
        r.CmsMachEntered = 1;
        if (!slash) {
            return;
        }
    }
    if (GetTextField(text.Get(), name, kNameSize, slash ? 1 : 0) && name[0] != '\0') {
        TakeStartWaypoint(name);
    }
}
