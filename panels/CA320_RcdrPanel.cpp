#include "panels/CA320_RcdrPanel.h"

#include "base/record/GenericSimSharedMemory.h"

namespace {
const char* const kCA320_RcdrPanelSourceIdent = "%Z% A320_RcdrPanel QX-P-0001-03-2023 A320_RcdrPanel.cpp $Revision: 1.2 $ ";
const char* const kCA320_RcdrPanelHeaderIdent = "%Z% A320_RcdrPanel QX-P-0001-03-2023  A320_RcdrPanel $Revision: 1.1 $ ";

constexpr ButtonEntry kCA320_RcdrPanelButtons[CA320_RcdrPanel::kButtonCount] = {
    {"Buttons\\DotsOnBlue", 87, 25}, {"Buttons\\CallBtn", 162, 30, 1, 1}, {"Buttons\\CallBtn", 227, 30, 1, 1}};
} // namespace

CA320_RcdrPanel::CA320_RcdrPanel() : CButtonRowPanel(kCA320_RcdrPanelSourceIdent, kCA320_RcdrPanelHeaderIdent, row, kButtonCount) {}

bool CA320_RcdrPanel::Initialise(const char* path, int32_t y, int32_t x)
{
    // The start text is the flight controls panels'; the message names the hydraulic panel's class.
    if (BeginInitialise("Initialising Flt Ctl panel items", "CHydPanelPanel::Initialise --> SharedMemory ptr not set", y, x) == nullptr) {
        return false;
    }
    A320CockpitBlock& block = GetSharedRecord()->a320Cockpit;
    RcdrPanelInputsBlock& in = block.RcdrPanelInputsA320;
    return FinishInitialise({in.Lamps, &in.LampTest, &in.ResetRequest, block.RcdrPanelOutputsA320.ButtonState}, kCA320_RcdrPanelButtons, path);
}

void CA320_RcdrPanel::Update(const CockpitMouseEvent* event)
{
    if (!BeginUpdate(HasBlocks())) {
        return;
    }
    const ButtonRowBytes& bytes = Bytes();
    if (*bytes.resetRequest != 0) {
        ResetToDefault();
    }
    UpdateLampPair(row[0], 0, event, bytes.lamps, *bytes.lampTest, bytes.states);
    for (int32_t index = 1; index < kButtonCount; ++index) {
        row[index].UpdateOnOff(event, false, *bytes.lampTest != 0);
        bytes.states[index] = StateByte(row[index]);
    }
}
