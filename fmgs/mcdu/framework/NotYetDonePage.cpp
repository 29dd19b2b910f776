/*
 * Draws a fixed two-line notice in every cycle and leaves only through RETURN: the constructor
 * installs the shared notice field types, and Update returns what ShowNotice makes of the key,
 * page 1 for 6R or the current id.
 */
#include "fmgs/mcdu/framework/NotYetDonePage.h"

#include "base/record/GenericSimSharedMemory.h"
#include "fmgs/mcdu/framework/McduLinkKey.h"

#include <cstring>

namespace {

// The notice's spelling is the system's own.
const char kNotYetDonePageLabels[CMcduBasePage::kLskCount][CMcduBasePage::kTextSize] = {
    "                        ", "                        ", "  SORRY PAGE IS UNDER   ", "                        ",
    "      DEVLEOPMENT       ", "                        ", "                        ", "                        ",
    "WHATCH THIS SPACE THOUGH", "                        ", "                        ", "                 RETURN>",
};

} // namespace

NotYetDonePage::NotYetDonePage()
    : CMcduBasePage("%Z% McduPages QX5417:01 NotYetDonePage.cpp $Revision: 1.1 $",
                    "%Z% McduPages QX5417:02 NotYetDonePage.h $Revision: 1.1 $")
{
    // Without these types 6R would not count as a link and its target, 1, would not be followed.
    std::memcpy(fieldTypes, kNoticeFieldTypes, sizeof(fieldTypes));
}

// The scratchpad is not taken on this page.
int32_t NotYetDonePage::Update(int32_t key, const char* /*scratchpadText*/, int32_t pageId)
{
    // keyReleased goes by reference: FollowLinkKey updates it, so a held key acts once.
    return ShowNotice(*this, Item("IN DEVELOPMENT", McduColourCode::Red, 1, 0, 0), kNotYetDonePageLabels, McduColourCode::Yellow, key,
                      keyReleased, pageId);
}
