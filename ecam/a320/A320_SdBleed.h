#pragma once
// The A320-family BLEED page of the system display (page 29): the A330 bleed page's items and
// placement steps with three supply triangles instead of four and no pack-supply dial, drawn
// from this page's own layout of the page data (its A320Bleed view). Initialise and Update hide
// the base's; the base's engine, label, ground and anti-ice steps are called with this page's
// codes and bytes, the rest is drawn here.
//
// The two pressure tests differ: an engine's supply counts above 121590 Pa, the pack supply at
// 121590 Pa or more.
#include "ecam/pages/DisplayBleed.h"

class A320_SdBleed : public DisplayBleed {
public:
    static constexpr int kSupplyTriangles = 3;
    // A RAM AIR code the valve table does not know.
    static constexpr int32_t kNoValve = -1;

    A320_SdBleed();
    ~A320_SdBleed();

    // The page's ident, then its base's.
    void RegisterRevision();
    void Initialise(const DisplayContext& context);
    // Nothing before Initialise.
    void Update();

    // RAM AIR code to valve state: 1 green vertical (0), 2 green horizontal (1), 3-5 and 7-10
    // amber diagonal (5), 6 amber vertical (3), any other no valve.
    static int32_t RamAirState(int32_t code);
    // Pack valve code to state: 1 open (0), 2 closed (1), any other amber in transit (5).
    static int32_t PackValveStateOfCode(int32_t code);

private:
    // A320_SdBleedInit.cpp
    void PlaceEngineLabels();
    void PlaceSupplyTriangles(const DisplayContext& context);
    // A320_SdBleedUpdate.cpp
    void UpdateBox(int side, const SdBleedBoxRecord& box);
    void UpdateApu(const SdA320BleedView& bleed);
    void UpdateRamAirValve(int32_t code);
    void UpdateCrossBleedValve(const SdA320BleedView& bleed);
    void UpdatePackSupply(const SdA320BleedView& bleed);
};
