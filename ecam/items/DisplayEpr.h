#pragma once
// The engine pressure ratio gauge of one engine: scale, ticks and labels, needle, a boxed
// three-decimal readout, the thrust-command circle, the EPR limit mark, and the trend (engine-block
// form) or the target arc (A320 form), with the boxed "AVAIL" and "REV" legends. The scale is
// compressed below EPR 1.2 (EprToDial).
#include "app/BaseDisplayItem.h"
#include "app/Dial.h"
#include "ecam/items/EngineGaugeRecords.h"

#include <cstdint>

class DisplayEpr : public BaseDisplayItem {
public:
    static constexpr int32_t kTickCount = 6;

    DisplayEpr();
    using BaseDisplayItem::Draw;

    // The dial value of an EPR: clamped to 0.8..1.9, 1.1..1.2 stretched twofold, minus 0.6.
    static double EprToDial(double epr);
    void SetUpPositions() override;
    void Draw(const EprRecord& record);
    void DrawA320(const EprRecord& record);

    int32_t GetRadius() const { return Radius; }
    plat::Point GetValuePoint() const { return Value; }
    plat::Point GetLegendPoint() const { return Legend; }
    const plat::Rect& GetValueBox() const { return ValueBox; }
    const plat::Rect& GetLimitArcRect() const { return LimitArcRect; }

private:
    enum Label : int32_t { Label14, Label18, Label1, Label12, Label16, kLabels };

    void DrawValue(bool a320Form);
    void DrawCommand(plat::Colour colour);
    void DrawLabel(int32_t label, const char* text, plat::Colour colour);
    void DrawTicks(plat::Colour colour);
    void DrawNeedleAndLimit();
    void DrawTargetArc();
    void DrawLegend(const char* text, plat::Colour colour);

    plat::Rect Box;
    plat::Point Centre;
    EprRecord Current{};
    plat::Point Value;
    ::Dial Dial;
    int32_t Radius = 0;
    plat::Point Labels[kLabels];
    plat::Point Legend;
    plat::Rect ValueBox;
    plat::Rect LimitArcRect;
    plat::Point TickOuter[kTickCount];
    plat::Point TickInner[kTickCount];
    int32_t MarkInner = 0;
    int32_t MarkOuter = 0;
};
