#pragma once
// CMS MENUE (page id 10): the menu of the maintenance pages that show the computer's values
// beside the aircraft's: FLT STATE, FMGS STATE (ROUTE INFO), WAYPOINTS IN FLT PLAN and MASS VALUES.
#include "fmgs/mcdu/framework/CMcduBasePage.h"

#include <cstdint>

class CmsPage : public CMcduBasePage {
public:
    CmsPage();

    int32_t Update(int32_t key, const char* entry, int32_t currentId);
    void ShowTitle();
    void ShowLabels();

protected:
    // The value pages: 6L (RETURN to the menu) is their only key; their fixed lines are RETURN only.
    struct ValuePage {};
    explicit CmsPage(ValuePage);
    static const char kReturnLabels[kLskCount][kTextSize];

    // The key handling of every CMS page: a key of field type 7 leads to its page while the
    // press latch is set; the latch follows the key.
    int32_t HandleCmsKey(int32_t key, int32_t currentId, const int32_t (&pages)[kLskCount + 1]);
    // The page's title, white, large, centred.
    void ShowCmsTitle(const char* title);
    // A value page's item on its data line: the label cyan small from column 0, the value green
    // large from the column.
    void ShowItem(int32_t row, const char* label, const char* value, int32_t column);
    // A value page's cycle end: the scratchpad, the keys (6L back to the menu) and the slew arrows.
    int32_t FinishValuePage(int32_t key, const char* entry, int32_t currentId);

    uint8_t pressLatch{1};
};
