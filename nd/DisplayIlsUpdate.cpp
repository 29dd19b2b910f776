#include "nd/DisplayIls.h"

#include "base/numerics/Limit.h"
#include "nd/NdDrawableBlock.h"

namespace {
// What the page base's inhibit flags guard.
constexpr int kInhibitDeviation = 0;
constexpr int kDisplayIlsUpdateInhibitRose = 1;
constexpr int kInhibitStation = 2;
constexpr uint32_t kIlsStation = 1;
} // namespace

void DisplayIls::Update(const NdDataBlock* block)
{
    if (block == nullptr) {
        return;
    }
    const NdRoseIlsLayout& ils = block->Modes.RoseIls;
    Base.UpdateWind();
    Base.ReadNdValues(block);
    if (!Base.IsInhibited(kDisplayIlsUpdateInhibitRose)) {
        DrawRose(*block);
    }
    // A course that is no angle has no pointer to turn: the deviation item is left out.
    if (!Base.IsInhibited(kInhibitDeviation) && ils.IlsReceived != 0 && IsNdAngle(ils.IlsCourse)) {
        Deviation.Draw(LateralDeviationRecord{Limit(-kLocaliserLimit, ils.LocaliserDeviation, kLocaliserLimit),
                                              ils.IlsCourse, block->Heading, LateralDeviation::kIls,
                                              ils.LocDeviationValid, 0, RoseRadius});
    }
    if (!Base.IsInhibited(kInhibitStation) && ils.IlsReceived != 0) {
        DrawStation(kIlsStation, ils.IlsIdent, ils.IlsCourse, ils.IlsFrequency);
    }
    Rose.DrawLubberLine();
    Rose.DrawAircraftSymbol();
    GlideSlope.Draw(ils.GlideslopeDeviation, ils.IlsReceived != 0 && IsNdDeviation(ils.GlideslopeDeviation));
    Map.DrawIlsRadioData(Surface, Base.GetSide());
    DrawTraffic(*block, ils.BearingPointerRecords);
}
