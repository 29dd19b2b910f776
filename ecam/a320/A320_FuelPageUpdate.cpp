#include "app/EcamColours.h"
#include "app/TextRecord.h"
#include "base/numerics/HostValue.h"
#include "base/record/GenericSimSharedMemory.h"
#include "base/text/CRevisionGroup.h"
#include "ecam/a320/A320_FuelPage.h"

namespace {
const char* const kRevisions[] = {
    "%Z% A320_Fuel QX-P-0001-09 A320_FuelPageUpdate.cpp $Revision: 1.1 $",
};
CRevisionGroup g_revisions("A320_FuelPageUpdate", kRevisions);

constexpr int32_t kOuterBoxPen = 5;
constexpr int32_t kInnerBoxPen = 1;
constexpr uint32_t kCrossfeedOpen = 3;
constexpr uint32_t kPumpFeeding = 1;
constexpr int32_t kBoxedStatus = 4;
} // namespace

void A320_FuelPage::RegisterUpdateRevision() { g_revisions.Register(); }

void A320_FuelPage::Update(const A320FuelPageData* fuel)
{
    if (Surface == nullptr || fuel == nullptr) {
        return;
    }
    Title.DrawTitle("FUEL", true);
    Outline.Draw();
    DrawQuantities(*fuel);
    DrawPumps(*fuel);
    DrawValves(*fuel);
    DrawLines(*fuel);
    DrawFob(*fuel);
    DrawFuelUsed(*fuel);
    DrawLabels(*fuel);
    DrawTemperatures(*fuel);
    DrawTransferValve(0, fuel->TransferValve[0]);
    DrawTransferValve(1, fuel->TransferValve[1]);
}

void A320_FuelPage::DrawQuantities(const A320FuelPageData& fuel)
{
    for (int k = 0; k < kTanks; ++k) {
        const bool boxed = fuel.Quantity[k].Status == kBoxedStatus;
        DrawValueAt(TankPoints[k], fuel.Quantity[k].Value,
                    static_cast<uint16_t>(TextCentred | TextFont213 | (boxed ? TextBoxed : 0)), EcamAmber);
    }
}

void A320_FuelPage::DrawPumps(const A320FuelPageData& fuel)
{
    for (int k = 0; k < kPumps; ++k) {
        Pumps[k].Draw(static_cast<int32_t>(fuel.PumpState[k]));
    }
}

void A320_FuelPage::DrawValves(const A320FuelPageData& fuel)
{
    Valves[Engine1Valve].SetState(static_cast<int32_t>(fuel.Engine1Valve));
    Valves[Engine2Valve].SetState(static_cast<int32_t>(fuel.Engine2Valve));
    Valves[ApuValve].SetState(static_cast<int32_t>(fuel.ApuValve));
    Valves[CrossfeedValve].SetFromPositionCode(static_cast<int32_t>(fuel.CrossfeedValve));
}

void A320_FuelPage::DrawLines(const A320FuelPageData& fuel)
{
    for (SystemLine& manifold : Manifolds) {
        manifold.Draw(EcamBlue);
    }
    for (Line l : {Engine1Feed, CentreFeedLeft, LeftCrossfeedRun, ApuFeedLine, Engine2Feed, CentreFeedRight,
                   RightCrossfeedRun}) {
        Lines[l].Draw(EcamGreen);
    }
    Lines[ApuSupply].Draw(fuel.ApuValve == 0 && fuel.ApuFeed == 1 ? EcamGreen : EcamAmber);
    const Line kPumpLines[kPumps] = {PumpL1Line, PumpL2Line, PumpC1Line, PumpC2Line, PumpR1Line, PumpR2Line};
    for (int k = 0; k < kPumps; ++k) {
        Lines[kPumpLines[k]].DrawIf(EcamGreen, fuel.PumpState[k] == kPumpFeeding);
    }
    Lines[CrossfeedLeft].DrawIf(EcamGreen, fuel.CrossfeedValve == kCrossfeedOpen);
    Lines[CrossfeedRight].DrawIf(EcamGreen, fuel.CrossfeedValve == kCrossfeedOpen);
    Lines[Engine1Supply].Draw(fuel.Engine1Supply != 0 ? EcamGreen : EcamAmber);
    Lines[Engine2Supply].Draw(fuel.Engine2Supply != 0 ? EcamGreen : EcamAmber);
}

// Status 1, the degraded form: the value at the item's corner as a plain record, no label, and the
// amber inner box.
void A320_FuelPage::DrawFob(const A320FuelPageData& fuel)
{
    DrawBox(OuterBox, kOuterBoxPen, EcamWhite);
    if (fuel.Fob.Status != 1) {
        Fob.Draw(HostValue::NonNegative(fuel.Fob.Value), fuel.Fob.Status);
        DrawText(FobLabel, "FOB", EcamWhite, TextFont213);
        return;
    }
    DrawValueAt(plat::Point{Fob.GetRect().left, Fob.GetRect().top}, fuel.Fob.Value, 0, EcamWhite);
    DrawBox(InnerBox, kInnerBoxPen, EcamAmber);
}

void A320_FuelPage::DrawFuelUsed(const A320FuelPageData& fuel)
{
    DrawText(FuelUsed1Label, "F-USED", EcamWhite, TextFont213);
    DrawText(FuelUsed2Label, "F-USED", EcamWhite, TextFont213);
    DrawEngineNumbers(fuel);
    FuelUsed[0].Draw(HostValue::NonNegative(fuel.FuelUsed1.Value), fuel.FuelUsed1.Status);
    FuelUsed[1].Draw(HostValue::NonNegative(fuel.FuelUsed2.Value), fuel.FuelUsed2.Status);
}

void A320_FuelPage::DrawLabels(const A320FuelPageData& fuel)
{
    DrawText(LeftLabel, "LEFT", EcamWhite, TextFont213);
    DrawText(RightLabel, "RIGHT", EcamWhite, TextFont213);
    DrawText(ApuLabel, "APU", EcamWhite, TextFont213);
    DrawText(CentreLabel, "CTR", EcamWhite, TextFont213);
    DrawText(UnitsLabel, UnitsText(fuel), EcamCyan, TextFont160);
}

void A320_FuelPage::DrawTemperatures(const A320FuelPageData& fuel)
{
    const int kTank[kTemperatures] = {0, 1, 3, 4};
    for (int k = 0; k < kTemperatures; ++k) {
        const SdStatusValue& t = fuel.Temperature[kTank[k]];
        DrawTemperature(k, t.Value, t.Status);
    }
    DegreeMarks[0].DrawDegreesC(EcamCyan);
    DegreeMarks[1].DrawDegreesC(EcamCyan);
}

void A320_FuelPage::DrawTemperature(int k, float value, int32_t state)
{
    const int32_t status = TemperatureStatus(state);
    if (status < 0) {
        return;
    }
    DisplaySdValue& item = Temperatures[Index(k, kTemperatures)];
    if (state == 3) {
        item.DrawWithCornerMark(value, status, SharedRecord != nullptr && SharedRecord->control.FlashPhase != 0);
    } else {
        item.Draw(value, status);
    }
}

void A320_FuelPage::DrawTransferValve(int side, int32_t state)
{
    A320FuelXfr& valve = TransferValves[Index(side, 2)];
    if (state == 1 || state == 2) {
        valve.DrawOpen(EcamGreen);
    } else {
        valve.DrawClosed(state == 4 ? EcamGreen : EcamAmber);
    }
}
