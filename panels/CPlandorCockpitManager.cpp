#include "panels/CPlandorCockpitManager.h"

#include "base/text/CRevisionGroup.h"
#include "base/text/ConfigControl.h"

namespace {
const char* const kRevisions[] = {
    "%Z% PlandorManager QX-P-0001-03 PlandorManager.cpp $Revision: 1.1 $",
    "%Z% PlandorCockpitManager QX-P-0001-03 PlandorCockpitManager.h $Revision: 1.1 $",
};
CRevisionGroup g_revisions(nullptr, kRevisions);

constexpr int32_t kFrontPanels[] = {2, 4, 5, 20, 21, 22, 23, 25, 43, 44};
// The front panels whose class registers its texts here.
constexpr int32_t kFrontRevisionPanels[] = {4, 20, 21, 23, 25, 43};
} // namespace

CPlandorCockpitManager::CPlandorCockpitManager()
{
    RegisterRevision();
    ResetRoundRobin();
    cursor = 0;
    selectedPanel = 0;
    allPanelsUpdated = 0;
}

CPlandorCockpitManager::~CPlandorCockpitManager() = default;

void CPlandorCockpitManager::RegisterRevision()
{
    g_revisions.Register();
    RegisterControlRevisions();
    for (const int32_t index : kFrontRevisionPanels) {
        if (const PanelRow* row = FilledRow(index)) {
            row->panel->RegisterRevision();
        }
    }
}

void CPlandorCockpitManager::OnMouseEvent(const CockpitMouseEvent& point)
{
    const int32_t index = FindPanelAt(point);
    UpdatePanel(index);
    selectedPanel = index;
}

void CPlandorCockpitManager::UpdatePanel(int32_t index)
{
    if (event == nullptr) {
        return;
    }
    if (const PanelRow* row = FilledRow(index)) {
        row->calls->update(*row->panel, event);
    }
}

void CPlandorCockpitManager::SetPanelsLocked(bool locked)
{
    for (const int32_t index : kFrontPanels) {
        if (const PanelRow* row = FilledRow(index)) {
            row->panel->SetLocked(locked);
        }
    }
}

void CPlandorCockpitManager::DrawPanel(int32_t index, plat::Dc* dc)
{
    const PanelRow* row = FilledRow(index);
    if (row != nullptr && row->front) {
        row->calls->draw(*row->panel, dc);
    }
}
