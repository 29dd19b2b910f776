#pragma once
// The PERF key. It has no screen of its own: the page manager runs it for page id 53 (100 on the
// secondary flight plan) and shows the page it returns, the PERF page of the current flight phase.
#include "fmgs/mcdu/framework/CMcduBasePage.h"

#include <cstdint>

class PerformancePage : public CMcduBasePage {
public:
    PerformancePage();

    // Key, scratchpad and current id are not used; writes nothing on the screen.
    int32_t Update(int32_t key, const char* scratchpadText, int32_t currentId);
};
