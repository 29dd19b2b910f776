#pragma once
// The STAR page of the arrival (page id 55; 84 on the secondary plan): the STARs of the STAR file
// for the destination and the chosen approach, read on every entry into the shared STAR list.
// Choosing one makes it the temporary STAR and steps on to the APPROACH VIAS page.
#include "fmgs/mcdu/procedures/ArrivalTopPage.h"

#include <cstdint>

class ArivalStarPage : public ArrivalTopPage {
public:
    static constexpr int32_t kNameBufferSize = 20;

    ArivalStarPage();

    uint32_t Update(uint32_t key, const char* scratchpadText, uint32_t currentId);
    void InitLsk() override;

    // The STAR file read into the shared list; the request's found count (-1 when the file could
    // not be read).
    int32_t ReadStars();
    int32_t GetLastChosenStar() const { return lastChosenStar; }

private:
    void SelectStar(int32_t key);

    int32_t lastChosenStar{kNoSelection};
    char airport[5]{};
    char runway[kSelectionNameLength + 1]{};
    char nameBuffers[kStarCapacity][kNameBufferSize]{};
};
