#pragma once
// Bounded text helpers: every copy into a fixed array goes through these with the array's size,
// so texts are cut, never overrun. They work in place on the caller's arrays, allocate nothing and
// keep no state except the one static buffer of FormatFixed. A "size" is the capacity of the
// destination in bytes, terminator included. Blank means the space character only.
//
// Sources: TextFunctions.cpp (copy, print, trims, tests, substitution), Tokeniser.cpp,
// FormatFunctions.cpp (numbers, positions, times), PathFunctions.cpp.
#include <cstdarg>
#include <cstdint>

// Registers the "Text Functions " group once per process.
void RegisterTextFunctionsRevision();

// The nominal longest text of the library.
constexpr int32_t kMaxTextLength = 1024;
int32_t GetMaxTextLength();

// ---- Bounded copy and formatted print ----

// Copies at most size - 1 characters and zero-fills the rest of the size bytes. Null for a missing
// argument or a negative size; size 0 writes nothing.
char* SafeCopy(char* destination, const char* source, int32_t size);

// Formats into size bytes (all zero-filled first). Returns the length when it fits, size when the
// text had exactly size characters, -1 when it was longer; the text is then cut to size - 1.
int SafeSprintf(char* destination, int32_t size, const char* format, ...) __attribute__((format(printf, 3, 4)));
int SafeVsprintf(char* destination, int32_t size, const char* format, va_list args);

// Formats at most count characters and always writes the terminator at position count, so the
// destination holds count + 1 bytes (511 for a 512-byte array). Returns the length when the text
// fitted (count included), -1 when it was cut; 0 for a missing destination or a negative count.
int BoundedSprintf(char* destination, int32_t count, const char* format, ...) __attribute__((format(printf, 3, 4)));

// Copies n characters; when the source has at least n, the terminator goes to position n (the
// destination holds n + 1 bytes); a shorter source is copied whole and the rest of the n bytes is
// zero-filled. Null for a missing argument or a negative n.
char* CopyN(char* destination, const char* source, int32_t n);

// Copies the source up to its end or 20 characters, whichever comes first, and writes no
// terminator (fixed 20-character fields). Null for a missing argument.
char* CopyUpTo20(char* destination, const char* source);

// ---- Trims and in-place edits: each returns the text, or null for a missing text ----

char* CutAtNewLine(char* text);
// Ends the text at the first occurrence of character; unchanged when absent.
char* CutAtChar(char* text, char character);
// Removes one tab that is the last character.
char* StripTrailingTab(char* text);
// Removes all blanks at the end.
char* StripTrailingSpaces(char* text);
// Changes nothing; the first character that is not a blank.
const char* SkipLeadingSpaces(const char* text);
inline char* SkipLeadingSpaces(char* text)
{
    return const_cast<char*>(SkipLeadingSpaces(static_cast<const char*>(text)));
}
// Removes every blank (tabs stay).
char* RemoveSpaces(char* text);
char* RemoveChar(char* text, char character);
// Replaces each run of the character by one occurrence.
char* RemoveRepeatedChar(char* text, char character);
char* RemoveRepeatedTabs(char* text);
char* TabsToSpaces(char* text);
char* ReplaceChar(char* text, char from, char to);
char* ReplaceWithUnderscore(char* text, char character);
// Removes the blanks outside double-quoted parts among the first n characters; quotes, blanks
// inside quotes and everything after the first n characters stay. Null (text unchanged) when the
// text is longer than 1024 characters.
char* RemoveSpacesOutsideQuotes(char* text, int32_t n);
// Copies the source (cut to size - 1 characters), lowers by 32 the code of every character that
// follows an underscore ("ENGINE_fire" gives "ENGINEFire"), then removes all underscores. The
// first character is never lowered. Null for a missing argument or size below 1.
char* CapitaliseAfterUnderscores(char* destination, int32_t size, const char* source);

// ---- Tests and comparisons ----

// True when the first character is the terminator; false for a missing text.
bool IsEmptyString(const char* text);
// True when the text has no characters; a missing text has none.
bool IsEmptyText(const char* text);
// False for a missing or empty text. Otherwise removes all blanks in place and answers true when
// nothing is left; when something is left, also ends the text at its first newline.
bool IsBlankLine(char* text);
// Equal after removing all blanks, case-sensitively; only the first 999 characters of each count.
bool IsEqualIgnoringSpaces(const char* a, const char* b);
// True when the text holds any character of the set (its first 1023 characters).
bool ContainsAnyOf(const char* text, const char* set);
// 0 to 9 for '0' to '9', -1 for anything else.
int DigitValue(char character);
// The length, counting at most 10000 characters; 0 for a missing text.
int32_t BoundedLength(const char* text);
// Sum of the characters as signed 8-bit values, the first four weighted 16777216, 65536, 256 and 1,
// every later one 1, modulo 2^32; all bits set for a missing text.
uint32_t TextHash(const char* text);
char BoolToTF(bool flag);
// Hexadecimal digits (after the first "0x" when there is one), only the last eight counting. 0 for
// a missing text; -1 (all bits set) for a text longer than 18 characters or with any other
// character.
int32_t ParseHex(const char* text);

// ---- Substitution and extraction ----

// Builds in destination (size bytes, cut to size - 1 characters) the text with every occurrence of
// find replaced, left to right without overlap. The text is cut at each occurrence as it is
// scanned (a terminator is written over the first character of every occurrence). An empty find
// copies the text. Text and destination must not overlap. Null for a missing argument.
char* ReplaceAll(char* text, char* destination, int32_t size, const char* find, const char* replacement);
// Destination (size bytes, cut) receives the source without its first occurrence of find.
char* RemoveFirst(const char* source, char* destination, int32_t size, const char* find);
// Clears the size bytes of destination; after the key, the text between the first double quote
// (searched from where the key starts) and the next one, when it has at most size characters
// (cut to size - 1).
void ExtractQuoted(const char* text, const char* key, char* destination, int32_t size);
// Clears the destination; copies the characters from start up to end when they are 0 to size of
// them (cut to size - 1). Start and end point into the same text.
void CopyRange(const char* start, const char* end, char* destination, int32_t size);
// Clears the destination; copies, through CopyRange, the characters after the first '>' from
// where the start key begins up to the end key (both keys searched from the start of the text).
void ExtractBetween(const char* text, const char* startKey, const char* endKey, char* destination, int32_t size);

// ---- Tokenisers: split in place, each separator found overwritten by a terminator ----

// Splits at any character of separators; runs count as one and leading or trailing separators
// give no field. Stores at most capacity - 1 token starts and a null after the last. Returns the
// count; a text without tokens gives 1 with a null first entry, a missing argument 0.
int Tokenise(char* text, const char* separators, char** array, int capacity);
// As Tokenise for at most limit tokens; array holds limit + 1 entries. With more than limit tokens
// the entry at limit is the next token (split off like the others) and the answer is limit;
// otherwise a null follows the last token.
int TokeniseLimited(char* text, const char* separators, char** array, int limit);
// Splits at each occurrence of the first character of separator, keeping empty fields, for at most
// limit separators (array holds limit + 1 entries); the last field holds the rest of the text.
// Returns the number of fields; 0 for a missing argument.
int SplitAtChar(char* text, const char* separator, char** array, int limit);
// As SplitAtChar with as many fields as the array's capacity holds.
int SplitAtCharAll(char* text, const char* separator, char** array, int capacity);

// ---- Numbers, positions and times ----
// A value that is not a number gives an empty text; a huge one a text cut to the destination.

// The value with "% 10.<decimals>f" (0 to 4 decimals, 5 for any other count) in one static
// 256-byte buffer, overwritten by the next call; a longer text is cut to 255 characters.
const char* FormatFixed(double value, int decimals);

constexpr int32_t kLatLongTextSize = 10;
// Degrees, minutes and tenths of a minute, all truncated, and the hemisphere: "5130.0N" (axis 0,
// latitude) or "00015.0W" (axis 1, longitude), written as exactly 10 bytes, zero-filled. A value
// beyond +-360, not a number, or another axis gives an empty text.
void FormatLatLong(char* destination, double degrees, int axis);
// As FormatLatLong with '^' between degrees and minutes, into size bytes.
void FormatLatLongDegreeSign(char* destination, int32_t size, double degrees, int axis);
// Whole degrees and hemisphere, "51N" / "000W" (10 bytes).
void FormatLatLongDegrees(char* destination, double degrees, int axis);
// Hemisphere first, "N5130.0" / "W00015.0" (10 bytes).
void FormatLatLongPrefix(char* destination, double degrees, bool latitude);

// "N010:59:60": hemisphere ('N'/'S' axis 0, 'E'/'W' axis 1, '?' other), degrees, minutes and
// seconds rounded to the nearest whole second without carry (59.5 s and more print as 60).
// 11 bytes hold any value below 1000 degrees.
void FormatDegreesDms(char* destination, int32_t size, double degrees, int axis);
void FormatRadiansDms(char* destination, int32_t size, double radians, int axis);
// From arc seconds; for an axis other than 0 and 1 the hemisphere character is the terminator, so
// the text is empty.
void FormatArcSecondsDms(char* destination, int32_t size, double arcSeconds, int axis);
// Latitude for code 1, longitude for code 0, no hemisphere (empty text) for any other code.
void FormatArcSecondsDmsLatFlag(char* destination, int32_t size, double arcSeconds, int code);
// "+001:01:01" from arc seconds: sign, degrees, minutes, seconds truncated.
void FormatSignedDms(char* destination, int32_t size, double arcSeconds);
// "% 5d:% 2d:% 2.5f": whole hours, whole minutes, seconds with five decimals.
void FormatSecondsHms(char* destination, int32_t size, double seconds);
// "%+4d:%05.3f" from arc seconds: signed whole degrees, minutes (magnitude) with three decimals.
void FormatDegreesMinutes(char* destination, int32_t size, double arcSeconds);

constexpr int32_t kUtcTimeTextSize = 6;
// "hh:mm" of the UTC time of seconds since 1970 (6 bytes); "xx:xx" for a time before 1970.
void FormatUtcTime(char* destination, int64_t secondsSince1970);

// ---- Program folder ----

// The folder of the running program, without a trailing separator, in at most size bytes. On this
// system the program file has no ".exe" and the folder is the program path cut at its last '/'.
// False (buffer empty) when it cannot be read or does not fit.
bool GetProgramDirectory(char* buffer, int32_t size);
// Ends the path at its last backslash; unchanged without one. Null for a missing path.
char* CutAtLastBackslash(char* path);
