#pragma once
// The device context every display and panel draws through: the drawing state (pen, brush, font,
// text and background colours, background mode, current position) and the drawing operations, with
// the rules of the Windows GDI that the drawing code relies on:
// - colours are COLORREF values 0x00BBGGRR;
// - LineTo leaves out its end pixel, so a zero-length line draws nothing;
// - rectangle and ellipse boxes exclude their right and bottom edges;
// - arcs run counter-clockwise on the screen from the ray through the start point to the ray through
//   the end point; equal rays give the whole ellipse;
// - dashed pens fill their gaps with the background colour in opaque mode only;
// - opaque text fills its cell with the background colour; a text's reference point is the top
//   left corner of its cell, and an escapement turns the text about that point;
// - blits copy opaque pixels; a source rectangle that leaves the bitmap is clipped and the
//   destination it would have covered keeps what it had.
// Pens, brushes and fonts are value descriptors: selecting one returns the one it replaces, so
// nothing is ever created, owned or released by the caller.
#include <cstddef>
#include <cstdint>

namespace plat {

class Bitmap;
class ChangedArea;

// COLORREF: red in the low byte, then green, then blue.
using Colour = uint32_t;

constexpr Colour Rgb(uint32_t red, uint32_t green, uint32_t blue)
{
    return (red & 0xFF) | (green & 0xFF) << 8 | (blue & 0xFF) << 16;
}
constexpr uint32_t RedOf(Colour c) { return c & 0xFF; }
constexpr uint32_t GreenOf(Colour c) { return (c >> 8) & 0xFF; }
constexpr uint32_t BlueOf(Colour c) { return (c >> 16) & 0xFF; }

// What GetPixel answers for a point outside the surface.
constexpr Colour kInvalidColour = 0xFFFFFFFF;

// Point fonts are sized for this resolution whatever the screen.
constexpr int kDotsPerInch = 96;

struct Point {
    int32_t x = 0;
    int32_t y = 0;
};

struct Size {
    int32_t cx = 0;
    int32_t cy = 0;
};

struct Rect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
};

enum class PenStyle : uint8_t {
    Solid,
    // 1 pixel wide, kDashOn pixels drawn then kDashOff pixels of gap.
    Dash,
};

constexpr int kDashOn = 18;
constexpr int kDashOff = 6;

enum class PenCap : uint8_t {
    Round, // geometric pens: round ends and round joins
    Square, // geometric pens: square ends reaching half the width past each end point
};

// A width of 0 or 1 is the cosmetic 1-pixel pen; wider pens are geometric.
struct Pen {
    PenStyle style = PenStyle::Solid;
    int32_t width = 1;
    Colour colour = 0;
    PenCap cap = PenCap::Round;

    static constexpr Pen Solid(int32_t width, Colour colour) { return Pen{PenStyle::Solid, width, colour, PenCap::Round}; }
    static constexpr Pen Dashed(Colour colour) { return Pen{PenStyle::Dash, 1, colour, PenCap::Round}; }
    static constexpr Pen SquareCapped(int32_t width, Colour colour)
    {
        return Pen{PenStyle::Solid, width, colour, PenCap::Square};
    }
    friend constexpr bool operator==(const Pen&, const Pen&) = default;
};

struct Brush {
    Colour colour = 0xFFFFFF;

    static constexpr Brush Solid(Colour colour) { return Brush{colour}; }
    friend constexpr bool operator==(const Brush&, const Brush&) = default;
};

enum class BackgroundMode : uint8_t { Opaque, Transparent };

// How a blit combines the source pixels with the destination's (the GDI raster operation codes):
// a plain copy, the bitwise AND of both, or their bitwise exclusive or.
enum class RasterOp : uint32_t {
    SrcCopy = 0x00CC0020,
    SrcAnd = 0x008800C6,
    SrcInvert = 0x00660046,
};

constexpr int kFontFaceSize = 32;
constexpr int32_t kNormalWeight = 400;
constexpr int32_t kBoldWeight = 700;

// A LOGFONT reduced to what the drawing code uses.
struct Font {
    char face[kFontFaceSize] = "Arial";
    // Pixels. Negative: the character height (the em, internal leading excluded); positive: the
    // height of the whole cell.
    int32_t height = -16;
    // Tenths of a degree, counter-clockwise on the screen: -300 turns the text 30 degrees clockwise.
    int32_t escapement = 0;
    int32_t weight = kNormalWeight;

    // A point font: tenths of a point at kDotsPerInch, truncated to whole pixels, as a negative
    // (character) height. The face is cut to kFontFaceSize - 1 characters.
    static Font FromPoints(const char* face, int32_t tenthsOfPoint, int32_t escapement = 0,
                           int32_t weight = kNormalWeight);
    friend bool operator==(const Font&, const Font&);
};

// Pixel height of a point size in tenths of a point, truncated (at 96 dpi, 210 gives 28).
constexpr int32_t PointsToPixels(int32_t tenthsOfPoint)
{
    return static_cast<int32_t>(static_cast<int64_t>(tenthsOfPoint) * kDotsPerInch / 720);
}

class Dc {
public:
    Dc() = default;
    virtual ~Dc() = default;
    Dc(const Dc&) = delete;
    Dc& operator=(const Dc&) = delete;

    virtual int32_t Width() const = 0;
    virtual int32_t Height() const = 0;
    // The bitmap a memory context paints into (the source of blits from this context); null when
    // the context has none.
    virtual const Bitmap* GetBitmap() const { return nullptr; }

    // From now on every drawing operation marks in the area (of the surface's size, owned by the
    // caller) the box it may have changed; null marks nothing (the default). A context that draws
    // nowhere visible needs none.
    void TrackChanges(ChangedArea* area) { changes = area; }

    // From now on drawing changes no pixel outside the box (edges right and bottom excluded),
    // whatever the operation; null lifts the limit. A display unit's drawing is kept to its area
    // so.
    void SetClipBox(const Rect* box);
    // The box drawing may change: the clip box within the surface, or the whole surface.
    Rect GetClipBox() const;

    // Selection: each returns the object it replaces.
    Pen SelectPen(const Pen& pen);
    Brush SelectBrush(const Brush& brush);
    Font SelectFont(const Font& font);
    const Pen& GetPen() const { return pen; }
    const Brush& GetBrush() const { return brush; }
    const Font& GetFont() const { return font; }

    Colour SetTextColour(Colour colour);
    Colour SetBackgroundColour(Colour colour);
    BackgroundMode SetBackgroundMode(BackgroundMode mode);
    Colour GetTextColour() const { return textColour; }
    Colour GetBackgroundColour() const { return backgroundColour; }
    BackgroundMode GetBackgroundMode() const { return backgroundMode; }

    // Returns the previous position.
    Point MoveTo(int32_t x, int32_t y);
    Point GetCurrentPosition() const { return position; }
    // Line in the selected pen from the current position to (x, y), which becomes the current
    // position; the pixel at (x, y) is not drawn.
    void LineTo(int32_t x, int32_t y);

    // Outline in the pen, inside in the brush, within (left, top)-(right - 1, bottom - 1).
    virtual void Rectangle(const Rect& box) = 0;
    // The box without an outline, in the given brush (the selected one is not used).
    virtual void FillRect(const Rect& box, const Brush& fill) = 0;
    virtual void Ellipse(const Rect& box) = 0;
    // The part of the box's ellipse from the start ray counter-clockwise to the end ray, in the pen.
    virtual void Arc(const Rect& box, Point start, Point end) = 0;
    // The arc closed by its chord, or by two radii for Pie; outline in the pen, inside in the brush.
    virtual void Chord(const Rect& box, Point start, Point end) = 0;
    virtual void Pie(const Rect& box, Point start, Point end) = 0;
    // Closed and filled with the brush; Polyline strokes without closing. Neither uses or moves the
    // current position.
    virtual void Polygon(const Point* points, int32_t count) = 0;
    virtual void Polyline(const Point* points, int32_t count) = 0;

    // Single-byte text (Latin-1) in the selected font and text colour; the cell is filled with the
    // background colour in opaque mode. Without a length the text runs to its terminator.
    void TextOut(int32_t x, int32_t y, const char* text);
    void TextOut(int32_t x, int32_t y, const char* text, int32_t length);
    // Width (sum of the characters' advances) and cell height of the text in the selected font.
    Size GetTextExtent(const char* text);
    Size GetTextExtent(const char* text, int32_t length);
    // Advance widths in pixels of the characters first to last of the selected font into widths
    // (last - first + 1 entries). False, with nothing written, for a range beyond 0..255.
    virtual bool GetCharWidths(uint32_t first, uint32_t last, int32_t* widths) = 0;

    // Opaque copy of width x height pixels from (sourceX, sourceY) of the bitmap to (x, y), each
    // pixel combined with the destination's by the raster operation. False without a bitmap or with
    // a negative size; a part outside the bitmap is not copied.
    virtual bool BitBlt(int32_t x, int32_t y, int32_t width, int32_t height, const Bitmap& source,
                        int32_t sourceX, int32_t sourceY, RasterOp op = RasterOp::SrcCopy) = 0;
    // The same from the bitmap that another context paints into.
    bool BitBltFrom(int32_t x, int32_t y, int32_t width, int32_t height, const Dc& source, int32_t sourceX,
                    int32_t sourceY, RasterOp op = RasterOp::SrcCopy);
    // Copy of the source rectangle scaled to the destination rectangle (nearest pixel).
    virtual bool StretchBlt(const Rect& destination, const Bitmap& source, const Rect& sourceBox) = 0;

    // Both return the colour the pixel had; outside the surface kInvalidColour and nothing set.
    virtual Colour SetPixel(int32_t x, int32_t y, Colour colour) = 0;
    virtual Colour GetPixel(int32_t x, int32_t y) const = 0;

protected:
    // Called after the clip box has changed, for a context whose drawing tools keep a clip of
    // their own.
    virtual void ClipBoxChanged() {}
    bool TracksChanges() const { return changes != nullptr; }
    // The box from (left, top) to (right, bottom), edges right and bottom excluded, into the
    // tracked area; nothing while none is tracked.
    void MarkChanged(int64_t left, int64_t top, int64_t right, int64_t bottom);
    // A shape's box (its corners in any order) grown by the pen's reach on every side.
    void MarkShape(const Rect& box, int32_t reach);

    // A line from one point to another in the selected pen, the end pixel left out.
    virtual void DrawLine(Point from, Point to) = 0;
    // TextOut and GetTextExtent with a text pointer that is not null and a length already bounded
    // to the text and to kMaxTextLength.
    virtual void DrawText(int32_t x, int32_t y, const char* text, int32_t length) = 0;
    virtual Size MeasureText(const char* text, int32_t length) = 0;

private:
    Pen pen;
    Brush brush;
    Font font;
    Colour textColour = 0x000000;
    Colour backgroundColour = 0xFFFFFF;
    BackgroundMode backgroundMode = BackgroundMode::Opaque;
    Point position;
    ChangedArea* changes = nullptr;
    bool clipped = false;
    Rect clip;
};

// Length of a text up to its terminator, at most limit characters.
int32_t BoundedLength(const char* text, int32_t limit);

// Longest text a single TextOut or GetTextExtent takes; longer texts are cut.
constexpr int32_t kMaxTextLength = 1024;

} // namespace plat
