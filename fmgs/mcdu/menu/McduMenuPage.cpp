#include "fmgs/mcdu/menu/McduMenuPage.h"

#include "base/record/GenericSimSharedMemory.h"
#include "fmgs/mcdu/framework/McduLinkKey.h"

#include <cstring>

namespace {

// 1L, 1R, 2L, 2R, ... 6L, 6R.
constexpr int32_t kFieldTypes[CMcduBasePage::kLskCount] = {7, 7, 0, 0, 7, 0, 0, 0, 0, 0, 7, 8};
// By key: 1L A/C STATUS, 3L CMS MENUE, 6L ATSU DATA LINK, 1R IN DEVELOPMENT, 6R the page before.
constexpr int32_t kTargets[CMcduBasePage::kKeyCount] = {0, 0, 0, 10, 0, 0, 9, 11, 0, 0, 0, 0, 1, 0, 0, 0, 0};

const char kMcduMenuPageLabels[CMcduBasePage::kLskCount][CMcduBasePage::kTextSize] = {
    "                        ", "<              NAV B/UP>",
    "                        ", "                        ",
    "                        ", "<CMS                    ",
    "                        ", "                        ",
    "                        ", "                        ",
    "                        ", "<ATSU            RETURN>",
};

constexpr int32_t kFmcKey = 1;

} // namespace

McduMenuPage::McduMenuPage()
    : CMcduBasePage("%Z% McduPages QX5412:01 McduMenuPage.cpp $Revision: 1.1 $",
                    "%Z% McduPages QX5412:02 McduMenuPage.h $Revision: 1.1 $")
{
    std::memcpy(fieldTypes, kFieldTypes, sizeof(fieldTypes));
}

int32_t McduMenuPage::Update(int32_t key, const char* scratchpadText, int32_t pageId)
{
    SendTitle(Item("MCDU MENU", McduColourCode::White, 1, 0, 0));
    SendLabels(kMcduMenuPageLabels, McduColourCode::White);
    SendGreenText(0, 1, "FMC");
    SetScratchPad(scratchpadText);
    // The FMC prompt has no effect while neither side's computer is available.
    if (key == kFmcKey && record != nullptr && record->FmgcAvailable[0] == 0 && record->FmgcAvailable[1] == 0) {
        key = 0;
    }
    return FollowLinkKey(*this, key, keyReleased, kTargets, pageId);
}
