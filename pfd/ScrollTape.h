#pragma once
// The window of the altitude readout's last two digits. It is placed as an item and keeps the
// label values of its range; the picture in it is the altitude tape's two-digit drum.
#include "app/BaseDisplayItem.h"

#include <cstdint>

struct ScrollRange {
    double Range = 0.0;
    double Step = 0.0;
};

class ScrollTape : public BaseDisplayItem {
public:
    static constexpr int kMaxLabels = 8;

    ScrollTape();
    ~ScrollTape() override;

    void SetRange(const ScrollRange& range);
    // Works out the labels of the window at the value; draws nothing.
    void Draw(double value);

    double GetFirstValue() const { return FirstValue; }
    plat::Point GetFirstPoint() const { return FirstPoint; }
    int32_t GetLabelCount() const { return LabelCount; }
    const char* GetLabel(int32_t index) const;

private:
    double Range = 0.0;
    double Step = 0.0;
    bool Measured = false;
    int32_t LabelWidth = 0;  // of "80" in font 213
    int32_t LabelHeight = 0;
    double FirstValue = 0.0;
    plat::Point FirstPoint;
    int32_t LabelCount = 0;
    char Labels[kMaxLabels][4] = {};
};
