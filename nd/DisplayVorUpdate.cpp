#include "nd/DisplayVor.h"

#include "base/numerics/Limit.h"
#include "nd/NdPageSteps.h"

void DisplayVor::Update(const NdDataBlock* block)
{
    if (block == nullptr) {
        return;
    }
    const NdRoseVorLayout& vor = block->Modes.RoseVor;
    Base.UpdateWind();
    Base.ReadNdValues(block);
    NdPageSteps::DrawRose(Rose, *block, Base, CentreX, CentreY, RoseRadius);
    Deviation.Draw(LateralDeviationRecord{Limit(-kDeviationLimit, vor.VorDeviation, kDeviationLimit),
                                          vor.SelectedVorCourse, block->Heading, LateralDeviation::kVor,
                                          vor.VorDeviationValid, vor.ToFromFlag, RoseRadius});
    Station.DrawStation(Base.GetSide(), NdPageSteps::Station(NdPageSteps::kVorStation, vor.VorIdent,
                                                             vor.SelectedVorCourse, vor.VorFrequency));
    Rose.DrawLubberLine();
    Rose.DrawAircraftSymbol();
    Map.DrawVorRadioData(Surface, Base.GetSide());
    NdPageSteps::DrawRoseTraffic(Map, MapRecord, *block, vor.BearingPointerRecords, SharedMemory, CentreX, CentreY,
                                 RoseRadius, Surface);
    Base.DrawMessage(Base.GetSide());
    Base.TcasReduceRange(vor.Range, NdPageSteps::TcasFlag());
}
