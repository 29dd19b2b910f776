// The A/C STATUS page.
#include "fmgs/mcdu/menu/TopPage.h"

#include "base/record/GenericSimSharedMemory.h"
#include "base/text/TextFunctions.h"
#include "fmgs/mcdu/manager/CMcduManagement.h"
#include "fmgs/records/McduPageIds.h"
#include "fmgs/route/CRouteManager.h"

#include <cstring>
#include <ctime>

namespace {

const char kCycles[TopPage::kCycleCount][TopPage::kCycleTextSize] = {
    "01JAN-03MAR", "04MAR-08JUN", "09JUN-15AUG", "16AUG-01NOV", "02NOV-31DEC",
};

const char kTopPageLabels[CMcduBasePage::kLskCount][CMcduBasePage::kTextSize] = {
    " ENG                    ", "                        ",
    " ACTIVE NAV DATA BASE   ", "                        ",
    " SECOND NAV DATA BASE   ", "                        ",
    "                 STORED ", "                        ",
    "                        ", "                        ",
    "PERF FACTOR     SOFTWARE", "                        ",
};

constexpr int32_t kSwapKey = 3;     // LSK 3L
constexpr int32_t kStatusKey = 12;  // LSK 6R

struct NamedCode {
    int32_t Code;
    const char* Name;
};

const NamedCode kTypeTitles[] = {
    {5, "A340-200"}, {6, "A340-100"}, {7, "A330-100"}, {8, "A330-200"}, {9, "A330-300"},
    {10, "A320-100"}, {11, "A321-200"}, {12, "A319-200"}, {13, "A320-100"},
};

const NamedCode kEngines[] = {
    {0, "TRENT-721"}, {1, "CF6-80E1"}, {2, "PW4164"}, {4, "V2500"}, {5, "CFM-56B"}, {6, "PW6100"},
};

template <size_t N>
const char* NameOf(const NamedCode (&table)[N], int32_t code, const char* other)
{
    for (const NamedCode& entry : table) {
        if (entry.Code == code) {
            return entry.Name;
        }
    }
    return other;
}

} // namespace

TopPage::TopPage()
    : CMcduBasePage("%Z% McduPages QX5232:01 TopPage.cpp $Revision: 1.1 $", CMcduManagement::kHeaderIdent)
{
}

void TopPage::ChooseCycles()
{
    // The host's date counts whole seconds since 1970; the cycle follows the local calendar.
    const std::time_t seconds = static_cast<std::time_t>(sharedRecord->control.TimeCounter);
    std::tm date{};
    localtime_r(&seconds, &date);
    const int32_t month = date.tm_mon + 1;
    const int32_t day = date.tm_mday;
    if (month <= 2 || (month == 3 && day < 3)) {
        activeCycle = 0;
    } else if (month <= 5 || (month == 6 && day < 4)) {
        activeCycle = 1;
    } else if (month <= 7 || (month == 8 && day < 15)) {
        activeCycle = 2;
    } else if (month <= 11) {
        activeCycle = 3;
    } else {
        activeCycle = 4;
    }
    secondCycle = (activeCycle + 1) % kCycleCount;
}

void TopPage::ShowTitleAndEngine()
{
    SendTitle(Item(NameOf(kTypeTitles, GetMcduAircraftType(), "XXX-XXX"), McduColourCode::White, 0, 0, 0));
    SendLabels(kTopPageLabels, McduColourCode::White);
    SendText(Item(NameOf(kEngines, sharedRecord->environment.OptEngine, "CF6-80E1"), McduColourCode::Green, 1, 0, 0));
}

void TopPage::ShowDataBases()
{
    const char* const name = routeManager != nullptr ? routeManager->GetNavDataBaseName() : "";
    McduTextItem item = Item(name, McduColourCode::Green, 1, 1, 0);
    item.Column = kMcduShownColumns - static_cast<int32_t>(strnlen(item.Text, sizeof(item.Text)));
    SendText(item);
    SendText(Item("-0.5", McduColourCode::Cyan, 0, 5, 1));
    if (record->HostInputs.FlightPhase == FmgsPhase::Preflight) {
        SendText(Item("STATUS/XLOAD", McduColourCode::Green, 1, 5, 11));
        SendText(Item(">", McduColourCode::White, 1, 5, 23));
    }
    SendText(Item(kCycles[activeCycle], McduColourCode::Cyan, 1, 1, 1));
    McduTextItem second = Item("", McduColourCode::Cyan, 0, 2, 0);
    SendFormatted(second, "%c%s", '{', kCycles[secondCycle]);
    SafeCopy(record->DataBaseCycleText, kCycles[activeCycle], sizeof(record->DataBaseCycleText));
}

int32_t TopPage::Update(int32_t key, const char* scratchpadText, int32_t currentId)
{
    if (sharedRecord == nullptr || record == nullptr) {
        return currentId;
    }
    if (initialised == 0) {
        ChooseCycles();
        initialised = 1;
    }
    ShowTitleAndEngine();
    ShowDataBases();
    SetScratchPad(scratchpadText);
    if (key == kSwapKey) {
        const int32_t active = activeCycle;
        activeCycle = secondCycle;
        secondCycle = active;
        if (routeManager != nullptr) {
            routeManager->SetDataBaseSwapped();
        }
    } else if (key == kStatusKey) {
        return static_cast<int32_t>(McduPageId::StatusPage);
    }
    return currentId;
}
