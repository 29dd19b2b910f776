#include "app/BaseDisplay.h"
#include "app/EcamColours.h"
#include "app/TextRecord.h"
#include "base/numerics/HostValue.h"
#include "ecam/pages/DisplayCruise.h"

void DisplayCruise::Update()
{
    if (Surface == nullptr || SharedRecord == nullptr) {
        return;
    }
    const SdCruiseView& cruise = PageData->Cruise;
    Title.DrawTitle("CRUISE", true);
    AirTitle.DrawTitle("AIR", false);
    EngineTitle.DrawTitle("ENG", false);
    for (int k = 0; k < kLabelCount; ++k) {
        if (k != N3Label || cruise.ThreeSpool != 0) {
            Labels[k].Draw();
        }
    }
    UpdateEngineValues(cruise);
    UpdateCabinPart(PageData);
    UpdateCabinVsAndAltitude(cruise);
    UpdateCabinValues(PageData);
    UpdateLandingElevation(PageData);
    UpdateCabinTemperatures(cruise);
}

void DisplayCruise::UpdateEngineValues(const SdCruiseView& cruise)
{
    FuelUsed1.Draw(HostValue::NonNegative(cruise.FuelUsed1.Value), cruise.FuelUsed1.Status);
    FuelUsed2.Draw(HostValue::NonNegative(cruise.FuelUsed2.Value), cruise.FuelUsed2.Status);
    TotalFuelUsed.Draw(HostValue::NonNegative(cruise.FuelUsed1.Value + cruise.FuelUsed2.Value), 0);
    Oil1.Draw(HostValue::NonNegative(cruise.Oil1.Value), cruise.Oil1.Status);
    Oil2.Draw(HostValue::NonNegative(cruise.Oil2.Value), cruise.Oil2.Status);
    const SdStatusValue* vibrations[kVibrationCount] = {&cruise.Vib1N1, &cruise.Vib1N2, &cruise.Vib1N3,
                                                        &cruise.Vib2N1, &cruise.Vib2N2, &cruise.Vib2N3};
    constexpr int kOrder[kVibrationCount] = {0, 1, 3, 4, 2, 5};
    for (int k : kOrder) {
        const bool n3 = k == 2 || k == 5;
        if (!n3 || cruise.ThreeSpool != 0) {
            Vibrations[k].Draw(HostValue::NonNegative(vibrations[k]->Value), vibrations[k]->Status);
        }
    }
}

void DisplayCruise::UpdateCabinPart(const SdPageDataBlock* pageData)
{
    if (pageData == nullptr || Surface == nullptr) {
        return;
    }
    const SdCruiseView& cruise = pageData->Cruise;
    const float vs = cruise.CabinVs.Value;
    if (cruise.VsArrowMode == 0) {
        VsDial.Draw(vs, cruise.CabinVs.Status);
        Surface->FillRectangle(&DialClearRect, EcamBlack);
    } else if (vs > kArrowUp) {
        VsArrow.Draw(true, EcamWhite);
    } else if (vs < kArrowDown) {
        VsArrow.Draw(false, EcamWhite);
    }
}

void DisplayCruise::UpdateCabinVsAndAltitude(const SdCruiseView& cruise)
{
    CabinVsText.Draw(EcamWhite);
    CabinAltitudeText.Draw(EcamWhite);
    CabinVsValue.Draw(static_cast<float>(cruise.CabinVs.Value * kFeetPerMinutePerMetrePerSecond),
                      cruise.CabinVs.Status);
    CabinAltitudeValue.Draw(static_cast<float>(cruise.CabinAltitude.Value * kFeetPerMetre),
                            cruise.CabinAltitude.Status);
}

void DisplayCruise::UpdateCabinValues(const SdPageDataBlock* pageData)
{
    if (pageData == nullptr || Surface == nullptr) {
        return;
    }
    const SdCruiseView& cruise = pageData->Cruise;
    DeltaTriangle.Draw(EcamWhite);
    PText.Draw(EcamWhite);
    DeltaPValue.Draw(cruise.CabinDeltaP.Value * kPsiPerPascal, cruise.CabinDeltaP.Status);
}

void DisplayCruise::UpdateLandingElevation(const SdPageDataBlock* pageData)
{
    if (pageData == nullptr || Surface == nullptr) {
        return;
    }
    const SdCruiseView& cruise = pageData->Cruise;
    LandingElevationText.Draw(EcamWhite);
    LandingElevationValue.Draw(cruise.LandingElevation * kLandingElevationFeetPerMetre, 0);
    ModeText.DrawText(cruise.LandingElevationManual != 0 ? "MAN" : "AUTO", TextFont213, EcamGreen);
}

void DisplayCruise::UpdateCabinTemperatures(const SdCruiseView& cruise)
{
    SdZoneValue zones[SdCruiseView::kCabinTemperatures];
    for (int k = 0; k < SdCruiseView::kCabinTemperatures; ++k) {
        zones[k] = SdZoneValue{cruise.CabinTemperature[k], 0};
    }
    Fuselage.Draw(zones);
}
