#pragma once
// The APU EGT gauge of the A320-family APU page: marks at 300, 700 and 1000 C, a needle coloured by
// status, the value rounded down to a multiple of 5 and a red limit band with an amber tick 33 C
// below the limit. Geometry and scale drawing are the A330 gauge's, with this form's own tables.
#include "ecam/items/ApuEgt.h"

class A320ApuEgt : public ApuEgt {
public:
    A320ApuEgt();
    ~A320ApuEgt() override;

    void RegisterRevision() override;
    void SetUpPositions() override;
    void Draw(const ApuEgtRecord* record);

    double EgtToDialPercent(float egt);
    double LimitToAngle(float limit);

    int32_t GetBandWidthPixels() const { return BandPixels; }

private:
    void CreateEgtTable();
    void CreateLimitTable();
    void DrawNeedle();
    void DrawValue();
    void DrawLimit();

    int32_t BandPixels = 0;
    std::unique_ptr<Table> EgtTable;
    std::unique_ptr<Table> LimitTable;
};
