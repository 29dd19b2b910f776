/*
 * Draws one of two sub-pages, chosen by firstSubPage, and then works on the key. Title, page arrow
 * and texts all read that flag, so they agree within a cycle. The link keys go through
 * FollowLinkKey, while the arrow keys only change the flag and leave the returned page id alone.
 */
#include "fmgs/mcdu/data/AcarsPage.h"

#include "base/record/GenericSimSharedMemory.h"
#include "fmgs/mcdu/framework/McduLinkKey.h"
#include "fmgs/records/McduPageIds.h"

#include <cstring>

namespace {

constexpr int32_t kFieldTypes[CMcduBasePage::kLskCount] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7, 7};
// 6L DATA INDEX, 6R PRINT FUNCTION.
constexpr int32_t kTargets[CMcduBasePage::kKeyCount] = {0, 0, 0, 0, 0, 0, 14, 0, 0, 0, 0, 0, 60, 0, 0, 0, 0};

const char kAcarsPageLabels[CMcduBasePage::kLskCount][CMcduBasePage::kTextSize] = {
    "                        ", "                        ",
    "                        ", "                        ",
    "                        ", "                        ",
    "                        ", "                        ",
    "                        ", "                        ",
    "                  PRINT ", "<RETURN        FUNCTION>",
};

constexpr int32_t kTitleColumn = 4;
constexpr int32_t kItemColumn = 8;
constexpr int32_t kPromptColumn = 18;
constexpr int32_t kHeaderColumn = 16;
// Must match the number of strings in kRequests; a larger count would leave null pointers at the
// end of that array.
constexpr int32_t kRequestRows = 3;
constexpr int32_t kReportRows = 2;

} // namespace

AcarsPage::AcarsPage()
    : CMcduBasePage("%Z% McduPages QX5281:01 AcarsPage.cpp $Revision: 1.1 $",
                    "%Z% McduPages QX5281:02 AcarsPage.h $Revision: 1.1 $")
{
    std::memcpy(fieldTypes, kFieldTypes, sizeof(fieldTypes));
}

void AcarsPage::ShowSubPage()
{
    if (firstSubPage != 0) {
        static const char* const kRequests[kRequestRows] = {"F-PLN RPT", "TO DATA", "WIND DATA"};
        SendText(Item("UPLINK", McduColourCode::White, 0, 0, kHeaderColumn, 1));
        for (int32_t row = 0; row < kRequestRows; ++row) {
            SendText(Item(kRequests[row], McduColourCode::Green, 0, row, kItemColumn));
            SendText(Item("REQ", McduColourCode::Amber, 1, row, kPromptColumn));
        }
        return;
    }
    SendText(Item("REPORT", McduColourCode::White, 0, 0, kHeaderColumn, 1));
    SendText(Item("F-PLN RPT", McduColourCode::Green, 0, 0, kItemColumn));
    // Starts at column 5 instead of kItemColumn because its 12 characters would run from 8 into
    // the prompt at 18; from 5 they end at 16, as F-PLN RPT does.
    SendText(Item("POSITION RPT", McduColourCode::Green, 0, 1, 5));
    for (int32_t row = 0; row < kReportRows; ++row) {
        SendText(Item("SEND*", McduColourCode::Amber, 1, row, kPromptColumn));
    }
}

int32_t AcarsPage::Update(int32_t key, const char* scratchpadText, int32_t pageId)
{
    SendTitleAt(kTitleColumn, Item(firstSubPage != 0 ? "ACARS FUNCTION 1/2" : "ACARS FUNCTION 2/2",
                                   McduColourCode::White, 1, 0, 0));
    // '}' towards 2/2, '{' back to 1/2.
    SendPageArrow(firstSubPage != 0 ? 1 : 0, McduColourCode::White);
    SendLabels(kAcarsPageLabels, McduColourCode::White);
    ShowSubPage();
    SetScratchPad(scratchpadText);
    const int32_t next = FollowLinkKey(*this, key, keyReleased, kTargets, pageId);
    // The flag changes after drawing, so the other sub-page appears with the next Update. Each
    // arrow acts only from the opposite sub-page, so a key held over several cycles switches once
    // and does not flip back and forth.
    if (key == static_cast<int32_t>(McduKeyCode::SlewRight) && firstSubPage != 0) {
        firstSubPage = 0;
    } else if (key == static_cast<int32_t>(McduKeyCode::SlewLeft) && firstSubPage == 0) {
        firstSubPage = 1;
    }
    return next;
}
