#include "nd/PatternBitMap.h"

#include "base/numerics/Limit.h"
#include "platform/Saturate.h"

#include <algorithm>

namespace {
const char kIdent[] = "%Z% QxBitMap QX-P-0001-03-XXXX QxBitMap.cpp $Revision: 1.1 $ ";

// The jitter table in units of a·k (x) and b·k (y).
constexpr int32_t kPatternBitMapJitterUnits[PatternBitMap::kJitter][2] = {
    {-1, -2}, {2, 1}, {-4, 2}, {3, 1}, {2, -3}, {-4, 1}, {3, 3}, {2, -2}, {1, -1}, {1, -3}};
} // namespace

PatternBitMap::PatternBitMap() : QxBitMap(kIdent, kIdent) {}

PatternBitMap::~PatternBitMap() = default;

void PatternBitMap::SetBitmapId(uint32_t id) { QxBitMap::SetBitmapId(id); }

void PatternBitMap::InitialiseJitter(double scale, int32_t unitX, int32_t unitY)
{
    const int32_t k = plat::SaturateToInt(3.0 * scale);
    for (int i = 0; i < kJitter; ++i) {
        Jitter[i] = plat::Point{plat::SaturateToInt32(int64_t{kPatternBitMapJitterUnits[i][0]} * unitX * k),
                                plat::SaturateToInt32(int64_t{kPatternBitMapJitterUnits[i][1]} * unitY * k)};
    }
    LoadBitmap();
}

plat::Point PatternBitMap::GetJitter(int index) const
{
    return index >= 0 && index < kJitter ? Jitter[index] : plat::Point{};
}

void PatternBitMap::SetArea(const plat::Rect& rect, uint32_t range)
{
    AreaWidth = plat::SaturatingSubtract(rect.right, rect.left);
    AreaHeight = plat::SaturatingSubtract(rect.bottom, rect.top);
    Range = range;
}

int32_t PatternBitMap::GetGridSize(int32_t resolution) const
{
    int32_t n = 0;
    switch (Range) {
    case 5:
    case 10:
        n = resolution / 10;
        break;
    case 20:
        n = resolution / 20;
        break;
    case 40:
        n = resolution / 30;
        break;
    case 80:
    case 160:
    case 320:
        n = 1;
        break;
    default:
        break;
    }
    return Limit(1, n, 10);
}

void PatternBitMap::Copy(int64_t left, int64_t top, int64_t right, int64_t bottom)
{
    Scratch = plat::Rect{plat::SaturateToInt32(left), plat::SaturateToInt32(top), plat::SaturateToInt32(right),
                         plat::SaturateToInt32(bottom)};
    DrawBitmap(Scratch);
}

void PatternBitMap::DrawPattern(const plat::Rect& rect, int32_t density, int32_t resolution)
{
    const int32_t n = GetGridSize(resolution);
    if (n == 1) {
        DrawBitmap(rect);
        return;
    }
    const int64_t cw = (int64_t{rect.right} - rect.left) / n;
    const int64_t ch = (int64_t{rect.bottom} - rect.top) / n;
    const int64_t widenX = int64_t{density} * cw / 200;
    const int64_t widenY = int64_t{density} * ch / 200;
    int t = 0;
    for (int32_t i = 0; i < n; ++i) {
        for (int32_t j = 0; j < n; ++j) {
            t = t + 1 > 9 ? 0 : t + 1;
            if ((i * j) % 4 == 0) {
                continue;
            }
            const int64_t left = int64_t{rect.left} + Jitter[j].x + cw * i;
            const int64_t top = int64_t{rect.top} + Jitter[t].y + ch * j;
            Copy(left - widenX, top - widenY, left + cw + widenX, top + ch + widenY);
        }
        ++t;
    }
}

namespace {
// a mod m in 0..m-1, for a negative a too.
int64_t Wrapped(int64_t a, int64_t m) { return ((a % m) + m) % m; }
} // namespace

void PatternBitMap::DrawAligned(const plat::Rect& rect)
{
    const plat::Dc* to = Destination();
    const int64_t w = GetSourceRect().right;
    const int64_t h = GetSourceRect().bottom;
    if (to == nullptr || w <= 0 || h <= 0) {
        return;
    }
    // Only the part on the surface: a hostile rectangle must not cost a copy per bitmap size.
    const int64_t left = std::max<int64_t>(rect.left, 0);
    const int64_t top = std::max<int64_t>(rect.top, 0);
    const int64_t right = std::min<int64_t>(rect.right, to->Width());
    const int64_t bottom = std::min<int64_t>(rect.bottom, to->Height());
    for (int64_t y = top; y < bottom;) {
        const int64_t sy = Wrapped(y, h);
        const int64_t rows = std::min(bottom - y, h - sy);
        for (int64_t x = left; x < right;) {
            const int64_t sx = Wrapped(x, w);
            const int64_t columns = std::min(right - x, w - sx);
            DrawBitmapFrom(plat::Rect{static_cast<int32_t>(x), static_cast<int32_t>(y),
                                      static_cast<int32_t>(x + columns), static_cast<int32_t>(y + rows)},
                           static_cast<int32_t>(sx), static_cast<int32_t>(sy));
            x += columns;
        }
        y += rows;
    }
}

void PatternBitMap::DrawStrips(const plat::Rect& r, int32_t w, int32_t h)
{
    // 64 bits: a rectangle reaching the int32 limits must not overflow.
    const int64_t s = Limit(1, w / 20, 200);
    const int64_t u = Limit(1, h / 20, 100);
    const int64_t left = r.left;
    const int64_t top = r.top;
    const int64_t right = r.right;
    const int64_t bottom = r.bottom;
    Copy(left - s, top + u, left + 18 * s, bottom - u);
    Copy(right - 2 * s, top + u, right + s, bottom - u);
    Copy(left + s, top - u, left + 20 * s, top);
    Copy(left + s, bottom - u, left + 20 * s, bottom + u);
}

void PatternBitMap::DrawCoverage(const plat::Rect& rect, int32_t level)
{
    CoverageWidth = plat::SaturatingSubtract(rect.right, rect.left);
    CoverageHeight = plat::SaturatingSubtract(rect.bottom, rect.top);
    const int32_t w = CoverageWidth;
    const int32_t h = CoverageHeight;
    DrawBitmap(rect);
    if (level != 100 && level != 50) {
        return;
    }
    DrawStrips(rect, w, h);
    if (level == 100) {
        const plat::Rect moved{plat::SaturatingAdd(rect.left, w / 10), plat::SaturatingAdd(rect.top, h / 10),
                               plat::SaturatingAdd(rect.right, w / 10), plat::SaturatingAdd(rect.bottom, h / 10)};
        DrawStrips(moved, w, h);
    }
}

void PatternBitMap::DrawTiled(const plat::Rect& rect)
{
    const plat::Rect& source = GetSourceRect();
    const int32_t bw = source.right;
    const int32_t bh = source.bottom;
    const plat::Size count = GetCoverCount(rect.right - rect.left, rect.bottom - rect.top);
    for (int32_t row = 0; row < count.cy; ++row) {
        for (int32_t column = 0; column < count.cx; ++column) {
            const int32_t x = rect.left + column * bw;
            const int32_t y = rect.top + row * bh;
            Copy(x, y, x + bw, y + bh);
        }
    }
}

void PatternBitMap::DrawEightWay(const plat::Rect& rect)
{
    const plat::Rect& source = GetSourceRect();
    const int32_t bw = source.right;
    const int32_t bh = source.bottom;
    const int32_t cx = rect.left + (rect.right - rect.left) / 2 - bw / 2;
    const int32_t cy = rect.top + (rect.bottom - rect.top) / 2 - bh / 2;
    constexpr int32_t kWays[8][2] = {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}};
    for (const auto& way : kWays) {
        const int32_t x = cx + way[0] * bw;
        const int32_t y = cy + way[1] * bh;
        Copy(x, y, x + bw, y + bh);
    }
}

void PatternBitMap::DrawScribble(const plat::Rect& rect, int32_t figure)
{
    const plat::Rect& source = GetSourceRect();
    const int32_t bw = source.right;
    const int32_t bh = source.bottom;
    const int32_t w = rect.right - rect.left;
    const int32_t h = rect.bottom - rect.top;
    // Five steps along each figure, in fifths of the rectangle.
    constexpr int kSteps = 5;
    constexpr int32_t kFigures[kScribbles][kSteps][2] = {
        {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}}, // diagonal
        {{2, 0}, {2, 4}, {0, 2}, {4, 2}, {2, 2}}, // cross
        {{0, 0}, {1, 4}, {2, 0}, {3, 4}, {4, 0}}, // zigzag
        {{0, 0}, {4, 0}, {4, 4}, {0, 4}, {2, 0}}, // frame
    };
    if (figure < 0 || figure >= kScribbles) {
        return;
    }
    for (const auto& step : kFigures[figure]) {
        const int32_t x = rect.left + w * step[0] / kSteps;
        const int32_t y = rect.top + h * step[1] / kSteps;
        Copy(x, y, x + bw, y + bh);
    }
}
