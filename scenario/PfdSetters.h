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

private:
    PfdDataBlock& b;
};
