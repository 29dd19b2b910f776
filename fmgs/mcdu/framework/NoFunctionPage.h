#pragma once
// NO FUNCTION: the notice the page manager shows for the prompts that lead to a function the
// system does not offer (ids 41 and 58, one object for both). Only RETURN (6R) leaves it, back to
// the page shown before.
#include "fmgs/mcdu/framework/CMcduBasePage.h"

#include <cstdint>

class NoFunctionPage : public CMcduBasePage {
public:
    NoFunctionPage();

    int32_t Update(int32_t key, const char* scratchpadText, int32_t pageId);

private:
    uint8_t keyReleased{1};
};
