#include "app/BaseDisplay.h"
#include "base/numerics/HostValue.h"
#include "app/EcamColours.h"
#include "app/ValueRecord.h"
#include "base/text/TextFunctions.h"
#include "ecam/pages/DisplayFuel.h"
#include "ecam/pages/PageText.h"

#include <cmath>

namespace {
constexpr uint32_t kTrimClosedCode = 4;
} // namespace

void DisplayFuel::Update()
{
    if (Surface == nullptr || PageData == nullptr) {
        return;
    }
    const SdFuelView& fuel = PageData->Fuel;
    Title.DrawTitle("FUEL", true);
    Outline.Draw();
    for (int k = 0; k < kPumps; ++k) {
        Pumps[k].Draw(static_cast<int32_t>(fuel.PumpWords[kPumpWord[k]]));
    }
    DrawValves(fuel);
    DrawTanks(fuel);
    DrawFeedLines(fuel);
    DrawText(ApuLabel, "APU", EcamWhite, TextFont160);
    Arrows[ApuArrow].Draw(fuel.ApuFed != 0 ? EcamGreen : EcamWhite);
    DrawFuelValues(fuel);
    DrawAuxiliary(fuel);
    DrawOuterTransfer(LeftOuterArrow, fuel.OuterTransfer[0], SystemTriangle::FilledRight);
    DrawOuterTransfer(RightOuterArrow, fuel.OuterTransfer[1], SystemTriangle::FilledLeft);
    DrawTrimTransfer(fuel);
    DrawCentreTransfer(fuel.CentreTransfer);
    DrawJettison(fuel.Jettisons[0], LeftJettisonArrow, LeftJettisonLine, LeftJettisonText);
    DrawJettison(fuel.Jettisons[1], RightJettisonArrow, RightJettisonLine, RightJettisonText);
}

void DisplayFuel::DrawValves(const SdFuelView& fuel)
{
    Valves[Engine1Valve].State = fuel.FeedValveOpen[0] != 0 ? 0 : 4;
    Valves[Engine2Valve].State = fuel.FeedValveOpen[1] != 0 ? 0 : 4;
    const bool trimBothClosed = fuel.ForwardTransfer == kTrimClosedCode && fuel.AftTransfer == kTrimClosedCode;
    const bool trimOpen = (fuel.ApuFed != 0 || !trimBothClosed) && fuel.TrimPipeHeldClosed == 0;
    Valves[TrimPipeValve].State = trimOpen ? 0 : 1;
    Valves[CrossfeedValve].State = CrossfeedState(fuel.CrossfeedCode, Valves[CrossfeedValve].State);
    for (Valve v : {Engine1Valve, Engine2Valve, TrimPipeValve, CrossfeedValve}) {
        Valves[v].Symbol.SetState(Valves[v].State);
    }
}

void DisplayFuel::DrawTanks(const SdFuelView& fuel)
{
    // A quantity below zero is no number, and so is a sum with one.
    float q[SdFuelView::kTanks];
    for (int k = 0; k < SdFuelView::kTanks; ++k) {
        q[k] = HostValue::NonNegative(fuel.Tanks[k].Value);
    }
    const float kShown[SdFuelView::kTanks] = {
        q[0], q[1] + q[2], q[2], q[3], q[4] + q[5], q[5], q[6], q[7],
    };
    for (int k = 0; k < SdFuelView::kTanks; ++k) {
        const bool small = k == 2 || k == 5;
        ValueRecord record;
        record.X = TankPoints[k].x;
        record.Y = TankPoints[k].y;
        record.Value = std::trunc(kShown[k]);
        record.Status = fuel.Tanks[k].Status;
        record.Background = EcamBlack;
        record.Flags = static_cast<uint16_t>(TextCentred | (small ? TextFont160 : TextFont213));
        record.LineColour = EcamWhite;
        Surface->DrawValueRecord(&record);
    }
}

void DisplayFuel::DrawFeedLines(const SdFuelView& fuel)
{
    plat::Colour feed[kPumps];
    bool anyFeeds = false;
    for (int k = 0; k < kPumps; ++k) {
        feed[k] = FeedColour(fuel.PumpWords[kPumpWord[k]]);
        anyFeeds = anyFeeds || feed[k] != EcamBlack;
    }
    const auto draw = [this](Line line, plat::Colour colour) {
        if (colour != EcamBlack) {
            Lines[line].Draw(colour);
        }
    };
    draw(Pump6Drop, feed[6]);
    draw(Pump7Drop, feed[7]);
    draw(Pump1Riser, feed[1]);
    draw(Pump2Riser, feed[2]);
    draw(LeftCollectorInner, feed[2]);
    draw(Pump0Riser, feed[0]);
    draw(LeftCollectorOuter, feed[0]);
    const bool leftFeeds = feed[0] != EcamBlack || feed[1] != EcamBlack || feed[2] != EcamBlack;
    draw(LeftEngineFeed, leftFeeds ? EcamGreen : EcamBlack);
    draw(Pump4Riser, feed[4]);
    draw(Pump5Riser, feed[5]);
    draw(RightCollectorInner, feed[5]);
    draw(Pump3Riser, feed[3]);
    draw(RightCollectorOuter, feed[3]);
    const bool rightFeeds = feed[3] != EcamBlack || feed[4] != EcamBlack || feed[5] != EcamBlack;
    draw(RightEngineFeed, rightFeeds ? EcamGreen : EcamBlack);
    const int32_t cross = Valves[CrossfeedValve].State;
    const plat::Colour crossColour = cross == 1 ? EcamGreen : cross == 5 ? EcamAmber : EcamBlack;
    if (crossColour == EcamBlack || !anyFeeds) {
        return;
    }
    draw(CrossfeedLeft, crossColour);
    draw(CrossfeedRight, crossColour);
    draw(CrossfeedToEngine1, leftFeeds ? EcamBlack : crossColour);
    draw(CrossfeedToEngine2, rightFeeds ? EcamBlack : crossColour);
}

void DisplayFuel::DrawFuelValues(const SdFuelView& fuel)
{
    for (int k = 0; k < 3; ++k) {
        FuelValues[k].Draw(HostValue::NonNegative(fuel.FuelUsed[k].Value), fuel.FuelUsed[k].Status);
    }
    DrawText(Engine1Label, "1", fuel.EngineLabelNormal[0] != 0 ? EcamWhite : EcamAmber, TextFont213 | TextCentred);
    DrawText(Engine2Label, "2", fuel.EngineLabelNormal[1] != 0 ? EcamWhite : EcamAmber, TextFont213 | TextCentred);
    DrawText(FuelUsedLabel, "F.USED", EcamWhite, TextFont213 | TextCentred);
    DrawText(FuelUsedUnit, "KG", EcamCyan, TextFont213 | TextCentred);
    FuelValues[FuelOnBoard].Draw(HostValue::NonNegative(fuel.FuelOnBoard.Value), fuel.FuelOnBoard.Status);
    DrawText(FobLabel, "FOB :", EcamWhite, TextFont213);
    DrawText(FobUnit, "KG", EcamCyan, TextFont213);
}

// "%4.1f" into five characters: a value that needs five keeps its first four.
void DisplayFuel::DrawAuxiliary(const SdFuelView& fuel)
{
    const SdFuelView::Auxiliary* aux = fuel.AuxiliaryValues;
    const struct {
        TextPoint point;
        double value;
    } kValues[] = {
        {Auxiliary1, aux[0].Value},
        {Auxiliary2, aux[1].Value},
        {Auxiliary3, aux[2].Value},
        {TrimAuxiliary, (static_cast<double>(aux[0].Value) + aux[2].Value) / 2.0},
    };
    for (const auto& v : kValues) {
        // A value that is no number or of more digits than the field is not available.
        if (!HostValue::InRange(v.value, -999.9, 9999.9)) {
            DrawText(v.point, "XX", EcamAmber, TextFont160);
            continue;
        }
        char text[kAuxiliarySize];
        SafeSprintf(text, kAuxiliarySize, "%4.1f", v.value);
        DrawText(v.point, text, EcamCyan, TextFont160);
    }
}

void DisplayFuel::DrawOuterTransfer(Arrow arrow, uint32_t code, int32_t filled)
{
    if (code < 1 || code > 3) {
        return;
    }
    SystemTriangle& a = Arrows[arrow];
    a.SetType(code == 2 ? filled : filled - 1);
    a.Draw(code == 3 ? EcamAmber : EcamGreen);
}

void DisplayFuel::ClearArrows(int first)
{
    Surface->FillRectangle(&ClearingRects[first], EcamBlack);
    Surface->FillRectangle(&ClearingRects[first + 1], EcamBlack);
}

void DisplayFuel::DrawTrimTransfer(const SdFuelView& fuel)
{
    Lines[TrimGallery].DrawIfThick(EcamWhite, true, true);
    TrimFrame.DrawFrameWidth(EcamWhite, true);
    if (Valves[TrimPipeValve].State == 0) {
        Lines[TrimPipeLower].Draw(EcamGreen);
        Lines[TrimPipeUpper].Draw(EcamGreen);
    }
    const auto sides = [this](plat::Colour colour, Arrow left, Arrow right, int32_t shape) {
        Lines[LeftTransferRiser].Draw(colour);
        Lines[RightTransferRiser].Draw(colour);
        Arrows[left].SetType(shape);
        Arrows[right].SetType(shape);
        Arrows[left].Draw(colour);
        Arrows[right].Draw(colour);
    };
    const uint32_t forward = fuel.ForwardTransfer;
    if (forward >= 1 && forward <= 3) {
        ClearArrows(0);
    }
    if (forward == 1 || forward == 3) {
        sides(forward == 1 ? EcamGreen : EcamAmber, LeftForwardArrow, RightForwardArrow, SystemTriangle::OutlineUp);
    } else if (forward == 2) {
        Lines[CentreTransferRiser].Draw(EcamGreen);
        Arrows[CentreTrimArrow].Draw(EcamGreen);
    }
    const uint32_t aft = fuel.AftTransfer;
    if (aft >= 1 && aft <= 3) {
        ClearArrows(2);
        sides(aft == 3 ? EcamAmber : EcamGreen, LeftAftArrow, RightAftArrow,
              aft == 2 ? SystemTriangle::FilledDown : SystemTriangle::OutlineDown);
    }
}

void DisplayFuel::DrawCentreTransfer(uint32_t code)
{
    if (code < 1 || code > 3) {
        return;
    }
    const plat::Colour colour = code == 3 ? EcamAmber : EcamGreen;
    Arrows[LeftCentreArrow].Draw(colour);
    Arrows[RightCentreArrow].Draw(colour);
    Lines[CentreTransferLine].Draw(EcamGreen);
}

void DisplayFuel::DrawJettison(const SdFuelView::Jettison& jettison, Arrow arrow, Line line, TextPoint text)
{
    if (jettison.Active == 0) {
        return;
    }
    const bool fault = jettison.Fault != 0;
    const plat::Colour colour = fault ? EcamAmber : EcamGreen;
    Arrows[arrow].Draw(colour);
    Lines[line].Draw(colour);
    DrawText(text, "JETTISON", fault ? EcamAmber : EcamWhite, TextFont160);
}

void DisplayFuel::DrawText(TextPoint point, const char* text, plat::Colour colour, uint16_t flags)
{
    PageText::Draw(Surface, TextPoints[point], text, colour, flags);
}
