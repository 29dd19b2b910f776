#include "platform/Dc.h"

#include "platform/Bitmap.h"

#include <cstring>

namespace plat {

Font Font::FromPoints(const char* face, int32_t tenthsOfPoint, int32_t escapement, int32_t weight)
{
    Font font;
    memset(font.face, 0, sizeof(font.face));
    if (face != nullptr) {
        strncpy(font.face, face, sizeof(font.face) - 1);
    }
    font.height = -PointsToPixels(tenthsOfPoint < 0 ? -tenthsOfPoint : tenthsOfPoint);
    font.escapement = escapement;
    font.weight = weight;
    return font;
}

bool operator==(const Font& a, const Font& b)
{
    return strncmp(a.face, b.face, sizeof(a.face)) == 0 && a.height == b.height && a.escapement == b.escapement &&
           a.weight == b.weight;
}

int32_t BoundedLength(const char* text, int32_t limit)
{
    if (text == nullptr || limit <= 0) {
        return 0;
    }
    const void* end = memchr(text, '\0', static_cast<size_t>(limit));
    return end == nullptr ? limit : static_cast<int32_t>(static_cast<const char*>(end) - text);
}

Pen Dc::SelectPen(const Pen& selected)
{
    const Pen previous = pen;
    pen = selected;
    return previous;
}

Brush Dc::SelectBrush(const Brush& selected)
{
    const Brush previous = brush;
    brush = selected;
    return previous;
}

Font Dc::SelectFont(const Font& selected)
{
    const Font previous = font;
    font = selected;
    return previous;
}

Colour Dc::SetTextColour(Colour colour)
{
    const Colour previous = textColour;
    textColour = colour;
    return previous;
}

Colour Dc::SetBackgroundColour(Colour colour)
{
    const Colour previous = backgroundColour;
    backgroundColour = colour;
    return previous;
}

BackgroundMode Dc::SetBackgroundMode(BackgroundMode mode)
{
    const BackgroundMode previous = backgroundMode;
    backgroundMode = mode;
    return previous;
}

Point Dc::MoveTo(int32_t x, int32_t y)
{
    const Point previous = position;
    position = Point{x, y};
    return previous;
}

void Dc::LineTo(int32_t x, int32_t y)
{
    const Point from = position;
    position = Point{x, y};
    DrawLine(from, position);
}

void Dc::TextOut(int32_t x, int32_t y, const char* text)
{
    TextOut(x, y, text, kMaxTextLength);
}

void Dc::TextOut(int32_t x, int32_t y, const char* text, int32_t length)
{
    const int32_t bounded = BoundedLength(text, length < kMaxTextLength ? length : kMaxTextLength);
    if (bounded > 0) {
        DrawText(x, y, text, bounded);
    }
}

Size Dc::GetTextExtent(const char* text)
{
    return GetTextExtent(text, kMaxTextLength);
}

Size Dc::GetTextExtent(const char* text, int32_t length)
{
    const int32_t bounded = BoundedLength(text, length < kMaxTextLength ? length : kMaxTextLength);
    return MeasureText(text == nullptr ? "" : text, bounded);
}

bool Dc::BitBltFrom(int32_t x, int32_t y, int32_t width, int32_t height, const Dc& source, int32_t sourceX,
                    int32_t sourceY)
{
    const Bitmap* bitmap = source.GetBitmap();
    return bitmap != nullptr && BitBlt(x, y, width, height, *bitmap, sourceX, sourceY);
}

} // namespace plat
