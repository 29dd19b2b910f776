// The host layer's commands: the cockpit reset with its presets, the three panel lock groups, the
// switch-flag record and the forwarders to single panels. Nothing in the front end calls them.
#include "panels/CCockpitManager.h"

#include "base/record/GenericSimSharedMemory.h"

namespace {
constexpr int32_t kResetCountdownFrames = 100;
constexpr int32_t kResetSquawk = 3732;

// The switch-flag record's flags (non-zero: set).
constexpr int32_t kFlapFlag0 = 0;
constexpr int32_t kSpeedBrakeFlag0 = 5;
constexpr int32_t kGearUpFlag = 13;
constexpr int32_t kGearDownFlag = 14;
constexpr int32_t kParkBrakeOnFlag = 15;
constexpr int32_t kParkBrakeOffFlag = 16;

// The first set flag of the order gives its position; -1 for none.
struct FlagPosition {
    int32_t flag;
    int32_t position;
};
template <size_t N>
int32_t FirstSetPosition(const uint8_t* flags, const FlagPosition (&order)[N])
{
    for (const FlagPosition& entry : order) {
        if (flags[entry.flag] != 0) {
            return entry.position;
        }
    }
    return -1;
}
constexpr FlagPosition kFlapOrder[] = {{kFlapFlag0 + 1, 1}, {kFlapFlag0 + 2, 2}, {kFlapFlag0 + 3, 3},
                                       {kFlapFlag0 + 4, 4}, {kFlapFlag0, 0}};
// Speed-brake position 4 is never commanded.
constexpr FlagPosition kSpeedBrakeOrder[] = {{kSpeedBrakeFlag0, 0},     {kSpeedBrakeFlag0 + 1, 1}, {kSpeedBrakeFlag0 + 2, 2},
                                             {kSpeedBrakeFlag0 + 3, 3}, {kSpeedBrakeFlag0 + 4, 5}};
} // namespace

void CCockpitManager::ResetCockpit()
{
    SetPanelResetRequests(resetCountdown < 0 ? 1 : 0);
    resetCountdown = kResetCountdownFrames;

    CBasePanel* const resetFirst[] = {&electricalPanel, &adiruPanel, &fltCtlsRight,    &fltCtlsLeft, &navPanels[0],
                                      &navPanels[1],    &fuelPanel,  &hydPanel,        &gpwsPanel,   &cargoHeatPanel,
                                      &ventilationPanel, &spdBrkPanel, &tcasPanel};
    for (CBasePanel* panel : resetFirst) {
        panel->ResetToDefault();
    }

    const bool selectA = sharedRecord != nullptr && sharedRecord->control.ResetSelectA != 0;
    const bool selectB = sharedRecord != nullptr && sharedRecord->control.ResetSelectB != 0;
    if (presetFlag != 0) {
        engStartPanel.SetEnginesOff();
        parkBrakePanel.SetParkBrakeOn();
        lndGearPanel.PutGearLeverDown();
        ltSwPanel.ApplySwitchPresetA();
        airPanel.ApplyPreset();
        SetFcuValues(138, 82, 4000, 0);
    } else if (selectA && selectB) {
        ltSwPanel.ApplySwitchPresetA();
        lndGearPanel.PutGearLeverDown();
        parkBrakePanel.SetParkBrakeOn();
        engStartPanel.ResetToDefault();
        airPanel.ResetToDefault();
    } else if (selectA) {
        ltSwPanel.ApplySwitchPresetB();
        lndGearPanel.ResetToDefault();
        parkBrakePanel.ResetToDefault();
        engStartPanel.ResetToDefault();
        airPanel.ResetToDefault();
    } else {
        CBasePanel* const resetLast[] = {&engStartPanel, &parkBrakePanel, &lndGearPanel, &ltSwPanel, &airPanel};
        for (CBasePanel* panel : resetLast) {
            panel->ResetToDefault();
        }
        SetFcuValues(155, 137, 3000, 0);
    }
    UpdateAllPanels();
    tcasPanel.SetSquawk(kResetSquawk);
}

void CCockpitManager::SetFcuValues(int32_t speed, int32_t heading, int32_t altitude, int32_t fifth)
{
    FcuState state = {};
    state.Speed = static_cast<uint32_t>(speed);
    state.Heading = static_cast<uint32_t>(heading);
    state.Altitude = static_cast<uint32_t>(altitude);
    state.Altitude100 = static_cast<uint32_t>(altitude);
    state.VerticalSpeed = fifth;
    fcuPanel.SetState(&state);
}

void CCockpitManager::LockOverheadPanels(bool lock)
{
    CBasePanel* const group[] = {&electricalPanel, &ltSwPanel,        &adiruPanel,      &fuelPanel,    &airPanel,
                                 &hydPanel,        &firePanel,        &fltCtlsLeft,     &emrPwrPanel,  &ventilationPanel,
                                 &cargoSmokePanel, &manEngPanel,      &fltCtlsRight,    &cargoHeatPanel, &oxygenPanel};
    for (CBasePanel* panel : group) {
        panel->SetLocked(lock);
    }
}

void CCockpitManager::LockGlareshieldPanels(bool lock)
{
    CBasePanel* const group[] = {&lndGearPanel,    &navPanels[0], &navPanels[1],      &glareShields[0], &glareShields[1],
                                 &fcuPanel,        &clockPanel,   &efisDmcPanels[0],  &efisDmcPanels[1]};
    for (CBasePanel* panel : group) {
        panel->SetLocked(lock);
    }
}

void CCockpitManager::LockPedestalPanels(bool lock)
{
    CBasePanel* const group[] = {&engStartPanel, &ecamCntlPanel,  &parkBrakePanel, &efisSwPanel,   &flapPanel,
                                 &spdBrkPanel,   &thrustLever,    &stabPanel,      &rudderTrimPanel, &rmpPanels[0],
                                 &acpPanels[0],  &rmpPanels[1],   &acpPanels[1],   &mcduPanels[0], &mcduPanels[1],
                                 &tcasPanel};
    for (CBasePanel* panel : group) {
        panel->SetLocked(lock);
    }
}

void CCockpitManager::ApplySwitchFlags(const uint8_t* flags)
{
    if (flags == nullptr) {
        SetErrorText("CCockpitManager::ApplySwitchFlags --> no switch-flag record");
        return;
    }
    const int32_t flapPosition = FirstSetPosition(flags, kFlapOrder);
    if (flapPosition >= 0) {
        flapPanel.SetFlapPosition(flapPosition);
    }
    if (flags[kGearUpFlag] != 0) {
        lndGearPanel.SetGearUp();
    } else if (flags[kGearDownFlag] != 0) {
        lndGearPanel.SetGearDown();
    }
    const int32_t speedBrakePosition = FirstSetPosition(flags, kSpeedBrakeOrder);
    if (speedBrakePosition >= 0) {
        spdBrkPanel.SetLeverPosition(speedBrakePosition);
    }
    if (flags[kParkBrakeOffFlag] != 0) {
        parkBrakePanel.SetParkBrakeOff();
    } else if (flags[kParkBrakeOnFlag] != 0) {
        parkBrakePanel.SetParkBrakeOn();
    }
}

void CCockpitManager::SetGearAndParkBrake(bool onGround)
{
    if (onGround) {
        parkBrakePanel.SetParkBrakeOn();
        lndGearPanel.SetGearDown();
    } else {
        lndGearPanel.SetGearUp();
        parkBrakePanel.SetParkBrakeOff();
    }
    UpdateAllPanels();
}

void CCockpitManager::SetParkBrake(bool release)
{
    if (release) {
        parkBrakePanel.SetParkBrakeOff();
    } else {
        parkBrakePanel.SetParkBrakeOn();
    }
}

bool CCockpitManager::ToggleFd(int32_t side)
{
    if (side != 0 && side != 1) {
        return false;
    }
    return navPanels[side].ToggleFd();
}
