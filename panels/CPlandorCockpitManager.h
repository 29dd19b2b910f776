#pragma once
// The cockpit manager the main dialog is given for the whole run: the cockpit manager with its
// own mouse routing, a refresh of every panel for the host's refresh request, and a lock switch
// for the ten front panels (landing gear, both EFIS control panels, FCU, both glareshield panels,
// data screen, clock, both EFIS/DMC switching panels).
//
// A click goes at once to the panel under the pointer, whichever it is: a panel that waited for
// its round-robin turn would miss every click shorter than a round.
#include "panels/CCockpitManager.h"
#include "panels/CockpitManagerInterface.h"

class CPlandorCockpitManager : public CCockpitManager, public CockpitManagerInterface {
public:
    CPlandorCockpitManager();
    ~CPlandorCockpitManager() override;

    void RegisterRevision();
    // The panel under the picture point gets its update with the stored mouse record at once and
    // becomes the selected panel (-1 outside every place: nothing selected).
    void OnMouseEvent(const CockpitMouseEvent& point) override;
    // The panel of the place, when it has one; neither the MCDU copy nor the FCU check.
    void UpdatePanel(int32_t index);
    void RefreshAllPanels() override { UpdateAllPanels(); }
    // In the order landing gear, EFIS control 0 and 1, FCU, glareshield 0 and 1, data screen,
    // clock, EFIS/DMC 0 and 1.
    void SetPanelsLocked(bool locked) override;
    // Draws front panels only.
    void DrawPanel(int32_t index, plat::Dc* dc);

    void SetSharedMemory(GenericSimSharedMemory* record) override { CCockpitManager::SetSharedMemory(record); }
    void ClearMcduCopyFlag() override { CCockpitManager::ClearMcduCopyFlag(); }
    bool Initialise(const char* path) override { return CCockpitManager::Initialise(path); }
    const char* GetErrorText() override { return CCockpitManager::GetErrorText(); }
    void SetUpMcduDisplays(GenericSimSharedMemory* record, BaseDisplay* surface) override
    {
        CCockpitManager::SetUpMcduDisplays(record, surface);
    }
    void Update(int32_t left, int32_t top, int32_t right, int32_t bottom, CockpitMouseEvent* mouseEvent) override
    {
        CCockpitManager::Update(left, top, right, bottom, mouseEvent);
    }
    void Draw(plat::Dc* dc) override { CCockpitManager::Draw(dc); }
};
