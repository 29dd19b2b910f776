/*
 * Converts degrees, knots and nautical miles into the host's units and stores them in the ND block
 * and common record that the constructor was given by reference. Speeds are divided down to metres
 * per second, navaid distances become whole hundredths of a mile, and booleans become 0 or 1. The
 * setters return the same object so that calls chain, and a later call overwrites what an earlier
 * one wrote to the same field. No setter clears more than the fields it writes, so a caller
 * wanting a known state zeroes both records first.
 */
#include "scenario/NdSetters.h"

#include <cstring>

namespace {
constexpr double kKnotsPerMetrePerSecond = 1.94384;

// Zeroes the whole field first so that a shorter ident leaves no old characters behind; null
// counts as empty. Seven characters fill the field with no terminating zero, so a reader has to
// bound the length itself.
void CopyIdent(char (&field)[7], const char* ident)
{
    const char* text = ident != nullptr ? ident : "";
    memset(field, 0, sizeof(field));
    memcpy(field, text, strnlen(text, sizeof(field)));
}
} // namespace

NdSetters& NdSetters::Heading(double degrees)
{
    b.Heading = static_cast<float>(degrees);
    b.HeadingStatus = 0;
    return *this;
}

NdSetters& NdSetters::SelectedHeading(double degrees)
{
    b.SelectedHeading = static_cast<float>(degrees);
    b.SelectedHeadingStatus = 0;
    return *this;
}

NdSetters& NdSetters::Track(double degrees)
{
    b.Track = static_cast<float>(degrees);
    b.TrackStatus = 0;
    return *this;
}

NdSetters& NdSetters::GroundSpeed(double knots)
{
    // Knots divided by 1.94384 give metres per second: 280 kt is stored as about 144.04.
    b.GroundSpeed = static_cast<float>(knots / kKnotsPerMetrePerSecond);
    b.GroundSpeedStatus = 0;
    return *this;
}

NdSetters& NdSetters::TrueAirspeed(double knots)
{
    b.TrueAirspeed = static_cast<float>(knots / kKnotsPerMetrePerSecond);
    b.TrueAirspeedStatus = 0;
    return *this;
}

NdSetters& NdSetters::Navaid(NdNavaidLayout layout, int navaid, const NavaidSetting& setting)
{
    NavaidDisplayRecord* records = layout == NdNavaidLayout::Map       ? b.Modes.Map.NavaidRecords
                                   : layout == NdNavaidLayout::RoseVor ? b.Modes.RoseVor.BearingPointerRecords
                                                                       : b.Modes.RoseIls.BearingPointerRecords;
    // Only 2 picks the second record; any other number writes the first.
    NavaidDisplayRecord& r = records[navaid == 2 ? 1 : 0];
    r = NavaidDisplayRecord{};
    r.Valid = setting.Valid ? 1 : 0;
    r.Mark = setting.Mark;
    const char* ident = setting.Ident != nullptr ? setting.Ident : "";
    memcpy(r.Ident, ident, strnlen(ident, sizeof(r.Ident)));
    // Rounds to the nearest hundredth and clamps to 16 bits: 12.34 NM gives 1234.5 and is stored
    // as 1234, a negative distance becomes 0, and 655.35 NM or more becomes 65535.
    const double hundredths = setting.DistanceNm * 100.0 + 0.5;
    r.Distance = hundredths <= 0.0 ? 0 : (hundredths >= 65535.0 ? 65535 : static_cast<uint16_t>(hundredths));
    r.Kind = setting.Kind;
    r.Bearing = static_cast<float>(setting.Bearing);
    r.Frequency = setting.Frequency;
    return *this;
}

NdSetters& NdSetters::Mode(uint32_t mode)
{
    b.Mode.NdMode = mode;
    return *this;
}

NdSetters& NdSetters::Time(const char* text)
{
    memset(c.TimeText, 0, sizeof(c.TimeText));
    if (text != nullptr) {
        memcpy(c.TimeText, text, strnlen(text, sizeof(c.TimeText)));
    }
    return *this;
}

NdSetters& NdSetters::Range(uint16_t nm)
{
    b.Modes.Map.Range = nm;
    return *this;
}

NdSetters& NdSetters::RosePosition(double latitude, double longitude, uint16_t rangeNm)
{
    // Written through the ILS layout alone, which serves ROSE VOR only as long as both layouts
    // keep these three fields at the same offsets.
    b.Modes.RoseIls.Range = rangeNm;
    b.Modes.RoseIls.PresentLatitude = static_cast<float>(latitude);
    b.Modes.RoseIls.PresentLongitude = static_cast<float>(longitude);
    return *this;
}

NdSetters& NdSetters::VorStation(const char* ident, double frequency, double course, double deviation,
                                 bool deviationValid, bool to)
{
    NdRoseVorLayout& vor = b.Modes.RoseVor;
    CopyIdent(vor.VorIdent, ident);
    vor.VorFrequency = static_cast<float>(frequency);
    vor.SelectedVorCourse = static_cast<float>(course);
    vor.VorDeviation = static_cast<float>(deviation);
    vor.VorDeviationValid = deviationValid ? 1 : 0;
    vor.ToFromFlag = to ? 1 : 0;
    return *this;
}

NdSetters& NdSetters::IlsStation(const char* ident, double frequency, double course, double localiser,
                                 double glideSlope, bool received, bool localiserValid)
{
    NdRoseIlsLayout& ils = b.Modes.RoseIls;
    CopyIdent(ils.IlsIdent, ident);
    ils.IlsFrequency = static_cast<float>(frequency);
    ils.IlsCourse = static_cast<float>(course);
    ils.LocaliserDeviation = localiser;
    ils.GlideslopeDeviation = glideSlope;
    ils.IlsReceived = received ? 1 : 0;
    ils.LocDeviationValid = localiserValid ? 1 : 0;
    return *this;
}

NdSetters& NdSetters::Position(double latitude, double longitude)
{
    b.Modes.Map.PresentLatitude = latitude;
    b.Modes.Map.PresentLongitude = longitude;
    return *this;
}

NdSetters& NdSetters::LateralManaged(bool managed, bool interceptActive)
{
    b.Modes.Map.LateralManaged = managed ? 1 : 0;
    b.Modes.Map.InterceptColourFlag = interceptActive ? 1 : 0;
    return *this;
}

NdSetters& NdSetters::MapAvailable(bool available)
{
    c.MapAvailable = available ? 1 : 0;
    return *this;
}

NdSetters& NdSetters::NavaidMagenta(bool magenta)
{
    c.TruNavaidMagenta = magenta ? 1 : 0;
    return *this;
}

NdSetters& NdSetters::Traffic(int32_t mode, bool showIdentifiers)
{
    c.Tcas.TrafficDisplayMode = mode;
    c.Tcas.ShowIdentifiers = showIdentifiers ? 1 : 0;
    return *this;
}

NdSetters& NdSetters::Terrain(bool selected, double altitudeMetres, uint32_t resolution)
{
    // The stored record is replaced whole from a zeroed one, so with selected false the other two
    // arguments are ignored and nothing of an earlier selection remains.
    EgpwsInputRecord input{};
    if (selected) {
        input.Altitude = static_cast<float>(altitudeMetres);
        input.ReferenceAltitude = -200.0f;
        input.Resolution = resolution;
        input.TerrainSelected = 1;
    }
    c.Egpws = input;
    return *this;
}
