#include "base/record/GenericSimSharedMemory.h"
#include "ecam/pages/DisplayCabPressure.h"
#include "ecam/pages/PagePlacement.h"

namespace {
constexpr SdTextStyle kLabel{1, 1, 0, 0};
} // namespace

void DisplayCabPressure::Initialise(const DisplayContext& context)
{
    Surface = context.Surface;
    SharedRecord = context.SharedRecord;
    PageData = SharedRecord != nullptr ? &SharedRecord->cockpit.SdPageData : nullptr;
    PlaceTitle(context);
    PlaceDeltaP(context);
    PlaceCabinVs(context);
    PlaceCabinAltitude(context);
    PlacePressureOutline(context);
    PlaceOutflowValves(context);
    PlaceLandingElevation(context);
    PlacePacks(context);
}

void DisplayCabPressure::PlaceTitle(const DisplayContext& context)
{
    Title.SetPlacement(PagePlacement::Of(context, 100, 10, 0, 0));
}

void DisplayCabPressure::PlaceDeltaP(const DisplayContext& context)
{
    DeltaPGauge.SetPlacement(PagePlacement::Of(context, 20, 28, 10, 12));
}

void DisplayCabPressure::PlaceCabinVs(const DisplayContext& context)
{
    CabinVsGauge.SetPlacement(PagePlacement::Of(context, 20, 28, 40, 12));
}

void DisplayCabPressure::PlaceCabinAltitude(const DisplayContext& context)
{
    CabinAltitudeGauge.SetPlacement(PagePlacement::Of(context, 20, 28, 70, 12));
}

void DisplayCabPressure::PlacePressureOutline(const DisplayContext& context)
{
    Outline.SetPlacement(PagePlacement::Of(context, 80, 30, 10, 45));
}

void DisplayCabPressure::PlaceOutflowValves(const DisplayContext& context)
{
    OutflowValves[0].SetPlacement(PagePlacement::Of(context, 15, 15, 49, 60));
    OutflowValves[0].SetLocation(0);
    OutflowValves[1].SetPlacement(PagePlacement::Of(context, 15, 15, 70, 60));
    OutflowValves[1].SetLocation(1);
}

void DisplayCabPressure::PlaceLandingElevation(const DisplayContext& context)
{
    LandingElevationText.SetPlacement(PagePlacement::Of(context, 10, 10, 40, 1));
    LandingElevationText.SetText("LDG ELEV", kLabel);
    ModeText.SetPlacement(PagePlacement::Of(context, 10, 10, 65, 1));
    ModeText.SetText("AUTO", kLabel);
    LandingElevationValue.SetPlacement(PagePlacement::Of(context, 20, 10, 70, 1));
    LandingElevationValue.SetUnits("FT", SdValueStyle{0, 0, 1, 0});
}

void DisplayCabPressure::PlacePacks(const DisplayContext& context)
{
    constexpr double kX[kPackCount] = {10, 90};
    constexpr const char* kNames[kPackCount] = {"PACK 1", "PACK 2"};
    for (int k = 0; k < kPackCount; ++k) {
        Packs[k].Triangle.SetPlacement(PagePlacement::Of(context, 3, 3, kX[k], 78));
        Packs[k].Label.SetPlacement(PagePlacement::Of(context, 10, 10, kX[k], 82));
        Packs[k].Label.SetText(kNames[k], kLabel);
    }
}
