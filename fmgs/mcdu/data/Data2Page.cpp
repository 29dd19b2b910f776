/*
 * Draws the second data index page and turns a prompt key into the number of the page to open.
 * Update fills the key tables on first use, sends the title, labels and prompts, and only then
 * passes the key to HandleKey with those tables. The page number it returns is the unchanged
 * pageId unless HandleKey gives another.
 */
#include "fmgs/mcdu/data/Data2Page.h"

#include "base/record/GenericSimSharedMemory.h"

#include <cstring>

namespace {

// Left and right keys alternate here (1L, 1R, 2L and so on), while the targets below go by key
// number: 1 to 6 on the left, 7 to 12 on the right.
constexpr int32_t kData2PageFieldTypes[CMcduBasePage::kLskCount] = {7, 7, 7, 7, 7, 7, 7, 7, 0, 0, 0, 0};
// 1L to 4L the stored WAYPOINT, NAVAID, RUNWAY and ROUTE pages, 1R to 4R NO FUNCTION, the left
// arrow DATA INDEX 1/2.
constexpr int32_t kData2PageTargets[CMcduBasePage::kKeyCount] = {0, 15, 38, 39, 40, 0, 0, 41, 41, 41, 41, 0, 0, 0, 0, 14, 0};

const char kData2PageLabels[CMcduBasePage::kLskCount][CMcduBasePage::kTextSize] = {
    "                  STORED", "<WAYPOINTS    WAYPOINTS>",
    "                  STORED", "<NAVAIDS        NAVAIDS>",
    "                  STORED", "<RUNWAYS        RUNWAYS>",
    "                  STORED", "<ROUTES          ROUTES>",
    "                        ", "                        ",
    "                        ", "                        ",
};

constexpr int32_t kPromptRows = 4;

} // namespace

Data2Page::Data2Page()
    : CMcduBasePage("%Z% McduPages QX5416:01 Data2Page.cpp $Revision: 1.1 $",
                    "%Z% McduPages QX5416:02 Data2Page.h $Revision: 1.1 $")
{
}

void Data2Page::InitLsk()
{
    std::memcpy(fieldTypes, kData2PageFieldTypes, sizeof(fieldTypes));
    for (McduFieldRef& field : fields) {
        field = McduFieldRef{};
    }
    std::memcpy(targets, kData2PageTargets, sizeof(targets));
}

// The arrows of the prompts in white over the green ones of the label table.
void Data2Page::ShowData()
{
    // Has to follow SendLabelsTwoColours in Update, or the green labels would cover the white
    // arrows. Columns 0 and 23 are the two ends of the 24-character line.
    for (int32_t row = 0; row < kPromptRows; ++row) {
        SendText(Item("<", McduColourCode::White, 1, row, 0));
        SendText(Item(">", McduColourCode::White, 1, row, 23));
    }
}

int32_t Data2Page::Update(int32_t key, const char* scratchpadText, int32_t pageId)
{
    InitialiseKeysAndSelectionOnce();
    SendTitle(Item("DATA INDEX 2/2", McduColourCode::White, 1, 0, 0));
    SendPageArrow(0, McduColourCode::White);
    SendLabelsTwoColours(kData2PageLabels, McduColourCode::White, McduColourCode::Green);
    ShowData();
    SetScratchPad(scratchpadText);
    int32_t next = pageId;
    if (keyReleased != 0) {
        next = HandleKey(key, fields, targets, pageId);
    }
    // A held key acts once: the latch opens again only after a cycle with key 0.
    keyReleased = key == 0 ? 1 : 0;
    return next;
}
