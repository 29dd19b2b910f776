#include "panels/CEmrPwrPanel.h"

#include "base/record/GenericSimSharedMemory.h"
#include "base/text/TextFunctions.h"
#include "panels/ButtonTable.h"
#include "panels/PanelStartChecks.h"

namespace {
const char* const kCEmrPwrPanelSourceIdent = "%Z% EmergencyPwr QX-P-0001-03-2033 A330_EmerPwrPanel.cpp $Revision: 1.4 $ ";
const char* const kCEmrPwrPanelHeaderIdent = "%Z% EmergencyPwr QX-P-0001-03-2033 A330_EmerPwrPanel.h $Revision: 1.2 $ ";

// Buttons 0 and 3 keep their size whatever the panel's scale; 1 and 2 take it.
constexpr double kLatchingScale = 1.0;
constexpr ButtonEntry kButton3[1] = {{"Buttons\\FaultRed", 160, 65, 0, 0, 3}};
constexpr ButtonEntry kPlated[2] = {{"Buttons\\CallBtn", 45, 65, 1, 1, 1}, {"Buttons\\CallBtn", 215, 65, 1, 1, 2}};
} // namespace

CEmrPwrPanel::CEmrPwrPanel() : CBasePanel(kCEmrPwrPanelSourceIdent, kCEmrPwrPanelHeaderIdent), button0ImageSet{}, inputs(nullptr), outputs(nullptr)
{
    SafeCopy(button0ImageSet, "Buttons\\DotsOnBlue", kImageSetSize);
}

bool CEmrPwrPanel::CheckAircraftFit()
{
    SafeCopy(button0ImageSet, IsA320Type(aircraftType) ? "Buttons\\SmokeOff" : "Buttons\\DotsOnBlue", kImageSetSize);
    const bool inputsFit = PointAtBlock(inputs, aircraftType, &CockpitBlock::EmerPwrPanelInputs, &A320CockpitBlock::EmerPwrPanelInputsA320);
    return PointAtBlock(outputs, aircraftType, &CockpitBlock::EmerPwrPanelOutputs, &A320CockpitBlock::EmerPwrPanelOutputsA320) &&
           inputsFit;
}

bool CEmrPwrPanel::Initialise(const char* path, int32_t y, int32_t x)
{
    SetErrorText("Initialising Emergency Pwr Panel items");
    originX = x;
    originY = y;
    if (!CheckRecordAndFit(*this, "CEmrPwrPanel")) {
        return false;
    }
    const ButtonEntry button0[1] = {{button0ImageSet, 100, 65, 0, 0, 0}};
    if (!InitialiseButtons(*this, &buttons[0], button0, 1, path, GetOrigin(), kLatchingScale) ||
        !InitialiseButtons(*this, &buttons[3], kButton3, 1, path, GetOrigin(), kLatchingScale) ||
        !InitialiseButtons(*this, &buttons[1], kPlated, 2, path, GetOrigin(), scale)) {
        return false;
    }
    ResetToDefault();
    buttons[3].SetState(true);
    if (!redPlate.Initialise({1, path, "Guards\\RedPlate", originX, originY, 210, 45, 0, 0, scale})) {
        SetErrorText(redPlate.GetErrorText());
        return false;
    }
    if (!blackPlate.Initialise({2, path, "Guards\\BlackPlate", originX, originY, 40, 45, 0, 0, scale})) {
        SetErrorText(blackPlate.GetErrorText());
        return false;
    }
    initialised = true;
    return true;
}

void CEmrPwrPanel::UpdatePlated(int32_t id, const GuardedCover& plate, const CockpitMouseEvent* event)
{
    buttons[id].UpdateOnOff(event, false, inputs->LampTest != 0);
    outputs->ButtonState[id] = plate.IsClosed() ? 0 : StateByte(buttons[id]);
}

void CEmrPwrPanel::Update(const CockpitMouseEvent* event)
{
    if (!BeginUpdate(outputs != nullptr)) {
        return;
    }
    if (inputs->ResetRequest != 0) {
        ResetToDefault();
    }
    UpdateLampPair(buttons[0], 0, event, inputs->Lamps, inputs->LampTest, outputs->ButtonState);
    UpdateLampPair(buttons[3], 3, event, inputs->Lamps, inputs->LampTest, outputs->ButtonState);
    UpdatePlated(2, redPlate, event);
    UpdatePlated(1, blackPlate, event);
    redPlate.Update(event);
    blackPlate.Update(event);
}

void CEmrPwrPanel::Draw(plat::Dc* dc)
{
    if (dc == nullptr || !initialised) {
        return;
    }
    buttons[0].Draw(*dc);
    buttons[3].Draw(*dc);
    blackPlate.Draw(*dc);
    redPlate.Draw(*dc);
    if (!blackPlate.IsClosed()) {
        buttons[1].Draw(*dc);
    }
    if (!redPlate.IsClosed()) {
        buttons[2].Draw(*dc);
    }
}

void CEmrPwrPanel::RefreshFromSharedMemory()
{
    if (outputs != nullptr) {
        RefreshLampPairs(buttons, kButtonCount, inputs->Lamps, inputs->LampTest, outputs->ButtonState);
    }
}

void CEmrPwrPanel::ResetToDefault()
{
    buttons[0].SetState(false);
    buttons[3].SetState(true);
}
