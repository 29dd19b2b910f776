#pragma once
// The permanent lower area under every system page: TAT and SAT, the gross weight with its centre
// of gravity, and the UTC time, in three framed columns. Each draw reads only the strip record it
// is handed (the system display passes the one in its SD control block).
#include "app/BaseDisplayItem.h"
#include "base/record/DisplayBlocks.h"

#include <cstdint>

class StandardSd : public BaseDisplayItem {
public:
    static constexpr int32_t kTextSize = 20;
    // Where the system display places the strip: the top 88 % of the screen height is the page's,
    // and a page keeps its text above this line, which the strip's frame draws.
    static constexpr double kTopPercent = 88.0;
    static constexpr double kHeightPercent = 100.0 - kTopPercent;

    StandardSd();
    using BaseDisplayItem::Draw;

    // Both of the class's strings on every call; the base's are not registered.
    void RegisterRevision() override;
    void SetUpPositions() override;
    // The frame, then SAT, TAT, GW, CG and UTC. Nothing without a surface or a record.
    void Draw(const SdStandardArea* data);

private:
    struct Field {
        plat::Point Label;
        plat::Point Value;
    };

    void DrawFrame();
    void DrawTemperature(const Field& field, const char* label, float value, int32_t status);
    void DrawGrossWeight();
    void DrawCg();
    void DrawUtc();
    // The text buffer at the point on black in the item's font.
    void DrawBuffer(const plat::Point& at, plat::Colour colour);
    void DrawAt(const plat::Point& at, const char* text, plat::Colour colour);

    const SdStandardArea* Data = nullptr;
    char Text[kTextSize] = {};
    Field Tat;
    Field Sat;
    Field Gw;
    Field Cg;
    plat::Point HoursPoint;
    plat::Point HPoint;
    plat::Point MinutesPoint;
};
