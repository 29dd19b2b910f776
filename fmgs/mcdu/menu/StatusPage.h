#pragma once
// The STATUS page (page id 75), titled "P/N XLOAD": the part numbers of the loaded
// flight-management elements on seven sub-pages, one element each, for FMS 1 and FMS 2. The part
// numbers are one process-wide set shared by every StatusPage object; the navigation database's is
// replaced by the route manager's database ident on each object's first cycle.
#include "fmgs/mcdu/framework/CMcduBasePage.h"

#include <cstdint>

class StatusPage : public CMcduBasePage {
public:
    static constexpr int32_t kSubPages = 7;
    static constexpr int32_t kPartNumberSize = 10;
    // The elements of sub-pages 1 to 6.
    enum Element : int32_t {
        FmsSoftware = 0, NavDataBase, AirlineConfig, OptionsConfig, PerfDataBase, FlightTestDataBase, ElementCount,
    };

    StatusPage();

    // 5L leads to the A/C STATUS page; 6L and 6R step through the sub-pages.
    int32_t Update(int32_t key, const char* scratchpadText, int32_t pageId);
    void ResetPage() override;
    void ShowData() override;
    void ShowIdentical();

    int32_t GetSubPage() const { return subPage; }
    static const char* PartNumber(int32_t element);
    // The part numbers as a process starts with them.
    static void ResetPartNumbers();

private:
    void ShowSubPage();

    int32_t subPage{};
    uint8_t navDataBaseFetched{};
    uint8_t keyReleased{1};
};
