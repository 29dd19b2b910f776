#include "app/EcamColours.h"
#include "app/TextRecord.h"
#include "base/record/GenericSimSharedMemory.h"
#include "ecam/a320/A320_Cond.h"
#include "ecam/items/EngineItemText.h"
#include "platform/Saturate.h"

#include <cstring>

void A320_Cond::Update()
{
    if (Surface == nullptr || SharedRecord == nullptr) {
        return;
    }
    PageData = &SharedRecord->cockpit.SdPageData;
    const SdA320CondView& cond = PageData->A320Cond;
    // Taken first: the zone update below colours its needles with it.
    HotAirOpen = cond.HotAirValveCode == 3 ? 1 : 0;
    Title.DrawTitle("COND", true);
    UpdateThreeZones(PageData);

    const plat::Colour c = HotAirColour();
    HotAirHorizontal.Draw(c);
    HotAirVertical.Draw(c);
    HotAirValve.SetState(HotAirStateOfCode(cond.HotAirValveCode));
    HotText.Draw(c);
    AirText.Draw(c);
    const uint8_t fans[2] = {cond.Fan1Normal, cond.Fan2Normal};
    for (int k = 0; k < 2; ++k) {
        if (fans[k] == 0) {
            FanTexts[k].Draw(EcamAmber);
        }
    }
    DrawModeText(cond);

    DrawEngineText(Surface, TempAnchor, "TEMP : ", TextFont213, EcamWhite);
    DrawEngineText(Surface, plat::Point{plat::SaturatingAdd(TempAnchor.x, Units(110)), TempAnchor.y},
                   cond.Celsius != 0 ? Surface->CelsiusMarker : Surface->FahrenheitMarker, TextFont213, EcamCyan);

    if (cond.FwdCargoShown != 0) {
        UpdateCargoGroup(CargoGroups[Forward], cond.FwdCargo);
    }
    if (cond.AftCargoShown != 0) {
        UpdateCargoGroup(CargoGroups[Aft], cond.AftCargo);
        AftExtraValve.SetState(AftExtraStateOfCode(cond.AftExtraValveCode));
    }
}

void A320_Cond::UpdateZoneTemperature(int zone)
{
    if (PageData == nullptr || zone < 0 || zone >= SdA320CondView::kZones) {
        return;
    }
    const SdA320CondView& cond = PageData->A320Cond;
    ZoneGauges[2 * zone].Draw(cond.DuctTemperature[zone].Temperature, cond.Needle[zone], HotAirColour());
}

plat::Colour A320_Cond::HotAirColour() const { return HotAirOpen != 0 ? EcamGreen : EcamAmber; }

void A320_Cond::DrawModeText(const SdA320CondView& cond)
{
    char text[SdA320CondView::kModeTextSize] = {};
    std::memcpy(text, cond.ModeText, SdA320CondView::kModeTextSize - 1);
    if (text[0] != '\0') {
        ModeText.DrawText(text, TextFont213 | TextCentred, EcamWhite);
    }
}

void A320_Cond::UpdateCargoGroup(CargoZoneGroup& group, const SdA320CargoZone& data)
{
    const plat::Colour c = HotAirColour();
    Surface->DrawRectangle(&group.Compartment, Airframe.GetThinLineWidth(), EcamWhite);
    group.HorizontalDuct.Draw(c);
    group.VerticalDuct.Draw(c);
    group.Gauge.Draw(data.DuctTemperature, data.Needle, c);
    group.Valves[0].SetFromPositionCode(data.Valve1Code);
    group.Valves[1].SetFromPositionCode(data.Valve2Code);
    DrawEngineValue(Surface, group.DuctTemperatureAt, data.DuctTemperature, data.DuctAbnormal != 0 ? 4 : 0, 0);
    DrawEngineValue(Surface, group.CompartmentTemperatureAt, data.CompartmentTemperature, 0, 0);
    group.Name.Draw(EcamWhite);
}
