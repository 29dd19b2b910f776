#include "pfd/HdgTape.h"

#include "app/BaseDisplay.h"
#include "base/numerics/HostValue.h"
#include "app/EcamColours.h"
#include "app/TextRecord.h"
#include "base/record/DisplayBlocks.h"
#include "base/text/CRevisionGroup.h"
#include "base/text/ConfigControl.h"
#include "platform/Saturate.h"

#include <cmath>
#include <cstdio>

namespace {
const char* const kRevisions[] = {
    "%Z%  QX-P-0001-03-1134 HdgTape.cpp $Revision: 1.4 $",
    "%Z% HdgTape QX-P-0001-03-1134 HdgTape.h $Revision: 1.1 $",
};
CRevisionGroup g_revisions("HdgTape", kRevisions);

constexpr int32_t kDigitsFont = 160;

bool IsDrawableAngle(double degrees) { return degrees >= 0.0 && degrees <= 360.0; }

// Headings at or above 180 count from -180, so the difference needs one wrap at most.
double Signed(double degrees) { return degrees >= 180.0 ? degrees - 360.0 : degrees; }
} // namespace

HdgTape::HdgTape() : Tape(kRevisions[0], kRevisions[1]) { g_revisions.Register(); }

HdgTape::~HdgTape() = default;

void HdgTape::SetUpPositions()
{
    Tape::SetUpPositions();
    TapeScale scale;
    scale.Range = 50.0;
    scale.MajorStep = 10.0;
    scale.MinorStep = 5.0;
    scale.LabelFloor = -900.0;
    scale.FirstTickFloor = 900.0;
    scale.MajorTickPercent = 40.0;
    scale.MinorTickPercent = 20.0;
    scale.LabelDigits = 3;
    SetScale(scale);
    SetReferenceTop();
    SetBackgroundColour(EcamDarkGrey);
    SetMajorTickColour(EcamWhite);
    SetMinorTickColour(EcamWhite);
    SetLabelColour(EcamWhite);

    ItemAreaPlacement course;
    course.Area = TapeRect;
    course.WidthPercent = 5.0;
    course.HeightPercent = 70.0;
    course.XPercent = 0.0;
    course.YPercent = 20.0;
    course.Scale = Scale;
    course.OriginX = TapeRect.left;
    course.OriginY = TapeRect.top;
    course.Surface = Surface;
    Course.SetPlacementInArea(course);

    if (Surface != nullptr) {
        LabelHeight = Surface->GetTextHeight(kPlacementFont, "99");
        DigitsWidth = Surface->GetTextWidth(kDigitsFont, "888");
        DigitsHeight = Surface->GetTextHeight(kDigitsFont, "888");
    }
    TriangleLength = ScaleValue(24);
    TriangleHalfWidth = ScaleValue(12);
    TriangleY = TapeRect.top;
    const int32_t maskWidth = ScaleValue(20);
    SideMasks[0] = plat::Rect{TapeRect.left - maskWidth, TapeRect.top, TapeRect.left, TapeRect.bottom};
    SideMasks[1] = plat::Rect{TapeRect.right, TapeRect.top, TapeRect.right + maskWidth, TapeRect.bottom};
    DiamondHalfSize = ScaleValue(10);
    DiamondY = TapeRect.bottom - ScaleValue(30);
}

HdgTape::Position HdgTape::HeadingToPosition(double heading) const
{
    double d = Signed(heading) - Signed(CurrentHeading);
    if (d >= 180.0) {
        d -= 360.0;
    } else if (d < -180.0) {
        d += 360.0;
    }
    const int32_t x = plat::SaturatingAdd(plat::SaturateToInt(d / 50.0 * Width), TapeRect.left + Width / 2);
    if (x < TapeRect.left) {
        return Position{Where::OffLeft, x};
    }
    if (x > TapeRect.right) {
        return Position{Where::OffRight, x};
    }
    return Position{Where::OnScale, x};
}

void HdgTape::Draw(const PfdDataBlock* block)
{
    if (block == nullptr || Surface == nullptr) {
        return;
    }
    SelectedHeading = block->SelectedHeading;
    IlsCourse = block->IlsStation.IlsCourse;
    // A heading that is no number or no angle is a failed heading. The selected heading and the
    // ILS course stand relative to the heading: without one they have no place, and drawn at
    // heading 0 they would cover the flag.
    if (block->HeadingStatus != 0 || !HostValue::InRange(block->Heading, -360.0, 720.0)) {
        DrawFailed();
        CurrentHeading = 0.0;
        return;
    }
    CurrentHeading = block->Heading;
    Drift = block->DriftAngle;
    DrawScale(CurrentHeading);
    // A drift beyond 360 (the host's marker) or not a number has no track to show.
    if (Drift <= 360.0) {
        DrawTrackDiamond();
    }
    DrawHeadingReference();
    Surface->FillRectangle(&SideMasks[0], EcamBlack);
    Surface->FillRectangle(&SideMasks[1], EcamBlack);
    if (block->SelectedHeadingShown != 0) {
        DrawSelectedHeading();
    }
    if (block->ApproachDeviationMode == 1) {
        DrawCourse();
    }
}

void HdgTape::DrawTrackDiamond()
{
    const Position track = HeadingToPosition(CurrentHeading + Drift);
    if (track.where == Where::OnScale) {
        Surface->DrawDiamond(track.x, DiamondY, ThickLineWidth, DiamondHalfSize, DiamondHalfSize, EcamGreen);
    }
}

void HdgTape::DrawHeadingReference()
{
    const LineRecord line{Reference.x, TapeRect.top - ScaleValue(15), Reference.x, TapeRect.top + ScaleValue(15)};
    Surface->DrawLine(&line, ScaleValue(10), EcamYellow);
}

void HdgTape::DrawSelectedHeading()
{
    if (!IsDrawableAngle(SelectedHeading)) {
        return;
    }
    const Position p = HeadingToPosition(SelectedHeading);
    if (p.where == Where::OnScale) {
        Surface->DrawTriangleDown(p.x, TriangleY, 1, TriangleLength, TriangleHalfWidth, EcamCyan);
        return;
    }
    char text[8];
    snprintf(text, sizeof(text), "%03d", plat::SaturateToInt(SelectedHeading));
    TextRecord record;
    record.X = p.where == Where::OffLeft ? TapeRect.left : TapeRect.right - DigitsWidth;
    record.Y = TapeRect.top - DigitsHeight;
    record.Text = text;
    record.Background = EcamBlack;
    record.Colour = EcamCyan;
    record.Flags = TextFont160;
    record.LineColour = EcamWhite;
    Surface->DrawTextRecord(&record);
}

void HdgTape::DrawCourse()
{
    if (!IsDrawableAngle(IlsCourse)) {
        return;
    }
    const Position p = HeadingToPosition(IlsCourse);
    if (p.where == Where::OnScale) {
        Course.Draw(p.x);
        return;
    }
    plat::Point point;
    if (p.where == Where::OffLeft) {
        GetLeftCentre(point);
    } else {
        GetRightCentre(point);
    }
    plat::Rect box;
    box.left = point.x - ScaleValue(20);
    box.right = box.left + ScaleValue(38);
    box.top = point.y - ScaleValue(2);
    box.bottom = box.top + ScaleValue(25);
    Surface->FillRectangle(&box, EcamBlack);
    char text[8];
    snprintf(text, sizeof(text), "%03d", plat::SaturateToInt(IlsCourse));
    TextRecord record;
    record.X = point.x;
    record.Y = point.y;
    record.Text = text;
    record.Background = EcamBlack;
    record.Colour = EcamMagenta;
    record.Flags = TextCentred | TextFont160;
    record.LineColour = EcamMagenta;
    Surface->DrawTextRecord(&record);
    Surface->DrawRectangle(&box, 1, EcamMagenta);
}

void HdgTape::DrawLabel(int32_t x, int32_t y, double value)
{
    if (Surface == nullptr) {
        return;
    }
    double degrees = std::fmod(value, 360.0);
    if (degrees < 0.0) {
        degrees += 360.0;
    }
    // A tiny negative remainder rounds up to a whole turn.
    if (degrees >= 360.0) {
        degrees = 0.0;
    }
    const int32_t tens = plat::SaturateToInt(degrees) / 10;
    snprintf(LabelText, sizeof(LabelText), "%02d", tens);
    const int32_t font = tens % 3 == 0 ? kLabelFont : kDigitsFont;
    Surface->DrawText(x, y - LabelHeight / 2, LabelText, BackgroundColour, UsedLabelColour, font, true);
}
