#pragma once
// ROUTE INFO (page id 49): five flight-plan slots at a time, each with its number, ident and
// waypoint type, coloured by the route segment that holds it.
#include "fmgs/mcdu/menu/CmsPage.h"

#include <cstdint>

class CCmsFmgsPage : public CmsPage {
public:
    static constexpr int32_t kLines = 5;

    CCmsFmgsPage();

    int32_t Update(int32_t key, const char* entry, int32_t currentId);
    void ShowData() override;
    // The colour of the slot by the first route segment that holds it; red for none.
    uint8_t SlotColour(int32_t slot) const;
    int32_t GetScroll() const { return scroll; }

private:
    void ShowSlot(int32_t line, int32_t slot);

    int32_t scroll{};
    int32_t slots[kLines]{};
};
