#pragma once
// The A330 ELEC AC page of the system display (page 9): the generators GEN 1, GEN 2 and APU GEN,
// the external-power boxes, the static inverter, the AC buses with their transformer-rectifier
// triangles, the emergency generator, both IDG blocks and the load-shedding texts. Every
// connection line is drawn or left out from the host's bits; the page holds no electrical logic.
//
// Like every system page it is constructed with the system display, which alone calls its
// RegisterRevision, initialises it once and updates it while its number is selected.
#include "app/DisplayContext.h"
#include "app/SdTitle.h"
#include "base/record/SdPageData.h"
#include "ecam/items/ElexBus.h"
#include "ecam/items/Generator.h"
#include "ecam/items/SystemBox.h"
#include "ecam/items/SystemLine.h"
#include "ecam/items/SystemTriangle.h"

#include <cstdint>

struct GenericSimSharedMemory;

class ElexAc {
public:
    enum GeneratorId : int { Gen1, Gen2, ApuGen, kGenerators };
    enum Line : int {
        Gen1Feeder,
        Gen2Feeder,
        Ac1Riser,
        Ac1ToAcEss,
        Ac2Riser,
        Ac2ToAcEss,
        ExtBRiser,
        ExtARiser,
        ApuGenRiser,
        DropToAc1,
        DropToAc2,
        ExtBLeft,
        ExtBRight,
        ExtALeft,
        ExtARight,
        ApuLeft,
        ApuRight,
        BusTie,
        AcEssToEssTr,
        kLines,
    };
    enum Bus : int { Ac1, Ac2, AcEss, kBuses };
    enum Tr : int { Tr1, Tr2, EssTr, ApuTr, kTrs };
    enum Ext : int { ExtB, ExtA, kExts };
    // The seven anchors of an IDG block.
    enum IdgAnchor : int { IdgLabel, IdgNumber, IdgTemperature, IdgUnit, IdgRise, IdgRiseText, IdgStatus, kIdgAnchors };
    // Temperatures and rises at or above these are amber.
    static constexpr float kIdgHotTemperature = 185.0f;
    static constexpr float kIdgHighRise = 20.0f;
    // "%d" texts go into buffers of this size, so a longer number keeps its first four characters.
    static constexpr int32_t kNumberSize = 5;

    ElexAc();
    ElexAc(const ElexAc&) = delete;
    ElexAc& operator=(const ElexAc&) = delete;
    ~ElexAc();

    // The page's idents, then those of its title and one item of each group.
    void RegisterRevision();
    void Initialise(const DisplayContext& context);
    // Nothing before Initialise.
    void Update();

    const SdPageDataBlock* GetPageData() const { return PageData; }
    const SystemLine& GetLine(Line line) const { return Lines[line]; }
    const SystemLine& GetStatInvLine() const { return StatInvLine; }
    const SystemTriangle& GetTrTriangle(Tr tr) const { return TrTriangles[tr]; }
    const SystemTriangle& GetEmerGenTriangle() const { return EmerGenTriangle; }
    const SystemTriangle& GetStatInvTriangle() const { return StatInvTriangle; }
    const SystemTriangle& GetExtTriangle(Ext ext) const { return ExtTriangles[ext]; }
    const SystemTriangle& GetApuGenTriangle() const { return ApuGenTriangle; }
    const SystemBox& GetExtBox(Ext ext) const { return ExtBoxes[ext]; }
    const Generator& GetGenerator(GeneratorId id) const { return Generators[id]; }
    const ElexBus& GetBus(Bus bus) const { return Buses[bus]; }
    plat::Point GetIdgAnchor(int side, IdgAnchor anchor) const { return IdgAnchors[side != 0 ? 1 : 0][anchor]; }
    plat::Point GetShedTextPoint() const { return CommercialPoint; }
    plat::Point GetEmerGenPoint() const { return EmerGenPoint; }
    plat::Point GetShedPoint() const { return ShedPoint; }
    plat::Point GetLandRecoveryPoint() const { return LandRecoveryPoint; }

private:
    // ElexAcInit.cpp
    void PlaceBuses(const DisplayContext& context);
    void PlaceGenerators(const DisplayContext& context);
    void PlaceLines(const DisplayContext& context);
    void PlaceTriangles(const DisplayContext& context);
    void PlaceExternalPower(const DisplayContext& context);
    void PlaceIdgAnchors(GeneratorId id);
    void PlaceStatInv(const DisplayContext& context);
    void PlaceTextAnchors();
    // ElexAcUpdate.cpp
    void DrawGenerator(GeneratorId id, const ElecGeneratorRecord& record);
    void DrawExternalPower(Ext ext, bool onLine);
    void DrawLines(const SdElecAcView& ac);
    void DrawTrTriangles(const SdElecAcView& ac);
    void DrawIdg(int side, const IdgRecord& idg);
    void DrawStatInv(bool on);
    void DrawText(plat::Point at, const char* text, plat::Colour colour, uint16_t flags);

    BaseDisplay* Surface = nullptr;
    GenericSimSharedMemory* SharedRecord = nullptr;
    const SdPageDataBlock* PageData = nullptr;
    SdTitle Title;
    Generator Generators[kGenerators];
    SystemLine Lines[kLines];
    ElexBus Buses[kBuses];
    SystemTriangle EmerGenTriangle;
    SystemTriangle StatInvTriangle;
    SystemTriangle TrTriangles[kTrs];
    SystemBox ExtBoxes[kExts];
    SystemTriangle ExtTriangles[kExts];
    SystemTriangle ApuGenTriangle;
    SystemBox StatInvBox;
    SystemLine StatInvLine;
    plat::Point CommercialPoint;
    plat::Point EmerGenPoint;
    plat::Point ShedPoint;
    plat::Point LandRecoveryPoint;
    double ApuGenY = 0.0;
    plat::Point IdgAnchors[2][kIdgAnchors];
};
