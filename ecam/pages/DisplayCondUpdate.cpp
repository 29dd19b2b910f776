#include "app/EcamColours.h"
#include "app/TextRecord.h"
#include "app/ValueRecord.h"
#include "base/record/GenericSimSharedMemory.h"
#include "ecam/items/EngineItemText.h"
#include "ecam/pages/DisplayCond.h"

namespace {
constexpr int32_t kThinWidth = 1;
constexpr uint16_t kSmallCentred = TextFont160 | TextCentred;

plat::Colour Normal(uint8_t flag)
{
    return flag != 0 ? EcamGreen : EcamAmber;
}
} // namespace

void DisplayCond::Update()
{
    if (Surface == nullptr || SharedRecord == nullptr) {
        return;
    }
    PageData = &SharedRecord->cockpit.SdPageData;
    Title.DrawTitle("COND", true);
    UpdateAirframe(PageData);
    UpdateDucts(PageData);
    UpdateZoneGauges(PageData);
    UpdateValves(PageData);
    UpdateCargo(PageData);
}

void DisplayCond::UpdateZoneTemperature(int zone)
{
    if (PageData == nullptr || zone < 0 || zone >= kZones) {
        return;
    }
    const SdZoneTemperature& z = PageData->Cond.Zones[zone];
    ZoneGauges[zone].Draw(z.Temperature, z.Needle, EcamGreen);
}

void DisplayCond::UpdateThreeZones(const SdPageDataBlock* pageData)
{
    if (pageData == nullptr || Surface == nullptr) {
        return;
    }
    const SdCondView& cond = pageData->Cond;
    Airframe.DrawThreeZones(cond.Zones[0].Temperature, cond.Zones[0].Needle, cond.Zones[1].Temperature);
    for (int k : {0, 2, 4}) {
        Surface->FillRectangle(&ZoneValueRects[k], EcamBlack);
    }
    for (int zone = 0; zone < 3; ++zone) {
        UpdateZoneTemperature(zone);
    }
}

void DisplayCond::UpdateAirframe(const SdPageDataBlock* pageData)
{
    if (pageData == nullptr || Surface == nullptr) {
        return;
    }
    Airframe.Draw(pageData->Cond.CabinTemps);
    for (const plat::Rect& r : ZoneValueRects) {
        Surface->FillRectangle(&r, EcamBlack);
    }
}

void DisplayCond::UpdateDucts(const SdPageDataBlock* pageData)
{
    if (pageData == nullptr || Surface == nullptr) {
        return;
    }
    const SdCondView& cond = pageData->Cond;
    SystemLine* set0 = Ducts[0].Lines;
    SystemLine* set1 = Ducts[1].Lines;
    set1[0].Draw(Normal(cond.Manifold2Supplied));
    set1[4].Draw(Normal(cond.Manifold2Supplied));
    set1[5].Draw(Normal(cond.HotAir2Normal));
    for (const plat::Rect& r : Junctions) {
        Surface->FillRectangle(&r, EcamBlack);
    }
    const plat::Colour manifold1 = Normal(cond.Manifold1Supplied);
    for (int line : {0, 6, 7, 1, 2, 3, 4}) {
        set0[line].Draw(manifold1);
    }
    set0[5].Draw(Normal(cond.HotAir1Normal));
    const uint8_t labelFlags[kManifolds] = {cond.HotAir1Normal, cond.HotAir2Normal};
    for (int k = 0; k < kManifolds; ++k) {
        Labels[k].Hot.Draw(Normal(labelFlags[k]));
        Labels[k].Air.Draw(Normal(labelFlags[k]));
        Labels[k].Number.Draw(Normal(labelFlags[k]));
    }
    const plat::Colour coldAir = cond.ColdAirNormal != 0 ? EcamWhite : EcamAmber;
    Texts[Cold].Draw(coldAir);
    Texts[ColdAir].Draw(coldAir);
    if (cond.ColdAirValveOpen != 0) {
        ColdAirValve.SetState(0);
    } else {
        ColdAirValve.SetState(cond.ColdAirValveDiagonal != 0 ? 2 : 1);
    }
    for (int line = 0; line < 3; ++line) {
        ColdAirLines[line].Draw(EcamGreen);
    }
    ColdAirLines[3].Draw(EcamWhite);
    if (cond.CrossValveCode == 1) {
        for (const LineRecord& line : CrossValveLines) {
            Surface->DrawLine(&line, kThinWidth, manifold1);
        }
    }
}

void DisplayCond::UpdateZoneGauges(const SdPageDataBlock* pageData)
{
    if (pageData == nullptr) {
        return;
    }
    for (int zone = 0; zone < kZones; ++zone) {
        DisplayCond::UpdateZoneTemperature(zone);
    }
    const SdCondView& cond = pageData->Cond;
    ForwardGauge.Draw(cond.FwdCargoValue, cond.FwdCargoNeedle, EcamGreen);
    BulkGauge.Draw(cond.BulkCargoValue, cond.BulkCargoNeedle, EcamGreen);
}

void DisplayCond::UpdateValves(const SdPageDataBlock* pageData)
{
    if (pageData == nullptr) {
        return;
    }
    const SdCondView& cond = pageData->Cond;
    HotAirValves[0].SetState(ValveStateFromCode(cond.HotAirValve1Code, false));
    HotAirValves[1].SetState(ValveStateFromCode(cond.HotAirValve2Code, false));
    CrossValve.SetState(ValveStateFromCode(cond.CrossValveCode, true));
}

void DisplayCond::UpdateCargo(const SdPageDataBlock* pageData)
{
    if (pageData == nullptr || Surface == nullptr) {
        return;
    }
    const SdCondView& cond = pageData->Cond;
    Texts[Fwd].Draw(EcamWhite);
    Texts[Bulk].Draw(EcamWhite);
    for (const plat::Rect* box : {&ForwardBox, &BulkBox, &BulkGaugeBox}) {
        Surface->DrawRectangle(box, kThinWidth, EcamWhite);
    }
    for (const plat::Rect& r : CargoValueRects) {
        Surface->FillRectangle(&r, EcamBlack);
    }
    DrawEngineValue(Surface, ForwardValue, cond.FwdCargoTemp, 0, 0);
    DrawEngineValue(Surface, ForwardSmallValue, cond.FwdCargoValue, 0, kSmallCentred);
    DrawEngineValue(Surface, BulkValue, cond.BulkCargoTemp, 0, 0);
    Surface->DrawLine(&BulkGaugeLine, kThinWidth, EcamGreen);
    DrawEngineValue(Surface, BulkSmallValue, cond.BulkCargoValue, 0, kSmallCentred);
}
