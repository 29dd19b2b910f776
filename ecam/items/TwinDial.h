#pragma once
// One quantity for both engines: two half-circle gauges side by side under a common label, with a
// common units text between them. The twin dial is placed first; Initialise then sets up and
// places both gauges relative to it.
#include "app/BaseDisplayItem.h"
#include "ecam/items/SemiCircle.h"

#include <cstdint>

struct TwinDialSetUp {
    double LeftCentre = 0.0; // x percent of the page from the twin dial's left edge
    double RightCentre = 0.0;
    int32_t NotRead = 0;
    const char* Label = nullptr;
    const char* Units = nullptr;
    SemiCircleRecord Dials; // both gauges
};

struct TwinDialValues {
    float LeftValue = 0.0f;
    int32_t LeftStatus = 0;
    float RightValue = 0.0f;
    int32_t RightStatus = 0;
};
static_assert(sizeof(TwinDialValues) == 16);

class TwinDial : public BaseDisplayItem {
public:
    static constexpr int32_t kTextSize = 10;

    TwinDial();
    using BaseDisplayItem::Draw;

    void SetUpPositions() override;
    // After the twin dial's own placement.
    void Initialise(const TwinDialSetUp& setUp);
    // Nothing until both placed.
    void Draw(const TwinDialValues& values);

    const SemiCircle& GetLeftDial() const { return Left; }
    const SemiCircle& GetRightDial() const { return Right; }
    const char* GetLabel() const { return Label; }
    const char* GetUnits() const { return Units; }

private:
    static constexpr double kDialSize = 20.0; // percent of the page

    void PlaceDial(SemiCircle& dial, double centre, const SemiCircleRecord& record);

    char Label[kTextSize] = {};
    char Units[kTextSize] = {};
    SemiCircle Left;
    SemiCircle Right;
    plat::Point LabelPoint;
    plat::Point UnitsPoint;
};
