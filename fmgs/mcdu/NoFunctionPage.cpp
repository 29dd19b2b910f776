/*
 * Draws a fixed magenta notice and leaves the choice of the next page to FollowLinkKey. The
 * constructor sets the field types once; after that each Update sends title and labels again
 * before the key is looked at, so the notice is also drawn in the cycle that leaves the page.
 */
#include "fmgs/mcdu/NoFunctionPage.h"

#include "base/record/GenericSimSharedMemory.h"
#include "fmgs/mcdu/McduLinkKey.h"

#include <cstring>

namespace {

// Ordered by row, left before right, so 6R is the last entry, index 11. kTargets goes by key code
// instead, where 6R is 12.
constexpr int32_t kFieldTypes[CMcduBasePage::kLskCount] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 8};
// 6R: back to the page shown before (1).
constexpr int32_t kTargets[CMcduBasePage::kKeyCount] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0};

const char kLabels[CMcduBasePage::kLskCount][CMcduBasePage::kTextSize] = {
    "                        ", "                        ",
    " FUNCTION NOT AVAILABLE ", "                        ",
    "    AT THIS VERSION     ", "                        ",
    "                        ", "                        ",
    "                        ", "                        ",
    "                        ", "                 RETURN>",
};

} // namespace

NoFunctionPage::NoFunctionPage()
    : CMcduBasePage("%Z% McduPages QX5282:01 NoFunctionPage.cpp $Revision: 1.1 $",
                    "%Z% McduPages QX5282:02 NoFunctionPage.h $Revision: 1.1 $")
{
    std::memcpy(fieldTypes, kFieldTypes, sizeof(fieldTypes));
}

// The scratchpad is not taken on this page.
int32_t NoFunctionPage::Update(int32_t key, const char* /*scratchpadText*/, int32_t pageId)
{
    SendTitle(Item("NO FUNCTION", McduColourCode::Magenta, 1, 0, 0));
    SendLabels(kLabels, McduColourCode::Magenta);
    return FollowLinkKey(*this, key, KeyReleased, kTargets, pageId);
}
