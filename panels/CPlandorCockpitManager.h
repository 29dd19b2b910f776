#pragma once
// The cockpit manager the main dialog is given for the whole run: the cockpit manager with its
// own mouse routing, a refresh of every panel for the host's refresh request, and a lock switch
// for the ten front panels (landing gear, both EFIS control panels, FCU, both glareshield panels,
// data screen, clock, both EFIS/DMC switching panels).
//
// A click goes at once to the panel under the pointer, whichever it is: a panel that waited for
// its round-robin turn would miss every click shorter than a round. One change of the button
// (a press or a release) reaches the panels per frame: a change that comes after another in the
// same frame waits for the next frame, with the point it was made at, and one that reached the
// panels between two frames holds through the next frame too, so that a press and its release
// within one frame leave a momentary button in for at least a whole frame, and two clicks between
// two frames are two clicks. A waiting change keeps the point it was made at; the moves after it
// wait with it (the last of them stands for all) and reach the panels right after it, in its
// frame. No change is ever dropped: when kPendingCapacity changes wait, the oldest goes to its
// panel at once, before the newest joins the queue. While changes wait, the round robin sees the
// button and the pointer as the panels were last given them.
#include "panels/CCockpitManager.h"
#include "panels/CockpitManagerInterface.h"

class CPlandorCockpitManager : public CCockpitManager, public CockpitManagerInterface {
public:
    CPlandorCockpitManager();
    ~CPlandorCockpitManager() override;

    void RegisterRevision();
    // The panel under the picture point gets its update with the type of the stored mouse record
    // and becomes the selected panel (-1 outside every place: nothing selected): at once, or at a
    // later frame when a change of the button has already reached the panels in this frame.
    void OnMouseEvent(const CockpitMouseEvent& point) override;
    // Messages waiting for a later frame.
    int32_t GetPendingCount() const { return pendingCount; }
    static constexpr int32_t kPendingCapacity = 16;
    // The panel of the place, when it has one; neither the MCDU copy nor the FCU check.
    void UpdatePanel(int32_t index);
    void RefreshAllPanels() override { UpdateAllPanels(); }
    // In the order landing gear, EFIS control 0 and 1, FCU, glareshield 0 and 1, data screen,
    // clock, EFIS/DMC 0 and 1.
    void SetPanelsLocked(bool locked) override;
    // Draws front panels only.
    void DrawPanel(int32_t index, plat::Dc* dc);

    void SetSharedRecord(GenericSimSharedMemory* record) override { CCockpitManager::SetSharedRecord(record); }
    void ClearMcduCopyFlag() override { CCockpitManager::ClearMcduCopyFlag(); }
    bool Initialise(const char* path) override { return CCockpitManager::Initialise(path); }
    const char* GetErrorText() override { return CCockpitManager::GetErrorText(); }
    void SetUpMcduDisplays(GenericSimSharedMemory* record, BaseDisplay* surface) override
    {
        CCockpitManager::SetUpMcduDisplays(record, surface);
    }
    // The first waiting message (and the moves after it), then the manager's frame.
    void Update(int32_t left, int32_t top, int32_t right, int32_t bottom, CockpitMouseEvent* mouseEvent) override;
    void Draw(plat::Dc* dc) override { CCockpitManager::Draw(dc); }

private:
    // The panel under the message's point takes it with the pointer at that point.
    void Deliver(const CockpitMouseEvent& message);

    // A change of the button at its own point, and where the pointer went after it.
    struct WaitingChange {
        CockpitMouseEvent change;
        CockpitMouseEvent pointer;
    };
    // The first waiting change and the moves after it.
    void DeliverFirstWaiting();
    void DropFirstWaiting();
    static PanelPoint DialogPointer();
    // The manager's frame with the button and the pointer the panels were last given.
    void UpdateAsDelivered(int32_t left, int32_t top, int32_t right, int32_t bottom);

    WaitingChange pending[kPendingCapacity];
    int32_t pendingCount;
    bool changedThisFrame;    // a press or release has reached the panels since the last frame
    bool heldOverNextFrame;   // that change came between frames: the next frame delivers none
    CockpitMouseEvent delivered;  // the message delivered last
};
