#include "panels/CButtonRowPanel.h"

CButtonRowPanel::CButtonRowPanel(const char* sourceIdent, const char* headerIdent, CButtonClass* rowButtons,
                                 int32_t rowCount)
    : CBasePanel(sourceIdent, headerIdent), buttons(rowButtons), count(rowCount), bytes{nullptr, nullptr, nullptr, nullptr}
{
}

bool CButtonRowPanel::FinishInitialise(const ButtonRowBytes& blockBytes, const ButtonEntry* entries, const char* path)
{
    bytes = blockBytes;
    if (!InitialiseButtons(*this, buttons, entries, count, path, GetOrigin(), scale)) {
        return false;
    }
    initialised = true;
    return true;
}

void CButtonRowPanel::Update(const CockpitMouseEvent* event)
{
    if (!BeginUpdate(HasBlocks())) {
        return;
    }
    if (*bytes.resetRequest != 0) {
        ResetToDefault();
    }
    UpdateLampPairs(buttons, 0, count - 1, event, bytes.lamps, *bytes.lampTest, bytes.states);
}

void CButtonRowPanel::Draw(plat::Dc* dc)
{
    if (dc == nullptr || !initialised) {
        return;
    }
    for (int32_t index = 0; index < count; ++index) {
        buttons[index].Draw(*dc);
    }
}

void CButtonRowPanel::RefreshFromSharedMemory()
{
    if (HasBlocks()) {
        RefreshLampPairs(buttons, count, bytes.lamps, *bytes.lampTest, bytes.states);
    }
}

void CButtonRowPanel::ResetToDefault()
{
    for (int32_t index = 0; index < count; ++index) {
        buttons[index].SetState(true);
    }
}
