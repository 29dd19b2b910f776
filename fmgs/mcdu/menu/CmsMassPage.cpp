// CMS A/C MASS DATA.
#include "fmgs/mcdu/menu/CmsMassPage.h"

#include "base/record/GenericSimSharedMemory.h"
#include "base/record/McduRecords.h"
#include "base/text/TextFunctions.h"
#include "fmgs/perf/CPerformanceManager.h"

CmsMassPage::CmsMassPage()
    : CmsPage(ValuePage{})
{
}

void CmsMassPage::ShowData()
{
    // The table below reads through both pointers as it is built, so both must be checked first.
    if (sharedRecord == nullptr || performanceManager == nullptr) {
        return;
    }
    struct MassItem {
        const char* Label;
        double Kg;
        bool Known;
    };
    // The position in this table is the item number given to the window, so reordering the entries
    // reorders the screen. An entry with Known false shows dashes in place of its number.
    const MassItem items[] = {
        {"A/C MASS", sharedRecord->aircraftState.AircraftWeight, true},
        {"FMC MASS", performanceManager->GetGrossWeight(), true},
        {"A/C FOB", sharedRecord->cockpit.FmgsIn.HostFuelOnBoard, true},
        {"FMC FOB", performanceManager->GetFuelOnBoard(), true},
        {"A/C CG", 0.0, false},
    };
    char value[kTextSize];
    int32_t item = 0;
    for (const MassItem& mass : items) {
        // Masses are shown in thousands of kilograms: 64500 gives " 64.500".
        SafeSprintf(value, sizeof(value), "%7.3f", mass.Kg / 1000.0);
        // The item number advances even for a mass outside the window, which keeps the later items
        // on their own rows.
        ShowItem(window.RowOf(item++), mass.Label, mass.Known ? value : "----", 10);
    }
    // The centre of gravity must not be divided by 1000, so it is handled after the loop, where
    // item has reached 5.
    SafeSprintf(value, sizeof(value), "%7.3f", performanceManager->GetGrossWeightCg());
    ShowItem(window.RowOf(item), "FMC CG", value, 10);
}

int32_t CmsMassPage::Update(int32_t key, const char* entry, int32_t currentId)
{
    window.Step(key, kHighestScroll);
    ShowCmsTitle("CMS A/C MASS DATA");
    SendLabels(kReturnLabels, McduColourCode::White);
    ShowData();
    DoCalculations();
    return FinishValuePage(key, entry, currentId);
}
