#pragma once
// Bounded helpers under the MCDU entry parsers. Crew text reaches the parsers from the key record
// of the shared record, so every read is bounded by the scratchpad's 25 characters and every
// number is converted with saturation: an over-long number reaches its range check as the i32 end
// it passed, never undefined behaviour.
#include <cstdint>

inline constexpr int32_t kEntryTextSize = 26;  // 25 characters and a terminator

// A terminated copy of at most 25 characters of the text (empty for a null text).
struct EntryText {
    explicit EntryText(const char* text, int32_t limit = kEntryTextSize - 1);
    int32_t Length() const { return TextLength; }
    const char* Get() const { return Text; }
    char* Get() { return Text; }
    char operator[](int32_t i) const { return i >= 0 && i < TextLength ? Text[i] : '\0'; }

    char Text[kEntryTextSize];
    int32_t TextLength;
};

// True when the text is not empty and every character belongs to the set: digits "0-9", capital
// letters "A-Z", and any character listed in extra.
bool MatchesSet(const char* text, bool digits, bool capitals, const char* extra);
// As C atoi: blanks, an optional sign, then digits up to the first other character; saturated to
// the i32 range.
int32_t ToInt32(const char* text);
// As C atof on the bounded text; 0.0 when nothing reads as a number.
double ToDouble(const char* text);
