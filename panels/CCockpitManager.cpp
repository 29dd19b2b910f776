#include "panels/CCockpitManager.h"

#include "base/record/GenericSimSharedMemory.h"
#include "base/text/CRevisionGroup.h"
#include "base/text/ConfigControl.h"
#include "panels/CDisplaySegment.h"
#include "panels/CPanelDisplay.h"
#include "panels/KnobClass.h"
#include "panels/LightClass.h"
#include "panels/RotaryKnobClass.h"
#include "panels/SwitchClass.h"

#include <iterator>

namespace {
const char* const kRevisions[] = {
    "%Z% A320Cockpit QX-P-0001-03 A320Cockpit.cpp $Revision: 1.1 $",
    "%Z% CockpitManager QX-P-0001-03 CockpitManager.h $Revision: 1.1 $",
};
CRevisionGroup g_revisions(nullptr, kRevisions);

struct PlaceRole {
    bool holdsPanel;
    int32_t side;
    int32_t setSide;
    bool front;
    bool firstOfClass;
};

constexpr PlaceRole kEmpty = {false, -1, -1, false, false};
constexpr PlaceRole kPlain = {true, -1, -1, false, true};
constexpr PlaceRole kFront = {true, -1, -1, true, true};
constexpr PlaceRole FrontSide(int32_t side) { return {true, side, -1, true, side == 0}; }
constexpr PlaceRole Side(int32_t side) { return {true, side, -1, false, side == 0}; }
constexpr PlaceRole BySetSide(int32_t side) { return {true, -1, side, false, side == 0}; }

// By panel index: whether the place holds a panel, the panels' extra Initialise argument (the
// light-switch panel's is the aircraft type), the side the radio and audio panels are given
// before their type, the front panels.
constexpr PlaceRole kRoles[kPanelCount] = {
    kPlain,       kEmpty,       kFront,        kPlain,        FrontSide(0),  FrontSide(1),  Side(13),
    kPlain,       Side(0),      Side(1),       kPlain,        kPlain,        kPlain,        kPlain,
    kPlain,       kPlain,       kEmpty,        kPlain,        kPlain,        kPlain,        kFront,
    FrontSide(0), FrontSide(1), kFront,        kPlain,        kFront,        kEmpty,        kPlain,
    kPlain,       kPlain,       kPlain,        kPlain,        kPlain,        kPlain,        kPlain,
    kPlain,       kPlain,       BySetSide(0),  BySetSide(1),  BySetSide(2),  BySetSide(0),  BySetSide(1),
    BySetSide(2), FrontSide(0), FrontSide(1),  kPlain,        kPlain,        kPlain,        kPlain,
    kPlain,       kPlain,
};

// The panels given the aircraft type, in order; the radio and audio panels follow, each after
// its side.
constexpr int32_t kTypeOrder[] = {4, 5, 21, 22, 20, 6, 28, 35, 32, 29, 23, 10, 11, 27, 2, 19, 25, 8, 9, 31, 36, 24,
                                  18, 43, 44, 37, 38, 39, 40, 41, 42};

// The order of the panels' Initialise.
constexpr int32_t kInitialiseOrder[] = {8,  9,  2,  3,  4,  5,  6,  21, 22, 25, 10, 11, 20, 19, 24, 23,
                                        31, 36, 18, 27, 37, 38, 39, 40, 41, 42, 43, 44, 0,  7,  45, 47,
                                        28, 17, 33, 48, 35, 46, 15, 49, 32, 12, 14, 13, 29, 34, 30, 50};
static_assert(std::size(kInitialiseOrder) == kPanelCount - 3);

constexpr int32_t kAdiruIndex = 7;
constexpr int32_t kMcduIndex[2] = {8, 9};
constexpr int32_t kDataScreenIndex = 23;
constexpr int32_t kLndGearIndex = 2;
constexpr int32_t kParkBrakeIndex = 10;
constexpr int32_t kFlapIndex = 19;
constexpr int32_t kSpdBrkIndex = 24;
constexpr int32_t kOxygenIndex = 35;
constexpr int32_t kRudderTrimIndex = 36;
constexpr int32_t kFcuIndex = 20;
constexpr int32_t kLtSwIndex = 6;
constexpr int32_t kEngStartIndex = 11;
constexpr int32_t kGlareShieldIndex[2] = {21, 22};
constexpr int32_t kManEngIndex = 32;
constexpr int32_t kAcpIndex[3] = {40, 41, 42};
constexpr int32_t kEfisDmcIndex[2] = {43, 44};
constexpr int32_t kRmpIndex[3] = {37, 38, 39};
constexpr int32_t kNavPanelIndex[2] = {4, 5};
constexpr int32_t kEcamCntlIndex = 3;
constexpr int32_t kEfisSwIndex = 18;
constexpr int32_t kThrustLeverIndex = 27;
constexpr int32_t kVentilationIndex = 29;
constexpr int32_t kStabIndex = 31;
constexpr int32_t kTcasIndex = 50;
} // namespace

CCockpitManager::CCockpitManager()
    : sharedRecord(nullptr),
      mcduCopy(1),
      allPanelsUpdated(0),
      event(nullptr),
      resetCountdown(0),
      mouseDisabled(0),
      presetFlag(0),
      layout{},
      visibleCount(0),
      cursor(0),
      selectedPanel(0),
      lastLockCounter(0)
{
    for (int32_t index = 0; index < kPanelCount; ++index) {
        const PlaceRole& role = kRoles[index];
        rows[index] = {nullptr, nullptr, role.side, role.setSide, role.front, role.firstOfClass};
    }
    rows[kAdiruIndex].panel = &adiruPanel;
    rows[kAdiruIndex].calls = &PanelCallsOf<CA320_AdiruPanel>::kCalls;
    for (int32_t side = 0; side < 2; ++side) {
        rows[kMcduIndex[side]].panel = &mcduPanels[side];
        rows[kMcduIndex[side]].calls = &PanelCallsOf<CMcduPanel>::kCalls;
    }
    rows[kDataScreenIndex].panel = &dataScreen;
    rows[kDataScreenIndex].calls = &PanelCallsOf<CDataScreen>::kCalls;
    AttachPanel(kLndGearIndex, lndGearPanel, PanelCallsOf<CLndGearPanel>::kCalls);
    AttachPanel(kParkBrakeIndex, parkBrakePanel, PanelCallsOf<CParkBrakePanel>::kCalls);
    AttachPanel(kFlapIndex, flapPanel, PanelCallsOf<CFlapPanelPanel>::kCalls);
    AttachPanel(kSpdBrkIndex, spdBrkPanel, PanelCallsOf<CSpdBrkPanelPanel>::kCalls);
    AttachPanel(kOxygenIndex, oxygenPanel, PanelCallsOf<COxygenPanel>::kCalls);
    AttachPanel(kRudderTrimIndex, rudderTrimPanel, PanelCallsOf<CA330_RudderTrim>::kCalls);
    AttachPanel(kFcuIndex, fcuPanel, PanelCallsOf<CFcuPanel>::kCalls);
    AttachPanel(kLtSwIndex, ltSwPanel, PanelCallsOf<CA330_LtSwPanel>::kCalls);
    AttachPanel(kEngStartIndex, engStartPanel, PanelCallsOf<CEngStartPanel>::kCalls);
    AttachPanel(kClockIndex, clockPanel, PanelCallsOf<CA330_Clock>::kCalls);
    AttachPanel(kManEngIndex, manEngPanel, PanelCallsOf<CManEngPanel>::kCalls);
    for (int32_t side = 0; side < 2; ++side) {
        AttachPanel(kGlareShieldIndex[side], glareShields[side], PanelCallsOf<CGlareShield>::kCalls);
        AttachPanel(kEfisDmcIndex[side], efisDmcPanels[side], PanelCallsOf<CA330_EfisDmc>::kCalls);
    }
    for (int32_t side = 0; side < 3; ++side) {
        AttachPanel(kAcpIndex[side], acpPanels[side], PanelCallsOf<CA330_Acp>::kCalls);
    }
    for (int32_t side = 0; side < 3; ++side) {
        AttachPanel(kRmpIndex[side], rmpPanels[side], PanelCallsOf<CA330_Rmp>::kCalls);
    }
    for (int32_t side = 0; side < 2; ++side) {
        AttachPanel(kNavPanelIndex[side], navPanels[side], PanelCallsOf<CNavPanel>::kCalls);
    }
    AttachPanel(kEcamCntlIndex, ecamCntlPanel, PanelCallsOf<CEcamCntlPanel>::kCalls);
    AttachPanel(kEfisSwIndex, efisSwPanel, PanelCallsOf<CEfisSwPanel>::kCalls);
    AttachPanel(kThrustLeverIndex, thrustLever, PanelCallsOf<CThrustLever>::kCalls);
    AttachPanel(kVentilationIndex, ventilationPanel, PanelCallsOf<CVentilationPanel>::kCalls);
    AttachPanel(kStabIndex, stabPanel, PanelCallsOf<CStabPanel>::kCalls);
    AttachPanel(kTcasIndex, tcasPanel, PanelCallsOf<TcasPanel>::kCalls);
    AttachOverheadPanels();
    ResetRoundRobin();
}

CCockpitManager::~CCockpitManager() = default;

void CCockpitManager::AttachOverheadPanels()
{
    AttachPanel(13, airPanel, PanelCallsOf<CA320AirPanel>::kCalls);
    AttachPanel(49, antiIcePanel, PanelCallsOf<CA320_AiPanel>::kCalls);
    AttachPanel(46, callsPanel, PanelCallsOf<CA320_Calls>::kCalls);
    AttachPanel(34, cargoHeatPanel, PanelCallsOf<CA320CargoHeat>::kCalls);
    AttachPanel(30, cargoSmokePanel, PanelCallsOf<CA320CargoSmoke>::kCalls);
    AttachPanel(0, electricalPanel, PanelCallsOf<CA320_ElectricalPanel>::kCalls);
    AttachPanel(47, evacPanel, PanelCallsOf<CA320_EvacPanel>::kCalls);
    AttachPanel(15, firePanel, PanelCallsOf<CA320_FirePanel>::kCalls);
    AttachPanel(17, fltCtlsLeft, PanelCallsOf<CA320_FltCtlsLeft>::kCalls);
    AttachPanel(33, fltCtlsRight, PanelCallsOf<CA320_FltCtlsRight>::kCalls);
    AttachPanel(12, fuelPanel, PanelCallsOf<CA320_FuelPanel>::kCalls);
    AttachPanel(45, gpwsPanel, PanelCallsOf<CGpwsPanel>::kCalls);
    AttachPanel(14, hydPanel, PanelCallsOf<CHydPanelPanel>::kCalls);
    AttachPanel(48, rcdrPanel, PanelCallsOf<CA320_RcdrPanel>::kCalls);
    AttachPanel(28, emrPwrPanel, PanelCallsOf<CEmrPwrPanel>::kCalls);
}

void CCockpitManager::ResetRoundRobin()
{
    visibleCount = kPanelCount;
    for (int32_t index = 0; index < kPanelCount; ++index) {
        visible[index] = index;
    }
}

bool CCockpitManager::AttachPanel(int32_t index, CBasePanel& panel, const PanelCalls& calls)
{
    if (index < 0 || index >= kPanelCount || !kRoles[index].holdsPanel || rows[index].panel != nullptr) {
        return false;
    }
    rows[index].panel = &panel;
    rows[index].calls = &calls;
    return true;
}

const PanelRow* CCockpitManager::FilledRow(int32_t index) const
{
    if (index < 0 || index >= kPanelCount || rows[index].panel == nullptr) {
        return nullptr;
    }
    return &rows[index];
}

void CCockpitManager::SetUpPanelLayout()
{
    for (int32_t index = 0; index < kPanelCount; ++index) {
        const PanelLayoutSpec& spec = kPanelLayout[index];
        layout[index] = {index, spec.x, spec.y, spec.width, spec.height};
    }
}

bool CCockpitManager::Initialise(const char* path)
{
    SetUpPanelLayout();
    for (const int32_t index : kTypeOrder) {
        if (const PanelRow* row = FilledRow(index)) {
            if (row->setSide >= 0) {
                row->calls->setSide(*row->panel, row->setSide);
            }
            row->panel->SetAircraftType(kAircraftType);
        }
    }
    for (const int32_t index : kInitialiseOrder) {
        const PanelRow* row = FilledRow(index);
        if (row != nullptr && !row->calls->initialise(*row->panel, path, layout[index].y, layout[index].x, row->side)) {
            SetErrorText(row->panel->GetErrorText());
            return false;
        }
    }
    RegisterRevision();
    manEngPanel.SetEngineCount(kEngineCount);
    return true;
}

void CCockpitManager::RegisterControlRevisions()
{
    SwitchClass switchControl;
    CButtonClass button;
    LightClass light;
    KnobClass knob;
    CDisplaySegment digit;
    RotaryKnobClass rotaryKnob;
    switchControl.RegisterRevision();
    button.RegisterRevision();
    light.RegisterRevision();
    knob.RegisterRevision();
    digit.RegisterRevision();
    CPanelDisplay::RegisterRevision();
    rotaryKnob.RegisterRevision();
}

void CCockpitManager::RegisterRevision()
{
    g_revisions.Register();
    RegisterControlRevisions();
    for (int32_t index = 0; index < kPanelCount; ++index) {
        const PanelRow* row = FilledRow(index);
        if (row != nullptr && row->firstOfClass) {
            row->panel->RegisterRevision();
        }
    }
}

int32_t CCockpitManager::FindPanelAt(const CockpitMouseEvent& point) const
{
    for (int32_t index = 0; index < kPanelCount; ++index) {
        const PanelLayoutEntry& entry = layout[index];
        // The empty places (1, 16 and 26) win no click: 26 covers the whole evacuation panel and
        // 16 the top of the left flight-controls panel.
        if (kRoles[index].holdsPanel && point.x >= entry.x && point.x <= entry.x + entry.width && point.y >= entry.y &&
            point.y <= entry.y + entry.height) {
            return index;
        }
    }
    return -1;
}

bool CCockpitManager::IsPanelVisible(const PanelLayoutEntry& entry, int32_t left, int32_t top, int32_t right,
                                     int32_t bottom)
{
    return !(entry.x > right || entry.x + entry.width < left || entry.y + entry.height < top || entry.y > bottom);
}

void CCockpitManager::BuildVisibleList(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    visibleCount = 0;
    for (int32_t index = 0; index < kPanelCount; ++index) {
        visible[index] = -1;
    }
    for (int32_t index = 0; index < kPanelCount; ++index) {
        if (IsPanelVisible(layout[index], left, top, right, bottom)) {
            visible[visibleCount] = index;
            ++visibleCount;
        }
    }
}

void CCockpitManager::OnMouseEvent(const CockpitMouseEvent& point)
{
    if (mouseDisabled != 0) {
        return;
    }
    const int32_t index = FindPanelAt(point);
    if (index == 4 || index == 5 || index == 20 || index == 23 || index == 25) {
        return;
    }
    UpdatePanel(index);
    selectedPanel = index;
}

PanelPoint CCockpitManager::GetPanelOrigin(int32_t index) const
{
    if (index < 0 || index >= kPanelCount) {
        return {0, 0};
    }
    return {layout[index].x, layout[index].y};
}
