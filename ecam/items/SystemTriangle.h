#pragma once
// A small triangle of the system diagrams (supply arrows, the spoiler symbol), outline or filled,
// pointing up, down, left or right in the item rectangle, with up to two short labels below or
// above it. The label setters measure on the item's surface, so labels are set after placement.
#include "app/BaseDisplayItem.h"
#include "app/EcamColours.h"

#include <cstdint>

class SystemTriangle : public BaseDisplayItem {
public:
    // Shape codes: even outline, odd filled.
    enum Shape : int32_t {
        OutlineUp = 0,
        FilledUp = 1,
        OutlineDown = 2,
        FilledDown = 3,
        OutlineLeft = 4,
        FilledLeft = 5,
        OutlineRight = 6,
        FilledRight = 7,
    };
    static constexpr int32_t kLabelSize = 10;
    static constexpr int32_t kLabelFont = 160;

    SystemTriangle();
    using BaseDisplayItem::Draw;

    // Not checked: a code outside 0..7 draws nothing.
    void SetType(int32_t code) { ShapeCode = code; }
    // The first label shown, the second hidden, below the triangle.
    void SetLabel(const char* label);
    void SetLabels(const char* first, const char* second);
    void SetLabelPlaced(const char* label, bool above);
    void SetLabelsPlaced(const char* first, const char* second, bool above);
    // The shape in the colour, the labels in white.
    void Draw(plat::Colour colour);
    void DrawWithLabelColour(plat::Colour colour, plat::Colour labelColour);
    // Outlines drawn with the thick width from now on.
    void UseThickLines() { ThinLineWidth = ThickLineWidth; }

    int32_t GetType() const { return ShapeCode; }
    int32_t GetLabelHeight() const { return LabelHeight; }

private:
    void StoreLabels(const char* first, const char* second, bool secondShown, bool above);
    void DrawOutline(const plat::Rect& r, plat::Colour colour);
    void DrawLabels(const plat::Rect& r);

    int32_t ShapeCode = OutlineUp;
    plat::Colour LabelColour = EcamWhite;
    int32_t LabelHeight = 0;
    bool FirstShown = false;
    bool LabelsAbove = false;
    bool SecondShown = false;
    char First[kLabelSize] = " ";
    char Second[kLabelSize] = " ";
};
