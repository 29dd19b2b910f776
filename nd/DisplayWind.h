#pragma once
// The wind item in the top left corner of every ND page: "GS" and the ground speed, "TAS" and the
// true airspeed (knots, or "- - -"), the wind text (the direction the wind comes from and its
// speed, or dashes) with its "/" and a green arrow pointing where the wind goes relative to the
// aircraft heading.
#include "app/BaseDisplayItem.h"
#include "nd/WindRecord.h"

class DisplayWind : public BaseDisplayItem {
public:
    static constexpr int32_t kWindFont = 213;
    static constexpr int32_t kArrowLength = 25;

    DisplayWind();

    void SetUpPositions() override;
    // Draws the whole item.
    void SetValues(const WindRecord& record);

    const char* GetSeparator() const { return Separator; }
    plat::Point GetArrowOrigin() const { return ArrowOrigin; }
    int32_t GetArrowLength() const { return ArrowLength; }
    int32_t GetWindSpeed() const { return WindSpeed; }

private:
    const char* Separator;
    plat::Point GroundSpeedLabel;
    plat::Point GroundSpeedValue;
    plat::Point AirspeedLabel;
    plat::Point AirspeedValue;
    plat::Point WindText;
    plat::Point SeparatorPoint;
    plat::Point ArrowOrigin;
    int32_t ArrowLength = 0;
    int32_t ArrowWidth = 0;
    float TrueAirspeedKnots = 0.0f;
    uint32_t TrueAirspeedStatus = 0;
    float GroundSpeedKnots = 0.0f;
    uint32_t GroundSpeedStatus = 0;
    double GroundSpeed = 0.0;
    double TrueAirspeed = 0.0;
    double Heading = 0.0;
    double Track = 0.0;
    int32_t WindSpeed = 0;
    int32_t WindDirection = 0;
    double WindDirectionDegrees = 0.0;
};
