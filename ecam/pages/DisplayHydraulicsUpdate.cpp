#include "app/EcamColours.h"
#include "app/TextRecord.h"
#include "ecam/pages/DisplayHydraulics.h"
#include "ecam/pages/PageText.h"

void DisplayHydraulics::Update()
{
    if (Surface == nullptr || PageData == nullptr) {
        return;
    }
    const SdHydView& hyd = PageData->Hyd;
    Title.DrawTitle("HYD", true);
    for (int c = 0; c < kColumns; ++c) {
        Columns[c].Draw(hyd.Systems[c]);
    }
    for (int s = 0; s < kPressures; ++s) {
        const HydSystemRecord& r = hyd.Systems[s];
        Pressures[s].Draw(RoundedPressure(r.Pressure), r.PressureStatus);
    }
    const bool green = hyd.Systems[GreenLeft].Pressurised != 0;
    const struct {
        const char* name;
        bool pressurised;
    } kNames[kColumns] = {
        {"GREEN", green},
        {"BLUE", hyd.Systems[Blue].Pressurised != 0},
        {"YELLOW", hyd.Systems[Yellow].Pressurised != 0},
        {"GREEN", green},
    };
    for (int c = 0; c < kColumns; ++c) {
        PageText::Draw(Surface, NamePoints[c], kNames[c].name, kNames[c].pressurised ? EcamWhite : EcamAmber,
                       TextFont213 | TextCentred);
    }
    PsiText.Draw(EcamCyan);
    for (int s = 0; s < kPressures; ++s) {
        Triangles[s].Draw(hyd.Systems[s].Pressurised != 0 ? EcamGreen : EcamAmber);
    }
    EngineLabels[0].DrawText("1", TextFont213 | TextCentred, hyd.EngineLabelNormal[0] != 0 ? EcamWhite : EcamAmber);
    EngineLabels[1].DrawText("2", TextFont213 | TextCentred, hyd.EngineLabelNormal[1] != 0 ? EcamWhite : EcamAmber);
}
