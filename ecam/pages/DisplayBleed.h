#pragma once
// The bleed-air page of the system display (page 7): for each engine the IP and HP ports with the
// HP valve and the bleed valve, the bleed pressure and temperature box and the wing anti-ice
// legend; across the middle the cross-bleed manifold with the APU bleed valve, the cross-bleed
// valve and the ground connection; at the top the two packs with their flow valves, the outlet
// ducts and the RAM AIR valve. Every value comes from the page-data block (its BLEED view), read
// in place on every update; the page writes nothing.
//
// The A320-family BLEED page derives from this one: it calls fourteen of the placement steps and
// five of the update steps below from its own Initialise and Update, so they are public, with
// the arguments it passes. Duct lines, manifold segments and anchors are page units turned into
// pixels as origin + trunc(units x scale), derived from the placed items' edges and centres.
//
// The semicircle gauge is placed and never drawn, and the APU-valve-open flag is set by every
// update of a shown APU valve and read by nothing (the cross-bleed step tests the code itself).
#include "app/BaseDisplay.h"
#include "app/DisplayContext.h"
#include "app/SdTitle.h"
#include "base/record/SdPageData.h"
#include "ecam/items/DisplayPack.h"
#include "ecam/items/DisplayValve.h"
#include "ecam/items/SemiCircle.h"
#include "ecam/items/SystemBox.h"
#include "ecam/items/SystemLine.h"
#include "ecam/items/SystemTriangle.h"

#include <cstdint>

struct GenericSimSharedMemory;

class DisplayBleed {
public:
    static constexpr int kSides = 2;
    // Manifold segments and supply lines need more than this, the outlet line and triangles at
    // least this.
    static constexpr float kPressureThreshold = 121590.0f;
    static constexpr double kPsiPerPascal = 0.0001450399562340815;
    static constexpr float kOutletFlowThreshold = 0.5f;
    static constexpr int32_t kLabelHalfSpacing = 80;
    // The ten engine ducts, by kind; engine 1 first in each pair.
    enum Duct { LowerIp, UpperIp, HpPort, HpToHpValve, HpValveToIp, kDuctKinds };
    // The manifold segments.
    enum Manifold { LeftShort, LeftLong, RightShort, RightLong, kManifolds };
    // The anchors of the labels the update draws at fixed places.
    enum Anchor { Ip1, Ip2, Hp1, Hp2, Engine1, Engine2, kLabelAnchors };

    DisplayBleed();
    ~DisplayBleed();
    DisplayBleed(const DisplayBleed&) = delete;
    DisplayBleed& operator=(const DisplayBleed&) = delete;

    // The page's idents, then its title's.
    void RegisterRevision();
    // Surface and pointers from the context, the label anchors, then the placements in order.
    void Initialise(const DisplayContext& context);
    // Nothing before Initialise.
    void Update();

    void PlaceTitle(const DisplayContext& context);
    void PlaceEngineValves(const DisplayContext& context);
    void PlaceBoxes(const DisplayContext& context);
    void PlaceLowerValve(const DisplayContext& context);
    void PlaceBoxValveSymbols(const DisplayContext& context);
    void PlaceEngineBleedLines(const DisplayContext& context);
    void PlaceBoxValves(const DisplayContext& context);
    void PlaceCentreValve(const DisplayContext& context);
    void PlaceCentreValveLine(const DisplayContext& context);
    void PlacePackItems(const DisplayContext& context);
    void PlacePacks(const DisplayContext& context);
    void PlaceOutletTriangles(const DisplayContext& context);
    void PlaceCentreTriangle(const DisplayContext& context);
    void PlaceLowerDucts(const DisplayContext& context);
    void PlaceRamAirValve(const DisplayContext& context);
    void PlaceSemiCircle(const DisplayContext& context);
    // The "ANTI"/"ICE" anchors and the four anti-ice triangles.
    void PlaceAntiIce(const DisplayContext& context);

    // Side 0 or 1; any other side draws nothing.
    void UpdateEngineValves(int side, uint8_t available, int32_t bleedValveCode, int32_t hpValveCode);
    void UpdateEngineDucts(int side, uint8_t available, int32_t bleedValveCode, int32_t hpValveCode);
    void DrawIpHpLabels(uint8_t engine1Available, uint8_t engine2Available);
    // Flags: byte 0 temperature normal, byte 1 pressure normal.
    void UpdateBleedBox(int side, float temperature, float pressurePa, uint32_t flags);
    // Each does nothing without page data.
    void UpdatePacks(const SdPageDataBlock* pageData);
    void UpdatePackValves(const SdPageDataBlock* pageData);
    void UpdatePackOutlets(const SdPageDataBlock* pageData);
    void UpdateOutletTriangles(const SdPageDataBlock* pageData);
    void UpdateApuValve(uint8_t shown, int32_t code);
    void DrawGroundSupply(uint8_t shown);
    void DrawGroundLabel(uint8_t connected, uint8_t shown);
    void UpdateCrossBleed(const SdPageDataBlock* pageData);
    void DrawAntiIce(int side, uint8_t on, const SdBleedBoxRecord* record);
    void UpdateRamAir(int32_t code);

    // Pack flow valve codes: 2 the amber horizontal bar, 1 the green vertical one, else the amber
    // diagonal.
    static int32_t PackValveState(int32_t code);

    const SdPageDataBlock* GetPageData() const { return PageData; }
    const SystemLine& GetDuct(Duct kind, int side) const { return EngineDucts[kind][Side(side)]; }
    const LineRecord& GetManifold(Manifold m) const { return ManifoldLines[m]; }
    const SystemLine& GetPackSupply(int side) const { return PackSupplyLines[Side(side)]; }
    const SystemLine& GetManifoldSupply(int side) const { return ManifoldSupplyLines[Side(side)]; }
    const SystemLine& GetPackOutlet(int k) const { return PackOutletLines[k >= 0 && k < 3 ? k : 0]; }
    const SystemLine& GetApuDuct() const { return ApuDuct; }
    const SystemLine& GetRamAirDuct() const { return RamAirDuct; }
    const DisplayValve& GetRamAirValve() const { return RamAirValve; }
    const DisplayValve& GetHpValve(int side) const { return EngineValves[2 * Side(side)]; }
    const DisplayValve& GetBleedValve(int side) const { return EngineValves[2 * Side(side) + 1]; }
    const DisplayValve& GetPackValve(int side) const { return PackValves[Side(side)]; }
    const DisplayValve& GetCrossBleedValve() const { return CrossBleedValve; }
    const DisplayValve& GetApuValve() const { return ApuValve; }
    const SystemTriangle& GetOutletTriangle(int k) const { return OutletTriangles[k >= 0 && k < 4 ? k : 0]; }
    const SystemTriangle& GetAntiIceTriangle(int k) const { return AntiIceTriangles[k >= 0 && k < 4 ? k : 0]; }
    const SystemTriangle& GetGroundTriangle() const { return GroundTriangle; }
    const SystemBox& GetBox(int side) const { return Boxes[Side(side)]; }
    plat::Point GetLabelAnchor(Anchor a) const { return LabelAnchors[a]; }
    plat::Point GetApuAnchor() const { return ApuAnchor; }
    plat::Point GetGroundAnchor() const { return GroundAnchor; }
    plat::Point GetRamAirAnchor() const { return RamAirAnchor; }
    plat::Point GetAntiAnchor(int side) const { return AntiAnchors[Side(side)]; }
    plat::Point GetIceAnchor(int side) const { return IceAnchors[Side(side)]; }
    plat::Point GetPsiAnchor(int side) const { return PsiAnchors[Side(side)]; }
    plat::Point GetDegreesAnchor(int side) const { return DegreesAnchors[Side(side)]; }
    bool IsApuValveOpen() const { return ApuValveOpen; }

protected:
    static int Side(int side) { return side == 1 ? 1 : 0; }
    // Surface, pointers, scale and origin from the context: what the placement steps read. The
    // first step of both fits' Initialise.
    void KeepContext(const DisplayContext& context);
    // origin + trunc(units x scale), across and down.
    plat::Point PagePoint(double x, double y) const;
    void Line(SystemLine& line, double x1, double y1, double x2, double y2);

    BaseDisplay* Surface = nullptr;
    GenericSimSharedMemory* SharedRecord = nullptr;
    const SdPageDataBlock* PageData = nullptr;
    int32_t LabelHalfSpacing = kLabelHalfSpacing;
    plat::Point LabelAnchors[kLabelAnchors];
    SdTitle Title;
    // Engine 1 HP, engine 1 bleed, engine 2 HP, engine 2 bleed.
    DisplayValve EngineValves[4];
    SystemLine EngineDucts[kDuctKinds][kSides];
    SystemBox Boxes[kSides];
    DisplayValve PackValves[kSides];
    SystemLine PackSupplyLines[kSides];
    DisplayValve ApuValve;
    SystemLine ApuDuct;
    SystemLine ManifoldSupplyLines[kSides];
    DisplayPack Packs[kSides];
    // Pack 1 outlet, pack 2 outlet, the cross line.
    SystemLine PackOutletLines[3];
    SystemTriangle OutletTriangles[4];
    SystemTriangle GroundTriangle;
    DisplayValve CrossBleedValve;
    LineRecord ManifoldLines[kManifolds];
    // Side 1 first.
    SystemTriangle AntiIceTriangles[4];
    DisplayValve RamAirValve;
    SystemLine RamAirDuct;
    SemiCircle Gauge;
    plat::Point AntiAnchors[kSides];
    plat::Point IceAnchors[kSides];
    plat::Point ApuAnchor;
    plat::Point GroundAnchor;
    plat::Point PsiAnchors[kSides];
    plat::Point DegreesAnchors[kSides];
    plat::Point RamAirAnchor;
    bool ApuValveOpen = false;

private:
    double Scale = 0.0;
    int32_t OriginX = 0;
    int32_t OriginY = 0;
};
