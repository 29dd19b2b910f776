// CMS FLIGHT DATA.
#include "fmgs/mcdu/menu/CCmsFltPage.h"

#include "base/record/GenericSimSharedMemory.h"
#include "base/record/McduRecords.h"
#include "base/text/TextFunctions.h"

// The ValuePage tag picks the base constructor that makes 6L the only active key, not the one that
// loads the menu's keys.
CCmsFltPage::CCmsFltPage()
    : CmsPage(ValuePage{})
{
}

void CCmsFltPage::ShowData()
{
    if (sharedRecord == nullptr) {
        return;
    }
    char value[kTextSize];
    SafeSprintf(value, sizeof(value), "%6.3f", sharedRecord->aircraftState.StateTrueAirspeed * kMsToKnots);
    // RowOf gives -1 for an item scrolled out of the window and ShowItem then sends nothing, so no
    // check is needed here. At scroll 1, ALT moves up to row 0 and VTAS disappears.
    ShowItem(window.RowOf(0), "VTAS", value, 10);
    SafeSprintf(value, sizeof(value), "%6.3f", sharedRecord->aircraftState.AltitudeMetres * kMetresToFeet);
    ShowItem(window.RowOf(1), "ALT", value, 10);
}

int32_t CCmsFltPage::Update(int32_t key, const char* entry, int32_t currentId)
{
    // The window has to step before ShowData: its row map starts as all zeros, which would put
    // both items on row 0.
    window.Step(key, kHighestScroll);
    ShowCmsTitle("CMS FLIGHT DATA");
    SendLabels(kReturnLabels, McduColourCode::White);
    ShowData();
    DoCalculations();
    return FinishValuePage(key, entry, currentId);
}
