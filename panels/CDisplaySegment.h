#pragma once
// One character cell of a panel digit readout. It draws its character as a glyph of the shared
// glyph table, only when the character changes: the cockpit picture keeps what was drawn.
#include "panels/CBaseCockpitControl.h"

struct SegmentRecord {
    int32_t index;      // the cell's number, 0 at the left
    const char* folder; // the cockpit bitmap folder
    int32_t x;          // the readout's top-left corner in picture pixels
    int32_t y;
};

class CDisplaySegment : public CBaseCockpitControl {
public:
    CDisplaySegment();

    // Loads the glyph table when no cell has loaded it yet; places the cell at the readout's
    // corner plus index x the width of the zero glyph.
    bool Initialise(const SegmentRecord& record);
    bool LoadGlyphs();
    bool LoadBitMap(const char* path, int32_t entry);
    bool SetChar(char c, plat::Dc& dc);
    bool DrawGlyph(int32_t entry, plat::Dc& dc);
    // The character as amber text in the cell, for a blank or a digit; always true.
    bool DrawDigitText(char c, plat::Dc& dc);

    PanelPoint GetPosition() const { return position; }

private:
    bool fontCreated; // the font and the text point are made on the first DrawDigitText
    plat::Font textFont;
    PanelPoint textPoint;
    PanelPoint position;
    char folder[kImagePathSize];
    char currentChar;
};
