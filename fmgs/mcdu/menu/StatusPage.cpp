// The STATUS (P/N XLOAD) page and the process-wide part numbers it shows.
#include "fmgs/mcdu/menu/StatusPage.h"

#include "base/record/McduRecords.h"
#include "base/text/TextFunctions.h"
#include "fmgs/mcdu/manager/CMcduManagement.h"
#include "fmgs/route/CRouteManager.h"


namespace {

constexpr int32_t kReturnKey = 5;    // LSK 5L: the A/C STATUS page
constexpr int32_t kPreviousKey = 6;  // LSK 6L
constexpr int32_t kNextKey = 12;     // LSK 6R

struct PartNumbers {
    char Texts[StatusPage::ElementCount][StatusPage::kPartNumberSize];
};
constexpr PartNumbers kInitialPartNumbers{{
    "QX_005_01", "QXP140615", "QX_005_03", "QX_005_04", "QX_005_05", "QX_005_06",
}};
PartNumbers g_partNumbers = kInitialPartNumbers;

// Data line 1 of sub-pages 1 to 6.
const char* const kElementNames[StatusPage::ElementCount] = {
    "FMS SOFTWARE", "NAV DATA BASE", "FM AIRLINE CONFIG", "FM OPTIONS CONFIG", "PERF DATA BASE", "FLT TEST DB",
};

const char kStatusPageLabels[CMcduBasePage::kLskCount][CMcduBasePage::kTextSize] = {
    "                        ", "                        ", "                        ", "                        ",
    "                        ", "                        ", "                        ", "                        ",
    "                        ", "<A/C STATUS             ", "                        ", "                        ",
};

const char* const kSubPageTexts[StatusPage::kSubPages] = {"1/7", "2/7", "3/7", "4/7", "5/7", "6/7", "7/7"};

} // namespace

StatusPage::StatusPage()
    : CMcduBasePage("%Z% McduPages QX5233:01 StatusPage.cpp $Revision: 1.1 $", CMcduManagement::kHeaderIdent)
{
    StatusPage::ResetPage();
}

const char* StatusPage::PartNumber(int32_t element)
{
    return element >= 0 && element < ElementCount ? g_partNumbers.Texts[element] : "";
}

void StatusPage::ResetPartNumbers()
{
    g_partNumbers = kInitialPartNumbers;
}

void StatusPage::ResetPage()
{
    subPage = 0;
}

void StatusPage::ShowData() {}

void StatusPage::ShowIdentical()
{
    SendText(Item("FMS1/FMS2 IDENTICAL", McduColourCode::Green, 1, 3, 0));
}

void StatusPage::ShowSubPage()
{
    if (subPage == 0) {
        SendText(Item("FMS 1 UPDATE", McduColourCode::White, 0, 0, 0, 1));
        return;
    }
    if (subPage < 1 || subPage >= kSubPages) {
        return;
    }
    const int32_t element = subPage - 1;
    SendText(Item(kElementNames[element], McduColourCode::White, 1, 0, 0));
    SendText(Item(" ELEMENT", McduColourCode::White, 0, 0, 0, 1));
    SendText(Item(" FMS 1 P/N", McduColourCode::White, 0, 1, 0, 1));
    SendText(Item(" FMS 2 P/N", McduColourCode::White, 0, 2, 0, 1));
    // FMS 1 and FMS 2 show the same part number.
    SendText(Item(g_partNumbers.Texts[element], McduColourCode::Green, 1, 1, 0));
    SendText(Item(g_partNumbers.Texts[element], McduColourCode::Green, 1, 2, 0));
}

int32_t StatusPage::Update(int32_t key, const char* scratchpadText, int32_t pageId)
{
    SendTitle(Item("P/N XLOAD", McduColourCode::White, 0, 0, 0));
    const bool known = subPage >= 0 && subPage < kSubPages;
    AddToTitle(Item(known ? kSubPageTexts[subPage] : "---", McduColourCode::White, 0, 0, 19));
    SendLabels(kStatusPageLabels, McduColourCode::White);
    if (subPage >= 0 && subPage <= kSubPages - 2) {
        SendText(Item("NEXT PAGE>", McduColourCode::White, 1, 5, 14));
    }
    if (subPage >= 1 && subPage <= kSubPages - 1) {
        SendText(Item("<PREV PAGE", McduColourCode::White, 1, 5, 0));
    }
    ShowSubPage();
    if (navDataBaseFetched == 0 && routeManager != nullptr) {
        SafeSprintf(g_partNumbers.Texts[NavDataBase], kPartNumberSize, "%s", routeManager->GetNavDataBaseName());
        navDataBaseFetched = 1;
    }
    SetScratchPad(scratchpadText);

    int32_t result = pageId;
    if (keyReleased != 0) {
        if (key == kReturnKey) {
            result = 0;
        } else if (key == kPreviousKey && subPage > 0) {
            --subPage;
        } else if (key == kNextKey && subPage < kSubPages - 1) {
            ++subPage;
        }
    }
    keyReleased = key == 0 ? 1 : 0;
    return result;
}
