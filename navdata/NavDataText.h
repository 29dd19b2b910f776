#pragma once
// Small text helpers of the navigation-data readers: number fields read without regard to the
// process locale (a Qt program runs under the user's locale, where strtod may stop at the '.'),
// the key test and substring comparison of the database searches, and the sign separation of
// the blank-separated line formats.
#include <cstdint>

namespace navtext {

// The leading decimal number of a field (leading blanks and one '+' allowed); 0 when the field
// holds no number, and also for a value that is not finite ("nan", "inf", 1e999).
double ReadNumber(const char* field);

// The same for a value a range check judges: NaN, which no range passes, for a value that is not
// finite or does not fit a double; 0 when the field holds no number.
double ReadValue(const char* field);

// The leading whole number of a text (leading blanks allowed); 0 when there are no digits, and
// fallback when the digits do not fit an i32.
int32_t ReadWholeNumber(const char* text, int32_t fallback);

// True when the key holds at least one character that is not a blank. Every database search
// refuses a key without one, so an empty key never matches an empty field.
bool HasText(const char* key);

// Substring test for the database searches: false for a key without text.
bool Contains(const char* text, const char* key);

// How SeparateMinusSigns splits a sign from the number in front of it.
enum class MinusRule {
    FirstOnly, // one blank in front of the first '-' of the text, wherever it stands
    Every,     // a blank in front of every '-' that is not the first character nor after a blank
};

// Copies source into destination (size bytes) with blanks inserted by the rule, so that
// "51.4775-0.4614" becomes two fields. The copy is cut to size - 1 characters.
void SeparateMinusSigns(const char* source, char* destination, int32_t size, MinusRule rule);

} // namespace navtext
