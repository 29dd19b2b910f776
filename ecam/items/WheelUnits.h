#pragma once
// The units column beside a pair of wheels: a degree circle with "C", and "R" and "PSI" (A330) or
// "REL" (A320 family).
#include "app/BaseDisplayItem.h"

#include <cstdint>

class WheelUnits : public BaseDisplayItem {
public:
    WheelUnits();

    void SetUpPositions() override;
    void Draw() override;
    void DrawA320();
    void DrawPsi();

    const plat::Rect& GetDegreeCircle() const { return DegreeCircle; }

private:
    void DrawDegrees();

    plat::Rect DegreeCircle;
    plat::Point CelsiusPoint;
    plat::Point SecondPoint;
    plat::Point PsiPoint;
};
