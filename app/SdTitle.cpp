#include "app/SdTitle.h"

#include "app/BaseDisplay.h"
#include "base/text/CRevisionGroup.h"

namespace {
const char* const kRevisions[] = {
    "%Z% SdTitle QX-P-0001-03 SdTitle.cpp $Revision: 1.1 $",
    "%Z% SdTitle QX-P-0001-03 SdTitle.h $Revision: 1.1 $",
};
CRevisionGroup g_revisions("SdTitle", kRevisions);
} // namespace

SdTitle::SdTitle() : BaseDisplayItem(kRevisions[0], kRevisions[1]), TitleColour(EcamWhite), SecondColour(EcamWhite)
{
    g_revisions.Register();
}

void SdTitle::SetUpPositions()
{
    TitleFontHeight = Surface != nullptr ? Surface->GetFontHeight(kTitleFont) : 0;
    ItemPercentToPoint(0, 0, TitlePoint);
    const int32_t h = TitleFontHeight;
    SubTitlePoint = plat::Point{TitlePoint.x, TitlePoint.y + h + 10 * h / 11};
}

bool SdTitle::IsTitle(const char* text) { return text != nullptr && text[0] != '\0' && text[1] != '\0'; }

void SdTitle::DrawTitle(const char* text, bool underlined)
{
    if (Surface == nullptr || !IsTitle(text)) {
        return;
    }
    if (underlined) {
        Surface->DrawUnderlinedTextAt(TitlePoint.x, TitlePoint.y, text, EcamBlack, TitleColour, kTitleFont);
    } else {
        Surface->DrawTextAt(TitlePoint.x, TitlePoint.y, text, EcamBlack, TitleColour, kTitleFont);
    }
}

void SdTitle::DrawTitles(const char* title, const char* second)
{
    if (Surface == nullptr) {
        return;
    }
    if (IsTitle(title)) {
        Surface->DrawUnderlinedTextAt(TitlePoint.x, TitlePoint.y, title, EcamBlack, TitleColour, kTitleFont);
    }
    if (IsTitle(second)) {
        Surface->DrawUnderlinedTextAt(SubTitlePoint.x, SubTitlePoint.y, second, EcamBlack, TitleColour, kTitleFont);
    }
}
