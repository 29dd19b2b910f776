// The FLT PLAN SAVE page: the name field, the save prompt, the save itself and its outcome.
#include "fmgs/mcdu/menu/FltPlanSavePage.h"

#include "base/record/GenericSimSharedMemory.h"
#include "base/text/TextFunctions.h"
#include "fmgs/route/CRouteManager.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

constexpr int32_t kNameKey = 1;     // L1
constexpr int32_t kSaveKey = 2;     // L2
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
    if (keyReleased != 0 || k == 0) {
        if (k == kSaveKey) {
            if (HandleLsk(k, fields[k]) == FieldSelect) {
                record->SaveRequest = 1;
            }
        } else {
            result = HandleKey(k, fields, targets, result);
        }
    }
    keyReleased = k == 0 ? 1 : 0;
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
        failure = CFltPlanAccess::SaveFailure::None;
        if (SaveRoute()) {
            savedCountDown = kSavedCycles;
            LogText(access.GetErrorText());
            record->SaveRequest = 0;
            name.Entered = 0;
        } else {
            // The report's words are the log's; the crew reads its own. An empty plan is saved
            // as soon as it has waypoints; a name in use or refused, or a folder that cannot be
            // written, is told until the crew asks again.
            failure = access.GetSaveFailure();
            LogText(access.GetErrorText());
            if (failure != CFltPlanAccess::SaveFailure::NothingToSave) {
                record->SaveRequest = 0;
            }
        }
        SetScreenByte(side, 0);
    }
    ShowFailure();
    if (savedCountDown > 0) {
        SendText(Item("FLIGHT PLAN SAVED", McduColourCode::Cyan, 0, 4, 5));
        --savedCountDown;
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
        return access.MakeSavePath(folder, routeName, path, sizeof(path))
               && access.SaveFlightPlan(path, *routeManager, *record, routeName);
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
    return access.MakeCompanyRoutePath(routes.Path, title.c_str(), path, sizeof(path))
           && access.SaveFlightPlan(path, *routeManager, *record, routeName);
}

// What the crew reads of a failed save, a row each on rows 2 and 3.
void FltPlanSavePage::ShowFailure()
{
    struct Words {
        CFltPlanAccess::SaveFailure Failure;
        const char* First;
        const char* Second;
    };
    static const Words kWords[] = {
        {CFltPlanAccess::SaveFailure::NothingToSave, "NO FLIGHT PLAN TO SAVE", ""},
        {CFltPlanAccess::SaveFailure::NameInUse, "ROUTE NAME ALREADY USED", "ENTER ANOTHER NAME"},
        {CFltPlanAccess::SaveFailure::NameRefused, "INVALID ROUTE NAME", "ENTER ANOTHER NAME"},
        {CFltPlanAccess::SaveFailure::NotWritten, "FLIGHT PLAN NOT SAVED", "CHECK ROUTE FOLDER"},
    };
    for (const Words& words : kWords) {
        if (words.Failure == failure) {
            SendText(Item(words.First, McduColourCode::Cyan, 1, 2, 0));
            SendText(Item(words.Second, McduColourCode::Cyan, 1, 3, 0));
        }
    }
}
