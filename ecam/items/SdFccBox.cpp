#include "ecam/items/SdFccBox.h"

#include "base/text/CRevisionGroup.h"

namespace {
const char* const kRevisions[] = {
    "%Z% SdFccBox QX-P-0001-03-1157 SdFccBox.cpp $Revision: 1.1 $",
    "%Z% SdFccBox QX-P-0001-03-1157 SdFccBox.h $Revision: 1.1 $",
};
CRevisionGroup g_revisions("SdFccBox", kRevisions);
} // namespace

SdFccBox::SdFccBox() : BaseDisplayItem(kRevisions[0], kRevisions[1]) { g_revisions.Register(); }

void SdFccBox::SetUpPositions()
{
    CalculateRectangle(ItemRect);
    const plat::Rect& r = ItemRect;
    const int32_t w = r.right - r.left;
    const int32_t a = (w * 10) / 100;
    const int32_t b = (w * 15) / 100;
    const int32_t c = (w * 7) / 100;
    BottomEdge = LineRecord{r.left, r.bottom, r.right, r.bottom};
    RightEdge = LineRecord{r.right, r.bottom, r.right, r.top};
    TopStub = LineRecord{r.right, r.top, r.right - a, r.top};
    NumberText = TextRecord{r.right - b, r.top + c, Digit, EcamBlack, EcamGreen, TextFont213, EcamWhite};
    NameText = TextRecord{r.left, r.top + c, "", EcamBlack, EcamWhite, TextFont213, EcamWhite};
}

void SdFccBox::Draw() { BaseDisplayItem::Draw(); }

void SdFccBox::Draw(char digit, bool ok)
{
    if (Surface == nullptr) {
        return;
    }
    const plat::Colour frame = ok ? EcamWhite : EcamAmber;
    for (const LineRecord* line : {&BottomEdge, &RightEdge, &TopStub}) {
        Surface->DrawLine(line, ThinLineWidth, frame);
    }
    Digit[0] = digit;
    NumberText.Text = Digit;
    NumberText.Colour = ok ? EcamGreen : EcamAmber;
    Surface->DrawTextRecord(&NumberText);
}

void SdFccBox::DrawWithName(const char* name, char digit, bool ok)
{
    if (Surface == nullptr) {
        return;
    }
    Draw(digit, ok);
    NameText.Text = name != nullptr ? name : "";
    NameText.Colour = EcamWhite;
    Surface->DrawTextRecord(&NameText);
}
