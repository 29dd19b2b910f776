#pragma once
// The fuel-flow readout of the A320-family engine/warning display with the EPR layout A of engine
// type 4: "F.F.", the units and both engines' values.
#include "app/BaseDisplayItem.h"

#include <cstdint>

class A320FuelFlow : public BaseDisplayItem {
public:
    A320FuelFlow();

    using BaseDisplayItem::Draw;
    void RegisterRevision() override;
    void SetUpPositions() override;
    // The label and units, then the engine's value (engine 0 or 1; any other as 1), or an amber
    // " XX " for status 1. lbs non-zero: "LBS/HR", else "KG/HR".
    void Update(int32_t engine, float value, int32_t status, uint8_t lbs);

    plat::Point GetValuePoint(int32_t engine) const { return engine == 0 ? Values[0] : Values[1]; }
    plat::Point GetLabelPoint() const { return Label; }
    plat::Point GetUnitsPoint() const { return UnitsPoint; }

private:
    plat::Point Values[2];
    plat::Point Label;
    plat::Point UnitsPoint;
};
