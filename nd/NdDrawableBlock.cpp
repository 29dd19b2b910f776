#include "nd/NdDrawableBlock.h"

#include "base/numerics/HostValue.h"

namespace {
// The largest speed, in m/s, that the speed readouts take as real (some 2000 kt).
constexpr double kHighestSpeed = 1029.0;
// Any deviation beyond this many dots or degrees stands pinned at the scale's end all the same.
constexpr double kLargestDeviation = 1.0e6;
// The strongest wind, in knots, that the wind readout takes as real.
constexpr double kHighestWind = 500.0;
constexpr uint32_t kFailed = 1;
constexpr uint32_t kModeRoseVor = 1;
constexpr uint32_t kModeRoseIls = 2;

// An angle with its status word: one that is no angle fails.
void CheckAngle(float& value, uint32_t& status)
{
    if (!IsNdAngle(value)) {
        value = 0.0f;
        status = kFailed;
    }
}

void CheckSpeed(float& value, uint32_t& status)
{
    if (!HostValue::InRange(value, 0.0, kHighestSpeed)) {
        value = 0.0f;
        status = kFailed;
    }
}

// A navaid whose bearing is no angle is not valid: no pointer and no corner data.
void CheckNavaids(NavaidDisplayRecord (&navaids)[2])
{
    for (NavaidDisplayRecord& navaid : navaids) {
        if (!IsNdAngle(navaid.Bearing)) {
            navaid.Bearing = 0.0f;
            navaid.Valid = 0;
        }
    }
}

// A present position of the rose pages that is no position is dropped, so that nothing is
// projected from it.
template <typename T>
void CheckPosition(T& latitude, T& longitude)
{
    if (!IsNdPosition(latitude, longitude)) {
        latitude = T{};
        longitude = T{};
    }
}
// A rose page's layout: its navaids, its position, and its deviation, not valid when it is no
// number.
template <typename Layout, typename Deviation>
void CheckRose(Layout& rose, Deviation& deviation, uint8_t& deviationValid)
{
    CheckNavaids(rose.BearingPointerRecords);
    CheckPosition(rose.PresentLatitude, rose.PresentLongitude);
    if (!IsNdDeviation(deviation)) {
        deviation = Deviation{};
        deviationValid = 0;
    }
}
} // namespace

bool IsNdAngle(double degrees)
{
    return HostValue::InRange(degrees, -360.0, 720.0);
}

bool IsNdPosition(double latitude, double longitude)
{
    return HostValue::InRange(latitude, -90.0, 90.0) && HostValue::InRange(longitude, -180.0, 180.0);
}

bool IsNdDeviation(double deviation)
{
    return HostValue::InRange(deviation, -kLargestDeviation, kLargestDeviation);
}

NdDataBlock NdDrawableBlock(const NdDataBlock& host)
{
    NdDataBlock block = host;
    CheckAngle(block.Heading, block.HeadingStatus);
    CheckAngle(block.MapOrientation, block.MapOrientationStatus);
    CheckAngle(block.SelectedHeading, block.SelectedHeadingStatus);
    CheckAngle(block.Track, block.TrackStatus);
    CheckAngle(block.IlsCourse, block.IlsCourseStatus);
    CheckSpeed(block.GroundSpeed, block.GroundSpeedStatus);
    CheckSpeed(block.TrueAirspeed, block.TrueAirspeedStatus);
    // A wind with no speed or direction to show is one slower than 1 kt: dashes and no arrow.
    if (!HostValue::InRange(block.WindSpeed, 0.0, kHighestWind) || !IsNdAngle(block.WindDirection)) {
        block.WindSpeed = 0.0f;
        block.WindDirection = 0.0f;
    }
    switch (block.Mode.NdMode) {
    case kModeRoseVor:
        CheckRose(block.Modes.RoseVor, block.Modes.RoseVor.VorDeviation, block.Modes.RoseVor.VorDeviationValid);
        break;
    case kModeRoseIls:
        CheckRose(block.Modes.RoseIls, block.Modes.RoseIls.LocaliserDeviation, block.Modes.RoseIls.LocDeviationValid);
        break;
    default: {
        NdMapLayout& map = block.Modes.Map;
        CheckNavaids(map.NavaidRecords);
        // A map with no position to stand on is a map the ND cannot draw, as a range of 0 is.
        if (!IsNdPosition(map.PresentLatitude, map.PresentLongitude)) {
            map.PresentLatitude = 0.0;
            map.PresentLongitude = 0.0;
            map.Range = 0;
        }
        break;
    }
    }
    return block;
}
