// The MCDU page base's scratchpad entry parsers: altitudes, flight levels, speeds and Mach, QNH,
// temperatures, radials, times, winds, derates, cabin rate, slash numbers and fuel entries, with
// their text tests and splitting helpers; and the cruise flight level, cruise temperature and
// tropopause entries. A refused entry sets the help text, often a log line, and one scratchpad
// message, and leaves the outputs as they were.
#include "fmgs/mcdu/framework/CMcduBasePage.h"

#include "base/text/TextFunctions.h"
#include "fmgs/mcdu/framework/McduEntryText.h"
#include "platform/Saturate.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

constexpr uint32_t kCMcduBasePageDataFormatMessageColour = 0;
constexpr const char* kFormatError = "FORMAT ERROR";
constexpr const char* kOutOfRange = "OUT OF RANGE";
constexpr const char* kEntryOutOfRange = "ENTRY OUT OF RANGE";

constexpr const char* kAltitudeHelp = "Altitude entry expected to be NNNN, or NNNNN,  eg 1000 or 13000";
constexpr const char* kFlightLevelHelp = "Flight Level entry expected to be FLNNN, or NNN,  eg FL240, 240 or FL320";
constexpr const char* kMachHelp = "Speed entry invalid, expect .NN between 0.4 and 0.82";
constexpr const char* kSpeedHelp = "Speed entry invalid, expect NNN between 100 and 350";
constexpr const char* kQnhHelp = "QNH entry expected to be NNNN, NNN,  or NN.NN,  eg 1013, 980, 29.72";
constexpr const char* kTempHelp = "QNH entry expected to be +/- NN, eg -23, +10, 15, 2 0 -1";
constexpr const char* kTimeHelp = "Expected HHMMSS, or +HHMMSS or -HHMMSS";
constexpr const char* kWindHelp = "Wind Entry expected to be NNN/NNN that is DIR/SPD, EG 24/7 or 012/14";

constexpr int32_t kSplitLength = 24;

bool Contains(const char* text, char c)
{
    const EntryText t(text);
    return std::strchr(t.Get(), c) != nullptr;
}

// Copies count characters from source into a target of size bytes, cut to size - 1.
void CopyPart(char* target, int32_t size, const char* source, int32_t count)
{
    if (target == nullptr || size < 1) {
        return;
    }
    if (count > size - 1) {
        count = size - 1;
    }
    if (count < 0) {
        count = 0;
    }
    std::memcpy(target, source, static_cast<size_t>(count));
    target[count] = '\0';
}

} // namespace

// ---- Range check and text tests ----

bool CMcduBasePage::CheckRange(double min, double value, double max)
{
    if (value > max) {
        FormatHelpText("Beyond Max value of %f", max);
        SetColourMessage(kOutOfRange, kCMcduBasePageDataFormatMessageColour);
        return false;
    }
    if (value < min) {
        FormatHelpText("below Min value of %f", min);
        SetColourMessage(kOutOfRange, kCMcduBasePageDataFormatMessageColour);
        return false;
    }
    return true;
}

bool CMcduBasePage::IsDecimalText(const char* text)
{
    return MatchesSet(text, true, false, ".");
}

bool CMcduBasePage::StartsWithSlash(const char* text)
{
    return text != nullptr && text[0] == '/';
}

bool CMcduBasePage::HasSlash(const char* text)
{
    return Contains(text, '/');
}

bool CMcduBasePage::HasMinus(const char* text)
{
    return Contains(text, '-');
}

bool CMcduBasePage::IsAllDigits(const char* text)
{
    const EntryText t(text);
    return t.Length() == 0 || MatchesSet(t.Get(), true, false, nullptr);
}

bool CMcduBasePage::IsSignedDigits(const char* text)
{
    const EntryText t(text);
    return t.Length() == 0 || MatchesSet(t.Get(), true, false, "-");
}

bool CMcduBasePage::GetSlashPart(char* part, const char* text, int32_t size, bool before)
{
    if (part == nullptr || size < 1) {
        return false;
    }
    const EntryText t(text, kSplitLength);
    const char* const slash = std::strchr(t.Get(), '/');
    if (slash == nullptr) {
        return false;
    }
    const int32_t at = static_cast<int32_t>(slash - t.Get());
    if (before) {
        CopyPart(part, size, t.Get(), at);
    } else {
        CopyPart(part, size, slash + 1, t.Length() - at - 1);
    }
    return true;
}

int32_t CMcduBasePage::SplitSlashEntry(const char* text, char* first, int32_t firstSize, char* second,
                                       int32_t secondSize)
{
    const EntryText t(text, kSplitLength);
    if (t.Length() == 0) {
        return 0;
    }
    const char* const slash = std::strchr(t.Get(), '/');
    if (slash == nullptr) {
        CopyPart(first, firstSize, t.Get(), t.Length());
        return 0;
    }
    const int32_t at = static_cast<int32_t>(slash - t.Get());
    if (at == 0) {
        CopyPart(second, secondSize, t.Get() + 1, t.Length() - 1);
        return 1;
    }
    if (at == t.Length() - 1) {
        CopyPart(first, firstSize, t.Get(), at);
        return 1;
    }
    CopyPart(first, firstSize, t.Get(), at);
    CopyPart(second, secondSize, slash + 1, t.Length() - at - 1);
    return 2;
}

// ---- Altitudes and flight levels ----

bool CMcduBasePage::GetAltitude(const char* text, double* metres, bool high)
{
    const EntryText t(text);
    if (t.Length() == 0 || metres == nullptr) {
        return false;
    }
    if (!MatchesSet(t.Get(), true, false, nullptr)) {
        SetHelpText(kAltitudeHelp);
        Log("CMcduBasePage::GetAltitude->Format Error %s", t.Get());
        SetColourMessage(kFormatError, kCMcduBasePageDataFormatMessageColour);
        return false;
    }
    if (t.Length() > 5) {
        SetHelpText(kAltitudeHelp);
        Log("CMcduBasePage::GetAltitude->Format Error >%s<", t.Get());
        SetColourMessage(kFormatError, kCMcduBasePageDataFormatMessageColour);
        return false;
    }
    const int32_t feet = ToInt32(t.Get());
    if (!CheckRange(0.0, feet, high ? 60000.0 : 41001.0)) {
        return false;
    }
    *metres = std::trunc(feet / 10.0 + 0.5) * 10.0 * kFeetToMetres;
    return true;
}

bool CMcduBasePage::GetAltitude(const char* text, double* metres)
{
    return GetAltitude(text, metres, false);
}

bool CMcduBasePage::GetDecisionHeight(const char* text, double* metres)
{
    const EntryText t(text, 9);
    if (metres == nullptr) {
        return false;
    }
    if (t[0] == 'N' && t[1] == 'O') {
        *metres = 0.0;
        return true;
    }
    double value = 0.0;
    if (!GetAltitude(t.Get(), &value, false) || !CheckRange(0.0, value * kMetresToFeet, 700.0)) {
        return false;
    }
    *metres = value;
    return true;
}

bool CMcduBasePage::GetFlightLevel(const char* text, double* metres)
{
    const EntryText t(text);
    if (t.Length() == 0 || metres == nullptr) {
        return false;
    }
    const bool hasFl = t[0] == 'F' && t[1] == 'L';
    const char* const number = t.Get() + (hasFl ? 2 : 0);
    const int32_t digits = t.Length() - (hasFl ? 2 : 0);
    if (!MatchesSet(t.Get(), true, false, "FL") || digits < 1 || digits > 5 || !MatchesSet(number, true, false, nullptr)) {
        SetHelpText(kFlightLevelHelp);
        Log("CMcduBasePage::GetFlightLevel->Format Error %s", t.Get());
        SetColourMessage(kFormatError, kCMcduBasePageDataFormatMessageColour);
        return false;
    }
    const int32_t value = ToInt32(number);
    const int32_t feet = (hasFl || digits < 4) ? value * 100 : value;
    if (feet > 41001) {
        SetHelpText("Flight Level entry Max is FL410");
        Log("CMcduBasePage::GetFlightLevel->Above Max FL %s", t.Get());
        SetColourMessage(kOutOfRange, kCMcduBasePageDataFormatMessageColour);
        return false;
    }
    if (feet < 4999) {
        SetHelpText("Flight Level entry Min is FL040");
        Log("CMcduBasePage::GetFlightLevel->below Min FL %s", t.Get());
        SetColourMessage(kOutOfRange, kCMcduBasePageDataFormatMessageColour);
        return false;
    }
    *metres = feet * kFeetToMetres;
    return true;
}

bool CMcduBasePage::GetScratchPadFlightLevel(McduScratchPadEntry* entry)
{
    return entry != nullptr && GetFlightLevel(entry->Text, &entry->RealValue);
}

// ---- Speeds, QNH, temperature, radial ----

bool CMcduBasePage::GetSpeedOrMach(const char* text, int32_t* value)
{
    const EntryText t(text);
    if (t.Length() == 0 || value == nullptr) {
        return false;
    }
    if (Contains(t.Get(), '.')) {
        double mach = 0.0;
        if (!GetDecimal(t.Get(), &mach)) {
            SetHelpText(kMachHelp);
            SetColourMessage(kFormatError, kCMcduBasePageDataFormatMessageColour);
            return false;
        }
        if (mach < 0.4 || mach > 0.861) {
            SetHelpText(kMachHelp);
            SetColourMessage(kEntryOutOfRange, kCMcduBasePageDataFormatMessageColour);
            return false;
        }
        *value = plat::SaturateToInt(mach * 1000.0);
        return true;
    }
    int32_t knots = 0;
    if (!GetInteger(t.Get(), &knots)) {
        SetHelpText(kSpeedHelp);
        SetColourMessage(kFormatError, kCMcduBasePageDataFormatMessageColour);
        return false;
    }
    if (knots < 100 || knots > 350) {
        SetHelpText(kSpeedHelp);
        SetColourMessage(kEntryOutOfRange, kCMcduBasePageDataFormatMessageColour);
        return false;
    }
    *value = knots;
    return true;
}

bool CMcduBasePage::GetQnh(const char* text, int32_t* hPa)
{
    const EntryText t(text);
    if (t.Length() == 0 || hPa == nullptr) {
        return false;
    }
    const bool decimal = t[2] == '.';
    if (t.Length() < 3 || t.Length() > (decimal ? 5 : 4)) {
        SetHelpText(kQnhHelp);
        Log("CMcduBasePage::GetFlightLevel->GetQnh Error >%s<", t.Get());
        SetColourMessage(kFormatError, kCMcduBasePageDataFormatMessageColour);
        return false;
    }
    int32_t value = 0;
    if (decimal) {
        double inches = 0.0;
        if (GetDecimal(t.Get(), &inches)) {
            value = plat::SaturateToInt(inches * kInHgToHpa);
        }
    } else {
        int32_t whole = 0;
        if (GetInteger(t.Get(), &whole)) {
            value = whole;
        }
    }
    if (value > 1050) {
        SetHelpText("Beyond Max QNH of 1050, 31.01");
        SetColourMessage(kOutOfRange, kCMcduBasePageDataFormatMessageColour);
        return false;
    }
    if (value < 950) {
        SetHelpText("Below Min QNH of 950, 28.06");
        SetColourMessage(kOutOfRange, kCMcduBasePageDataFormatMessageColour);
        return false;
    }
    *hPa = value;
    return true;
}

bool CMcduBasePage::GetTemp(const char* text, int32_t* celsius)
{
    const EntryText t(text);
    if (t.Length() == 0 || celsius == nullptr) {
        return false;
    }
    int32_t number = 0;
    const int32_t sign = t[0] == '-' ? -1 : 1;
    const char* const digits = t.Get() + ((t[0] == '-' || t[0] == '+') ? 1 : 0);
    if (t.Length() > 4 || !GetInteger(digits, &number)) {
        SetHelpText(kTempHelp);
        Log("CMcduBasePage::GetTemp->Input  Error >%s<", t.Get());
        SetColourMessage(kFormatError, kCMcduBasePageDataFormatMessageColour);
        return false;
    }
    const int32_t value = number * sign;
    if (!CheckRange(-99.0, value, 99.0)) {
        return false;
    }
    *celsius = value;
    return true;
}

bool CMcduBasePage::GetRadial(const char* text, int32_t* degrees)
{
    const EntryText t(text);
    if (degrees == nullptr) {
        return false;
    }
    if (!IsAllDigits(t.Get())) {
        SetHelpText("Radial entry expected to be 000 - 360, eg 230, 012, 359 ");
        Log("CMcduBasePage::GetTemp->Input  Error >%s<", t.Get());
        SetColourMessage(kFormatError, kCMcduBasePageDataFormatMessageColour);
        return false;
    }
    const int32_t value = ToInt32(t.Get());
    if (!CheckRange(0.0, value, 360.0)) {
        return false;
    }
    *degrees = value;
    return true;
}

// ---- Time ----

bool CMcduBasePage::GetTime(const char* text, TimeEntry* time)
{
    const EntryText all(text);
    if (all.Length() == 0 || time == nullptr) {
        return false;
    }
    if (all.Length() < 5) {
        SetHelpText(kTimeHelp);
        Log("CMcduBasePage::GetTime  Error >%s< too short text", all.Get());
        SetColourMessage(kFormatError, kCMcduBasePageDataFormatMessageColour);
        return false;
    }
    const EntryText t(text, 7);
    int32_t sign = 0;
    int32_t at = 0;
    if (t[0] == '-' || t[0] == '+') {
        sign = t[0] == '-' ? -1 : 1;
        at = 1;
    }
    int32_t parts[3] = {0, 0, 0};
    for (int32_t& part : parts) {
        if (at < t.Length()) {
            const char pair[3] = {t[at], t[at + 1], '\0'};
            part = ToInt32(pair);
        }
        at += 2;
    }
    if (parts[0] < 0 || parts[0] > 23 || parts[1] < 0 || parts[1] > 59 || parts[2] < 0 || parts[2] > 59) {
        SetHelpText("Expected +/- HHMMS  range 0-235959");
        Log("CMcduBasePage::GetTime   Error >%s< out of range", all.Get());
        SetColourMessage(kOutOfRange, kCMcduBasePageDataFormatMessageColour);
        return false;
    }
    time->Sign = sign;
    time->Hours = parts[0];
    time->Minutes = parts[1];
    time->Seconds = parts[2];
    time->TotalSeconds = parts[0] * 3600 + parts[1] * 60 + parts[2];
    return true;
}

bool CMcduBasePage::GetTime(const char* text, int32_t* seconds)
{
    TimeEntry time{};
    if (seconds == nullptr || !GetTime(text, &time)) {
        return false;
    }
    *seconds = time.TotalSeconds * (time.Sign == 0 ? 1 : time.Sign);
    return true;
}

// ---- Winds ----

bool CMcduBasePage::GetWind(const char* text, double* direction, double* speed)
{
    const EntryText t(text);
    if (direction == nullptr || speed == nullptr) {
        return false;
    }
    if (IsClr(t.Get())) {
        *direction = 0.0;
        *speed = 0.0;
        return true;
    }
    if (t.Length() == 0) {
        return false;
    }
    const char* const slash = std::strchr(t.Get(), '/');
    if (!MatchesSet(t.Get(), true, false, "/FL") || slash == nullptr || std::strchr(slash + 1, '/') != nullptr) {
        SetHelpText(kWindHelp);
        SetColourMessage(kEntryOutOfRange, kCMcduBasePageDataFormatMessageColour);
        return false;
    }
    char directionText[kEntryTextSize];
    CopyPart(directionText, sizeof(directionText), t.Get(), static_cast<int32_t>(slash - t.Get()));
    const char* const speedText = slash + 1;
    if (directionText[0] == '\0' || speedText[0] == '\0') {
        return false;
    }
    const double degrees = ToDouble(directionText);
    if (degrees < 0.0 || degrees > 360.0) {
        FormatHelpText("scratch pad entry was >%s< %s", t.Get(), kWindHelp);
        SetColourMessage(kEntryOutOfRange, kCMcduBasePageDataFormatMessageColour);
        return false;
    }
    const double knots = ToDouble(speedText);
    if (knots < 0.0 || knots > 200.0) {
        FormatHelpText("scratch pad entry was >%s< %s", t.Get(),
                       "Wind Entry expected to be NNN/NNN that is DIR/SPD, Spd < 200 knts ");
        SetColourMessage(kEntryOutOfRange, kCMcduBasePageDataFormatMessageColour);
        return false;
    }
    *direction = degrees;
    *speed = knots * kKnotsToMs;
    return true;
}

bool CMcduBasePage::GetWindComponent(const char* text, double* speed)
{
    const EntryText t(text);
    if (t.Length() == 0 || speed == nullptr) {
        return false;
    }
    const char first = t[0];
    bool valid = first == '+' || first == '-' || first == 'H' || first == 'T';
    // At most five characters and three speed digits: a longer entry is refused, not cut.
    valid = valid && t.Length() <= 5;
    int32_t knots = 0;
    int32_t digits = 0;
    for (int32_t i = 1; valid && i < t.Length(); ++i) {
        const char c = t[i];
        if (c >= '0' && c <= '9') {
            knots = knots * 10 + (c - '0');
            valid = ++digits <= 3;
        } else {
            valid = i == 1 && (c == 'D' || c == 'L');
        }
    }
    if (!valid) {
        FormatHelpText("scratch pad entry was >%s< %s", t.Get(),
                       "Wind Entry expected to be -XXX, HXXX, HDXXX, +XXX, TXXX or TLXXX");
        SetColourMessage(kFormatError, kCMcduBasePageDataFormatMessageColour);
        return false;
    }
    if (knots < 0 || knots > 200) {
        FormatHelpText("scratch pad entry was >%s< %s", t.Get(), "Wind Entry expected to be between 1 and 200 knts");
        SetColourMessage(kEntryOutOfRange, kCMcduBasePageDataFormatMessageColour);
        return false;
    }
    const double value = knots * kKnotsToMs;
    *speed = (first == '+' || first == 'T') ? value : -value;
    return true;
}

// ---- Derate, cabin rate, slash numbers ----

bool CMcduBasePage::GetDerate(const char* text, uint8_t* d1, uint8_t* d2)
{
    const EntryText t(text, kSplitLength);
    if (t.Length() == 0 || d1 == nullptr || d2 == nullptr) {
        return false;
    }
    if (IsEqualIgnoringSpaces(t.Get(), "CLR")) {
        *d1 = 0;
        *d2 = 0;
        return true;
    }
    if (IsEqualIgnoringSpaces(t.Get(), "D1")) {
        *d1 = 1;
        *d2 = 0;
        return true;
    }
    if (IsEqualIgnoringSpaces(t.Get(), "D2")) {
        *d1 = 0;
        *d2 = 1;
        return true;
    }
    SetHelpText("Expected D1 or D2 or CLR");
    Log("CMcduBasePage::GetDerate  Error >%s< not understood", t.Get());
    SetColourMessage(kFormatError, kCMcduBasePageDataFormatMessageColour);
    return false;
}

bool CMcduBasePage::GetCabinRate(const char* text, double* rate)
{
    const EntryText t(text);
    if (t.Length() == 0 || rate == nullptr) {
        return false;
    }
    double value = 0.0;
    if (!GetDecimal(t.Get(), &value)) {
        FormatHelpText("scratch pad entry was >%s< %s", t.Get(), "Cabin Rate expected to be 100 to 999");
        SetColourMessage(kFormatError, kCMcduBasePageDataFormatMessageColour);
        return false;
    }
    if (value < 100.0) {
        SetHelpText("Cabin Rate entry Min is 100 ft/min");
        Log("CMcduBasePage::GetCabinRate->Below min %s", t.Get());
        SetColourMessage(kOutOfRange, kCMcduBasePageDataFormatMessageColour);
        return false;
    }
    if (value > 999.0) {
        SetHelpText("Cabin Rate entry Max is 999 ft/min");
        Log("CMcduBasePage::GetCabinRate->Above max %s", t.Get());
        SetColourMessage(kOutOfRange, kCMcduBasePageDataFormatMessageColour);
        return false;
    }
    *rate = value;
    return true;
}

bool CMcduBasePage::GetSlashNumber(const char* text, int32_t* n, int32_t limit)
{
    const EntryText t(text);
    if (t.Length() == 0 || n == nullptr) {
        return false;
    }
    const int32_t value = ToInt32(t.Get() + 1);
    if (value < 0) {
        SetHelpText("Expected /1 to /90 as entry");
        SetColourMessage(kFormatError, kCMcduBasePageDataFormatMessageColour);
        return false;
    }
    if (value > limit) {
        FormatHelpText("Expected /1 to /%d as entry", limit);
        SetColourMessage(kOutOfRange, kCMcduBasePageDataFormatMessageColour);
        return false;
    }
    *n = value;
    return true;
}

// ---- Fuel entries ----

bool CMcduBasePage::GetAltnFuel(const char* text, double* tonnes)
{
    const EntryText t(text);
    if (t.Length() == 0 || tonnes == nullptr) {
        return false;
    }
    const double value = ConvertWeightUnit(ToDouble(t.Get()));
    if (!CheckRange(EntryLimits().MinAltn, value, EntryLimits().MaxAltn)) {
        return false;
    }
    *tonnes = value;
    return true;
}

bool CMcduBasePage::GetFinalFuelOrTime(const char* text, double* value)
{
    const EntryText t(text);
    if (t.Length() == 0 || value == nullptr) {
        return false;
    }
    if (t[0] == '/') {
        int32_t minutes = 0;
        if (!GetSlashNumber(t.Get(), &minutes, 90)) {
            return false;
        }
        *value = minutes / 60.0;
        return true;
    }
    if (HasOneSlash(t.Get())) {
        SetHelpText("Only a Fuel Load OR time can be entered not both");
        SetColourMessage(kFormatError, kCMcduBasePageDataFormatMessageColour);
        return false;
    }
    const double tonnes = ConvertWeightUnit(ToDouble(t.Get()));
    if (!CheckRange(EntryLimits().MinFinal, tonnes, EntryLimits().MaxFinal)) {
        return false;
    }
    *value = tonnes;
    return true;
}

bool CMcduBasePage::GetFobEntry(const char* text, int32_t* sensors, double* tonnes)
{
    const EntryText t(text);
    if (t.Length() == 0 || sensors == nullptr || tonnes == nullptr) {
        return false;
    }
    if (t[0] == '/') {
        const bool both = t.Length() == 6 && t[3] == '+' && std::strstr(t.Get(), "FF") != nullptr &&
                          std::strstr(t.Get(), "FQ") != nullptr;
        if (both) {
            *sensors = 0;
        } else if (std::strcmp(t.Get(), "/FQ") == 0) {
            *sensors = 2;
        } else if (std::strcmp(t.Get(), "/FF") == 0) {
            *sensors = 1;
        } else {
            SetHelpText("Expected /FQ or /FF or /FF+FQ or /FQ+FF as entry");
            SetColourMessage(kFormatError, kCMcduBasePageDataFormatMessageColour);
        }
        return false;
    }
    double value = 0.0;
    if (!GetDecimal(t.Get(), &value)) {
        SetHelpText("Expected NN.N as entry");
        SetColourMessage(kFormatError, kCMcduBasePageDataFormatMessageColour);
        return false;
    }
    value = ConvertWeightUnit(value);
    if (!CheckRange(EntryLimits().MinFuel, value, EntryLimits().MaxFuel)) {
        return false;
    }
    *tonnes = value;
    return true;
}

// ---- Cruise flight level, cruise temperature and tropopause ----

bool CMcduBasePage::FormatFlightLevel(char* text, int32_t size, double altitude)
{
    if (text == nullptr || size < 1) {
        return false;
    }
    return FormatLevel(text, size, altitude * kMetresToFeet / 100.0);
}

bool CMcduBasePage::FormatLevel(char* text, int32_t size, double hundredsOfFeet)
{
    // No number is no level, nor is one the three digits cannot hold: the dashed form, as
    // FormatAltitude gives it, never "FL000" nor the digits of an overflow.
    if (!(hundredsOfFeet >= 0.0 && hundredsOfFeet < 1000.0)) {
        SafeCopy(text, "-----", std::min(size, 6));
        return false;
    }
    SafeSprintf(text, std::min(size, 6), "FL%03d", static_cast<int32_t>(hundredsOfFeet));
    return true;
}

void CMcduBasePage::SetCruiseAltitude(double altitude)
{
    if (record == nullptr || !std::isfinite(altitude)) {
        return;
    }
    record->CruiseAltitude = altitude;
    CruiseFlEntered(*record) = 1;
    FormatFlightLevel(CruiseFlText(*record), sizeof(record->CruiseFlField.Text), altitude);
}

void CMcduBasePage::SetCruiseTemperatureEntry(const char* text)
{
    int32_t celsius = 0;
    if (GetTemp(text, &celsius)) {
        CruiseTempValue(*record) = -std::abs(celsius);
        CruiseTempEntered(*record) = 1;
        CruiseTempLarge(*record) = 1;
    }
}

void CMcduBasePage::EnterCruiseFlightLevel(const char* text)
{
    const EntryText t(text);
    if (record == nullptr) {
        return;
    }
    if (t[0] == '/') {
        SetCruiseTemperatureEntry(t.Get() + 1);
        return;
    }
    EntryText level(t.Get());
    if (char* const slash = std::strchr(level.Get(), '/')) {
        *slash = '\0';
        SetCruiseTemperatureEntry(slash + 1);
    }
    double metres = 0.0;
    if (GetFlightLevel(level.Get(), &metres)) {
        FormatFlightLevel(CruiseFlText(*record), sizeof(record->CruiseFlField.Text), metres);
        record->CruiseAltitude = metres;
        CruiseFlEntered(*record) = 1;
    }
}

void CMcduBasePage::ComputeCruiseTemperature()
{
    if (record == nullptr) {
        return;
    }
    if (CruiseTempLarge(*record) == 0) {
        record->CruiseTemperature = atmosphere.Temperature(record->CruiseAltitude) - 273.15;
        CruiseTempValue(*record) = plat::SaturateToInt(record->CruiseTemperature);
        CruiseTempEntered(*record) = 1;
    }
    CruiseTempLarge(*record) = 0;
}

void CMcduBasePage::EnterTropopause(const char* text)
{
    double metres = 0.0;
    if (record == nullptr || !GetAltitude(text, &metres, true)) {
        return;
    }
    Tropopause(*record) = plat::SaturateToInt(metres * kMetresToFeet);
    TropoEntered(*record) = 1;
    TropoLarge(*record) = 1;
}
