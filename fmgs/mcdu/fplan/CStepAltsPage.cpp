// The STEP ALTS page: drawing, the position and level entries, removal and the per-cycle check.
#include "fmgs/mcdu/fplan/CStepAltsPage.h"

#include "base/record/McduRecords.h"
#include "base/text/TextFunctions.h"
#include "fmgs/mcdu/framework/McduEntryText.h"
#include "fmgs/mcdu/manager/CMcduManagement.h"
#include "fmgs/perf/CPerformanceManager.h"
#include "fmgs/route/CRouteManager.h"
#include "fmgs/route/CWayPoint.h"
#include "platform/Saturate.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

constexpr int32_t kCStepAltsPageBackKey = 6;        // LSK 6L
constexpr int32_t kPromptKey = 12;     // LSK 6R
constexpr int32_t kFirstLevelKey = 7;  // LSK 1R
constexpr int32_t kPdNameKind = 4;
constexpr int32_t kStepNowNm = 20;
constexpr double kStepMargin = 304.495200001218;       // m: 999 ft
constexpr double kTopOfDescentAhead = 92580.2067525;  // m: 50 NM
constexpr int32_t kFieldSize = 12;
constexpr int32_t kOptimumColumns = 10;  // data line 5 from column 14

bool HasStep(const StepAltRecord& step)
{
    return step.PositionEntered != 0 || step.AltitudeEntered != 0;
}

} // namespace

CStepAltsPage::CStepAltsPage()
    : CMcduBasePage("%Z% McduPages QX5251:01 StepAltsPage.cpp $Revision: 1.1 $", CMcduManagement::kHeaderIdent)
{
}

void CStepAltsPage::ResetPage()
{
    if (record != nullptr) {
        record->StepRowOpen[0] = 1;
        std::fill(std::begin(record->StepRowOpen) + 1, std::end(record->StepRowOpen), uint8_t{0});
    }
    prompt = PromptNone;
    noOptimalEnabled = 1;
}

int32_t CStepAltsPage::Update(int32_t key, const char* scratchpadText, int32_t pageId)
{
    if (record == nullptr) {
        return pageId;
    }
    RoutePageInterface& r = *record;
    if (tablesSet == 0) {
        std::fill(std::begin(fieldTypes), std::end(fieldTypes), 0);
        std::fill(std::begin(targets), std::end(targets), 0);
        fieldTypes[FieldTypeIndex(kCStepAltsPageBackKey)] = FieldGoToPageAlways;
        targets[kCStepAltsPageBackKey] = 1;
        tablesSet = 1;
    }
    r.MaxStepAltitude = r.RecMaxFl * 100.0;
    SendTitleAt(0, Item(" STEP ALTS ", McduColourCode::White, 0, 0, 0));
    AddToTitle(Item("FROM ", secondaryPlan != 0 ? McduColourCode::White : McduColourCode::Green, 0, 0, 11));
    if (CruiseFlEntered(r) != 0) {
        char level[7];
        SafeCopy(level, CruiseFlText(r), sizeof(level));
        AddToTitle(Item(level, McduColourCode::White, 0, 0, 17));
    }
    SendText(Item("STEP AT DIST/TIME    ALT", McduColourCode::White, 0, 0, 0, 1));
    SendText(Item("              FUEL  TIME", McduColourCode::White, 0, 4, 0, 1));
    SendText(Item("<RETURN", McduColourCode::White, 1, 5, 0));
    ShowData();
    std::memset(scratchCopy, 0, sizeof(scratchCopy));
    if (scratchpadText != nullptr) {
        std::memcpy(scratchCopy, scratchpadText, strnlen(scratchpadText, sizeof(scratchCopy) - 1));
    }
    SetScratchPad(scratchpadText);
    int32_t next = pageId;
    if (keyReleased != 0 && key < 13) {
        next = HandleKey(key, fields, targets, pageId);
    }
    keyReleased = key == 0 ? 1 : 0;
    if (side == 0 || side == 1) {
        r.ChooserArrowFlag[side] = 0;
    }
    DoKeyAction(key);
    return next;
}

// ---- Screen ----

void CStepAltsPage::ShowData()
{
    if (record == nullptr) {
        return;
    }
    RoutePageInterface& r = *record;
    for (int32_t n = 0; n < kSteps; ++n) {
        ShowRow(n);
    }
    ShowOptimumStep();
    if (prompt == PromptInsert) {
        ShowReturnAndInsert();
    } else if (prompt == PromptUpdate) {
        SendText(Item("UPDATE*", McduColourCode::Cyan, 1, 5, 16));
    }
    if (prompt == PromptNone && r.OptStepAvailable != 0) {
        prompt = PromptInsert;
    }
    for (const StepAltRecord& step : r.StepAlts) {
        if (step.AltitudeEntered != 0) {
            r.LastStepAltitude = step.Altitude;
        }
    }
}

void CStepAltsPage::ShowRow(int32_t n)
{
    const StepAltRecord& step = record->StepAlts[n];
    const bool open = record->StepRowOpen[n] != 0;
    const bool first = n == 0;
    char text[kTextSize];
    if (step.PositionEntered != 0) {
        SafeCopy(text, step.Name, sizeof(step.Name));
        SendText(Item(text, McduColourCode::Cyan, 1, n, 0));
    } else if (open) {
        SendText(Item("[     ]", McduColourCode::Cyan, 1, n, 0));
    }
    // A waypoint the route no longer has is drawn as a step without distance and time.
    CWayPoint* const place = routeManager != nullptr && (step.DistanceValid != 0 || step.TimeValid != 0)
                                 ? routeManager->AcquireWayPoint(step.PlaceUid)
                                 : nullptr;
    const bool distanceValid = step.DistanceValid != 0 && place != nullptr;
    const bool timeValid = step.TimeValid != 0 && place != nullptr;
    bool stepNow = false;
    if (distanceValid && step.AltitudeEntered != 0) {
        const int32_t nm = plat::SaturateToInt(place->GetDistToGo() * kMetresToNm);
        stepNow = nm < kStepNowNm;
        if (stepNow) {
            SafeCopy(text, "STEP NOW", sizeof(text));
        } else {
            SafeSprintf(text, sizeof(text), "% 5d", nm);
        }
        SendText(Item(text, McduColourCode::Green, 0, n, 7));
    } else if (first) {
        SendText(Item("----", McduColourCode::Green, 1, n, 7));
    }
    if (!stepNow) {
        if (distanceValid || first) {
            SendText(Item("/", McduColourCode::Green, 1, n, 12));
        }
        if (timeValid) {
            const int32_t eta = place->GetEta();
            if (eta > 0) {
                FormatTime(text, 6, eta);
            } else {
                SafeCopy(text, "----", sizeof(text));
            }
            SendText(Item(text, McduColourCode::Green, 0, n, 13));
        } else if (first) {
            SendText(Item("----", McduColourCode::Green, 1, n, 13));
        }
    }
    if (step.AltitudeEntered != 0) {
        SafeCopy(text, step.FlText, sizeof(step.FlText));
        SendText(Item(text, McduColourCode::Cyan, 1, n, 19));
    } else if (open) {
        SendText(first ? Item("[   ]", McduColourCode::Cyan, 1, n, 19) : Item("/[   ]", McduColourCode::Cyan, 1, n, 8));
    }
}

void CStepAltsPage::ShowOptimumStep()
{
    const RoutePageInterface& r = *record;
    if (r.OptStepAvailable != 0) {
        SendText(Item("TO OPT PT", McduColourCode::White, 0, 4, 0, 1));
        SendText(Item("NOT YET DONE", McduColourCode::Green, 0, 4, 0));
    }
    char text[kTextSize];
    if (r.OptStepValid != 0) {
        SafeSprintf(text, sizeof(text), "%4.1f  %d", r.OptStepFuel, r.OptStepTime);
    } else if (r.OptStepAvailable == 0 && noOptimalEnabled != 0) {
        SafeCopy(text, "NO OPTIMAL", sizeof(text));
    } else {
        SafeCopy(text, "---.-  ----", sizeof(text));
    }
    // The line ends at column 23: the texts are cut to their ten columns.
    text[kOptimumColumns] = '\0';
    SendText(Item(text, McduColourCode::Green, 0, 4, 14));
}

// ---- Keys ----

void CStepAltsPage::DoKeyAction(int32_t key)
{
    RoutePageInterface& r = *record;
    if (key >= 1 && key <= kSteps) {
        const int32_t n = key - 1;
        const bool clr = (side == 0 || side == 1) && r.ClrPressed[side] != 0 && IsScratchPadClr(scratchCopy);
        if (!clr) {
            DoPosEntry(n);
        } else if (r.StepAlts[n].PositionEntered != 0) {
            if (performanceManager != nullptr) {
                performanceManager->DeleteStep(n);
            }
            RemoveStep(n);
        }
    } else if (key >= kFirstLevelKey && key < kFirstLevelKey + kSteps) {
        DoLevelEntry(key - kFirstLevelKey);
    } else if (key == kPromptKey && prompt == PromptInsert) {
        prompt = PromptUpdate;
    }
}

bool CStepAltsPage::IsStepAltitudeAllowed(int32_t n, double altitude, const char* text)
{
    RoutePageInterface& r = *record;
    if (CruiseFlEntered(r) == 0) {
        return false;
    }
    const double reference = n == 0 ? r.CruiseAltitude : r.StepAlts[n - 1].Altitude;
    const bool afterDescent = n > 0 && r.StepAlts[n - 1].Descent != 0;
    const bool below = altitude < reference - kStepMargin;
    const bool above = altitude > reference + kStepMargin;
    if (!(below || (!afterDescent && above))) {
        FormatHelpText("Flt Lvl entered >%s< not alowed for current step alt %f", text, reference);
        return false;
    }
    r.StepAlts[n].Descent = altitude < reference ? 1 : 0;
    return true;
}

bool CStepAltsPage::CheckLevel(int32_t n, double altitude, const char* text, const char* refusedFormat)
{
    if (!IsStepAltitudeAllowed(n, altitude, text)) {
        FormatHelpText(refusedFormat, text);
        SendNotAllowed();
        return false;
    }
    if (altitude * kMetresToFeet > record->MaxStepAltitude) {
        SetColourMessage("STEP ABOVE MAX FL", McduMessageColour::White);
        FormatHelpText("Flt Lvl entered >%s< above MAX FL %f", text, record->MaxStepAltitude);
        return false;
    }
    return true;
}

void CStepAltsPage::StoreLevel(StepAltRecord& step, double altitude)
{
    FormatFlightLevel(step.FlText, sizeof(step.FlText), altitude);
    step.Altitude = altitude;
    step.AltitudeEntered = 1;
}

void CStepAltsPage::DoPosEntry(int32_t n)
{
    RoutePageInterface& r = *record;
    StepAltRecord& step = r.StepAlts[n];
    LogText("CStepAltsPage::DoPosEntry---------------> Start Position Entry <--------------");
    if (r.StepRowOpen[n] == 0 || scratchCopy[0] == '\0') {
        return;
    }
    const EntryText entry(scratchCopy);
    int32_t slashes = 0;
    for (int32_t i = 0; i < entry.Length(); ++i) {
        slashes += entry[i] == '/' ? 1 : 0;
    }
    char parts[3][kFieldSize]{};
    for (int32_t i = 0; i <= std::min(slashes, 2); ++i) {
        GetTextField(entry.Get(), parts[i], kFieldSize, i);
    }
    const char* waypointName = parts[0];
    const char* distanceText = nullptr;
    const char* levelText = nullptr;
    if (slashes == 0) {
        if (step.AltitudeEntered == 0) {
            SetHelpText("expected WAYPOINT/FLVL or Flt Lvl Not yet entered for this step");
            return;
        }
    } else {
        if (step.PositionEntered != 0 && step.AltitudeEntered != 0) {
            SetHelpText("Can only change the position and Alt seperately for existing step");
            return;
        }
        if (slashes == 1) {
            const bool distance = parts[1][0] == '-' || parts[1][0] == '+';
            (distance ? distanceText : levelText) = parts[1];
        } else {
            distanceText = parts[1];
            levelText = parts[2];
        }
    }
    if (routeManager == nullptr || !routeManager->IsCruiseWayPoint(waypointName)) {
        FormatHelpText("Waypoint >%s< not part of the cruise flight plan (yet)", waypointName);
        return;
    }
    double altitude = 0.0;
    if (levelText != nullptr && (!GetFlightLevel(levelText, &altitude) ||
                                 !CheckLevel(n, altitude, levelText, "Flt Lvl entered >%s< not alowed for current step alt"))) {
        return;
    }
    int32_t distance = 0;
    if (distanceText != nullptr && !GetIntegerUpTo999(distanceText, &distance)) {
        SendFormatError();
        return;
    }
    const bool moveOnly = slashes == 0;
    if (distanceText != nullptr) {
        SafeSprintf(step.Name, sizeof(step.Name), "PD%0d", NextEntryNumber(kPdNameKind));
        step.Distance = distance * kNmToMetres;
        step.DistanceEntered = 1;
    } else {
        SafeCopy(step.Name, waypointName, sizeof(step.Name));
    }
    step.PlaceUid = routeManager->FindUniqueIdByName(waypointName);
    step.PositionEntered = 1;
    step.DistanceValid = 1;
    step.TimeValid = 1;
    if (levelText != nullptr) {
        StoreLevel(step, altitude);
    }
    if (performanceManager != nullptr) {
        if (moveOnly) {
            performanceManager->MoveStep(n, 0);
        } else if (!performanceManager->EnterStep(n)) {
            // The level stays; the position goes.
            step.PositionEntered = 0;
            step.DistanceValid = 0;
            step.TimeValid = 0;
            std::memset(step.Name, 0, sizeof(step.Name));
            SetColourMessage("NO STEP AT THIS POS", McduMessageColour::White);
        }
        performanceManager->StepAltsChanged();
        performanceManager->SetRouteChanged();
    }
    if (n < kSteps - 1) {
        r.StepRowOpen[n + 1] = 1;
    }
    LogText("CStepAltsPage::DoPosEntry---------------> End Position Entry <--------------");
}

void CStepAltsPage::DoLevelEntry(int32_t n)
{
    RoutePageInterface& r = *record;
    StepAltRecord& step = r.StepAlts[n];
    if (n > 0 && r.StepRowOpen[n] == 0) {
        return;
    }
    if (n > 0 && step.PositionEntered == 0) {
        SetHelpText("Flt Lvl entry only allowed for Line 1 or a change to an existing entry");
        return;
    }
    double altitude = 0.0;
    if (!GetFlightLevel(scratchCopy, &altitude)) {
        SetHelpText("Left LSK for Place & Flvl, Right LSK for Flight Level only");
        return;
    }
    const EntryText text(scratchCopy);
    if (!CheckLevel(n, altitude, text.Get(), "Flt Lvl entered >%s< not allowed for current step alt")) {
        return;
    }
    StoreLevel(step, altitude);
    if (performanceManager == nullptr) {
        return;
    }
    if (n > 0) {
        performanceManager->ReapplyStep(n);
        return;
    }
    performanceManager->StepAltsChanged();
    if (step.PositionEntered != 0) {
        performanceManager->ReapplyStep(n);
    }
}

// ---- Removal and the per-cycle check ----

void CStepAltsPage::RemoveStep(int32_t n)
{
    if (record == nullptr || n < 0 || n >= kSteps) {
        return;
    }
    RoutePageInterface& r = *record;
    r.StepAlts[n] = StepAltRecord{};
    for (int32_t i = n + 1; i < kSteps; ++i) {
        r.StepAlts[i - 1] = r.StepAlts[i];
        if (performanceManager != nullptr && HasStep(r.StepAlts[i - 1])) {
            performanceManager->RenumberStep(i - 1, i);
        }
    }
    r.StepAlts[kSteps - 1] = StepAltRecord{};
    r.StepRowOpen[0] = 1;
    for (int32_t i = 1; i < kSteps; ++i) {
        r.StepRowOpen[i] = HasStep(r.StepAlts[i - 1]) ? 1 : 0;
    }
}

void CStepAltsPage::CheckSteps()
{
    if (record == nullptr || routeManager == nullptr) {
        return;
    }
    // From the last record down, so that a removal never moves an unchecked record past the loop.
    for (int32_t n = kSteps - 1; n >= 0; --n) {
        const int32_t uid = record->StepAlts[n].StepWaypointUid;
        if (uid <= 0) {
            continue;
        }
        CWayPoint* const point = routeManager->AcquireWayPoint(uid);
        if (point == nullptr) {
            if (performanceManager != nullptr) {
                performanceManager->DeleteStep(n);
            }
            RemoveStep(n);
            SetColourMessage("STEP DELETED", McduMessageColour::White);
        } else if (point->IsFromWayPoint()) {
            RemoveStep(n);
        }
    }
}

// ---- Operations without a caller ----

bool CStepAltsPage::IsTopOfDescentFarAhead()
{
    return routeManager != nullptr && routeManager->GetDistanceToTopOfDescent() > kTopOfDescentAhead;
}

bool CStepAltsPage::QueryPredictionStatus(uint32_t& mask)
{
    if (record == nullptr || performanceManager == nullptr ||
        std::none_of(std::begin(record->StepAlts), std::end(record->StepAlts), HasStep)) {
        return false;
    }
    return performanceManager->GetPredictionStatus(mask);
}

void CStepAltsPage::BeginStepEntry() {}

void CStepAltsPage::EndStepEntry() {}
