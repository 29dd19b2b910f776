#include "ecam/a320/A320_SdBleed.h"
#include "ecam/pages/PagePlacement.h"
#include "platform/Saturate.h"

namespace {
// Page units.
constexpr double kCentreX = 400;
constexpr double kPortY = 660;
constexpr double kEngineNumberSpacing = 140;
constexpr double kEngineNumberY = 550;
constexpr int32_t kApuLabelGap = 10;
// Percent: centred on 30, 50 and 70 %.
constexpr double kSupplyTriangleSize = 3;
constexpr double kSupplyTriangleX[A320_SdBleed::kSupplyTriangles] = {30, 50, 70};
constexpr double kSupplyTriangleY = 2;
} // namespace

void A320_SdBleed::Initialise(const DisplayContext& context)
{
    KeepContext(context);
    PlaceEngineLabels();
    PlaceTitle(context);
    PlaceEngineValves(context);
    PlaceBoxes(context);
    PlaceLowerValve(context);
    PlaceBoxValveSymbols(context);
    PlaceEngineBleedLines(context);
    PlaceBoxValves(context);
    PlaceCentreValve(context);
    PlaceCentreValveLine(context);
    PlacePackItems(context);
    PlacePacks(context);
    PlaceSupplyTriangles(context);
    PlaceCentreTriangle(context);
    PlaceLowerDucts(context);
    PlaceRamAirValve(context);
    // The APU label 10 units below the valve, scaled to the nearest pixel.
    plat::Point bottom;
    ApuValve.GetBottomCentre(bottom);
    ApuAnchor = plat::Point{bottom.x, plat::SaturatingAdd(bottom.y, ApuValve.ScaleValue(kApuLabelGap))};
    PlaceAntiIce(context);
}

// The ports one and three half-spacings either side of the centre, the engine numbers 140 units.
void A320_SdBleed::PlaceEngineLabels()
{
    LabelHalfSpacing = kLabelHalfSpacing;
    const double half = LabelHalfSpacing;
    LabelAnchors[Ip1] = PagePoint(kCentreX - 3 * half, kPortY);
    LabelAnchors[Hp1] = PagePoint(kCentreX - half, kPortY);
    LabelAnchors[Hp2] = PagePoint(kCentreX + half, kPortY);
    LabelAnchors[Ip2] = PagePoint(kCentreX + 3 * half, kPortY);
    LabelAnchors[Engine1] = PagePoint(kCentreX - kEngineNumberSpacing, kEngineNumberY);
    LabelAnchors[Engine2] = PagePoint(kCentreX + kEngineNumberSpacing, kEngineNumberY);
}

void A320_SdBleed::PlaceSupplyTriangles(const DisplayContext& context)
{
    for (int k = 0; k < kSupplyTriangles; ++k) {
        OutletTriangles[k].SetPlacement(PagePlacement::Of(context, kSupplyTriangleSize, kSupplyTriangleSize,
                                                          kSupplyTriangleX[k] - kSupplyTriangleSize / 2,
                                                          kSupplyTriangleY));
        OutletTriangles[k].SetType(SystemTriangle::OutlineUp);
    }
}
