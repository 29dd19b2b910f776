/*
 * Copies, edits, compares and extracts text in buffers that the caller owns; nothing here
 * allocates memory. SafeCopy, SafeVsprintf and BoundedAppender cut a text to the destination and
 * fill the remainder with zeros. The removing edits run through KeepCharacters and return their
 * argument, so calls can be nested. The Extract functions only locate pointers and leave the
 * copying to CopyRange, which turns a missing or reversed range into an empty text.
 */
#include "base/text/TextFunctions.h"

#include "base/text/CRevisionGroup.h"

#include <cstdio>
#include <cstring>

namespace {
const char* const kRevisions[] = {
    "%Z% TextFunctions QX3102:01 TextFunctions.h $Revision: 1.10 $",
    "%Z% TextFunctions QX3102:03 Tokeniser.cpp $Revision: 1.10 $",
    "%Z% TextFunctions QX3102:04 PathFunctions.cpp $Revision: 1.10 $",
    "%Z% TextFunctions QX3102:05 FormatFunctions.cpp $Revision: 1.10 $",
    "%Z% TextFunctions QX3102:02 TextFunctions.cpp $Revision: 1.10 $",
};
CRevisionGroup g_revisions("Text Functions ", kRevisions);

// Appends to a zero-filled destination of capacity bytes, cutting at capacity - 1 characters.
class BoundedAppender {
public:
    // Capacity must be at least 1. The destination is zeroed here, so a text to be appended must
    // not lie in it; the remaining zeros terminate the result after every Append.
    BoundedAppender(char* destination, int32_t capacity)
        : destination(destination), capacity(static_cast<size_t>(capacity))
    {
        memset(destination, 0, this->capacity);
    }
    void Append(const char* text, size_t count)
    {
        // length never exceeds capacity - 1, so this subtraction cannot wrap below zero.
        const size_t room = capacity - 1 - length;
        if (count > room) {
            count = room;
        }
        memcpy(destination + length, text, count);
        length += count;
    }
    void Append(const char* text) { Append(text, strlen(text)); }

private:
    char* destination;
    size_t capacity;
    size_t length = 0;
};

// Rewrites the text in place with the characters that keep(character, last kept character)
// accepts; the last kept character is '\0' before the first one.
template <typename Keep>
char* KeepCharacters(char* text, Keep keep)
{
    if (text == nullptr) {
        return nullptr;
    }
    // The write position never passes the read position, so no second buffer is needed.
    char* out = text;
    for (const char* in = text; *in != '\0'; ++in) {
        if (keep(*in, out == text ? '\0' : out[-1])) {
            *out++ = *in;
        }
    }
    *out = '\0';
    return text;
}

// Work copies of IsEqualIgnoringSpaces: at most 999 characters of each text count.
constexpr int32_t kCompareSize = 1000;
} // namespace

void RegisterTextFunctionsRevision()
{
    g_revisions.Register();
}

int32_t GetMaxTextLength()
{
    return kMaxTextLength;
}

// ---- Bounded copy and formatted print ----

char* SafeCopy(char* destination, const char* source, int32_t size)
{
    if (destination == nullptr || source == nullptr || size < 0) {
        return nullptr;
    }
    if (size == 0) {
        return destination;
    }
    // Reads at most size - 1 characters, so a longer source needs no terminator. memmove lets the
    // two buffers overlap. The copy and the zero fill together write exactly size bytes, so size
    // must not exceed the real buffer.
    const size_t length = strnlen(source, static_cast<size_t>(size) - 1);
    memmove(destination, source, length);
    memset(destination + length, 0, static_cast<size_t>(size) - length);
    return destination;
}

// glibc's vsnprintf answers the untruncated length; the codes below are the bounded formatter's:
// the length when the text fits, size for a text of exactly size characters, -1 when longer.
int SafeVsprintf(char* destination, int32_t size, const char* format, va_list args)
{
    if (destination == nullptr || size < 1) {
        return 0;
    }
    // Cleared before formatting, so no argument may point into destination: its text would already
    // be gone.
    memset(destination, 0, static_cast<size_t>(size));
    const int length = vsnprintf(destination, static_cast<size_t>(size), format, args);
    if (length < 0) {
        destination[0] = '\0';
        return -1;
    }
    if (length < size) {
        return length;
    }
    return length == size ? size : -1;
}

int SafeSprintf(char* destination, int32_t size, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const int result = SafeVsprintf(destination, size, format, args);
    va_end(args);
    return result;
}

// count leaves out the terminator, so destination needs count + 1 bytes. With count 5, "abcde"
// returns 5, while "abcdef" leaves "abcde" and returns -1.
int BoundedSprintf(char* destination, int32_t count, const char* format, ...)
{
    if (destination == nullptr || count < 0) {
        return 0;
    }
    va_list args;
    va_start(args, format);
    const int length = vsnprintf(destination, static_cast<size_t>(count) + 1, format, args);
    va_end(args);
    if (length < 0) {
        destination[0] = '\0';
        return -1;
    }
    return length <= count ? length : -1;
}

char* CopyN(char* destination, const char* source, int32_t n)
{
    if (destination == nullptr || source == nullptr || n < 0) {
        return nullptr;
    }
    // strncpy pads a short source with zeros up to n but adds no terminator to one of n or more
    // characters. The line below supplies it at index n, so destination needs n + 1 bytes: with n
    // 3, "abcd" becomes "abc" and a zero in the fourth byte.
    strncpy(destination, source, static_cast<size_t>(n));
    if (strnlen(source, static_cast<size_t>(n)) == static_cast<size_t>(n)) {
        destination[n] = '\0';
    }
    return destination;
}

char* CopyUpTo20(char* destination, const char* source)
{
    if (destination == nullptr || source == nullptr) {
        return nullptr;
    }
    memcpy(destination, source, strnlen(source, 20));
    return destination;
}

// ---- Trims and in-place edits ----

char* CutAtNewLine(char* text)
{
    return CutAtChar(text, '\n');
}

char* CutAtChar(char* text, char character)
{
    if (text == nullptr) {
        return nullptr;
    }
    char* found = strchr(text, character);
    if (found != nullptr) {
        *found = '\0';
    }
    return text;
}

char* StripTrailingTab(char* text)
{
    if (text == nullptr) {
        return nullptr;
    }
    const size_t length = strlen(text);
    if (length > 0 && text[length - 1] == '\t') {
        text[length - 1] = '\0';
    }
    return text;
}

char* StripTrailingSpaces(char* text)
{
    if (text == nullptr) {
        return nullptr;
    }
    size_t length = strlen(text);
    while (length > 0 && text[length - 1] == ' ') {
        text[--length] = '\0';
    }
    return text;
}

const char* SkipLeadingSpaces(const char* text)
{
    if (text == nullptr) {
        return nullptr;
    }
    while (*text == ' ') {
        ++text;
    }
    return text;
}

char* RemoveSpaces(char* text)
{
    return RemoveChar(text, ' ');
}

char* RemoveChar(char* text, char character)
{
    return KeepCharacters(text, [character](char c, char) { return c != character; });
}

// Compares with the last kept character, so each run shrinks to one: with a comma, "a,,b,,,c"
// becomes "a,b,c".
char* RemoveRepeatedChar(char* text, char character)
{
    return KeepCharacters(text, [character](char c, char last) { return c != character || last != character; });
}

char* RemoveRepeatedTabs(char* text)
{
    return RemoveRepeatedChar(text, '\t');
}

char* TabsToSpaces(char* text)
{
    return ReplaceChar(text, '\t', ' ');
}

char* ReplaceChar(char* text, char from, char to)
{
    if (text == nullptr) {
        return nullptr;
    }
    for (char* p = text; *p != '\0'; ++p) {
        if (*p == from) {
            *p = to;
        }
    }
    return text;
}

char* ReplaceWithUnderscore(char* text, char character)
{
    return ReplaceChar(text, character, '_');
}

// Only the first n characters are filtered; later ones are kept as they are. Positions count
// characters read, not kept. Quote marks stay in the text and switch the state, so say "b c" d
// becomes say"b c"d. A text above kMaxTextLength gives null and is left unchanged.
char* RemoveSpacesOutsideQuotes(char* text, int32_t n)
{
    if (text == nullptr || strnlen(text, kMaxTextLength + 1) > static_cast<size_t>(kMaxTextLength)) {
        return nullptr;
    }
    int32_t position = 0;
    bool insideQuotes = false;
    return KeepCharacters(text, [&](char c, char) {
        if (position++ >= n) {
            return true;
        }
        if (c == '"') {
            insideQuotes = !insideQuotes;
        }
        return c != ' ' || insideQuotes;
    });
}

char* CapitaliseAfterUnderscores(char* destination, int32_t size, const char* source)
{
    if (destination == nullptr || source == nullptr || size < 1) {
        return nullptr;
    }
    SafeCopy(destination, source, size);
    // The underscores mark the letters to change, so they are removed only after this loop.
    // Subtracting 32 turns an ASCII lower-case letter into its capital: "ground_speed" becomes
    // "groundSpeed", 's' (115) giving 'S' (83).
    for (char* p = destination; *p != '\0'; ++p) {
        if (*p == '_' && p[1] != '\0') {
            p[1] = static_cast<char>(static_cast<unsigned char>(p[1]) - 32);
        }
    }
    return RemoveChar(destination, '_');
}

// ---- Tests and comparisons ----

bool IsEmptyString(const char* text)
{
    return text != nullptr && text[0] == '\0';
}

bool IsEmptyText(const char* text)
{
    return text == nullptr || text[0] == '\0';
}

// Edits the text even when the answer is false: all spaces go, then everything from the first
// newline, so "a b" with a newline is left as "ab". An empty text, or one holding just a newline,
// answers false.
bool IsBlankLine(char* text)
{
    if (text == nullptr || text[0] == '\0') {
        return false;
    }
    if (RemoveSpaces(text)[0] == '\0') {
        return true;
    }
    CutAtNewLine(text);
    return false;
}

bool IsEqualIgnoringSpaces(const char* a, const char* b)
{
    if (a == nullptr || b == nullptr) {
        return false;
    }
    // RemoveSpaces edits in place, so it works on copies and the caller's texts stay as they are.
    char first[kCompareSize];
    char second[kCompareSize];
    RemoveSpaces(SafeCopy(first, a, kCompareSize));
    RemoveSpaces(SafeCopy(second, b, kCompareSize));
    return strcmp(first, second) == 0;
}

bool ContainsAnyOf(const char* text, const char* set)
{
    if (text == nullptr || set == nullptr) {
        return false;
    }
    char characters[kMaxTextLength];
    SafeCopy(characters, set, sizeof(characters));
    return strpbrk(text, characters) != nullptr;
}

int DigitValue(char character)
{
    return character >= '0' && character <= '9' ? character - '0' : -1;
}

int32_t BoundedLength(const char* text)
{
    return text == nullptr ? 0 : static_cast<int32_t>(strnlen(text, 10000));
}

// The first four characters fill the four bytes from the top: "AB" gives 0x41420000. Later ones
// are added with weight 1, so their order does not affect the result. Characters are taken as
// signed whatever the platform's char is, and sums wrap at 32 bits.
uint32_t TextHash(const char* text)
{
    if (text == nullptr) {
        return 0xFFFFFFFFu;
    }
    static constexpr uint32_t kWeights[] = {16777216u, 65536u, 256u, 1u};
    uint32_t hash = 0;
    for (size_t i = 0; text[i] != '\0'; ++i) {
        const auto value = static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(text[i])));
        hash += value * (i < 4 ? kWeights[i] : 1u);
    }
    return hash;
}

char BoolToTF(bool flag)
{
    return flag ? 'T' : 'F';
}

// Starts after the first "0x" if there is one: "0x1F" gives 1 * 16 + 15 = 31. Any other character,
// a blank included, gives -1, which is also the result for "FFFFFFFF".
int32_t ParseHex(const char* text)
{
    if (text == nullptr) {
        return 0;
    }
    if (strnlen(text, 19) > 18) {
        return -1;
    }
    const char* prefix = strstr(text, "0x");
    // Shifting in from the left leaves only the last eight digits in 32 bits.
    uint32_t value = 0;
    bool valid = true;
    for (const char* p = prefix != nullptr ? prefix + 2 : text; *p != '\0'; ++p) {
        const char c = *p;
        int digit = -1;
        if (c >= '0' && c <= '9') {
            digit = c - '0';
        } else if (c >= 'A' && c <= 'F') {
            digit = c - 'A' + 10;
        } else if (c >= 'a' && c <= 'f') {
            digit = c - 'a' + 10;
        }
        if (digit < 0) {
            valid = false;
        } else {
            value = (value << 4) | static_cast<uint32_t>(digit);
        }
    }
    return valid ? static_cast<int32_t>(value) : -1;
}

// ---- Substitution and extraction ----

char* ReplaceAll(char* text, char* destination, int32_t size, const char* find, const char* replacement)
{
    if (text == nullptr || destination == nullptr || find == nullptr || replacement == nullptr || size < 1) {
        return nullptr;
    }
    BoundedAppender out(destination, size);
    const size_t findLength = strlen(find);
    char* rest = text;
    // An empty find text would match at the same place for ever, so the text is then copied
    // unchanged.
    if (findLength > 0) {
        // Each hit is overwritten with a terminator, so the source is left cut at the first one:
        // replacing "-" by "+" in "a-b-c" writes "a+b+c" and leaves "a" in text. The search goes
        // on behind the hit, so replacements are not searched again.
        for (char* hit = strstr(rest, find); hit != nullptr; hit = strstr(rest, find)) {
            out.Append(rest, static_cast<size_t>(hit - rest));
            out.Append(replacement);
            *hit = '\0';
            rest = hit + findLength;
        }
    }
    out.Append(rest);
    return destination;
}

char* RemoveFirst(const char* source, char* destination, int32_t size, const char* find)
{
    if (source == nullptr || destination == nullptr || find == nullptr || size < 1) {
        return nullptr;
    }
    BoundedAppender out(destination, size);
    const char* hit = strstr(source, find);
    if (hit == nullptr) {
        out.Append(source);
    } else {
        out.Append(source, static_cast<size_t>(hit - source));
        out.Append(hit + strlen(find));
    }
    return destination;
}

// end is exclusive. With size 4, three characters are copied whole, four are cut to three, and
// five give an empty text.
void CopyRange(const char* start, const char* end, char* destination, int32_t size)
{
    if (destination == nullptr || size < 1) {
        return;
    }
    memset(destination, 0, static_cast<size_t>(size));
    if (start == nullptr || end == nullptr || end < start || end - start > size) {
        return;
    }
    const auto count = static_cast<size_t>(end - start);
    memcpy(destination, start, count < static_cast<size_t>(size) ? count : static_cast<size_t>(size) - 1);
}

// With key "name", the text name="Main Gear" gives Main Gear. The opening quote is the first one
// from the start of the key onwards; without a closing quote the null start makes CopyRange leave
// an empty text.
void ExtractQuoted(const char* text, const char* key, char* destination, int32_t size)
{
    const char* found = text != nullptr && key != nullptr ? strstr(text, key) : nullptr;
    const char* open = found != nullptr ? strchr(found, '"') : nullptr;
    const char* close = open != nullptr ? strchr(open + 1, '"') : nullptr;
    CopyRange(close != nullptr ? open + 1 : nullptr, close, destination, size);
}

// Copies from behind the first '>' after the start key, so a tag may carry attributes: keys
// "<name" and "</name>" take Alpha from <name id="1">Alpha</name>. The end key is searched from
// the beginning of the text; if it lies before the content, the result is empty.
void ExtractBetween(const char* text, const char* startKey, const char* endKey, char* destination, int32_t size)
{
    const bool given = text != nullptr && startKey != nullptr && endKey != nullptr;
    const char* start = given ? strstr(text, startKey) : nullptr;
    const char* end = given ? strstr(text, endKey) : nullptr;
    const char* tagEnd = start != nullptr ? strchr(start, '>') : nullptr;
    CopyRange(tagEnd != nullptr && end != nullptr ? tagEnd + 1 : nullptr, end, destination, size);
}
