#pragma once
// The digit glyphs shared by every readout cell of the program: 39 entries, 37 of them with a
// file below the bitmap folder's "\DigitalDisplay\" (seven-segment digits, a few letters and
// signs). Loaded once for all cells by the first cell that finds it unloaded; released once, at
// the end of the program or by ResetGlyphTable.
#include "panels/ImageSlot.h"

#include <cstdint>

constexpr int32_t kGlyphEntries = 39;
constexpr int32_t kBlankGlyph = 14;

struct GlyphEntry {
    ImageSlot image; // width and height 0 for the two entries without a file
    bool loaded;     // this entry's file loaded
};

struct GlyphTable {
    GlyphEntry entries[kGlyphEntries];
    bool loaded;     // every file loaded
};

// The process-wide table.
GlyphTable& GetGlyphTable();
// Releases every glyph and marks the table unloaded (tests).
void ResetGlyphTable();

// The file of an entry ("\DigitalDisplay\zero.bmp"), or nullptr for entries 34 and 37 and for
// numbers outside the table.
const char* GetGlyphFile(int32_t entry);
// The entry that shows a character; characters without a glyph show the blank.
int32_t GetGlyphEntry(char c);
