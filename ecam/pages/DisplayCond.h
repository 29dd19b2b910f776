#pragma once
// The air-conditioning page of the system display (page 14): the fuselage outline with four cabin
// temperatures, a row of seven zone temperature gauges below it, the two hot-air manifolds with
// their valves and labels, the cross valve between them, and the cargo section (forward and bulk
// compartments with their gauges, the cold-air inlet and its valve). Every value comes from the
// page-data block (its COND view), read in place on every update; the page writes nothing.
//
// The A320-family COND page derives from this one: it sets the four placement constants before
// running Initialise whole, overrides the zone update and calls UpdateThreeZones.
//
// As the page has it: valve code 2 is amber on the hot-air valves but green on the cross valve;
// the lines through the cross valve are drawn only for code 1; the cargo gauges never show their
// own values (the values above them are the page's).
#include "app/BaseDisplay.h"
#include "app/DisplayContext.h"
#include "app/SdTitle.h"
#include "base/record/SdPageData.h"
#include "ecam/items/AirframeCond.h"
#include "ecam/items/DisplayValve.h"
#include "ecam/items/SdText.h"
#include "ecam/items/SystemLine.h"
#include "ecam/items/SystemTriangle.h"
#include "ecam/items/TempCtl.h"
#include "ecam/pages/DuctLineSet.h"
#include "ecam/pages/HotAirLabels.h"

#include <cstdint>

struct GenericSimSharedMemory;

class DisplayCond {
public:
    static constexpr int kZones = 7;
    static constexpr int kManifolds = 2;
    static constexpr int kColdAirLines = 4;
    static constexpr int kJunctions = 3;
    static constexpr int kCargoValueRects = 3;
    enum Text { Fwd, Bulk, Cold, ColdAir, kTexts };

    DisplayCond();
    virtual ~DisplayCond();
    DisplayCond(const DisplayCond&) = delete;
    DisplayCond& operator=(const DisplayCond&) = delete;

    // The page's idents, then its title's.
    void RegisterRevision();
    // Surface and pointers from the context, then the placements in order.
    void Initialise(const DisplayContext& context);
    // Nothing before Initialise.
    void Update();
    // Zone gauge k (0..6) from its temperature and needle position, needle green; nothing for
    // another zone or without page data.
    virtual void UpdateZoneTemperature(int zone);
    // The three-zone outline from +28, +32 and +36, the value areas of gauges 0, 2 and 4 cleared,
    // then the zone update through the virtual table for zones 0, 1 and 2.
    void UpdateThreeZones(const SdPageDataBlock* pageData);

    // Code 1: 0; code 2: 1 when closed is normal, else 4; code 4: 1; any other code 5.
    static int32_t ValveStateFromCode(int32_t code, bool closedIsNormal);

    void PlaceTitle(const DisplayContext& context);
    void PlaceZoneGauges(const DisplayContext& context);
    void PlaceAirframe(const DisplayContext& context);
    void PlaceCargo(const DisplayContext& context);
    void PlaceValves(const DisplayContext& context);
    void PlaceHotAirLabels(const DisplayContext& context);
    void PlaceColdAir(const DisplayContext& context);
    void PlaceDucts(const DisplayContext& context);
    void PlaceJunctionMarkers(const DisplayContext& context);

    // Each does nothing without page data.
    void UpdateAirframe(const SdPageDataBlock* pageData);
    void UpdateDucts(const SdPageDataBlock* pageData);
    void UpdateZoneGauges(const SdPageDataBlock* pageData);
    void UpdateValves(const SdPageDataBlock* pageData);
    void UpdateCargo(const SdPageDataBlock* pageData);

    // Page percent; the A320-family page sets them before Initialise.
    double OutlineX = 1;
    double OutlineY = 8;
    double ZoneRowX = 0;
    double ZoneRowY = 23;

    const SdPageDataBlock* GetPageData() const { return PageData; }
    const AirframeCond& GetAirframe() const { return Airframe; }
    const TempCtl& GetZoneGauge(int k) const { return ZoneGauges[k >= 0 && k < kZones ? k : 0]; }
    const TempCtl& GetBulkGauge() const { return BulkGauge; }
    const TempCtl& GetForwardGauge() const { return ForwardGauge; }
    const DisplayValve& GetHotAirValve(int k) const { return HotAirValves[k == 1 ? 1 : 0]; }
    const DisplayValve& GetCrossValve() const { return CrossValve; }
    const DisplayValve& GetColdAirValve() const { return ColdAirValve; }
    const HotAirLabels& GetLabels(int k) const { return Labels[k == 1 ? 1 : 0]; }
    const SdText& GetText(Text t) const { return Texts[t]; }
    const SystemLine& GetColdAirLine(int k) const { return ColdAirLines[k >= 0 && k < kColdAirLines ? k : 0]; }
    const DuctLineSet& GetDucts(int set) const { return Ducts[set == 1 ? 1 : 0]; }
    const LineRecord& GetCrossValveLine(int k) const { return CrossValveLines[k == 1 ? 1 : 0]; }
    const LineRecord& GetBulkGaugeLine() const { return BulkGaugeLine; }
    const plat::Rect& GetZoneValueRect(int k) const { return ZoneValueRects[k >= 0 && k < kZones ? k : 0]; }
    const plat::Rect& GetJunction(int k) const { return Junctions[k >= 0 && k < kJunctions ? k : 0]; }
    const plat::Rect& GetForwardBox() const { return ForwardBox; }
    const plat::Rect& GetBulkBox() const { return BulkBox; }
    const plat::Rect& GetBulkGaugeBox() const { return BulkGaugeBox; }
    plat::Point GetForwardSmallValuePoint() const { return ForwardSmallValue; }
    plat::Point GetBulkSmallValuePoint() const { return BulkSmallValue; }

protected:
    // Page units in pixels through the items' scale, to the nearest pixel.
    int32_t Units(int32_t n) const { return Title.ScaleValue(n); }

    BaseDisplay* Surface = nullptr;
    GenericSimSharedMemory* SharedRecord = nullptr;
    const SdPageDataBlock* PageData = nullptr;
    AirframeCond Airframe;
    TempCtl ZoneGauges[kZones];
    TempCtl BulkGauge;
    TempCtl ForwardGauge;
    DisplayValve HotAirValves[kManifolds];
    HotAirLabels Labels[kManifolds];
    DisplayValve CrossValve;
    DisplayValve ColdAirValve;
    SdText Texts[kTexts];
    SystemLine ColdAirLines[kColdAirLines];
    plat::Rect ForwardBox;
    plat::Rect BulkBox;
    plat::Rect BulkGaugeBox;
    plat::Point ForwardValue;
    plat::Point ForwardSmallValue;
    plat::Point BulkValue;
    plat::Point BulkSmallValue;
    SdTitle Title;
    SystemTriangle ReferenceTriangle;
    plat::Rect Junctions[kJunctions];
    plat::Rect ZoneValueRects[kZones];
    plat::Rect CargoValueRects[kCargoValueRects];
    DuctLineSet Ducts[kManifolds];
    LineRecord CrossValveLines[2];
    LineRecord BulkGaugeLine;
};
