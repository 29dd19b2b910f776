#pragma once
// The cruise page of the system display (page 20): an engine section ("ENG") with fuel used, oil
// quantity and vibrations of both engines on either side of centre labels, and an air section
// ("AIR") with the landing elevation, the cabin differential pressure, the fuselage with six cabin
// temperatures, and the cabin vertical speed and altitude. Every value comes from the page-data
// block (its CRUISE view), read in place on every update; the page writes nothing.
//
// The A320-family cruise page holds one of these as a member: it sets the layout before
// Initialise, re-places and draws some of the items itself and calls UpdateCabinPart,
// UpdateCabinValues and UpdateLandingElevation from its own update, so the fields those read
// (+144 and +156 to +176) mean the same on both pages. The N3 label and values show only with the
// three-spool byte (+0) set.
#include "app/CenterDash.h"
#include "app/DisplayContext.h"
#include "app/SdTitle.h"
#include "base/record/SdPageData.h"
#include "ecam/items/DisplaySdValue.h"
#include "ecam/items/SdCabVs.h"
#include "ecam/items/SdFusalage.h"
#include "ecam/items/SdText.h"
#include "ecam/items/SystemTriangle.h"
#include "ecam/items/UpDnArrow.h"
#include "platform/Dc.h"

#include <cstdint>

struct GenericSimSharedMemory;

class DisplayCruise {
public:
    // Page percent; the A320-family page sets them before Initialise.
    struct Layout {
        double TriangleX = 40;
        double PX = 44;
        double DeltaPX = 46;
        double DeltaPY = 55;
        double LandingElevationY = 50;
        double CabinTextX = 80;
        double CabinValueX = 72;
        double CabinVsY = 72;
        double CabinAltitudeY = 82;
        double ArrowX = 70;
        double ArrowY = 73;
        double DialX = 68;
        double DialY = 65;
    };
    enum Label : int { FuelUsedLabel, OilLabel, N1Label, N2Label, N3Label, VibrationLabel, kLabelCount };
    // Engine 1 N1, N2, N3, then engine 2.
    static constexpr int kVibrationCount = 6;
    // The vertical-speed arrow shows beyond these, m/s (compared as the host's single precision).
    static constexpr float kArrowUp = 0.1f;
    static constexpr float kArrowDown = -0.1f;
    static constexpr double kFeetPerMinutePerMetrePerSecond = 196.848;
    static constexpr double kFeetPerMetre = 3.280839895;
    static constexpr float kLandingElevationFeetPerMetre = 3.28084f;
    static constexpr float kPsiPerPascal = 0.00014503996f;

    DisplayCruise();
    DisplayCruise(const DisplayCruise&) = delete;
    DisplayCruise& operator=(const DisplayCruise&) = delete;

    // The page's idents, then its title's.
    void RegisterRevision();
    // Surface and pointers from the context, then the placements in the page's order.
    void Initialise(const DisplayContext& context);
    // Nothing before Initialise.
    void Update();

    // The page title; the first of the placements.
    void PlaceItems(const DisplayContext& context);
    // The vertical-speed dial and its clearing rectangle, or the arrow alone.
    void UpdateCabinPart(const SdPageDataBlock* pageData);
    // Delta triangle, "P" and the differential pressure.
    void UpdateCabinValues(const SdPageDataBlock* pageData);
    // "LDG ELEV", its value and "MAN" or "AUTO".
    void UpdateLandingElevation(const SdPageDataBlock* pageData);

    Layout& GetLayout() { return Positions; }
    const Layout& GetLayout() const { return Positions; }
    const SdPageDataBlock* GetPageData() const { return PageData; }
    SdTitle& GetTitle() { return Title; }
    SdTitle& GetAirTitle() { return AirTitle; }
    SdTitle& GetEngineTitle() { return EngineTitle; }
    SdText& GetLandingElevationText() { return LandingElevationText; }
    SdText& GetModeText() { return ModeText; }
    DisplaySdValue& GetLandingElevationValue() { return LandingElevationValue; }
    SystemTriangle& GetDeltaTriangle() { return DeltaTriangle; }
    SdText& GetPText() { return PText; }
    DisplaySdValue& GetDeltaPValue() { return DeltaPValue; }
    SdFusalage& GetFuselage() { return Fuselage; }
    UpDnArrow& GetVsArrow() { return VsArrow; }
    SdCabVs& GetVsDial() { return VsDial; }
    const plat::Rect& GetDialClearRect() const { return DialClearRect; }
    const CenterDash& GetLabel(Label label) const { return Labels[label]; }
    const DisplaySdValue& GetCabinVsValue() const { return CabinVsValue; }

private:
    // DisplayCruiseInit.cpp
    void PlaceEngineTitle(const DisplayContext& context);
    void PlaceAirTitle(const DisplayContext& context);
    void PlaceEngineLabels(const DisplayContext& context);
    void PlaceFuelUsedValues(const DisplayContext& context);
    void PlaceOilValues(const DisplayContext& context);
    void PlaceVibrationValues(const DisplayContext& context);
    void PlaceCabinValues(const DisplayContext& context);
    void PlaceLandingElevation(const DisplayContext& context);
    void PlaceDeltaP(const DisplayContext& context);
    void PlaceFuselage(const DisplayContext& context);
    void PlaceVsArrow(const DisplayContext& context);
    void PlaceCabinVsDial(const DisplayContext& context);
    // DisplayCruiseUpdate.cpp
    void UpdateEngineValues(const SdCruiseView& cruise);
    void UpdateCabinVsAndAltitude(const SdCruiseView& cruise);
    void UpdateCabinTemperatures(const SdCruiseView& cruise);

    BaseDisplay* Surface = nullptr;
    GenericSimSharedMemory* SharedRecord = nullptr;
    const SdPageDataBlock* PageData = nullptr;
    SdTitle Title;
    SdTitle AirTitle;
    SdTitle EngineTitle;
    CenterDash Labels[kLabelCount];
    DisplaySdValue FuelUsed1;
    DisplaySdValue FuelUsed2;
    DisplaySdValue TotalFuelUsed;
    DisplaySdValue Oil1;
    DisplaySdValue Oil2;
    DisplaySdValue Vibrations[kVibrationCount];
    SdText CabinVsText;
    SdText CabinAltitudeText;
    DisplaySdValue CabinVsValue;
    DisplaySdValue CabinAltitudeValue;
    SdText LandingElevationText;
    SdText ModeText;
    DisplaySdValue LandingElevationValue;
    SdText PText;
    DisplaySdValue DeltaPValue;
    SystemTriangle DeltaTriangle;
    SdFusalage Fuselage;
    UpDnArrow VsArrow;
    SdCabVs VsDial;
    Layout Positions;
    plat::Rect DialClearRect;
};
