#include "app/BaseDisplay.h"
#include "app/EcamColours.h"
#include "base/numerics/HostValue.h"
#include "base/text/TextFunctions.h"
#include "ecam/pages/DisplayEng.h"
#include "ecam/pages/PageText.h"
#include "platform/Saturate.h"

void DisplayEng::Update()
{
    if (Surface == nullptr || PageData == nullptr) {
        return;
    }
    const SdEngineView& eng = PageData->Engine;
    Title.DrawTitle("ENGINE", false);
    const SdEngineView::Oil& oil1 = eng.Oils[0];
    const SdEngineView::Oil& oil2 = eng.Oils[1];
    OilQuantityStaging = TwinDialValues{HostValue::NonNegative(oil1.Quantity.Value), oil1.Quantity.Status,
                                        HostValue::NonNegative(oil2.Quantity.Value), oil2.Quantity.Status};
    const float psi1 = HostValue::NonNegative(oil1.Pressure.Value) * PressureFactor;
    const float psi2 = HostValue::NonNegative(oil2.Pressure.Value) * PressureFactor;
    OilPressureStaging = TwinDialValues{psi1, oil1.Pressure.Status, psi2, oil2.Pressure.Status};
    NacelleStaging = TwinDialValues{eng.NacelleTemperature[0].Value, eng.NacelleTemperature[0].Status,
                                    eng.NacelleTemperature[1].Value, eng.NacelleTemperature[1].Status};
    OilQuantityDials.Draw(OilQuantityStaging);
    N2Values[0].Draw(HostValue::NonNegative(eng.N2[0].Value), eng.N2[0].Status);
    N2Values[1].Draw(HostValue::NonNegative(eng.N2[1].Value), eng.N2[1].Status);
    Labels[N2Label].Draw();
    FuelUsedValues[0].Draw(eng.FuelUsed[0].Value, eng.FuelUsed[0].Status);
    FuelUsedValues[1].Draw(eng.FuelUsed[1].Value, eng.FuelUsed[1].Status);
    Labels[FuelUsedLabel].Draw();
    OilPressureDials.Draw(OilPressureStaging);
    DrawRow(OilTemperatureRow, oil1.Temperature, oil2.Temperature, OilTemperatureLabel);
    DrawRow(VibN1Row, eng.Vibrations[0].N1, eng.Vibrations[1].N1, VibN1Label);
    DrawRow(VibN2Row, eng.Vibrations[0].N2, eng.Vibrations[1].N2, VibN2Label);
    if (eng.ThreeSpool != 0) {
        DrawRow(VibN3Row, eng.Vibrations[0].N3, eng.Vibrations[1].N3, VibN3Label);
    }
    if (eng.StartInProgress[0] != 0 || eng.StartInProgress[1] != 0) {
        DrawStartView(eng);
    } else {
        DrawNacelleView();
    }
}

void DisplayEng::DrawRow(Row row, const SdStatusValue& engine1, const SdStatusValue& engine2, Label label)
{
    RowValues[row][0].Draw(HostValue::NonNegative(engine1.Value), engine1.Status);
    RowValues[row][1].Draw(HostValue::NonNegative(engine2.Value), engine2.Status);
    Labels[label].Draw();
}

void DisplayEng::DrawStartView(const SdEngineView& eng)
{
    for (int e = 0; e < 2; ++e) {
        StartValves[e].SetState(eng.StartValveOpen[e] != 0 ? 0 : 1);
    }
    for (int e = 0; e < 2; ++e) {
        const SdEngineView::StartAir& air = eng.StartAirPressure[e];
        char text[kStartAirSize];
        // Two digits: a pressure that is no number, below zero or of three digits is the amber "XX".
        bool shown = true;
        if (air.Blank == 0) {
            shown = BaseDisplay::WholeReadoutText(static_cast<double>(air.Pressure) * kPsiPerPascal, 0.0,
                                                  kHighestStartAir, text, kStartAirSize);
        } else {
            SafeSprintf(text, kStartAirSize, "%s", " ");
        }
        PageText::Draw(Surface, StartAirPoints[e], text, shown ? EcamGreen : EcamAmber, TextFont160 | TextCentred);
    }
    for (int e = 0; e < 2; ++e) {
        const uint8_t b = eng.Igniters[e];
        const bool a = (b & 0x01) != 0 || ((b & 0x02) == 0 && (b & 0x04) != 0);
        const bool bShown = (b & 0x01) == 0 && (b & 0x06) != 0;
        if (a) {
            PageText::Draw(Surface, IgniterPoints[e][0], "A", EcamGreen, TextFont160);
        }
        if (bShown) {
            PageText::Draw(Surface, IgniterPoints[e][1], "B", EcamGreen, TextFont160);
        }
    }
}

// The covers hide the dials' readouts, so only the needles and scales show.
void DisplayEng::DrawNacelleView()
{
    NacelleDials.Draw(NacelleStaging);
    Surface->FillRectangle(&Covers[0], EcamBlack);
    Surface->FillRectangle(&Covers[1], EcamBlack);
    PageText::Draw(Surface, NacelleLabelPoints[0], "0", EcamWhite, TextFont160 | TextCentred);
    PageText::Draw(Surface, NacelleLabelPoints[1], "350", EcamWhite, TextFont160 | TextCentred);
}
