#pragma once
// The alternate route selection page (page id 70): the company routes stored for the city pair
// destination / alternate (AlternateFromIdent and the ident of the other alternate, list entry
// 6), shown one at a time as on the ROUTE SELECTION page. 6R names the shown route to the
// ALTERNATE page (AlternateRouteName, with AlternateRouteRequested raised for one cycle of this
// page); 6L and 6R lead to the ALTERNATE page (69). It replaces the title and the listing of the
// ROUTE SELECTION page.
#include "fmgs/mcdu/init/CRouteSelectionPage.h"

#include <cstdint>

class CAltnRteSelPage : public CRouteSelectionPage {
public:
    static constexpr int32_t kPageId = 70;
    static constexpr int32_t kAlternateId = 69;

    CAltnRteSelPage();

    int32_t Update(int32_t key, const char* scratchpadText, int32_t pageId);
    // "   FROM / TO " from title column 0, only with a city pair entered.
    void ShowTitle() override;
    // The first route, and the list built for the alternate's city pair.
    void InitialisePageDisplay() override;
};
