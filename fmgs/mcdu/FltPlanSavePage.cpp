// The FLT PLAN SAVE page: the name field, the save prompt, the save itself and its outcome.
#include "fmgs/mcdu/FltPlanSavePage.h"

#include "base/record/GenericSimSharedMemory.h"
#include "base/text/TextFunctions.h"
#include "fmgs/route/CRouteManager.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

constexpr int32_t kNameKey = 1;     // L1
constexpr int32_t kSaveKey = 2;     // L2
constexpr int32_t kReportRows = 3;  // rows 2, 3 and 4
constexpr int32_t kPathSize = CFltPlanAccess::kLineSize;

} // namespace

FltPlanSavePage::FltPlanSavePage()
    : CMcduBasePage("%Z% McduPages QX5108:01 FltPlanSavePage.cpp $Revision: 1.1 $",
                    "%Z% McduPages QX5108:02 FltPlanSavePage.h $Revision: 1.1 $")
{
    std::copy(std::begin(kFieldTypes), std::end(kFieldTypes), std::begin(fieldTypes));
}

FltPlanSavePage::~FltPlanSavePage() = default;

void FltPlanSavePage::InitLsk()
{
    std::copy(std::begin(kFieldTypes), std::end(kFieldTypes), std::begin(fieldTypes));
    std::fill(std::begin(fields), std::end(fields), McduFieldRef{});
    std::fill(std::begin(targets), std::end(targets), 0);
    // L2 raises the save request, a plain byte of the record: the page raises it itself when the
    // field entry of L2 takes the key.
    fields[kNameKey] = &record->SaveRouteName;
    tablesSet = 1;
}

uint32_t FltPlanSavePage::Update(uint32_t key, const char* scratchpadText, uint32_t currentId)
{
    if (!CanRun()) {
        return currentId;
    }
    const int32_t k = KeyOf(key);
    if (tablesSet == 0) {
        InitLsk();
        entryEnabled[kSaveKey] = 0;
    }
    SendTitle(Item("FLT PLAN SAVE", McduColourCode::White, 0, 0, 0));
    SendBlankLabels();
    ShowData();
    SetScratchPad(scratchpadText);
    int32_t result = static_cast<int32_t>(currentId);
    // Key 0 also passes: it releases the base's once-per-press latch, so that a press right after
    // the release cycle of the one before is not lost.
    if (KeyReleased != 0 || k == 0) {
        if (k == kSaveKey) {
            if (HandleLsk(k, fields[k]) == FieldSelect) {
                record->SaveRequest = 1;
            }
        } else {
            result = HandleKey(k, fields, targets, result);
        }
    }
    KeyReleased = k == 0 ? 1 : 0;
    return static_cast<uint32_t>(result);
}

void FltPlanSavePage::ShowData()
{
    if (record == nullptr) {
        return;
    }
    FmgsTextField& name = record->SaveRouteName;
    McduTextItem field = Item("", McduColourCode::Yellow, 1, 0, 0);
    SendTextOrBoxes(&name, field, kNameWidth);
    const bool named = name.Entered != 0;
    if (named) {
        SendText(Item("<", McduColourCode::White, 1, 1, 0));
        SendText(Item("SAVE FLIGHT PLAN", McduColourCode::Green, 1, 1, 1));
    }
    entryEnabled[kSaveKey] = named ? 1 : 0;
    if (record->SaveRequest != 0) {
        SetScreenByte(side, 1);
        FailureText.clear();
        if (SaveRoute()) {
            SavedCountDown = kSavedCycles;
            LogText(Access.GetErrorText());
            record->SaveRequest = 0;
            name.Entered = 0;
        } else if (routeManager->GetNumberOfWayPoints() <= 0) {
            // An empty plan is saved as soon as it has waypoints.
            ShowReport(Access.GetErrorText());
        } else {
            // A name or folder that cannot be written is reported once and not tried again
            // until the crew asks again.
            FailureText = Access.GetErrorText();
            LogText(FailureText.c_str());
            record->SaveRequest = 0;
        }
        SetScreenByte(side, 0);
    }
    if (!FailureText.empty()) {
        ShowReport(FailureText.c_str());
    }
    if (SavedCountDown > 0) {
        SendText(Item("FLIGHT PLAN SAVED", McduColourCode::Cyan, 0, 4, 5));
        --SavedCountDown;
    }
}

void FltPlanSavePage::GetSaveFolder(char (&folder)[CFltPlanAccess::kSaveFolderSize + 1]) const
{
    std::memset(folder, 0, sizeof(folder));
    if (sharedRecord == nullptr || (side != 0 && side != 1)) {
        return;
    }
    // The text after the scratchpad in the key record; nothing here writes it, and it need not be
    // terminated within its field.
    const auto& bytes = sharedRecord->cockpit.McduKeys[side].reserved37;
    static_assert(sizeof(bytes) == CFltPlanAccess::kSaveFolderSize);
    std::memcpy(folder, bytes, strnlen(reinterpret_cast<const char*>(bytes), sizeof(bytes)));
}

bool FltPlanSavePage::SaveRoute()
{
    char folder[CFltPlanAccess::kSaveFolderSize + 1];
    GetSaveFolder(folder);
    // The whole name, terminated within its 25 bytes.
    char routeName[sizeof(record->SaveRouteName.Text) + 1]{};
    std::memcpy(routeName, record->SaveRouteName.Text,
                strnlen(record->SaveRouteName.Text, sizeof(record->SaveRouteName.Text)));
    char path[kPathSize];
    if (folder[0] != '\0') {
        return Access.MakeSavePath(folder, routeName, path, sizeof(path)) && Access.SaveFlightPlan(path, *routeManager);
    }
    // Without a host folder the plan joins the company routes, named as they are (origin,
    // destination, route name), so that ROUTE SELECTION offers it for its city pair. The names
    // are INIT A's city pair: the plan's end points carry their runways once chosen (EGLL27R).
    const std::string origin(record->OriginIdent, strnlen(record->OriginIdent, sizeof(record->OriginIdent)));
    const std::string destination(record->DestinationIdent,
                                  strnlen(record->DestinationIdent, sizeof(record->DestinationIdent)));
    std::string title = routeName;
    if (!origin.empty() && !destination.empty()) {
        title = origin + "_" + destination + "_" + title;
    }
    const RoutesFolder routes = CompanyRoutesFolder();
    return Access.MakeCompanyRoutePath(routes.Path, title.c_str(), path, sizeof(path)) &&
           Access.SaveFlightPlan(path, *routeManager);
}

void FltPlanSavePage::ShowReport(const char* text)
{
    const size_t length = text != nullptr ? std::strlen(text) : 0;
    for (int32_t row = 0; row < kReportRows; ++row) {
        const size_t start = static_cast<size_t>(row * kReportRowWidth);
        if (start >= length) {
            break;
        }
        char part[kReportRowWidth + 1]{};
        std::memcpy(part, text + start, std::min(length - start, static_cast<size_t>(kReportRowWidth)));
        SendText(Item(part, McduColourCode::Cyan, 1, row + 2, 0));
    }
}
