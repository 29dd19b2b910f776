#include "panels/CFlapPanelPanel.h"

#include "panels/PanelStartChecks.h"

namespace {
const char* const kCFlapPanelPanelSourceIdent = "%Z% FlapPanelPanel QX-P-0001-03 FlapPanelPanel.cpp $Revision: 1.1 $";
const char* const kCFlapPanelPanelHeaderIdent = "%Z% FlapPanelPanel QX-P-0001-03 FlapPanelPanel.h $Revision: 1.1 $";

// The gap between positions 1 and 2 (47 to 51 %) selects nothing.
constexpr LeverDetent kDetents[CFlapPanelPanel::kPositions] = {
    {"FlapHandle\\FlapUp.bmp", 0, 100, 0, 29},  {"FlapHandle\\Flap1.bmp", 0, 100, 30, 47},
    {"FlapHandle\\Flap2.bmp", 0, 100, 51, 59},  {"FlapHandle\\Flap3.bmp", 0, 100, 60, 74},
    {"FlapHandle\\FlapFull.bmp", 0, 100, 75, 100},
};
// Right of the engine start panel's place, which overlaps this one's left edge.
constexpr int32_t kLeverX = 81;
constexpr int32_t kLeverY = 15;
} // namespace

CFlapPanelPanel::CFlapPanelPanel() : CLeverPanel(kCFlapPanelPanelSourceIdent, kCFlapPanelPanelHeaderIdent), outputs(nullptr) {}

bool CFlapPanelPanel::CheckAircraftFit()
{
    return PointAtBlock(outputs, aircraftType, &CockpitBlock::FlapPanelOutputs, &A320CockpitBlock::FlapPanelOutputsA320);
}

bool CFlapPanelPanel::Initialise(const char* path, int32_t y, int32_t x)
{
    const LeverPanelSetup setup = {"Initialising Flt Ctl panel items", "CFlapPanelPanel", kDetents, kPositions, kLeverX, kLeverY};
    initialised = StartLeverPanel(path, y, x, setup);
    return initialised;
}

void CFlapPanelPanel::Update(const CockpitMouseEvent* event)
{
    if (outputs == nullptr) {
        return;
    }
    if (locked) {
        RefreshFromSharedMemory();
        return;
    }
    lever.Update(event);
    WriteOutputs();
}

void CFlapPanelPanel::WriteOutputs()
{
    const int32_t position = lever.GetPosition();
    for (int32_t index = 0; index < kPositions; ++index) {
        outputs->FlapPosition[index] = position == index ? 1 : 0;
    }
}

void CFlapPanelPanel::Draw(plat::Dc* dc)
{
    if (dc == nullptr || !initialised) {
        return;
    }
    lever.Draw(*dc);
}

void CFlapPanelPanel::RefreshFromSharedMemory()
{
    if (outputs == nullptr) {
        return;
    }
    int32_t position = 0;
    for (int32_t index = 1; index < kPositions && outputs->FlapPosition[0] == 0; ++index) {
        if (outputs->FlapPosition[index] != 0) {
            position = index;
            break;
        }
    }
    lever.SetPosition(position);
}

void CFlapPanelPanel::ResetToDefault() {}

void CFlapPanelPanel::SetFlapPosition(int32_t position)
{
    if (outputs == nullptr || position < 0 || position >= kPositions) {
        return;
    }
    lever.SetPosition(position);
    WriteOutputs();
}
