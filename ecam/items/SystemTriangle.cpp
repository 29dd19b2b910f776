/*
 * Draws a triangle from the item rectangle and then its labels, placed relative to that same
 * rectangle. The four label setters all go through StoreLabels, which keeps the texts, their
 * visibility and side, and a height measured on the surface. The shape code selects both style and
 * direction: its parity chooses outline or filled, and half of it the direction.
 */
#include "ecam/items/SystemTriangle.h"

#include "app/BaseDisplay.h"
#include "base/text/CRevisionGroup.h"
#include "base/text/ConfigControl.h"
#include "base/text/TextFunctions.h"

namespace {
const char* const kRevisions[] = {
    "%Z% SystemTriangle QX-P-0001-03-1105 SystemTriangle.cpp $Revision: 1.1 $",
    "%Z% SystemTriangle QX-P-0001-03-1105 SystemTriangle.h $Revision: 1.1 $",
};
CRevisionGroup g_revisions("SystemTriangle", kRevisions);

// Gap between the triangle and the nearer label.
constexpr int32_t kLabelGap = 2;
// The filled kinds of BaseDisplay::DrawFilledTriangle for up, down, left and right.
constexpr int32_t kFilledKinds[] = {4, 5, 9, 8};
} // namespace

SystemTriangle::SystemTriangle() : BaseDisplayItem(kRevisions[0], kRevisions[1]) { g_revisions.Register(); }

void SystemTriangle::StoreLabels(const char* first, const char* second, bool secondShown, bool above)
{
    SafeCopy(First, first != nullptr ? first : "", kLabelSize);
    // A null second text leaves the stored one untouched; the single-label setters rely on the
    // flag below to hide it.
    if (second != nullptr) {
        SafeCopy(Second, second, kLabelSize);
    }
    FirstShown = true;
    SecondShown = secondShown;
    LabelsAbove = above;
    // Measured once here, from the first label, and not again at drawing. Without a surface it is
    // 0, which would put labels above the triangle too low.
    LabelHeight = Surface != nullptr ? Surface->GetTextHeight(kLabelFont, First) : 0;
}

void SystemTriangle::SetLabel(const char* label) { StoreLabels(label, nullptr, false, false); }

void SystemTriangle::SetLabels(const char* first, const char* second) { StoreLabels(first, second, true, false); }

void SystemTriangle::SetLabelPlaced(const char* label, bool above) { StoreLabels(label, nullptr, false, above); }

void SystemTriangle::SetLabelsPlaced(const char* first, const char* second, bool above)
{
    StoreLabels(first, second, true, above);
}

void SystemTriangle::Draw(plat::Colour colour) { DrawWithLabelColour(colour, EcamWhite); }

void SystemTriangle::DrawWithLabelColour(plat::Colour colour, plat::Colour labelColour)
{
    // Stored anew on every draw, so a label colour does not carry over to a later plain Draw,
    // which passes white.
    LabelColour = labelColour;
    // The range check also protects the kFilledKinds lookup below, which has just four entries.
    if (Surface == nullptr || ShapeCode < OutlineUp || ShapeCode > FilledRight) {
        return;
    }
    plat::Rect r;
    CalculateRectangle(r);
    if (ShapeCode % 2 == 0) {
        DrawOutline(r, colour);
    } else {
        // Integer division pairs the codes: FilledLeft is 5, 5 / 2 = 2, and entry 2 is the
        // left-pointing kind, 9.
        Surface->DrawFilledTriangle(&r, 1, kFilledKinds[ShapeCode / 2], colour);
    }
    DrawLabels(r);
}

void SystemTriangle::DrawOutline(const plat::Rect& r, plat::Colour colour)
{
    // Half the width is rounded down for odd sizes: left 10 and right 21 give 15.
    const int32_t cx = r.left + (r.right - r.left) / 2;
    const int32_t cy = r.top + (r.bottom - r.top) / 2;
    plat::Point apex;
    plat::Point base1;
    plat::Point base2;
    switch (ShapeCode) {
    case OutlineUp: apex = {cx, r.top}, base1 = {r.left, r.bottom}, base2 = {r.right, r.bottom}; break;
    case OutlineDown: apex = {cx, r.bottom}, base1 = {r.left, r.top}, base2 = {r.right, r.top}; break;
    case OutlineLeft: apex = {r.left, cy}, base1 = {r.right, r.top}, base2 = {r.right, r.bottom}; break;
    // Only even codes from 0 to 6 get here, so the default is OutlineRight.
    default: apex = {r.right, cy}, base1 = {r.left, r.top}, base2 = {r.left, r.bottom}; break;
    }
    const LineRecord lines[] = {
        {base1.x, base1.y, apex.x, apex.y},
        {base2.x, base2.y, apex.x, apex.y},
        {base1.x, base1.y, base2.x, base2.y},
    };
    for (const LineRecord& line : lines) {
        Surface->DrawLine(&line, ThinLineWidth, colour);
    }
}

void SystemTriangle::DrawLabels(const plat::Rect& r)
{
    const int32_t x = r.left + (r.right - r.left) / 2;
    plat::Point first;
    plat::Point second;
    if (LabelsAbove) {
        // The first label stays nearest the triangle and the second goes above it. With top 100,
        // gap 2 and height 12 the first is at y 86 and the second at 74.
        first = {x, r.top - kLabelGap - LabelHeight};
        second = {x, first.y - LabelHeight};
    } else {
        first = {x, r.bottom + kLabelGap};
        second = {x, first.y + Surface->GetTextHeight(BaseDisplayItem::kPlacementFont, Second)};
    }
    // False until a label setter has run, so an unlabelled triangle draws no text.
    if (FirstShown) {
        Surface->DrawCentredText(&first, First, EcamBlack, LabelColour, kLabelFont);
    }
    if (SecondShown) {
        Surface->DrawCentredText(&second, Second, EcamBlack, LabelColour, kLabelFont);
    }
}
