#include "nd/DisplayMap.h"

#include "app/BaseDisplay.h"
#include "app/EcamColours.h"
#include "base/text/CRevisionGroup.h"
#include "platform/SegmentClip.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {
const char* const kRevisions[] = {
    "%Z% DisplayMap QX-P-0001-03-XXXX MapDisplay.cpp $Revision: 1.1 $ ",
    "%Z% DisplayMap QX-P-0001-03-XXXX Route.cpp $Revision: 1.1 $ ",
    "%Z% DisplayMap QX-P-0001-03-XXXX Curve.cpp $Revision: 1.1 $ ",
    "%Z% DisplayMap QX-P-0001-03-XXXX DisplayRangeRings.cpp $Revision: 1.1 $ ",
    "%Z% DisplayMap QX-P-0001-03-XXXX DisplayHold.cpp $Revision: 1.1 $ ",
    "%Z% DisplayMap QX-P-0001-03-XXXX DrawList.cpp $Revision: 1.1 $ ",
    "%Z% DisplayMap QX-P-0001-03-XXXX DrawExtras.cpp $Revision: 1.1 $ ",
    "%Z% DisplayMap QX-P-0001-03-XXXX DisplayMap.h $Revision: 1.1 $ ",
};
CRevisionGroup g_revisions("DisplayMap", kRevisions);

constexpr double kMetresPerNm = 1851.60413505;
constexpr double kEarthRadius = 6378137.0;
constexpr double kDegreesPerRadian = 57.29577951308232;
constexpr uint32_t kApproachType = 74220;
constexpr uint32_t kApproachName = 74224;
} // namespace

DisplayMap::DisplayMap()
{
    MapFromState& from = FromState();
    from.Saved = RoutePointRecord{};
    from.Saved.UniqueId = kNoFromPoint;
    from.Saved.Latitude = -99.9f;
    from.Previous = from.Saved;
}

DisplayMap::~DisplayMap() = default;

void DisplayMap::RegisterRevision()
{
    if (!g_revisions.IsRegistered()) {
        g_revisions.Register();
        ToWaypoint.RegisterRevision();
    }
    BaseHsi::RegisterRevision();
}

void DisplayMap::Initialise(const SideDisplayContext& context)
{
    SetScale(context.Scale);
    SetUpSymbols(context);
    SetUpSubItems(context.Left, context.Top);
    ItemPlacement block;
    block.WidthPercent = 25;
    block.HeightPercent = 11;
    block.XPercent = 71;
    block.YPercent = 0;
    block.Scale = context.Scale;
    block.OriginX = context.Left;
    block.OriginY = context.Top;
    block.Surface = context.Surface;
    ToWaypoint.SetPlacement(block);
    if (context.Surface != nullptr) {
        LargeFontHeight = context.Surface->GetTextHeight(kLargeFont, "XXX");
        SmallFontHeight = context.Surface->GetTextHeight(kLabelFont, "XXX");
    }
    TickHalf = LargeFontHeight / 4;
    CrossTrackX = ScaleValue(50);
    CrossTrackY = ScaleValue(20);
    Intruders.Initialise(context.Surface, context.Scale);
}

void DisplayMap::SetTerrainPatterns(const TerrainPatterns* patterns) { Terrain.SetTerrainPatterns(patterns); }

void DisplayMap::SetTerrainPattern(const TerrainPatterns* patterns, bool all)
{
    Terrain.SetTerrainPatternSubset(patterns, all);
}

void DisplayMap::SetGeometry(const MapUpdateRecord& record)
{
    MapSurface = record.Surface;
    CentreX = record.CentreX;
    CentreY = record.CentreY;
    Radius = record.Radius;
    Range = record.Range;
    Heading = record.Heading;
    Latitude = record.Latitude;
    Longitude = record.Longitude;
    const uint8_t* fmgs = GetFmgsCopy();
    SecondaryShown = fmgs[74250 - kFmgsCopyFirst + static_cast<uint32_t>(GetSide())];
    RingColour = Heading <= -400.0 ? EcamRed : EcamWhite;
    Projection.SetScreenGeometry(Radius, CentreX, CentreY);
    Projection.SetMapCentre(GeoPoint{Longitude, Latitude});
    RangeMetres = Range * kMetresPerNm;
    ComputeWindow();
}

void DisplayMap::ComputeWindow()
{
    const double span = 1.2 * RangeMetres;
    const double d = span >= kEarthRadius ? 0.0 : std::asin(span / kEarthRadius) * kDegreesPerRadian;
    Window[0] = Latitude + d;
    Window[1] = Latitude - d;
    // A degree of longitude is cos(latitude) of a degree of latitude: the east-west reach widens so
    // that the window covers the range ring at every latitude (a window square in degrees does not).
    const double c = std::cos(Latitude / kDegreesPerRadian);
    const double east = c * 180.0 > d ? std::min(180.0, d / c) : 180.0;
    Window[2] = Longitude - east;
    Window[3] = Longitude + east;
}

bool DisplayMap::PositionToScreen(ScreenPoint& point) const { return Projection.PositionToScreen(point); }

void DisplayMap::GeoToScreen(double latitude, double longitude, plat::Point& out) const
{
    ScreenPoint point{RangeMetres, longitude, latitude, Heading, 0, 0};
    if (Projection.PositionToScreen(point)) {
        out = plat::Point{point.X, point.Y};
    } else {
        out = plat::Point{0, 0};
    }
}

template <typename T>
T DisplayMap::FmgsValue(uint32_t absolute) const
{
    T value{};
    if (absolute >= kFmgsCopyFirst && absolute - kFmgsCopyFirst + sizeof(T) <= static_cast<uint32_t>(kFmgsCopySize)) {
        memcpy(&value, GetFmgsCopy() + (absolute - kFmgsCopyFirst), sizeof(T));
    }
    return value;
}

uint32_t DisplayMap::GetApproachType() const { return FmgsValue<uint32_t>(kApproachType); }

void DisplayMap::GetApproachName(char out[4]) const
{
    const uint8_t* name = GetFmgsCopy() + (kApproachName - kFmgsCopyFirst);
    int n = 0;
    while (n < 3 && name[n] >= 0x20 && name[n] <= 0x7E) {
        out[n] = static_cast<char>(name[n]);
        ++n;
    }
    out[n] = '\0';
}

bool DisplayMap::IsDirectTo() const { return FmgsValue<uint8_t>(74248) != 0; }

void DisplayMap::SetClipBox(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    const int32_t margin = static_cast<int32_t>((static_cast<int64_t>(right) - left) * 5 / 100);
    ClipBox = plat::Rect{left + margin, top + margin, right - margin, bottom - margin};
}

bool DisplayMap::IsPointInClipBox(int32_t x, int32_t y) const
{
    if (x < ClipBox.left || x > ClipBox.right || y < ClipBox.top || y > ClipBox.bottom) {
        return false;
    }
    if (PlanMode != 0 || Radius <= 0) {
        return true;
    }
    const double dx = static_cast<double>(x) - CentreX;
    const double dy = static_cast<double>(y) - CentreY;
    return dx * dx + dy * dy <= static_cast<double>(Radius) * Radius;
}

bool DisplayMap::IsBoxInClipBox(const plat::Rect& box) const
{
    // The map area is convex: a box is inside when its four corners are.
    return IsPointInClipBox(box.left, box.top) && IsPointInClipBox(box.right, box.top) &&
           IsPointInClipBox(box.left, box.bottom) && IsPointInClipBox(box.right, box.bottom);
}

bool DisplayMap::CutLineToClipBox(LineRecord& line) const
{
    // The part of the segment, as parameters t0..t1 of 0..1, inside the box and then the circle.
    const double x0 = line.X1;
    const double y0 = line.Y1;
    const double dx = static_cast<double>(line.X2) - x0;
    const double dy = static_cast<double>(line.Y2) - y0;
    double t0 = 0.0;
    double t1 = 1.0;
    if (!plat::NarrowSegmentToBox(x0, y0, dx, dy, ClipBox.left, ClipBox.top, ClipBox.right, ClipBox.bottom, t0, t1)) {
        return false;
    }
    if (PlanMode == 0 && Radius > 0) {
        const double ox = x0 - CentreX;
        const double oy = y0 - CentreY;
        const double a = dx * dx + dy * dy;
        const double b = 2.0 * (ox * dx + oy * dy);
        const double c = ox * ox + oy * oy - static_cast<double>(Radius) * Radius;
        if (a == 0.0) {
            if (c > 0.0) {
                return false;
            }
        } else {
            const double disc = b * b - 4.0 * a * c;
            if (disc < 0.0) {
                return false;
            }
            const double root = std::sqrt(disc);
            t0 = std::max(t0, (-b - root) / (2.0 * a));
            t1 = std::min(t1, (-b + root) / (2.0 * a));
        }
    }
    if (t0 > t1) {
        return false;
    }
    const auto at = [&](double t, double from, double d) { return static_cast<int32_t>(std::trunc(from + t * d)); };
    line = LineRecord{at(t0, x0, dx), at(t0, y0, dy), at(t1, x0, dx), at(t1, y0, dy)};
    return true;
}

void DisplayMap::Text(int32_t x, int32_t y, const char* text, plat::Colour colour, int32_t font)
{
    const plat::Rect box{x, y, x + MapSurface->GetTextWidth(font, text), y + MapSurface->GetFontHeight(font)};
    if (!IsBoxInClipBox(box)) {
        return;
    }
    MapSurface->DrawTextAt(x, y, text, EcamBlack, colour, font);
}
