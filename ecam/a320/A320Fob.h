#pragma once
// The fuel-on-board line of the A320-family engine/warning display: "FOB :", the value, the units
// and, while the value is degraded, an amber bracket under it.
#include "app/BaseDisplayItem.h"

#include <cstdint>

class A320Fob : public BaseDisplayItem {
public:
    A320Fob();

    using BaseDisplayItem::Draw;
    void RegisterRevision() override;
    void SetUpPositions() override;
    // Status 6 goes to the value as it is, every other status as 0 (green); status 1 adds the
    // bracket. lbs non-zero: "LBS", else "KG".
    void Update(float value, int32_t status, uint8_t lbs);

    plat::Point GetLabelPoint() const { return Label; }
    plat::Point GetValuePoint() const { return Value; }
    plat::Point GetUnitsPoint() const { return UnitsPoint; }

private:
    plat::Point Label;
    plat::Point Value;
    plat::Point UnitsPoint;
};
