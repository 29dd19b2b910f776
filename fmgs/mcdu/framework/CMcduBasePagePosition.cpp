// The MCDU page base's waypoint position entry parsers: the entry kind of a position text, the
// latitude/longitude pair, the place/bearing/distance and place/distance entries, and the lateral
// offset. A refused entry sets the help text, a page-log line and one scratchpad message, and
// leaves the outputs as they were.
#include "fmgs/mcdu/framework/CMcduBasePage.h"

#include "base/text/TextFunctions.h"
#include "fmgs/mcdu/framework/McduEntryText.h"

#include <cstring>

namespace {

constexpr uint32_t kMessageColour = 0;
constexpr const char* kFormatError = "FORMAT ERROR";
constexpr const char* kOutOfRange = "OUT OF RANGE";

// Position texts are split in their first 24 characters.
constexpr int32_t kSplitLength = 24;
constexpr int32_t kMaxTokens = 4;
constexpr int32_t kPlaceLength = 9;
constexpr int32_t kMinutesLength = 4;   // "MM.M"

constexpr const char* kOffsetHelp = "Expected LNN, or NNL, or RNN, or NNR";

// The number of '/' in the text.
int32_t SlashCount(const char* text)
{
    int32_t count = 0;
    for (const char* p = text; *p != '\0'; ++p) {
        count += *p == '/' ? 1 : 0;
    }
    return count;
}

} // namespace

int32_t CMcduBasePage::GetEntryType(const char* text)
{
    EntryText t(text, kSplitLength);
    if (t.Length() == 0) {
        return kEntryEmpty;
    }
    if (std::strchr(t.Get(), '/') == nullptr) {
        return kEntryName;
    }
    const EntryText original(text, kSplitLength);
    char* tokens[kMaxTokens + 1]{};
    const int count = TokeniseLimited(t.Get(), "/", tokens, kMaxTokens);
    if (count == 2) {
        return std::strpbrk(tokens[1], "NSEW") != nullptr ? kEntryLatLong : kEntryPlaceDistance;
    }
    if (count == 3) {
        return std::strchr(tokens[1], '-') != nullptr ? kEntryPlaceBearingPair : kEntryPlaceBearingDistance;
    }
    SetHelpText("Expected P/D/B or P/D or L/L or P/B-P/B or Name");
    Log("CMcduBasePage::GetEntryType  Error >%s<", original.Get());
    SetColourMessage(kFormatError, kMessageColour);
    return kEntryEmpty;
}

bool CMcduBasePage::GetLatLong(const char* text, double* latitude, double* longitude)
{
    EntryText t(text, kSplitLength);
    char* tokens[kMaxTokens + 1]{};
    if (t.Length() == 0 || TokeniseLimited(t.Get(), "/", tokens, kMaxTokens) != 2) {
        return false;
    }
    double lat = 0.0;
    double lon = 0.0;
    if (!GetLatitude(&lat, tokens[0]) || !GetLongitude(&lon, tokens[1])) {
        return false;
    }
    if (latitude != nullptr) {
        *latitude = lat;
    }
    if (longitude != nullptr) {
        *longitude = lon;
    }
    return true;
}

bool CMcduBasePage::GetLatitude(double* degrees, const char* text)
{
    return GetCoordinate(degrees, text, 'N', 'S', 2, 89.999, "Expected BDDMM.M or DDMM.MB");
}

bool CMcduBasePage::GetLongitude(double* degrees, const char* text)
{
    return GetCoordinate(degrees, text, 'E', 'W', 3, 189.999, "Expected BDDDMM.M or DDDMM.MB");
}

bool CMcduBasePage::GetCoordinate(double* degrees, const char* text, char positive, char negative,
                                  int32_t degreeDigits, double maxDegrees, const char* help)
{
    EntryText t(text, kPlaceLength);
    const char* rest = t.Get();
    int32_t length = t.Length();
    double sign = 0.0;
    if (length > 0 && (t[0] == positive || t[0] == negative)) {
        sign = t[0] == positive ? 1.0 : -1.0;
        ++rest;
        --length;
    } else if (length > 0 && (t[length - 1] == positive || t[length - 1] == negative)) {
        sign = t[length - 1] == positive ? 1.0 : -1.0;
        t.Get()[--length] = '\0';
    }
    bool ok = sign != 0.0 && length >= kMinutesLength;
    double minutes = 0.0;
    double whole = 0.0;
    if (ok) {
        minutes = ToDouble(rest + length - kMinutesLength);
        const int32_t digits = length - kMinutesLength < degreeDigits ? length - kMinutesLength : degreeDigits;
        const EntryText degreeText(rest, digits);
        whole = ToDouble(degreeText.Get());
        ok = minutes <= 59.999 && whole <= maxDegrees;
    }
    if (!ok) {
        SetHelpText(help);
        Log("CMcduBasePage::GetLatLong  Error >%s<", EntryText(text, kPlaceLength).Get());
        SetColourMessage(kFormatError, kMessageColour);
        return false;
    }
    if (degrees != nullptr) {
        *degrees = (whole + minutes / 60.0) * sign;
    }
    return true;
}

bool CMcduBasePage::GetPbd(PbdEntry* entry, const char* text)
{
    EntryText t(text, kSplitLength);
    const int32_t slashes = SlashCount(t.Get());
    char* fields[3]{};
    SplitAtChar(t.Get(), "/", fields, 2);
    const char* help = nullptr;
    int32_t bearing = 0;
    int32_t distance = 0;
    if (t.Length() == 0) {
        return false;
    }
    if (slashes < 2) {
        help = "Expected Place / Bearing / Distance";
    } else {
        bearing = ToInt32(fields[1]);
        distance = ToInt32(fields[2]);
        if (bearing < 0 || bearing > 359) {
            help = "Expected Place / Bearing / Distance, where Bearing is 0 to 359";
        } else if (distance < 0 || distance > 999) {
            help = "Expected Place / Bearing / Distance, where Distance is 0 to 999";
        }
    }
    if (help != nullptr) {
        SetHelpText(help);
        Log("CMcduBasePage::GetPbd  Error >%s<", EntryText(text, kSplitLength).Get());
        SetColourMessage(kFormatError, kMessageColour);
        return false;
    }
    StorePbd(entry, fields[0], bearing, distance);
    return true;
}

bool CMcduBasePage::GetPd(PbdEntry* entry, const char* text)
{
    EntryText t(text, kSplitLength);
    const int32_t slashes = SlashCount(t.Get());
    char* fields[3]{};
    SplitAtChar(t.Get(), "/", fields, 2);
    const char* help = nullptr;
    int32_t distance = 0;
    if (t.Length() == 0) {
        return false;
    }
    if (slashes < 1) {
        help = "Expected Place  / Distance";
    } else {
        distance = ToInt32(fields[1]);
        if (distance < -999 || distance > 999) {
            help = "Expected Place /  Distance, where Distance is -999 to 999";
        }
    }
    if (help != nullptr) {
        SetHelpText(help);
        Log("CMcduBasePage::GetPd  Error >%s<", EntryText(text, kSplitLength).Get());
        SetColourMessage(kFormatError, kMessageColour);
        return false;
    }
    StorePbd(entry, fields[0], 0, distance);
    return true;
}

void CMcduBasePage::StorePbd(PbdEntry* entry, const char* place, int32_t bearing, int32_t distance)
{
    if (entry == nullptr) {
        return;
    }
    const EntryText name(place, kPlaceLength);
    std::memset(entry->Place, 0, sizeof(entry->Place));
    std::memcpy(entry->Place, name.Get(), static_cast<size_t>(name.Length()));
    entry->Bearing = bearing;
    entry->Distance = distance * kNmToMetres;
}

bool CMcduBasePage::GetOffset(const char* text, double* metres)
{
    const EntryText t(text);
    if (t.Length() == 0) {
        return false;
    }
    if (t.Length() >= 4) {
        SetHelpText(kOffsetHelp);
        Log("CMcduBasePage::GetOffset  Error >%s< too long text", t.Get());
        SetColourMessage(kFormatError, kMessageColour);
        return false;
    }
    const char* letter = std::strchr(t.Get(), 'L');
    const double sign = letter != nullptr ? 1.0 : -1.0;
    if (letter == nullptr) {
        letter = std::strchr(t.Get(), 'R');
    }
    if (letter == nullptr) {
        SetHelpText(kOffsetHelp);
        Log("CMcduBasePage::GetOffset  Error >%s< not accepted", t.Get());
        SetColourMessage(kFormatError, kMessageColour);
        return false;
    }
    // The digits follow a leading letter, or stand in front of a trailing one.
    const int32_t at = static_cast<int32_t>(letter - t.Get());
    const EntryText digits(at == 0 ? t.Get() + 1 : t.Get(), at == 0 ? t.Length() - 1 : at);
    const double nm = ToDouble(digits.Get());
    if (!(nm >= 1.0 && nm <= 50.0)) {
        SetHelpText("Expected LNN, or NNL, or RNN, or NNR range 1-50");
        Log("CMcduBasePage::GetOffset  Error >%s< out of range", t.Get());
        SetColourMessage(kOutOfRange, kMessageColour);
        return false;
    }
    if (metres != nullptr) {
        *metres = sign * nm * kNmToMetres;
    }
    return true;
}
