#include "nd/DisplayMap.h"

#include "app/BaseDisplay.h"
#include "app/EcamColours.h"
#include "base/numerics/Limit.h"
#include "platform/Saturate.h"

#include <algorithm>

void DisplayMap::SetUpSymbols(const SideDisplayContext& context)
{
    const double s = Limit(0.0, context.Scale, 1.0);
    const auto size = [s](double value) { return plat::SaturateToInt(value * s); };
    AirportHalf = size(10);
    AirportDiagonal = size(5);
    TriangleHalf = size(5);
    VorCross = size(8);
    VorCircle = size(6);
    LabelDiamond = size(8);
    LabelStep = size(15);
    AltitudeArcHalfWidth = size(250) / 2;
    AltitudeArcHeight = size(150);
    // By the map item's own placement scale, which no page sets.
    SymbolPenWidth = Scale > 0.75 ? 3 : (Scale > 0.5 ? 2 : 1);
    MapSurface = context.Surface;

    ItemPlacement text;
    text.WidthPercent = 30;
    text.HeightPercent = 5;
    text.XPercent = 50;
    text.YPercent = 0;
    text.Scale = s;
    text.OriginX = context.Left;
    text.OriginY = context.Top;
    text.Surface = context.Surface;
    ApproachText.SetPlacement(text);
    ItemPlacement intercept = text;
    intercept.WidthPercent = 10;
    intercept.XPercent = 0;
    Intercept.SetPlacement(intercept);
}

void DisplayMap::Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2, plat::Colour colour)
{
    const LineRecord line{x1, y1, x2, y2};
    MapSurface->DrawLine(&line, SymbolPenWidth, colour);
}

void DisplayMap::DrawAirportSymbol(int32_t x, int32_t y, plat::Colour colour)
{
    if (MapSurface == nullptr || !IsSymbolInClipBox(x, y, std::max(AirportHalf, AirportDiagonal))) {
        return;
    }
    const int32_t a = AirportHalf;
    const int32_t b = AirportDiagonal;
    Line(x - a, y, x + a, y, colour);
    Line(x, y - a, x, y + a, colour);
    Line(x - b, y - b, x + b, y + b, colour);
    Line(x - b, y + b, x + b, y - b, colour);
}

void DisplayMap::DrawNdbSymbol(int32_t x, int32_t y, plat::Colour colour)
{
    if (MapSurface == nullptr || !IsSymbolInClipBox(x, y, TriangleHalf)) {
        return;
    }
    const int32_t c = TriangleHalf;
    Line(x, y - c, x + c, y + c, colour);
    Line(x, y - c, x - c, y + c, colour);
    Line(x - c, y + c, x + c, y + c, colour);
}

void DisplayMap::DrawVorSymbol(int32_t x, int32_t y, plat::Colour colour)
{
    if (MapSurface == nullptr || !IsSymbolInClipBox(x, y, std::max(VorCross, VorCircle))) {
        return;
    }
    const int32_t d = VorCross;
    Line(x, y - d, x, y + d, colour);
    Line(x - d, y, x + d, y, colour);
    MapSurface->DrawCircle(x, y, VorCircle, SymbolPenWidth, colour);
}

plat::Colour DisplayMap::LabelColourOf(plat::Colour diamond)
{
    if (diamond == EcamAmber || diamond == EcamWhite) {
        return diamond;
    }
    return diamond == EcamBlue ? EcamCyan : EcamGreen;
}

void DisplayMap::DrawDiamondLabel(const char* text, plat::Colour colour, int32_t x, int32_t y)
{
    const int32_t h = LabelDiamond;
    if (MapSurface == nullptr || !IsSymbolInClipBox(x, y, h)) {
        return;
    }
    MapSurface->DrawDiamond(x, y, 2, h, h, colour);
    if (text == nullptr) {
        return;
    }
    const plat::Point at{x + h, y + h};
    const plat::Rect box{at.x, at.y, at.x + MapSurface->GetTextWidth(kLabelFont, text),
                         at.y + MapSurface->GetFontHeight(kLabelFont)};
    if (!IsBoxInClipBox(box)) {
        return;
    }
    MapSurface->DrawTextAtPoint(&at, text, EcamBlack, LabelColourOf(colour), kLabelFont);
}
