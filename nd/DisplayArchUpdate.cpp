#include "nd/DisplayArch.h"

#include "nd/HsiSharedState.h"

namespace {
constexpr double kInvalidHeading = -401.0;
// The process-wide copies of the side's common record: +137 map available, +138 the TRU item,
// +58 the TCAS flag.
constexpr int kMapAvailable = 137 - 120;
constexpr int kShowTru = 138 - 120;
constexpr int kTcasFlag = 58 - 52;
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
    Base.TcasReduceRange(block->Modes.Map.Range, HsiSharedState::Instance().CommonTcas[kTcasFlag] != 0);
}

void DisplayArch::DrawMap(const NdDataBlock& block)
{
    const NdMapLayout& map = block.Modes.Map;
    MapRecord.Airports = map.MapOptions[1];
    MapRecord.Waypoints = map.MapOptions[0];
    MapRecord.Vors = map.MapOptions[2];
    MapRecord.Ndbs = map.MapOptions[3];
    MapRecord.Constraints = map.MapOptions[4];
    MapRecord.CentreX = CentreX;
    MapRecord.CentreY = CentreY;
    MapRecord.Radius = RoseRadius;
    MapRecord.Latitude = map.PresentLatitude;
    MapRecord.Longitude = map.PresentLongitude;
    MapRecord.Heading = block.MapOrientationStatus != 0 ? kInvalidHeading : block.MapOrientation;
    MapRecord.TerrainHeading = block.MapOrientation;
    MapRecord.MapAvailable = HsiSharedState::Instance().CommonFlags[kMapAvailable];
    MapRecord.Range = map.Range;
    MapRecord.Surface = Surface;
    Map.Update(MapRecord);
    Base.SetMapPartial(Map.IsMapPartiallyDisplayed());
}

void DisplayArch::DrawRose(const NdDataBlock& block)
{
    RoseRecord.CentreX = CentreX;
    RoseRecord.CentreY = CentreY;
    RoseRecord.Radius = RoseRadius;
    RoseRecord.Heading = block.HeadingStatus != 0 ? kInvalidHeading : block.Heading;
    RoseRecord.SelectedHeading = Base.GetSelectedHeading();
    RoseRecord.Track = Base.GetTrack();
    RoseRecord.IlsCourse = Base.GetCourse();
    RoseRecord.ArcMode = 1;
    RoseRecord.TrackLine = block.Modes.Map.LateralManaged == 0 && block.TrackStatus == 0 ? 1 : 0;
    RoseRecord.ShowTru = HsiSharedState::Instance().CommonFlags[kShowTru];
    Rose.DrawArcLabels(CentreX, CentreY, RoseRecord.Heading);
    Rose.Draw(RoseRecord);
}
