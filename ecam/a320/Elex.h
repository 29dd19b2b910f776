#pragma once
// The A320-family ELEC page of the system display (page 21): the whole network on one page. The
// two batteries and the DC BAT bus at the top, DC 1, DC 2 and DC ESS with TR 1, TR 2 and the
// ESS TR, the AC buses AC 1, AC 2 and AC ESS, the emergency generator, GEN 1, GEN 2, APU GEN and
// the external-power box at the bottom, the two IDG blocks and the load-shedding texts. The
// connections are green lines drawn from the host's two connection words and a few bus flags;
// the page holds no electrical logic. Every value comes from the page-data block (its A320Elec
// view), read in place on every update.
#include "app/BaseDisplay.h"
#include "app/DisplayContext.h"
#include "app/SdTitle.h"
#include "base/record/SdPageData.h"
#include "ecam/items/ElexBus.h"
#include "ecam/items/Generator.h"
#include "ecam/items/SdBattery.h"
#include "ecam/items/SystemBox.h"
#include "ecam/items/SystemLine.h"
#include "ecam/items/SystemTriangle.h"

#include <cstdint>

struct GenericSimSharedMemory;

class Elex {
public:
    enum Bus : int { Dc1, Dc2, DcBat, DcEss, AcEss, Ac1, Ac2, kBuses };
    enum GeneratorId : int { Gen1, Gen2, ApuGen, kGenerators };
    // The connection lines, in the order they are set up.
    enum Line : int {
        Dc1Tr1,
        Ac1Tr1,
        Ac1Gen1,
        Dc2Tr2,
        Ac2Tr2,
        Ac2Gen2,
        Ac1AcEss,
        Ac2AcEss,
        Bat1Line,
        Bat2Line,
        DcBatDrop1,
        DcBatFeed1,
        DcBatDrop2,
        DcBatFeed2,
        Dc1DcEss,
        Tie,
        TieLeft,
        TieMiddle,
        TieRight,
        RiseAc1,
        RiseAc2,
        LinkGen1,
        LinkGen2,
        ApuRise,
        ExtRise,
        EmerFeed,
        EmerAcEss,
        AcEssEssTr,
        EssTrToTriangle,
        kLines
    };
    // The anchors of one IDG block.
    enum IdgAnchor : int { IdgLabel, IdgNumber, IdgTemperature, IdgUnit, IdgRise, IdgRiseText, IdgStatus, kIdgAnchors };
    enum TextAnchor : int { DcEssShed, AcEssShed, Galley, GalleyShed, LandRecovery, kTextAnchors };
    // DC connection bits.
    static constexpr uint16_t kDc1ToDcEss = 0x0001;
    static constexpr uint16_t kBat1Line = 0x0008;
    static constexpr uint16_t kBat2Line = 0x0010;
    static constexpr uint16_t kTr1ToDc1 = 0x0020;
    static constexpr uint16_t kTr2ToDc2 = 0x0200;
    static constexpr uint16_t kDcBatToDc1 = 0x1000;
    static constexpr uint16_t kDcBatToDc2 = 0x2000;
    // AC connection bits.
    static constexpr uint16_t kGen1ToAc1 = 0x0001;
    static constexpr uint16_t kGen2ToAc2 = 0x0002;
    static constexpr uint16_t kExtToAc1 = 0x0004;
    static constexpr uint16_t kApuGen = 0x0008;
    static constexpr uint16_t kExtApuTie = 0x0010;
    static constexpr uint16_t kAc1ToAcEss = 0x0040;
    static constexpr uint16_t kAc2ToAcEss = 0x0080;
    static constexpr uint16_t kGen2SideToAc1 = 0x1000;
    static constexpr uint16_t kGen1SideToAc2 = 0x2000;
    static constexpr uint16_t kExtToAc2 = 0x8000;
    // Limits the page applies itself.
    static constexpr float kBatteryOff = 0.1f;   // volts, single precision
    static constexpr float kArrowCurrent = 1.0f; // amps
    static constexpr float kIdgPulse = 147.0f;   // degrees C, exclusive
    static constexpr float kIdgHot = 185.0f;
    static constexpr float kIdgHighRise = 20.0f;
    // The ESS TR modes of its volts status.
    static constexpr int32_t kEssTrNotUsed = 1;
    static constexpr int32_t kEssTrNormal = 0;
    // The IDG temperature is written into five characters; the rise into one that holds any i32.
    static constexpr int32_t kIdgTemperatureSize = 5;
    static constexpr int32_t kIdgRiseSize = 12;
    static constexpr int32_t kSmallFont = 160;

    Elex();
    ~Elex();
    Elex(const Elex&) = delete;
    Elex& operator=(const Elex&) = delete;

    // The page's idents, then one item of each kind.
    void RegisterRevision();
    void Initialise(const DisplayContext& context);
    // Nothing before Initialise.
    void Update();

    // The "IDG" label is white only for a normal IDG below 185 degrees, neither low on oil pressure
    // nor disconnected.
    static bool IdgLabelWhite(const IdgRecord& idg);
    // "DISC", else "LO PR", else "OVER TEMP"; null for none.
    static const char* IdgStatusText(const IdgRecord& idg);
    // Whether both batteries are below 0.1 V (single precision): the DC BAT name fails.
    static bool DcBatFailed(const SdA320ElecView& elec);

    const SdPageDataBlock* GetPageData() const { return PageData; }
    const SystemLine& GetLine(Line l) const { return Lines[l]; }
    const ElexBus& GetBus(Bus b) const { return Buses[b]; }
    const SdBattery& GetBattery(int b) const { return Batteries[b == 1 ? 1 : 0]; }
    const SdBattery& GetTr(int t) const { return Trs[t == 1 ? 1 : 0]; }
    const SdBattery& GetEssTr() const { return EssTr; }
    const Generator& GetGenerator(GeneratorId g) const { return Generators[g]; }
    const SystemTriangle& GetApuTriangle() const { return ApuTriangle; }
    const SystemTriangle& GetEssTrTriangle() const { return EssTrTriangle; }
    const SystemTriangle& GetEmerTriangle() const { return EmerTriangle; }
    const SystemBox& GetEmerGen() const { return EmerGen; }
    const SystemBox& GetExt() const { return Ext; }
    plat::Point GetIdgAnchor(int side, IdgAnchor a) const { return IdgAnchors[side == 1 ? 1 : 0][a]; }
    plat::Point GetTextAnchor(TextAnchor a) const { return TextAnchors[a]; }
    const plat::Rect& GetEssTrConnector() const { return EssTrConnector; }
    const plat::Rect& GetEmerNotch() const { return EmerNotch; }

private:
    // ElexInit.cpp
    void PlaceBoxes(const DisplayContext& context);
    void PlaceIdgAnchors(int side);
    void PlaceLines(const DisplayContext& context);
    void PlaceTextAnchors();
    // ElexUpdate.cpp
    void DrawBatteryLine(Line line, float amps, bool batteryAtLeft);
    void DrawEmergencyGenerator(const SdA320ElecView& elec);
    void DrawEssTr(const SdA320ElecView& elec, int32_t mode);
    void DrawConnections(const SdA320ElecView& elec, int32_t mode);
    void DrawBuses(const SdA320ElecView& elec);
    void DrawGenerator(GeneratorId g, const ElecGeneratorRecord& record, bool digitOk);
    void DrawIdg(int side, const IdgRecord& idg);
    void DrawFixedValues(SystemBox& box);
    // White thin lines along the rectangle's edges (bit 0 top, 1 right, 2 bottom).
    void DrawEdges(const plat::Rect& r, int32_t width, unsigned edges);
    void DrawText(plat::Point at, const char* text, plat::Colour colour, uint16_t flags);
    int32_t Units(int32_t n) const { return Title.ScaleValue(n); }

    BaseDisplay* Surface = nullptr;
    GenericSimSharedMemory* SharedRecord = nullptr;
    const SdPageDataBlock* PageData = nullptr;
    plat::Point TextAnchors[kTextAnchors];
    double ApuGenY = 65.0; // page percent
    plat::Rect EssTrConnector;
    plat::Rect EmerNotch;
    plat::Point IdgAnchors[2][kIdgAnchors];
    SdTitle Title;
    SdBattery Batteries[2];
    SystemLine Lines[kLines];
    ElexBus Buses[kBuses];
    SdBattery Trs[2];
    Generator Generators[kGenerators];
    SystemTriangle ApuTriangle;
    SystemTriangle EssTrTriangle;
    SystemTriangle EmerTriangle;
    SdBattery EssTr;
    SystemBox EmerGen;
    SystemBox Ext;
};
