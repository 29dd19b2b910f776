#include "app/TextBox.h"

#include "app/BaseDisplay.h"
#include "base/text/CRevisionGroup.h"
#include "base/text/TextFunctions.h"

namespace {
const char* const kRevisions[] = {
    "%Z% TextBox QX-P-0001-03 TextBox.cpp $Revision: 1.1 $",
    "%Z% TextBox QX-P-0001-03 TextBox.h $Revision: 1.1 $",
};
CRevisionGroup g_revisions("TextBox", kRevisions);

// The item-box text sits this far right of and below the anchor.
constexpr int32_t kItemBoxMarginX = 6;
constexpr int32_t kItemBoxMarginY = 2;
} // namespace

TextBox::TextBox() : BaseDisplayItem(kRevisions[0], kRevisions[1]) { g_revisions.Register(); }

void TextBox::SetUpPositions()
{
    ItemPercentToPoint(0, 0, Anchor);
    const int32_t cw = Surface != nullptr ? Surface->GetTextWidth(kDefaultFont, "C") : 0;
    const int32_t ch = Surface != nullptr ? Surface->GetTextHeight(kDefaultFont, "C") : 0;
    DegreeRect = plat::Rect{Anchor.x - cw, Anchor.y, Anchor.x - cw + cw / 2, Anchor.y + ch / 2};
}

void TextBox::SetText(const char* text, int32_t fontId)
{
    SafeCopy(Text, text != nullptr ? text : "", sizeof(Text));
    Font = fontId;
    const int32_t w = Surface != nullptr ? Surface->GetTextWidth(Font, Text) : 0;
    const int32_t h = Surface != nullptr ? Surface->GetTextHeight(Font, Text) : 0;
    TextRect = plat::Rect{Anchor.x - w / 2, Anchor.y, Anchor.x + w / 2, Anchor.y + h};
}

void TextBox::Draw(plat::Colour colour)
{
    if (Surface != nullptr) {
        Surface->DrawCentredText(&Anchor, Text, EcamBlack, colour, Font);
    }
}

void TextBox::DrawBoxed(plat::Colour textColour, int32_t width, plat::Colour boxColour)
{
    Draw(textColour);
    if (Surface != nullptr) {
        Surface->DrawRectangle(&TextRect, width, boxColour);
    }
}

void TextBox::DrawText(const char* text, plat::Colour colour)
{
    SafeCopy(Text, text != nullptr ? text : "", sizeof(Text));
    Draw(colour);
}

void TextBox::DrawTextInItemBox(const char* text, plat::Colour textColour, int32_t width, plat::Colour boxColour)
{
    SafeCopy(Text, text != nullptr ? text : "", sizeof(Text));
    if (Surface == nullptr) {
        return;
    }
    const plat::Point at{Anchor.x + kItemBoxMarginX, Anchor.y + kItemBoxMarginY};
    Surface->DrawTextAtPoint(&at, Text, EcamBlack, textColour, Font);
    Surface->DrawRectangle(&Rect, width, boxColour);
}

void TextBox::DrawDegreesC(plat::Colour colour)
{
    if (Surface == nullptr) {
        return;
    }
    Surface->DrawEllipse(&DegreeRect, 1, colour);
    Surface->DrawCentredText(&Anchor, "C", EcamBlack, colour, Font);
}
