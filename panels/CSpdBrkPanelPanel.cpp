#include "panels/CSpdBrkPanelPanel.h"

#include "panels/PanelStartChecks.h"

namespace {
const char* const kCSpdBrkPanelPanelSourceIdent = "%Z% SpdBrkPanelPanel QX-P-0001-03 SpdBrkPanelPanel.cpp $Revision: 1.1 $";
const char* const kCSpdBrkPanelPanelHeaderIdent = "%Z% SpdBrkPanelPanel QX-P-0001-03 SpdBrkPanelPanel.h $Revision: 1.1 $";

constexpr LeverDetent kDetents[CSpdBrkPanelPanel::kPositions] = {
    {"SpdBrake\\Gnd.bmp", 0, 100, 0, 15},   {"SpdBrake\\Ret.bmp", 0, 100, 20, 33},
    {"SpdBrake\\Qtr.bmp", 0, 100, 35, 48},  {"SpdBrake\\Half.bmp", 0, 100, 50, 63},
    {"SpdBrake\\Tqrt.bmp", 0, 100, 65, 75}, {"SpdBrake\\Full.bmp", 0, 100, 76, 100},
};
constexpr int32_t kLeverX = 160;
constexpr int32_t kLeverY = 25;
constexpr int32_t kIndicatorId = 99;
constexpr int32_t kIndicatorX = 100;
constexpr int32_t kIndicatorY = 110;
constexpr int32_t kArmed = 0;
} // namespace

CSpdBrkPanelPanel::CSpdBrkPanelPanel() : CLeverPanel(kCSpdBrkPanelPanelSourceIdent, kCSpdBrkPanelPanelHeaderIdent), outputs(nullptr) {}

bool CSpdBrkPanelPanel::CheckAircraftFit()
{
    return PointAtBlock(outputs, aircraftType, &CockpitBlock::SpdBrkPanelOutputs, &A320CockpitBlock::SpdBrkPanelOutputsA320);
}

bool CSpdBrkPanelPanel::Initialise(const char* path, int32_t y, int32_t x)
{
    const LeverPanelSetup setup = {"Initialising Speed Brake panel items", "CSpdBrkPanelPanel", kDetents, kPositions,
                                   kLeverX, kLeverY};
    if (!StartLeverPanel(path, y, x, setup)) {
        return false;
    }
    lever.SetPosition(kRetracted);
    const ControlDefinition definition = {kIndicatorId, path, "Buttons\\SpdBrk", originX, originY,
                                          kIndicatorX, kIndicatorY, 0, 0, scale};
    if (!indicator.Initialise(definition)) {
        SetErrorText(indicator.GetErrorText());
        return false;
    }
    initialised = true;
    return true;
}

void CSpdBrkPanelPanel::Update(const CockpitMouseEvent* event)
{
    if (outputs == nullptr) {
        return;
    }
    if (locked) {
        RefreshFromSharedMemory();
        return;
    }
    lever.Update(event);
    const int32_t position = lever.GetPosition();
    outputs->LeverPosition = static_cast<uint32_t>(position);
    // The indicator is always held in: only its lamps tell the lever's state.
    indicator.SetState(true);
    indicator.Update(event, position == kArmed, position > kRetracted, false);
}

void CSpdBrkPanelPanel::Draw(plat::Dc* dc)
{
    if (dc == nullptr || !initialised) {
        return;
    }
    lever.Draw(*dc);
    indicator.Draw(*dc);
}

void CSpdBrkPanelPanel::RefreshFromSharedMemory()
{
    if (outputs == nullptr) {
        return;
    }
    if (outputs->LeverPosition < static_cast<uint32_t>(kPositions)) {
        lever.SetPosition(static_cast<int32_t>(outputs->LeverPosition));
    }
}

void CSpdBrkPanelPanel::ResetToDefault()
{
    lever.SetPosition(kRetracted);
}

void CSpdBrkPanelPanel::SetLeverPosition(int32_t position)
{
    if (outputs == nullptr) {
        return;
    }
    lever.SetPosition(position);
    outputs->LeverPosition = static_cast<uint32_t>(lever.GetPosition());
}
