// The MCDU page base's time texts, the rounding helpers, the distance from the aircraft and the
// approach-phase request. The clock and duration texts break the seconds value down as a UTC time
// of day (so 5400 s shows as 01:30) into the page's time buffer, valid until the next time text of
// the same page; a value that cannot be broken down (a negative one) shows "xx:xx" or "xxxx".
#include "fmgs/mcdu/framework/CMcduBasePage.h"

#include "base/numerics/GreatCircle.h"
#include "base/text/TextFunctions.h"
#include "platform/Saturate.h"

#include <ctime>
#include <limits>

namespace {

constexpr const char* kNoTime = "xx:xx";
constexpr const char* kNoEta = "---";
constexpr float kMinimumGroundSpeed = 5.0F;   // m/s

// The UTC breakdown of a seconds value; false for a negative one.
bool BreakDown(int64_t seconds, std::tm* parts)
{
    if (seconds < 0) {
        return false;
    }
    const std::time_t value = static_cast<std::time_t>(seconds);
    return gmtime_r(&value, parts) != nullptr;
}

} // namespace

const char* CMcduBasePage::FormatEta(char* text, int32_t size, double distance, double speed)
{
    const uint32_t now = record != nullptr ? record->HostInputs.CurrentTime : 0;
    if (now == 0) {
        SafeCopy(text, kNoEta, size);
        return text;
    }
    // Saturated: a zero speed or a NaN distance keeps the conversion defined, and the sum stays
    // within the u32 clock instead of wrapping.
    const int64_t seconds = plat::SaturateToInt(distance / (speed + 1e-10));
    int64_t time = static_cast<int64_t>(now) + seconds;
    time = time < 0 ? 0 : time > std::numeric_limits<uint32_t>::max() ? std::numeric_limits<uint32_t>::max() : time;
    SafeCopy(text, FormatClockTime(&time), size);
    if (text != nullptr && size > 5) {
        text[5] = '\0';
    }
    return text;
}

const char* CMcduBasePage::FormatEtaAtGroundSpeed(char* text, int32_t size, double distance)
{
    const float speed = record != nullptr ? record->HostInputs.GroundSpeed : 0.0F;
    if (record == nullptr || record->HostInputs.CurrentTime == 0 || !(speed >= kMinimumGroundSpeed)) {
        SafeCopy(text, kNoEta, size);
        return text;
    }
    return FormatEta(text, size, distance, speed);
}

void CMcduBasePage::FormatTime(char* text, int32_t size, int64_t time)
{
    SafeCopy(text, FormatClockTime(&time), size);
}

const char* CMcduBasePage::FormatClockTime(const int64_t* time)
{
    std::tm parts{};
    if (time == nullptr || !BreakDown(*time, &parts)) {
        SafeCopy(timeText, kNoTime, kTimeTextSize);
    } else {
        SafeSprintf(timeText, kTimeTextSize, "%02d:%02d", parts.tm_hour % 100, parts.tm_min);
    }
    return timeText;
}

const char* CMcduBasePage::FormatHoursMinutes(int64_t seconds)
{
    std::tm parts{};
    if (!BreakDown(seconds, &parts)) {
        SafeCopy(timeText, "xxxx", kTimeTextSize);
    } else {
        SafeSprintf(timeText, kTimeTextSize, "%02d%02d", parts.tm_hour % 100, parts.tm_min);
    }
    return timeText;
}

const char* CMcduBasePage::FormatMinutesSeconds(int64_t seconds)
{
    std::tm parts{};
    if (!BreakDown(seconds, &parts)) {
        SafeCopy(timeText, kNoTime, kTimeTextSize);
    } else {
        SafeSprintf(timeText, kTimeTextSize, "%02d:%02d", parts.tm_min, parts.tm_sec % 100);
    }
    return timeText;
}

const char* CMcduBasePage::FormatHoursMinutesSeconds(int64_t seconds)
{
    std::tm parts{};
    if (!BreakDown(seconds, &parts)) {
        SafeCopy(timeText, kNoTime, kTimeTextSize);
    } else {
        SafeSprintf(timeText, kTimeTextSize, "%02d:%02d:%02d", parts.tm_hour % 100, parts.tm_min,
                      parts.tm_sec % 100);
    }
    return timeText;
}

double CMcduBasePage::DistanceFromAircraft(double longitude, double latitude) const
{
    if (record == nullptr) {
        return 0.0;
    }
    const GeoPosition aircraft{record->HostInputs.AircraftLongitude, record->HostInputs.AircraftLatitude, 0.0};
    return GreatCircleDistance(aircraft, GeoPosition{longitude, latitude, 0.0});
}

int32_t CMcduBasePage::RoundTo50(double value)
{
    return plat::SaturateToInt32(static_cast<int64_t>(plat::SaturateToInt((value + 0.5) / 50.0)) * 50);
}

int32_t CMcduBasePage::RoundToStep(double value, double step)
{
    const int32_t whole = plat::SaturateToInt(step);
    if (whole == 0) {
        return 0;
    }
    return plat::SaturateToInt32(static_cast<int64_t>(plat::SaturateToInt((value + 0.5) / step)) * whole);
}

void CMcduBasePage::ActivateApproachPhase()
{
    if (record != nullptr) {
        record->ApproachPhaseRequest = 1;
    }
}
