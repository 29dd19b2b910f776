/*
 * Draws a fixed notice, red title over yellow text, and passes the key to FollowLinkKey, whose
 * result becomes the page id returned to the caller. Title and labels are sent anew in each
 * Update.
 */
#include "fmgs/mcdu/NotYetDonePage.h"

#include "base/record/GenericSimSharedMemory.h"
#include "fmgs/mcdu/McduLinkKey.h"

#include <cstring>

namespace {

constexpr int32_t kFieldTypes[CMcduBasePage::kLskCount] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 8};
// Indexed by key code, with 0 for no key: key 12 (6R) finds target 1.
constexpr int32_t kTargets[CMcduBasePage::kKeyCount] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0};

// The notice's spelling is the system's own.
const char kLabels[CMcduBasePage::kLskCount][CMcduBasePage::kTextSize] = {
    "                        ", "                        ",
    "  SORRY PAGE IS UNDER   ", "                        ",
    "      DEVLEOPMENT       ", "                        ",
    "                        ", "                        ",
    "WHATCH THIS SPACE THOUGH", "                        ",
    "                        ", "                 RETURN>",
};

} // namespace

NotYetDonePage::NotYetDonePage()
    : CMcduBasePage("%Z% McduPages QX5417:01 NotYetDonePage.cpp $Revision: 1.1 $",
                    "%Z% McduPages QX5417:02 NotYetDonePage.h $Revision: 1.1 $")
{
    // The byte count is the member's, so the table must keep the same element type and at least as
    // many entries.
    std::memcpy(fieldTypes, kFieldTypes, sizeof(fieldTypes));
}

// The scratchpad is not taken on this page.
int32_t NotYetDonePage::Update(int32_t key, const char* /*scratchpadText*/, int32_t pageId)
{
    SendTitle(Item("IN DEVELOPMENT", McduColourCode::Red, 1, 0, 0));
    SendLabels(kLabels, McduColourCode::Yellow);
    return FollowLinkKey(*this, key, KeyReleased, kTargets, pageId);
}
