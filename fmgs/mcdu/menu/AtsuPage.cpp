/*
 * Shows the ATSU DATA LINK page and turns a line-select key into the next page id. Update sends
 * the title, the fixed labels and the base class's data, then the scratchpad, and returns what
 * FollowLinkKey makes of the key, the keyReleased flag and the target table.
 */
#include "fmgs/mcdu/menu/AtsuPage.h"

#include "base/record/GenericSimSharedMemory.h"
#include "fmgs/mcdu/framework/McduLinkKey.h"

#include <cstring>

namespace {

// Field types go by screen position, left and right in turn (1L, 1R, 2L and so on), while kTargets
// goes by key code, 1 to 6 left and 7 to 12 right. So 5R is index 9 here but index 11 there, and a
// change to one key has to touch both tables.
constexpr int32_t kFieldTypes[CMcduBasePage::kLskCount] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 7, 0, 7};
// 5R FLT PLAN SAVE, 6R COMM MENU.
constexpr int32_t kTargets[CMcduBasePage::kKeyCount] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 33, 13, 0, 0, 0, 0};

const char kAtsuPageLabels[CMcduBasePage::kLskCount][CMcduBasePage::kTextSize] = {
    "                        ", "                        ",
    "                        ", "                        ",
    "                        ", "                        ",
    "                        ", "                        ",
    "                        ", "          SAVE FLT PLAN>",
    "                        ", "                   COMM>",
};

} // namespace

AtsuPage::AtsuPage()
    : CMcduBasePage("%Z% McduPages QX5414:01 AtsuPage.cpp $Revision: 1.1 $",
                    "%Z% McduPages QX5414:02 AtsuPage.h $Revision: 1.1 $")
{
    std::memcpy(fieldTypes, kFieldTypes, sizeof(fieldTypes));
}

int32_t AtsuPage::Update(int32_t key, const char* scratchpadText, int32_t pageId)
{
    SendTitle(Item("ATSU DATA LINK", McduColourCode::White, 1, 0, 0));
    SendLabels(kAtsuPageLabels, McduColourCode::White);
    ShowData();
    DoCalculations();
    SetScratchPad(scratchpadText);
    return FollowLinkKey(*this, key, keyReleased, kTargets, pageId);
}
