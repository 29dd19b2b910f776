#include "panels/CA320_FirePanel.h"

#include "base/record/GenericSimSharedMemory.h"
#include "panels/ButtonTable.h"

namespace {
const char* const kCA320_FirePanelSourceIdent = "%Z% A320_FirePanel QX-P-0023 A320_FirePanel.cpp $Revision: 1.1 $ ";
const char* const kCA320_FirePanelHeaderIdent = "%Z% A320_FirePanel QX-P-0023  A320_FirePanel $Revision: 1.2 $ ";

// By id; the fire buttons 0 to 2 lie under covers 0 to 2.
constexpr ButtonEntry kCA320_FirePanelButtons[CA320_FirePanel::kButtonCount] = {
    {"Buttons\\FireButton", 90, 60},       {"Buttons\\FireButton", 463, 60},      {"Buttons\\FireButton", 276, 42},
    {"Buttons\\Squib", 37, 32},            {"Buttons\\Squib", 219, 32},           {"Buttons\\Squib", 412, 32},
    {"Buttons\\Squib", 595, 32},           {"Buttons\\Squib", 270, 97},           {"Buttons\\FireTestPb", 40, 88, 1, 1},
    {"Buttons\\FireTestPb", 597, 88, 1, 1}, {"Buttons\\FireTestPb", 367, 102, 1, 1}};
// The closed guard spans the 106 x 45 button and 20 pixels above it.
constexpr GuardGeometry kCoverGeometry = {{0, -20, 106, -20, 0, -20, 0, 45, 0, 0, 0, 0, 0, -5, 0, 45}, {0, 0}};
// The buttons keep their size whatever the panel's scale.
constexpr double kCA320_FirePanelButtonScale = 1.0;
} // namespace

CA320_FirePanel::CA320_FirePanel() : CBasePanel(kCA320_FirePanelSourceIdent, kCA320_FirePanelHeaderIdent), inputs(nullptr), outputs(nullptr) {}

bool CA320_FirePanel::Initialise(const char* path, int32_t y, int32_t x)
{
    // The start text is the flight controls panels'; the message names the hydraulic panel's class.
    GenericSimSharedMemory* record = BeginInitialise("Initialising Flt Ctl panel items", "CHydPanelPanel::Initialise --> SharedMemory ptr not set", y, x);
    if (record == nullptr) {
        return false;
    }
    outputs = &record->a320Cockpit.FirePanelOutputsA320;
    inputs = &record->a320Cockpit.FirePanelInputsA320;
    if (!InitialiseButtons(*this, buttons, kCA320_FirePanelButtons, kButtonCount, path, GetOrigin(), kCA320_FirePanelButtonScale)) {
        return false;
    }
    for (GuardedButton& cover : covers) {
        cover.SetCoverGeometry(kCoverGeometry);
    }
    for (int32_t index = 0; index < kCoverCount; ++index) {
        covers[index].InitialiseGuard(
            {0, path, "Guards\\FireGuard", originX, originY, kCA320_FirePanelButtons[index].x, kCA320_FirePanelButtons[index].y, 0, 0, scale});
    }
    initialised = true;
    return true;
}

void CA320_FirePanel::Update(const CockpitMouseEvent* event)
{
    if (!BeginUpdate(outputs != nullptr)) {
        return;
    }
    if (inputs->ResetRequest != 0) {
        ResetToDefault();
    }
    for (int32_t index = 0; index < kCoverCount; ++index) {
        covers[index].UpdateGuard(event);
        buttons[index].SetDisabled(covers[index].IsGuardClosed());
    }
    UpdateLampPairs(buttons, 0, kButtonCount - 1, event, inputs->Lamps, inputs->LampTest, outputs->ButtonState);
}

void CA320_FirePanel::Draw(plat::Dc* dc)
{
    if (dc == nullptr || !initialised) {
        return;
    }
    for (CButtonClass& button : buttons) {
        button.Draw(*dc);
    }
    for (GuardedButton& cover : covers) {
        cover.Draw(*dc);
    }
    buttons[10].Draw(*dc);
    buttons[7].Draw(*dc);
}

void CA320_FirePanel::RefreshFromSharedMemory()
{
    if (outputs != nullptr) {
        RefreshLampPairs(buttons, kButtonCount, inputs->Lamps, inputs->LampTest, outputs->ButtonState);
    }
}
