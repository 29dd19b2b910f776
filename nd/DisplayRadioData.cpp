#include "nd/DisplayRadioData.h"

#include "app/BaseDisplay.h"
#include "app/EcamColours.h"
#include "base/text/TextFunctions.h"
#include "nd/DisplayNavPointer.h"
#include "pfd/StationData.h"

#include <algorithm>
#include <cstring>

DisplayRadioData::DisplayRadioData() = default;

void DisplayRadioData::SetUp(const RadioCornerRecord& corner)
{
    Corner& c = Corners[corner.Side == 1 ? 1 : 0];
    c.X1 = corner.X1;
    c.Y1 = corner.Y1;
    c.X2 = corner.X2;
    c.Y2 = corner.Y2;
    const int32_t h = corner.Y2 - corner.Y1;
    Font = kFont;
    PenWidth = std::max(1, h / 100);
    SymbolHeight = h / 6;
    SymbolHalfWidth = (h / 6) * 2 / 3;
    c.Symbol = plat::Point{corner.X1, corner.Y1 + h / 6};
    c.Label = plat::Point{corner.X2, corner.Y1};
}

void DisplayRadioData::FormatDistance(uint16_t hundredths, char* out, int size)
{
    // 0, and a distance beyond what a DME reports (an all-ones word), are no distance.
    if (hundredths == 0 || hundredths > StationData::kLongestDme) {
        out[0] = '\0';
    } else if (hundredths < 2000) {
        SafeSprintf(out, size, "%4.1f", hundredths / 100.0);
    } else {
        SafeSprintf(out, size, "%4d", hundredths / 100);
    }
}

void DisplayRadioData::Layout(Corner& corner)
{
    const int32_t h = Surface->GetTextHeight(Font, "XX");
    const int32_t w1 = Surface->GetTextWidth(Font, "XX.XX XX");
    const int32_t w2 = Surface->GetTextWidth(Font, "XXX.XX");
    corner.Label = plat::Point{corner.X2, corner.Y1};
    corner.Mark = plat::Point{corner.X2 + w1, corner.Y1};
    corner.Ident = plat::Point{corner.X2, corner.Y1 + h};
    corner.Distance = plat::Point{corner.X2, corner.Y1 + 2 * h};
    corner.Units = plat::Point{corner.X2 + w2, corner.Y1 + 2 * h};
    corner.ThirdLine = corner.Distance;
}

void DisplayRadioData::Draw(const RadioDataRecord& record)
{
    Surface = record.Surface;
    Navaids[0] = record.Navaid1 != nullptr ? *record.Navaid1 : NavaidDisplayRecord{};
    Navaids[1] = record.Navaid2 != nullptr ? *record.Navaid2 : NavaidDisplayRecord{};
    Magenta = record.Magenta;
    if (Surface == nullptr) {
        return;
    }
    DrawSide(0, Navaids[0]);
    DrawSide(1, Navaids[1]);
}

void DisplayRadioData::DrawSide(int side, const NavaidDisplayRecord& navaid)
{
    Corner& corner = Corners[side];
    if (navaid.Kind == DisplayNavPointer::kHidden) {
        return;
    }
    Layout(corner);
    if (navaid.Valid != 0) {
        Colour = DisplayNavPointer::ColourOf(navaid, Magenta != 0);
        DrawTexts(side, corner, navaid);
    }
    DrawSymbol(side, corner);
}

void DisplayRadioData::DrawTexts(int side, const Corner& corner, const NavaidDisplayRecord& navaid)
{
    char text[kDistanceSize];
    SafeSprintf(text, sizeof(text), navaid.Kind == DisplayNavPointer::kVor ? "VOR%d" : "ADF%d", side + 1);
    Surface->DrawTextAtPoint(&corner.Label, text, EcamBlack, Colour, Font);
    char ident[sizeof(navaid.Ident) + 1] = {};
    memcpy(ident, navaid.Ident, sizeof(navaid.Ident));
    Surface->DrawTextAtPoint(&corner.Ident, ident, EcamBlack, Colour, Font);
    const char mark[2] = {navaid.Mark, '\0'};
    Surface->DrawTextAtPoint(&corner.Mark, mark, EcamBlack, Colour, Font);
    if (navaid.Kind != DisplayNavPointer::kVor) {
        return;
    }
    FormatDistance(navaid.Distance, text, sizeof(text));
    if (text[0] == '\0') {
        return;
    }
    Surface->DrawTextAtPoint(&corner.Distance, text, EcamBlack, Magenta != 0 ? EcamMagenta : EcamGreen, Font);
    Surface->DrawTextAtPoint(&corner.Units, "NM", EcamBlack, EcamWhite, Font);
}

void DisplayRadioData::DrawSymbol(int side, const Corner& corner)
{
    const plat::Point& s = corner.Symbol;
    Surface->DrawTriangleUp(s.x, s.y, PenWidth, SymbolHeight, SymbolHalfWidth, Colour);
    const int32_t bottom = corner.ThirdLine.y;
    if (side == 0) {
        const LineRecord stem{s.x, s.y, s.x, bottom};
        Surface->DrawLine(&stem, PenWidth, Colour);
        return;
    }
    const int32_t half = SymbolHalfWidth / 2;
    const LineRecord left{s.x - half, s.y, s.x - half, bottom};
    const LineRecord right{s.x + half, s.y, s.x + half, bottom};
    Surface->DrawLine(&left, PenWidth, Colour);
    Surface->DrawLine(&right, PenWidth, Colour);
}
