#include "nd/NdPageSteps.h"

#include "nd/CompassRose.h"
#include "nd/HsiSharedState.h"
#include "nd/LateralDeviation.h"
#include "nd/StandardHsi.h"
#include "pfd/StationData.h"

#include "platform/Saturate.h"

#include <cstddef>
#include <cstring>

namespace {
// The copy of the flags begins at +120 of the common record, those of the TCAS part and of the
// terrain inputs at the start of their records.
constexpr size_t kFlagsFirst = offsetof(NdCommonBlock, reserved120);

const HsiSharedState& Shared()
{
    return HsiSharedState::Instance();
}
} // namespace

ItemPlacement NdPageSteps::PagePlacement(const SideDisplayContext& context, double width, double height, double x,
                                         double y)
{
    ItemPlacement place;
    place.WidthPercent = width;
    place.HeightPercent = height;
    place.XPercent = x;
    place.YPercent = y;
    place.Scale = context.Scale;
    place.OriginX = context.Left;
    place.OriginY = context.Top;
    place.Surface = context.Surface;
    return place;
}

void NdPageSteps::PlaceRoseItems(const SideDisplayContext& context, LateralDeviation& deviation, CompassRose& rose,
                                 StationData& station)
{
    deviation.SetPlacement(PagePlacement(context, 100, 100, 0, 0));
    rose.SetPlacement(PagePlacement(context, 100, 100, 0, 0));
    station.SetPlacement(PagePlacement(context, 30, 12, 75, 0));
}

void NdPageSteps::FillRoseRecord(RoseDrawRecord& record, const NdDataBlock& block, const StandardHsi& base,
                                 int32_t centreX, int32_t centreY, int32_t radius)
{
    record.CentreX = centreX;
    record.CentreY = centreY;
    record.Radius = radius;
    record.Heading = block.HeadingStatus != 0 ? kInvalidHeading : block.Heading;
    record.SelectedHeading = base.GetSelectedHeading();
    record.Track = base.GetTrack();
    record.IlsCourse = base.GetCourse();
    record.ShowTru = ShowTru();
}

void NdPageSteps::FillMapRecord(MapUpdateRecord& record, const NdDataBlock& block, int32_t centreX, int32_t centreY,
                                int32_t radius, BaseDisplay* surface)
{
    const NdMapLayout& map = block.Modes.Map;
    record.Airports = map.MapOptions[1];
    record.Waypoints = map.MapOptions[0];
    record.Vors = map.MapOptions[2];
    record.Ndbs = map.MapOptions[3];
    record.Constraints = map.MapOptions[4];
    record.CentreX = centreX;
    record.CentreY = centreY;
    record.Radius = radius;
    record.Latitude = map.PresentLatitude;
    record.Longitude = map.PresentLongitude;
    record.Heading = block.MapOrientationStatus != 0 ? kInvalidHeading : block.MapOrientation;
    record.TerrainHeading = block.MapOrientation;
    record.MapAvailable = MapAvailable();
    record.Range = map.Range;
    record.Surface = surface;
}

void NdPageSteps::FillRoseGeometry(MapUpdateRecord& record, const NdDataBlock& block, int32_t centreX, int32_t centreY,
                                   int32_t radius, BaseDisplay* surface)
{
    static_assert(offsetof(NdRoseVorLayout, Range) == offsetof(NdRoseIlsLayout, Range));
    static_assert(offsetof(NdRoseVorLayout, PresentLatitude) == offsetof(NdRoseIlsLayout, PresentLatitude));
    static_assert(offsetof(NdRoseVorLayout, PresentLongitude) == offsetof(NdRoseIlsLayout, PresentLongitude));
    const NdRoseIlsLayout& rose = block.Modes.RoseIls;
    record.Airports = record.Waypoints = record.Vors = record.Ndbs = record.Constraints = 0;
    record.CentreX = centreX;
    record.CentreY = centreY;
    record.Radius = radius;
    record.Latitude = rose.PresentLatitude;
    record.Longitude = rose.PresentLongitude;
    record.Heading = block.Heading;
    record.TerrainHeading = block.MapOrientation;
    record.MapAvailable = MapAvailable();
    record.Range = rose.Range;
    record.Surface = surface;
}

void NdPageSteps::DrawRose(CompassRose& rose, const NdDataBlock& block, const StandardHsi& base, int32_t centreX,
                           int32_t centreY, int32_t radius)
{
    RoseDrawRecord record;
    FillRoseRecord(record, block, base, centreX, centreY, radius);
    record.ArcMode = 0;
    record.TrackLine = block.TrackStatus == 0 ? 1 : 0;
    rose.Draw(record);
    rose.DrawHalfRangeRing(2, block.HeadingStatus == 0);
}

StationRecord NdPageSteps::Station(uint32_t source, const char (&ident)[7], float course, float frequency)
{
    StationRecord station;
    station.Source = source;
    memcpy(station.Ident, ident, strnlen(ident, sizeof(ident)));
    station.Course = plat::SaturateToInt(course);
    station.Frequency = frequency;
    return station;
}

void NdPageSteps::DrawRoseTraffic(DisplayMap& map, MapUpdateRecord& record, const NdDataBlock& block,
                                  const NavaidDisplayRecord (&pointers)[2], const GenericSimSharedMemory* shared,
                                  int32_t centreX, int32_t centreY, int32_t radius, BaseDisplay* surface)
{
    NavPointerRecord bearings;
    bearings.Surface = surface;
    bearings.Navaid1 = &pointers[0];
    bearings.Navaid2 = &pointers[1];
    bearings.Radius = radius;
    bearings.InnerRadius = radius / 2;
    bearings.Heading = block.Heading;
    bearings.ArcMode = 0;
    bearings.Magenta = ShowTru();
    bearings.CentreX = centreX;
    bearings.CentreY = centreY;
    map.DrawPointers(bearings);
    map.ReadTcasOptions(shared);
    FillRoseGeometry(record, block, centreX, centreY, radius, surface);
    map.SetGeometry(record);
    map.DrawTcasIntruders(block.Heading, record.Range * kMetresPerNm);
}

uint8_t NdPageSteps::MapAvailable()
{
    return Shared().CommonFlags[offsetof(NdCommonBlock, MapAvailable) - kFlagsFirst];
}

uint8_t NdPageSteps::ShowTru()
{
    return Shared().CommonFlags[offsetof(NdCommonBlock, TruNavaidMagenta) - kFlagsFirst];
}

bool NdPageSteps::TcasFlag()
{
    return Shared().CommonTcas[offsetof(NdTcasPart, TcasFlag)] != 0;
}

uint8_t NdPageSteps::TerrainRed()
{
    return Shared().CommonEgpws[offsetof(EgpwsInputRecord, Warning)];
}

uint8_t NdPageSteps::TerrainAmber()
{
    return Shared().CommonEgpws[offsetof(EgpwsInputRecord, Caution)];
}
