#include "base/record/GenericSimSharedMemory.h"
#include "ecam/a320/A320_Crz.h"
#include "ecam/pages/PagePlacement.h"

namespace {
constexpr SdValueStyle kOilFormat{0, 1, 1, 1};
constexpr SdValueStyle kCabinFormat{0, 0, 1, 0};
constexpr SdTextStyle kLargeText{1, 0, 0, 0};
constexpr SdTextStyle kSmallText{0, 0, 0, 0};
} // namespace

void A320_Crz::Initialise(const DisplayContext& context)
{
    Surface = context.Surface;
    SharedRecord = context.SharedRecord;
    SeparatorGeometry.SetPlacement(PagePlacement::Of(context, 5, 30, 63, 10));
    plat::Point top;
    plat::Point bottom;
    SeparatorGeometry.GetTopCentre(top);
    SeparatorGeometry.GetBottomCentre(bottom);
    CruiseSeparator = LineRecord{top.x, top.y, bottom.x, bottom.y};

    SetCruiseLayout();
    Cruise.Initialise(context);
    Cruise.PlaceItems(context);
    Cruise.GetEngineTitle().SetPlacement(PagePlacement::Of(context, 80, 10, 5, 5));
    Cruise.GetAirTitle().SetPlacement(PagePlacement::Of(context, 80, 10, 5, 40));

    FuelUsedValues[0].SetPlacement(PagePlacement::Of(context, 15, 8, 2, 15));
    FuelUsedValues[1].SetPlacement(PagePlacement::Of(context, 15, 8, 43, 15));
    OilValues[0].SetPlacement(PagePlacement::Of(context, 15, 14, 2, 31));
    OilValues[1].SetPlacement(PagePlacement::Of(context, 15, 14, 43, 31));
    for (DisplaySdValue& oil : OilValues) {
        oil.SetFormat(kOilFormat);
    }
    FuelUsedLabel.SetPlacement(PagePlacement::Of(context, 30, 10, 16, 11));
    FuelUsedLabel.SetTexts("F.USED", "KG");
    FuelUsedLabel.ShortenDashes();
    OilLabel.SetPlacement(PagePlacement::Of(context, 30, 10, 16, 25));
    OilLabel.SetTexts("OIL", "QT");
    OilLabel.ShortenDashes();

    CA320SdEng::Initialise(context);
    PlaceCabinItems(context);
}

// The held page's thirteen positions in this page's places.
void A320_Crz::SetCruiseLayout()
{
    DisplayCruise::Layout& layout = Cruise.GetLayout();
    layout.TriangleX = 15;
    layout.PX = 19;
    layout.DeltaPX = 21;
    layout.DeltaPY = 57;
    layout.LandingElevationY = 45;
    layout.CabinTextX = 65;
    layout.CabinValueX = 61;
    layout.CabinVsY = 61;
    layout.CabinAltitudeY = 75;
    layout.ArrowX = layout.CabinTextX + 15;
    layout.ArrowY = layout.CabinVsY;
    layout.DialX = layout.ArrowX + 2;
    layout.DialY = layout.ArrowY - 7;
}

void A320_Crz::PlaceCabinItems(const DisplayContext& context)
{
    CabinVsText.SetPlacement(PagePlacement::Of(context, 10, 10, 65, 54));
    CabinVsText.SetText("CAB V/S", kLargeText);
    CabinVsUnits.SetPlacement(PagePlacement::Of(context, 10, 10, 83, 55));
    CabinVsUnits.SetText("FT/MIN", kSmallText);
    CabinVsValue.SetPlacement(PagePlacement::Of(context, 20, 10, 61, 61));
    CabinVsValue.SetFormat(kCabinFormat);
    CabinAltitudeText.SetPlacement(PagePlacement::Of(context, 20, 10, 65, 70));
    CabinAltitudeText.SetText("CAB ALT", kLargeText);
    CabinAltitudeUnits.SetPlacement(PagePlacement::Of(context, 20, 10, 83, 71));
    CabinAltitudeUnits.SetText("FT", kSmallText);
    CabinAltitudeValue.SetPlacement(PagePlacement::Of(context, 20, 10, 61, 75));
    CabinAltitudeValue.SetFormat(kCabinFormat);
}
