/*
 * Shows a fixed notice each cycle and waits for RETURN: Update passes title, lines and key to
 * ShowNotice, which returns page 1 after a fresh press of 6R and otherwise the current id.
 */
#include "fmgs/mcdu/framework/NoFunctionPage.h"

#include "base/record/GenericSimSharedMemory.h"
#include "fmgs/mcdu/framework/McduLinkKey.h"

#include <cstring>

namespace {

// RETURN> is entry 11 = 2 * 5 + 1, the data line of row 5, so it stands beside 6R, the one key
// with a field type here.
const char kNoFunctionPageLabels[CMcduBasePage::kLskCount][CMcduBasePage::kTextSize] = {
    "                        ", "                        ", " FUNCTION NOT AVAILABLE ", "                        ",
    "    AT THIS VERSION     ", "                        ", "                        ", "                        ",
    "                        ", "                        ", "                        ", "                 RETURN>",
};

} // namespace

NoFunctionPage::NoFunctionPage()
    : CMcduBasePage("%Z% McduPages QX5282:01 NoFunctionPage.cpp $Revision: 1.1 $",
                    "%Z% McduPages QX5282:02 NoFunctionPage.h $Revision: 1.1 $")
{
    // The length is that of the member, so kNoticeFieldTypes must not be the shorter of the two.
    std::memcpy(fieldTypes, kNoticeFieldTypes, sizeof(fieldTypes));
}

// The scratchpad is not taken on this page.
int32_t NoFunctionPage::Update(int32_t key, const char* /*scratchpadText*/, int32_t pageId)
{
    return ShowNotice(*this, Item("NO FUNCTION", McduColourCode::Magenta, 1, 0, 0), kNoFunctionPageLabels, McduColourCode::Magenta,
                      key, keyReleased, pageId);
}
