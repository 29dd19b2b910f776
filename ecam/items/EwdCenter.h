#pragma once
// The column of parameter names and units between the two engines of the engine/warning display
// ("EPR", "EGT", "N1", "N2", "FF" with their units) and the white pointer lines from the N2 and FF
// labels towards both engines' readouts. Placed over the whole page; the mode picks the labels.
#include "app/BaseDisplayItem.h"
#include "app/TextRecord.h"

#include <cstdint>

class EwdCenter : public BaseDisplayItem {
public:
    // The label points, as indexes of GetLabelPoint.
    enum LabelPoint : int32_t { EprPoint, N1TopPoint, EgtPoint, N1Point, N2Point, FfPoint, N2HighPoint, FfLowPoint,
                                N2RowPoint, FfRowPoint, kLabelPoints };

    EwdCenter();
    using BaseDisplayItem::Draw;

    // A flag that nothing reads.
    void SetFlag() { flag = true; }
    bool GetFlag() const { return flag; }
    void SetUpPositions() override;
    // The A320-family mode whose N2 readouts carry their own label.
    static constexpr uint32_t kLabelledN2Mode = 6;

    // Mode 4: EPR, EGT, N1, N2; 1 and 3 (the A330 N1 layout): N1 between the N1 gauges, EGT, then
    // N2 and FF level with their readout rows; 5: EGT, N1 at the top, N2 and FF lower; 0, 2 and 6
    // (the EPR layouts whose N3 or N2 readouts carry their own label, and their fuel flows too):
    // EPR, EGT, N1; any other mode nothing. unitsFlag non-zero: "LBS/HR", else "KG/HR".
    void DrawForMode(uint32_t mode, uint8_t unitsFlag);

    // The point of an index of LabelPoint; (0, 0) for one out of range.
    plat::Point GetLabelPoint(int32_t index) const;
    int32_t GetUnitsOffset() const { return unitsOffset; }

private:
    void DrawGroup(int32_t point, const char* name, const char* units);
    // The two side lines of a label, clear of its units.
    void DrawPointerLines(int32_t point, const char* units);

    int32_t unitsOffset = 0;
    TextRecord work;
    plat::Point unitsWork;
    plat::Point points[kLabelPoints];
    bool flag = false;
};
