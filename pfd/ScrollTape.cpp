/*
 * Works out which two-digit labels a window around a value holds, from the range and step given to
 * SetRange, and keeps them for the getters.
 */
#include "pfd/ScrollTape.h"

#include "app/BaseDisplay.h"
#include "platform/Saturate.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

ScrollTape::ScrollTape() = default;

ScrollTape::~ScrollTape() = default;

void ScrollTape::SetRange(const ScrollRange& range)
{
    Range = range.Range;
    Step = range.Step;
}

void ScrollTape::Draw(double value)
{
    if (!Measured && Surface != nullptr) {
        Measured = true;
        LabelWidth = Surface->GetTextWidth(kPlacementFont, "80");
        LabelHeight = Surface->GetTextHeight(kPlacementFont, "80");
    }
    LabelCount = 0;
    // Written as negations so that NaN is refused too; the count is already 0, so GetLabel answers
    // empty strings.
    if (!(Step > 0.0) || !(Range > 0.0)) {
        return;
    }
    // At 1000 with range 60 and step 20, 970 / 20 = 48.5 is cut to 48, so the first value is 960
    // and the four labels are 60, 80, 00 and 20.
    FirstValue = std::trunc((value - Range / 2.0) / Step) * Step;
    const double pixelsPerUnit = PixelHeight / Range;
    const int32_t below = plat::SaturateToInt((value - FirstValue) * pixelsPerUnit);
    FirstPoint = plat::Point{Rect.left, plat::SaturatingAdd(Centre.y, below)};
    const int32_t count = plat::SaturateToInt(Range / Step) + 1;
    for (int32_t i = 0; i < count && i < kMaxLabels; ++i) {
        const int32_t hundredths = std::abs(plat::SaturateToInt(FirstValue + i * Step) % 100);
        snprintf(Labels[i], sizeof(Labels[i]), "%02d", hundredths);
        ++LabelCount;
    }
}

const char* ScrollTape::GetLabel(int32_t index) const
{
    return index >= 0 && index < LabelCount ? Labels[index] : "";
}
