// The cockpit manager's frame: the round robin over the visible panels, the all-panel update of
// the first frame, the reset countdown, the panel locks, and the paint.
#include "panels/CCockpitManager.h"

#include "base/record/GenericSimSharedMemory.h"

namespace {
constexpr int32_t kEfisCaptainIndex = 4;
constexpr int32_t kGlareShieldCaptainIndex = 21;
} // namespace

void CCockpitManager::Update(int32_t left, int32_t top, int32_t right, int32_t bottom, CockpitMouseEvent* mouseEvent)
{
    event = mouseEvent;
    if (cursor == 0) {
        BuildVisibleList(left, top, right, bottom);
    }
    // The frame after the last visible panel names none, also when all 51 are visible.
    UpdatePanel(cursor < visibleCount ? visible[cursor] : -1);
    if (cursor < visibleCount) {
        ++cursor;
    } else {
        cursor = 0;
    }
    if (allPanelsUpdated == 0) {
        UpdateAllPanels();
        allPanelsUpdated = 1;
    }
    // Counts down once a cockpit reset has set it; idles at -1.
    if (resetCountdown >= 0) {
        --resetCountdown;
        if (resetCountdown == 0) {
            SetPanelResetRequests(0);
        }
    }
    CheckPanelLocks();
}

void CCockpitManager::UpdatePanel(int32_t index)
{
    // While the copy flag is set the MCDU panels copy their screens here, before any panel.
    if (event == nullptr) {
        return;
    }
    if (mcduCopy != 0) {
        for (CMcduPanel& mcdu : mcduPanels) {
            mcdu.CopyScreensFromSharedMemory();
        }
    }
    if (const PanelRow* row = FilledRow(index)) {
        row->calls->update(*row->panel, event);
    }
    UpdateFcu();
}

void CCockpitManager::UpdateAllPanels()
{
    for (int32_t index = 0; index < kPanelCount; ++index) {
        UpdatePanel(index);
    }
}

// On every panel update: the FCU's full update while one of its preset flags is set (it reads its
// own input block, of the fit it was given), then its host presets.
void CCockpitManager::UpdateFcu()
{
    if (sharedRecord == nullptr) {
        return;
    }
    if (fcuPanel.HasPresetRequest()) {
        fcuPanel.Update(event);
    }
    fcuPanel.ApplyHostPresets();
}

void CCockpitManager::CheckPanelLocks()
{
    if (sharedRecord == nullptr) {
        return;
    }
    const EnvironmentBlock& environment = sharedRecord->environment;
    const uint32_t counter = environment.PanelLockCounter;
    if (counter == lastLockCounter) {
        return;
    }
    if (const PanelRow* row = FilledRow(kEfisCaptainIndex)) {
        row->panel->SetLocked(environment.PanelLockFlagsEfisCapt != 0);
    }
    if (const PanelRow* row = FilledRow(kGlareShieldCaptainIndex)) {
        row->panel->SetLocked(environment.PanelLockFlagsGlareShieldCapt != 0);
    }
    lastLockCounter = counter;
}

void CCockpitManager::SetPanelResetRequests(uint8_t value)
{
    if (sharedRecord == nullptr) {
        return;
    }
    // Six of these bytes are not reset requests of their panels (the engines-running request,
    // the clock's cage request, the ECAM selection inhibit, the captain's VOR.D lamp and two
    // bytes past the RMP input blocks); the reset writes them all the same.
    A320CockpitBlock& block = sharedRecord->a320Cockpit;
    uint8_t* const requests[] = {
        &block.ElectricalPanelInputsA320.ResetRequest,       &block.LtSwPanelResetRequest,
        &block.AdiruPanelInputsA320.ResetRequest, &block.HydPanelInputsA320.ResetRequest,
        &block.AirPanelResetRequest,        &block.FuelPanelInputsA320.ResetRequest,
        &block.FltCtlsLeftInputsA320.ResetRequest,     &block.FltCtlsRightInputsA320.ResetRequest,
        &block.FirePanelInputsA320.ResetRequest,       &block.EmerPwrPanelInputsA320.ResetRequest,
        &block.CargoSmokePanelInputsA320.ResetRequest,      &block.VentilationInputsA320.VentResetRequest,
        &block.ManEngPanelInputsA320.ClearRequest, &block.CargoHeatPanelInputsA320.ResetRequest,
        &block.OxygenPanelResetRequest,     &block.GpwsPanelInputsA320.ResetRequest,
        &block.LndGearResetRequest,         &block.NavPanelInputsA320[0].ResetRequest,
        &block.NavPanelInputsA320[1].ResetRequest, &block.GlareShieldPanelInputsA320[0].ResetRequest,
        &block.GlareShieldPanelInputsA320[1].ResetRequest, &block.ClockPanelInputsA320.CageRequest,
        &block.EcamControlPanelInputsA320.SelectionInhibit,&block.RudderTrimResetRequest,
        &block.RmpResetRequestCapt,         &block.RmpResetRequestFo,
        &block.NavPanelInputsA320[0].Lamps[4], &block.AcpResetRequestCapt, // the VOR.D lamp
        &block.AcpResetRequestFo,           &block.TcasPanelInputs.TcasResetRequest,
        &block.StabResetRequest,
    };
    for (uint8_t* request : requests) {
        *request = value;
    }
    if (presetFlag == 0) {
        block.EngStartPanelInputsA320.RunningRequest = value;
    }
}

void CCockpitManager::Draw(plat::Dc* dc)
{
    DrawPanel(selectedPanel, dc);
    for (int32_t slot = 0; slot < visibleCount; ++slot) {
        DrawPanel(visible[slot], dc);
    }
}

void CCockpitManager::DrawPanel(int32_t index, plat::Dc* dc)
{
    if (const PanelRow* row = FilledRow(index)) {
        row->calls->draw(*row->panel, dc);
    }
}
