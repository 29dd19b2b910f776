#include "ecam/items/SdText.h"

#include "app/BaseDisplay.h"
#include "base/text/CRevisionGroup.h"
#include "base/text/ConfigControl.h"
#include "base/text/TextFunctions.h"

namespace {
const char* const kRevisions[] = {
    "%Z% SdText QX-P-0001-03-1153 SdText.cpp $Revision: 1.1 $",
    "%Z% SdText QX-P-0001-03-1153 SdText.h $Revision: 1.1 $",
};
CRevisionGroup g_revisions("SdText", kRevisions);
} // namespace

SdText::SdText() : BaseDisplayItem(kRevisions[0], kRevisions[1]), Text("NOT SET") { g_revisions.Register(); }

void SdText::SetText(const char* text, const SdTextStyle& style)
{
    SafeCopy(Text, text != nullptr ? text : "", kTextSize);
    Flags = style.LargeFont != 0 ? TextFont213 : TextFont160;
    if (style.Centred != 0) {
        Flags |= TextCentred;
    }
    if (style.Boxed != 0) {
        Flags |= TextBoxed;
    }
    if (style.Underlined != 0) {
        Underlined = true;
    }
}

void SdText::SetUpPositions()
{
    Anchor = plat::Point{Rect.left, Rect.top};
    Underline = LineRecord{Rect.left, Rect.bottom, Rect.right, Rect.bottom};
}

void SdText::Draw() { BaseDisplayItem::Draw(); }

void SdText::Draw(plat::Colour colour)
{
    if (Surface == nullptr) {
        return;
    }
    DrawText(Text, Flags, colour);
    if (Underlined) {
        Surface->DrawLine(&Underline, ThickLineWidth, EcamWhite);
    }
}

void SdText::DrawText(const char* text, uint16_t flags, plat::Colour colour)
{
    if (Surface == nullptr) {
        return;
    }
    TextRecord record;
    record.X = Anchor.x;
    record.Y = Anchor.y;
    record.Text = text;
    record.Background = EcamBlack;
    record.Colour = colour;
    record.Flags = flags;
    record.LineColour = EcamWhite;
    Surface->DrawTextRecord(&record);
}
