#pragma once
// The exhaust gas temperature gauge of one engine: a scale with a red sector, ticks (A330) or
// scale digits (A320), a needle coloured by the caution and warning limits, the caution mark or
// flag, a boxed readout and, in the A320 form, a red mark at the highest EGT seen at or above the
// warning limit, kept for the life of the item.
#include "app/BaseDisplayItem.h"
#include "app/Dial.h"
#include "ecam/items/EngineGaugeRecords.h"

#include <cstdint>

class EgtDial : public BaseDisplayItem {
public:
    EgtDial();
    using BaseDisplayItem::Draw;

    // The A320 constants, digits instead of ticks, and the A320 form. Before placement.
    void SetA320Scale();
    void SetUpPositions() override;
    void Draw(const EgtRecord& record);

    // The dial angle of an EGT (degrees clockwise from 12 o'clock).
    double EgtToAngle(double egt) const;
    bool IsOverLimitLatched() const { return OverLimit; }
    double GetHighestEgt() const { return HighestEgt; }
    int32_t GetRadius() const { return Radius; }
    plat::Point GetValuePoint() const { return Value; }
    const plat::Rect& GetValueBox() const { return ValueBox; }

private:
    struct Constants {
        double Maximum;
        double StartAngle;
        double ArcFrom;
        double ArcTo;
        double RedFrom;
        double RedTo;
        double DegreesPerUnit;
    };

    // The dial value of an EGT: the EGT in units of the dial's turn.
    double ToDial(double egt) const { return egt / Set.DegreesPerUnit; }
    void DrawScale();
    void DrawMarks();
    void DrawNeedle();
    void DrawValue();

    EgtRecord Current{};
    double CautionLimit = 0.0;
    double WarningLimit = 0.0;
    Constants Set;
    char Digits[2] = {'0', '0'};
    bool TicksShown = true;
    bool DigitsShown = false;
    bool A320Form = false;
    int32_t Radius = 0;
    plat::Point Centre;
    plat::Rect Box;
    plat::Point Value;
    plat::Rect ValueBox;
    int32_t TickInner = 0;
    int32_t DigitRadius = 0;
    int32_t NeedleInner = 0;
    int32_t NeedleOuter = 0;
    int32_t CautionInner = 0;
    int32_t CautionOuter = 0;
    int32_t NeedleWidth = 0;
    ::Dial Dial;
    bool OverLimit = false;
    double HighestEgt = 0.0;
};
