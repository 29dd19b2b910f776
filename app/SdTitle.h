#pragma once
// A system-display page title and an optional second title line, underlined, in the title font
// 266, left-aligned at the top-left corner of the placed rectangle. Texts of fewer than 2
// characters are skipped, so an empty or one-letter title draws nothing.
#include "app/BaseDisplayItem.h"

class SdTitle : public BaseDisplayItem {
public:
    static constexpr int32_t kTitleFont = 266;

    SdTitle();

    void SetColour(plat::Colour colour) { TitleColour = colour; }
    // Kept for the pages; no drawing operation reads it.
    void SetSecondColour(plat::Colour colour) { SecondColour = colour; }
    // TitlePoint = the item's top-left; SubTitlePoint h + trunc(10 h / 11) below it, h the title
    // font's height.
    void SetUpPositions() override;
    void DrawTitle(const char* text, bool underlined);
    void DrawTitles(const char* title, const char* second);

    plat::Colour GetColour() const { return TitleColour; }
    plat::Colour GetSecondColour() const { return SecondColour; }
    int32_t GetTitleFontHeight() const { return TitleFontHeight; }
    plat::Point GetTitlePoint() const { return TitlePoint; }
    plat::Point GetSubTitlePoint() const { return SubTitlePoint; }

private:
    static bool IsTitle(const char* text);

    plat::Colour TitleColour;
    plat::Colour SecondColour;
    int32_t TitleFontHeight = 0;
    plat::Point TitlePoint;
    plat::Point SubTitlePoint;
};
