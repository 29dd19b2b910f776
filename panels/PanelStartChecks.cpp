#include "panels/PanelStartChecks.h"

#include <string>

bool CheckRecordAndFit(CBasePanel& panel, const char* className)
{
    if (CBasePanel::GetSharedRecord() == nullptr) {
        panel.SetErrorText(std::string(className) + "::Initialise --> SharedMemory ptr not set");
        return false;
    }
    if (!panel.CheckAircraftFit()) {
        panel.SetErrorText(std::string(className) + "::Initialise --> Incorrect aircraft fit");
        return false;
    }
    return true;
}
