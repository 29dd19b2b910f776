#pragma once
// The N1 gauge of one engine: a scale with a red band, labels and ticks, a needle, a boxed readout
// with its tenths digit, the thrust-command mark, the N1 limit mark, the trend (engine-block form
// and normal update form) or the transient arcs (A320 update form), and the boxed "AVAIL" and
// "REV" legends. Two geometries: the normal one and the A320 one, chosen before placement.
#include "app/BaseDisplayItem.h"
#include "app/Dial.h"
#include "ecam/items/EngineGaugeRecords.h"

#include <cstdint>

class DisplayN1Data : public BaseDisplayItem {
public:
    static constexpr int32_t kA320Ticks = 6;
    static constexpr int32_t kTransients = 4;

    DisplayN1Data();
    using BaseDisplayItem::Draw;

    // The A320 geometry; before placement.
    void SetVisible() { A320Geometry = true; }
    // The A320 geometry and the A320 update form; before placement.
    void SetVisibleAlternate()
    {
        A320Geometry = true;
        AlternateForm = true;
    }
    void SetUpPositions() override;
    // Engine-block form.
    void Draw(const N1Record& record);
    // Update form: the A320 variant after SetVisibleAlternate, else the normal one.
    void Update(const N1Record& record);
    // The transient-arc angle of an N1 (degrees clockwise from 12 o'clock), piecewise in three
    // pieces, continuous at 80 %.
    static double TransientAngle(double n1);

    int32_t GetRadius() const { return Radius; }
    plat::Point GetValuePoint() const { return Value; }
    plat::Point GetLegendPoint() const { return Legend; }
    // The left edge of the readout of an N1: right-aligned integer digits.
    int32_t ValueX(double n1) const;
    const plat::Rect& GetValueBox() const { return ValueBox; }
    const plat::Rect& GetTransientRect(int32_t index) const;

private:
    enum Label : int32_t { Label5, Label10, Label4, kLabels };
    enum Tick : int32_t { TickA, TickB, TickC, kTicks };

    void DrawValueBox(plat::Colour colour);
    void DrawCommandMark();
    void DrawLabel(int32_t label, const char* text);
    void DrawTick(plat::Point outer, plat::Point inner, int32_t width);
    void DrawTransients();
    void DrawTransientArc(double n1, double target, int32_t index);
    void DrawLegend(const char* text, plat::Colour colour);

    plat::Rect Box;
    plat::Point Centre;
    N1Record Current{};
    bool AlternateForm = false;
    bool A320Geometry = false;
    plat::Point Value;
    plat::Point Legend;
    int32_t X100 = 0;
    int32_t X10 = 0;
    int32_t X1 = 0;
    ::Dial Dial;
    int32_t Radius = 0;
    double ArcFrom = 0.0;
    double ArcTo = 0.0;
    double RedFrom = 0.0;
    double RedTo = 0.0;
    plat::Point Labels[kLabels];
    plat::Point TickOuter[kTicks];
    plat::Point TickInner[kTicks];
    plat::Point A320TickOuter[kA320Ticks];
    plat::Point A320TickInner[kA320Ticks];
    plat::Rect ValueBox;
    int32_t NeedleInner = 0;
    int32_t NeedleOuter = 0;
    int32_t TransientRadii[kTransients] = {};
    plat::Rect TransientRects[kTransients];
    ItemArcRecord TransientArc;
};
