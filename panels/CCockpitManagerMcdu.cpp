// The screen set-up of the two MCDU panels the manager holds.
#include "panels/CCockpitManager.h"

#include "app/BaseDisplay.h"
#include "app/DisplayContext.h"

namespace {
struct McduArea {
    int32_t left;
    int32_t right;
};

// Picture pixels by side; both screens run from y 2630 to 2800.
constexpr McduArea kMcduAreas[2] = {{820, 1035}, {1580, 1795}};
constexpr int32_t kMcduTop = 2630;
constexpr int32_t kMcduBottom = 2800;
constexpr int32_t kMcduHoldDown = 6;
} // namespace

void CCockpitManager::SetUpMcduDisplays(GenericSimSharedMemory* record, BaseDisplay* surface)
{
    if (record == nullptr || surface == nullptr) {
        SetErrorText("CCockpitManager::SetUpMcduDisplays --> no shared memory or display");
        return;
    }
    for (int32_t side = 0; side < 2; ++side) {
        CMcduPanel& mcdu = mcduPanels[side];
        DisplayContext context;
        context.Scale = surface->GetScale();
        context.Left = kMcduAreas[side].left;
        context.Top = kMcduTop;
        context.Right = kMcduAreas[side].right;
        context.Bottom = kMcduBottom;
        context.Surface = surface;
        context.SharedRecord = record;
        mcdu.SetDefaultRowPositions();
        mcdu.InitialiseDisplay(context);
        mcdu.SetHoldDownTimer(kMcduHoldDown);
    }
}

void CCockpitManager::CreateMcduFonts(const int32_t (&sizes)[7])
{
    if (!mcduPanels[0].IsDisplayInitialised()) {
        SetErrorText("CCockpitManager::CreateMcduFonts --> MCDU displays not set up");
        return;
    }
    for (CMcduPanel& mcdu : mcduPanels) {
        mcdu.CreateFonts(sizes);
    }
}
