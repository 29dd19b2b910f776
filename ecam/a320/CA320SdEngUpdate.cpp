#include "app/EcamColours.h"
#include "app/TextRecord.h"
#include "base/numerics/HostValue.h"
#include "base/record/GenericSimSharedMemory.h"
#include "base/text/TextFunctions.h"
#include "ecam/a320/CA320SdEng.h"
#include "ecam/items/EngineItemText.h"
#include "platform/Saturate.h"

namespace {
constexpr uint16_t kLabelFlags = TextFont213 | TextCentred;
constexpr uint16_t kSmallCentred = TextFont160 | TextCentred;
constexpr int32_t kMarkWidth = 1;

// An oil quantity or pressure cannot be negative: a negative one reads as no number.
DialInput OilInputOf(const SdStatusValue& v)
{
    DialInput input;
    input.Value = HostValue::NonNegative(v.Value);
    input.Status = v.Status;
    return input;
}
} // namespace

void CA320SdEng::Update()
{
    if (Surface == nullptr || SharedRecord == nullptr) {
        return;
    }
    PageData = &SharedRecord->cockpit.SdPageData;
    const SdA320EngView& eng = PageData->A320Eng;
    SafeCopy(WeightUnit, eng.WeightUnitLbs != 0 ? "LBS" : "KG", kWeightUnitSize);
    Title.DrawTitle("ENGINE", true);
    Surface->DrawLine(&Separator, SeparatorWidth, EcamWhite);

    for (int e = 0; e < kEngines; ++e) {
        FuelUsed[e].Draw(eng.FuelUsed[e].Value, eng.FuelUsed[e].Status);
    }
    FuelUsedLegend.SetTexts("F.USED", WeightUnit);
    FuelUsedLegend.Draw();

    OilQuantityLegend.Draw();
    OilQuantity[0].UpdateInColour(OilInputOf(eng.Oil1Quantity), EcamWhite);
    OilQuantity[1].UpdateInColour(OilInputOf(eng.Oil2Quantity), EcamWhite);
    OilPressureLegend.Draw();
    OilPressure[0].UpdateInColour(OilInputOf(eng.Oil1Pressure), EcamWhite);
    OilPressure[1].UpdateInColour(OilInputOf(eng.Oil2Pressure), EcamWhite);

    DrawVibration(&eng.Vibration);
    DrawFilters(eng);

    const bool small = SharedRecord->control.FlashPhase != 0;
    OilTemperature[0].DrawA320(eng.Oil1Temperature.Value, eng.Oil1Temperature.Status, small);
    OilTemperature[1].DrawA320(eng.Oil2Temperature.Value, eng.Oil2Temperature.Status, small);
    OilTemperatureLegend.Draw();

    if (eng.Starting[0] != 0 || eng.Starting[1] != 0) {
        DrawStartSection(eng);
    } else {
        for (int e = 0; e < kEngines; ++e) {
            Nacelle[e].Draw(eng.NacelleTemperature[e].Value, eng.NacelleTemperature[e].Status);
        }
        NacelleLegend.Draw();
    }
}

void CA320SdEng::DrawVibration(const EngineVibrationRecord* record)
{
    if (record == nullptr || Surface == nullptr) {
        return;
    }
    VibrationN1[0].Draw(HostValue::NonNegative(record->Engine1N1.Value), record->Engine1N1.Status);
    VibrationN1[1].Draw(HostValue::NonNegative(record->Engine2N1.Value), record->Engine2N1.Status);
    DrawEngineText(Surface, Anchors[VibN1], "VIB", kLabelFlags, EcamGreen);
    DrawEngineText(Surface, Anchors[LabelN1], "(N1)", kLabelFlags, EcamGreen);
    VibrationN2[0].Draw(HostValue::NonNegative(record->Engine1N2.Value), record->Engine1N2.Status);
    VibrationN2[1].Draw(HostValue::NonNegative(record->Engine2N2.Value), record->Engine2N2.Status);
    DrawEngineText(Surface, Anchors[VibN2], "VIB", kLabelFlags, EcamGreen);
    DrawEngineText(Surface, Anchors[LabelN2], "(N2)", kLabelFlags, EcamGreen);
    DrawMarks(N1Row, N2Row);
}

void CA320SdEng::DrawMarks(MarkRow first, MarkRow last)
{
    for (int row = first; row <= last; ++row) {
        Surface->DrawLine(&Marks[row].Horizontal, kMarkWidth, EcamWhite);
        Surface->DrawLine(&Marks[row].Stem, kMarkWidth, EcamWhite);
    }
}

void CA320SdEng::DrawFilters(const SdA320EngView& eng)
{
    DrawEngineText(Surface, Anchors[OilFilter], "OIL  FILTER", kLabelFlags, EcamGreen);
    DrawEngineText(Surface, Anchors[FuelFilter], " F. FILTER", kLabelFlags, EcamGreen);
    const struct {
        uint8_t clogged;
        Anchor at;
    } kClogs[] = {{eng.FuelFilterClog[0], FuelClog1},
                  {eng.FuelFilterClog[1], FuelClog2},
                  {eng.OilFilterClog[0], OilClog1},
                  {eng.OilFilterClog[1], OilClog2}};
    for (const auto& clog : kClogs) {
        if (clog.clogged != 0) {
            DrawEngineText(Surface, Anchors[clog.at], "CLOG", kLabelFlags, EcamAmber);
        }
    }
    DrawMarks(OilFilterRow, FuelFilterRow);
}

// The A320 start valve shows state 1 (green, across the duct) when open.
void CA320SdEng::DrawStartSection(const SdA320EngView& eng)
{
    for (int e = 0; e < kEngines; ++e) {
        StartValves[e].SetState(eng.StartValveOpen[e] != 0 ? 1 : 0);
    }
    DrawStartPressure(Anchors[Pressure1], eng.StartPressure[0]);
    DrawStartPressure(Anchors[Pressure2], eng.StartPressure[1]);
    DrawIgniters(eng.Igniters[0], Anchors[IgniterA1], Anchors[IgniterB1]);
    DrawIgniters(eng.Igniters[1], Anchors[IgniterA2], Anchors[IgniterB2]);
    DrawEngineText(Surface, Anchors[Ign], "IGN", kSmallCentred, EcamWhite);
    for (int e = 0; e < kEngines; ++e) {
        for (const LineRecord& duct : StartDucts[e]) {
            Surface->DrawLine(&duct, StartValves[e].GetThinLineWidth(), EcamGreen);
        }
    }
}

// Two digits: a pressure that is no number, below zero or of three digits is the amber "XX".
void CA320SdEng::DrawStartPressure(plat::Point at, const SdStatusValue& pressure)
{
    char text[kPressureTextSize];
    plat::Colour colour = EcamGreen;
    if (pressure.Status == 0 || pressure.Status == 4) {
        const bool shown = BaseDisplay::WholeReadoutText(static_cast<double>(pressure.Value) * kPsiPerPascal, 0.0,
                                                         kHighestStartPressure, text, kPressureTextSize);
        colour = shown && pressure.Status == 0 ? EcamGreen : EcamAmber;
    } else {
        SafeCopy(text, " ", kPressureTextSize);
    }
    DrawEngineText(Surface, at, text, kSmallCentred, colour);
}

// Bit 0x01 wins, then 0x02; 0x04 alone lights both.
void CA320SdEng::DrawIgniters(uint8_t igniters, plat::Point a, plat::Point b)
{
    if ((igniters & 0x01) != 0) {
        DrawEngineText(Surface, a, "A", TextFont160, EcamGreen);
    } else if ((igniters & 0x02) != 0) {
        DrawEngineText(Surface, b, "B", TextFont160, EcamGreen);
    } else if ((igniters & 0x04) != 0) {
        DrawEngineText(Surface, a, "A", TextFont160, EcamGreen);
        DrawEngineText(Surface, b, "B", TextFont160, EcamGreen);
    }
}
