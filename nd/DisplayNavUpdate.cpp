#include "nd/DisplayNav.h"

#include "nd/NdPageSteps.h"

namespace {
constexpr uint32_t kRoseVorMode = 1;
constexpr uint32_t kRoseIlsMode = 2;
} // namespace

void DisplayNav::UpdatePosition(const NdDataBlock* block, uint32_t mode)
{
    if (block == nullptr) {
        return;
    }
    if (mode == kRoseVorMode || mode == kRoseIlsMode) {
        // Both ROSE layouts hold the position at the same offsets; +144 is a flag or a
        // bearing-pointer record there.
        Map.UpdateFromPoint(block->Modes.RoseIls.PresentLatitude, block->Modes.RoseIls.PresentLongitude);
        return;
    }
    Map.UpdateFromPoint(block->Modes.Map.PresentLatitude, block->Modes.Map.PresentLongitude);
}

void DisplayNav::Update(const NdDataBlock* block)
{
    if (block == nullptr) {
        return;
    }
    Base.ReadNdValues(block);
    DrawMap(*block);
    DrawRose(*block);
    if (block->Modes.Map.LateralManaged != 0) {
        Map.DrawCrossTrackError();
    }
    if (block->HeadingStatus == 0) {
        Rose.DrawLubberLine();
        Rose.DrawAircraftSymbol();
    }
    Base.UpdateWind();
    Base.DrawMessage(Base.GetSide());
    Base.TcasReduceRange(block->Modes.Map.Range, NdPageSteps::TcasFlag());
}

void DisplayNav::DrawMap(const NdDataBlock& block)
{
    NdPageSteps::FillMapRecord(MapRecord, block, CentreX, CentreY, RoseRadius, Surface);
    Map.Update(MapRecord);
    Base.SetMapPartial(Map.IsMapPartiallyDisplayed());
}

void DisplayNav::DrawRose(const NdDataBlock& block)
{
    NdPageSteps::FillRoseRecord(RoseRecord, block, Base, CentreX, CentreY, RoseRadius);
    RoseRecord.ArcMode = 0;
    RoseRecord.TrackLine = block.Modes.Map.LateralManaged == 0 && block.TrackStatus == 0 ? 1 : 0;
    Rose.Draw(RoseRecord);
}
