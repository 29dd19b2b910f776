// The MCDU page base's text readers: integers, decimals and slash-separated fields of plain text,
// the readers that fill a scratchpad entry, and the airport and nav-aid checks.
#include "fmgs/mcdu/framework/CMcduBasePage.h"

#include "base/text/TextFunctions.h"
#include "fmgs/mcdu/framework/McduEntryText.h"
#include "navdata/CWayPointManager.h"

#include <cstring>

namespace {

constexpr const char* kIntegerHelp = "Expected an Integer Entry eg 123 or 5 or 2323";
constexpr int32_t kFieldLength = 24;

// The start and length of field index of the text split at '/', empty fields skipped.
bool FindField(const EntryText& t, int32_t index, int32_t& start, int32_t& length)
{
    int32_t field = 0;
    int32_t i = 0;
    while (i < t.Length()) {
        // Passing a whole run of slashes keeps an empty field from taking an index. In "210//05"
        // index 0 is "210"; the scan then steps over both slashes, and index 1 is "05" with start
        // 5 and length 2.
        while (i < t.Length() && t[i] == '/') {
            ++i;
        }
        if (i >= t.Length()) {
            break;
        }
        const int32_t from = i;
        while (i < t.Length() && t[i] != '/') {
            ++i;
        }
        if (field == index) {
            start = from;
            length = i - from;
            return true;
        }
        ++field;
    }
    return false;
}

bool ReadField(const char* text, int32_t index, EntryText& out)
{
    // The text is cut at 24 characters before the split, so a field that reaches past them comes
    // back shortened.
    const EntryText t(text, kFieldLength);
    int32_t start = 0;
    int32_t length = 0;
    if (index < 0 || !FindField(t, index, start, length)) {
        return false;
    }
    // Clearing the whole buffer supplies the terminator, as at most 24 of its 26 bytes are filled.
    // A missing field has returned before this, so out is changed only on success.
    std::memset(out.Text, 0, sizeof(out.Text));
    std::memcpy(out.Text, t.Get() + start, static_cast<size_t>(length));
    out.TextLength = length;
    return true;
}

} // namespace

// ---- Plain text ----

bool CMcduBasePage::GetInteger(const char* text, int32_t* value)
{
    const EntryText t(text);
    if (t.Length() == 0 || value == nullptr) {
        return false;
    }
    // Digits alone pass, so a sign or a blank is refused and the result is never negative; an
    // over-long number becomes 2147483647. An empty text was refused above without a help text.
    if (!MatchesSet(t.Get(), true, false, nullptr)) {
        SetHelpText(kIntegerHelp);
        return false;
    }
    *value = ToInt32(t.Get());
    return true;
}

bool CMcduBasePage::GetIntegerOrZero(const char* text, int32_t* value)
{
    // A null value falls through to GetInteger, which refuses it.
    if (value != nullptr && EntryText(text).Length() == 0) {
        *value = 0;
        return true;
    }
    return GetInteger(text, value);
}

bool CMcduBasePage::GetIntegerUpTo999(const char* text, int32_t* value)
{
    if (value == nullptr) {
        return false;
    }
    *value = 0;
    const EntryText t(text);
    if (t.Length() == 0) {
        return false;
    }
    // Signs pass this test so that "-5" converts and is refused as out of range, not as a format
    // error. Both refusals leave the 0 set at the start.
    if (!MatchesSet(t.Get(), true, false, "-+")) {
        SetColourMessage("FORMAT ERROR", 0);
        SetHelpText("Expected an Integer Entry between 0 and 999");
        return false;
    }
    const int32_t number = ToInt32(t.Get());
    if (number < 0 || number > 999) {
        SetColourMessage("OUT OF RANGE", 0);
        SetHelpText("Expected an Integer Entry between 0 and 999");
        return false;
    }
    *value = number;
    return true;
}

bool CMcduBasePage::GetDecimal(const char* text, double* value)
{
    const EntryText t(text);
    if (t.Length() == 0 || value == nullptr) {
        return false;
    }
    // The set holds no sign, so a negative decimal is refused here.
    if (!MatchesSet(t.Get(), true, false, ".")) {
        SetHelpText("Expected an decimal Entry, eg 123.4 or 1.23 or 5.0 or 2.323");
        return false;
    }
    *value = ToDouble(t.Get());
    return true;
}

// False means only that the field is missing or value is null. ToInt32 stops at the first
// character that is not a digit, so for "250/FL100" field 0 gives 250 and field 1 gives 0, both
// with true.
bool CMcduBasePage::GetIntegerField(const char* text, int32_t* value, int32_t index)
{
    EntryText field(nullptr);
    if (value == nullptr || !ReadField(text, index, field)) {
        return false;
    }
    *value = ToInt32(field.Get());
    return true;
}

bool CMcduBasePage::GetDecimalField(const char* text, double* value, int32_t index)
{
    EntryText field(nullptr);
    if (value == nullptr || !ReadField(text, index, field)) {
        return false;
    }
    *value = ToDouble(field.Get());
    return true;
}

bool CMcduBasePage::GetTextField(const char* text, char* buffer, int32_t size, int32_t index)
{
    EntryText field(nullptr);
    if (buffer == nullptr || size < 1 || !ReadField(text, index, field)) {
        return false;
    }
    SafeCopy(buffer, field.Get(), size);
    return true;
}

bool CMcduBasePage::HasOneSlash(const char* text)
{
    const EntryText t(text);
    int32_t slashes = 0;
    for (int32_t i = 0; i < t.Length(); ++i) {
        slashes += t[i] == '/' ? 1 : 0;
    }
    return slashes == 1;
}

bool CMcduBasePage::IsCityPair(const char* text)
{
    // "EGLL/LFPG" passes; "EGLL1/LFPG" fails on the digit and "EGLL/LFPG/" on the second slash.
    // The set test alone would let several slashes through.
    return MatchesSet(text, false, true, "/") && HasOneSlash(text);
}

// ---- Scratchpad entries ----

bool CMcduBasePage::GetScratchPadInteger(McduScratchPadEntry* entry)
{
    return entry != nullptr && GetInteger(entry->Text, &entry->IntValue);
}

bool CMcduBasePage::GetScratchPadDecimal(McduScratchPadEntry* entry)
{
    return entry != nullptr && GetDecimal(entry->Text, &entry->RealValue);
}

bool CMcduBasePage::GetScratchPadSpeed(McduScratchPadEntry* entry)
{
    // No speed entry during take-off.
    if (entry == nullptr || record == nullptr || record->HostInputs.FlightPhase == FmgsPhase::TakeOff) {
        return false;
    }
    // Letters are a wrong kind of entry, not a speed out of its range.
    if (!MatchesSet(entry->Text, true, false, nullptr)) {
        SetHelpText("Expected an Integer Entry NNN eg 123 or 156");
        SendFormatError();
        return false;
    }
    // Stored before the range checks, so a refused 250 still stands in IntValue and only the
    // return value tells whether the speed holds. The limits 100 and 210 are themselves accepted.
    entry->IntValue = ToInt32(entry->Text);
    if (entry->IntValue < 100) {
        FormatHelpText("Value of %d too low", entry->IntValue);
        SetColourMessage("ENTRY OUT OF RANGE", 0);
        return false;
    }
    if (entry->IntValue > 210) {
        FormatHelpText("Value of %d too high", entry->IntValue);
        SetColourMessage("ENTRY OUT OF RANGE", 0);
        return false;
    }
    return true;
}

// The weight and fuel readers leave 0.0 in the entry on a refusal.
bool CMcduBasePage::ReadIntoEntry(McduScratchPadEntry* entry, bool (CMcduBasePage::*parse)(const char*, double*))
{
    if (entry == nullptr) {
        return false;
    }
    // The member function pointer lets weight and fuel share one refusal path, which clears
    // whatever RealValue held before.
    if (!(this->*parse)(entry->Text, &entry->RealValue)) {
        entry->RealValue = 0.0;
        return false;
    }
    return true;
}

bool CMcduBasePage::GetScratchPadWeight(McduScratchPadEntry* entry)
{
    return ReadIntoEntry(entry, &CMcduBasePage::GetZeroFuelWeight);
}

bool CMcduBasePage::GetScratchPadFuel(McduScratchPadEntry* entry)
{
    return ReadIntoEntry(entry, &CMcduBasePage::GetBlockFuel);
}

bool CMcduBasePage::GetScratchPadCityPair(const McduScratchPadEntry* entry)
{
    return entry != nullptr && IsCityPair(entry->Text);
}

bool CMcduBasePage::IsScratchPadClr(const char* text)
{
    // Comparing four characters takes in the terminator, so only the exact text "CLR" matches and
    // "CLRX" does not.
    return text != nullptr && std::strncmp(text, "CLR", 4) == 0;
}

bool CMcduBasePage::IsScratchPadEmpty(const char* text)
{
    return text == nullptr || text[0] == '\0';
}

// ---- Database checks ----

bool CMcduBasePage::CheckNavAid(const McduScratchPadEntry* entry)
{
    if (entry == nullptr) {
        return false;
    }
    const EntryText name(entry->Text);
    // Without a nav-aid manager no name can be confirmed, and every ident ends in the message
    // below.
    if (navAidManager != nullptr && navAidManager->IsNameKnown(name.Get())) {
        return true;
    }
    char text[kTextSize];
    SafeSprintf(text, sizeof(text), "%s NOT IN DATA BASE", name.Get());
    SetMessage(text);
    SetScreenFlag(1, 1);
    return false;
}

int32_t CMcduBasePage::GetAirport(const char* ident)
{
    const EntryText t(ident);
    const int32_t index = airportDatabase.SearchAirportIdent(t.Get());
    if (index < 0) {
        FormatHelpText("CMcduBasePage::GetAirport->Airport %s is not on the database", t.Get());
    }
    // A negative index is handed back as the sign of an unknown airport, so callers must test it
    // before using it.
    return index;
}

// Accepts 100 to 350 knots, both included, and writes knots only on success. An empty text and a
// clear entry are refused without a help text.
bool CMcduBasePage::GetVapp(const char* text, int32_t* knots)
{
    const EntryText t(text);
    if (t.Length() == 0 || knots == nullptr || IsClr(t.Get())) {
        return false;
    }
    if (!MatchesSet(t.Get(), true, false, nullptr)) {
        SetHelpText(kIntegerHelp);
        return false;
    }
    const int32_t value = ToInt32(t.Get());
    if (value >= 351) {
        FormatHelpText("VAPP entry too high at %s knots", t.Get());
        return false;
    }
    if (value < 100) {
        FormatHelpText("VAPP entry too low at %s knots", t.Get());
        return false;
    }
    *knots = value;
    return true;
}
