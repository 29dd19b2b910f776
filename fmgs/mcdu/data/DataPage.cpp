/*
 * Draws the first data index page and leads from its prompts to the other data pages. The text
 * comes in two layers: the label table supplies the white captions and arrows, and ShowData adds
 * the green prompt words beside them. Update sends both before it looks at the key, then lets
 * HandleKey choose the next page from the tables that InitLsk copied in.
 */
#include "fmgs/mcdu/data/DataPage.h"

#include "base/record/GenericSimSharedMemory.h"

#include <cstring>

namespace {

// The order is 1L, 1R, 2L, 2R and so on, unlike the targets, which list the left keys first. The
// seventh entry is 4L: it has the type of a prompt, but its target is 0.
constexpr int32_t kDataPageFieldTypes[CMcduBasePage::kLskCount] = {7, 0, 7, 0, 7, 0, 7, 0, 7, 0, 7, 7};
// 1L POSITION MONITOR, 2L IRS MONITOR, 3L GPS MONITOR, 4L none, 5L closest airports, 6L EQUI-TIME
// POINT, 6R PRINT FUNCTION, right arrow DATA INDEX 2/2; 0 leads nowhere.
constexpr int32_t kDataPageTargets[CMcduBasePage::kKeyCount] = {0, 32, 30, 65, 0, 16, 59, 0, 0, 0, 0, 0, 60, 0, 0, 0, 29};

const char kDataPageLabels[CMcduBasePage::kLskCount][CMcduBasePage::kTextSize] = {
    "POSITION                ", "<                       ",
    "IRS                     ", "<                       ",
    "GPS                     ", "<                       ",
    "                        ", "<                       ",
    "CLOSEST                 ", "<                       ",
    "EQUITIME           PRINT", "<                      >",
};

} // namespace

DataPage::DataPage()
    : CMcduBasePage("%Z% McduPages QX5415:01 DataPage.cpp $Revision: 1.1 $",
                    "%Z% McduPages QX5415:02 DataPage.h $Revision: 1.1 $")
{
}

void DataPage::InitLsk()
{
    std::memcpy(fieldTypes, kDataPageFieldTypes, sizeof(fieldTypes));
    for (McduFieldRef& field : fields) {
        field = McduFieldRef{};
    }
    std::memcpy(targets, kDataPageTargets, sizeof(targets));
}

// Column 1 leaves the arrow in column 0 visible. FUNCTION takes columns 15 to 22 and so ends just
// before the right arrow in column 23.
void DataPage::ShowData()
{
    SendGreenText(0, 1, "MONITOR");
    SendGreenText(1, 1, "IRS");
    SendGreenText(2, 1, "GPS");
    SendGreenText(3, 1, "A/C STATUS");
    SendGreenText(4, 1, "AIRPORTS");
    SendGreenText(5, 1, "POINT");
    SendGreenText(5, 15, "FUNCTION");
}

int32_t DataPage::Update(int32_t key, const char* scratchpadText, int32_t pageId)
{
    InitialiseKeysAndSelectionOnce();
    SendTitle(Item("DATA INDEX   1/2", McduColourCode::White, 1, 0, 0));
    SendPageArrow(1, McduColourCode::White);
    SendLabels(kDataPageLabels, McduColourCode::White);
    ShowData();
    SetScratchPad(scratchpadText);
    int32_t next = pageId;
    if (keyReleased != 0) {
        next = HandleKey(key, fields, targets, pageId);
    }
    // Re-arms only when no key is down, so one long press cannot be handled twice.
    keyReleased = key == 0 ? 1 : 0;
    return next;
}
