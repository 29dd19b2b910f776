#include "app/EcamColours.h"
#include "base/numerics/HostValue.h"
#include "ecam/pages/DisplayApu.h"

void DisplayApu::Update()
{
    if (Surface == nullptr || SharedRecord == nullptr) {
        return;
    }
    const SdApuView& apu = PageData->Apu;
    Title.DrawTitle("APU", true);
    for (SystemLine& line : Separators) {
        line.Draw(EcamWhite);
    }
    DrawGauges(apu);
    if (apu.GenSwitchOn != 0 && apu.GenLineFlag != 0) {
        GenTriangle.Draw(EcamGreen);
    }
    DrawGeneratorBox(apu);
    DrawLabels();
    DrawWarnings(apu);
    if (apu.ApuN1 > kAvailN1) {
        Texts[AvailText].Draw(EcamGreen);
    }
}

void DisplayApu::DrawGauges(const SdApuView& apu)
{
    const ApuN1Record n1{HostValue::NonNegative(apu.ApuN1), apu.ApuN1Status};
    const ApuEgtRecord egt{apu.ApuEgt, apu.ApuEgtStatus, apu.ApuEgtLimit, apu.ApuEgtWord4};
    const bool valveOpen = apu.BleedValveOpen != 0;
    if (A320Gauges) {
        N1Gauge.DrawWithRedBand(&n1);
        A320EgtGauge.Draw(&egt);
        Bleed.DrawWithStatus(valveOpen, apu.ApuBleedPressure, apu.ApuBleedStatus);
    } else {
        N1Gauge.Draw(&n1);
        EgtGauge.Draw(&egt);
        Bleed.Draw(valveOpen, apu.ApuBleedPressure, apu.ApuBleedStatus);
    }
}

void DisplayApu::DrawGeneratorBox(const SdApuView& apu)
{
    const auto rowColour = [](uint8_t normal) { return normal != 0 ? EcamGreen : EcamAmber; };
    GeneratorValues values;
    values.Rows[0] = SystemBoxRow{HostValue::NonNegative(apu.GenLoad), rowColour(apu.LoadNormal)};
    values.Rows[1] = SystemBoxRow{HostValue::NonNegative(apu.GenVoltage), rowColour(apu.VoltageNormal)};
    values.Rows[2] = SystemBoxRow{HostValue::NonNegative(apu.GenFrequency), rowColour(apu.FrequencyNormal)};
    values.FrameColour = EcamWhite;
    const bool active = apu.GenBoxActive != 0;
    const bool onLine = apu.GenLineFlag != 0;
    values.TitleColour = active ? (onLine ? EcamGreen : EcamAmber) : EcamWhite;
    if (active) {
        if (apu.GenSwitchOn == 0) {
            GenBox.DrawOff();
        } else {
            GenBox.Draw(values);
        }
    } else if (onLine) {
        GenBox.Draw(values);
        GenBox.DrawTitle(EcamWhite);
    } else {
        GenBox.DrawTitle(EcamWhite);
    }
}

void DisplayApu::DrawLabels()
{
    Texts[N1Label].DrawText("N1", EcamWhite);
    Texts[PercentUnit].Draw(EcamCyan);
    Texts[EgtLabel].Draw(EcamWhite);
    Texts[DegreesMark].DrawDegreesC(EcamCyan);
}

void DisplayApu::DrawWarnings(const SdApuView& apu)
{
    if (apu.LowOilLevel != 0) {
        Texts[LowOilLevelText].Draw(EcamAmber);
    }
    if (apu.FuelLowPressure != 0) {
        Texts[FuelLowPressureText].Draw(EcamAmber);
    }
    if (apu.FlapOpen != 0) {
        Texts[FlapOpenText].Draw(EcamGreen);
    }
}
