#include "pfd/StndbyAlt.h"

#include "app/BaseDisplay.h"
#include "app/EcamColours.h"
#include "app/TextRecord.h"
#include "base/numerics/HostValue.h"
#include "base/text/ConfigControl.h"
#include "base/text/TextFunctions.h"
#include "platform/Saturate.h"

namespace {
const char* const kRevisions[] = {
    "%Z% StndbyAlt QX-P-0001-03-1180 StndbyAlt.cpp $Revision: 1.2 $",
    "%Z% StndbyAlt QX-P-0001-03-1180 StndbyAlt.h $Revision: 1.1 $",
};
constexpr double kFeetPerMetre = 3.280839895;
constexpr double kRadiansPerDegree = 0.017453292519943295;
constexpr int32_t kTextSize = 6;
// The altitudes the counter shows (five digits).
constexpr double kLowestFeet = -2000.0;
constexpr double kHighestFeet = 60000.0;
constexpr double kHighestBaroSetting = 9999.0;
} // namespace

StndbyAlt::StndbyAlt() = default;

StndbyAlt::~StndbyAlt() = default;

void StndbyAlt::RegisterRevision()
{
    for (const char* ident : kRevisions) {
        AddRevision(ident);
    }
}

void StndbyAlt::Initialise(const SideDisplayContext* context)
{
    if (context == nullptr) {
        ErrorReport.SetError("StndbyAlt::Initialise", "no display context");
        return;
    }
    TakeContext(*context);
    GrowClearRect(2, 2);
    const int32_t left = Area.left;
    const int32_t top = Area.top;
    Needle.Place({left + Width / 2, top + Height / 2}, Width * 100 / 320);
    TenThousands = {left + 18, top + 25};
    Thousands = {left + 28, top + 22};
    LastThree = {left + 41, top + 25};
    Baro = {left + Width / 2, top + 52};
    FlagWindow = {left + 18, top + 25, left + 33, top + 37};
    Erasers[0] = {left + 23, top + 24, left + 27, top + 38};
    Erasers[1] = {left + 39, top + 24, left + 40, top + 38};
    PreviousFlag = 0;
    Initialised = true;
}

double StndbyAlt::NeedleAngle(double feet)
{
    const int32_t k = plat::SaturateToInt(feet) / 1000;
    const double r = feet - 1000.0 * k;
    const double degrees = r < 500.0 ? 180.0 - kDegreesPerFoot * r : 0.0 - kDegreesPerFoot * (r - 500.0);
    return degrees * kRadiansPerDegree;
}

void StndbyAlt::Draw(const StandbyDataBlock* block)
{
    if (Inhibited || !Initialised || block == nullptr || Surface == nullptr) {
        return;
    }
    const double feet = block->Altitude * kFeetPerMetre;
    // An altitude that is no number or none an aircraft flies at: the flag, no digits, no needle.
    const bool valid = HostValue::InRange(feet, kLowestFeet, kHighestFeet);
    // The old needle goes first and the counter last, over the needle: nothing cuts the counter.
    Needle.Erase(*Surface);
    if (valid) {
        Needle.Draw(*Surface, NeedleAngle(feet));
    }
    DrawCounter(*block, valid ? feet : 0.0, valid);
}

void StndbyAlt::DrawCounter(const StandbyDataBlock& block, double feet, bool valid)
{
    char s[kTextSize];
    if (valid) {
        SafeSprintf(s, kTextSize, "%05d", plat::SaturateToInt(feet));
    } else {
        SafeSprintf(s, kTextSize, "%s", "     ");
    }
    char first[2] = {s[0], '\0'};
    char second[2] = {s[1], '\0'};
    TextRecord r;
    r.Background = EcamBlack;
    r.LineColour = EcamWhite;
    r.X = TenThousands.x;
    r.Y = TenThousands.y;
    r.Text = first;
    r.Colour = s[0] == '0' ? EcamBlack : EcamWhite;
    r.Flags = TextBoxed | TextFont160;
    Surface->DrawTextRecord(&r);
    r.X = Thousands.x;
    r.Y = Thousands.y;
    r.Text = second;
    r.Colour = s[0] == '0' && s[1] == '0' ? EcamBlack : EcamWhite;
    r.Flags = TextBoxed | TextFont213;
    Surface->DrawTextRecord(&r);
    r.X = LastThree.x;
    r.Y = LastThree.y;
    r.Text = s + 2;
    r.Colour = EcamWhite;
    r.Flags = TextBoxed | TextFont160;
    Surface->DrawTextRecord(&r);
    Surface->FillRectangle(&Erasers[0], EcamBlack);
    Surface->FillRectangle(&Erasers[1], EcamBlack);
    if (block.AltimeterFlag == 0 || !valid) {
        Surface->FillRectangle(&FlagWindow, EcamRed);
    } else if (PreviousFlag == 0) {
        Surface->FillRectangle(&FlagWindow, EcamBlack);
    }
    PreviousFlag = valid ? block.AltimeterFlag : 0;
    char baro[kTextSize];
    // A setting its four digits cannot hold (or none above 0) is no setting: the window blank.
    if (HostValue::InRange(block.BaroSetting, 1.0, kHighestBaroSetting)) {
        SafeSprintf(baro, kTextSize, "%d", static_cast<int>(block.BaroSetting));
    } else {
        SafeSprintf(baro, kTextSize, "%s", "    ");
    }
    r.X = Baro.x;
    r.Y = Baro.y;
    r.Text = baro;
    r.Flags = TextCentred | TextBoxed | TextFont160;
    Surface->DrawTextRecord(&r);
}
