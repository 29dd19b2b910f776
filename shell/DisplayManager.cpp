#include "shell/DisplayManager.h"

#include "app/BaseDisplay.h"
#include "base/text/CRevisionGroup.h"
#include "shell/DisplayAreas.h"

namespace {

const char* const kRevisions[] = {
    "%Z% DisplayManager QX-P-0001-03-1401 DisplayManager.cpp $Revision: 1.7 $ ",
    "%Z% DisplayManager QX-P-0001-03-1401 DisplayManager.h $Revision: 1.1 $ ",
};
CRevisionGroup g_revisions("DisplayManager", kRevisions);

// Page width of every display: items are placed on an 800-unit square page.
constexpr double kPageUnits = 800.0;

// The area each unit is placed on: the E/WD unit (4) on area 5, the SD unit (5) on area 4.
constexpr int32_t kUnitArea[DisplayManager::kUnitCount] = {0, 1, 2, 3, 5, 4};

constexpr uint8_t UnitBit(int unit) { return static_cast<uint8_t>(1u << unit); }
constexpr uint8_t kEwdBit = UnitBit(4);
constexpr uint8_t kSdBit = UnitBit(5);

// Power-up self-test thresholds by unit: after a long power loss the self test shows for 299
// minus the threshold paints.
constexpr int32_t kSelfTestThreshold[DisplayManager::kUnitCount] = {210, 205, 135, 145, 100, 60};

// The ECAM switching selector values that put the ECAM on side 0 and side 1.
constexpr uint32_t kEcamToSide[2] = {7, 1};

// Indexes into the head arrays of units 2..5.
constexpr int EcamSlot(int unit) { return unit - 2; }

} // namespace

DisplayManager::DisplayManager()
    : unitSource{}, switching{}, a320Layout(0), scale(0.0), surface(nullptr), dataScreenKeyMemory(0),
      sharedRecord(nullptr), terrain(nullptr), areas{}, visibleAreas{}, visibleCount(0),
      ecamTransferToSide{}, aircraftType(kDefaultAircraftType), aircraftTypeGiven(false)
{
    for (int32_t& area : visibleAreas) {
        area = -1;
    }
}

void DisplayManager::RegisterRevision() { g_revisions.Register(); }

void DisplayManager::SetHeads(const DisplayHeads& set) { heads = set; }

void DisplayManager::SetUpDisplayAreas()
{
    static_assert(kDisplayAreaCount == kAreaCount);
    for (int i = 0; i < kAreaCount; ++i) {
        const DisplayAreaSpec& spec = kDisplayAreas[i];
        areas[i] = DisplayArea{spec.id, spec.x, spec.y, spec.width, spec.height,
                               plat::Rect{spec.x, spec.y, spec.x + spec.width, spec.y + spec.height}};
    }
}

void DisplayManager::UseSwitchingBlocks(bool a320)
{
    if (sharedRecord == nullptr) {
        return;
    }
    if (a320) {
        const A320CockpitBlock& block = sharedRecord->a320Cockpit;
        switching = SwitchingBlocks{&block.ClockPanelOutputsA320,
                                    {&block.EfisDmcOutputsA320[0], &block.EfisDmcOutputsA320[1]},
                                    &block.EcamControlPanelA320};
    } else {
        const CockpitBlock& block = sharedRecord->cockpit;
        switching = SwitchingBlocks{&block.ClockPanelOutputs,
                                    {&block.EfisDmcOutputs[0], &block.EfisDmcOutputs[1]},
                                    &block.EcamControlPanelMirror};
    }
}

DisplayContext DisplayManager::Context(int32_t areaId) const
{
    const plat::Rect& rect = areas[areaId].rect;
    return DisplayContext{scale, rect.left, rect.top, rect.right, rect.bottom, surface, sharedRecord};
}

SideDisplayContext DisplayManager::SideContext(int32_t areaId, int side, BaseDisplay* drawingSurface) const
{
    const plat::Rect& rect = areas[areaId].rect;
    return SideDisplayContext{side, scale, rect.left, rect.top, rect.right, rect.bottom, drawingSurface, sharedRecord, terrain};
}

bool DisplayManager::Initialise(TrnShmSpace* terrainRecord, GenericSimSharedMemory* record,
                                BaseDisplay* drawingSurface)
{
    terrain = terrainRecord;
    sharedRecord = record;
    surface = drawingSurface;
    UseSwitchingBlocks(false);
    SetUpDisplayAreas();
    scale = (areas[0].rect.right - areas[0].rect.left) / kPageUnits;
    if (surface != nullptr && sharedRecord != nullptr) {
        surface->CreateFonts(sharedRecord->control.FontSizes);
    }

    const auto placeEcam = [&](auto* head, int unit) {
        if (head != nullptr) {
            const DisplayContext context = Context(kUnitArea[unit]);
            head->Initialise(&context);
            head->SetDisplayIndex(unit);
        }
    };
    const auto placeSide = [&](auto* head, int unit, int side, BaseDisplay* headSurface) {
        if (head != nullptr) {
            const SideDisplayContext context = SideContext(kUnitArea[unit], side, headSurface);
            head->Initialise(&context);
            head->SetDisplayIndex(unit);
        }
    };
    const auto placeStandby = [&](StandbyHead* head, int32_t areaId) {
        if (head != nullptr) {
            const SideDisplayContext context = SideContext(areaId, 0, surface);
            head->Initialise(&context);
        }
    };

    // The ND draws through buffers of its own: it gets no surface.
    placeEcam(heads.systemDisplay[EcamSlot(5)], 5);
    placeEcam(heads.systemDisplay[EcamSlot(4)], 4);
    placeSide(heads.navDisplay[2], 2, 0, nullptr);
    placeSide(heads.navDisplay[3], 3, 1, nullptr);
    placeEcam(heads.ewd[EcamSlot(4)], 4);
    placeEcam(heads.ewd[EcamSlot(5)], 5);
    placeSide(heads.pfd[0], 0, 0, surface);
    placeSide(heads.pfd[1], 1, 1, surface);
    if (heads.dataScreen != nullptr) {
        const DisplayContext context = Context(kDataScreenArea);
        heads.dataScreen->Initialise(&context, 9);
    }
    placeStandby(heads.standbyAttitude, kStandbyAttitudeArea);
    placeStandby(heads.standbyAirspeed, kStandbyAirspeedArea);
    placeStandby(heads.standbyAltimeter, kStandbyAltimeterArea);
    placeEcam(heads.systemDisplay[EcamSlot(2)], 2);
    placeEcam(heads.systemDisplay[EcamSlot(3)], 3);
    placeEcam(heads.ewd[EcamSlot(2)], 2);
    placeEcam(heads.ewd[EcamSlot(3)], 3);
    placeSide(heads.pfd[2], 2, 0, surface);
    placeSide(heads.pfd[3], 3, 1, surface);
    placeSide(heads.navDisplay[0], 0, 0, nullptr);
    placeSide(heads.navDisplay[1], 1, 1, nullptr);
    // The A330 switching blocks and the data screen's type 9 above are the defaults of a manager
    // that was given no fit; a fit given earlier holds.
    if (aircraftTypeGiven) {
        ApplyAircraftType();
    }
    return true;
}

void DisplayManager::LoadBackgroundBitmaps(int32_t side0Id, int32_t side1Id)
{
    const int32_t ids[4] = {side0Id, side1Id, side0Id, side1Id};
    for (int unit : {2, 0, 3, 1}) {
        if (heads.navDisplay[unit] != nullptr) {
            heads.navDisplay[unit]->LoadBackgroundBitmap(ids[unit]);
        }
    }
}

void DisplayManager::LoadAltitudeDigitBitmaps(int32_t id1, int32_t id2)
{
    for (PfdHead* head : heads.pfd) {
        if (head != nullptr) {
            head->LoadAltitudeDigitBitmaps(id1, id2);
        }
    }
}

void DisplayManager::SetTerrainPatterns(const TerrainPatterns* patterns)
{
    for (NavDisplayHead* head : heads.navDisplay) {
        if (head != nullptr) {
            head->SetTerrainPatterns(patterns);
        }
    }
}

void DisplayManager::SetDataScreenParameter(const DataScreenFmc* fmc)
{
    if (heads.dataScreen != nullptr) {
        heads.dataScreen->SetParameter(fmc);
    }
}

plat::Point DisplayManager::GetAreaOrigin(int32_t id) const
{
    if (id < 0 || id >= kAreaCount) {
        return plat::Point{};
    }
    return plat::Point{areas[id].x, areas[id].y};
}

void DisplayManager::SetAircraftType(int32_t type)
{
    aircraftType = type;
    aircraftTypeGiven = true;
    ApplyAircraftType();
}

void DisplayManager::ApplyAircraftType()
{
    const int32_t type = aircraftType;
    const bool a320 = type >= 10 && type <= 13;
    if (heads.dataScreen != nullptr) {
        heads.dataScreen->SetAircraftType(type);
    }
    for (int slot = 0; slot < 4; ++slot) {
        if (heads.ewd[slot] != nullptr) {
            heads.ewd[slot]->SetAircraftType(type);
        }
        if (heads.systemDisplay[slot] != nullptr) {
            heads.systemDisplay[slot]->BaseDisplayHead::SetAircraftType(type);
        }
        if (a320 && heads.navDisplay[slot] != nullptr) {
            heads.navDisplay[slot]->BaseDisplayHead::SetAircraftType(10);
        }
        if (a320 && heads.pfd[slot] != nullptr) {
            heads.pfd[slot]->SelectA320Layout();
        }
    }
    UseSwitchingBlocks(a320);
    a320Layout = a320 ? 1 : 0;
}

const PfdExtraBlock* DisplayManager::PfdExtra(int side) const
{
    return side == 0 ? &sharedRecord->cockpit.PfdExtra0 : &sharedRecord->cockpit.PfdExtra1;
}

bool DisplayManager::EcamTransferredTo(int side) const
{
    const uint32_t selector = a320Layout != 0 ? sharedRecord->a320Cockpit.EfisSwitchingKnobsA320.Knob4Position
                                              : switching.selector->SwitchingSelector;
    return selector == kEcamToSide[side];
}

int32_t DisplayManager::HoldCount() const { return switching.ecamControl->HoldCount; }

void DisplayManager::SelectPfdUnitSource(int side)
{
    unitSource[side] = static_cast<uint8_t>(switching.transfer[side]->TransferFlag != 0 ? kSourceNd0 + side : side);
}

void DisplayManager::SelectNdUnitSource(int side)
{
    ecamTransferToSide[0] = EcamTransferredTo(0) ? 1 : 0;
    ecamTransferToSide[1] = EcamTransferredTo(1) ? 1 : 0;
    const uint8_t ewdPower = sharedRecord->cockpit.EwdData.Header.PowerBits;
    const bool ewdOff = (ewdPower & kEwdBit) == 0;
    const bool sdOff = (ewdPower & kSdBit) == 0;
    const bool transfer = switching.transfer[side]->TransferFlag != 0;
    const bool sdPage = HoldCount() > kPageKeyHoldLimit;
    const bool pfdOff = (sharedRecord->cockpit.PfdData[side].Header.PowerBits & UnitBit(side)) == 0;

    int32_t source = kSourceNd0 + side;
    if (pfdOff && !transfer) {
        source = side;
    } else if (ecamTransferToSide[side] != 0) {
        source = ewdOff && sdOff && !sdPage ? kSourceEwd : kSourceSd;
    } else if (transfer && !pfdOff) {
        source = side;
    }
    unitSource[2 + side] = static_cast<uint8_t>(source);
}

void DisplayManager::SelectEwdUnitSource()
{
    const bool sdOff = (sharedRecord->cockpit.SdControl.Header.PowerBits & kSdBit) == 0;
    unitSource[4] = static_cast<uint8_t>(sdOff && HoldCount() > kPageKeyHoldLimit ? kSourceSd : kSourceEwd);
}

void DisplayManager::SelectSdUnitSource()
{
    const bool ewdOff = (sharedRecord->cockpit.EwdData.Header.PowerBits & kEwdBit) == 0;
    const bool keyHeld = sharedRecord->cockpit.EcamControlPanelMirror.HoldCount > kPageKeyHoldLimit;
    unitSource[5] = static_cast<uint8_t>(ewdOff && !keyHeld ? kSourceEwd : kSourceSd);
}

void DisplayManager::WriteUnitSources()
{
    CockpitBlock& block = sharedRecord->cockpit;
    block.PfdData[0].Header.UnitSource = unitSource[0];
    block.PfdData[1].Header.UnitSource = unitSource[1];
    block.NdData[0].Header.UnitSource = unitSource[2];
    block.NdData[1].Header.UnitSource = unitSource[3];
    block.EwdData.Header.UnitSource = unitSource[4];
    block.SdControl.Header.UnitSource = unitSource[5];
}

void DisplayManager::BuildVisibleAreaList(const plat::Rect& view)
{
    for (int32_t& area : visibleAreas) {
        area = -1;
    }
    visibleCount = 0;
    for (const DisplayArea& area : areas) {
        const plat::Rect& r = area.rect;
        if (r.left <= view.right && r.right >= view.left && r.bottom >= view.top && r.top <= view.bottom) {
            visibleAreas[visibleCount++] = area.id;
        }
    }
}

void DisplayManager::Draw(const plat::Rect& view, plat::Dc* dc)
{
    if (sharedRecord == nullptr) {
        return;
    }
    SelectNdUnitSource(0);
    SelectNdUnitSource(1);
    SelectPfdUnitSource(0);
    SelectPfdUnitSource(1);
    SelectSdUnitSource();
    SelectEwdUnitSource();
    WriteUnitSources();
    BuildVisibleAreaList(view);
    Update(dc);
}

void DisplayManager::UpdateSelfTests()
{
    const CockpitBlock& block = sharedRecord->cockpit;
    const DisplayBlockHeader* bits[kUnitCount] = {&block.PfdData[0].Header, &block.PfdData[1].Header,
                                                  &block.NdData[0].Header,  &block.NdData[1].Header,
                                                  &block.EwdData.Header,    &block.SdControl.Header};
    BaseDisplayHead* primary[kUnitCount] = {heads.pfd[0],        heads.pfd[1],
                                            heads.navDisplay[2], heads.navDisplay[3],
                                            heads.ewd[EcamSlot(4)], heads.systemDisplay[EcamSlot(5)]};
    for (int unit = 0; unit < kUnitCount; ++unit) {
        if (primary[unit] != nullptr) {
            primary[unit]->UpdateSelfTestCounter((bits[unit]->PowerBits & UnitBit(unit)) != 0,
                                                 kSelfTestThreshold[unit]);
        }
    }
}

void DisplayManager::WatchDataScreenKeys(plat::Dc* dc)
{
    const DataScreenKeysBlock* keys = nullptr;
    if (aircraftType >= 7 && aircraftType <= 9) {
        keys = &sharedRecord->cockpit.DataScreenKeys;
    } else if (aircraftType >= 10 && aircraftType <= 13) {
        keys = &sharedRecord->a320Cockpit.DataScreenKeysA320;
    }
    if (keys == nullptr) {
        dataScreenKeyMemory = 0;
        return;
    }
    if (keys->Keys[0] != 0 || keys->Keys[1] != 0 || keys->Keys[2] != dataScreenKeyMemory) {
        DrawArea(dc, kDataScreenArea);
    }
    dataScreenKeyMemory = keys->Keys[2];
}

void DisplayManager::Update(plat::Dc* dc)
{
    for (int unit = 0; unit < 4; ++unit) {
        if (heads.navDisplay[unit] != nullptr) {
            heads.navDisplay[unit]->Update(&sharedRecord->cockpit.NdData[unit % 2]);
        }
    }
    UpdateSelfTests();
    WatchDataScreenKeys(dc);

    // Every display in the view is drawn on every paint, so each shows the record's state of
    // this frame; those out of the view are left out, except what the options ask for.
    bool drawn[kAreaCount] = {};
    const auto drawSide = [&](int side) {
        for (const int32_t areaId : {side, 2 + side}) {
            DrawArea(dc, areaId);
            drawn[areaId] = true;
        }
    };
    const auto drawStandbys = [&] {
        for (const int32_t areaId : {kStandbyAttitudeArea, kStandbyAirspeedArea, kStandbyAltimeterArea}) {
            DrawArea(dc, areaId);
            drawn[areaId] = true;
        }
    };
    if (sharedRecord->environment.OptFullUpdate != 0) {
        drawStandbys();
        drawSide(0);
        drawSide(1);
    } else {
        drawSide(sharedRecord->environment.OptCaptainSide != 0 ? 1 : 0);
    }
    if (sharedRecord->environment.OptStandbySmooth != 0 && !drawn[kStandbyAttitudeArea]) {
        drawStandbys();
    }
    for (int i = 0; i < visibleCount; ++i) {
        const int32_t areaId = visibleAreas[i];
        if (!drawn[areaId]) {
            DrawArea(dc, areaId);
            drawn[areaId] = true;
        }
    }

    if (heads.mapExtras != nullptr) {
        heads.mapExtras->ReceiveExtraObject(sharedRecord->cockpit.NdCommonData[0].ExtraObject);
    }
}

// Whatever a unit's items compute, its drawing stays within its area: the clip box holds on the
// manager's context and on the surface the units draw through.
void DisplayManager::DrawArea(plat::Dc* dc, int32_t areaId)
{
    plat::Dc* surfaceDc = surface != nullptr ? surface->GetDC() : nullptr;
    for (plat::Dc* clipped : {dc, surfaceDc}) {
        if (clipped != nullptr) {
            clipped->SetClipBox(&areas[areaId].rect);
        }
    }
    DrawAreaUnit(dc, areaId);
    for (plat::Dc* clipped : {dc, surfaceDc}) {
        if (clipped != nullptr) {
            clipped->SetClipBox(nullptr);
        }
    }
}

void DisplayManager::DrawAreaUnit(plat::Dc* dc, int32_t areaId)
{
    switch (areaId) {
    case 0:
    case 1:
        DrawPfdUnit(areaId, dc);
        break;
    case 2:
    case 3:
        DrawNdUnit(areaId - 2, dc);
        break;
    case 4:
        DrawSdUnit(dc);
        break;
    case 5:
        DrawEwdUnit(dc);
        break;
    case kDataScreenArea:
        if (heads.dataScreen != nullptr) {
            heads.dataScreen->Draw();
        }
        break;
    case kStandbyAttitudeArea:
    case kStandbyAirspeedArea:
    case kStandbyAltimeterArea: {
        StandbyHead* standby[3] = {heads.standbyAttitude, heads.standbyAirspeed, heads.standbyAltimeter};
        if (StandbyHead* head = standby[areaId - kStandbyAttitudeArea]; head != nullptr) {
            head->Draw(&sharedRecord->cockpit.StandbyData);
        }
        break;
    }
    default:
        break;
    }
}

bool DisplayManager::ShowsPicture(const DisplayBlockHeader& bits, uint8_t unitBit, BaseDisplayHead* primary)
{
    if (primary == nullptr) {
        return true;
    }
    if ((bits.PowerBits & unitBit) == 0 || (bits.OnBits & unitBit) == 0) {
        primary->DrawBlank();
        return false;
    }
    if (primary->IsSelfTestRunning()) {
        primary->DrawSelfTest();
        return false;
    }
    if ((bits.ValidBits & unitBit) == 0) {
        primary->DrawDiagonal();
        return false;
    }
    return true;
}

bool DisplayManager::NdShowsPicture(const DisplayBlockHeader& bits, uint8_t unitBit, NavDisplayHead* primary,
                                    plat::Dc* dc)
{
    if (primary == nullptr) {
        return true;
    }
    if ((bits.PowerBits & unitBit) == 0 || (bits.OnBits & unitBit) == 0) {
        primary->DrawBlank(dc);
        return false;
    }
    if (primary->IsSelfTestRunning()) {
        primary->DrawSelfTest(dc);
        return false;
    }
    if ((bits.ValidBits & unitBit) == 0) {
        primary->DrawFrame(dc);
        return false;
    }
    return true;
}

void DisplayManager::DrawPfd(PfdHead* head, int side)
{
    if (head != nullptr) {
        head->Draw(&sharedRecord->cockpit.PfdData[side], PfdExtra(side));
    }
}

void DisplayManager::DrawNd(NavDisplayHead* head, int side, plat::Dc* dc)
{
    if (head != nullptr) {
        head->Draw(&sharedRecord->cockpit.NdData[side], dc);
    }
}

void DisplayManager::DrawSd(SystemDisplayHead* head, plat::Dc* dc)
{
    if (head != nullptr) {
        head->Draw(&sharedRecord->cockpit.SdControl, dc);
    }
}

void DisplayManager::DrawEwd(EwdHead* head, plat::Dc* dc)
{
    if (head != nullptr) {
        const CockpitBlock& block = sharedRecord->cockpit;
        head->Draw(&block.EwdData, &block.EcamMessages[0], &block.EcamMessages[1], dc);
    }
}

void DisplayManager::DrawPfdUnit(int side, plat::Dc* dc)
{
    if (!ShowsPicture(sharedRecord->cockpit.PfdData[side].Header, UnitBit(side), heads.pfd[side])) {
        return;
    }
    if (unitSource[side] == kSourceNd0 || unitSource[side] == kSourceNd0 + 1) {
        DrawNd(heads.navDisplay[side], side, dc);
    } else {
        DrawPfd(heads.pfd[side], side);
    }
}

void DisplayManager::DrawNdUnit(int side, plat::Dc* dc)
{
    const int unit = 2 + side;
    if (!NdShowsPicture(sharedRecord->cockpit.NdData[side].Header, UnitBit(unit), heads.navDisplay[unit], dc)) {
        return;
    }
    switch (unitSource[unit]) {
    case 0:
    case 1: DrawPfd(heads.pfd[unit], side); break;
    case kSourceSd: DrawSd(heads.systemDisplay[EcamSlot(unit)], dc); break;
    case kSourceEwd: DrawEwd(heads.ewd[EcamSlot(unit)], dc); break;
    default: DrawNd(heads.navDisplay[unit], side, dc); break;
    }
}

void DisplayManager::DrawSdUnit(plat::Dc* dc)
{
    if (!ShowsPicture(sharedRecord->cockpit.SdControl.Header, kSdBit, heads.systemDisplay[EcamSlot(5)])) {
        return;
    }
    if (unitSource[5] == kSourceEwd) {
        DrawEwd(heads.ewd[EcamSlot(5)], dc);
    } else {
        unitSource[5] = kSourceSd;
        DrawSd(heads.systemDisplay[EcamSlot(5)], dc);
    }
}

void DisplayManager::DrawEwdUnit(plat::Dc* dc)
{
    // The E/WD unit's power, on and valid bits are read from the SD control block.
    if (!ShowsPicture(sharedRecord->cockpit.SdControl.Header, kEwdBit, heads.ewd[EcamSlot(4)])) {
        return;
    }
    if (unitSource[4] == kSourceSd) {
        DrawSd(heads.systemDisplay[EcamSlot(4)], dc);
    } else {
        DrawEwd(heads.ewd[EcamSlot(4)], dc);
    }
}
