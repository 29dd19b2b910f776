#pragma once
// PERF GO AROUND (page id 73, 95 on the secondary flight plan): the go-around speeds F, S and O,
// the go-around THR RED/ACC and ENG OUT ACC altitudes through the page's acceleration-altitude
// object, and the approach-phase activation of the go-around phase. No flight phase leads away
// from this page by itself.
#include "fmgs/mcdu/perf/AccelAlts.h"
#include "fmgs/mcdu/perf/ClbDesPage.h"

#include <cstdint>
#include <memory>

class PerfGaPage : public ClbDesPage {
public:
    PerfGaPage();

    // Hands the acceleration altitudes the page's context and resets them to 1500 ft.
    void ResetPage() override;
    // No key of this page goes through a generic field or a table target.
    void InitLsk() override;
    void ShowData() override;
    int32_t Update(int32_t key, const char* scratchpadText, int32_t currentId);

    // In go-around mode, on the go-around record; the page's for its whole life.
    std::unique_ptr<AccelAlts> Altitudes = std::make_unique<AccelAlts>(AccelAlts::kGoAroundMode);
};
