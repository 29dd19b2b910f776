#include "nd/IntruderDiamond.h"

#include "app/BaseDisplay.h"
#include "app/EcamColours.h"
#include "app/TextRecord.h"
#include "base/numerics/Limit.h"
#include "base/text/CRevisionGroup.h"
#include "base/text/TextFunctions.h"

#include <cstdlib>
#include <cstring>

namespace {
const char* const kRevisions[] = {
    "%Z% IntruderDiamond QX-P-0001-03-XXXX IntruderDiamond.cpp $Revision: 1.1 $ ",
    "%Z% IntruderDiamond QX-P-0001-03-XXXX IntruderDiamond.h $Revision: 1.1 $ ",
};
CRevisionGroup g_revisions("IntruderDiamond", kRevisions);

constexpr int kShowIdentifiers = 2;
constexpr int kTrafficMode = 12;
// The largest relative altitude, hundreds of feet, of the two-digit readout.
constexpr int kLargestRelativeAltitude = 99;
} // namespace

IntruderDiamond::IntruderDiamond() : BaseDisplayItem(kRevisions[0], kRevisions[1]) { g_revisions.Register(); }

IntruderDiamond::~IntruderDiamond() = default;

void IntruderDiamond::Initialise(BaseDisplay* surface, double scale)
{
    if (surface == nullptr) {
        return;
    }
    Surface = surface;
    D = BaseDisplay::ScaleInteger(18, scale);
    G = BaseDisplay::ScaleInteger(22, scale);
    T = BaseDisplay::ScaleInteger(21, scale);
    N = BaseDisplay::ScaleInteger(20, scale);
    E = BaseDisplay::ScaleInteger(30, scale);
    A = Limit(1, D / 2, 10000);
    K = Limit(1, A / 3, 1000);
}

void IntruderDiamond::SetOptions(const uint8_t* options)
{
    if (options != nullptr) {
        memcpy(Options, options, sizeof(Options));
    }
}

void IntruderDiamond::FormatAltitude(int16_t hundreds, char* out, int size)
{
    const int v = hundreds;
    if (std::abs(v) >= 10) {
        SafeSprintf(out, size, "%+02d", v);
    } else if (v < 0) {
        SafeSprintf(out, size, "-0%d", -v);
    } else {
        SafeSprintf(out, size, "+0%d", v);
    }
}

int32_t IntruderDiamond::VisibleLevel(uint32_t level) const
{
    uint32_t mode;
    memcpy(&mode, Options + kTrafficMode, sizeof(mode));
    if (level > 3) {
        return -1;
    }
    if (mode == 0 || mode == 4) {
        return static_cast<int32_t>(level);
    }
    if (mode == 1) {
        return level == 1 ? 2 : static_cast<int32_t>(level);
    }
    return -1;
}

void IntruderDiamond::Draw(int32_t x, int32_t y, const IntruderRecord* intruder)
{
    if (Surface == nullptr || intruder == nullptr) {
        return;
    }
    X = x;
    Y = y;
    Intruder = intruder;
    const int32_t level = VisibleLevel(intruder->ThreatLevel);
    if (level >= 0) {
        constexpr plat::Colour kColours[] = {EcamWhite, EcamRed, EcamAmber, EcamWhite};
        DrawSymbol(level, kColours[level]);
        DrawAltitude(kColours[level]);
        DrawTrend(kColours[level]);
    }
    if (Options[kShowIdentifiers] != 0) {
        DrawIdentifier();
    }
}

void IntruderDiamond::DrawSymbol(int32_t level, plat::Colour colour)
{
    const int32_t d = D;
    Scratch = plat::Rect{X - d, Y - d, X + d, Y + d};
    switch (level) {
    case 0: {
        const plat::Rect upper{X - d, Y - d, X + d, Y};
        const plat::Rect lower{X - d, Y, X + d, Y + d};
        Surface->DrawFilledTriangle(&upper, 1, 4, colour);
        Surface->DrawFilledTriangle(&lower, 1, 5, colour);
        break;
    }
    case 1:
        Surface->DrawFilledRectangle(&Scratch, colour);
        break;
    case 2:
        Surface->DrawFilledEllipse(&Scratch, colour);
        break;
    default: {
        const LineRecord lines[] = {
            {X, Y - d, X + d, Y}, {X + d, Y, X, Y + d}, {X, Y + d, X - d, Y}, {X - d, Y, X, Y - d}};
        for (const LineRecord& line : lines) {
            Surface->DrawLine(&line, ThinLineWidth, colour);
        }
        break;
    }
    }
}

void IntruderDiamond::Text(int32_t x, int32_t y, const char* text, plat::Colour colour)
{
    TextRecord record;
    record.X = x;
    record.Y = y;
    record.Text = text;
    record.Background = EcamBlack;
    record.Colour = colour;
    record.Flags = TextFont160;
    record.LineColour = EcamBlue;
    Surface->DrawTextRecord(&record);
}

void IntruderDiamond::DrawAltitude(plat::Colour colour)
{
    char text[kTextSize];
    const int16_t v = Intruder->RelativeAltitude;
    // The readout holds two digits of hundreds of feet: a relative altitude beyond 9900 ft (an
    // all-ones word's 32767) has no figure.
    if (std::abs(v) > kLargestRelativeAltitude) {
        return;
    }
    FormatAltitude(v, text, sizeof(text));
    Text(X - D, v > 0 ? Y - (T + G) : Y + T, text, colour);
}

void IntruderDiamond::DrawTrend(plat::Colour colour)
{
    if (Intruder->Climbing != 0) {
        const plat::Point from{X + E, Y + A};
        Surface->DrawNeedle(&from, N, 0.0, ThinLineWidth, colour);
        const plat::Rect head{X + E - K, Y - A - K, X + E + K, Y - A};
        Surface->DrawFilledTriangle(&head, ThinLineWidth, 4, colour);
    } else if (Intruder->Descending != 0) {
        const plat::Point from{X + E, Y - A};
        Surface->DrawNeedle(&from, N, 180.0, ThinLineWidth, colour);
        const plat::Rect head{X + E - K, Y + A, X + E + K, Y + A + K};
        Surface->DrawFilledTriangle(&head, ThinLineWidth, 5, colour);
    }
}

void IntruderDiamond::DrawIdentifier()
{
    char text[sizeof(Intruder->Identifier) + 1] = {};
    memcpy(text, Intruder->Identifier, sizeof(Intruder->Identifier));
    Text(X - A, Y - 2 * D - A - G, text, EcamCyan);
}

void IntruderDiamond::DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    if (Surface == nullptr) {
        return;
    }
    const LineRecord line{x1, y1, x2, y2};
    Surface->DrawLine(&line, ThinLineWidth, EcamBlue);
}
