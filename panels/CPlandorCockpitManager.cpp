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
    : pending{}, pendingCount(0), changedThisFrame(false), heldOverNextFrame(false), delivered{kMouseReleased, 0, 0}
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

void CPlandorCockpitManager::OnMouseEvent(const CockpitMouseEvent& at)
{
    // Before the first frame no panel can take a message.
    if (event == nullptr) {
        selectedPanel = FindPanelAt(at);
        return;
    }
    // The type is the dialog's record's, as it stands at this message.
    const CockpitMouseEvent point = {event->type, at.x, at.y};
    const uint32_t before = pendingCount > 0 ? pending[pendingCount - 1].change.type : delivered.type;
    if (point.type == before) {
        // A move: after the change waiting, or at once when none waits.
        if (pendingCount > 0) {
            pending[pendingCount - 1].pointer = point;
        } else {
            Deliver(point);
        }
        return;
    }
    if (pendingCount == 0 && !changedThisFrame) {
        Deliver(point);
        // Between two frames: the change holds through the next frame as well, or a press just
        // before a frame would be in for no time at all and the host, reading once a frame,
        // would miss it.
        heldOverNextFrame = true;
        return;
    }
    // At the capacity the oldest waiting change goes to its panel now rather than wait for its
    // frame: every press and release arrives, in order, and the wait stays short.
    if (pendingCount == kPendingCapacity) {
        DeliverFirstWaiting();
    }
    pending[pendingCount] = {point, point};
    ++pendingCount;
}

void CPlandorCockpitManager::Update(int32_t left, int32_t top, int32_t right, int32_t bottom,
                                    CockpitMouseEvent* mouseEvent)
{
    const bool held = heldOverNextFrame;
    heldOverNextFrame = false;
    changedThisFrame = held;
    event = mouseEvent;
    if (pendingCount > 0 && !held) {
        DeliverFirstWaiting();
    }
    if (mouseEvent == nullptr || pendingCount == 0) {
        // The panels are up to date: the round robin reads the dialog's record as it stands.
        CCockpitManager::Update(left, top, right, bottom, mouseEvent);
        return;
    }
    UpdateAsDelivered(left, top, right, bottom);
    event = mouseEvent;
}

void CPlandorCockpitManager::DeliverFirstWaiting()
{
    const WaitingChange next = pending[0];
    DropFirstWaiting();
    const PanelPoint pointer = DialogPointer();
    Deliver(next.change);
    if (next.pointer.x != next.change.x || next.pointer.y != next.change.y) {
        Deliver(next.pointer);
    }
    CScreenPosition::SetViewOffset(0, 0, pointer.x, pointer.y);
}

void CPlandorCockpitManager::DropFirstWaiting()
{
    for (int32_t slot = 1; slot < pendingCount; ++slot) {
        pending[slot - 1] = pending[slot];
    }
    --pendingCount;
}

// The pointer the controls see, to go back to once the messages are handled.
PanelPoint CPlandorCockpitManager::DialogPointer()
{
    PanelPoint pointer;
    CScreenPosition().GetPointer(pointer);
    return pointer;
}

// While a change waits, the dialog's record and pointer are already past it: a control under the
// pointer would see the button as it will be, ahead of its turn (pressed where the pointer has
// moved to after the release, say). Messages keep reading the dialog's record.
void CPlandorCockpitManager::UpdateAsDelivered(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    const PanelPoint pointer = DialogPointer();
    CockpitMouseEvent roundRobin = delivered;
    CScreenPosition::SetViewOffset(0, 0, delivered.x, delivered.y);
    CCockpitManager::Update(left, top, right, bottom, &roundRobin);
    CScreenPosition::SetViewOffset(0, 0, pointer.x, pointer.y);
}

void CPlandorCockpitManager::Deliver(const CockpitMouseEvent& message)
{
    if (message.type != delivered.type) {
        changedThisFrame = true;
    }
    CScreenPosition::SetViewOffset(0, 0, message.x, message.y);
    delivered = message;
    const int32_t index = FindPanelAt(message);
    if (const PanelRow* row = FilledRow(index)) {
        row->calls->update(*row->panel, &delivered);
    }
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
