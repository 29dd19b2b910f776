#include "pfd/Pfd.h"

#include "app/BaseDisplay.h"
#include "app/EcamColours.h"
#include "app/TextRecord.h"
#include "base/record/GenericSimSharedMemory.h"
#include "base/text/ConfigControl.h"
#include "base/text/TextFunctions.h"
#include "platform/MonotonicClock.h"
#include "platform/Saturate.h"

#include <cmath>

namespace {
const char* const kRevisions[] = {
    "%Z% Pfd QX-P-0001-03-1700 Pfd.cpp $Revision: 1.3 $",
    "%Z% Pfd QX-P-0001-03-1700 Pfd.h $Revision: 1.1 $",
};
constexpr int32_t kLabelFont = 32;
constexpr int32_t kMetreFont = 16;
constexpr int32_t kMetreTextSize = 15;

int64_t Now() { return plat::MonotonicClock::Instance().NowNanoseconds(); }
} // namespace

Pfd::Pfd() = default;

Pfd::~Pfd() = default;

void Pfd::RegisterRevision()
{
    AddName("Pfd");
    for (const char* ident : kRevisions) {
        AddRevision(ident);
    }
    EndName();
    Speed.RegisterRevision();
    Annunciator.RegisterRevision();
    Attitude.RegisterRevision();
    Altitude.RegisterRevision();
    Vs330.RegisterRevision();
    Vs320.RegisterRevision();
    Heading.RegisterRevision();
    Tru.RegisterRevision();
    MarkerLegend.RegisterRevision();
}

ItemPlacement Pfd::Place(double width, double height, double left, double top, bool vertical) const
{
    ItemPlacement p;
    p.WidthPercent = width;
    p.HeightPercent = height;
    p.XPercent = left;
    p.YPercent = top;
    p.Scale = ContextScale;
    p.OriginX = OriginX;
    p.OriginY = OriginY;
    p.Surface = Surface;
    p.Option2 = vertical ? 1 : 0;
    return p;
}

void Pfd::Initialise(const SideDisplayContext* context)
{
    if (context == nullptr || context->Surface == nullptr) {
        ErrorReport.SetError("Pfd::Initialise", "no display context or surface");
        return;
    }
    RegisterRevision();
    TakeContext(*context);
    ContextScale = context->Scale;
    OriginX = context->Left;
    OriginY = context->Top;

    Annunciator.SetPlacement(Place(100, 15, 0, 2, false));
    Speed.SetPlacement(Place(11.25, 56.25, 0, 22.5, true));
    Speed.SetLabel("SPD");
    Altitude.SetPlacement(Place(9, 56.25, 80, 22.5, true));
    Altitude.SetLabel("ALT");
    Heading.SetPlacement(Place(56.25, 7.5, 17.75, 85, false));
    Heading.SetLabel("HDG");
    Vs330.SetPlacement(Place(5.625, 56.25, 94, 22.5, true));
    Vs320.SetPlacement(Place(5.625, 56.5, 93.75, 22.5, true));
    Attitude.SetPlacement(Place(56.25, 56.25, 17.75, 20.5, true));
    Localiser.SetScale(-1.6, 1.6, 4);
    Localiser.SetPlacement(Place(49, 5, 21.5, 78, false));
    Localiser.GetRightCentre(IlsPoint);
    Glideslope.SetScale(-0.8, 0.8, 4);
    Glideslope.SetPlacement(Place(5, 52.5, 74, 24, true));
    Doughnut.SetScale(-499 * kFeetToMetres, 499 * kFeetToMetres, 4);
    Doughnut.SetCircleIndex();
    Doughnut.SetPlacement(Place(5, 56.25, 75, 22.5, true));
    VerticalDeviation.SetScale(-998 * kFeetToMetres, 998 * kFeetToMetres, 4);
    VerticalDeviation.SetRectangleIndex();
    VerticalDeviation.SetPlacement(Place(5, 56.25, 74, 22.5, true));
    Station.SetPlacement(Place(25, 12, 1, 85, false));
    Tru.SetPlacement(Place(7, 4, 35, 78, false));
    SelectedMetres.SetPlacement(Place(7, 5, 73, 18, false));
    SelectedMetres.SetFont(kMetreFont);
    CurrentMetres.SetPlacement(Place(16, 5, 80, 91, false));
    CurrentMetres.SetFont(kMetreFont);
    Lateral.SetScale(-0.2, 0.2, 4);
    Lateral.SetRectangleIndex();
    Lateral.SetPlacement(Place(50, 5, 21, 77, false));
    MarkerLegend.SetPlacement(Place(5, 5, 75, 80.5, false));

    // The "V/DEV" point is measured on "V/VDEV", as it always has been.
    plat::Point left;
    plat::Point top;
    VerticalDeviation.GetLeftCentre(left);
    VerticalDeviation.GetTopCentre(top);
    VdevPoint = {left.x - Surface->GetTextWidth(kLabelFont, "V/VDEV") + VerticalDeviation.ScaleValue(10),
                 top.y - VerticalDeviation.ScaleValue(5)};
    CurrentMetres.GetLeftCentre(left);
    CurrentMetres.GetTopCentre(top);
    MetrePoint = {left.x + Surface->GetTextWidth(kMetreFont, "888888") + CurrentMetres.ScaleValue(8),
                  top.y + CurrentMetres.ScaleValue(2)};
    SetUpSelfTestPositions();
    Initialised = true;
}

void Pfd::LoadAltitudeDigitBitmaps(int32_t id1, int32_t id2)
{
    Altitude.LoadDigitBitmaps(id1);
    Altitude.LoadTwoDigitBitmap(id2);
}

void Pfd::Draw(const PfdDataBlock* data, const PfdExtraBlock* extra)
{
    if (!Initialised || data == nullptr) {
        return;
    }
    DrawStart = Now();
    Surface->FillRectangle(&ClearRect, EcamBlack);
    Attitude.DrawPfd(data);
    Speed.Draw(data);
    if (A320) {
        Vs320.Draw(data);
    } else {
        Vs330.Draw(data);
    }
    Altitude.Draw(data);
    Heading.Draw(data);
    Annunciator.Draw(extra);
    const bool flashOff = GetFlashPhase() == 0;
    if (data->IlsWarning != 0 && flashOff) {
        DrawLabel(IlsPoint, "ILS", EcamAmber, TextFont213, EcamBlack);
    }
    DrawDeviations(*data);
    if (data->TruShown != 0) {
        Tru.Draw();
    }
    if (data->MetricAltitudeShown != 0) {
        DrawMetricAltitude(*data);
    }
    if (flashOff) {
        MarkerLegend.Draw(data->OuterMarker, data->MiddleMarker);
    }
    DrawEnd = Now();
    EndOfDraw();
}

void Pfd::DrawDeviations(const PfdDataBlock& data)
{
    const uint8_t mode = data.ApproachDeviationMode;
    const int32_t localiserStatus = static_cast<int32_t>(data.LocaliserStatus);
    const int32_t glideslopeStatus = static_cast<int32_t>(data.GlideslopeStatus);
    switch (mode) {
    case 1:
    case 128:
        Localiser.DrawByStatus(data.LocaliserDeviation, localiserStatus, localiserStatus == 5);
        Glideslope.DrawByStatus(data.GlideslopeDeviation, glideslopeStatus, glideslopeStatus == 5);
        if (localiserStatus == 0 || localiserStatus == 5) {
            Station.Draw(&data.IlsStation);
        }
        if (mode == 128 && GetFlashPhase() != 0) {
            DrawLabel(VdevPoint, "V/DEV", EcamAmber, TextFont160, EcamWhite);
        }
        break;
    case 2:
        Doughnut.Draw(data.DoughnutDeviation, data.DoughnutStatus != 6);
        break;
    case 4:
        VerticalDeviation.DrawScaled(data.GlideslopeDeviation, glideslopeStatus, 1.0);
        Lateral.DrawScaled(data.LocaliserDeviation, localiserStatus, -1.0 / kMetresPerMile);
        DrawLabel(VdevPoint, "V/DEV", EcamMagenta, TextFont160, EcamWhite);
        break;
    default:
        break;
    }
}

void Pfd::DrawLabel(plat::Point at, const char* text, plat::Colour colour, uint16_t flags, plat::Colour line)
{
    TextRecord label;
    label.X = at.x;
    label.Y = at.y;
    label.Text = text;
    label.Background = EcamBlack;
    label.Colour = colour;
    label.Flags = flags;
    label.LineColour = line;
    Surface->DrawTextRecord(&label);
}

void Pfd::DrawMetricAltitude(const PfdDataBlock& data)
{
    char text[kMetreTextSize];
    // The metre readouts show what the altitude tape shows: no selected altitude above the
    // tape's highest (an all-ones word printed 1997506), no current one for a failed altitude
    // (a NaN printed 0000).
    if (data.SelectedAltitude * 100.0 <= AltTape::kHighestSelectedFeet) {
        SafeSprintf(text, kMetreTextSize, "%d", plat::SaturateToInt(data.SelectedAltitude * 100.0 * kFeetToMetres));
        SelectedMetres.DrawText(text, data.SelectedAltitudeManaged != 0 ? EcamMagenta : EcamCyan);
    }
    if (AltTape::IsShowableAltitude(data)) {
        SafeSprintf(text, kMetreTextSize, "%04d", plat::SaturateToInt(data.Altitude));
        CurrentMetres.DrawTextInItemBox(text, EcamGreen, 1, EcamAmber);
    }
    DrawLabel(MetrePoint, "M", EcamCyan, TextFont213, EcamWhite);
}
