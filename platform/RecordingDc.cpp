#include "platform/RecordingDc.h"

#include "platform/Bitmap.h"
#include "platform/Saturate.h"

#include <cstring>

namespace plat {

RecordingDc::RecordingDc(int32_t surfaceWidth, int32_t surfaceHeight, const Bitmap* surfaceBitmap)
    : width(surfaceWidth), height(surfaceHeight), surface(surfaceBitmap), records(new DcRecord[kCapacity])
{
}

DcRecord& RecordingDc::Add(DcOp op)
{
    DcRecord* record = &scratch;
    if (count < kCapacity) {
        record = &records[count++];
    } else {
        ++dropped;
    }
    *record = DcRecord{};
    record->op = op;
    record->pen = GetPen();
    record->brush = GetBrush();
    record->font = GetFont();
    record->textColour = GetTextColour();
    record->backgroundColour = GetBackgroundColour();
    record->backgroundMode = GetBackgroundMode();
    return *record;
}

DcRecord& RecordingDc::AddShape(DcOp op, const Rect& box, Point start, Point end)
{
    DcRecord& record = Add(op);
    record.box = box;
    record.start = start;
    record.end = end;
    return record;
}

DcRecord& RecordingDc::AddPoints(DcOp op, const Point* points, int32_t pointCount)
{
    DcRecord& record = Add(op);
    record.pointCount = points == nullptr || pointCount < 0 ? 0 : pointCount;
    for (int32_t i = 0; i < record.pointCount && i < DcRecord::kMaxPoints; ++i) {
        record.points[i] = points[i];
    }
    return record;
}

void RecordingDc::DrawLine(Point from, Point to)
{
    DcRecord& record = Add(DcOp::LineTo);
    record.from = from;
    record.to = to;
}

void RecordingDc::Rectangle(const Rect& box) { AddShape(DcOp::Rectangle, box); }

void RecordingDc::FillRect(const Rect& box, const Brush& fill) { AddShape(DcOp::FillRect, box).brush = fill; }

void RecordingDc::Ellipse(const Rect& box) { AddShape(DcOp::Ellipse, box); }

void RecordingDc::Arc(const Rect& box, Point start, Point end) { AddShape(DcOp::Arc, box, start, end); }

void RecordingDc::Chord(const Rect& box, Point start, Point end) { AddShape(DcOp::Chord, box, start, end); }

void RecordingDc::Pie(const Rect& box, Point start, Point end) { AddShape(DcOp::Pie, box, start, end); }

void RecordingDc::Polygon(const Point* points, int32_t pointCount) { AddPoints(DcOp::Polygon, points, pointCount); }

void RecordingDc::Polyline(const Point* points, int32_t pointCount) { AddPoints(DcOp::Polyline, points, pointCount); }

int32_t RecordingDc::CharWidth() const
{
    if (charWidth > 0) {
        return charWidth;
    }
    const int32_t h = GetFont().height < 0 ? -GetFont().height : GetFont().height;
    return h / 2 > 0 ? h / 2 : 1;
}

int32_t RecordingDc::CellHeight() const
{
    const int32_t h = GetFont().height < 0 ? -GetFont().height : GetFont().height;
    return h + h / 5;
}

void RecordingDc::DrawText(int32_t x, int32_t y, const char* text, int32_t length)
{
    DcRecord& record = Add(DcOp::TextOut);
    record.from = Point{x, y};
    record.textLength = length;
    const int32_t kept = length < DcRecord::kMaxText - 1 ? length : DcRecord::kMaxText - 1;
    memcpy(record.text, text, static_cast<size_t>(kept));
    record.text[kept] = '\0';
}

Size RecordingDc::MeasureText(const char*, int32_t length) { return Size{length * CharWidth(), CellHeight()}; }

bool RecordingDc::GetCharWidths(uint32_t first, uint32_t last, int32_t* widths)
{
    if (widths == nullptr || first > last || last > 255) {
        return false;
    }
    for (uint32_t c = first; c <= last; ++c) {
        widths[c - first] = CharWidth();
    }
    return true;
}

bool RecordingDc::BitBlt(int32_t x, int32_t y, int32_t blitWidth, int32_t blitHeight, const Bitmap& source,
                         int32_t sourceX, int32_t sourceY, RasterOp op)
{
    DcRecord& record = Add(DcOp::BitBlt);
    record.rop = op;
    record.box = Rect{x, y, SaturatingAdd(x, blitWidth), SaturatingAdd(y, blitHeight)};
    record.source = Rect{sourceX, sourceY, SaturatingAdd(sourceX, blitWidth), SaturatingAdd(sourceY, blitHeight)};
    record.bitmap = &source;
    return blitWidth >= 0 && blitHeight >= 0;
}

bool RecordingDc::StretchBlt(const Rect& destination, const Bitmap& source, const Rect& sourceBox)
{
    DcRecord& record = Add(DcOp::StretchBlt);
    record.box = destination;
    record.source = sourceBox;
    record.bitmap = &source;
    return true;
}

Colour RecordingDc::SetPixel(int32_t x, int32_t y, Colour colour)
{
    DcRecord& record = Add(DcOp::SetPixel);
    record.from = Point{x, y};
    record.colour = colour;
    return kInvalidColour;
}

Colour RecordingDc::GetPixel(int32_t, int32_t) const { return kInvalidColour; }

const DcRecord& RecordingDc::At(int32_t index) const
{
    return index >= 0 && index < count ? records[index] : scratch;
}

int32_t RecordingDc::CountOf(DcOp op) const
{
    int32_t n = 0;
    for (int32_t i = 0; i < count; ++i) {
        n += records[i].op == op ? 1 : 0;
    }
    return n;
}

int32_t RecordingDc::Find(DcOp op, int32_t from) const
{
    for (int32_t i = from < 0 ? 0 : from; i < count; ++i) {
        if (records[i].op == op) {
            return i;
        }
    }
    return -1;
}

void RecordingDc::Clear()
{
    count = 0;
    dropped = 0;
}

} // namespace plat
