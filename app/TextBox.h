#pragma once
// One text centred on an anchor, the top-left corner of the placed rectangle, optionally boxed by
// its measured extent; and a degree-Celsius sign (a small ring left of a centred "C").
#include "app/BaseDisplayItem.h"

class TextBox : public BaseDisplayItem {
public:
    static constexpr int kTextSize = 50;
    static constexpr int32_t kDefaultFont = 160;

    TextBox();

    using BaseDisplayItem::Draw;

    // Anchor = the item's top-left; the degree ring's box from one "C" width left of the anchor,
    // half that width wide and half the "C" high.
    void SetUpPositions() override;
    // The text (cut to 49 characters) and font; TextRect = its measured extent, centred on the
    // anchor and top-aligned with it.
    void SetText(const char* text, int32_t fontId);
    void SetFont(int32_t fontId) { Font = fontId; }
    void ChangeFont(int32_t fontId) { Font = fontId; }
    int32_t GetTextLeft() const { return TextRect.left; }
    int32_t GetTextTop() const { return TextRect.top; }

    // The text centred on the anchor, on black.
    void Draw(plat::Colour colour);
    // Draw, then TextRect outlined.
    void DrawBoxed(plat::Colour textColour, int32_t width, plat::Colour boxColour);
    // A new text drawn as Draw does; TextRect keeps the extent of the text given to SetText.
    void DrawText(const char* text, plat::Colour colour);
    // A new text left-aligned 6 right of and 2 below the anchor, and the item's own rectangle
    // outlined.
    void DrawTextInItemBox(const char* text, plat::Colour textColour, int32_t width, plat::Colour boxColour);
    void DrawDegreesC(plat::Colour colour);

    const char* GetText() const { return Text; }
    int32_t GetTextFont() const { return Font; }
    plat::Point GetAnchor() const { return Anchor; }
    const plat::Rect& GetTextRect() const { return TextRect; }
    const plat::Rect& GetDegreeRect() const { return DegreeRect; }

private:
    plat::Rect TextRect;
    plat::Rect DegreeRect;
    plat::Point Anchor;
    // The text's own font, kept apart from the base's placement font.
    int32_t Font = kDefaultFont;
    char Text[kTextSize] = " ";
};
