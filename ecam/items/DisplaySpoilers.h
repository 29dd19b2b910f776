#pragma once
// The layout of a spoiler row: 2 to 20 spoilers (12 unless set) rising from the outer spoilers at
// the bottom corners of the rectangle to the inner pair at the top of a shallow inverted V.
#include "ecam/items/DisplaySpoiler.h"
#include "ecam/items/SpoilerSetUp.h"

#include <cstdint>

class DisplaySpoilers {
public:
    static constexpr int32_t kMinSpoilers = 2;
    static constexpr int32_t kMaxSpoilers = 20;
    static constexpr int32_t kDefaultSpoilers = 12;

    DisplaySpoilers() = default;
    DisplaySpoilers(const DisplaySpoilers&) = delete;
    DisplaySpoilers& operator=(const DisplaySpoilers&) = delete;

    void SetCount(int32_t n);
    void ShowNumbers() { Numbered = true; }
    void SetUp(const SpoilerRowSetUp* setUp);
    // One state per spoiler; returns the count (0 for no states).
    int32_t Draw(const uint32_t* states);

    int32_t GetCount() const { return Count; }
    bool IsNumbered() const { return Numbered; }
    int32_t GetHalfCount() const { return HalfCount; }
    int32_t GetXStep() const { return XStep; }
    int32_t GetSymbolHeight() const { return SymbolHeight; }
    int32_t GetYStep() const { return YStep; }
    int32_t GetLineWidth() const { return LineWidth; }
    // Spoiler 0 for an index outside the row.
    const DisplaySpoiler& GetSpoiler(int32_t index) const
    {
        return Spoilers[index >= 0 && index < kMaxSpoilers ? index : 0];
    }

private:
    void ComputeSteps();
    void LayOut();

    SpoilerRowSetUp Data;
    int32_t Count = kDefaultSpoilers;
    bool Numbered = false;
    DisplaySpoiler Spoilers[kMaxSpoilers];
    int32_t HalfCount = 0;
    int32_t XStep = 0;
    int32_t SymbolHeight = 0;
    int32_t YStep = 0;
    int32_t LineWidth = 0;
};
