#pragma once
// A main-gear wheel of the WHEEL pages: an oval of two 60-degree arcs about straight up and
// straight down, the brake temperature above the wheel number, the tyre pressure below it (A330)
// and green release bars beside the number.
#include "app/BaseDisplay.h"
#include "app/BaseDisplayItem.h"
#include "base/record/WheelRecord.h"

#include <cstdint>

class Wheel : public BaseDisplayItem {
public:
    static constexpr float kPsiPerPascal = 0.00014503996f;
    static constexpr int32_t kNumberSize = 8;
    static constexpr int32_t kNumberDigits = 4;

    Wheel();
    using BaseDisplayItem::Draw;

    // 1 or more: "%d" cut to 4 characters; otherwise no number.
    void SetWheelNumber(int32_t n);
    void SetUpPositions() override;
    // The A330 wheel.
    void Draw(WheelRecord record);
    // The pressure and the lower arc only.
    void DrawPressure(WheelRecord record);
    void DrawA320(WheelRecord record);
    void DrawArc(plat::Colour colour, bool upper);

    void DrawTemperature(const WheelRecord& record);
    void DrawTemperatureA320(const WheelRecord& record);
    void StoreTemperature(const WheelRecord& record);
    void DrawNumber();
    void DrawPressureValue(const WheelRecord& record);
    void DrawUpperArc(const WheelRecord& record);
    void DrawLowerArc();
    void DrawReleaseBars(const WheelRecord& record);

    int32_t GetWheelNumber() const { return Number; }
    const char* GetNumberText() const { return NumberText; }
    plat::Point GetUpperStart() const { return UpperStart; }
    plat::Point GetUpperEnd() const { return UpperEnd; }
    plat::Point GetLowerStart() const { return LowerStart; }
    plat::Point GetLowerEnd() const { return LowerEnd; }
    plat::Colour GetTemperatureColour() const { return TemperatureColour; }
    float GetShownTemperature() const { return ShownTemperature; }

private:
    int32_t Number = 0;
    char NumberText[kNumberSize] = {};
    plat::Rect ItemRect;
    float PressureFactor = kPsiPerPascal;
    plat::Point ReleaseLeft;
    plat::Point ReleaseRight;
    plat::Colour TemperatureColour = EcamGreen;
    float ShownTemperature = 0.0f;
    int32_t ShownStatus = 0;
    plat::Point BottomCentre;
    plat::Point TopCentre;
    plat::Point TemperaturePoint;
    plat::Point NumberPoint;
    plat::Point PressurePoint;
    plat::Point UpperStart;
    plat::Point UpperEnd;
    plat::Point LowerStart;
    plat::Point LowerEnd;
};
