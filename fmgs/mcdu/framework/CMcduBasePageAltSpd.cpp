// The MCDU page base's speed and altitude constraints of a flight-plan waypoint, and the speed
// and altitude texts of the flight-plan lines.
#include "fmgs/mcdu/framework/CMcduBasePage.h"

#include "base/text/TextFunctions.h"
#include "fmgs/mcdu/framework/McduEntryText.h"
#include "fmgs/route/CRouteManager.h"
#include "fmgs/route/CWayPoint.h"
#include "platform/Saturate.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr const char* kMachConstraintHelp = "Mach entry invalid, expect .N or .NN between 0.15 and 0.82";
constexpr const char* kSpeedConstraintHelp = "Speed entry invalid, expect NNN between 100 and 350";
constexpr double kHighestConstraint = 12192.60960004877;  // 40002 ft: 40000 ft is the highest entry
constexpr double kMachAltitude = 7620.00000003048;        // 25000 ft: Mach at and above

} // namespace

bool CMcduBasePage::GetSpeedConstraint(const McduScratchPadEntry* entry, double* value)
{
    if (entry == nullptr || value == nullptr) {
        return false;
    }
    const EntryText whole(entry->Text);
    const EntryText first(entry->Text, 3);
    const bool mach = first[0] == '.';
    if (mach && (whole.Length() < 2 || whole.Length() > 4)) {
        SetHelpText(kMachConstraintHelp);
        SetColourMessage("ENTRY OUT OF RANGE", 0);
        return false;
    }
    if (!mach && whole.Length() != 3) {
        SetHelpText(kSpeedConstraintHelp);
        SetColourMessage("ENTRY OUT OF RANGE", 0);
        return false;
    }
    if (mach) {
        double number = 0.0;
        if (!GetDecimal(first.Get(), &number)) {
            FormatHelpText("Unable to decipher %s as a speed or Mach", whole.Get());
            return false;
        }
        *value = number;
        if (number > 0.14999 && number < 0.820001) {
            return true;
        }
        SetHelpText(kMachConstraintHelp);
        SetColourMessage("ENTRY OUT OF RANGE", 0);
        return false;
    }
    int32_t knots = 0;
    if (!GetInteger(first.Get(), &knots)) {
        FormatHelpText("Unable to decipher %s as a speed or Mach", whole.Get());
        return false;
    }
    *value = knots * kKnotsToMs;
    if (knots >= 101 && knots <= 349) {
        return true;
    }
    SetHelpText(kSpeedConstraintHelp);
    SetColourMessage("ENTRY OUT OF RANGE", 0);
    return false;
}

bool CMcduBasePage::GetAltitudeConstraint(AltitudeConstraintEntry* constraint)
{
    if (constraint == nullptr || constraint->Entry == nullptr) {
        return false;
    }
    const EntryText t(constraint->Entry->Text, 9);
    if (t[0] != '/') {
        return false;
    }
    int32_t at = 1;
    const uint8_t above = t[at] == '+' ? 1 : 0;
    const uint8_t below = t[at] == '-' ? 1 : 0;
    at += (above != 0 || below != 0) ? 1 : 0;
    const char* const rest = t.Get() + at;
    const int32_t restLength = t.Length() - at;
    bool read = false;
    double altitude = 0.0;
    if (const char* const f = std::strchr(rest, 'F')) {
        read = GetFlightLevel(f, &altitude);
    } else if (restLength == 3) {
        int32_t hundreds = 0;
        read = GetInteger(rest, &hundreds);
        altitude = hundreds * 100.0 * kFeetToMetres;
    } else if (restLength >= 4) {
        int32_t feet = 0;
        read = GetInteger(rest, &feet);
        altitude = (feet / 10) * 10.0 * kFeetToMetres;
    }
    constraint->AtOrAbove = above;
    constraint->AtOrBelow = below;
    if (!read) {
        return false;
    }
    if (altitude > kHighestConstraint) {
        SetHelpText("Altitude entry above max alt (40000.0)");
        SetColourMessage("ENTRY OUT OF RANGE", 0);
        return false;
    }
    constraint->Altitude = altitude;
    return true;
}

bool CMcduBasePage::GetSpeedAltitudeConstraint(const McduScratchPadEntry* entry, double* speed,
                                               AltitudeConstraintEntry* constraint)
{
    if (entry == nullptr || constraint == nullptr || std::strchr(EntryText(entry->Text).Get(), '/') == nullptr) {
        return false;
    }
    McduScratchPadEntry copy = *entry;
    SafeCopy(copy.Text, entry->Text, 4);
    if (!GetSpeedConstraint(&copy, speed)) {
        return false;
    }
    const EntryText whole(entry->Text);
    SafeCopy(copy.Text, std::strchr(whole.Get(), '/'), 7);
    const McduScratchPadEntry* const given = constraint->Entry;
    constraint->Entry = &copy;
    const bool read = GetAltitudeConstraint(constraint);
    // The copy ends with this call: the record keeps no pointer to it.
    constraint->Entry = given;
    return read;
}

bool CMcduBasePage::EnterConstraint(const McduScratchPadEntry* entry, int32_t slot)
{
    if (entry == nullptr || routeManager == nullptr) {
        return false;
    }
    const EntryText t(entry->Text, 24);
    AltitudeConstraintEntry constraint{&scratchPad, 0.0, 0, 0};
    double speed = 0.0;
    if (t[0] == '/') {
        if (!GetAltitudeConstraint(&constraint)) {
            return false;
        }
        routeManager->SetTgtAltConstraint(slot, constraint.Altitude, constraint.AtOrAbove != 0,
                                          constraint.AtOrBelow != 0);
        return true;
    }
    if (std::strchr(t.Get(), '/') == nullptr) {
        if (!GetSpeedConstraint(&scratchPad, &speed)) {
            return false;
        }
        routeManager->UpdateTgtSpd(slot, speed);
        return true;
    }
    if (!GetSpeedAltitudeConstraint(&scratchPad, &speed, &constraint)) {
        return false;
    }
    routeManager->SetTgtAltConstraint(slot, constraint.Altitude, constraint.AtOrAbove != 0, constraint.AtOrBelow != 0);
    routeManager->UpdateTgtSpd(slot, speed);
    return true;
}

// ---- Texts ----

const char* CMcduBasePage::FormatSpeedOrMach(double value, double altitude)
{
    const bool isMach = value > 0.0 && value < 1.0;
    if (altitude >= kMachAltitude) {
        const double mach = isMach ? value : atmosphere.TasToMach(value, altitude);
        SafeSprintf(speedText, sizeof(speedText), ".%2d", plat::SaturateToInt(mach * 100.0));
    } else {
        const double tas = isMach ? atmosphere.MachToTas(value, altitude) : value;
        const double cas = atmosphere.TasToCas(tas, altitude);
        SafeSprintf(speedText, sizeof(speedText), "%-3d", plat::SaturateToInt((cas + 0.5) * kMsToKnots));
    }
    return speedText;
}

bool CMcduBasePage::FormatFeet(char* buffer, int32_t size, int32_t feet)
{
    if (buffer == nullptr || size < 1) {
        return false;
    }
    // Each digit limited to 0..9 from the top down, so 100000 ft and above read 99990.
    char text[6] = {' ', ' ', ' ', ' ', '0', '\0'};
    int64_t rest = feet;
    bool leading = true;
    const int64_t places[4] = {10000, 1000, 100, 10};
    for (int32_t i = 0; i < 4; ++i) {
        const int64_t digit = std::clamp<int64_t>(rest / places[i], 0, 9);
        rest -= digit * places[i];
        if (digit != 0 || !leading) {
            text[i] = static_cast<char>('0' + digit);
            leading = false;
        }
    }
    SafeCopy(buffer, text, size);
    return true;
}

bool CMcduBasePage::FormatAltitude(char* buffer, int32_t size, double altitude, double transition)
{
    if (buffer == nullptr || size < 1) {
        return false;
    }
    // An altitude that is no number is no altitude: the field keeps its empty form.
    if (!std::isfinite(altitude)) {
        SafeCopy(buffer, "-----", std::min(size, 6));
        return false;
    }
    const double feet = altitude * kMetresToFeet + 0.5;
    if (altitude <= transition) {
        return FormatFeet(buffer, size, plat::SaturateToInt(feet));
    }
    return FormatLevel(buffer, size, feet / 100.0);
}

bool CMcduBasePage::FormatAltitudeOrFl(char* buffer, int32_t size, double altitude)
{
    return FormatAltitude(buffer, size, altitude, record != nullptr ? record->TakeOffTransitionAltitude : 0.0);
}

CWayPoint* CMcduBasePage::WayPointOf(const waypoint& point)
{
    return routeManager != nullptr ? routeManager->AcquireWayPoint(point.unique_id) : nullptr;
}

const char* CMcduBasePage::FormatWaypointAltitude(const waypoint& point, double transition)
{
    CWayPoint* const found = WayPointOf(point);
    if (found == nullptr) {
        SafeCopy(altitudeText, "----", sizeof(altitudeText));
        return altitudeText;
    }
    const double altitude =
        found->HasAltConstraint() ? found->GetConstraintAlt() : routeManager->GetWayPointAltitude(point.unique_id);
    FormatAltitude(altitudeText, sizeof(altitudeText), altitude, transition);
    return altitudeText;
}

const char* CMcduBasePage::FormatWaypointAltitudeDefault(const waypoint& point)
{
    return FormatWaypointAltitude(point, record != nullptr ? record->TakeOffTransitionAltitude : 0.0);
}

bool CMcduBasePage::IsAtConstraintAltitude(const waypoint& point, double altitude)
{
    return altitude > 0.0 && std::fabs(point.tgt_alt - altitude) < 1.0;
}
