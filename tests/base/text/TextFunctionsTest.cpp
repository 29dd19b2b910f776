/*
 * Checks the text helpers: bounded copies and formatting, edits in place, comparisons, small
 * conversions, substitution and extraction. Most tests run a table of cases over a fresh buffer
 * filled with '#', then compare raw bytes where zero fill or a missing terminator matters and
 * plain text elsewhere. The helpers differ in whether a size includes the terminator, in what they
 * return when text is cut and in whether they change their input, and the cases pin those
 * differences down.
 */
#include "base/text/TextFunctions.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// The bytes of a buffer as a string, terminators included, so zero fills can be compared.
template <size_t N>
std::string Bytes(const char (&buffer)[N], size_t count = N)
{
    return std::string(buffer, count);
}

} // namespace

TEST(SafeCopy, CutsAndZeroFills)
{
    struct Case {
        const char* source;
        int32_t size;
        std::string bytes; // the first 6 bytes afterwards ('#' untouched)
    };
    // The size includes the terminator, so 4 keeps three characters, and the rest of those bytes
    // is zeroed. Size 0 writes nothing but still returns the buffer. The strings give their length
    // because an embedded zero would otherwise end them.
    const Case cases[] = {
        {"ABCDE", 4, std::string("ABC\0##", 6)},
        {"AB", 4, std::string("AB\0\0##", 6)},
        {"AB", 1, std::string("\0#####", 6)},
        {"AB", 0, "######"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source + std::to_string(c.size));
        char buffer[6];
        memset(buffer, '#', sizeof(buffer));
        EXPECT_EQ(SafeCopy(buffer, c.source, c.size), buffer);
        EXPECT_EQ(Bytes(buffer), c.bytes);
    }
    char buffer[4] = "";
    EXPECT_EQ(SafeCopy(buffer, nullptr, 4), nullptr);
    EXPECT_EQ(SafeCopy(nullptr, "A", 4), nullptr);
    // A negative size is refused with null, unlike zero.
    EXPECT_EQ(SafeCopy(buffer, "A", -1), nullptr);
}

TEST(SafeSprintf, ReturnsTheBoundedFormattersCodes)
{
    struct Case {
        const char* value;
        int expected;
        std::string bytes;
    };
    // A text longer than the size returns -1, but one of exactly that length returns its length,
    // 4, although its last character gives way to the terminator. A result of 4 therefore also
    // means that the text was cut.
    const Case cases[] = {
        {"ABCDEF", -1, std::string("ABC\0", 4)},
        {"ABCD", 4, std::string("ABC\0", 4)},
        {"AB", 2, std::string("AB\0\0", 4)},
        {"", 0, std::string("\0\0\0\0", 4)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        char buffer[4];
        memset(buffer, '#', sizeof(buffer));
        EXPECT_EQ(SafeSprintf(buffer, sizeof(buffer), "%s", c.value), c.expected);
        EXPECT_EQ(Bytes(buffer), c.bytes);
    }
    EXPECT_EQ(SafeSprintf(nullptr, 4, "%d", 1), 0);
}

TEST(BoundedSprintf, WritesTheTerminatorAtCount)
{
    char big[512];
    memset(big, '#', sizeof(big));
    // The count leaves out the terminator, which goes to index 511 here, so the buffer must hold
    // count + 1 bytes.
    EXPECT_EQ(BoundedSprintf(big, 511, "%s", std::string(600, 'x').c_str()), -1);
    EXPECT_EQ(std::string(big), std::string(511, 'x'));

    struct Case {
        const char* value;
        int expected;
        const char* text;
    };
    // With a count of 4 all of ABCD survives, where SafeSprintf with size 4 keeps only ABC.
    const Case cases[] = {{"ABCDEF", -1, "ABCD"}, {"ABCD", 4, "ABCD"}, {"AB", 2, "AB"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        char buffer[6];
        memset(buffer, '#', sizeof(buffer));
        EXPECT_EQ(BoundedSprintf(buffer, 4, "%s", c.value), c.expected);
        EXPECT_STREQ(buffer, c.text);
        EXPECT_EQ(buffer[5], '#');
    }
    EXPECT_EQ(BoundedSprintf(nullptr, 4, "%d", 1), 0);
}

TEST(CopyN, TerminatesAtNOnlyForALongSource)
{
    char buffer[6];
    memset(buffer, '#', sizeof(buffer));
    // A longer source puts the terminator at index n, so the destination needs n + 1 bytes.
    CopyN(buffer, "ABCDEF", 3);
    EXPECT_EQ(Bytes(buffer), std::string("ABC\0##", 6));
    memset(buffer, '#', sizeof(buffer));
    // A shorter source is zero-filled up to n only, and byte 4 keeps its filler.
    CopyN(buffer, "AB", 4);
    EXPECT_EQ(Bytes(buffer), std::string("AB\0\0##", 6));
    EXPECT_EQ(CopyN(buffer, nullptr, 3), nullptr);
}

TEST(CopyUpTo20, CopiesWithoutTerminator)
{
    char buffer[24];
    memset(buffer, '#', sizeof(buffer));
    // Neither a long nor a short source gets a terminator, so the result must not be read as a C
    // string unless the caller adds one.
    CopyUpTo20(buffer, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    EXPECT_EQ(Bytes(buffer), std::string("ABCDEFGHIJKLMNOPQRST####"));
    memset(buffer, '#', sizeof(buffer));
    CopyUpTo20(buffer, "AB");
    EXPECT_EQ(Bytes(buffer, 4), "AB##");
}

TEST(TextEdits, ChangeTheTextInPlace)
{
    struct Case {
        const char* name;
        char* (*edit)(char*);
        const char* input;
        const char* expected;
    };
    // Only blanks count as spaces, so tabs survive RemoveSpaces and stop both strippers.
    // StripTrailingTab takes off a single tab. In the last case the limit of 4 covers "a b ",
    // which shrinks to "ab", and the remaining "c d" keeps its blank.
    const Case cases[] = {
        {"CutAtNewLine", CutAtNewLine, "ab\ncd\n", "ab"},
        {"CutAtChar", [](char* t) { return CutAtChar(t, ','); }, "a,b,c", "a"},
        {"CutAtChar absent", [](char* t) { return CutAtChar(t, ','); }, "abc", "abc"},
        {"StripTrailingTab", StripTrailingTab, "ab\t\t", "ab\t"},
        {"StripTrailingTab empty", StripTrailingTab, "", ""},
        {"StripTrailingSpaces", StripTrailingSpaces, " ab \t  ", " ab \t"},
        {"StripTrailingSpaces blanks", StripTrailingSpaces, "   ", ""},
        {"SkipLeadingSpaces", SkipLeadingSpaces, "  \tab ", "\tab "},
        {"RemoveSpaces", RemoveSpaces, " a b\tc ", "ab\tc"},
        {"RemoveChar", [](char* t) { return RemoveChar(t, 'x'); }, "xaxxbx", "ab"},
        {"RemoveRepeatedChar", [](char* t) { return RemoveRepeatedChar(t, '/'); }, "//a//b///c/", "/a/b/c/"},
        {"RemoveRepeatedTabs", RemoveRepeatedTabs, "a\t\t\tb\tc", "a\tb\tc"},
        {"TabsToSpaces", TabsToSpaces, "a\tb\t", "a b "},
        {"ReplaceChar", [](char* t) { return ReplaceChar(t, 'a', 'o'); }, "banana", "bonono"},
        {"ReplaceWithUnderscore", [](char* t) { return ReplaceWithUnderscore(t, ' '); }, "FIX DATA 1", "FIX_DATA_1"},
        {"RemoveSpacesOutsideQuotes", [](char* t) { return RemoveSpacesOutsideQuotes(t, 100); },
         "KEY = \"A  B\" , C", "KEY=\"A  B\",C"},
        {"RemoveSpacesOutsideQuotes first n", [](char* t) { return RemoveSpacesOutsideQuotes(t, 4); }, "a b c d",
         "abc d"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        char text[64];
        SafeCopy(text, c.input, sizeof(text));
        // The checks use the returned pointer, which is what callers of these edits go on with.
        char* result = c.edit(text);
        ASSERT_NE(result, nullptr);
        EXPECT_STREQ(result, c.expected);
        // Each edit in the table also has to hand back null for null.
        EXPECT_EQ(c.edit(nullptr), nullptr);
    }
}

TEST(TextEdits, RemoveSpacesOutsideQuotesRefusesLongTexts)
{
    std::string text(1024, 'a');
    text[10] = ' ';
    // 1024 is the longest length accepted; the single blank goes and 1023 letters remain.
    EXPECT_EQ(std::string(RemoveSpacesOutsideQuotes(text.data(), 1024)), std::string(1023, 'a'));
    std::string longer(1025, ' ');
    EXPECT_EQ(RemoveSpacesOutsideQuotes(longer.data(), 1025), nullptr);
    // The refused text is left as it was, blanks included.
    EXPECT_EQ(longer, std::string(1025, ' '));
}

TEST(TextEdits, CapitaliseAfterUnderscores)
{
    struct Case {
        const char* source;
        int32_t size;
        const char* expected;
    };
    // An underscore is dropped and the character after it lowered by 32, which turns a lower-case
    // letter into its capital. Size 6 limits the source, not the result: "long_" is taken and its
    // last underscore dropped, giving "long" and not "longN".
    const Case cases[] = {
        {"ENGINE_fire_push", 32, "ENGINEFirePush"},
        {"_a", 32, "A"},
        {"trailing_", 32, "trailing"},
        {"x__a", 32, "x?a"}, // the second underscore is lowered to '?' (95 - 32)
        {"long_name", 6, "long"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        char buffer[32];
        EXPECT_STREQ(CapitaliseAfterUnderscores(buffer, c.size, c.source), c.expected);
    }
    char buffer[4];
    EXPECT_EQ(CapitaliseAfterUnderscores(buffer, 0, "a"), nullptr);
    EXPECT_EQ(CapitaliseAfterUnderscores(buffer, 4, nullptr), nullptr);
}

TEST(TextTests, EmptyAndBlank)
{
    EXPECT_TRUE(IsEmptyString(""));
    EXPECT_FALSE(IsEmptyString(" "));
    EXPECT_FALSE(IsEmptyString(nullptr));
    EXPECT_TRUE(IsEmptyText(""));
    EXPECT_FALSE(IsEmptyText("a"));

    // Writable arrays are needed because IsBlankLine edits its argument: blanks are removed, and "
    // a b\ncd" also loses everything from the newline on.
    char blanks[] = "    ";
    EXPECT_TRUE(IsBlankLine(blanks));
    EXPECT_STREQ(blanks, "");
    char line[] = " a b\ncd";
    EXPECT_FALSE(IsBlankLine(line));
    EXPECT_STREQ(line, "ab");
    char newline[] = "  \n";
    EXPECT_FALSE(IsBlankLine(newline)); // the newline is left after the blanks go
    char empty[] = "";
    // A line that was empty to begin with does not count as blank, though one whose blanks were
    // all removed does.
    EXPECT_FALSE(IsBlankLine(empty));
    EXPECT_FALSE(IsBlankLine(nullptr));
}

TEST(TextTests, Comparisons)
{
    // Blanks are ignored on both sides wherever they stand, but case and tabs still matter.
    EXPECT_TRUE(IsEqualIgnoringSpaces("FIX DATA", "FIXDATA"));
    EXPECT_TRUE(IsEqualIgnoringSpaces(" FIX  DATA ", "FIXDATA"));
    EXPECT_FALSE(IsEqualIgnoringSpaces("fixdata", "FIXDATA"));
    EXPECT_FALSE(IsEqualIgnoringSpaces("FIX\tDATA", "FIXDATA"));
    EXPECT_FALSE(IsEqualIgnoringSpaces(nullptr, ""));
    // Only the first 999 characters of each side count.
    EXPECT_TRUE(IsEqualIgnoringSpaces((std::string(999, 'a') + "x").c_str(), (std::string(999, 'a') + "y").c_str()));

    EXPECT_TRUE(ContainsAnyOf("ABC", "XB"));
    EXPECT_FALSE(ContainsAnyOf("ABC", "xyz"));
    EXPECT_FALSE(ContainsAnyOf("ABC", ""));
    EXPECT_FALSE(ContainsAnyOf(nullptr, "A"));
    // The A stands at index 1023 of the set, behind the 1023 characters that are looked at.
    EXPECT_FALSE(ContainsAnyOf("ABC", (std::string(1023, 'x') + "A").c_str()));
}

TEST(TextTests, SmallValues)
{
    // '/' and ':' are the neighbours of '0' and '9' in ASCII, so they test both edges of the digit
    // range.
    const std::pair<char, int> digits[] = {{'0', 0}, {'9', 9}, {'/', -1}, {':', -1}, {'a', -1}};
    for (const auto& [character, value] : digits) {
        EXPECT_EQ(DigitValue(character), value) << character;
    }
    EXPECT_EQ(BoundedLength("abc"), 3);
    EXPECT_EQ(BoundedLength(nullptr), 0);
    // Counting stops at 10000, so longer texts all report that length.
    EXPECT_EQ(BoundedLength(std::string(20000, 'a').c_str()), 10000);
    EXPECT_EQ(BoolToTF(true), 'T');
    EXPECT_EQ(BoolToTF(false), 'F');
    EXPECT_EQ(GetMaxTextLength(), 1024);
}

TEST(TextTests, TextHashWeightsTheFirstFourCharacters)
{
    // The first four characters weigh 2^24, 2^16, 2^8 and 1, and each later one also weighs 1. In
    // the last case 16843009 is the sum of those four weights, and the extra 127 is the fifth
    // character.
    const std::pair<const char*, uint32_t> cases[] = {
        {"", 0u},
        {"A", 65u * 16777216u},
        {"ABCDE", 65u * 16777216u + 66u * 65536u + 67u * 256u + 68u + 69u},
        {"\x80", 0x80000000u},      // -128 * 2^24 modulo 2^32
        {"\xff\x01", 0xFF010000u},  // -2^24 + 2^16: characters count as signed
        {"\x7f\x7f\x7f\x7f\x7f", 127u * 16843009u + 127u},
    };
    for (const auto& [text, hash] : cases) {
        EXPECT_EQ(TextHash(text), hash) << text;
    }
    EXPECT_EQ(TextHash("AAAAAA") - TextHash("AAAAA"), 65u);
    // Null has a value of its own, while the empty text hashes to 0.
    EXPECT_EQ(TextHash(nullptr), 0xFFFFFFFFu);
}

TEST(TextTests, ParseHex)
{
    // Parsing starts after a lower-case "0x" even when that is not at the front, so "x0x10" gives
    // 16, while a capital X is an invalid digit. Values keep their low 32 bits: the leading 1 of
    // nine digits falls away, and FFFFFFFF gives -1, the same value as an error. Up to 18
    // characters are accepted.
    const std::pair<const char*, int32_t> cases[] = {
        {"0x1F", 31},
        {"1G", -1},
        {"123456789", 0x23456789},
        {"ff", 255},
        {"", 0},
        {"0x", 0},
        {"0X1F", -1},
        {"x0x10", 16},
        {"000000000000000001", 1},
        {"0000000000000000001", -1}, // 19 characters
        {"FFFFFFFF", -1},
    };
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(ParseHex(text), value) << text;
    }
    EXPECT_EQ(ParseHex(nullptr), 0);
}

TEST(Substitution, ReplaceAll)
{
    struct Case {
        const char* text;
        const char* find;
        const char* replacement;
        int32_t size;
        const char* expected;
        const char* textAfter;
    };
    // Matches are taken from left to right without overlap, so "aaa" gives "Xa". The input is
    // changed as well: it ends up cut at the first match, hence "a" left from "a.b.c" and nothing
    // when the match is at the start. With size 5 the eight letters of the last result are cut to
    // four.
    const Case cases[] = {
        {"a.b.c", ".", "::", 32, "a::b::c", "a"},
        {"aaa", "aa", "X", 32, "Xa", ""},
        {"abc", "", "X", 32, "abc", "abc"},
        {"abc", "z", "X", 32, "abc", "abc"},
        {"aaaa", "a", "bb", 5, "bbbb", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        char text[16];
        // A writable copy is needed, since ReplaceAll cuts the text it searches.
        SafeCopy(text, c.text, sizeof(text));
        char out[32];
        EXPECT_STREQ(ReplaceAll(text, out, c.size, c.find, c.replacement), c.expected);
        EXPECT_STREQ(text, c.textAfter);
    }
    char text[] = "a";
    char out[4];
    EXPECT_EQ(ReplaceAll(text, out, 4, nullptr, "x"), nullptr);
}

TEST(Substitution, RemoveFirst)
{
    char out[8];
    // Only the first "bc" goes; the second one stays.
    EXPECT_STREQ(RemoveFirst("abcabc", out, sizeof(out), "bc"), "aabc");
    EXPECT_STREQ(RemoveFirst("abc", out, sizeof(out), "x"), "abc");
    // Removing the b leaves ten characters, and an 8-byte destination keeps seven of them.
    EXPECT_STREQ(RemoveFirst("abcdefghijk", out, sizeof(out), "b"), "acdefgh");
    EXPECT_EQ(RemoveFirst(nullptr, out, sizeof(out), "b"), nullptr);
}

TEST(Extraction, QuotedRangeAndBetween)
{
    struct Case {
        const char* name;
        void (*extract)(char*, int32_t);
        int32_t size;
        const char* expected;
    };
    // A piece of exactly size characters loses its last one to the terminator, but a longer one
    // gives an empty text: with size 4, ABCD becomes ABC and ABCDE becomes nothing. ExtractBetween
    // starts after the '>' that follows the first key, which skips attributes such as code=1.
    // Ranges exclude their end, so t + 1 to t + 4 is BCD, and a reversed range is empty.
    const Case cases[] = {
        {"quoted", [](char* d, int32_t s) { ExtractQuoted("x=\"1\" name = \"Heathrow\" y", "name", d, s); }, 16,
         "Heathrow"},
        {"quoted of size characters is cut",
         [](char* d, int32_t s) { ExtractQuoted("name=\"ABCD\"", "name", d, s); }, 4, "ABC"},
        {"quoted longer than size", [](char* d, int32_t s) { ExtractQuoted("name=\"ABCDE\"", "name", d, s); }, 4,
         ""},
        {"no closing quote", [](char* d, int32_t s) { ExtractQuoted("name=\"ABC", "name", d, s); }, 16, ""},
        {"no key", [](char* d, int32_t s) { ExtractQuoted("id=\"ABC\"", "name", d, s); }, 16, ""},
        {"between", [](char* d, int32_t s) { ExtractBetween("<Ident code=1>EGLL</Ident>", "<Ident", "</Ident>", d, s); },
         16, "EGLL"},
        {"between without end key",
         [](char* d, int32_t s) { ExtractBetween("<Ident>EGLL", "<Ident", "</Ident>", d, s); }, 16, ""},
        {"between without '>'", [](char* d, int32_t s) { ExtractBetween("<Ident EGLL</Ident", "<Ident", "</Ident", d, s); },
         16, ""},
        {"range", [](char* d, int32_t s) { const char* t = "ABCDEF"; CopyRange(t + 1, t + 4, d, s); }, 16, "BCD"},
        {"empty range", [](char* d, int32_t s) { const char* t = "ABCDEF"; CopyRange(t + 2, t + 2, d, s); }, 16, ""},
        {"reversed range", [](char* d, int32_t s) { const char* t = "ABCDEF"; CopyRange(t + 4, t + 1, d, s); }, 16,
         ""},
        {"range of size characters", [](char* d, int32_t s) { const char* t = "ABCDEF"; CopyRange(t, t + 4, d, s); },
         4, "ABC"},
        {"range over size", [](char* d, int32_t s) { const char* t = "ABCDEF"; CopyRange(t, t + 5, d, s); }, 4, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        char buffer[16];
        memset(buffer, '#', sizeof(buffer));
        c.extract(buffer, c.size);
        EXPECT_STREQ(buffer, c.expected);
        EXPECT_EQ(buffer[c.size - 1], '\0'); // every destination byte is cleared first
    }
}
