#pragma once
// A deviation scale of the PFD and the ND: four dots, a yellow zero line and a magenta index at a
// value between the scale's ends. Vertical when the placement's second flag is set; larger values
// lie lower (vertical) or further right (horizontal).
#include "app/BaseDisplay.h"
#include "app/BaseDisplayItem.h"

#include <cstdint>

class PfdDev : public BaseDisplayItem {
public:
    PfdDev();
    ~PfdDev() override;

    using BaseDisplayItem::DrawOutline;
    // Draws the item rectangle in red, as the base does.
    void DrawOutline();
    void SetUpPositions() override;

    // Must come before the placement: the pixels per unit are computed there. The divisions are
    // clamped to 1..100.
    void SetScale(double lower, double upper, double divisions);
    // No dots; on a vertical scale the index is a circle. There is no way back.
    void SetCircleIndex() { CircleIndex = true; }
    void SetRectangleIndex() { RectangleIndex = true; }

    // The scale, then the index at the value when show is set.
    void Draw(double value, bool show);
    // Status 6 nothing; otherwise the scale unless hideScale, then the index unless status 1.
    void DrawByStatus(float value, int32_t status, bool hideScale);
    // The scale, and for status 0 the index at value x factor.
    void DrawScaled(float value, int32_t status, double factor);
    void DrawWithIndex(double value);

    double GetLower() const { return Lower; }
    double GetUpper() const { return Upper; }
    double GetSpan() const { return Span; }
    double GetDivisions() const { return Divisions; }
    double GetStep() const { return Step; }
    double GetPixelsPerUnit() const { return PixelsPerUnit; }
    bool IsVertical() const { return Vertical; }
    int32_t GetM() const { return M; }
    int32_t GetF() const { return F; }

private:
    void DrawScale();
    void DrawIndex(double value);
    void DrawDiamond(int32_t p, double value);
    // A point at a position along the axis and across it.
    plat::Point At(int32_t along, int32_t across) const;

    double Lower = -2.0;
    double Upper = 2.0;
    double Span = 4.0;
    double Divisions = 1.0;
    double Step = 4.0;
    bool CircleIndex = false;
    bool RectangleIndex = false;
    bool Vertical = false;
    int32_t M = 0;
    int32_t F = 0;
    double PixelsPerUnit = 0.0;
    LineRecord ZeroLine{};
    plat::Rect Dots[4]{};
    int32_t CrossLine = 0;
    int32_t AxisCentre = 0;
    int32_t RightEdge = 0;
};
