#include "app/EcamColours.h"
#include "base/record/GenericSimSharedMemory.h"
#include "ecam/a320/Elex.h"
#include "ecam/a320/ItemEdges.h"
#include "ecam/pages/PagePlacement.h"

namespace {
constexpr double kBatterySize = 13.7;
constexpr double kGeneratorWidth = 16;
constexpr double kGeneratorHeight = 18;
constexpr double kTriangleSize = 3.5;

} // namespace

void Elex::Initialise(const DisplayContext& context)
{
    Surface = context.Surface;
    SharedRecord = context.SharedRecord;
    PageData = SharedRecord != nullptr ? &SharedRecord->cockpit.SdPageData : nullptr;
    Title.SetPlacement(PagePlacement::Of(context, 100, 10, 0, 0));
    Batteries[0].SetPlacement(PagePlacement::Of(context, kBatterySize, kBatterySize, 20, 1));
    Batteries[0].SetName("BAT 1");
    Batteries[1].SetPlacement(PagePlacement::Of(context, kBatterySize, kBatterySize, 66, 1));
    Batteries[1].SetName("BAT 2");
    const struct {
        const char* name;
        double x, y;
    } kBusAt[kBuses] = {
        {"    DC 1    ", 12, 17}, {"    DC 2    ", 88, 17}, {"  DC BAT   ", 50, 7},  {"  DC ESS   ", 50, 24},
        {" AC ESS  ", 50, 50},    {"    AC 1   ", 12, 50},  {"    AC 2   ", 88, 50},
    };
    for (int b = 0; b < kBuses; ++b) {
        PagePlacement::Bus(Buses[b], context, kBusAt[b].name, kBusAt[b].x, kBusAt[b].y, true);
    }
    PlaceBoxes(context);
    PlaceIdgAnchors(0);
    PlaceIdgAnchors(1);
    Ext.SetPlacement(PagePlacement::Of(context, 12, 12, 63, 65));
    Ext.Initialise(PowerSourceSetUp("EXT", 213));
    EmerGen.SetPlacement(PagePlacement::Of(context, 22, 12, 53, 33.5));
    EmerGen.SetHorizontalOffset(1, Units(30));
    EmerGen.Initialise(PowerSourceSetUp("EMER GEN", 213));
    EmerTriangle.SetPlacement(PagePlacement::Of(context, kTriangleSize, kTriangleSize, 53, 39.5));
    EmerTriangle.SetType(SystemTriangle::OutlineDown);
    const plat::Point emerLeft = LeftCentreOf(EmerGen);
    const int32_t notchBottom = BottomCentreOf(EmerGen).y + Units(2);
    EmerNotch =
        plat::Rect{emerLeft.x - Units(2), notchBottom - Units(60), emerLeft.x - Units(2) + Units(40), notchBottom};
    PlaceLines(context);
    PlaceTextAnchors();
}

// TR 1 and TR 2 centred under DC 1 and DC 2; the generators; the APU GEN triangle just above its
// box; ESS TR with its triangle and the connector rectangle right of it.
void Elex::PlaceBoxes(const DisplayContext& context)
{
    Trs[0].SetPlacement(PagePlacement::Of(context, kBatterySize, kBatterySize, 12 - kBatterySize / 2, 30));
    Trs[0].SetName("TR 1");
    Trs[1].SetPlacement(PagePlacement::Of(context, kBatterySize, kBatterySize, 88 - kBatterySize / 2, 30));
    Trs[1].SetName("TR 2");
    Generators[Gen1].SetPlacement(PagePlacement::Of(context, kGeneratorWidth, kGeneratorHeight, 4, 60));
    Generators[Gen1].Initialise("GEN 1");
    Generators[ApuGen].SetPlacement(PagePlacement::Of(context, kGeneratorWidth, kGeneratorHeight, 42, ApuGenY));
    Generators[ApuGen].InitialiseWithFont("APU GEN", kSmallFont);
    Generators[Gen2].SetPlacement(PagePlacement::Of(context, kGeneratorWidth, kGeneratorHeight, 80, 60));
    Generators[Gen2].Initialise("GEN 2");
    ApuTriangle.SetPlacement(
        PagePlacement::Of(context, kTriangleSize, kTriangleSize, 48.25, ApuGenY - 1 - kTriangleSize));
    ApuTriangle.SetType(SystemTriangle::OutlineUp);
    EssTr.SetPlacement(PagePlacement::Of(context, kBatterySize, kBatterySize, 29, 33.5));
    EssTr.SetName("ESS TR");
    EssTrTriangle.SetPlacement(PagePlacement::Of(context, kTriangleSize, kTriangleSize, 44, 28.5));
    EssTrTriangle.SetType(SystemTriangle::OutlineUp);
    const int32_t left = RightCentreOf(EssTr).x - Units(2);
    const int32_t top = TopCentreOf(EssTr).y;
    EssTrConnector = plat::Rect{left, top, left + Units(40), top + Units(35)};
}

// Both blocks on the row just below their generator; the IDG 2 block mirrors most of IDG 1's.
void Elex::PlaceIdgAnchors(int side)
{
    const Generator& g = Generators[side == 0 ? Gen1 : Gen2];
    const plat::Point left = LeftCentreOf(g);
    const plat::Point bottom = BottomCentreOf(g);
    const int32_t row = bottom.y + Units(6);
    plat::Point* a = IdgAnchors[side];
    const int32_t label = left.x + Units(side == 0 ? 15 : 20);
    a[IdgLabel] = plat::Point{label, row};
    a[IdgNumber] = plat::Point{label + Units(40), row};
    a[IdgUnit] = plat::Point{side == 0 ? label + Units(70) : label - Units(60), row};
    a[IdgTemperature] = plat::Point{side == 0 ? label + Units(120) : label - Units(100), row};
    a[IdgStatus] = plat::Point{side == 0 ? left.x - Units(10) : left.x, bottom.y + Units(32)};
    a[IdgRiseText] = plat::Point{side == 0 ? bottom.x + Units(100) : bottom.x - Units(150), bottom.y + Units(55)};
    a[IdgRise] = plat::Point{a[IdgRiseText].x + (side == 0 ? -Units(40) : Units(100)), a[IdgRiseText].y};
}

void Elex::PlaceLines(const DisplayContext& c)
{
    const plat::Point dcBatLeft = LeftCentreOf(Buses[DcBat]);
    const plat::Point dcBatRight = RightCentreOf(Buses[DcBat]);
    const int32_t dcBatBottom = BottomCentreOf(Buses[DcBat]).y;
    const int32_t quarter = 4 * (dcBatRight.x - dcBatLeft.x) / 15;
    const plat::Point p1{dcBatLeft.x + quarter, dcBatBottom};
    const plat::Point p2{dcBatRight.x - quarter, dcBatBottom};
    const plat::Point ac1Top = TopCentreOf(Buses[Ac1]);
    const plat::Point ac1Bottom = BottomCentreOf(Buses[Ac1]);
    const plat::Point ac2Top = TopCentreOf(Buses[Ac2]);
    const plat::Point ac2Bottom = BottomCentreOf(Buses[Ac2]);
    const int32_t xL = ac1Top.x + (RightCentreOf(Buses[Ac1]).x - ac1Top.x) / 2;
    const int32_t yL = ac1Bottom.y + (TopCentreOf(Generators[Gen1]).y - ac1Bottom.y) / 2;
    const int32_t xR = ac2Top.x + (LeftCentreOf(Buses[Ac2]).x - ac2Top.x) / 2;
    const int32_t yR = ac2Bottom.y + (TopCentreOf(Generators[Gen2]).y - ac2Bottom.y) / 2;
    const int32_t dc1Y = RightCentreOf(Buses[Dc1]).y;
    const int32_t dc2Y = LeftCentreOf(Buses[Dc2]).y;
    const int32_t apuX = TopCentreOf(ApuTriangle).x;
    const int32_t extX = TopCentreOf(Ext).x;
    const plat::Point essTrTriangle = BottomCentreOf(EssTrTriangle);
    const int32_t acEssTop = TopCentreOf(Buses[AcEss]).y;
    const int32_t emerY = LeftCentreOf(EmerGen).y - Units(30);
    const struct {
        plat::Point from, to;
        bool vertical;
    } kLineAt[kLines] = {
        {BottomCentreOf(Buses[Dc1]), TopCentreOf(Trs[0]), true},
        {ac1Top, BottomCentreOf(Trs[0]), true},
        {ac1Bottom, TopCentreOf(Generators[Gen1]), true},
        {BottomCentreOf(Buses[Dc2]), TopCentreOf(Trs[1]), true},
        {ac2Top, BottomCentreOf(Trs[1]), true},
        {ac2Bottom, TopCentreOf(Generators[Gen2]), true},
        {RightCentreOf(Buses[Ac1]), LeftCentreOf(Buses[AcEss]), false},
        {LeftCentreOf(Buses[Ac2]), RightCentreOf(Buses[AcEss]), false},
        {dcBatLeft, {RightCentreOf(Batteries[0]).x, dcBatLeft.y}, false},
        {dcBatRight, {LeftCentreOf(Batteries[1]).x, dcBatRight.y}, false},
        {p1, {p1.x, dc1Y}, true},
        {{p1.x, dc1Y}, RightCentreOf(Buses[Dc1]), false},
        {p2, {p2.x, dc2Y}, true},
        {{p2.x, dc2Y}, LeftCentreOf(Buses[Dc2]), false},
        {{p1.x, dc1Y}, {p1.x, TopCentreOf(Buses[DcEss]).y}, true},
        {{xL, yL}, {xR, yR}, false},
        {{xL, yL}, {apuX, yL}, false},
        {{apuX, yL}, {extX, yL}, false},
        {{extX, yL}, {xR, yL}, false},
        {{xL, yL}, {xL, ac1Bottom.y}, true},
        {{xR, yR}, {xR, ac2Bottom.y}, true},
        {{xL, yL}, {ac1Bottom.x, yL}, false},
        {{xR, yL}, {ac2Bottom.x, yL}, false},
        {TopCentreOf(ApuTriangle), {apuX, yR}, true},
        {TopCentreOf(Ext), {extX, yL}, true},
        {{TopCentreOf(EssTr).x + Units(94), emerY}, {LeftCentreOf(EmerGen).x, emerY}, false},
        {BottomCentreOf(EmerTriangle), TopCentreOf(Buses[AcEss]), true},
        {essTrTriangle, {essTrTriangle.x, acEssTop}, true},
        {{essTrTriangle.x, TopCentreOf(EssTr).y}, essTrTriangle, true},
    };
    for (int l = 0; l < kLines; ++l) {
        PagePlacement::Line(Lines[l], c, kLineAt[l].from, kLineAt[l].to, kLineAt[l].vertical);
    }
}

void Elex::PlaceTextAnchors()
{
    TextAnchors[DcEssShed] = BottomCentreOf(Buses[DcEss]);
    TextAnchors[AcEssShed] = BottomCentreOf(Buses[AcEss]);
    const int32_t vry = Surface != nullptr ? Surface->GetTextWidth(kSmallFont, "VRY") : 0;
    const int32_t height = Surface != nullptr ? Surface->GetTextHeight(kSmallFont, "LND RCVRY ") : 0;
    TextAnchors[LandRecovery] =
        plat::Point{BottomCentreOf(Buses[AcEss]).x - vry, BottomCentreOf(Buses[DcEss]).y + height};
    const plat::Point gen1 = RightCentreOf(Generators[Gen1]);
    TextAnchors[Galley] = plat::Point{gen1.x + Units(20), gen1.y};
    TextAnchors[GalleyShed] = plat::Point{gen1.x + Units(20), gen1.y + Units(40)};
}
