#pragma once
// The A330 ELEC DC page of the system display (page 10): the three batteries, the DC buses, the
// four transformer-rectifiers with their AC supply triangles, the static-inverter triangle, the
// battery charge and discharge arrows and the texts "SHED" and "LND RCVRY". Every connection line
// is drawn or left out from the host's bits; the page holds no electrical logic.
//
// Like every system page it is constructed with the system display, which alone calls its
// RegisterRevision, initialises it once and updates it while its number is selected.
#include "app/DisplayContext.h"
#include "app/SdTitle.h"
#include "base/record/SdPageData.h"
#include "ecam/items/ElexBus.h"
#include "ecam/items/SdBattery.h"
#include "ecam/items/SystemLine.h"
#include "ecam/items/SystemTriangle.h"

#include <cstdint>

struct GenericSimSharedMemory;

class ElexDc {
public:
    enum Battery : int { Bat1, Bat2, ApuBat, kBatteries };
    enum Line : int {
        Dc1ToTr1,
        DcEssToEssTr,
        Dc2ToTr2,
        Bat1ToDcBat,
        Bat2ToDcBat,
        ApuBatToDcApu,
        Bat1Lower,
        Bat2Lower,
        DcBatToDc1Drop,
        DcBatToDc1Feed,
        ApuTrToDcApu,
        DcBatToDc2Drop,
        DcBatToDc2Feed,
        DcBatToDcEss,
        kLines,
    };
    enum Bus : int { Dc1, Dc2, DcEss, DcBat, DcApu, kBuses };
    enum Tr : int { Tr1, Tr2, EssTr, ApuTr, kTrs };
    // The test pattern's connection word: every connection bit.
    static constexpr uint16_t kTestPatternBits = 4095;

    ElexDc();
    ElexDc(const ElexDc&) = delete;
    ElexDc& operator=(const ElexDc&) = delete;
    ~ElexDc();

    // The page's idents, then those of its title and one item of each group.
    void RegisterRevision();
    void Initialise(const DisplayContext& context);
    // Nothing before Initialise.
    void Update();
    // Writes the test pattern into the page's own block (BAT 1 charging, BAT 2 not, every
    // connection bit); nothing before Initialise.
    void WriteTestPattern();

    const SdPageDataBlock* GetPageData() const { return PageData; }
    const SystemLine& GetLine(Line line) const { return Lines[line]; }
    const ElexBus& GetBus(Bus bus) const { return Buses[bus]; }
    const SdBattery& GetBattery(Battery battery) const { return Batteries[battery]; }
    const SdBattery& GetTrBox(Tr tr) const { return TrBoxes[tr]; }
    const SystemTriangle& GetSupplyTriangle(Tr tr) const { return SupplyTriangles[tr]; }
    const SystemTriangle& GetStatInvTriangle() const { return StatInvTriangle; }
    plat::Point GetShedPoint() const { return ShedPoint; }
    plat::Point GetLandRecoveryPoint() const { return LandRecoveryPoint; }

private:
    // ElexDcInit.cpp
    void PlaceBatteries(const DisplayContext& context);
    void PlaceBuses(const DisplayContext& context);
    void PlaceTrs(const DisplayContext& context);
    void PlaceLines(const DisplayContext& context);
    void PlaceTextAnchors();
    // ElexDcUpdate.cpp
    void DrawLines(const SdElecDcView& dc);
    void DrawTrBox(Tr tr, const ElecBatteryRecord& record);

    BaseDisplay* Surface = nullptr;
    GenericSimSharedMemory* SharedRecord = nullptr;
    SdPageDataBlock* PageData = nullptr;
    plat::Point ShedPoint;
    plat::Point LandRecoveryPoint;
    SdTitle Title;
    SdBattery Batteries[kBatteries];
    SystemLine Lines[kLines];
    ElexBus Buses[kBuses];
    SdBattery TrBoxes[kTrs];
    SystemTriangle SupplyTriangles[kTrs];
    SystemTriangle StatInvTriangle;
};
