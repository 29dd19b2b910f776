#pragma once
// One image of a control: the bitmap read from a .bmp file and its size in pixels.
#include "platform/Bitmap.h"

#include <cstddef>
#include <cstdint>

class ImageSlot {
public:
    // Reads the file (names as the panels write them: backslashes, any case). On failure the
    // slot is empty and reason (when given) holds why.
    bool Load(const char* path, char* reason, size_t reasonSize);
    void Release();
    bool IsLoaded() const { return !bitmap.IsEmpty(); }
    int32_t GetWidth() const { return width; }
    int32_t GetHeight() const { return height; }
    const plat::Bitmap& GetBitmap() const { return bitmap; }
    // Copies the image unscaled with its top-left corner at (x, y); an empty slot draws nothing.
    void Draw(plat::Dc& dc, int32_t x, int32_t y) const;

private:
    int32_t width = 0;
    int32_t height = 0;
    plat::Bitmap bitmap;
};
