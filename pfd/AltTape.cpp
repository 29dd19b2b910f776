// Altitude tape: set-up, the block's values and the per-frame order.
#include "pfd/AltTape.h"

#include "app/BaseDisplay.h"
#include "base/numerics/HostValue.h"
#include "app/EcamColours.h"
#include "base/numerics/Limit.h"
#include "base/record/DisplayBlocks.h"
#include "base/text/CRevisionGroup.h"
#include "base/text/ConfigControl.h"
#include "platform/Saturate.h"

#include <cmath>
#include <cstring>

namespace {
const char* const kRevisions[] = {
    "%Z% AltTape QX-P-0001-03 AltTape.cpp $Revision: 1.1 $",
    "%Z% AltTape QX-P-0001-03 AltTape.h $Revision: 1.1 $",
};
CRevisionGroup g_revisions("AltTape", kRevisions);
} // namespace

AltTape::AltTape() : Tape(kRevisions[0], kRevisions[1]) { g_revisions.Register(); }

AltTape::~AltTape() = default;

void AltTape::SetUpPositions()
{
    ThinYellow = plat::Pen::Solid(1, EcamYellow);
    ThickYellow = plat::Pen::Solid(3, EcamYellow);
    MagentaPen = plat::Pen::Solid(ThinLineWidth, EcamMagenta);
    CyanPen = plat::Pen::Solid(ThinLineWidth, EcamCyan);
    Tape::SetUpPositions();
    ItemOriginX = OriginX;
    ItemOriginY = OriginY;
    TapeScale scale;
    scale.Range = 1100.0;
    scale.MajorStep = 500.0;
    scale.MinorStep = 100.0;
    scale.LabelFloor = -550.0;
    scale.FirstTickFloor = 50000.0;
    scale.MajorTickPercent = 40.0;
    scale.MinorTickPercent = 10.0;
    scale.Reserved = 40.0;
    scale.LabelDigits = 3;
    SetScale(scale);
    SetReferenceRight();
    SetBackgroundColour(EcamDarkGrey);
    SetMajorTickColour(EcamWhite);
    SetMinorTickColour(EcamWhite);
    SetLabelColour(EcamWhite);

    ItemPlacement window;
    window.WidthPercent = 4.0;
    window.HeightPercent = 9.0;
    window.XPercent = Placement.XPercent + Placement.WidthPercent;
    window.YPercent = Placement.HeightPercent / 2.0 + 22.5 - 4.5;
    window.Scale = Placement.Scale;
    window.Surface = Surface;
    Scroll.SetPlacement(window);
    TwoDigitWindow = Scroll.GetRect();
    Scroll.SetRange(ScrollRange{80.0, 20.0});

    const int32_t middle = OffsetY + PixelHeight / 2;
    ReadoutWindow = plat::Rect{OffsetX, middle - ScaleValue(10), OffsetX + PixelWidth, middle + ScaleValue(10)};

    plat::Point top;
    plat::Point bottom;
    plat::Point left;
    GetTopCentre(top);
    GetBottomCentre(bottom);
    GetLeftCentre(left);
    TopCentreY = top.y;
    BottomCentreY = bottom.y;
    SelectedAbovePoint = plat::Point{TapeRect.left, Rect.top - ScaleValue(30) - ScaleValue(5)};
    SelectedBelowPoint = plat::Point{TapeRect.left, Rect.bottom + ScaleValue(2)};
    BaroPoint = plat::Point{bottom.x, Rect.bottom + ScaleValue(25) + ScaleValue(18)};
    StdPoint = plat::Point{BaroPoint.x - ScaleValue(10), BaroPoint.y};
    const int32_t negativeX = left.x - ScaleValue(13);
    NegativePoints[0] = plat::Point{negativeX, left.y - ScaleValue(35)};
    NegativePoints[1] = plat::Point{negativeX, left.y - ScaleValue(10)};
    NegativePoints[2] = plat::Point{negativeX, left.y + ScaleValue(15)};
    NotchWidth = ScaleValue(6);
    LabelRightMargin = Scale >= 0.43 ? Width / 6 : Width / 8;
}

bool AltTape::IsShowableAltitude(const PfdDataBlock& block)
{
    return block.AltitudeStatus == 0 && HostValue::InRange(block.Altitude * kFeetPerMetre, -2000.0, 60000.0);
}

void AltTape::ReadData(const PfdDataBlock* b)
{
    // The host's text need not be terminated: at most four characters of it.
    memset(BaroText, 0, sizeof(BaroText));
    for (int i = 0; i < kBaroSize - 1 && b->BaroReferenceText[i] != '\0'; ++i) {
        BaroText[i] = b->BaroReferenceText[i];
    }
    SelectedHundreds = b->SelectedAltitude;
    SelectedFeet = SelectedHundreds * 100.0;
    Alert = b->AltitudeAlert;
    GroundElevation = b->GroundElevation * kFeetPerMetre;
    RadioAltitude = b->RadioAltitude;
    RadioValid = b->RadioAltitudeStatus == 0;
    SelectedColour = b->SelectedAltitudeManaged != 0 ? EcamMagenta : EcamCyan;
}

void AltTape::Draw(const PfdDataBlock* block)
{
    if (block == nullptr || Surface == nullptr) {
        return;
    }
    if (++FlashCounter > 16) {
        FlashCounter = 0;
    }
    if (!FirstDrawDone) {
        FirstDrawDone = true;
        LabelHeight = Surface->GetTextHeight(kLabelFont, "0.99");
        DigitsWidth = Surface->GetTextWidth(kLabelFont, "888");
        DigitColour = Drums[kHundreds].FindDigitColour();
    }
    ReadData(block);
    if (!IsShowableAltitude(*block)) {
        DrawFailed();
        LastAltitude = 0.0;
        DrawSelectedAltitude();
        return;
    }
    const double minimum = block->MinimumAltitude;
    SetDigitColour(minimum > 0.0 && minimum > block->Altitude ? EcamAmber : EcamGreen);
    const double feet = block->Altitude * kFeetPerMetre;
    LastAltitude = Limit(-190.0, feet, 50000.0);
    DrawScale(LastAltitude);
    DrawAltitudeReference();
    DrawUpperMask();
    DrawLowerMask();
    DrawBaroSetting();
    DrawRightEdge(EcamWhite);
    DrawTopEdge(EcamWhite);
    DrawBottomEdge(EcamWhite);
    DrawSelectedAltitude();
    Scroll.Draw(LastAltitude);
    DrawReadout(LastAltitude);
    DrawTwoDigitDrum(LastAltitude);
    DrawGroundStrip();
    DrawReadoutBox();
    if (LastAltitude < 0.0) {
        DrawNegative();
    }
}
