#pragma once
// The key rule of the small menu pages that lead to other pages by their field types alone (MCDU
// MENU, COMM MENU, ATSU DATA LINK, the closest airports, IN DEVELOPMENT and NO FUNCTION): the first
// cycle of a line-select press runs the base's line-select handling with no field, and a field type
// of "go to page" (7) or "go to page always" (8) leads to the page's target for the key. A target
// of 0 is a real page here (A/C STATUS). The slew and arrow keys do nothing on these pages.
#include "fmgs/mcdu/framework/CMcduBasePage.h"

#include <cstdint>

inline int32_t FollowLinkKey(CMcduBasePage& page, int32_t key, uint8_t& keyReleased,
                             const int32_t (&keyTargets)[CMcduBasePage::kKeyCount], int32_t currentId)
{
    int32_t type = CMcduBasePage::FieldNone;
    if (keyReleased != 0 && key >= 0 && key <= CMcduBasePage::kLskCount) {
        type = page.HandleLsk(key, McduFieldRef{});
    }
    keyReleased = key == 0 ? 1 : 0;
    if (type == CMcduBasePage::FieldGoToPage || type == CMcduBasePage::FieldGoToPageAlways) {
        return keyTargets[key];
    }
    return currentId;
}

// The notice pages (NO FUNCTION, IN DEVELOPMENT): fixed lines whose one prompt, RETURN on 6R
// ("go to page always"), leads back to the page shown before (1).
inline constexpr int32_t kNoticeFieldTypes[CMcduBasePage::kLskCount] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 8};
inline constexpr int32_t kNoticeTargets[CMcduBasePage::kKeyCount] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0};

// One cycle of a notice page: the title and the notice's lines, then the key.
inline int32_t ShowNotice(CMcduBasePage& page, const McduTextItem& title,
                          const char (&lines)[CMcduBasePage::kLskCount][CMcduBasePage::kTextSize], uint8_t linesColour,
                          int32_t key, uint8_t& keyReleased, int32_t pageId)
{
    page.SendTitle(title);
    page.SendLabels(lines, linesColour);
    return FollowLinkKey(page, key, keyReleased, kNoticeTargets, pageId);
}
