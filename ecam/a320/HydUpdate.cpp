#include "app/EcamColours.h"
#include "app/TextRecord.h"
#include "ecam/a320/Hyd.h"
#include "ecam/pages/PageText.h"

void Hyd::Update()
{
    if (Surface == nullptr || PageData == nullptr) {
        return;
    }
    const SdA320HydView& hyd = PageData->A320Hyd;
    Title.DrawTitle("HYD", true);
    // The blue column shows a plain line where the others show their fire valve.
    for (int s = 0; s < kSystems; ++s) {
        Columns[s].DrawA320(hyd.Systems[s], s != Blue);
    }
    for (int s = 0; s < kSystems; ++s) {
        Pressures[s].Draw(ShownPressure(hyd.Systems[s].Pressure), hyd.Systems[s].PressureStatus);
    }
    const char* const kNames[kSystems] = {"GREEN", "BLUE", "YELLOW"};
    for (int s = 0; s < kSystems; ++s) {
        PageText::Draw(Surface, NamePoints[s], kNames[s], hyd.Systems[s].Pressurised != 0 ? EcamWhite : EcamAmber,
                       TextFont213 | TextCentred);
    }
    PsiTexts[0].Draw(EcamCyan);
    PsiTexts[1].Draw(EcamCyan);
    const char* const kEngines[2] = {"1", "2"};
    for (int e = 0; e < 2; ++e) {
        EngineLabels[e].DrawText(kEngines[e], TextFont213 | TextCentred,
                                 hyd.EngineLabelNormal[e] != 0 ? EcamWhite : EcamAmber);
    }
    DrawElecPump(BlueElec, BlueOvht, hyd.BlueElecOverheat, hyd.BlueElecNormal);
    DrawElecPump(YellowElec, YellowOvht, hyd.YellowElecOverheat, hyd.YellowElecNormal);
    const HydSystemRecord& yellow = hyd.Systems[Yellow];
    if (yellow.ElecPumpRunning == 0) {
        ElecTriangle.SetType(SystemTriangle::OutlineLeft);
        ElecTriangle.Draw(EcamWhite);
    } else {
        ElecTriangle.SetType(SystemTriangle::FilledLeft);
        ElecTriangle.Draw(yellow.Pressurised != 0 ? EcamGreen : EcamAmber);
    }
    DrawRat(hyd);
    for (int s = 0; s < kSystems; ++s) {
        const bool pressurised = hyd.Systems[s].Pressurised != 0;
        TopTriangles[s].SetType(pressurised ? SystemTriangle::FilledUp : SystemTriangle::OutlineUp);
        TopTriangles[s].Draw(pressurised ? EcamGreen : EcamAmber);
    }
    Ptu.Draw(PtuStateOf(hyd));
}

// Normal clear: "ELEC" amber (the overheat flag is not looked at); normal and overheat: "ELEC" and
// "OVHT" amber; normal alone: "ELEC" white.
void Hyd::DrawElecPump(PumpText elec, PumpText ovht, uint8_t overheat, uint8_t normal)
{
    if (normal == 0) {
        PumpTexts[elec].Draw(EcamAmber);
    } else if (overheat != 0) {
        PumpTexts[elec].Draw(EcamAmber);
        PumpTexts[ovht].Draw(EcamAmber);
    } else {
        PumpTexts[elec].Draw(EcamWhite);
    }
}

// "RAT" on every frame; the low-pressure byte counts only while the RAT supplies.
void Hyd::DrawRat(const SdA320HydView& hyd)
{
    PumpTexts[RatText].Draw(EcamWhite);
    if (hyd.RatSupplying != 0) {
        RatTriangle.SetType(SystemTriangle::FilledRight);
        RatTriangle.Draw(hyd.RatLowPressure != 0 ? EcamAmber : EcamGreen);
    } else if (hyd.RatAvailable != 0) {
        RatTriangle.SetType(SystemTriangle::OutlineRight);
        RatTriangle.Draw(EcamWhite);
    }
}
