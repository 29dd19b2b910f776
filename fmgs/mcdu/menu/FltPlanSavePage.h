#pragma once
// The FLT PLAN SAVE page (page id 33): the crew types a route name on L1 and asks for the save with
// L2; on the next cycle the lateral route of the page's flight plan is written to the save folder
// of the side's MCDU key record, "\Routes\", the name and ".Flp", or, while the host leaves that
// folder empty, into the company-route folder as "ORIGIN_DEST_NAME.Flp", and the page confirms with
// "FLIGHT PLAN SAVED" for ten cycles. A save never replaces a file: a name in use is refused. A
// failed save is told on rows 2 and 3 in the crew's words (the report text goes to the log): an
// empty plan is tried again on every cycle until it has waypoints, a name in use or refused or a
// folder that cannot be written once, until the next request. The page has no key that leaves it.
#include "fmgs/mcdu/framework/CMcduBasePage.h"
#include "fmgs/route/CFltPlanAccess.h"

#include <cstdint>

class FltPlanSavePage : public CMcduBasePage {
public:
        // L1, R1, L2, R2, ... as the base's field-type table orders them.
    static constexpr int32_t kFieldTypes[kLskCount] = {FieldText, 0, FieldSelect, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    static constexpr int32_t kNameWidth = 12;
    static constexpr int32_t kSavedCycles = 10;

    FltPlanSavePage();
    ~FltPlanSavePage() override;

    uint32_t Update(uint32_t key, const char* scratchpadText, uint32_t currentId);
    void InitLsk() override;
    void ShowData() override;

    int32_t GetSavedCountDown() const { return savedCountDown; }
    // The save folder text of the side's key record (read within its 51 bytes), "" without one.
    void GetSaveFolder(char (&folder)[CFltPlanAccess::kSaveFolderSize + 1]) const;

private:
    // The pending request carried out: true when the file was written.
    bool SaveRoute();
    void ShowFailure();

    CFltPlanAccess access;
    CFltPlanAccess::SaveFailure failure{CFltPlanAccess::SaveFailure::None};  // of the last request
    int32_t savedCountDown{};
    uint8_t keyReleased{1};
};
