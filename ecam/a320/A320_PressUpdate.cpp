#include "app/EcamColours.h"
#include "app/TextRecord.h"
#include "base/record/GenericSimSharedMemory.h"
#include "ecam/a320/A320_Press.h"

void A320_Press::Update()
{
    if (Surface == nullptr || SharedRecord == nullptr) {
        return;
    }
    PageData = &SharedRecord->cockpit.SdPageData;
    Title.DrawTitle("CAB PRESS", true);
    // Through the virtual table, so that this page's slots (and a derived page's) run.
    UpdateDeltaP(PageData);
    UpdateCabinVs(PageData);
    UpdateCabinAltitude(PageData);
    UpdateOutline(PageData);
    UpdateOutflowValves(PageData);
    UpdateLandingElevation(PageData);
    UpdatePacks(PageData);
}

void A320_Press::UpdateOutflowValve(const SdPageDataBlock* pageData)
{
    if (pageData == nullptr) {
        return;
    }
    const SdA320PressView& press = pageData->A320Press;
    OutflowValves[0].DrawA320(press.OutflowOpening, 0, 0, press.OutflowNormal > 0.5f ? 1 : 0);
}

void A320_Press::UpdateLandingElevation(const SdPageDataBlock* pageData)
{
    if (pageData == nullptr || pageData->A320Press.CabPressMode == 0) {
        return;
    }
    DisplayCabPressure::UpdateLandingElevation(pageData);
}
