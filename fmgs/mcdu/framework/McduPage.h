#pragma once
// The default page: the page the page manager runs for every page id that has no page of its own.
// It fills the twelve label and data lines with a fixed pattern that shows where each line and each
// line-select key is, writes no title, takes no key and keeps the page id.
#include "fmgs/mcdu/framework/CMcduBasePage.h"

#include <cstdint>

class McduPage : public CMcduBasePage {
public:
    McduPage();

    int32_t Update(int32_t currentId);
};
