// Tape and digit-drum windows.
#include "app/BaseDisplay.h"

#include "platform/Bitmap.h"
#include "platform/Saturate.h"

#include <cmath>

namespace {

// Subtracts in 64 bits because two int32_t coordinates can lie further apart than an int32_t can
// hold. From -2000000000 to 2000000000 the span is 4000000000, which is cut to INT32_MAX. The
// result is negative when to is less than from.
int32_t Span(int32_t from, int32_t to)
{
    const int64_t span = int64_t{to} - from;
    return static_cast<int32_t>(span > INT32_MAX ? INT32_MAX : (span < INT32_MIN ? INT32_MIN : span));
}

// Checks every pointer that the copying methods follow. Drum windows pass through it too.
bool Usable(const plat::Dc* dc, const TapeWindow* tape)
{
    return dc != nullptr && tape != nullptr && tape->Source != nullptr && tape->Bitmap != nullptr &&
           tape->Window != nullptr;
}

} // namespace

// Follows the pointers unchecked, so callers must test Usable first. The target is the top left
// corner of the window, and the copy keeps its scale.
bool BaseDisplay::BlitBlock(const TapeWindow* tape, int32_t width, int32_t height, int32_t sourceX, int32_t sourceY)
{
    return Dc->BitBltFrom(tape->Window->left, tape->Window->top, width, height, *tape->Source, sourceX, sourceY);
}

// Returns false when a pointer is missing, otherwise the result of the copy.
bool BaseDisplay::BlitTape(double value, const TapeWindow* tape, int32_t offset)
{
    if (!Usable(Dc, tape)) {
        return false;
    }
    const plat::Rect& w = *tape->Window;
    if (tape->Vertical) {
        // The caller supplies the offset; the value is not used.
        return BlitBlock(tape, tape->Bitmap->Width(), Span(w.top, w.bottom), 0, offset);
    }
    // The reference value is in column 0, at the window's left edge. With 4 pixels per unit,
    // reference 10 and value 30 the copy starts at column 80.
    const int32_t x = plat::SaturateToInt(tape->PixelsPerUnit * (value - tape->Reference));
    return BlitBlock(tape, Span(w.left, w.right), tape->Bitmap->Height(), x, 0);
}

void BaseDisplay::BlitTapeAt(double value, const TapeWindow* tape)
{
    if (tape == nullptr) {
        return;
    }
    // The bitmap row that shows the value at the window's middle.
    const int32_t offset = plat::SaturateToInt(tape->PixelsPerUnit * ((tape->Reference - value) - tape->Range / 2));
    // With 2 pixels per unit, reference 100, range 40 and value 60 the offset is 2 * (40 - 20) =
    // 40; a higher value gives a smaller row. A horizontal tape ignores the offset and works from
    // the value.
    BlitTape(value, tape, offset);
}

// The digit stands still for most of its step and rolls on to the next one over the last RollSpan
// of it. Negative values are not brought into 0 to 9: their source lies outside the digits.
bool BaseDisplay::BlitDigitDrum(double value, const DrumWindow* drum)
{
    if (!Usable(Dc, drum)) {
        return false;
    }
    // Step and RollSpan are divisors and must not be zero. With step 10 and roll span 2 the roll
    // starts at fraction 0.8 with a gain of 5. Value 39 has digit 3 and fraction 0.9, so 3.5 is
    // shown, halfway to the 4.
    const double rollStart = (drum->Step - drum->RollSpan) / drum->Step;
    const double rollGain = drum->Step / drum->RollSpan;
    const double n = std::trunc(value / drum->Step);
    const double fraction = (value - n * drum->Step) / drum->Step;
    // Keeps the last digit only, so 12 becomes 2. While 9 rolls over, the shown position runs up
    // towards 10 before it returns to 0.
    const double digit = n >= 10 ? std::fmod(n, 10.0) : n;
    double shown = digit;
    if (fraction > rollStart) {
        shown = digit + (fraction - rollStart) * rollGain;
    }
    int32_t x = 0;
    int32_t y = 0;
    if (drum->Vertical) {
        y = plat::SaturateToInt(drum->PixelsPerUnit * ((drum->Reference - shown) - drum->Range / 2));
    } else {
        x = plat::SaturateToInt(drum->PixelsPerUnit * (shown - drum->Reference));
    }
    return BlitBlock(drum, drum->Bitmap->Width(), Span(drum->Window->top, drum->Window->bottom), x, y);
}

// Takes a piece of the window's size from the source's top left corner and stretches it to the
// bitmap's width; the height stays the same. A window 40 wide with a bitmap 80 wide doubles the
// picture sideways.
void BaseDisplay::StretchTapeWindow(const TapeWindow* tape)
{
    if (!Usable(Dc, tape) || tape->Source->GetBitmap() == nullptr) {
        return;
    }
    const plat::Rect& w = *tape->Window;
    const plat::Rect to{w.left, w.top, plat::SaturatingAdd(w.left, tape->Bitmap->Width()), w.bottom};
    const plat::Rect from{0, 0, Span(w.left, w.right), Span(w.top, w.bottom)};
    Dc->StretchBlt(to, *tape->Source->GetBitmap(), from);
}

void BaseDisplay::BlitTapeOrigin(const TapeWindow* tape)
{
    if (Usable(Dc, tape)) {
        BlitBlock(tape, tape->Bitmap->Width(), Span(tape->Window->top, tape->Window->bottom), 0, 0);
    }
}

// Copies from the same coordinates in the source, for two surfaces that share one layout.
void BaseDisplay::CopyRectangleFrom(const plat::Rect* rect, const plat::Dc* source)
{
    if (rect != nullptr) {
        const plat::Point same{rect->left, rect->top};
        CopyRectangleFromPoint(rect, &same, source);
    }
}

// The rectangle gives the target and the size, the point only the top left corner in the source.
void BaseDisplay::CopyRectangleFromPoint(const plat::Rect* rect, const plat::Point* point, const plat::Dc* source)
{
    if (Dc != nullptr && rect != nullptr && point != nullptr && source != nullptr) {
        Dc->BitBltFrom(rect->left, rect->top, Span(rect->left, rect->right), Span(rect->top, rect->bottom), *source,
                       point->x, point->y);
    }
}
