#pragma once
// The bleed group of the APU page: the APU bleed valve, a "BLEED" box with the pressure in PSI
// below it and (A330) a green flow triangle above, joined by green duct lines. The item places its
// three parts itself, relative to its own placement (percent of the page).
#include "app/BaseDisplayItem.h"
#include "ecam/items/DisplayValve.h"
#include "ecam/items/SystemBox.h"
#include "ecam/items/SystemTriangle.h"

#include <cstdint>

class ApuBleed : public BaseDisplayItem {
public:
    // Pa to PSI, held as a 32-bit float; the product with the pressure is taken in double.
    static constexpr float kPsiPerPascal = 0.00014503996f;

    ApuBleed();
    using BaseDisplayItem::Draw;

    void SetUpPositions() override;
    // The A330 form; the third argument is not read.
    void Draw(bool open, float pressure, int32_t unused);
    // The A320-family form: status 1 shows an amber "XX" in a green frame; no triangle.
    void DrawWithStatus(bool open, float pressure, int32_t status);

    const DisplayValve& GetValve() const { return Valve; }
    const SystemBox& GetBox() const { return Box; }
    const SystemTriangle& GetTriangle() const { return Triangle; }

private:
    void PlaceBox();
    void PlaceValve();
    void PlaceTriangle();
    // A copy of the own placement with the four percentages replaced.
    ItemPlacement PartPlacement(double width, double height, double x, double y) const;
    void DrawPressureBox(float pressure);
    void DrawDuct(const BaseDisplayItem& from, bool fromTop, const BaseDisplayItem& to);

    double BoxWidth = 0.0;
    DisplayValve Valve;
    SystemBox Box;
    SystemTriangle Triangle;
};
