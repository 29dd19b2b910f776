#pragma once
// IRS (page 31): the selected IRS's position, true track, ground speed and heading beside the
// aircraft position. 6L freezes the display (leaving the page and returning unfreezes it), 6R
// steps to the next IRS. The selection is the data record's IrsSelected: 0 IRS L, 1 IRS R,
// 2 IRS C; any other value (a restored snapshot) is taken as IRS L.
#include "fmgs/mcdu/data/IrsSnapshot.h"
#include "fmgs/mcdu/framework/CMcduBasePage.h"

#include <cstdint>

class IrsPage : public CMcduBasePage {
public:
    IrsPage();

    void InitLsk() override;
    void ShowData() override;

    int32_t Update(int32_t key, const char* scratchpadText, int32_t pageId);

    bool IsFrozen() const { return snapshot.Frozen != 0; }

private:
    // IrsSelected, with a value outside 0 to 2 as 0.
    int32_t SelectedIrs() const;
    void ShowTitle(int32_t selected);
    void ShowValues(const FmgsIrsRecord& irs);

    IrsSnapshot snapshot{};
    uint8_t keyReleased{1};
};
