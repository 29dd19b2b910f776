#include "panels/CManEngPanel.h"

#include "panels/PanelStartChecks.h"

namespace {
const char* const kSourceIdent = "%Z% ManEngPanel QX-P-0001-03 ManEngPanel.cpp $Revision: 1.1 $";
const char* const kHeaderIdent = "%Z% ManEngPanel QX-P-0001-03 ManEngPanel.h $Revision: 1.1 $";

constexpr int32_t kButtonX[CManEngPanel::kButtons] = {35, 90, 155, 210};
constexpr int32_t kButtonY = 67;
// The A320 family's buttons and guards stand 5 right and 26 up.
constexpr int32_t kA320ShiftX = 5;
constexpr int32_t kA320ShiftY = -26;
constexpr int32_t kGuardId = 0;
constexpr int32_t kLightId = 42;
} // namespace

CManEngPanel::CManEngPanel() : CBasePanel(kSourceIdent, kHeaderIdent), inputs(nullptr), outputs(nullptr) {}

bool CManEngPanel::CheckAircraftFit()
{
    const bool inputsFit = PointAtBlock(inputs, aircraftType, &CockpitBlock::ManEngPanelInputs, &A320CockpitBlock::ManEngPanelInputsA320);
    return PointAtBlock(outputs, aircraftType, &CockpitBlock::ManEngPanelOutputs, &A320CockpitBlock::ManEngPanelOutputsA320) && inputsFit;
}

bool CManEngPanel::Initialise(const char* path, int32_t y, int32_t x)
{
    SetErrorText("Initialising Manual Start Panel items");
    if (!CheckRecordAndFit(*this, "CManEngPanel")) {
        return false;
    }
    originX = x;
    originY = y;
    const bool a320 = IsA320Type(aircraftType);
    const int32_t shiftX = a320 ? kA320ShiftX : 0;
    const int32_t shiftY = a320 ? kA320ShiftY : 0;
    ControlDefinition table[kButtons] = {};
    for (int32_t n = 0; n < kButtons; ++n) {
        table[n] = {n, path, "Buttons\\DotsOnBlue", originX, originY, kButtonX[n] + shiftX, kButtonY + shiftY, 0, 0, scale};
        if (!buttons[n].Initialise(table[n])) {
            SetErrorText(buttons[n].GetErrorText());
            return false;
        }
    }
    ClearStartButtons();
    for (int32_t n = 0; n < kButtons; ++n) {
        ControlDefinition guard = table[n];
        guard.id = kGuardId;
        guard.imageSet = "Guards\\StandardBlack";
        guards[n].InitialiseGuard(guard);
    }
    const ControlDefinition light = {kLightId, path, "Lights\\N1Mode", originX, originY, a320 ? 155 : 150, a320 ? 5 : 33,
                                     0, 0, scale};
    if (!n1ModeLight.Initialise(light)) {
        SetErrorText(n1ModeLight.GetErrorText());
        return false;
    }
    initialised = true;
    return true;
}

void CManEngPanel::SetEngineCount(int32_t engines)
{
    if (inputs != nullptr) {
        inputs->FourEngines = engines == 4 ? 1 : 0;
    }
}

void CManEngPanel::ClearStartButtons()
{
    buttons[0].SetState(false);
    buttons[1].SetState(false);
}

void CManEngPanel::Update(const CockpitMouseEvent* event)
{
    if (outputs == nullptr) {
        return;
    }
    if (locked) {
        RefreshFromSharedMemory();
        return;
    }
    if (inputs->ClearRequest != 0) {
        ClearStartButtons();
    }
    const int32_t worked = FourEngines() ? kButtons : 2;
    for (int32_t n = 0; n < worked; ++n) {
        guards[n].UpdateGuard(event);
        buttons[n].SetDisabled(guards[n].IsGuardClosed());
        buttons[n].Update(event, inputs->Lamps[2 * n] != 0, inputs->Lamps[2 * n + 1] != 0, inputs->LampTest != 0);
        outputs->ButtonState[n] = buttons[n].GetState() ? 1 : 0;
    }
    if (!FourEngines()) {
        outputs->ButtonState[2] = 0;
        outputs->ButtonState[3] = 0;
    }
}

void CManEngPanel::Draw(plat::Dc* dc)
{
    if (dc == nullptr || !initialised) {
        return;
    }
    buttons[0].Draw(*dc);
    buttons[1].Draw(*dc);
    guards[0].Draw(*dc);
    guards[1].Draw(*dc);
    fourEngineLatch.SetState(FourEngines());
    if (fourEngineLatch.IsRisingEdge()) {
        n1ModeLight.SetLight(true, true);
        n1ModeLight.Draw(*dc);
    }
    if (!FourEngines()) {
        n1ModeLight.SetLight(false, false);
        n1ModeLight.Draw(*dc);
        return;
    }
    for (int32_t n = 2; n < kButtons; ++n) {
        buttons[n].Draw(*dc);
        guards[n].Draw(*dc);
    }
}

void CManEngPanel::RefreshFromSharedMemory()
{
    if (outputs == nullptr) {
        return;
    }
    for (int32_t n = 0; n < kButtons; ++n) {
        buttons[n].SetState(outputs->ButtonState[n] != 0);
        buttons[n].Update(nullptr, inputs->Lamps[2 * n] != 0, inputs->Lamps[2 * n + 1] != 0, inputs->LampTest != 0);
    }
}
