#include "panels/CLeverPanel.h"

#include "panels/PanelStartChecks.h"

CLeverPanel::CLeverPanel(const char* sourceIdent, const char* headerIdent) : CBasePanel(sourceIdent, headerIdent) {}

bool CLeverPanel::StartLeverPanel(const char* path, int32_t y, int32_t x, const LeverPanelSetup& setup)
{
    SetErrorText(setup.progress);
    if (!CheckRecordAndFit(*this, setup.className)) {
        return false;
    }
    originX = x;
    originY = y;
    const LeverPlacement placement = {path, originX, originY, setup.leverX, setup.leverY, scale};
    if (!InitialiseLever(lever, placement, setup.detents, setup.count)) {
        SetErrorText(lever.GetErrorText());
        return false;
    }
    return true;
}
