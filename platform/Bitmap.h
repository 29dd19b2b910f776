#pragma once
// A bitmap in memory: rows of 32-bit pixels 0xFFRRGGBB (the layout Qt calls RGB32), top row first,
// no padding. It is what .bmp files load into, what a memory device context paints into and what
// blits copy from. The pixel buffer is made once by Create and kept until Release or destruction.
#include "platform/Dc.h"

#include <cstdint>
#include <memory>

namespace plat {

constexpr uint32_t PixelFromColour(Colour c) { return 0xFF000000u | RedOf(c) << 16 | GreenOf(c) << 8 | BlueOf(c); }
constexpr Colour ColourFromPixel(uint32_t p) { return Rgb((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF); }

class Bitmap {
public:
    // Sides beyond this, or more pixels than kMaxPixels, are refused.
    static constexpr int32_t kMaxSide = 16384;
    static constexpr int64_t kMaxPixels = int64_t{64} * 1024 * 1024;

    Bitmap() = default;
    Bitmap(const Bitmap&) = delete;
    Bitmap& operator=(const Bitmap&) = delete;

    // A bitmap of the size filled with the colour, replacing what it held. False (the bitmap left
    // empty) for a side of 0 or less, a size beyond the limits or memory refused.
    bool Create(int32_t width, int32_t height, Colour fill = 0x000000);
    void Release();

    bool IsEmpty() const { return pixels == nullptr; }
    int32_t Width() const { return width; }
    int32_t Height() const { return height; }
    uint32_t* Pixels() { return pixels.get(); }
    const uint32_t* Pixels() const { return pixels.get(); }

    // kInvalidColour outside the bitmap.
    Colour GetPixel(int32_t x, int32_t y) const;
    // Nothing outside the bitmap.
    void SetPixel(int32_t x, int32_t y, Colour colour);

private:
    bool Contains(int32_t x, int32_t y) const { return x >= 0 && y >= 0 && x < width && y < height; }

    std::unique_ptr<uint32_t[]> pixels;
    int32_t width = 0;
    int32_t height = 0;
};

} // namespace plat
