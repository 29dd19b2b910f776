#include "app/EcamColours.h"
#include "app/TextRecord.h"
#include "base/numerics/HostValue.h"
#include "base/record/GenericSimSharedMemory.h"
#include "ecam/a320/A320_SdBleed.h"
#include "ecam/items/EngineItemText.h"

#include <cstring>

namespace {
constexpr uint16_t kSmallCentred = TextFont160 | TextCentred;
constexpr int32_t kThinWidth = 1;
constexpr int32_t kCrossBleedInTransit = 10;

plat::Colour Normal(bool normal) { return normal ? EcamGreen : EcamAmber; }
} // namespace

void A320_SdBleed::Update()
{
    if (Surface == nullptr || SharedRecord == nullptr) {
        return;
    }
    PageData = &SharedRecord->cockpit.SdPageData;
    const SdA320BleedView& bleed = PageData->A320Bleed;
    Title.DrawTitle("BLEED", true);
    UpdateEngineValves(0, bleed.Eng1BleedAvailable, bleed.Eng1UpperValveCode, bleed.Eng1LowerValveCode);
    UpdateEngineValves(1, bleed.Eng2BleedAvailable, bleed.Eng2UpperValveCode, bleed.Eng2LowerValveCode);
    UpdateEngineDucts(0, bleed.Eng1BleedAvailable, bleed.Eng1UpperValveCode, bleed.Eng1LowerValveCode);
    UpdateEngineDucts(1, bleed.Eng2BleedAvailable, bleed.Eng2UpperValveCode, bleed.Eng2LowerValveCode);
    DrawIpHpLabels(bleed.Eng1BleedAvailable, bleed.Eng2BleedAvailable);
    UpdateBox(0, bleed.Eng1Bleed);
    UpdateBox(1, bleed.Eng2Bleed);
    UpdateApu(bleed);
    DrawGroundLabel(bleed.GndConnected, bleed.GndShown);
    DrawAntiIce(0, bleed.WingAntiIce1, &bleed.Eng1Bleed);
    DrawAntiIce(1, bleed.WingAntiIce2, &bleed.Eng2Bleed);
    UpdateRamAirValve(bleed.RamAirValveCode);
    UpdateCrossBleedValve(bleed);
    ManifoldSupplyLines[0].Draw(Normal(bleed.Eng1SupplyPressure > kPressureThreshold));
    ManifoldSupplyLines[1].Draw(Normal(bleed.Eng2SupplyPressure > kPressureThreshold));
    UpdatePackSupply(bleed);
}

// Pressure in PSI by the pressure byte, temperature by the temperature byte, the frame dark grey.
void A320_SdBleed::UpdateBox(int side, const SdBleedBoxRecord& box)
{
    SystemBoxValues values;
    values.Rows[0] =
        SystemBoxRow{HostValue::NonNegative(box.Pressure * kPsiPerPascal), Normal(box.PressureNormal != 0)};
    values.Rows[1] = SystemBoxRow{box.Temperature, Normal(box.TemperatureNormal != 0)};
    Boxes[side].DrawValuesWithBackground(EcamBlack, EcamDarkGrey, values);
    Boxes[side].DrawFrame(EcamDarkGrey);
    DrawEngineText(Surface, PsiAnchors[side], "PSI", TextFont213, EcamCyan);
    DrawEngineText(Surface, DegreesAnchors[side], Surface->CelsiusMarker, TextFont213, EcamCyan);
}

void A320_SdBleed::UpdateApu(const SdA320BleedView& bleed)
{
    DrawEngineText(Surface, ApuAnchor, "APU", kSmallCentred, EcamWhite);
    if (bleed.ApuBleedShown == 0) {
        return;
    }
    ApuValve.SetFromPositionCode(bleed.ApuBleedValveCode);
    ApuValveOpen = bleed.ApuBleedValveCode == 1;
    ApuDuct.DrawIf(EcamGreen, ApuValveOpen);
}

void A320_SdBleed::UpdateRamAirValve(int32_t code)
{
    DrawEngineText(Surface, RamAirAnchor, "RAM AIR", kSmallCentred, EcamWhite);
    const int32_t state = RamAirState(code);
    if (state != kNoValve) {
        RamAirValve.SetState(state);
    }
    RamAirDuct.DrawIf(EcamGreen, code == 1);
}

// A side's long duct needs its engine's pressure above the threshold and cross-flow: the
// cross-bleed open or APU air supplied.
void A320_SdBleed::UpdateCrossBleedValve(const SdA320BleedView& bleed)
{
    if (bleed.CrossBleedValveCode == kCrossBleedInTransit) {
        CrossBleedValve.SetState(5);
    } else {
        CrossBleedValve.SetFromPositionCode(bleed.CrossBleedValveCode);
    }
    const bool crossFlow = bleed.CrossBleedValveCode == 3 || bleed.ApuBleedValveCode == 1;
    const bool left = bleed.Eng1SupplyPressure > kPressureThreshold && crossFlow;
    const bool right = bleed.Eng2SupplyPressure > kPressureThreshold && crossFlow;
    Surface->DrawLine(&ManifoldLines[left ? LeftLong : LeftShort], kThinWidth, EcamGreen);
    Surface->DrawLine(&ManifoldLines[right ? RightLong : RightShort], kThinWidth, EcamGreen);
}

void A320_SdBleed::UpdatePackSupply(const SdA320BleedView& bleed)
{
    const bool supplied = bleed.PackSupplyPressure >= kPressureThreshold;
    PackOutletLines[0].Draw(Normal(bleed.Pack1.Words[1] >= kOutletFlowThreshold));
    PackOutletLines[1].Draw(Normal(bleed.Pack2.Words[1] >= kOutletFlowThreshold));
    PackOutletLines[2].Draw(Normal(supplied));
    const SdPackWords* packs[kSides] = {&bleed.Pack1, &bleed.Pack2};
    for (int side = 0; side < kSides; ++side) {
        PackRecord record;
        static_assert(sizeof(record) == sizeof(SdPackWords));
        std::memcpy(&record, packs[side], sizeof(record));
        Packs[side].DrawA320(record);
    }
    for (int k = 0; k < kSupplyTriangles; ++k) {
        OutletTriangles[k].Draw(Normal(supplied));
    }
    PackValves[0].SetState(PackValveStateOfCode(bleed.Pack1ValveCode));
    PackValves[1].SetState(PackValveStateOfCode(bleed.Pack2ValveCode));
}
