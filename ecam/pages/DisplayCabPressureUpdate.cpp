#include "app/EcamColours.h"
#include "app/TextRecord.h"
#include "base/record/GenericSimSharedMemory.h"
#include "ecam/pages/DisplayCabPressure.h"

void DisplayCabPressure::Update()
{
    if (Surface == nullptr || SharedRecord == nullptr) {
        return;
    }
    PageData = &SharedRecord->cockpit.SdPageData;
    Title.DrawTitle("CAB PRESS", true);
    // The page's own steps, whatever a derived page overrides.
    DisplayCabPressure::UpdateDeltaP(PageData);
    DisplayCabPressure::UpdateCabinVs(PageData);
    DisplayCabPressure::UpdateCabinAltitude(PageData);
    DisplayCabPressure::UpdateOutline(PageData);
    DisplayCabPressure::UpdateOutflowValves(PageData);
    DisplayCabPressure::UpdateLandingElevation(PageData);
    DisplayCabPressure::UpdatePacks(PageData);
}

void DisplayCabPressure::UpdateDeltaP(const SdPageDataBlock* pageData)
{
    if (pageData != nullptr) {
        DeltaPGauge.Draw(pageData->CabPress.CabinDeltaP.Value, pageData->CabPress.CabinDeltaP.Status);
    }
}

void DisplayCabPressure::UpdateCabinVs(const SdPageDataBlock* pageData)
{
    if (pageData != nullptr) {
        CabinVsGauge.Draw(pageData->CabPress.CabinVs.Value, pageData->CabPress.CabinVs.Status);
    }
}

void DisplayCabPressure::UpdateCabinAltitude(const SdPageDataBlock* pageData)
{
    if (pageData != nullptr) {
        CabinAltitudeGauge.Draw(pageData->CabPress.CabinAltitude.Value,
                                static_cast<uint32_t>(pageData->CabPress.CabinAltitude.Status));
    }
}

void DisplayCabPressure::UpdateOutline(const SdPageDataBlock* pageData) { Outline.Draw(pageData); }

void DisplayCabPressure::UpdateOutflowValves(const SdPageDataBlock* pageData)
{
    if (pageData == nullptr) {
        return;
    }
    const SdCabPressView& press = pageData->CabPress;
    const uint8_t manual = press.CabPressMode == 0 ? 1 : 0;
    OutflowValves[0].Draw(press.ForwardOutflowOpening, manual);
    OutflowValves[1].Draw(press.AftOutflowOpening, manual);
}

void DisplayCabPressure::UpdateLandingElevation(const SdPageDataBlock* pageData)
{
    if (pageData == nullptr) {
        return;
    }
    const SdCabPressView& press = pageData->CabPress;
    LandingElevationText.Draw(EcamWhite);
    ModeText.DrawText(press.LandingElevationManual != 0 ? "MAN" : "AUTO", TextFont213, EcamGreen);
    LandingElevationValue.Draw(press.LandingElevation * kFeetPerMetre, 0);
}

void DisplayCabPressure::UpdatePacks(const SdPageDataBlock* pageData)
{
    if (pageData == nullptr) {
        return;
    }
    const uint8_t flow[kPackCount] = {pageData->CabPress.Pack1Flow, pageData->CabPress.Pack2Flow};
    for (int k = 0; k < kPackCount; ++k) {
        Packs[k].Label.Draw(EcamWhite);
        Packs[k].Triangle.Draw(flow[k] != 0 ? EcamGreen : EcamWhite);
    }
}
