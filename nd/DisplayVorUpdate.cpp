#include "nd/DisplayVor.h"

#include "base/numerics/Limit.h"
#include "nd/NdDrawableBlock.h"

namespace {
constexpr uint32_t kVorStation = 2;
} // namespace

void DisplayVor::Update(const NdDataBlock* block)
{
    if (block == nullptr) {
        return;
    }
    const NdRoseVorLayout& vor = block->Modes.RoseVor;
    Base.UpdateWind();
    Base.ReadNdValues(block);
    DrawRose(*block);
    // A course that is no angle has no pointer to turn: the deviation item is left out.
    if (IsNdAngle(vor.SelectedVorCourse)) {
        Deviation.Draw(LateralDeviationRecord{Limit(-kDeviationLimit, vor.VorDeviation, kDeviationLimit),
                                              vor.SelectedVorCourse, block->Heading, LateralDeviation::kVor,
                                              vor.VorDeviationValid, vor.ToFromFlag, RoseRadius});
    }
    DrawStation(kVorStation, vor.VorIdent, vor.SelectedVorCourse, vor.VorFrequency);
    Rose.DrawLubberLine();
    Rose.DrawAircraftSymbol();
    Map.DrawVorRadioData(Surface, Base.GetSide());
    DrawTraffic(*block, vor.BearingPointerRecords);
}
