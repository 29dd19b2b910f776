#pragma once
// The transition page of the arrival (page id 57; 97 on the secondary plan): the transitions of
// the chosen STAR. Choosing one puts the STAR with that transition into the temporary flight
// plan; a STAR with a single transition goes in as soon as the page is entered.
#include "fmgs/mcdu/procedures/ArrivalTopPage.h"

#include <cstdint>

class ArivalTransPage : public ArrivalTopPage {
public:
    ArivalTransPage();

    uint32_t Update(uint32_t key, const char* scratchpadText, uint32_t currentId);

private:
    // False when it shows no transition: no STAR chosen, or one with a single transition.
    bool ShowTransitions();
    void SelectTransition(int32_t k);

    uint8_t autoInsert{};
};
