#pragma once
// The device context on Qt: paints into a plat::Bitmap through a QPainter over the bitmap's own
// pixels (a QImage of Format_RGB32), without antialiasing. 1-pixel lines, fills, text without
// blits, lines and arcs in 1-pixel and narrow round pens are written straight into the pixels by
// the GDI rules of Dc.h (text as glyph masks rendered once per font, character and escapement);
// other pens, filled shapes and polygons go through the painter. Shapes whose co-ordinates lie beyond
// kCoordinateLimit are not drawn (they are beyond what the painter's fixed-point rasteriser
// holds); lines of any length are clipped to the surface first, so they are always drawn. Every
// operation keeps to the clip box (Dc::SetClipBox).
#include "platform/Dc.h"
#include "platform/qt/QtFontCache.h"
#include "platform/qt/QtTurnedGlyphs.h"

#include <QImage>
#include <QPainter>

namespace plat {

class QtDc : public Dc {
public:
    static constexpr int32_t kCoordinateLimit = 1 << 22;

    // An empty bitmap gives a context that draws nothing. A bitmap made again while the context
    // lives (Create or Release: new pixels, perhaps another size) is followed: before its next
    // drawing the context moves its painter onto the bitmap's pixels as they are then.
    explicit QtDc(Bitmap& target);
    ~QtDc() override;

    int32_t Width() const override;
    int32_t Height() const override;
    const Bitmap* GetBitmap() const override { return &target; }

    void Rectangle(const Rect& box) override;
    void FillRect(const Rect& box, const Brush& fill) override;
    void Ellipse(const Rect& box) override;
    void Arc(const Rect& box, Point start, Point end) override;
    void Chord(const Rect& box, Point start, Point end) override;
    void Pie(const Rect& box, Point start, Point end) override;
    void Polygon(const Point* points, int32_t count) override;
    void Polyline(const Point* points, int32_t count) override;
    bool GetCharWidths(uint32_t first, uint32_t last, int32_t* widths) override;
    bool BitBlt(int32_t x, int32_t y, int32_t width, int32_t height, const Bitmap& source, int32_t sourceX,
                int32_t sourceY,
                RasterOp op = RasterOp::SrcCopy) override;
    bool StretchBlt(const Rect& destination, const Bitmap& source, const Rect& sourceBox) override;
    Colour SetPixel(int32_t x, int32_t y, Colour colour) override;
    Colour GetPixel(int32_t x, int32_t y) const override;

protected:
    void ClipBoxChanged() override;
    void DrawLine(Point from, Point to) override;
    void DrawText(int32_t x, int32_t y, const char* text, int32_t length) override;
    Size MeasureText(const char* text, int32_t length) override;

private:
    enum class Outline { Closed, Open };
    // An arc as the painter gives it: its box and its angles in degrees.
    struct ArcAngles {
        QRectF box;
        double from = 0.0;
        double span = 0.0;
    };

    // True when there is a bitmap to paint into; binds the painter to its pixels first when the
    // bitmap has been made again since the last drawing.
    bool Active();
    // The painter on the bitmap's pixels as they are now (none for an empty bitmap).
    void Bind();
    // The line of a 1-pixel or narrow round pen written into the pixels, the dash pattern starting
    // phase pixels in; returns the line's length in pixels along its major axis.
    int64_t RasterLine(Point from, Point to, const Pen& pen, int64_t phase);
    // Any other pen's line, clipped to the surface with room for the pen, through the painter.
    void WideLine(Point from, Point to, const Pen& pen);
    // False when nothing is to be drawn.
    bool ArcGeometry(const Rect& box, Point start, Point end, ArcAngles& arc);
    // Strokes (and for closed outlines fills) the path with the selected pen and brush; a dashed
    // pen in opaque mode first strokes the path in the background colour.
    template <typename Draw>
    void Paint(Outline outline, Draw draw);
    void WriteGlyph(const QtGlyph& glyph, int64_t x, int64_t y, uint32_t pixel);

    Bitmap& target;
    QImage image;
    QPainter painter;
    QtFontCache fonts;
    QtTurnedGlyphs turnedGlyphs;
};

} // namespace plat
