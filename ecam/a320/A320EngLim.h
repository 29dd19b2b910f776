#pragma once
// The thrust-limit item of the A320-family engine/warning display: the limit mode text and value
// in the EPR form (EPR engines) or the N1 form, the FLEX temperature, the "N1 MODE" box, and the
// amber " XX     XX " of a failed limit.
#include "app/BaseDisplayItem.h"
#include "base/record/DisplayBlocks.h"

#include <cstdint>

class A320EngLim : public BaseDisplayItem {
public:
    A320EngLim();

    using BaseDisplayItem::Draw;
    void RegisterRevision() override;
    void SetUpPositions() override;
    // Nothing for a null block.
    void Update(const EwdDataBlock* block);
    // Engine types 0, 2, 4 and 6 use the EPR form.
    static bool IsEprForm(uint32_t engineType);

    bool GetEprForm() const { return EprForm; }
    plat::Point GetValuePoint() const { return Value; }
    plat::Point GetModePoint() const { return Mode; }
    plat::Point GetFlexPoint() const { return Flex; }
    plat::Point GetFlexUnitsPoint() const { return FlexUnits; }
    plat::Point GetPercentPoint() const { return Percent; }
    const plat::Rect& GetN1ModeFrame() const { return N1ModeFrame; }
    const plat::Rect& GetN1ModeCover() const { return N1ModeCover; }
    plat::Point GetN1ModeTextPoint() const { return N1ModeText; }

private:
    int32_t Units(int32_t n) const;
    void DrawModeText(const EwdDataBlock& block, plat::Colour colour);
    void DrawN1ModeBox();
    void DrawFlex(const EwdDataBlock& block);
    void DrawN1Limit(const EwdDataBlock& block);
    void DrawEprLimit(const EwdDataBlock& block);

    uint8_t EprForm = 0;
    plat::Point Value;
    plat::Point Mode;
    plat::Point Flex;
    plat::Point FlexUnits;
    plat::Point Percent;
    plat::Rect N1ModeFrame;
    plat::Rect N1ModeCover;
    plat::Point N1ModeText;
};
