#pragma once
// Typed setters over one side's PFD block in the display units: knots, feet and degrees in,
// the host's m/s and metres written. Each setter also writes the value's status as valid.
#include "base/record/DisplayBlocks.h"

#include <cstdint>

class PfdSetters {
public:
    explicit PfdSetters(PfdDataBlock& block) : b(block) {}

    PfdSetters& Airspeed(double knots);
    PfdSetters& SpeedTrend(double knots);
    PfdSetters& Mach(double mach);
    PfdSetters& MaxSpeed(double knots);
    // VLS, alpha protection and alpha max (the stall speed without protection law), knots.
    PfdSetters& LowSpeeds(double vls, double alphaProt, double alphaMax, bool protectionLaw, bool shown);
    PfdSetters& OnGround(bool onGround);
    // On the ground V1 and VR; in flight green dot and F.
    PfdSetters& TakeOffSpeeds(double v1, double vr);
    PfdSetters& FlightSpeeds(double greenDot, double f, double s, double vfeNext);
    PfdSetters& SelectedSpeed(uint16_t knots, bool managed);
    PfdSetters& SelectedMach(uint16_t hundredths);
    PfdSetters& SpeedRange(uint16_t upper, uint16_t lower);
    PfdSetters& Altitude(double feet);
    PfdSetters& RadioAltitude(double feet);
    PfdSetters& GroundElevation(double feet);
    PfdSetters& MinimumAltitude(double feet);
    // At most four characters.
    PfdSetters& BaroReference(const char* text);
    PfdSetters& SelectedAltitude(double feet, bool managed);
    PfdSetters& AltitudeAlert(bool alert);
    PfdSetters& Heading(double degrees);
    PfdSetters& Drift(double degrees);
    PfdSetters& SelectedHeading(uint16_t degrees);
    // The ILS course on the heading tape: deviation mode 1 and a valid localiser.
    PfdSetters& IlsCourse(uint16_t degrees);
    // Aircraft pitch and roll, attitude and law valid.
    PfdSetters& Attitude(double pitch, double roll);
    PfdSetters& VerticalSpeed(double feetPerMinute);
    // Radio-altitude mode: 0 valid with readout, 1 valid without, others failed.
    PfdSetters& RadioAltitudeMode(uint32_t mode);
    // Localiser and glideslope deviations in the host's units, ILS mode, both statuses 0.
    PfdSetters& IlsDeviations(double localiser, double glideslope);
    // The ILS station block: identifier (at most 4 characters), MHz, DME in nautical miles.
    PfdSetters& Station(const char* ident, double megahertz, double dmeMiles, uint16_t course);
    PfdSetters& Markers(bool outer, bool middle);
    // The guidance word and the flight director's pitch, roll and yaw commands.
    PfdSetters& Guidance(uint16_t bits, double pitch, double roll, double yaw);
    // Side-stick positions 0 (top, left) to 99 (bottom, right); the speed tape reads the same words
    // as its speed range in flight.
    PfdSetters& SideStick(uint16_t vertical, uint16_t lateral);
    // The flight path vector: shown, its path angle and the drift.
    PfdSetters& Bird(double pathAngle, double drift);

private:
    PfdDataBlock& b;
};
