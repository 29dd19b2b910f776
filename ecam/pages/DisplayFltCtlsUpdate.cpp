#include "app/EcamColours.h"
#include "app/TextRecord.h"
#include "ecam/pages/DisplayFltCtls.h"

#include <cmath>

namespace {
constexpr int kPrim1Flag = 136; // computer ok flags follow from here, one a box
constexpr plat::Colour kLegendBackground = EcamBlack;
} // namespace

void DisplayFltCtls::DrawSpoilers(Spoilers& row, int count)
{
    uint32_t states[SdFltCtlsView::kSpoilers] = {};
    for (int i = 0; i < count && i < SdFltCtlsView::kSpoilers; ++i) {
        states[i] = SpoilerState(PageData->FltCtls.Spoilers[i]);
    }
    row.DrawSpoilers(states);
}

void DisplayFltCtls::DrawThreeLetters(LetterBox box, const uint8_t (&letters)[3])
{
    Letters[box].DrawThree(static_cast<char>(letters[0]), static_cast<char>(letters[1]), static_cast<char>(letters[2]));
}

void DisplayFltCtls::DrawSharedLetters()
{
    const SdFltCtlsView& v = PageData->FltCtls;
    DrawThreeLetters(SpeedBrakeLetters, v.SpeedBrakeLetters);
    Letters[PitchTrimLetters].DrawTwo(static_cast<char>(v.PitchTrimLetters[0]), static_cast<char>(v.PitchTrimLetters[1]));
}

void DisplayFltCtls::DrawWingLines(const LineRecord (&lines)[kWingLines])
{
    for (int w = 0; w < kWingLines; ++w) {
        const LineRecord& l = lines[w];
        Surface->DrawLine(&l, 1, EcamWhite);
        const int32_t tick = w == LowerLeft || w == LowerRight ? -TickLength : TickLength;
        const LineRecord first{l.X1, l.Y1, l.X1, l.Y1 + tick};
        const LineRecord second{l.X2, l.Y2, l.X2, l.Y2 + tick};
        Surface->DrawLine(&first, 1, EcamWhite);
        Surface->DrawLine(&second, 1, EcamWhite);
    }
}

void DisplayFltCtls::DrawLegends()
{
    for (int l = LeftAil; l <= RightElev; ++l) {
        Legends[l].Draw(EcamWhite);
    }
    const char* const kLabels[kLabelPoints] = {"L", "R", "L", "R"};
    for (int k = 0; k < kLabelPoints; ++k) {
        const TextRecord label{LabelPoints[k].x, LabelPoints[k].y, kLabels[k], kLegendBackground, EcamWhite,
                               static_cast<uint16_t>(TextFont213 | TextCentred), EcamWhite};
        Surface->DrawTextRecord(&label);
    }
    Legends[SpeedBrake].Draw(EcamWhite);
    Legends[PitchTrim].Draw(EcamWhite);
}

void DisplayFltCtls::DrawComputer(Computer c, const char* name, char digit, int flag)
{
    const bool ok = PageData->Bytes[flag] != 0;
    if (name != nullptr) {
        Computers[c].DrawWithName(name, digit, ok);
    } else {
        Computers[c].Draw(digit, ok);
    }
}

void DisplayFltCtls::DrawPitchTrim()
{
    const SdFltCtlsView& v = PageData->FltCtls;
    if (v.PitchTrimState == kNotAvailableState) {
        const TextRecord xx{DirectionPoint.x, DirectionPoint.y, "XX", EcamBlack, EcamAmber, TextFont160, EcamWhite};
        Surface->DrawTextRecord(&xx);
        return;
    }
    PitchTrimValue.Draw(std::fabs(v.PitchTrim), 0);
    const TextRecord direction{DirectionPoint.x, DirectionPoint.y + DirectionDrop, v.PitchTrim < 0.0f ? "UP" : "DN",
                               EcamBlack, EcamGreen, TextFont160, EcamWhite};
    Surface->DrawTextRecord(&direction);
}

void DisplayFltCtls::DrawRudder()
{
    const SdFltCtlsView& v = PageData->FltCtls;
    Rudder.Draw(v.RudderOk != 0 ? EcamGreen : EcamAmber, v.RudderPosition, v.RudderTravelLimit, v.RudderTrim);
}

void DisplayFltCtls::UpdatePrimSec()
{
    if (Surface == nullptr || PageData == nullptr) {
        return;
    }
    const SdFltCtlsView& v = PageData->FltCtls;
    Title.DrawTitle("F/CTL", true);
    DrawSpoilers(A330SpoilerRow, kA330Spoilers);
    Scales[LeftAileron].DrawTwoIndexes(v.LeftAileron.Position, v.LeftAileron2.Position, 0);
    Scales[RightAileron].DrawTwoIndexes(v.RightAileron.Position, v.RightAileron2.Position, 0);
    Scales[LeftElevator].Draw(-v.LeftElevator.Position, 0);
    Scales[RightElevator].Draw(-v.RightElevator.Position, 0);
    const auto two = [](const uint8_t (&letters)[2], FltCtlsSysId& box) {
        box.DrawTwo(static_cast<char>(letters[0]), static_cast<char>(letters[1]));
    };
    two(v.LeftAileron.Letters, Letters[A330LeftAileron1]);
    two(v.RightAileron.Letters, Letters[A330RightAileron1]);
    two(v.LeftAileron2.Letters, Letters[A330LeftAileron2]);
    two(v.RightAileron2.Letters, Letters[A330RightAileron2]);
    DrawSharedLetters();
    two(v.LeftElevator.Letters, Letters[A330LeftElevator]);
    two(v.RightElevator.Letters, Letters[A330RightElevator]);
    DrawThreeLetters(RudderLetters, v.RudderLetters);
    DrawWingLines(A330Wing);
    DrawLegends();
    DrawComputer(Prim3, nullptr, '3', kPrim1Flag + 2);
    DrawComputer(Prim2, nullptr, '2', kPrim1Flag + 1);
    DrawComputer(Prim1, "PRIM", '1', kPrim1Flag);
    DrawComputer(A330Sec2, nullptr, '2', kPrim1Flag + 4);
    DrawComputer(A330Sec1, "SEC", '1', kPrim1Flag + 3);
    DrawPitchTrim();
    DrawRudder();
    Tail.Draw();
}

void DisplayFltCtls::UpdateElacSec()
{
    if (Surface == nullptr || PageData == nullptr) {
        return;
    }
    const SdFltCtlsView& v = PageData->FltCtls;
    Title.DrawTitle("F/CTL", true);
    DrawSpoilers(A320SpoilerRow, kA320Spoilers);
    Scales[LeftAileron].ShowScaleMarks();
    Scales[LeftElevator].ShowScaleMarks();
    Scales[RightAileron].HideScaleMarks();
    Scales[RightElevator].HideScaleMarks();
    Scales[LeftAileron].SetNeutralPosition(kAileronNeutral);
    Scales[RightAileron].SetNeutralPosition(kAileronNeutral);
    Scales[LeftAileron].DrawWithStatus(SurfaceRecord(v.LeftAileron, false), v.LeftAileronScaleOk != 0);
    Scales[RightAileron].DrawWithStatus(SurfaceRecord(v.RightAileron, false), v.RightAileronScaleOk != 0);
    Scales[LeftElevator].DrawWithStatus(SurfaceRecord(v.LeftElevator, true), v.LeftElevatorScaleOk != 0);
    Scales[RightElevator].DrawWithStatus(SurfaceRecord(v.RightElevator, true), v.RightElevatorScaleOk != 0);
    const auto withStatus = [](const SdFltCtlsSurface& s, FltCtlsSysId& box) {
        box.DrawTwoWithStatus(static_cast<char>(s.Letters[0]), static_cast<char>(s.Letters[1]), s.LetterOk[0] != 0,
                              s.LetterOk[1] != 0);
    };
    withStatus(v.LeftAileron, Letters[A320LeftAileron]);
    withStatus(v.RightAileron, Letters[A320RightAileron]);
    withStatus(v.LeftElevator, Letters[A320LeftElevator]);
    withStatus(v.RightElevator, Letters[A320RightElevator]);
    DrawSharedLetters();
    DrawThreeLetters(RudderLetters, v.RudderLetters);
    DrawWingLines(A320Wing);
    DrawLegends();
    DrawComputer(Elac2, nullptr, '2', kPrim1Flag + 1);
    DrawComputer(Elac1, "ELAC", '1', kPrim1Flag);
    DrawComputer(A320Sec3, nullptr, '3', kPrim1Flag + 4);
    DrawComputer(A320Sec2, nullptr, '2', kPrim1Flag + 3);
    DrawComputer(A320Sec1, "SEC", '1', kPrim1Flag + 2);
    DrawPitchTrim();
    DrawRudder();
    Tail.Draw();
}
