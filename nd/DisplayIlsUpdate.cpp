#include "nd/DisplayIls.h"

#include "base/numerics/Limit.h"
#include "nd/NdPageSteps.h"

namespace {
// What the page base's inhibit flags guard.
constexpr int kInhibitDeviation = 0;
constexpr int kInhibitRose = 1;
constexpr int kInhibitStation = 2;
} // namespace

void DisplayIls::Update(const NdDataBlock* block)
{
    if (block == nullptr) {
        return;
    }
    const NdRoseIlsLayout& ils = block->Modes.RoseIls;
    Base.UpdateWind();
    Base.ReadNdValues(block);
    if (!Base.IsInhibited(kInhibitRose)) {
        NdPageSteps::DrawRose(Rose, *block, Base, CentreX, CentreY, RoseRadius);
    }
    if (!Base.IsInhibited(kInhibitDeviation) && ils.IlsReceived != 0) {
        Deviation.Draw(LateralDeviationRecord{Limit(-kLocaliserLimit, ils.LocaliserDeviation, kLocaliserLimit),
                                              ils.IlsCourse, block->Heading, LateralDeviation::kIls,
                                              ils.LocDeviationValid, 0, RoseRadius});
    }
    if (!Base.IsInhibited(kInhibitStation) && ils.IlsReceived != 0) {
        Station.DrawStation(Base.GetSide(), NdPageSteps::Station(NdPageSteps::kIlsStation, ils.IlsIdent, ils.IlsCourse,
                                                                 ils.IlsFrequency));
    }
    Rose.DrawLubberLine();
    Rose.DrawAircraftSymbol();
    GlideSlope.Draw(ils.GlideslopeDeviation, ils.IlsReceived != 0);
    Map.DrawIlsRadioData(Surface, Base.GetSide());
    NdPageSteps::DrawRoseTraffic(Map, MapRecord, *block, ils.BearingPointerRecords, SharedMemory, CentreX, CentreY,
                                 RoseRadius, Surface);
    Base.DrawMessage(Base.GetSide());
    Base.TcasReduceRange(ils.Range, NdPageSteps::TcasFlag());
}
