#include "ecam/items/FlapSlatDisplay.h"

#include "app/BaseDisplay.h"
#include "app/EcamColours.h"
#include "base/text/CRevisionGroup.h"
#include "ecam/items/EngineItemText.h"
#include "ecam/items/FlapConfigText.h"
#include "platform/Saturate.h"

#include <cmath>
#include <utility>

namespace {
const char* const kRevisions[] = {
    "%Z% FlapSlatDisplay QX-P-0001-03-1141 FlapSlatDisplay.cpp $Revision: 1.4 $",
    "%Z% FlapSlatDisplay QX-P-0001-03-1141 FlapSlatDisplay.h $Revision: 1.2 $",
};
CRevisionGroup g_revisions("FlapSlatDisplay", kRevisions);

constexpr double kFullAngle = 32.0;
// From this percentage the line end moves off the track; the symbol only beyond it.
constexpr double kTransitPercent = 5.0;
constexpr double kSlatDotAngles[] = {18.0, 26.0, 32.0};
constexpr double kFlapDotAngles[] = {17.0, 22.0, 26.0, 32.0};
constexpr int32_t kMaintenanceCode = 1;

// Its blank is amber; every other unknown code's black.
constexpr int32_t kAmberBlankCode = -1;

plat::Point Moved(plat::Point p, plat::Point offset)
{
    return plat::Point{plat::SaturatingAdd(p.x, offset.x), plat::SaturatingAdd(p.y, offset.y)};
}

// Codes whose selected flap and slat angles are shown; every other code shows them at 0 %.
bool ShowsSelection(int32_t code) { return code == 10 || (code >= 12 && code <= 15); }
} // namespace

FlapSlatDisplay::FlapSlatDisplay() : BaseDisplayItem(kRevisions[0], kRevisions[1]) { g_revisions.Register(); }

void FlapSlatDisplay::SetUpPositions()
{
    const int32_t w = PixelWidth;
    const int32_t h = PixelHeight;
    ItemPercentToPoint(38, 42, ConfigPoint);
    ItemPercentToPoint(70, 0, FlapPoint);
    ItemPercentToPoint(0, 0, SlatPoint);
    Depth = ((h * 8) / 100) * 100 / 35;
    SlatTransit = plat::Point{-ScaleValue(20), ScaleValue(10)};
    FlapTransit = plat::Point{ScaleValue(20), ScaleValue(10)};
    SlatDotX[0] = ScaleValue(-5);
    SlatDotX[1] = ScaleValue(-15);
    FlapDotX[0] = ScaleValue(5);
    FlapDotX[1] = ScaleValue(15);
    DotY[0] = ScaleValue(7);
    DotY[1] = ScaleValue(15);
    SlatLower = plat::Point{Rect.left + w * 20 / 100, Rect.top + h * 40 / 100};
    SlatRoot = plat::Point{Rect.left + static_cast<int32_t>(w * 41.88 / 100), Rect.top + static_cast<int32_t>(h * 20 / 100.0)};
    FlapLower = plat::Point{Rect.left + w * 90 / 100, Rect.top + h * 50 / 100};
    FlapRoot = plat::Point{Rect.left + static_cast<int32_t>(w * 50 / 100.0), Rect.top + static_cast<int32_t>(h * 20 / 100.0)};
    const auto trackOf = [](plat::Point root, plat::Point lower) {
        Track t;
        t.Root = root;
        t.Dx = root.x - lower.x;
        t.Dy = lower.y - root.y;
        return t;
    };
    SlatTrack = trackOf(SlatRoot, SlatLower);
    FlapTrack = trackOf(FlapRoot, FlapLower);
}

double FlapSlatDisplay::FlapPercent(double angle)
{
    const double r = angle / kFullAngle;
    return 100.0 * r * r * r * r;
}

plat::Point FlapSlatDisplay::PointOn(const Track& track, double percent)
{
    // p x kx and p x kx x slope, with kx = dx / 100 and slope = dy / dx, multiplied out first so
    // that 100 % lands exactly on the lower end.
    return plat::Point{plat::SaturateToInt(track.Root.x - std::trunc(percent * track.Dx / 100.0)),
                       plat::SaturateToInt(track.Root.y + std::trunc(percent * track.Dy / 100.0))};
}

plat::Point FlapSlatDisplay::SlatTrackPoint(double percent) const { return PointOn(SlatTrack, percent); }
plat::Point FlapSlatDisplay::FlapTrackPoint(double percent) const { return PointOn(FlapTrack, percent); }

void FlapSlatDisplay::Stroke(plat::Point from, plat::Point to, plat::Colour colour)
{
    const LineRecord line{from.x, from.y, to.x, to.y};
    Surface->DrawLine(&line, ThinLineWidth, colour);
}

void FlapSlatDisplay::DrawSlatSymbol(double percent, plat::Colour colour)
{
    if (Surface == nullptr) {
        return;
    }
    const plat::Point offset = percent > kTransitPercent ? SlatTransit : plat::Point{};
    const plat::Point p0 = Moved(SlatTrackPoint(percent), offset);
    const plat::Point p1 = Moved(SlatTrackPoint(percent + 25), offset);
    const plat::Point p2 = Moved(SlatTrackPoint(percent + 7), offset);
    const plat::Point p2Low = Moved(p2, plat::Point{0, Depth});
    const plat::Point corner = Moved(p1, plat::Point{-ScaleValue(4), Depth});
    Stroke(p0, p1, colour);
    Stroke(p2Low, corner, colour);
    Stroke(p1, corner, colour);
    Stroke(p0, p2Low, colour);
    SlatCorner = corner;
}

void FlapSlatDisplay::DrawFlapSymbol(double percent, plat::Colour colour)
{
    if (Surface == nullptr) {
        return;
    }
    const plat::Point offset = percent > kTransitPercent ? FlapTransit : plat::Point{};
    const plat::Point q0 = Moved(FlapTrackPoint(percent), offset);
    const plat::Point q1 = Moved(FlapTrackPoint(percent + 14), offset);
    const plat::Point q2 = Moved(FlapTrackPoint(percent + 6), offset);
    const plat::Point q1Low = Moved(q1, plat::Point{ScaleValue(5), Depth});
    const plat::Point corner = Moved(q2, plat::Point{0, Depth});
    Stroke(q1, q0, colour);
    Stroke(q1Low, corner, colour);
    Stroke(q1, q1Low, colour);
    Stroke(q0, corner, colour);
    FlapCorner = corner;
}

void FlapSlatDisplay::DrawSlatLine(double percent, plat::Colour colour)
{
    if (Surface == nullptr) {
        return;
    }
    const plat::Point end = SlatTrackPoint(percent);
    Stroke(SlatRoot, percent >= kTransitPercent ? Moved(end, SlatTransit) : end, colour);
}

void FlapSlatDisplay::DrawFlapLine(double percent, plat::Colour colour)
{
    if (Surface == nullptr) {
        return;
    }
    const plat::Point end = FlapTrackPoint(percent);
    Stroke(FlapRoot, percent >= kTransitPercent ? Moved(end, FlapTransit) : end, colour);
}

void FlapSlatDisplay::DrawWing(plat::Colour colour)
{
    Stroke(SlatRoot, FlapRoot, colour);
    Stroke(SlatReference, FlapReference, colour);
    Stroke(SlatRoot, SlatReference, colour);
    Stroke(FlapRoot, FlapReference, colour);
}

void FlapSlatDisplay::DrawDots()
{
    // The rectangles are given right edge first on the slat side; drawn normalised.
    const auto dot = [this](plat::Point p, const int32_t (&xs)[2], int32_t shift) {
        int32_t left = p.x + xs[0] + shift;
        int32_t right = p.x + xs[1] + shift;
        if (left > right) {
            std::swap(left, right);
        }
        const plat::Rect r{left, p.y + DotY[0] + ScaleValue(10), right, p.y + DotY[1] + ScaleValue(10)};
        Surface->FillRectangle(&r, EcamWhite);
    };
    for (const double angle : kSlatDotAngles) {
        dot(SlatTrackPoint(SlatPercent(angle)), SlatDotX, -ScaleValue(20));
    }
    for (const double angle : kFlapDotAngles) {
        dot(FlapTrackPoint(FlapPercent(angle)), FlapDotX, ScaleValue(20));
    }
}

void FlapSlatDisplay::DrawConfiguration()
{
    const int32_t code = Current.ConfigurationCode;
    const FlapConfigText t = FlapConfigTextOf(code, code == kAmberBlankCode ? EcamAmber : EcamBlack);
    const char* text = t.Text;
    const plat::Colour colour = t.Colour;
    DrawEngineText(Surface, ConfigPoint, text, static_cast<uint16_t>(FontId), colour);
}

void FlapSlatDisplay::DrawLegend(plat::Point at, const char* text, plat::Colour colour, bool drawn)
{
    if (drawn) {
        DrawEngineText(Surface, at, text, static_cast<uint16_t>(FontId), colour);
    }
}

void FlapSlatDisplay::SlatText(bool drawn)
{
    const uint8_t bits = Current.AlertBits;
    SlatUnlocked = true;
    if ((bits & AlphaLockBit) != 0) {
        DrawLegend(SlatPoint, Current.FlashPhase != 0 ? "A LOCKED" : " ", EcamGreen, drawn);
    } else if ((bits & SlatLockedBit) != 0) {
        DrawLegend(SlatPoint, "S LOCKED", EcamAmber, drawn);
        SlatUnlocked = false;
    } else {
        DrawLegend(SlatPoint, "   S", (bits & SlatAmberBit) != 0 ? EcamAmber : EcamWhite, drawn);
    }
}

void FlapSlatDisplay::FlapText(bool drawn)
{
    const uint8_t bits = Current.AlertBits;
    FlapUnlocked = true;
    if ((bits & FlapReliefBit) != 0) {
        DrawLegend(FlapPoint, Current.FlashPhase != 0 ? "F RELIEF" : " ", EcamGreen, drawn);
    } else if ((bits & FlapLockedBit) != 0) {
        DrawLegend(FlapPoint, "F LOCKED", EcamAmber, drawn);
        FlapUnlocked = false;
    } else {
        DrawLegend(FlapPoint, "F", (bits & FlapAmberBit) != 0 ? EcamAmber : EcamWhite, drawn);
    }
}

void FlapSlatDisplay::Draw(const FlapSlatRecord& record)
{
    if (Surface == nullptr) {
        return;
    }
    FlapColour = FlapUnlocked ? EcamGreen : EcamAmber;
    SlatColour = SlatUnlocked ? EcamGreen : EcamAmber;
    Current = record;
    if (FirstDraw) {
        DrawSlatSymbol(0.0, EcamGreen);
        DrawFlapSymbol(0.0, EcamGreen);
        SlatReference = SlatCorner;
        FlapReference = FlapCorner;
        FirstDraw = false;
    }
    const bool maintenance = record.ConfigurationCode == kMaintenanceCode;
    DrawWing(maintenance ? FlapColour : EcamDarkGrey);
    if (!maintenance) {
        DrawDots();
        DrawConfiguration();
    }
    SlatText(!maintenance);
    FlapText(!maintenance);
    if (record.TargetsOff == 0) {
        const bool shown = ShowsSelection(record.ConfigurationCode);
        if (FlapUnlocked) {
            const double p = shown ? FlapPercent(static_cast<double>(record.SelectedFlapAngle)) : 0.0;
            DrawFlapSymbol(p, EcamBlue);
            DrawFlapLine(p, EcamBlue);
        }
        if (SlatUnlocked) {
            const double p = shown ? SlatPercent(static_cast<double>(record.SelectedSlatAngle)) : 0.0;
            DrawSlatSymbol(p, EcamBlue);
            DrawSlatLine(p, EcamBlue);
        }
    }
    const double flap = FlapPercent(static_cast<double>(record.FlapAngle));
    DrawFlapSymbol(flap, FlapColour);
    DrawFlapLine(flap, FlapColour);
    const double slat = SlatPercent(static_cast<double>(record.SlatAngle));
    DrawSlatSymbol(slat, SlatColour);
    DrawSlatLine(slat, SlatColour);
}
