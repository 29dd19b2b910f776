#pragma once
// The corner data of the two VOR/ADF receivers at the bottom of the navigation display: navaid 1
// at the left, navaid 2 at the right. Each corner shows the label ("VOR1", "ADF2", ...), a mark,
// the station ident, for a VOR its distance with "NM", and a small single- or double-stem arrow.
#include "base/record/NdBlocks.h"
#include "platform/Dc.h"

#include <cstdint>

class BaseDisplay;

// Pixels: the symbol corner (x1, y1) and the text corner (x2, y1); y2 - y1 is the corner height.
struct RadioCornerRecord {
    int32_t X1 = 0;
    int32_t Y1 = 0;
    int32_t X2 = 0;
    int32_t Y2 = 0;
    int32_t Side = 0; // 0 left (navaid 1), 1 right (navaid 2)
    double Scale = 0.0;
};

// One frame's corner data. A null navaid record counts as not valid.
struct RadioDataRecord {
    BaseDisplay* Surface = nullptr;
    const NavaidDisplayRecord* Navaid1 = nullptr;
    const NavaidDisplayRecord* Navaid2 = nullptr;
    uint8_t Magenta = 0;
};

class DisplayRadioData {
public:
    static constexpr int32_t kFont = 160;
    static constexpr int kDistanceSize = 16;

    DisplayRadioData();

    void SetUp(const RadioCornerRecord& corner);
    void Draw(const RadioDataRecord& record);

    // The distance text of a VOR record: empty for 0 and beyond 399.99 NM, "%4.1f" NM below 20 NM,
    // else "%4d".
    static void FormatDistance(uint16_t hundredths, char* out, int size);

    int32_t GetPenWidth() const { return PenWidth; }
    int32_t GetSymbolHeight() const { return SymbolHeight; }
    int32_t GetSymbolHalfWidth() const { return SymbolHalfWidth; }

private:
    struct Corner {
        int32_t X1 = 0;
        int32_t Y1 = 0;
        int32_t X2 = 0;
        int32_t Y2 = 0;
        plat::Point Label;
        plat::Point Mark;
        plat::Point Ident;
        plat::Point Distance;
        plat::Point Units;
        plat::Point ThirdLine;
        plat::Point Symbol;
    };

    void Layout(Corner& corner);
    void DrawSide(int side, const NavaidDisplayRecord& navaid);
    void DrawTexts(int side, const Corner& corner, const NavaidDisplayRecord& navaid);
    void DrawSymbol(int side, const Corner& corner);

    int32_t Font = kFont;
    int32_t PenWidth = 1;
    int32_t SymbolHeight = 0;
    int32_t SymbolHalfWidth = 0;
    Corner Corners[2];
    // The colour of the side drawn last; a corner whose record is not valid draws its symbol in it.
    plat::Colour Colour = 0;
    NavaidDisplayRecord Navaids[2] = {};
    uint8_t Magenta = 0;
    BaseDisplay* Surface = nullptr;
};
