#pragma once
// The cabin-pressurisation page of the system display (page 8): the differential-pressure,
// cabin vertical-speed and cabin-altitude gauges across the top, the landing elevation above them,
// the pressurisation outline with its valves and system legends, the forward and aft outflow
// valves and the two pack-flow triangles. Every value comes from the page-data block (its CAB
// PRESS view), read in place on every update; the page writes nothing.
//
// The A320-family page derives from this one: it reuses the placements and members and overrides
// the outflow-valve and landing-elevation steps. Update here calls its own seven steps directly;
// the derived page calls them through the virtual table.
#include "app/DisplayContext.h"
#include "app/SdTitle.h"
#include "base/record/SdPageData.h"
#include "ecam/items/DisplaySdValue.h"
#include "ecam/items/SdCAbAlt.h"
#include "ecam/items/SdCabVs.h"
#include "ecam/items/SdDeltaP.h"
#include "ecam/items/SdOutFlow.h"
#include "ecam/items/SdPressOutline.h"
#include "ecam/items/SdText.h"
#include "ecam/pages/LabelledTriangle.h"

#include <cstdint>

struct GenericSimSharedMemory;

class DisplayCabPressure {
public:
    static constexpr int kOutflowCount = 2;
    static constexpr int kPackCount = 2;
    static constexpr float kFeetPerMetre = 3.28084f;

    DisplayCabPressure();
    virtual ~DisplayCabPressure();
    DisplayCabPressure(const DisplayCabPressure&) = delete;
    DisplayCabPressure& operator=(const DisplayCabPressure&) = delete;

    // The page's idents, then its title's.
    void RegisterRevision();
    // Surface and pointers from the context, then the placements.
    void Initialise(const DisplayContext& context);
    // Nothing before Initialise.
    void Update();

    // The seven drawing steps, in slot order; each does nothing without page data.
    virtual void UpdateDeltaP(const SdPageDataBlock* pageData);
    virtual void UpdateCabinVs(const SdPageDataBlock* pageData);
    virtual void UpdateCabinAltitude(const SdPageDataBlock* pageData);
    virtual void UpdateOutline(const SdPageDataBlock* pageData);
    virtual void UpdateOutflowValves(const SdPageDataBlock* pageData);
    virtual void UpdateLandingElevation(const SdPageDataBlock* pageData);
    virtual void UpdatePacks(const SdPageDataBlock* pageData);

    // The placements the A320-family page reuses, and the two it replaces.
    void PlaceTitle(const DisplayContext& context);
    void PlaceDeltaP(const DisplayContext& context);
    void PlaceCabinVs(const DisplayContext& context);
    void PlaceCabinAltitude(const DisplayContext& context);
    void PlacePressureOutline(const DisplayContext& context);
    void PlaceOutflowValves(const DisplayContext& context);
    void PlaceLandingElevation(const DisplayContext& context);
    void PlacePacks(const DisplayContext& context);

    const SdPageDataBlock* GetPageData() const { return PageData; }
    const SdOutFlow& GetOutflowValve(int k) const { return OutflowValves[k == 1 ? 1 : 0]; }
    const LabelledTriangle& GetPack(int k) const { return Packs[k == 1 ? 1 : 0]; }

protected:
    BaseDisplay* Surface = nullptr;
    GenericSimSharedMemory* SharedRecord = nullptr;
    const SdPageDataBlock* PageData = nullptr;
    SdOutFlow OutflowValves[kOutflowCount];
    SdPressOutline Outline;
    SdCAbAlt CabinAltitudeGauge;
    SdCabVs CabinVsGauge;
    SdDeltaP DeltaPGauge;
    SdText LandingElevationText;
    SdText ModeText;
    DisplaySdValue LandingElevationValue;
    SdTitle Title;
    LabelledTriangle Packs[kPackCount];
};
