/*
 * Shows the COMM MENU page, whose prompts are built from two layers. The label table supplies the
 * headings and the < and > marks, and ShowData fills in the green words beside them. Update sends
 * both, sets the scratchpad and leaves the key to FollowLinkKey, whose result it returns as the
 * page id.
 */
#include "fmgs/mcdu/menu/CommPage.h"

#include "base/record/GenericSimSharedMemory.h"
#include "fmgs/mcdu/framework/McduLinkKey.h"

#include <cstring>

namespace {

// Only 6R has a field type. It is index 11 in this left-and-right order and key 12 in kTargets,
// where its target 13 is this page's own id.
constexpr int32_t kCommPageFieldTypes[CMcduBasePage::kLskCount] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7};
constexpr int32_t kTargets[CMcduBasePage::kKeyCount] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 13, 0, 0, 0, 0};

const char kCommPageLabels[CMcduBasePage::kLskCount][CMcduBasePage::kTextSize] = {
    "COMM                COMM", "<                      >",
    "                 COMPANY", "                       >",
    "VHF 3                   ", "<                       ",
    "                        ", "                       >",
    "                        ", "                        ",
    "RETURN TO               ", "<                       ",
};

} // namespace

CommPage::CommPage()
    : CMcduBasePage("%Z% McduPages QX5413:01 CommPage.cpp $Revision: 1.1 $",
                    "%Z% McduPages QX5413:02 CommPage.h $Revision: 1.1 $")
{
    std::memcpy(fieldTypes, kCommPageFieldTypes, sizeof(fieldTypes));
}

// Rows count from 0 and match the second line of each label pair. Left words start at column 1,
// just after the < mark. Right words are placed to end at column 22, just before the > in column
// 23: MAINTENANCE has 11 letters and starts at 12, CALL has 4 and starts at 19. A changed word
// needs a new start column.
void CommPage::ShowData()
{
    SendGreenText(0, 1, "INIT");
    SendGreenText(2, 1, "CONTROL");
    SendGreenText(5, 1, "ATSU DLK");
    SendGreenText(3, 12, "MAINTENANCE");
    SendGreenText(0, 17, "STATUS");
    SendGreenText(1, 19, "CALL");
}

int32_t CommPage::Update(int32_t key, const char* scratchpadText, int32_t pageId)
{
    SendTitle(Item("COMM MENU", McduColourCode::White, 1, 0, 0));
    SendLabels(kCommPageLabels, McduColourCode::White);
    ShowData();
    SetScratchPad(scratchpadText);
    return FollowLinkKey(*this, key, keyReleased, kTargets, pageId);
}
