/*
 * Spreads a row of spoiler symbols over a rectangle and draws them from an array of states. SetUp
 * computes the steps from the current count and then sets up each symbol, so SetCount has to come
 * before it. Draw needs one state for each spoiler in the count.
 */
#include "ecam/items/DisplaySpoilers.h"

#include "base/numerics/Limit.h"

namespace {
constexpr int32_t kMaxLineWidth = 3;
// Of the x step, in tenths.
constexpr int32_t kWidthTenths = 7;
} // namespace

void DisplaySpoilers::SetCount(int32_t n) { Count = Limit(kMinSpoilers, n, kMaxSpoilers); }

void DisplaySpoilers::SetUp(const SpoilerRowSetUp* setUp)
{
    if (setUp == nullptr) {
        return;
    }
    Data = *setUp;
    ComputeSteps();
    LayOut();
}

void DisplaySpoilers::ComputeSteps()
{
    const int32_t w = Data.Right - Data.Left;
    const int32_t h = Data.Bottom - Data.Top;
    HalfCount = Count / 2;
    // HalfCount is at least 1 because SetCount allows no fewer than 2 spoilers, so the division is
    // defined. A width of 600 and 12 spoilers give a step of 50.
    XStep = (w / 2) / HalfCount;
    SymbolHeight = (h / 10) * 4;
    YStep = (h - SymbolHeight) / HalfCount;
    LineWidth = Limit(1, h / 10, kMaxLineWidth);
}

void DisplaySpoilers::LayOut()
{
    for (int32_t i = 0; i < Count; ++i) {
        SpoilerSetUp s;
        s.Surface = Data.Surface;
        s.X = Data.Left + i * XStep;
        if (i < HalfCount) {
            // With 12 spoilers the numbers run from 6 down to 1, then from 1 up to 6.
            s.Number = 6 - i;
            s.Y = Data.Bottom - i * YStep;
        } else {
            s.Number = i - 5;
            s.Y = Data.Bottom - (HalfCount - 1) * YStep + (i - HalfCount) * YStep;
        }
        s.Width = (XStep / 10) * kWidthTenths;
        s.Height = SymbolHeight;
        s.LineWidth = LineWidth;
        s.Scale = Data.Scale;
        Spoilers[i].SetUp(&s);
    }
}

int32_t DisplaySpoilers::Draw(const uint32_t* states)
{
    if (states == nullptr) {
        return 0;
    }
    for (int32_t i = 0; i < Count; ++i) {
        if (Numbered) {
            Spoilers[i].DrawNumbered(states[i], i < 5 ? 4 - i : i - 5);
        } else {
            Spoilers[i].DrawState(states[i]);
        }
    }
    return Count;
}
