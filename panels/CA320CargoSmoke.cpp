#include "panels/CA320CargoSmoke.h"

#include "base/record/GenericSimSharedMemory.h"
#include "panels/ButtonTable.h"

namespace {
const char* const kCA320CargoSmokeSourceIdent = "%Z% A320_CargoSmoke QX-P-0023-01-2009 A320_CargoSmoke.cpp $Revision: 1.2 $ ";
const char* const kCA320CargoSmokeHeaderIdent = "%Z% A320_CargoSmoke QX-P-0023-01-2009 A320_CargoSmoke.h $Revision: 1.1 $ ";

constexpr ButtonEntry kCA320CargoSmokeButtons[CA320CargoSmoke::kButtonCount] = {
    {"Buttons\\CallBtn", 37, 40, 1, 1},
    {"Buttons\\CallBtn", 231, 40, 1, 1},
    {"Buttons\\SmokeDisch", 72, 36},
    {"Buttons\\SmokeDisch", 189, 36},
    {"Buttons\\CallBtn", 135, 40, 1, 1},
};
constexpr PanelPoint kCovers[CA320CargoSmoke::kCoverCount] = {{32, 15}, {228, 15}};
constexpr int32_t kCoverId = 1;
// The buttons keep their size whatever the panel's scale.
constexpr double kButtonScale = 1.0;
} // namespace

CA320CargoSmoke::CA320CargoSmoke()
    : CBasePanel(kCA320CargoSmokeSourceIdent, kCA320CargoSmokeHeaderIdent), guardedButton{0, 1}, inputs(nullptr), outputs(nullptr)
{
}

bool CA320CargoSmoke::Initialise(const char* path, int32_t y, int32_t x)
{
    GenericSimSharedMemory* record = BeginInitialise("Initialising Cargo Smoke Panel items", "CA320CargoSmoke::Initialise --> SharedMemory ptr not set", y, x);
    if (record == nullptr) {
        return false;
    }
    outputs = &record->a320Cockpit.CargoSmokePanelOutputsA320;
    inputs = &record->a320Cockpit.CargoSmokePanelInputsA320;
    if (!InitialiseButtons(*this, buttons, kCA320CargoSmokeButtons, kButtonCount, path, GetOrigin(), kButtonScale)) {
        return false;
    }
    for (int32_t index = 0; index < kButtonCount; ++index) {
        const int32_t id = buttons[index].GetId();
        if (id == 0 || id == 1) {
            guardedButton[id] = index;
        }
    }
    for (int32_t index = 0; index < kCoverCount; ++index) {
        const ControlDefinition definition = {kCoverId, path, "Guards\\RedPlate", originX, originY, kCovers[index].x,
                                              kCovers[index].y, 0, 0, scale};
        if (!covers[index].Initialise(definition)) {
            SetErrorText(covers[index].GetErrorText());
            return false;
        }
    }
    initialised = true;
    return true;
}

void CA320CargoSmoke::Update(const CockpitMouseEvent* event)
{
    if (!BeginUpdate(outputs != nullptr)) {
        return;
    }
    if (inputs->ResetRequest != 0) {
        ResetToDefault();
    }
    for (int32_t index = 0; index < kCoverCount; ++index) {
        covers[index].Update(event);
        buttons[guardedButton[index]].SetDisabled(covers[index].IsClosed());
    }
    UpdateLampPairs(buttons, 0, kButtonCount - 1, event, inputs->Lamps, inputs->LampTest, outputs->ButtonState);
}

void CA320CargoSmoke::Draw(plat::Dc* dc)
{
    if (dc == nullptr || !initialised) {
        return;
    }
    for (CButtonClass& button : buttons) {
        button.Draw(*dc);
    }
    for (GuardedCover& cover : covers) {
        cover.Draw(*dc);
    }
    for (int32_t index = 0; index < kCoverCount; ++index) {
        if (!covers[index].IsClosed()) {
            buttons[guardedButton[index]].Draw(*dc);
        }
    }
}

void CA320CargoSmoke::RefreshFromSharedMemory()
{
    if (outputs != nullptr) {
        RefreshLampPairs(buttons, kButtonCount, inputs->Lamps, inputs->LampTest, outputs->ButtonState);
    }
}
