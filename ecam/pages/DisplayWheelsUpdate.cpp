#include "app/EcamColours.h"
#include "ecam/pages/DisplayWheels.h"

void DisplayWheels::Update()
{
    if (Surface == nullptr || PageData == nullptr) {
        return;
    }
    const SdWheelView& w = PageData->Wheel;
    Title.DrawTitle("WHEEL", true);
    uint32_t states[kSpoilers];
    for (int s = 0; s < kSpoilers; ++s) {
        states[s] = SpoilerState(w.Spoilers[s]);
    }
    SpoilerRow.Draw(states);
    for (int n = 0; n < kMainWheels; ++n) {
        Wheels[n].Draw(w.Wheels[n]);
    }
    Wheels[kMainWheels].DrawPressure(w.Wheels[kMainWheels]);
    Wheels[kMainWheels + 1].DrawPressure(w.Wheels[kMainWheels + 1]);
    for (int u = 0; u + 1 < kUnits; ++u) {
        Units[u].Draw();
    }
    Units[kUnits - 1].DrawPsi();
    for (int g = 0; g < kGears; ++g) {
        Gears[g].Draw(static_cast<int32_t>(w.GearState[g]));
    }
    for (int d = 0; d < kDoors; ++d) {
        Doors[d].Draw(static_cast<int32_t>(w.GearState[kDoorWord[d]]));
    }
    DrawTexts(w);
}

void DisplayWheels::DrawTexts(const SdWheelView& w)
{
    if (w.AutoBrakeArmed != 0) {
        Texts[AutoBrake].Draw(EcamGreen);
    }
    static const char* const kModes[] = {"LO", "MED", "MAX"};
    if (w.AutoBrakeMode < 3) {
        Texts[AutoBrakeMode].DrawText(kModes[w.AutoBrakeMode], EcamGreen);
    } else if (w.AutoBrakeMode == 3) {
        Texts[AutoBrake].Draw(EcamAmber);
    }
    if (w.GearControl != 0) {
        Texts[LgCtl].Draw(EcamAmber);
    }
    if (w.NoseWheelSteering != 0) {
        Texts[NwStrg].Draw(EcamAmber);
    }
    if (w.NormalBrakeFault != 0) {
        Texts[NormBrk].Draw(EcamAmber);
    } else if (w.NormalBrake != 0) {
        Texts[NormBrk].Draw(EcamGreen);
    }
    if (w.AntiSkid != 0) {
        Texts[AntiSkid].Draw(EcamAmber);
    }
}
