#include "nd/RosePage.h"

#include "nd/NdDrawableBlock.h"
#include "nd/NdPageSteps.h"
#include "platform/Saturate.h"

#include <cstring>

RosePage::RosePage() = default;

RosePage::~RosePage() = default;

void RosePage::InitialiseRose(const SideDisplayContext& context)
{
    Base.Initialise(context);
    Surface = context.Surface;
    SharedRecord = context.SharedRecord;
    Deviation.SetPlacement(NdPageSteps::PagePlacement(context, 100, 100, 0, 0));
    Rose.SetPlacement(NdPageSteps::PagePlacement(context, 100, 100, 0, 0));
    CentreX = Rose.GetCentreX();
    CentreY = Rose.GetCentreY();
    RoseRadius = Rose.GetRosePixelRadius();
    Station.SetPlacement(NdPageSteps::PagePlacement(context, 30, 12, 75, 0));
    Map.SetSharedRecord(context.SharedRecord);
    Map.Initialise(context);
    Map.SetClipBox(context.Left, context.Top, context.Right, context.Bottom);
}

void RosePage::DrawRose(const NdDataBlock& block)
{
    RoseDrawRecord record;
    NdPageSteps::FillRoseRecord(record, block, Base, CentreX, CentreY, RoseRadius);
    record.ArcMode = 0;
    record.TrackLine = block.TrackStatus == 0 ? 1 : 0;
    Rose.Draw(record);
    Rose.DrawHalfRangeRing(2, block.HeadingStatus == 0);
}

void RosePage::DrawStation(uint32_t source, const char (&ident)[7], float course, float frequency)
{
    StationRecord station;
    station.Source = source;
    memcpy(station.Ident, ident, strnlen(ident, sizeof(ident)));
    // A course that is no angle shows the readout's dashes.
    station.Course = IsNdAngle(course) ? plat::SaturateToInt(course) : -1;
    station.Frequency = frequency;
    Station.DrawStation(Base.GetSide(), station);
}

void RosePage::DrawTraffic(const NdDataBlock& block, const NavaidDisplayRecord (&pointers)[2])
{
    NavPointerRecord bearings;
    bearings.Surface = Surface;
    bearings.Navaid1 = &pointers[0];
    bearings.Navaid2 = &pointers[1];
    bearings.Radius = RoseRadius;
    bearings.InnerRadius = RoseRadius / 2;
    bearings.Heading = block.Heading;
    bearings.ArcMode = 0;
    bearings.Magenta = NdPageSteps::ShowTru();
    bearings.CentreX = CentreX;
    bearings.CentreY = CentreY;
    Map.DrawPointers(bearings);
    Map.ReadTcasOptions(SharedRecord);
    NdPageSteps::FillRoseGeometry(MapRecord, block, CentreX, CentreY, RoseRadius, Surface);
    Map.SetGeometry(MapRecord);
    Map.DrawTcasIntruders(block.Heading, MapRecord.Range * NdPageSteps::kMetresPerNm);
    Base.DrawMessage(Base.GetSide());
    Base.TcasReduceRange(MapRecord.Range, NdPageSteps::TcasFlag());
}
