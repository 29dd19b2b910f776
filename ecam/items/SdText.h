#pragma once
// A fixed label of the system pages: a short text anchored at the item's top-left corner (a
// centred text is centred on the item's left edge), optionally boxed, underlined along the item's
// bottom edge by the item itself.
#include "app/BaseDisplay.h"
#include "app/BaseDisplayItem.h"

#include <cstdint>

// How SdText::SetText shows a text; any non-zero byte means yes.
struct SdTextStyle {
    uint8_t LargeFont; // font 213, else font 160
    uint8_t Centred;
    uint8_t Underlined; // once set, kept by later SetText calls
    uint8_t Boxed;
};
static_assert(sizeof(SdTextStyle) == 4);

class SdText : public BaseDisplayItem {
public:
    static constexpr int32_t kTextSize = 24;

    SdText();

    // Works before or after placement: nothing is measured.
    void SetText(const char* text, const SdTextStyle& style);
    void SetUpPositions() override;
    // The placement's red outline.
    void Draw() override;
    void Draw(plat::Colour colour);
    // Another text at the anchor with the caller's TextRecord flags; never underlined.
    void DrawText(const char* text, uint16_t flags, plat::Colour colour);

    const char* GetText() const { return Text; }
    uint16_t GetFlags() const { return Flags; }
    bool IsUnderlined() const { return Underlined; }
    plat::Point GetAnchor() const { return Anchor; }

private:
    char Text[kTextSize];
    uint16_t Flags = 0;
    LineRecord Underline;
    bool Underlined = false;
    plat::Point Anchor;
};
