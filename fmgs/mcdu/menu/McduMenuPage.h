#pragma once
// MCDU MENU (page 12): the page the MENU key opens and the one shown when the side loses its
// computer. It leads to A/C STATUS (the FMC prompt, only while a computer of either side is
// available), the CMS menu, ATSU DATA LINK, IN DEVELOPMENT and back to the page shown before.
#include "fmgs/mcdu/framework/CMcduBasePage.h"

#include <cstdint>

class McduMenuPage : public CMcduBasePage {
public:
    McduMenuPage();

    int32_t Update(int32_t key, const char* scratchpadText, int32_t pageId);

private:
    uint8_t keyReleased{1};
};
