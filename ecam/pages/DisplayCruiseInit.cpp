#include "base/record/GenericSimSharedMemory.h"
#include "ecam/pages/DisplayCruise.h"
#include "ecam/pages/PagePlacement.h"
#include "platform/Saturate.h"

namespace {
// Value formats: tenths, large font, centred.
constexpr SdValueStyle kWhole{0, 0, 1, 1};
constexpr SdValueStyle kTenths{0, 1, 1, 1};
constexpr SdValueStyle kLeftWhole{0, 0, 1, 0};
constexpr SdValueStyle kLeftTenths{0, 1, 1, 0};
constexpr SdTextStyle kCentredText{1, 1, 0, 0};
constexpr SdTextStyle kLeftText{1, 0, 0, 0};
constexpr double kEngine1X = 17.5;
constexpr double kEngine2X = 67.5;
} // namespace

void DisplayCruise::Initialise(const DisplayContext& context)
{
    Surface = context.Surface;
    SharedRecord = context.SharedRecord;
    PageData = SharedRecord != nullptr ? &SharedRecord->cockpit.SdPageData : nullptr;
    PlaceItems(context);
    PlaceEngineTitle(context);
    PlaceAirTitle(context);
    PlaceEngineLabels(context);
    PlaceFuelUsedValues(context);
    PlaceOilValues(context);
    PlaceVibrationValues(context);
    PlaceCabinValues(context);
    PlaceLandingElevation(context);
    PlaceDeltaP(context);
    PlaceFuselage(context);
    PlaceVsArrow(context);
    PlaceCabinVsDial(context);
}

// The title text starts at the item's top-left: the page's horizontal centre.
void DisplayCruise::PlaceItems(const DisplayContext& context)
{
    Title.SetPlacement(PagePlacement::Of(context, 100, 10, 50, 0));
}

void DisplayCruise::PlaceEngineTitle(const DisplayContext& context)
{
    EngineTitle.SetPlacement(PagePlacement::Of(context, 80, 10, 5, 0));
}

void DisplayCruise::PlaceAirTitle(const DisplayContext& context)
{
    AirTitle.SetPlacement(PagePlacement::Of(context, 80, 10, 5, 45));
}

void DisplayCruise::PlaceEngineLabels(const DisplayContext& context)
{
    const struct {
        double y;
        const char* first;
        const char* second; // null: one text
        bool dashes;
    } kLabels[kLabelCount] = {
        {6, "F.USED", "KG", false}, {20, "OIL", "QT", false}, {30, "N1", nullptr, true},
        {35, "N2", nullptr, true},  {40, "N3", nullptr, true}, {25, "VIB", nullptr, false},
    };
    for (int k = 0; k < kLabelCount; ++k) {
        CenterDash& label = Labels[k];
        label.SetPlacement(PagePlacement::Of(context, 30, 10, 35, kLabels[k].y));
        if (kLabels[k].second != nullptr) {
            label.SetTexts(kLabels[k].first, kLabels[k].second);
            continue;
        }
        label.SetValue(kLabels[k].first);
        if (!kLabels[k].dashes) {
            label.HideDashes();
        }
    }
}

void DisplayCruise::PlaceFuelUsedValues(const DisplayContext& context)
{
    FuelUsed1.SetPlacement(PagePlacement::Of(context, 15, 8, kEngine1X, 10));
    FuelUsed1.SetFormat(kWhole);
    FuelUsed2.SetPlacement(PagePlacement::Of(context, 15, 8, kEngine2X, 10));
    FuelUsed2.SetFormat(kWhole);
    TotalFuelUsed.SetPlacement(PagePlacement::Of(context, 15, 8, 42.5, 14));
    TotalFuelUsed.SetFormat(kWhole);
}

void DisplayCruise::PlaceOilValues(const DisplayContext& context)
{
    Oil1.SetPlacement(PagePlacement::Of(context, 15, 8, kEngine1X, 22));
    Oil1.SetFormat(kTenths);
    Oil2.SetPlacement(PagePlacement::Of(context, 15, 8, kEngine2X, 22));
    Oil2.SetFormat(kTenths);
}

void DisplayCruise::PlaceVibrationValues(const DisplayContext& context)
{
    constexpr double kRows[3] = {33, 38, 43};
    for (int k = 0; k < kVibrationCount; ++k) {
        const double x = k < 3 ? kEngine1X : kEngine2X;
        Vibrations[k].SetPlacement(PagePlacement::Of(context, 15, 10, x, kRows[k % 3]));
        Vibrations[k].SetFormat(kTenths);
    }
}

void DisplayCruise::PlaceCabinValues(const DisplayContext& context)
{
    CabinVsText.SetPlacement(PagePlacement::Of(context, 10, 10, Positions.CabinTextX, 68));
    CabinVsText.SetText("CAB V/S", kLeftText);
    CabinAltitudeText.SetPlacement(PagePlacement::Of(context, 10, 10, Positions.CabinTextX, 78));
    CabinAltitudeText.SetText("CAB ALT", kLeftText);
    CabinVsValue.SetPlacement(PagePlacement::Of(context, 20, 10, Positions.CabinValueX, Positions.CabinVsY));
    CabinVsValue.SetUnits("FT/MN", kLeftWhole);
    CabinAltitudeValue.SetPlacement(
        PagePlacement::Of(context, 20, 10, Positions.CabinValueX, Positions.CabinAltitudeY));
    CabinAltitudeValue.SetUnits("FT", kLeftWhole);
}

void DisplayCruise::PlaceLandingElevation(const DisplayContext& context)
{
    const double y = Positions.LandingElevationY;
    LandingElevationText.SetPlacement(PagePlacement::Of(context, 10, 10, 50, y));
    LandingElevationText.SetText("LDG ELEV", kCentredText);
    ModeText.SetPlacement(PagePlacement::Of(context, 10, 10, 65, y));
    ModeText.SetText("AUTO", kCentredText);
    LandingElevationValue.SetPlacement(PagePlacement::Of(context, 20, 10, 70, y));
    LandingElevationValue.SetUnits("FT", kLeftWhole);
}

void DisplayCruise::PlaceDeltaP(const DisplayContext& context)
{
    const double y = Positions.DeltaPY;
    DeltaTriangle.SetPlacement(PagePlacement::Of(context, 2, 2, Positions.TriangleX, y));
    DeltaTriangle.SetType(SystemTriangle::OutlineUp);
    PText.SetPlacement(PagePlacement::Of(context, 10, 10, Positions.PX, y));
    PText.SetText("P", kCentredText);
    DeltaPValue.SetPlacement(PagePlacement::Of(context, 20, 10, Positions.DeltaPX, y));
    DeltaPValue.SetUnits("PSI", kLeftTenths);
}

void DisplayCruise::PlaceFuselage(const DisplayContext& context)
{
    Fuselage.SetPlacement(PagePlacement::Of(context, 68, 26, 2, 62));
}

void DisplayCruise::PlaceVsArrow(const DisplayContext& context)
{
    VsArrow.SetPlacement(PagePlacement::Of(context, 8, 4, Positions.ArrowX, Positions.ArrowY));
}

// The clearing rectangle: 30 units left of and 5 above the dial's right-edge midpoint, 100 units
// square, scaled to the nearest pixel.
void DisplayCruise::PlaceCabinVsDial(const DisplayContext& context)
{
    VsDial.SetPlacement(PagePlacement::Of(context, 10, 14, Positions.DialX, Positions.DialY));
    VsDial.HideLabels();
    plat::Point edge;
    VsDial.GetRightCentre(edge);
    const int32_t left = plat::SaturatingSubtract(edge.x, VsDial.ScaleValue(30));
    const int32_t top = plat::SaturatingSubtract(edge.y, VsDial.ScaleValue(5));
    const int32_t side = VsDial.ScaleValue(100);
    DialClearRect = plat::Rect{left, top, plat::SaturatingAdd(left, side), plat::SaturatingAdd(top, side)};
}
