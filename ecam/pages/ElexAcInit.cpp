#include "app/BaseDisplay.h"
#include "app/EcamColours.h"
#include "base/record/GenericSimSharedMemory.h"
#include "ecam/pages/ElexAc.h"
#include "ecam/pages/PagePlacement.h"


namespace {
void PlaceTriangle(SystemTriangle& triangle, const DisplayContext& context, double x, double y, int32_t shape)
{
    triangle.SetPlacement(PagePlacement::Of(context, 3, 3, x, y));
    triangle.SetType(shape);
}
} // namespace

void ElexAc::Initialise(const DisplayContext& context)
{
    Surface = context.Surface;
    SharedRecord = context.SharedRecord;
    PageData = SharedRecord != nullptr ? &SharedRecord->cockpit.SdPageData : nullptr;
    Title.SetPlacement(PagePlacement::Of(context, 100, 10, 0, 0));
    PlaceBuses(context);
    PlaceGenerators(context);
    PlaceLines(context);
    PlaceTriangles(context);
    PlaceExternalPower(context);
    ApuGenTriangle.SetPlacement(PagePlacement::Of(context, 3, 3, 50.0 - 3.0 / 2.0, ApuGenY - 1.0 - 3.0));
    ApuGenTriangle.SetType(SystemTriangle::OutlineUp);
    PlaceIdgAnchors(Gen1);
    PlaceIdgAnchors(Gen2);
    PlaceStatInv(context);
    PlaceTextAnchors();
}

void ElexAc::PlaceBuses(const DisplayContext& context)
{
    const struct {
        const char* name;
        double x, y;
    } kBusSetUps[kBuses] = {
        {"     AC 1     ", 20, 35},
        {"     AC 2     ", 80, 35},
        {"     AC ESS     ", 50, 18},
    };
    for (int b = 0; b < kBuses; ++b) {
        PagePlacement::Bus(Buses[b], context, kBusSetUps[b].name, kBusSetUps[b].x, kBusSetUps[b].y, true);
    }
}

void ElexAc::PlaceGenerators(const DisplayContext& context)
{
    ApuGenY = 40.0;
    Generators[Gen1].SetPlacement(PagePlacement::Of(context, 16, 20, 12, 50));
    Generators[Gen1].Initialise("GEN 1");
    Generators[ApuGen].SetPlacement(PagePlacement::Of(context, 16, 20, 42, ApuGenY));
    Generators[ApuGen].InitialiseWithFont("APU GEN", 160);
    Generators[Gen2].SetPlacement(PagePlacement::Of(context, 16, 20, 72, 50));
    Generators[Gen2].Initialise("GEN 2");
}

void ElexAc::PlaceLines(const DisplayContext& context)
{
    const struct {
        double x1, y1, x2, y2;
        bool vertical;
    } kLineSetUps[kLines] = {
        {20, 39, 20, 50, true},   {80, 39, 80, 50, true},   {20, 35, 20, 13, true},   {20, 13, 50, 13, false},
        {80, 35, 80, 13, true},   {80, 13, 50, 13, false},  {37, 62, 37, 25, true},   {62, 62, 62, 25, true},
        {50, 37, 50, 25, true},   {20, 25, 20, 34, true},   {80, 25, 80, 34, true},   {20, 25, 37, 25, false},
        {37, 25, 80, 25, false},  {20, 25, 62, 25, false},  {80, 25, 62, 25, false},  {20, 25, 50, 25, false},
        {80, 25, 50, 25, false},  {20, 25, 80, 25, false},  {50, 18, 50, 9, true},
    };
    for (int k = 0; k < kLines; ++k) {
        const auto& l = kLineSetUps[k];
        PagePlacement::LineByPercent(Lines[k], context, l.x1, l.y1, l.x2, l.y2, l.vertical);
    }
}

void ElexAc::PlaceTriangles(const DisplayContext& context)
{
    PlaceTriangle(TrTriangles[Tr1], context, 25, 31.5, SystemTriangle::OutlineUp);
    TrTriangles[Tr1].SetLabelPlaced("TR 1", true);
    PlaceTriangle(TrTriangles[Tr2], context, 75, 31.5, SystemTriangle::OutlineUp);
    TrTriangles[Tr2].SetLabelPlaced("TR 2", true);
    PlaceTriangle(TrTriangles[ApuTr], context, 85, 31.5, SystemTriangle::OutlineUp);
    TrTriangles[ApuTr].SetLabelsPlaced("APU", "TR", true);
    PlaceTriangle(TrTriangles[EssTr], context, 50.0 - 3.0 / 2.0, 4.5, SystemTriangle::OutlineUp);
    TrTriangles[EssTr].SetLabelPlaced("ESS TR", true);
    PlaceTriangle(EmerGenTriangle, context, 40, 9, SystemTriangle::OutlineRight);
    plat::Point left;
    EmerGenTriangle.GetLeftCentre(left);
    EmerGenPoint = plat::Point{left.x - EmerGenTriangle.ScaleValue(120), left.y - EmerGenTriangle.ScaleValue(10)};
}

void ElexAc::PlaceExternalPower(const DisplayContext& context)
{
    ExtBoxes[ExtB].SetPlacement(PagePlacement::Of(context, 12, 12, 32, 65));
    ExtBoxes[ExtB].Initialise(PowerSourceSetUp("EXT B", 160));
    ExtBoxes[ExtA].SetPlacement(PagePlacement::Of(context, 12, 12, 68.0 - 12.0, 65));
    ExtBoxes[ExtA].Initialise(PowerSourceSetUp("EXT A", 160));
    PlaceTriangle(ExtTriangles[ExtA], context, 62.0 - 3.0 / 2.0, 65.0 - 3.0, SystemTriangle::OutlineUp);
    PlaceTriangle(ExtTriangles[ExtB], context, 37.0 - 3.0 / 2.0, 65.0 - 3.0, SystemTriangle::OutlineUp);
}

void ElexAc::PlaceIdgAnchors(GeneratorId id)
{
    const Generator& gen = Generators[id];
    plat::Point b;
    gen.GetBottomCentre(b);
    const int32_t across = b.x + gen.ScaleValue(40);
    plat::Point* a = IdgAnchors[id == Gen1 ? 0 : 1];
    a[IdgLabel] = plat::Point{b.x, b.y + gen.ScaleValue(7)};
    a[IdgNumber] = plat::Point{across, b.y + gen.ScaleValue(7)};
    a[IdgTemperature] = plat::Point{b.x, b.y + gen.ScaleValue(37)};
    a[IdgUnit] = plat::Point{across, b.y + gen.ScaleValue(37)};
    a[IdgRise] = plat::Point{b.x, b.y + gen.ScaleValue(67)};
    a[IdgRiseText] = plat::Point{across, b.y + gen.ScaleValue(67)};
    a[IdgStatus] = plat::Point{b.x, b.y + gen.ScaleValue(97)};
}

void ElexAc::PlaceStatInv(const DisplayContext& context)
{
    StatInvBox.SetPlacement(PagePlacement::Of(context, 12, 12, 60.0 + 3.0, 9.0 - 2.0));
    StatInvBox.Initialise(PowerSourceSetUp("STAT INV", 160));
    PlaceTriangle(StatInvTriangle, context, 60, 9, SystemTriangle::OutlineLeft);
    PagePlacement::LineByPercent(StatInvLine, context, 60, 10.5, 50, 10.5, false);
}

void ElexAc::PlaceTextAnchors()
{
    plat::Point apu;
    Generators[ApuGen].GetBottomCentre(apu);
    CommercialPoint = plat::Point{apu.x, IdgAnchors[0][IdgStatus].y + Generators[ApuGen].ScaleValue(5)};
    Buses[AcEss].GetRightCentre(ShedPoint);
    plat::Point left;
    Buses[AcEss].GetLeftCentre(left);
    const int32_t width = Surface != nullptr ? Surface->GetTextWidth(160, "LND RCVRY ") : 0;
    LandRecoveryPoint = plat::Point{left.x - width, left.y};
}
