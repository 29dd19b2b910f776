#include "app/EcamColours.h"
#include "app/TextRecord.h"
#include "base/numerics/HostValue.h"
#include "base/record/GenericSimSharedMemory.h"
#include "ecam/items/EngineItemText.h"
#include "ecam/pages/DisplayBleed.h"

#include <cstring>

namespace {
constexpr uint16_t kPortLabelFlags = TextFont213 | TextCentred;
constexpr uint16_t kSmallCentred = TextFont160 | TextCentred;
constexpr int32_t kThinWidth = 1;

plat::Colour Normal(bool normal)
{
    return normal ? EcamGreen : EcamAmber;
}
} // namespace

void DisplayBleed::Update()
{
    if (Surface == nullptr || SharedRecord == nullptr) {
        return;
    }
    PageData = &SharedRecord->cockpit.SdPageData;
    const SdBleedView& bleed = PageData->Bleed;
    Title.DrawTitle("BLEED", true);
    UpdateEngineValves(0, bleed.Eng1BleedAvailable, bleed.Eng1BleedValveCode, bleed.Eng1HpValveCode);
    UpdateEngineValves(1, bleed.Eng2BleedAvailable, bleed.Eng2BleedValveCode, bleed.Eng2HpValveCode);
    UpdateEngineDucts(0, bleed.Eng1BleedAvailable, bleed.Eng1BleedValveCode, bleed.Eng1HpValveCode);
    UpdateEngineDucts(1, bleed.Eng2BleedAvailable, bleed.Eng2BleedValveCode, bleed.Eng2HpValveCode);
    DrawIpHpLabels(bleed.Eng1BleedAvailable, bleed.Eng2BleedAvailable);
    const SdBleedBoxRecord* boxes[kSides] = {&bleed.Eng1Bleed, &bleed.Eng2Bleed};
    for (int side = 0; side < kSides; ++side) {
        const uint32_t flags = static_cast<uint32_t>(boxes[side]->TemperatureNormal) |
                               static_cast<uint32_t>(boxes[side]->PressureNormal) << 8;
        UpdateBleedBox(side, boxes[side]->Temperature, boxes[side]->Pressure, flags);
    }
    UpdatePacks(PageData);
    UpdatePackValves(PageData);
    UpdatePackOutlets(PageData);
    UpdateOutletTriangles(PageData);
    UpdateApuValve(bleed.ApuBleedShown, bleed.ApuBleedValveCode);
    DrawGroundSupply(bleed.GndShown);
    UpdateCrossBleed(PageData);
    DrawAntiIce(0, bleed.WingAntiIce1, &bleed.Eng1Bleed);
    DrawAntiIce(1, bleed.WingAntiIce2, &bleed.Eng2Bleed);
    UpdateRamAir(bleed.RamAirValveCode);
    ManifoldSupplyLines[0].DrawIf(EcamGreen, bleed.LeftManifoldPressure > kPressureThreshold);
    ManifoldSupplyLines[1].DrawIf(EcamGreen, bleed.RightManifoldPressure > kPressureThreshold);
}

// With bleed available the valves show their codes; without it, fixed amber bars.
void DisplayBleed::UpdateEngineValves(int side, uint8_t available, int32_t bleedValveCode, int32_t hpValveCode)
{
    if (side != 0 && side != 1) {
        return;
    }
    DisplayValve& hp = EngineValves[2 * side];
    DisplayValve& bleedValve = EngineValves[2 * side + 1];
    if (available != 0) {
        bleedValve.SetFromPositionCode(bleedValveCode);
        hp.SetFromPositionCode(hpValveCode);
    } else {
        bleedValve.SetState(4);
        hp.SetState(3);
    }
}

void DisplayBleed::UpdateEngineDucts(int side, uint8_t available, int32_t bleedValveCode, int32_t hpValveCode)
{
    if (side != 0 && side != 1) {
        return;
    }
    const plat::Colour colour = Normal(available != 0);
    EngineDucts[LowerIp][side].Draw(colour);
    EngineDucts[HpPort][side].Draw(colour);
    if (bleedValveCode == 1) {
        EngineDucts[UpperIp][side].Draw(colour);
        PackSupplyLines[side].Draw(colour);
    }
    EngineDucts[HpToHpValve][side].Draw(colour);
    if (hpValveCode == 3 && available != 0) {
        EngineDucts[HpValveToIp][side].Draw(colour);
    }
}

void DisplayBleed::DrawIpHpLabels(uint8_t engine1Available, uint8_t engine2Available)
{
    DrawEngineText(Surface, LabelAnchors[Ip1], "IP", kPortLabelFlags, EcamWhite);
    DrawEngineText(Surface, LabelAnchors[Ip2], "IP", kPortLabelFlags, EcamWhite);
    DrawEngineText(Surface, LabelAnchors[Hp1], "HP", kPortLabelFlags, EcamWhite);
    DrawEngineText(Surface, LabelAnchors[Hp2], "HP", kPortLabelFlags, EcamWhite);
    DrawEngineText(Surface, LabelAnchors[Engine1], "1", kPortLabelFlags, engine1Available != 0 ? EcamWhite : EcamAmber);
    DrawEngineText(Surface, LabelAnchors[Engine2], "2", kPortLabelFlags, engine2Available != 0 ? EcamWhite : EcamAmber);
}

void DisplayBleed::UpdateBleedBox(int side, float temperature, float pressurePa, uint32_t flags)
{
    if (side != 0 && side != 1) {
        return;
    }
    SystemBoxValues values;
    values.Rows[0] = SystemBoxRow{HostValue::NonNegative(pressurePa * kPsiPerPascal), Normal((flags & 0xFF00u) != 0)};
    values.Rows[1] = SystemBoxRow{temperature, Normal((flags & 0xFFu) != 0)};
    Boxes[side].DrawValues(EcamWhite, values);
    DrawEngineText(Surface, PsiAnchors[side], "PSI", TextFont213, EcamCyan);
    DrawEngineText(Surface, DegreesAnchors[side],
                   "\xB0"
                   "C",
                   TextFont213, EcamCyan);
}

void DisplayBleed::UpdatePacks(const SdPageDataBlock* pageData)
{
    if (pageData == nullptr) {
        return;
    }
    const SdPackWords* words[kSides] = {&pageData->Bleed.Pack1, &pageData->Bleed.Pack2};
    for (int side = 0; side < kSides; ++side) {
        PackRecord record;
        std::memcpy(&record, words[side], sizeof(record));
        Packs[side].Draw(record);
    }
}

int32_t DisplayBleed::PackValveState(int32_t code)
{
    if (code == 2) {
        return 4;
    }
    return code == 1 ? 0 : 5;
}

void DisplayBleed::UpdatePackValves(const SdPageDataBlock* pageData)
{
    if (pageData == nullptr) {
        return;
    }
    PackValves[0].SetState(PackValveState(pageData->Bleed.Pack1FlowValveCode));
    PackValves[1].SetState(PackValveState(pageData->Bleed.Pack2FlowValveCode));
}

void DisplayBleed::UpdatePackOutlets(const SdPageDataBlock* pageData)
{
    if (pageData == nullptr) {
        return;
    }
    const SdBleedView& bleed = pageData->Bleed;
    PackOutletLines[0].Draw(Normal(bleed.Pack1.Words[1] >= kOutletFlowThreshold));
    PackOutletLines[1].Draw(Normal(bleed.Pack2.Words[1] >= kOutletFlowThreshold));
    PackOutletLines[2].Draw(Normal(bleed.PackOutletPressure >= kPressureThreshold));
}

void DisplayBleed::UpdateOutletTriangles(const SdPageDataBlock* pageData)
{
    if (pageData == nullptr) {
        return;
    }
    const plat::Colour colour = Normal(pageData->Bleed.PackOutletPressure >= kPressureThreshold);
    for (SystemTriangle& triangle : OutletTriangles) {
        triangle.Draw(colour);
    }
}

void DisplayBleed::UpdateApuValve(uint8_t shown, int32_t code)
{
    if (shown == 0) {
        return;
    }
    DrawEngineText(Surface, ApuAnchor, "APU", kSmallCentred, EcamWhite);
    ApuValve.SetFromPositionCode(code);
    ApuValveOpen = code == 1;
    ApuDuct.DrawIf(EcamGreen, ApuValveOpen);
}

void DisplayBleed::DrawGroundSupply(uint8_t shown)
{
    if (shown == 0) {
        return;
    }
    DrawEngineText(Surface, GroundAnchor, "GND", kSmallCentred, EcamWhite);
    GroundTriangle.Draw(EcamWhite);
}

void DisplayBleed::DrawGroundLabel(uint8_t connected, uint8_t shown)
{
    if (shown == 0) {
        return;
    }
    const plat::Colour colour = connected != 0 ? EcamGreen : EcamWhite;
    DrawEngineText(Surface, GroundAnchor, "GND", kSmallCentred, colour);
    GroundTriangle.Draw(colour);
}

// The long segment of a side needs its manifold pressure above the threshold and the cross-bleed
// or the APU valve open, whether or not the APU bleed is shown.
void DisplayBleed::UpdateCrossBleed(const SdPageDataBlock* pageData)
{
    if (pageData == nullptr || Surface == nullptr) {
        return;
    }
    const SdBleedView& bleed = pageData->Bleed;
    const bool open = bleed.CrossBleedValveCode == 3 || bleed.ApuBleedValveCode == 1;
    if (bleed.CrossBleedValveCode == 10) {
        CrossBleedValve.SetState(5);
    } else {
        CrossBleedValve.SetFromPositionCode(bleed.CrossBleedValveCode);
    }
    const bool left = bleed.LeftManifoldPressure > kPressureThreshold && open;
    const bool right = bleed.RightManifoldPressure > kPressureThreshold && open;
    Surface->DrawLine(&ManifoldLines[left ? LeftLong : LeftShort], kThinWidth, EcamGreen);
    Surface->DrawLine(&ManifoldLines[right ? RightLong : RightShort], kThinWidth, EcamGreen);
}

void DisplayBleed::DrawAntiIce(int side, uint8_t on, const SdBleedBoxRecord* record)
{
    if ((side != 0 && side != 1) || on == 0 || record == nullptr) {
        return;
    }
    DrawEngineText(Surface, AntiAnchors[side], "ANTI", TextFont160, EcamWhite);
    DrawEngineText(Surface, IceAnchors[side], "ICE", TextFont160, EcamWhite);
    const plat::Colour colour = Normal(record->PressureNormal != 0);
    AntiIceTriangles[2 * side].Draw(colour);
    AntiIceTriangles[2 * side + 1].Draw(colour);
}

void DisplayBleed::UpdateRamAir(int32_t code)
{
    DrawEngineText(Surface, RamAirAnchor, "RAM AIR", kSmallCentred, EcamWhite);
    RamAirValve.SetFromPositionCode(code);
    RamAirDuct.DrawIf(EcamGreen, code == 1);
}
