// CRUISE WIND AT: the cruise list at the revised waypoint and the cruise SAT/ALT entry.
#include "fmgs/mcdu/winds/CWindCruisePage.h"

#include "base/record/McduRecords.h"
#include "base/text/TextFunctions.h"
#include "fmgs/mcdu/framework/McduEntryText.h"
#include "fmgs/mcdu/manager/CMcduManagement.h"
#include "fmgs/records/McduPageIds.h"
#include "fmgs/route/CRouteManager.h"

#include <cstring>

namespace {

constexpr int32_t kCWindCruisePageFieldTypes[CMcduBasePage::kLskCount] = {
    // 1L, 1R, 2L, 2R, ... 6L, 6R
    0, 0, 0, 0, 0, 0, 0, CMcduBasePage::FieldGoToPage, 0, CMcduBasePage::FieldGoToPage,
    CMcduBasePage::FieldGoToPageAlways, 0,
};
constexpr int32_t kSatAltKey = 5;      // LSK 5L
constexpr int32_t kReturnKey = 6;      // LSK 6L
constexpr int32_t kFirstRightKey = 7;  // LSK 1R
constexpr int32_t kClimbKey = 10;      // LSK 4R
constexpr int32_t kDescentKey = 11;    // LSK 5R
constexpr int32_t kCruiseRows = 4;
constexpr int32_t kSatAltRow = 4;
constexpr int32_t kLowestSat = -99;   // degrees C
constexpr int32_t kHighestSat = 0;
constexpr uint32_t kCWindCruisePageMessageColour = 0;
constexpr const char* kFirstEntryHelp = "First entry must be nn/FLnnn eg -45/FL350";
constexpr const char* kAltitudeHelp = "First entry must be nn/FLnnn eg -45/FL350, thereafter /FL340 etc";
constexpr const char* kFormatLog = "CWindCruisePage::UpdateSatAlt->Format Error %s";
constexpr const char* kRangeLog = "CWindCruisePage::UpdateSatAlt->Range Error %s";

const char kCWindCruisePageLabels[CMcduBasePage::kLskCount][CMcduBasePage::kTextSize] = {
    " T.WIND/ALT             ", "                        ", "                   WIND ", "                REQUEST ",
    "                        ", "                        ", "                    PREV", "                  PHASE>",
    " SAT / ALT          NEXT", "                  PHASE>", "                        ", "<RETURN                 ",
};

} // namespace

CWindCruisePage::CWindCruisePage()
    : WindPage("%Z% McduPages QX5243:01 CWindCruisePage.cpp $Revision: 1.1 $", CMcduManagement::kHeaderIdent)
{
    std::memcpy(fieldTypes, kCWindCruisePageFieldTypes, sizeof(fieldTypes));
}

void CWindCruisePage::InitLsk()
{
    for (McduFieldRef& field : fields) {
        field = McduFieldRef{};
    }
    const bool secondary = IsSecondaryPlan();
    targets[kClimbKey] = static_cast<int32_t>(secondary ? McduPageId::SecWindClimbPage : McduPageId::WindClimbPage);
    targets[kDescentKey] =
        static_cast<int32_t>(secondary ? McduPageId::SecWindDescentPage : McduPageId::WindDescentPage);
    targets[kReturnKey] = static_cast<int32_t>(McduPageId::Back);
    tablesSet = 1;
}

void CWindCruisePage::ShowTitle()
{
    SendTitle(Item(" CRUISE WIND AT         ", McduColourCode::White, 1, 0, 0));
    waypoint revised{};
    if (routeManager != nullptr && record != nullptr &&
        routeManager->GetWayPointData(record->VerticalRevisionSlot, revised)) {
        cruiseWaypointId = revised.unique_id;
        char ident[sizeof(revised.ident) + 1]{};
        std::memcpy(ident, revised.ident, sizeof(revised.ident));
        AddToTitle(Item(ident, IsSecondaryPlan() ? McduColourCode::White : McduColourCode::Green, 1, 0, 16));
    } else {
        cruiseWaypointId = -1;
    }
}

void CWindCruisePage::ShowLabels()
{
    SendLabels(kCWindCruisePageLabels, McduColourCode::White);
}

void CWindCruisePage::ShowSatAlt()
{
    if (satAltEntered == 0) {
        return;
    }
    char text[kTextSize];
    SafeSprintf(text, sizeof(text), "%d/%s", sat, altText);
    SendText(Item(text, McduColourCode::Green, 1, kSatAltRow, 1));
}

void CWindCruisePage::ShowData()
{
    for (int32_t row = 0; row < kCruiseRows; ++row) {
        ShowCruiseWind(row);
    }
    ShowSatAlt();
}

bool CWindCruisePage::UpdateSat(const char* text)
{
    const EntryText t(text);
    const int32_t n = ToInt32(t.Get());
    if (n < kLowestSat || n > kHighestSat) {
        SetHelpText(n < kLowestSat ? "SAT below limit of -99" : "SAT above limit of 0");
        Log(kRangeLog, t.Get());
        SetColourMessage("OUT OF RANGE", kCWindCruisePageMessageColour);
        return false;
    }
    sat = n;
    return true;
}

bool CWindCruisePage::UpdateAlt(const char* text)
{
    const EntryText t(text);
    double altitude = 0.0;
    if (!GetFlightLevel(t.Get(), &altitude)) {
        SetHelpText(kAltitudeHelp);
        Log(kFormatLog, t.Get());
        SetColourMessage("FORMAT ERROR", kCWindCruisePageMessageColour);
        return false;
    }
    // The text as typed is shown; the value is not kept.
    SafeCopy(altText, t.Get(), sizeof(altText));
    return true;
}

void CWindCruisePage::UpdateSatAlt(const char* entry)
{
    const EntryText t(entry);
    if (t.Length() == 0) {
        return;
    }
    char satPart[kSatPartSize]{};
    char altPart[kAltPartSize]{};
    SplitSlashEntry(t.Get(), satPart, sizeof(satPart), altPart, sizeof(altPart));
    const bool leadingSlash = t[0] == '/';
    if (satAltEntered == 0) {
        if (std::strchr(t.Get(), '/') == nullptr || leadingSlash) {
            SetHelpText(kFirstEntryHelp);
            Log(kFormatLog, t.Get());
            SetColourMessage("FORMAT ERROR", kCWindCruisePageMessageColour);
            return;
        }
        // A refused altitude leaves the SAT as it was too.
        const int32_t previousSat = sat;
        if (!UpdateSat(satPart)) {
            return;
        }
        if (!UpdateAlt(altPart)) {
            sat = previousSat;
            return;
        }
        satAltEntered = 1;
    }
    if (leadingSlash) {
        UpdateAlt(altPart);
    } else {
        UpdateSat(satPart);
    }
}

int32_t CWindCruisePage::Update(int32_t key, const char* entry, int32_t currentId)
{
    if (tablesSet == 0) {
        InitLsk();
    }
    navigationEnabled[kFirstRightKey] = 0;
    ShowTitle();
    ShowLabels();
    ShowData();
    EditList(kCruiseList, key, entry, false);
    if (key == kSatAltKey) {
        UpdateSatAlt(entry);
    }
    return FinishCycle(key, entry, currentId);
}
