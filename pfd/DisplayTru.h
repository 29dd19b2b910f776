#pragma once
// The "TRU" legend that marks a true heading reference, boxed in cyan; its owner decides when.
#include "app/BaseDisplayItem.h"

class DisplayTru : public BaseDisplayItem {
public:
    DisplayTru();
    ~DisplayTru() override;

    void Draw() override;
    void SetUpPositions() override;
};
