// Every text function on arbitrary lines: the outputs must stay inside their destinations.
// The first eight bytes, read as a double, also feed the number and position formatters.
#include "base/text/TextFunctions.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

// Runs the in-place edits and the read-only tests; results are ignored, as the memory accesses are
// what is exercised.
void EditsAndTests(const std::string& input)
{
    using Edit = char* (*)(char*);
    // Functions that need further arguments are wrapped in lambdas without captures, which convert
    // to the plain function pointer type.
    const Edit edits[] = {
        CutAtNewLine,       StripTrailingTab,
        StripTrailingSpaces, RemoveSpaces,
        RemoveRepeatedTabs, TabsToSpaces,
        [](char* t) { return RemoveRepeatedChar(t, ','); },
        [](char* t) { return RemoveSpacesOutsideQuotes(t, 300); },
        [](char* t) { return CutAtLastBackslash(t); },
    };
    for (Edit edit : edits) {
        // A fresh copy for each edit, since the previous one may have changed the text.
        std::string text = input;
        edit(text.data());
    }
    std::string text = input;
    IsBlankLine(text.data());
    IsEqualIgnoringSpaces(input.c_str(), "FIX DATA");
    ContainsAnyOf(input.c_str(), ",;");
    TextHash(input.c_str());
    ParseHex(input.c_str());
    BoundedLength(input.c_str());
}

void Substitutions(const std::string& input)
{
    // One byte more than the size of 16 passed below, so a terminator at index 16 still lies
    // inside the array.
    char out[17];
    std::string text = input;
    // Each comma grows to seven characters, so three commas already need 21 and must be cut to the
    // destination.
    ReplaceAll(text.data(), out, 16, ",", "<comma>");
    RemoveFirst(input.c_str(), out, 16, "=");
    CapitaliseAfterUnderscores(out, 16, input.c_str());
    ExtractQuoted(input.c_str(), "=", out, 16);
    ExtractBetween(input.c_str(), "<", "</", out, 16);
    SafeSprintf(out, 16, "%s", input.c_str());
    BoundedSprintf(out, 16, "%s", input.c_str());
    CopyN(out, input.c_str(), 16);
}

// The text is restored before each call because the tokenisers take a writable line. The limits
// passed, 8 or 9, stay within the nine pointers.
void Tokenisers(const std::string& input)
{
    char* fields[9];
    std::string text = input;
    Tokenise(text.data(), " ,", fields, 9);
    text = input;
    TokeniseLimited(text.data(), " ,", fields, 8);
    text = input;
    SplitAtChar(text.data(), ",", fields, 8);
    text = input;
    SplitAtCharAll(text.data(), ",", fields, 9);
}

void Formats(double value, int decimals)
{
    // Several formatters receive no size, so their text and terminator must fit in 11 characters
    // for any double, NaN and infinities included.
    char out[11];
    FormatFixed(value, decimals);
    FormatLatLong(out, value, 0);
    FormatLatLongDegreeSign(out, sizeof(out), value, 1);
    FormatLatLongDegrees(out, value, 1);
    FormatLatLongPrefix(out, value, true);
    FormatDegreesDms(out, sizeof(out), value, 0);
    FormatRadiansDms(out, sizeof(out), value, 1);
    FormatArcSecondsDms(out, sizeof(out), value, 2);
    FormatArcSecondsDmsLatFlag(out, sizeof(out), value, 1);
    FormatSignedDms(out, sizeof(out), value);
    FormatSecondsHms(out, sizeof(out), value);
    FormatDegreesMinutes(out, sizeof(out), value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The input has no terminator of its own, so the scan is bounded by size and the text ends at
    // the first zero byte.
    const std::string input(reinterpret_cast<const char*>(data), strnlen(reinterpret_cast<const char*>(data), size));
    EditsAndTests(input);
    Substitutions(input);
    Tokenisers(input);
    // Both numbers need eight bytes each, so shorter inputs skip the formatters.
    if (size >= sizeof(double) + sizeof(int64_t)) {
        double value = 0.0;
        memcpy(&value, data, sizeof(value));
        // The first byte serves twice, as part of the double and as the decimals, from -1 to 6:
        // byte 0 gives -1.
        Formats(value, data[0] % 8 - 1);
        int64_t time = 0;
        // Copied because the input need not be aligned for a 64-bit read.
        memcpy(&time, data + sizeof(value), sizeof(time));
        char clock[kUtcTimeTextSize];
        FormatUtcTime(clock, time);
    }
    return 0;
}
