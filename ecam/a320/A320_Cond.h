#pragma once
// The A320-family air-conditioning page of the system display (page 24). It is the A330 COND page
// with the cabin outline and the zone-gauge row moved by the base's four placement parameters,
// three zone gauges (the base's first, third and fifth) fed by this page's zone update, one hot-air
// valve and duct, the two fans, the host's mode text, the temperature units and two cargo groups.
// The base places all of its items; this page draws only the three zone gauges of them, the
// outline and the title.
//
// The hot-air colour (green while the hot-air valve is open) colours the ducts, "HOT"/"AIR" and
// every needle; it is taken from the page data before anything is drawn.
#include "ecam/a320/CargoZoneGroup.h"
#include "ecam/pages/DisplayCond.h"

#include <cstdint>

class A320_Cond : public DisplayCond {
public:
    enum Cargo { Aft = 0, Forward = 1, kCargoGroups = 2 };

    A320_Cond();
    ~A320_Cond() override;

    // The page's idents, then its base's.
    void RegisterRevision();
    void Initialise(const DisplayContext& context);
    // Nothing before Initialise.
    void Update();
    // Zone z (0..2) on the base's gauge 2z from its duct temperature and trim needle, the needle
    // in the hot-air colour; nothing for another zone or without page data.
    void UpdateZoneTemperature(int zone) override;

    // Hot-air valve state of a code: 3 open (1), 4 amber vertical (3), any other amber diagonal (5).
    static int32_t HotAirStateOfCode(int32_t code);
    // Aft extra valve state of a code: 3 green horizontal (1), 4 green vertical (0), other 5.
    static int32_t AftExtraStateOfCode(int32_t code);

    const CargoZoneGroup& GetCargo(Cargo k) const { return CargoGroups[k == Forward ? Forward : Aft]; }
    const DisplayValve& GetHotAirValve() const { return HotAirValve; }
    const DisplayValve& GetAftExtraValve() const { return AftExtraValve; }
    const SystemLine& GetHotAirDuct(int k) const { return k == 1 ? HotAirVertical : HotAirHorizontal; }
    plat::Point GetTempAnchor() const { return TempAnchor; }

private:
    void PlaceCargoGroup(const DisplayContext& context, CargoZoneGroup& group, double x0, const char* name);
    void UpdateCargoGroup(CargoZoneGroup& group, const SdA320CargoZone& data);
    plat::Colour HotAirColour() const;
    // The host's mode text, at most its 14 characters whether or not it is terminated.
    void DrawModeText(const SdA320CondView& cond);

    SystemLine HotAirHorizontal;
    SystemLine HotAirVertical;
    DisplayValve HotAirValve;
    DisplayValve AftExtraValve;
    SdText ModeText;
    SdText HotText;
    SdText AirText;
    SdText FanTexts[2];
    uint8_t HotAirOpen = 0;
    plat::Point TempAnchor{};
    CargoZoneGroup CargoGroups[kCargoGroups];
};
