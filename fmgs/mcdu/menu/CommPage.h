#pragma once
// COMM MENU (page 13): the data-link communication prompts. None of them has a function; 6R stays
// on the page.
#include "fmgs/mcdu/framework/CMcduBasePage.h"

#include <cstdint>

class CommPage : public CMcduBasePage {
public:
    CommPage();

    void ShowData() override;

    int32_t Update(int32_t key, const char* scratchpadText, int32_t pageId);

private:
    uint8_t keyReleased{1};
};
