#include "app/EcamColours.h"
#include "app/TextRecord.h"
#include "base/numerics/HostValue.h"
#include "base/text/CRevisionGroup.h"
#include "ecam/a320/A321_FuelPage.h"
#include "ecam/pages/PageText.h"

namespace {
const char* const kRevisions[] = {
    "%Z% A320_Fuel QX-P-0001-09 A321_FuelPageUpdate.cpp $Revision: 1.2 $",
};
CRevisionGroup g_revisions("A321_FuelPageUpdate", kRevisions);

constexpr int32_t kOuterBoxPen = 5;
constexpr int32_t kInnerBoxPen = 1;
constexpr uint32_t kClosed = 4;
} // namespace

void A321_FuelPage::RegisterUpdateRevision() { g_revisions.Register(); }

void A321_FuelPage::Update(const A320FuelPageData* fuel)
{
    if (Surface == nullptr || fuel == nullptr) {
        return;
    }
    Title.DrawTitle("FUEL", true);
    Outline321.Draw();
    DrawQuantities(*fuel);
    DrawPumps(*fuel);
    DrawValves(*fuel);
    DrawA321Lines(*fuel);
    DrawFuelUsed(*fuel);
    DrawTemperatures(*fuel);
    DrawApu(*fuel);
    DrawFob(*fuel);
    DrawFuelFlow(*fuel);
}

void A321_FuelPage::DrawValves(const A320FuelPageData& fuel)
{
    Valves[Engine1Valve].SetState(static_cast<int32_t>(fuel.Engine1Valve));
    Valves[Engine2Valve].SetState(static_cast<int32_t>(fuel.Engine2Valve));
    Valves[CrossfeedValve].SetFromPositionCode(static_cast<int32_t>(fuel.CrossfeedValve));
}

void A321_FuelPage::DrawA321Lines(const A320FuelPageData& fuel)
{
    for (Line l : {Engine1Feed, CentreFeedLeft, Engine2Feed, CentreFeedRight, LeftCrossfeedRun, RightCrossfeedRun}) {
        Lines[l].Draw(EcamGreen);
    }
    for (SystemLine& link : PumpLinks) {
        link.Draw(EcamGreen);
    }
    Lines[Engine1Supply].DrawIf(EcamGreen, fuel.Engine1Valve != kClosed);
    Lines[Engine2Supply].DrawIf(EcamGreen, fuel.Engine2Valve != kClosed);
    Lines[CrossfeedLeft].DrawIf(EcamGreen, fuel.CrossfeedValve != kClosed);
    Lines[CrossfeedRight].DrawIf(EcamGreen, fuel.CrossfeedValve != kClosed);
}

void A321_FuelPage::DrawFuelUsed(const A320FuelPageData& fuel)
{
    FuelUsed[0].Draw(HostValue::NonNegative(fuel.FuelUsed1.Value), fuel.FuelUsed1.Status);
    FuelUsed[1].Draw(HostValue::NonNegative(fuel.FuelUsed2.Value), fuel.FuelUsed2.Status);
    DrawEngineNumbers(fuel);
    DrawA321Text(FuelUsedTitle, "F.USED", EcamWhite, TextFont213 | TextCentred);
    DrawA321Text(FuelUsedSum, "1+2", EcamWhite, TextFont213 | TextCentred);
    DrawA321Text(FuelUsedUnits, UnitsText(fuel), EcamCyan, TextFont160 | TextCentred);
    for (const LineRecord& bracket : Brackets) {
        Surface->DrawLine(&bracket, BracketWidth, EcamWhite);
    }
}

void A321_FuelPage::DrawApu(const A320FuelPageData& fuel)
{
    DrawText(ApuLabel, "APU", EcamWhite, TextFont213);
    ApuSymbol.Draw(fuel.ApuValve != 0 ? EcamWhite : EcamGreen);
}

void A321_FuelPage::DrawFob(const A320FuelPageData& fuel)
{
    DrawBox(OuterBox, kOuterBoxPen, EcamWhite);
    Fob.Draw(HostValue::NonNegative(fuel.Fob.Value), fuel.Fob.Status);
    DrawText(FobLabel, "FOB   :", EcamWhite, TextFont213);
    DrawA321Text(FobUnits, UnitsText(fuel), EcamCyan, TextFont160);
    if (fuel.Fob.Status == 1) {
        DrawBox(InnerBox, kInnerBoxPen, EcamAmber);
    }
}

void A321_FuelPage::DrawFuelFlow(const A320FuelPageData& fuel)
{
    DrawA321Text(FuelFlowTitle, "F.FLOW", EcamWhite, TextFont160);
    DrawA321Text(FuelFlowSum, "1+2    :", EcamWhite, TextFont160);
    DrawA321Text(FuelFlowUnits, FlowUnitsText(fuel), EcamCyan, TextFont160);
    if (fuel.TotalFuelFlow.Status != 0) {
        return;
    }
    DrawValueAt(A321Texts[FuelFlowValue], fuel.TotalFuelFlow.Value, TextFont160, EcamWhite);
}

void A321_FuelPage::DrawA321Text(A321Text t, const char* text, plat::Colour colour, uint16_t flags)
{
    PageText::Draw(Surface, A321Texts[t], text, colour, flags);
}
