#include "nd/DisplayArch.h"

#include "nd/NdPageSteps.h"

namespace {
// What the page base's inhibit flags guard.
constexpr int kInhibitRose = 0;
constexpr int kInhibitMap = 1;
} // namespace

void DisplayArch::Update(const NdDataBlock* block)
{
    if (block == nullptr) {
        return;
    }
    Base.ReadNdValues(block);
    if (!Base.IsInhibited(kInhibitMap)) {
        DrawMap(*block);
    }
    if (!Base.IsInhibited(kInhibitRose)) {
        DrawRose(*block);
    }
    if (block->Modes.Map.LateralManaged != 0) {
        Map.DrawCrossTrackError();
    }
    if (block->HeadingStatus == 0) {
        Rose.DrawLubberLine();
        Rose.DrawAircraftSymbol();
    }
    Base.DrawMessage(Base.GetSide());
    Base.UpdateWind();
    Base.TcasReduceRange(block->Modes.Map.Range, NdPageSteps::TcasFlag());
}

void DisplayArch::DrawMap(const NdDataBlock& block)
{
    NdPageSteps::FillMapRecord(MapRecord, block, CentreX, CentreY, RoseRadius, Surface);
    Map.Update(MapRecord);
    Base.SetMapPartial(Map.IsMapPartiallyDisplayed());
}

void DisplayArch::DrawRose(const NdDataBlock& block)
{
    NdPageSteps::FillRoseRecord(RoseRecord, block, Base, CentreX, CentreY, RoseRadius);
    RoseRecord.ArcMode = 1;
    RoseRecord.TrackLine = block.Modes.Map.LateralManaged == 0 && block.TrackStatus == 0 ? 1 : 0;
    Rose.DrawArcLabels(CentreX, CentreY, RoseRecord.Heading);
    Rose.Draw(RoseRecord);
}
