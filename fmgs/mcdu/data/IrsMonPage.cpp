/*
 * Lists the three inertial systems and, when one is chosen, records the choice and opens the page
 * that shows it. The choice travels through IrsSelected in the shared record, which IrsPage reads,
 * and not through the page number.
 */
#include "fmgs/mcdu/data/IrsMonPage.h"

#include "base/record/GenericSimSharedMemory.h"

namespace {

constexpr int32_t kIrsPage = 31;

const char kLabels[CMcduBasePage::kLskCount][CMcduBasePage::kTextSize] = {
    "                        ", "< IRS 1                 ",
    "                        ", "< IRS 2                 ",
    "                        ", "< IRS 3                 ",
    "                        ", "                        ",
    "                        ", "                        ",
    "                        ", "                        ",
};

} // namespace

IrsMonPage::IrsMonPage()
    : CMcduBasePage("%Z% McduPages QX5420:01 IrsMonPage.cpp $Revision: 1.1 $",
                    "%Z% McduPages QX5420:02 IrsMonPage.h $Revision: 1.1 $")
{
}

// 1L to 3L open the IRS page; no other key leads anywhere.
void IrsMonPage::InitLsk()
{
    ClearKeyTables();
    // Key numbers and field type positions are ordered differently, so the type goes through
    // FieldTypeIndex while the target uses the key itself.
    for (int32_t key = 1; key <= 3; ++key) {
        fieldTypes[FieldTypeIndex(key)] = FieldGoToPage;
        targets[key] = kIrsPage;
    }
    tablesSet = 1;
}

int32_t IrsMonPage::Update(int32_t key, const char* scratchpadText, int32_t pageId)
{
    if (tablesSet == 0) {
        InitialiseKeysAndSelection();
    }
    SendTitle(Item("IRS MONITOR", McduColourCode::White, 1, 0, 0));
    SendLabels(kLabels, McduColourCode::White);
    SetScratchPad(scratchpadText);
    int32_t next = pageId;
    if (keyReleased != 0) {
        next = HandleKey(key, fields, targets, pageId);
    }
    // Keys count from 1 and IrsSelected from 0, so 2L stores 1. This stands outside the latch
    // test: a held key just stores the same value again.
    if (key >= 1 && key <= 3 && record != nullptr) {
        record->IrsSelected = static_cast<uint32_t>(key - 1);
    }
    keyReleased = key == 0 ? 1 : 0;
    return next;
}
