#include "panels/CVentilationPanel.h"

#include "panels/PanelStartChecks.h"

namespace {
const char* const kCVentilationPanelSourceIdent = "%Z% A330_VentilationPanel QX-P-0001-03-2035 A330_VentilationPanel.cpp $Revision: 1.1 $";
const char* const kCVentilationPanelHeaderIdent = "%Z% A330_VentilationPanel QX-P-0001-03-2034 A330_VentilationPanel.h $Revision: 1.1 $";

struct ButtonRow {
    const char* image;
    PanelPoint at;
};

// By fit (A330, A320 family) and button.
constexpr ButtonRow kButtonRows[2][CVentilationPanel::kButtons] = {
    {{"Buttons\\SmokeDots", {35, 55}}, {"Buttons\\FaultOvrd", {90, 55}}, {"Buttons\\FaultOff", {150, 55}},
     {"Buttons\\DotsOff", {210, 55}}},
    {{"Buttons\\FaultOvrdW", {38, 20}}, {"Buttons\\FaultOvrdW", {98, 20}}, {"Buttons\\FaultOff", {158, 20}},
     {"Buttons\\DotsOff", {218, 20}}},
};
} // namespace

CVentilationPanel::CVentilationPanel()
    : CBasePanel(kCVentilationPanelSourceIdent, kCVentilationPanelHeaderIdent), a330Layout(false), a320Layout(false), outputs(nullptr), inputs(nullptr)
{
}

bool CVentilationPanel::CheckAircraftFit()
{
    const bool inputsFit =
        PointAtBlock(inputs, aircraftType, &CockpitBlock::VentilationInputs, &A320CockpitBlock::VentilationInputsA320);
    const bool fits =
        PointAtBlock(outputs, aircraftType, &CockpitBlock::VentilationOutputs, &A320CockpitBlock::VentilationOutputsA320) &&
        inputsFit;
    if (fits) {
        a330Layout = IsA330Type(aircraftType);
        a320Layout = IsA320Type(aircraftType);
    }
    return fits;
}

bool CVentilationPanel::Initialise(const char* path, int32_t y, int32_t x)
{
    SetErrorText("Initialising ventilation Panel items");
    originX = x;
    originY = y;
    if (!CheckRecordAndFit(*this, "CVentilationPanel")) {
        return false;
    }
    for (int32_t index = 0; index < kButtons; ++index) {
        const ButtonRow& row = kButtonRows[a320Layout ? 1 : 0][index];
        const ControlDefinition definition = {index, path, row.image, originX, originY, row.at.x, row.at.y, 0, 0, scale};
        if (!buttons[index].Initialise(definition)) {
            SetErrorText(buttons[index].GetErrorText());
            return false;
        }
    }
    for (int32_t index = 1; index < kButtons; ++index) {
        buttons[index].SetState(false);
    }
    initialised = true;
    return true;
}

void CVentilationPanel::UpdateButton(int32_t index, const CockpitMouseEvent* event)
{
    buttons[index].Update(event, inputs->Lamps[2 * index] != 0, inputs->Lamps[2 * index + 1] != 0, inputs->VentLightTest != 0);
}

void CVentilationPanel::Update(const CockpitMouseEvent* event)
{
    if (locked) {
        RefreshFromSharedMemory();
        return;
    }
    if (outputs == nullptr) {
        return;
    }
    if (inputs->VentResetRequest != 0) {
        ResetToDefault();
    }
    for (int32_t index = 0; index < kButtons; ++index) {
        UpdateButton(index, event);
        if (index == 0 && a330Layout) {
            buttons[0].SetState(true);
        }
        outputs->ButtonIn[index] = buttons[index].GetState() ? 1 : 0;
    }
}

void CVentilationPanel::Draw(plat::Dc* dc)
{
    if (dc == nullptr || !initialised) {
        return;
    }
    for (int32_t index = 0; index < kButtons; ++index) {
        if (index != 2 || a330Layout) {
            buttons[index].Draw(*dc);
        }
    }
}

void CVentilationPanel::RefreshFromSharedMemory()
{
    if (outputs == nullptr) {
        return;
    }
    for (int32_t index = 0; index < kButtons; ++index) {
        buttons[index].SetState(outputs->ButtonIn[index] != 0);
        UpdateButton(index, nullptr);
    }
}

void CVentilationPanel::ResetButtons()
{
    buttons[1].SetState(false);
    buttons[2].SetState(false);
    buttons[3].SetState(true);
}

void CVentilationPanel::ResetToDefault() { ResetButtons(); }
