#pragma once
// IN DEVELOPMENT: the notice the page manager shows for the pages that do not exist (ids 11 and 24,
// one object for both). Only RETURN (6R) leaves it, back to the page shown before.
#include "fmgs/mcdu/framework/CMcduBasePage.h"

#include <cstdint>

class NotYetDonePage : public CMcduBasePage {
public:
    NotYetDonePage();

    int32_t Update(int32_t key, const char* scratchpadText, int32_t pageId);

private:
    uint8_t keyReleased{1};
};
