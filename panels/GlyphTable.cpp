#include "panels/GlyphTable.h"

namespace {
const char* const kGlyphFiles[kGlyphEntries] = {
    "\\DigitalDisplay\\zero.bmp",  "\\DigitalDisplay\\one.bmp",   "\\DigitalDisplay\\two.bmp",
    "\\DigitalDisplay\\three.bmp", "\\DigitalDisplay\\four.bmp",  "\\DigitalDisplay\\five.bmp",
    "\\DigitalDisplay\\six.bmp",   "\\DigitalDisplay\\seven.bmp", "\\DigitalDisplay\\eight.bmp",
    "\\DigitalDisplay\\nine.bmp",  "\\DigitalDisplay\\s.bmp",     "\\DigitalDisplay\\t.bmp",
    "\\DigitalDisplay\\d.bmp",     "\\DigitalDisplay\\dash.bmp",  "\\DigitalDisplay\\blank.bmp",
    "\\DigitalDisplay\\o.bmp",     "\\DigitalDisplay\\plus.bmp",  "\\DigitalDisplay\\point.bmp",
    "\\DigitalDisplay\\Q1.bmp",    "\\DigitalDisplay\\Q2.bmp",    "\\DigitalDisplay\\Q3.bmp",
    "\\DigitalDisplay\\Q4.bmp",    "\\DigitalDisplay\\u.bmp",     "\\DigitalDisplay\\L.bmp",
    "\\DigitalDisplay\\R.bmp",     "\\DigitalDisplay\\W.bmp",     "\\DigitalDisplay\\N.bmp",
    "\\DigitalDisplay\\E.bmp",     "\\DigitalDisplay\\H.bmp",     "\\DigitalDisplay\\BigT.bmp",
    "\\DigitalDisplay\\K.bmp",     "\\DigitalDisplay\\C.bmp",     "\\DigitalDisplay\\G.bmp",
    "\\DigitalDisplay\\I.bmp",     nullptr,                       "\\DigitalDisplay\\A.bmp",
    "\\DigitalDisplay\\P.bmp",     nullptr,                       "\\DigitalDisplay\\zeropnt.bmp",
};

// The owner of the table: its destructor releases the glyphs once, at the end of the program.
struct GlyphTableOwner {
    GlyphTable table = {};
    ~GlyphTableOwner() { Release(); }
    void Release()
    {
        for (GlyphEntry& entry : table.entries) {
            entry.image.Release();
            entry.loaded = false;
        }
        table.loaded = false;
    }
};

GlyphTableOwner& Owner()
{
    static GlyphTableOwner owner;
    return owner;
}
} // namespace

GlyphTable& GetGlyphTable()
{
    return Owner().table;
}

void ResetGlyphTable()
{
    Owner().Release();
}

const char* GetGlyphFile(int32_t entry)
{
    return entry >= 0 && entry < kGlyphEntries ? kGlyphFiles[entry] : nullptr;
}

int32_t GetGlyphEntry(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    switch (c) {
    case 'D':
    case 'O':
        return 0;
    case 'B':
        return 8;
    case 'S':
        return 10;
    case 't':
        return 11;
    case 'd':
        return 12;
    case '-':
        return 13;
    case 'o':
        return 15;
    case '+':
        return 16;
    case '.':
        return 17;
    case '#':
        return 18;
    case '%':
        return 19;
    case '^':
        return 20;
    case '&':
        return 21;
    case 'U':
        return 22;
    case 'L':
        return 23;
    case 'R':
        return 24;
    case 'W':
        return 25;
    case 'N':
        return 26;
    case 'E':
        return 27;
    case 'H':
        return 28;
    case 'T':
        return 29;
    case 'K':
        return 30;
    case 'C':
        return 31;
    case 'G':
        return 32;
    case 'I':
        return 33;
    case 'A':
        return 35;
    case 'P':
        return 36;
    case '@':
        return 38;
    default:
        return kBlankGlyph;
    }
}
