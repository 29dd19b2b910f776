#include "app/EcamColours.h"
#include "base/numerics/HostValue.h"
#include "base/record/GenericSimSharedMemory.h"
#include "ecam/a320/A320_Crz.h"

void A320_Crz::Update()
{
    if (Surface == nullptr || SharedRecord == nullptr) {
        return;
    }
    PageData = &SharedRecord->cockpit.SdPageData;
    const SdA320CrzView& crz = PageData->A320Crz;
    Cruise.GetTitle().DrawTitle("CRUISE", true);
    Cruise.GetAirTitle().DrawTitle("AIR", true);
    Cruise.GetEngineTitle().DrawTitle("ENG", true);
    Surface->DrawLine(&CruiseSeparator, Cruise.GetEngineTitle().GetThickLineWidth(), EcamWhite);
    FuelUsedLabel.Draw();
    OilLabel.Draw();
    FuelUsedValues[0].Draw(crz.FuelUsed1.Value, crz.FuelUsed1.Status);
    FuelUsedValues[1].Draw(crz.FuelUsed2.Value, crz.FuelUsed2.Status);
    OilValues[0].Draw(HostValue::NonNegative(crz.Oil1.Value), crz.Oil1.Status);
    OilValues[1].Draw(HostValue::NonNegative(crz.Oil2.Value), crz.Oil2.Status);
    DrawVibration(&crz.Vibration);
    Cruise.UpdateCabinPart(PageData);
    UpdateCabinVsAndAltitude(crz);
    Cruise.UpdateCabinValues(PageData);
    Cruise.UpdateLandingElevation(PageData);
    // The outline reads the CKPT, FWD and AFT pairs (words 0, 2 and 6).
    SdZoneValue zones[4];
    zones[0].Value = crz.CockpitTemperature;
    zones[1].Value = crz.ForwardCabinTemperature;
    zones[3].Value = crz.AftCabinTemperature;
    Cruise.GetFuselage().DrawA320(zones);
}

void A320_Crz::UpdateCabinVsAndAltitude(const SdA320CrzView& crz)
{
    CabinVsText.Draw(EcamWhite);
    CabinVsUnits.Draw(EcamCyan);
    if (crz.CabinVs.Status != kHidden) {
        CabinVsValue.DrawScaled(crz.CabinVs.Value, crz.CabinVs.Status, kFeetPerMinutePerMetrePerSecond);
    }
    CabinAltitudeText.Draw(EcamWhite);
    CabinAltitudeUnits.Draw(EcamCyan);
    if (crz.CabinAltitude.Status != kHidden) {
        CabinAltitudeValue.DrawScaled(crz.CabinAltitude.Value, crz.CabinAltitude.Status, kFeetPerMetre);
    }
}
