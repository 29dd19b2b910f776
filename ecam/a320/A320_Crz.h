#pragma once
// The A320-family CRUISE page of the system display (page 28). Its upper half ("ENG") shows fuel
// used and oil quantity of both engines and, right of a separator, their vibrations; its lower
// half ("AIR") the landing elevation, the cabin differential pressure, vertical speed and
// altitude and the fuselage with three zone temperatures.
//
// It is built on the A320 ENGINE page, whose whole layout it runs and of which it draws only the
// vibration part (the dials, nacelle temperatures and start section never appear here), and it
// holds one A330 CRUISE page, laid out with this page's thirteen positions, whose titles, cabin
// steps and fuselage it draws. Every value comes from the page-data block (its A320Crz view; the
// held page's steps read +144 to +176 through its own view, which agrees).
#include "app/CenterDash.h"
#include "ecam/a320/CA320SdEng.h"
#include "ecam/items/DisplayFuelUsed.h"
#include "ecam/items/DisplaySdValue.h"
#include "ecam/items/SdCross.h"
#include "ecam/items/SdText.h"
#include "ecam/pages/DisplayCruise.h"

class A320_Crz : public CA320SdEng {
public:
    static constexpr double kFeetPerMinutePerMetrePerSecond = 196.848;
    static constexpr double kFeetPerMetre = 3.280839895;
    // A value status that hides the cabin values.
    static constexpr int32_t kHidden = 6;

    A320_Crz();
    ~A320_Crz();

    // The page's idents, then the held page's and the engine page's.
    void RegisterRevision();
    void Initialise(const DisplayContext& context);
    // Nothing before Initialise.
    void Update();

    const DisplayCruise& GetCruise() const { return Cruise; }
    DisplayCruise& GetCruise() { return Cruise; }
    const LineRecord& GetCruiseSeparator() const { return CruiseSeparator; }
    const DisplaySdValue& GetOil(int engine) const { return OilValues[Engine(engine)]; }
    const DisplaySdValue& GetCabinVsValue() const { return CabinVsValue; }
    const DisplaySdValue& GetCabinAltitudeValue() const { return CabinAltitudeValue; }

private:
    // A320_CrzInit.cpp
    void SetCruiseLayout();
    void PlaceCabinItems(const DisplayContext& context);
    // A320_CrzUpdate.cpp
    void UpdateCabinVsAndAltitude(const SdA320CrzView& crz);

    DisplayCruise Cruise;
    DisplayFuelUsed FuelUsedValues[kEngines];
    DisplaySdValue OilValues[kEngines];
    CenterDash FuelUsedLabel;
    CenterDash OilLabel;
    SdText CabinVsText;
    DisplaySdValue CabinVsValue;
    SdText CabinVsUnits;
    SdText CabinAltitudeText;
    DisplaySdValue CabinAltitudeValue;
    SdText CabinAltitudeUnits;
    // Never drawn: its top and bottom centres give the separator.
    SdCross SeparatorGeometry;
    LineRecord CruiseSeparator;
};
