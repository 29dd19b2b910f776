#pragma once
// A device context that draws nothing and records every drawing operation with the pen, brush,
// font and colours in force when it ran, so drawing code can be checked operation by operation.
// Text metrics are fixed, so a recording never depends on a real font: every character advances
// half the font's pixel height (at least 1 pixel) unless a fixed width is set, and the cell is the
// pixel height plus a fifth.
#include "platform/Dc.h"

#include <cstdint>
#include <memory>

namespace plat {

enum class DcOp : uint8_t {
    LineTo,
    Rectangle,
    FillRect,
    Ellipse,
    Arc,
    Chord,
    Pie,
    Polygon,
    Polyline,
    TextOut,
    BitBlt,
    StretchBlt,
    SetPixel,
};

struct DcRecord {
    static constexpr int kMaxPoints = 16;
    static constexpr int kMaxText = 64;

    DcOp op = DcOp::LineTo;
    // LineTo: from -> to. TextOut: the reference point in from. SetPixel: the pixel in from.
    Point from;
    Point to;
    // Shapes and FillRect: the box. Blits: the destination rectangle.
    Rect box;
    // Arc, Chord, Pie: the ray points.
    Point start;
    Point end;
    // Blits: the source rectangle and bitmap.
    Rect source;
    const Bitmap* bitmap = nullptr;
    // BitBlt: the raster operation.
    RasterOp rop = RasterOp::SrcCopy;
    // Polygon and Polyline: the first kMaxPoints points and the full count.
    Point points[kMaxPoints];
    int32_t pointCount = 0;
    // TextOut: the text (cut to kMaxText - 1 characters) and its full length.
    char text[kMaxText] = "";
    int32_t textLength = 0;
    // The state when the operation ran; FillRect records the brush it was given.
    Pen pen;
    Brush brush;
    Font font;
    Colour textColour = 0;
    Colour backgroundColour = 0;
    BackgroundMode backgroundMode = BackgroundMode::Opaque;
    // SetPixel: the colour set.
    Colour colour = 0;
};

class RecordingDc : public Dc {
public:
    static constexpr int32_t kCapacity = 4096;

    // A surface of the size; with a bitmap it stands for a memory context that paints into it (the
    // source of blits from this context).
    explicit RecordingDc(int32_t width = 800, int32_t height = 800, const Bitmap* surface = nullptr);

    int32_t Width() const override { return width; }
    int32_t Height() const override { return height; }
    const Bitmap* GetBitmap() const override { return surface; }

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

    // Every character advances this many pixels; 0 goes back to half the pixel height.
    void SetCharWidth(int32_t pixels) { charWidth = pixels; }
    // The fixed metrics of the selected font.
    int32_t CharWidth() const;
    int32_t CellHeight() const;

    int32_t Count() const { return count; }
    // Operations beyond kCapacity are counted here and not kept.
    int32_t Dropped() const { return dropped; }
    const DcRecord& At(int32_t index) const;
    const DcRecord& Last() const { return At(count - 1); }
    // How many records of the kind.
    int32_t CountOf(DcOp op) const;
    // Index of the first record of the kind at or after from; -1 when there is none.
    int32_t Find(DcOp op, int32_t from = 0) const;
    void Clear();

protected:
    void DrawLine(Point from, Point to) override;
    void DrawText(int32_t x, int32_t y, const char* text, int32_t length) override;
    Size MeasureText(const char* text, int32_t length) override;

private:
    // A new record holding the current state, or a scratch record when full.
    DcRecord& Add(DcOp op);
    DcRecord& AddShape(DcOp op, const Rect& box, Point start = Point{}, Point end = Point{});
    DcRecord& AddPoints(DcOp op, const Point* points, int32_t count);

    int32_t width;
    int32_t height;
    const Bitmap* surface;
    int32_t charWidth = 0;
    std::unique_ptr<DcRecord[]> records;
    DcRecord scratch;
    int32_t count = 0;
    int32_t dropped = 0;
};

} // namespace plat
