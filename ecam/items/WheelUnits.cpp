#include "ecam/items/WheelUnits.h"

#include "app/BaseDisplay.h"
#include "base/text/CRevisionGroup.h"

namespace {
const char* const kRevisions[] = {
    "%Z% WheelUnits QX-P-0001-03-1120 WheelUnits.cpp $Revision: 1.1 $",
    "%Z% WheelUnits QX-P-0001-03-1120 WheelUnits.h $Revision: 1.1 $",
};
CRevisionGroup g_revisions("WheelUnits", kRevisions);

constexpr int32_t kWheelUnitsFont = 160;
} // namespace

WheelUnits::WheelUnits() : BaseDisplayItem(kRevisions[0], kRevisions[1]) { g_revisions.Register(); }

void WheelUnits::SetUpPositions()
{
    ItemPercentToPoint(50.0, 10.0, CelsiusPoint);
    ItemPercentToPoint(50.0, 40.0, SecondPoint);
    ItemPercentToPoint(50.0, 70.0, PsiPoint);
    const int32_t tw = Surface != nullptr ? Surface->GetTextWidth(kWheelUnitsFont, "C") : 0;
    const int32_t th = Surface != nullptr ? Surface->GetTextHeight(kWheelUnitsFont, "C") : 0;
    DegreeCircle = plat::Rect{CelsiusPoint.x - tw, CelsiusPoint.y, CelsiusPoint.x - tw + tw / 2,
                              CelsiusPoint.y + th / 2};
}

void WheelUnits::DrawDegrees()
{
    Surface->DrawEllipse(&DegreeCircle, 1, EcamBlue);
    Surface->DrawCentredText(&CelsiusPoint, "C", EcamBlack, EcamCyan, kWheelUnitsFont);
}

void WheelUnits::Draw()
{
    if (Surface == nullptr) {
        return;
    }
    DrawDegrees();
    Surface->DrawCentredText(&SecondPoint, "R", EcamBlack, EcamWhite, kWheelUnitsFont);
    Surface->DrawCentredText(&PsiPoint, "PSI", EcamBlack, EcamCyan, kWheelUnitsFont);
}

void WheelUnits::DrawA320()
{
    if (Surface == nullptr) {
        return;
    }
    DrawDegrees();
    Surface->DrawCentredText(&SecondPoint, "REL", EcamBlack, EcamCyan, kWheelUnitsFont);
}

void WheelUnits::DrawPsi()
{
    if (Surface != nullptr) {
        Surface->DrawCentredText(&PsiPoint, "PSI", EcamBlack, EcamCyan, kWheelUnitsFont);
    }
}
