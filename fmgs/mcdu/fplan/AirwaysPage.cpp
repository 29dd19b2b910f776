// The AIRWAYS page: the cycle, the VIA and TO entries and the insertion of the legs.
#include "fmgs/mcdu/fplan/AirwaysPage.h"

#include "base/record/GenericSimSharedMemory.h"
#include "base/text/TextFunctions.h"
#include "fmgs/mcdu/framework/McduEntryText.h"
#include "fmgs/route/CRouteManager.h"
#include "fmgs/route/CWayPoint.h"
#include "platform/Saturate.h"

#include <cstdlib>
#include <cstring>

namespace {

constexpr int32_t kToColumn = 17;
constexpr const char* kMismatch = "AWY/WPT MISMATCH";

// A name into a row field: at most 9 characters, blanks removed.
void StoreName(char (&field)[AirwaysPage::kNameSize], const char* text)
{
    SafeCopy(field, text != nullptr ? text : "", AirwaysPage::kNameSize);
    RemoveSpaces(field);
}

// The data record's file name, terminated or not, into the buffer.
const char* CopyPath(char (&path)[ControlBlock::kPathSize + 1], const char (&field)[ControlBlock::kPathSize])
{
    std::memset(path, 0, sizeof(path));
    std::memcpy(path, field, strnlen(field, sizeof(field)));
    return path;
}

// The start fix of a row that starts at a computed intercept: of the new airway's two points
// around it, the one lying towards the destination by the city-pair direction code (0 north ..
// 7 north-west). Another code leaves the fix as it is.
void ChooseStartFix(uint32_t code, const AirwayLegEnd& first, const AirwayLegEnd& second,
                    char (&startFix)[AirwaysPage::kNameSize])
{
    const AirwayLegEnd* chosen = nullptr;
    switch (code) {
    case 0:
    case 1:
    case 7:
        chosen = first.Latitude > second.Latitude ? &first : &second;
        break;
    case 2:
        chosen = first.Longitude > second.Longitude ? &first : &second;
        break;
    case 3:
    case 4:
    case 5:
        chosen = second.Latitude < first.Latitude ? &second : &first;
        break;
    case 6:
        chosen = second.Longitude < first.Longitude ? &second : &first;
        break;
    default:
        return;
    }
    StoreName(startFix, chosen->Name);
}

} // namespace

AirwaysPage::AirwaysPage()
    : CMcduBasePage("%Z% McduPages QX5116:01 AirwaysPage.cpp $Revision: 1.1 $",
                    "%Z% McduPages QX5116:02 AirwaysPage.h $Revision: 1.1 $")
{
}

void AirwaysPage::InitLsk()
{
    // The rows' texts are no entry fields of the base: every key is this page's own.
    ClearKeyTables();
}

const char* AirwaysPage::AirwaysFile()
{
    return CopyPath(path, sharedRecord->control.AirwaysFile);
}

const char* AirwaysPage::InterceptFile()
{
    return CopyPath(path, sharedRecord->control.AirwaysInterceptFile);
}

void AirwaysPage::ResetRows()
{
    for (AirwayRow& row : record->AirwayRows) {
        row = AirwayRow{};
    }
    for (RowRecord& row : rows) {
        row.InterceptComputed = 0;
        row.ToEntered = 0;
    }
    lastToRow = 0;
    airwaysInserted = 0;
}

uint32_t AirwaysPage::Update(uint32_t key, const char* scratchpadText, uint32_t currentId)
{
    if (!CanRun()) {
        return currentId;
    }
    const int32_t k = KeyOf(key);
    InitialiseKeysAndSelectionOnce();
    ownPageId = secondaryPlan != 0 ? kSecId : kActiveId;
    exitPageId = secondaryPlan != 0 ? kSecFlightPlanId : kPreviousPageId;
    if (GetPreviousPageId() != ownPageId) {
        ResetRows();
        const CWayPoint* const destination = routeManager->GetDestinationWayPoint();
        if (destination != nullptr) {
            interceptFinder.SetPosition(destination->GetLat(), destination->GetLong());
        }
    }
    if (rowsInitialised == 0) {
        ResetRows();
        rowsInitialised = 1;
    }
    FollowLateralRevision();
    SendTitleAt(4, Item("AIRWAYS FROM", McduColourCode::White, 0, 0, 0));
    if (routeManager->GetWayPointData(record->LateralRevisionSlot, revised)) {
        const EntryText ident(revised.ident, sizeof(revised.ident));
        AddToTitle(Item(ident.Get(), McduColourCode::Green, 0, 0, 18));
    } else {
        revised = waypoint{};
    }
    SendLabels(kLabels, McduColourCode::White);
    ShowRows();
    SetScratchPad(scratchpadText);
    int32_t result = static_cast<int32_t>(currentId);
    if (keyReleased != 0) {
        result = HandleKeys(k, result);
    }
    if (secondaryPlan != 0 && airwaysInserted != 0 && record->TempFlightPlanPending != 0) {
        InsertTemporaryPlan();
    }
    keyReleased = key == 0 ? 1 : 0;
    return static_cast<uint32_t>(result);
}

int32_t AirwaysPage::HandleKeys(int32_t key, int32_t result)
{
    if (key == kLsk1L) {
        if (airwaysInserted == 0) {
            EnterVia(0);
        }
    } else if (key > kLsk1L && key <= kLsk5L) {
        // A VIA needs the VIA of the row above.
        if (record->AirwayRows[key - 2].ViaSet != 0) {
            EnterVia(key - 1);
        }
    } else if (key == kLsk6L) {
        if (secondaryPlan != 0) {
            return kSecFlightPlanId;
        }
        if (airwaysInserted != 0) {
            // The temporary waypoints stay for the F-PLN page to erase or insert.
            airwaysInserted = 0;
            ResetRows();
            return result;
        }
        rowsInitialised = 0;
        return exitPageId;
    } else if (key == kLsk1R) {
        EnterTo(0);
    } else if (key > kLsk1R && key <= kLsk5R) {
        if (airwaysInserted == 0) {
            EnterTo(key - kLsk1R);
        }
    } else if (key == kLsk6R && airwaysInserted != 0) {
        InsertTemporaryPlan();
        return exitPageId;
    }
    return result;
}

void AirwaysPage::InsertTemporaryPlan()
{
    // The route cycle refreshes the plan's temporary flag only now and then; the legs of this
    // very cycle count too.
    routeManager->UpdateTemporaryFlag();
    if (routeManager->IsTemporaryFlightPlan()) {
        routeManager->InsertTemporaryFlightPlan();
    }
    record->TempFlightPlanPending = 0;
}

// ---- The rows on the screen ----

void AirwaysPage::ShowRows()
{
    int32_t count = 0;
    for (int32_t i = 0; i < kRows; ++i) {
        const AirwayRow& row = record->AirwayRows[i];
        if (row.ViaSet == 0) {
            continue;
        }
        ++count;
        const EntryText via(row.ViaText, sizeof(row.ViaText));
        SendText(Item(via.Get(), McduColourCode::Green, 1, i, 0));
        SendText(Item("TO", McduColourCode::White, 0, i, 18, 1));
        const EntryText to(row.ToText, sizeof(row.ToText));
        SendText(Item(row.ToSet != 0 ? to.Get() : "[   ]", McduColourCode::Cyan, rows[i].ToEntered, i, kToColumn));
    }
    if (airwaysInserted == 0) {
        if (count < kRows) {
            SendText(Item("[   ]", McduColourCode::Cyan, 1, count, 0));
        }
    } else if (secondaryPlan == 0) {
        ShowEraseInsert();
    } else {
        ShowReturnPrompt();
    }
}

// ---- VIA entries ----

bool AirwaysPage::ReadRowAirway(int32_t row)
{
    RowRecord& r = rows[row];
    char name[CAirwaysManager::kNameLength + 1]{};
    SafeCopy(name, r.AirwayName, sizeof(name));
    const AirwayPointRequest request{AirwaysFile(), name, static_cast<int32_t>(sizeof(name)), r.StartFix};
    if (!reader.ReadAirwayWith(request)) {
        LogText(reader.GetErrorText());
        return false;
    }
    lastRegion = reader.GetAirwayRegion();
    reader.GetAirwayRecord(&legPoints[row]);
    return true;
}

void AirwaysPage::EnterVia(int32_t row)
{
    if (row > 0) {
        EnterViaAfter(row);
        return;
    }
    StoreName(rows[0].StartFix, revised.ident);
    StoreName(rows[0].AirwayName, scratchPad.Text);
    AirwayRow& shown = record->AirwayRows[0];
    if (ReadRowAirway(0)) {
        SafeCopy(shown.ViaText, rows[0].AirwayName, sizeof(shown.ViaText));
        shown.ViaSet = 1;
    } else {
        shown.ViaSet = 0;
        SetMessage(kMismatch);
    }
}

void AirwaysPage::EnterViaAfter(int32_t row)
{
    char airway[kNameSize];
    StoreName(airway, scratchPad.Text);
    FixRecord crossing{};
    const InterceptRequest lookup{InterceptFile(), airway, rows[row - 1].AirwayName, lastRegion, &crossing};
    AirwayRow& above = record->AirwayRows[row - 1];
    AirwayRow& shown = record->AirwayRows[row];
    if (interceptFinder.FindIntercepts(&lookup)) {
        StoreName(rows[row - 1].ExitFix, crossing.Identifier);
        StoreName(rows[row].StartFix, crossing.Identifier);
        SafeCopy(above.ToText, rows[row - 1].ExitFix, sizeof(above.ToText));
        above.ToSet = 1;
        StoreName(rows[row].AirwayName, airway);
        SafeCopy(shown.ViaText, airway, sizeof(shown.ViaText));
        shown.ViaSet = 1;
        ReadRowAirway(row);
        rows[row].InterceptComputed = 0;
        return;
    }
    // No crossing in the file: where the two airways' legs meet.
    const AirwayRegionRequest read{AirwaysFile(), airway, CAirwaysManager::kNoRegion};
    const bool found = reader.ReadAirwayInRegion(read);
    if (found) {
        reader.GetAirwayRecord(&legPoints[row]);
    }
    if (!found || !interceptFinder.FindInterceptOnAirway(&legPoints[row - 1], &legPoints[row])) {
        shown.ViaSet = 0;
        SetMessage("NO INTERCEPT FOUND");
        LogText(found ? interceptFinder.GetErrorText() : reader.GetErrorText());
        return;
    }
    StoreName(rows[row].AirwayName, airway);
    TakeComputedIntercept(row);
}

int32_t AirwaysPage::PointIndex(int32_t row, const char* name) const
{
    const AirwayRecord& points = legPoints[row];
    for (int32_t i = 0; i <= points.LastPoint && i < CAirwaysManager::kMaxPoints; ++i) {
        if (CAirwaysManager::IsSameName(points.Points[i].Name, name)) {
            return i;
        }
    }
    return 0;
}

void AirwaysPage::TakeComputedIntercept(int32_t row)
{
    AirwayIntercept intercept{};
    interceptFinder.GetIntercept(&intercept);
    RowRecord& r = rows[row];
    RowRecord& before = rows[row - 1];
    r.InterceptComputed = 1;
    r.InterceptLatitude = intercept.Latitude;
    r.InterceptLongitude = intercept.Longitude;
    // 0 once every PDX number is taken.
    SafeSprintf(r.ComputedFixName, kNameSize, "PDX%d", NextEntryNumber(kInterceptEntryKind));
    // The row above is left at the point of its leg that comes first from its start fix.
    const int32_t start = PointIndex(row - 1, before.StartFix);
    const int64_t toFirst = std::llabs(static_cast<int64_t>(intercept.FirstStart.Index) - start);
    const int64_t toSecond = std::llabs(static_cast<int64_t>(intercept.FirstEnd.Index) - start);
    StoreName(before.ExitFix, toFirst < toSecond ? intercept.FirstStart.Name : intercept.FirstEnd.Name);
    ChooseStartFix(record->CityPairDirection, intercept.SecondStart, intercept.SecondEnd, r.StartFix);
    AirwayRow& above = record->AirwayRows[row - 1];
    AirwayRow& shown = record->AirwayRows[row];
    SafeCopy(above.ToText, r.ComputedFixName, sizeof(above.ToText));
    above.ToSet = 1;
    SafeCopy(shown.ViaText, r.AirwayName, sizeof(shown.ViaText));
    shown.ViaSet = 1;
}

// ---- TO entries and the insertion ----

void AirwaysPage::EnterTo(int32_t row)
{
    char fix[kNameSize];
    StoreName(fix, scratchPad.Text);
    if (!reader.IsPointOnAirway(fix)) {
        SetMessage(kMismatch);
        return;
    }
    airwaysInserted = 1;
    AirwayRow& shown = record->AirwayRows[row];
    SafeCopy(shown.ToText, fix, sizeof(shown.ToText));
    shown.ToSet = 1;
    StoreName(rows[row].ExitFix, fix);
    // Each row goes in right behind the revised waypoint, the last row first: the plan ends up in
    // flying order.
    for (int32_t i = row; i >= 0; --i) {
        InsertSegment(i);
        InsertComputedFix(i);
    }
    routeManager->JoinTemporaryRun(record->LateralRevisionSlot);
    lastToRow = row;
    rows[row].ToEntered = 1;
}

void AirwaysPage::InsertPoint(int32_t slot, const char* label, const char* name, double latitude, double longitude)
{
    CRouteManager::NamedPointEntry entry{};
    SafeCopy(entry.Label, label, sizeof(entry.Label));
    SafeCopy(entry.Ident, name, sizeof(entry.Ident));
    entry.Latitude = latitude;
    entry.Longitude = longitude;
    // A full plan refuses the point and logs it; the rest of the legs are still tried.
    routeManager->InsertTempWayPoint(slot, entry);
    Log("Inserting %s into slot %d", entry.Ident, slot);
}

void AirwaysPage::InsertSegment(int32_t row)
{
    if (airwaysInserted == 0) {
        return;
    }
    RowRecord& r = rows[row];
    const AirwaySegmentRequest request{AirwaysFile(), r.AirwayName, r.StartFix, r.ExitFix};
    if (!reader.ReadAirwayBetween(request)) {
        LogText(reader.GetErrorText());
        return;
    }
    AirwayRecord& segment = legSegments[row];
    segmentPointCount = reader.GetSegmentPoints(&segment, r.InterceptComputed != 0);
    SafeCopy(segment.Name, reader.GetAirwayName(), sizeof(segment.Name));
    int32_t slot = plat::SaturatingAdd(record->LateralRevisionSlot, 1);
    for (int32_t i = 0; i < segmentPointCount && i < CAirwaysManager::kMaxPoints; ++i) {
        const AirwayPoint& point = segment.Points[i];
        InsertPoint(slot, segment.Name, point.Name, point.Latitude, point.Longitude);
        slot = plat::SaturatingAdd(slot, 1);
    }
    routeManager->RecalculateRoute();
    record->TempFlightPlanPending = 1;
}

void AirwaysPage::InsertComputedFix(int32_t row)
{
    const RowRecord& r = rows[row];
    if (r.InterceptComputed == 0) {
        return;
    }
    InsertPoint(plat::SaturatingAdd(record->LateralRevisionSlot, 1), " ", r.ComputedFixName, r.InterceptLatitude,
                r.InterceptLongitude);
    routeManager->RecalculateRoute();
}
