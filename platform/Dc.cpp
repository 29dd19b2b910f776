/*
 * Holds the part of a device context that does not depend on where it paints: the selected tools
 * and colours, the position, the clip box and the change marks. LineTo, TextOut and GetTextExtent
 * prepare their arguments and pass them to the virtual DrawLine, DrawText and MeasureText of the
 * derived class. Marks reach the area given to TrackChanges and are dropped while there is none.
 */
#include "platform/Dc.h"

#include "platform/Bitmap.h"
#include "platform/ChangedArea.h"

#include <algorithm>

#include <cstring>
#include <utility>

namespace plat {

Font Font::FromPoints(const char* face, int32_t tenthsOfPoint, int32_t escapement, int32_t weight)
{
    Font font;
    // Clears the default face name, and leaves the zero that strncpy does not write when it cuts a
    // long name.
    memset(font.face, 0, sizeof(font.face));
    if (face != nullptr) {
        strncpy(font.face, face, sizeof(font.face) - 1);
    }
    // Either sign of the size gives a character height: 210 and -210 both become -28.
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
    // The search ends at the limit, so a text without a terminator is not read beyond it.
    const void* end = memchr(text, '\0', static_cast<size_t>(limit));
    return end == nullptr ? limit : static_cast<int32_t>(static_cast<const char*>(end) - text);
}

void Dc::SetClipBox(const Rect* box)
{
    // The box is stored uncut, and GetClipBox cuts it to the surface at each call. Both members
    // are set before the hook runs, so a derived class can ask for the new box there.
    clipped = box != nullptr;
    clip = box != nullptr ? *box : Rect{};
    ClipBoxChanged();
}

Rect Dc::GetClipBox() const
{
    const Rect surface{0, 0, Width(), Height()};
    if (!clipped) {
        return surface;
    }
    const Rect box{std::max(clip.left, surface.left), std::max(clip.top, surface.top),
                   std::min(clip.right, surface.right), std::min(clip.bottom, surface.bottom)};
    // An empty box keeps its corner, so that nothing lies inside it.
    return Rect{box.left, box.top, std::max(box.left, box.right), std::max(box.top, box.bottom)};
}

void Dc::MarkChanged(int64_t left, int64_t top, int64_t right, int64_t bottom)
{
    if (changes != nullptr) {
        changes->Mark(left, top, right, bottom);
    }
}

void Dc::MarkShape(const Rect& box, int32_t reach)
{
    if (changes != nullptr) {
        const int64_t grow = std::max(reach, 0);
        // The corners belong to the shape while Mark leaves out right and bottom, hence the 1. A
        // line from (10, 20) to (50, 20) with a reach of 2 marks (8, 18) to (53, 23). The sums are
        // in 64 bits, so corners near the int32_t limits do not overflow.
        changes->Mark(std::min(box.left, box.right) - grow, std::min(box.top, box.bottom) - grow,
                      int64_t{std::max(box.left, box.right)} + grow + 1,
                      int64_t{std::max(box.top, box.bottom)} + grow + 1);
    }
}

Pen Dc::SelectPen(const Pen& selected)
{
    return std::exchange(pen, selected);
}

Brush Dc::SelectBrush(const Brush& selected)
{
    return std::exchange(brush, selected);
}

Font Dc::SelectFont(const Font& selected)
{
    return std::exchange(font, selected);
}

Colour Dc::SetTextColour(Colour colour)
{
    return std::exchange(textColour, colour);
}

Colour Dc::SetBackgroundColour(Colour colour)
{
    return std::exchange(backgroundColour, colour);
}

BackgroundMode Dc::SetBackgroundMode(BackgroundMode mode)
{
    return std::exchange(backgroundMode, mode);
}

Point Dc::MoveTo(int32_t x, int32_t y) { return std::exchange(position, Point{x, y}); }

void Dc::LineTo(int32_t x, int32_t y)
{
    const Point from = position;
    // The position has already moved when DrawLine runs, so the start must come from its argument.
    position = Point{x, y};
    DrawLine(from, position);
}

void Dc::TextOut(int32_t x, int32_t y, const char* text)
{
    TextOut(x, y, text, kMaxTextLength);
}

void Dc::TextOut(int32_t x, int32_t y, const char* text, int32_t length)
{
    // A negative length becomes 0 and draws nothing; one beyond the terminator or kMaxTextLength
    // is cut.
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
    // Unlike DrawText, MeasureText is called for an empty text too, and a null pointer is replaced
    // first.
    return MeasureText(text == nullptr ? "" : text, bounded);
}

bool Dc::BitBltFrom(int32_t x, int32_t y, int32_t width, int32_t height, const Dc& source, int32_t sourceX,
                    int32_t sourceY, RasterOp op)
{
    const Bitmap* bitmap = source.GetBitmap();
    return bitmap != nullptr && BitBlt(x, y, width, height, *bitmap, sourceX, sourceY, op);
}

} // namespace plat
