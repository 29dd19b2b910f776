/*
 * Makes, frees and reads the pixel array, whose width and height are 0 whenever there is no array,
 * so that Contains turns every point away.
 */
#include "platform/Bitmap.h"

#include <new>

namespace plat {

bool Bitmap::Create(int32_t newWidth, int32_t newHeight, Colour fill)
{
    Release();
    // A bitmap of 16384 x 16384 passes the side tests, but its 268435456 pixels exceed kMaxPixels,
    // 67108864.
    if (newWidth <= 0 || newHeight <= 0 || newWidth > kMaxSide || newHeight > kMaxSide ||
        int64_t{newWidth} * newHeight > kMaxPixels) {
        return false;
    }
    const size_t count = static_cast<size_t>(newWidth) * static_cast<size_t>(newHeight);
    pixels.reset(new (std::nothrow) uint32_t[count]);
    if (pixels == nullptr) {
        return false;
    }
    // Set only once the memory is there; a failure above leaves the zeros from Release.
    width = newWidth;
    height = newHeight;
    const uint32_t value = PixelFromColour(fill);
    for (size_t i = 0; i < count; ++i) {
        pixels[i] = value;
    }
    return true;
}

void Bitmap::Release()
{
    pixels.reset();
    width = 0;
    height = 0;
}

Colour Bitmap::GetPixel(int32_t x, int32_t y) const
{
    return Contains(x, y) ? ColourFromPixel(pixels[static_cast<size_t>(y) * width + x]) : kInvalidColour;
}

void Bitmap::SetPixel(int32_t x, int32_t y, Colour colour)
{
    if (Contains(x, y)) {
        pixels[static_cast<size_t>(y) * width + x] = PixelFromColour(colour);
    }
}

} // namespace plat
