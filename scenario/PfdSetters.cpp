/*
 * Converts cockpit units into the host's units and stores them in one side's PFD block, held by
 * reference. Speeds and heights go through two small helpers, while selected altitude and DME
 * distance are rounded to scaled integers. Several setters write the same field, so the order of a
 * chain matters: the last call wins. This concerns the take-off and flight speeds, speed range and
 * side stick, drift and flight path vector, radio altitude and its mode, and the ILS course and
 * station.
 */
#include "scenario/PfdSetters.h"

#include "base/text/TextFunctions.h"

#include <cmath>
#include <cstring>

namespace {
constexpr double kPfdSettersKnotsPerMetrePerSecond = 1.94384;
constexpr double kFeetPerMetre = 3.280839895;

// For example, 120 kt becomes about 61.73 m/s.
float Ms(double knots) { return static_cast<float>(knots / kPfdSettersKnotsPerMetrePerSecond); }
// For example, 12390 ft becomes about 3776.47 m.
float Metres(double feet) { return static_cast<float>(feet / kFeetPerMetre); }
constexpr double kFeetPerMinutePerMetrePerSecond = 196.848;
} // namespace

PfdSetters& PfdSetters::Airspeed(double knots)
{
    b.Airspeed = Ms(knots);
    b.AirspeedStatus = 0;
    return *this;
}

PfdSetters& PfdSetters::SpeedTrend(double knots)
{
    // The field holds the speed the trend points to, not a difference: at 120 kt with an 8 kt
    // rise, pass 128.
    b.SpeedTrendTarget = Ms(knots);
    b.SpeedTrendStatus = 0;
    return *this;
}

PfdSetters& PfdSetters::Mach(double mach)
{
    b.Mach = static_cast<float>(mach);
    b.MachStatus = 0;
    return *this;
}

PfdSetters& PfdSetters::MaxSpeed(double knots)
{
    b.PfdMaxSpeed = Ms(knots);
    // This flag has the opposite sense to a validity flag: 0 marks the limit as usable.
    b.PfdMaxSpeedInvalid = 0;
    return *this;
}

PfdSetters& PfdSetters::LowSpeeds(double vls, double alphaProt, double alphaMax, bool protectionLaw, bool shown)
{
    b.Vls = Ms(vls);
    b.AlphaProtSpeed = Ms(alphaProt);
    b.AlphaMaxSpeed = Ms(alphaMax);
    b.ProtectionLawFlag = protectionLaw ? 1 : 0;
    b.LowSpeedStripsShown = shown ? 1 : 0;
    return *this;
}

PfdSetters& PfdSetters::OnGround(bool onGround)
{
    b.OnGround = onGround ? 1 : 0;
    return *this;
}

PfdSetters& PfdSetters::TakeOffSpeeds(double v1, double vr)
{
    // Shares both fields with FlightSpeeds, so call only the one that matches the OnGround
    // setting; the other would overwrite these values.
    b.V1OrGreenDot = Ms(v1);
    b.VrOrFSpeed = Ms(vr);
    return *this;
}

PfdSetters& PfdSetters::FlightSpeeds(double greenDot, double f, double s, double vfeNext)
{
    b.V1OrGreenDot = Ms(greenDot);
    b.VrOrFSpeed = Ms(f);
    b.SSpeed = Ms(s);
    b.VfeNext = Ms(vfeNext);
    return *this;
}

PfdSetters& PfdSetters::SelectedSpeed(uint16_t knots, bool managed)
{
    b.SelectedSpeed = knots;
    b.SelectedSpeedValid = 1;
    b.SpeedManaged = managed ? 1 : 0;
    // Drops any Mach target left by an earlier SelectedMach. To select a Mach number, call
    // SelectedMach after this one.
    b.SelectedMachX100 = 0;
    return *this;
}

PfdSetters& PfdSetters::SelectedMach(uint16_t hundredths)
{
    // Leaves the selected knots and the managed flag as they were.
    b.SelectedMachX100 = hundredths;
    b.SelectedSpeedValid = 1;
    return *this;
}

PfdSetters& PfdSetters::SpeedRange(uint16_t upper, uint16_t lower)
{
    // These are the same two words that SideStick writes, so a block can hold either a speed range
    // or a stick position.
    b.SpeedRangeUpperOrSideStickVertical = upper;
    b.SpeedRangeLowerOrSideStickLateral = lower;
    b.SpeedRangeMode = 1;
    return *this;
}

PfdSetters& PfdSetters::Altitude(double feet)
{
    b.Altitude = Metres(feet);
    b.AltitudeStatus = 0;
    return *this;
}

PfdSetters& PfdSetters::RadioAltitude(double feet)
{
    b.RadioAltitude = Metres(feet);
    // Resets the status to 0, so RadioAltitudeMode has to come after this call to have an effect.
    b.RadioAltitudeStatus = 0;
    return *this;
}

PfdSetters& PfdSetters::GroundElevation(double feet)
{
    b.GroundElevation = Metres(feet);
    return *this;
}

PfdSetters& PfdSetters::MinimumAltitude(double feet)
{
    b.MinimumAltitude = Metres(feet);
    return *this;
}

PfdSetters& PfdSetters::BaroReference(const char* text)
{
    // Clearing first means null gives an empty text and a short one leaves no old tail.
    memset(b.BaroReferenceText, 0, sizeof(b.BaroReferenceText));
    if (text != nullptr) {
        SafeCopy(b.BaroReferenceText, text, sizeof(b.BaroReferenceText));
    }
    return *this;
}

PfdSetters& PfdSetters::SelectedAltitude(double feet, bool managed)
{
    // Stored in hundreds of feet, rounded to the nearest: 15000 ft becomes 150 and 12350 ft
    // becomes 124. The field is unsigned, so feet must not be negative.
    b.SelectedAltitude = static_cast<uint16_t>(std::lround(feet / 100.0));
    b.SelectedAltitudeManaged = managed ? 1 : 0;
    return *this;
}

PfdSetters& PfdSetters::AltitudeAlert(bool alert)
{
    b.AltitudeAlert = alert ? 1 : 0;
    return *this;
}

PfdSetters& PfdSetters::Heading(double degrees)
{
    b.Heading = static_cast<float>(degrees);
    b.HeadingStatus = 0;
    return *this;
}

PfdSetters& PfdSetters::Drift(double degrees)
{
    b.DriftAngle = static_cast<float>(degrees);
    return *this;
}

PfdSetters& PfdSetters::SelectedHeading(uint16_t degrees)
{
    b.SelectedHeading = degrees;
    b.SelectedHeadingShown = 1;
    return *this;
}

PfdSetters& PfdSetters::IlsCourse(uint16_t degrees)
{
    b.IlsStation.IlsCourse = degrees;
    // Marks the localiser valid without writing a deviation, so the block keeps whatever deviation
    // it already holds, 0 after a clear.
    b.ApproachDeviationMode = 1;
    b.LocaliserStatus = 0;
    return *this;
}

PfdSetters& PfdSetters::Attitude(double pitch, double roll)
{
    b.Pitch = static_cast<float>(pitch);
    b.Roll = static_cast<float>(roll);
    b.AttitudeStatus = 0;
    // The protection law has its own status, separate from the flag LowSpeeds writes, and is
    // marked valid together with the attitude.
    b.ProtectionLawStatus = 0;
    return *this;
}

PfdSetters& PfdSetters::VerticalSpeed(double feetPerMinute)
{
    b.VerticalSpeed = static_cast<float>(feetPerMinute / kFeetPerMinutePerMetrePerSecond);
    b.VerticalSpeedStatus = 0;
    return *this;
}

PfdSetters& PfdSetters::RadioAltitudeMode(uint32_t mode)
{
    b.RadioAltitudeStatus = mode;
    return *this;
}

PfdSetters& PfdSetters::IlsDeviations(double localiser, double glideslope)
{
    b.ApproachDeviationMode = 1;
    b.LocaliserDeviation = static_cast<float>(localiser);
    b.LocaliserStatus = 0;
    b.GlideslopeDeviation = static_cast<float>(glideslope);
    b.GlideslopeStatus = 0;
    return *this;
}

PfdSetters& PfdSetters::Station(const char* ident, double megahertz, double dmeMiles, uint16_t course)
{
    PfdStationBlock& s = b.IlsStation;
    s.Valid = 1;
    memset(s.Ident, 0, sizeof(s.Ident));
    if (ident != nullptr) {
        // Copies one character less than the field holds; with the clear above, this keeps a
        // terminating zero at the end.
        strncpy(s.Ident, ident, sizeof(s.Ident) - 1);
    }
    s.Frequency = static_cast<float>(megahertz);
    // Stored in hundredths of a nautical mile: 3.2 becomes 320.
    s.DmeDistance = static_cast<uint16_t>(std::lround(dmeMiles * 100.0));
    s.IlsCourse = course;
    return *this;
}

PfdSetters& PfdSetters::Markers(bool outer, bool middle)
{
    b.OuterMarker = outer ? 1 : 0;
    b.MiddleMarker = middle ? 1 : 0;
    return *this;
}

PfdSetters& PfdSetters::Guidance(uint16_t bits, double pitch, double roll, double yaw)
{
    b.GuidanceMode = bits;
    b.FdPitchCommand = static_cast<float>(pitch);
    b.FdRollCommand = static_cast<float>(roll);
    b.YawBarCommand = static_cast<float>(yaw);
    return *this;
}

PfdSetters& PfdSetters::SideStick(uint16_t vertical, uint16_t lateral)
{
    b.SpeedRangeUpperOrSideStickVertical = vertical;
    b.SpeedRangeLowerOrSideStickLateral = lateral;
    return *this;
}

PfdSetters& PfdSetters::Bird(double pathAngle, double drift)
{
    b.BirdShown = 1;
    b.FlightPathAngle = static_cast<float>(pathAngle);
    // Replaces a value set by Drift, so give both calls the same angle.
    b.DriftAngle = static_cast<float>(drift);
    return *this;
}
