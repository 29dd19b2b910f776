#include "nd/NdPageSteps.h"

#include "nd/HsiSharedState.h"
#include "nd/StandardHsi.h"

#include <cstddef>

namespace {
// The copy of the flags begins at +120 of the common record, those of the TCAS part and of the
// terrain inputs at the start of their records.
constexpr size_t kFlagsFirst = offsetof(NdCommonBlock, TimeText);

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
