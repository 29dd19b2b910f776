/*
 * Loads a bitmap into a slot, keeps its size beside it and copies it to a device context.
 */
#include "panels/ImageSlot.h"

#include "base/text/TextFunctions.h"
#include "platform/qt/BitmapFile.h"

bool ImageSlot::Load(const char* path, char* reason, size_t reasonSize)
{
    char error[256];
    const bool loaded = plat::LoadBitmapFile(path != nullptr ? path : "", bitmap, error, sizeof(error));
    // A failed load sets the size to 0, so no earlier picture's size remains.
    width = loaded ? bitmap.Width() : 0;
    height = loaded ? bitmap.Height() : 0;
    if (!loaded && reason != nullptr && reasonSize > 0) {
        // The smaller buffer limits the copy: a reasonSize of 1000 gives 256.
        SafeCopy(reason, error, static_cast<int32_t>(reasonSize < sizeof(error) ? reasonSize : sizeof(error)));
    }
    return loaded;
}

void ImageSlot::Release()
{
    bitmap.Release();
    width = 0;
    height = 0;
}

void ImageSlot::Draw(plat::Dc& dc, int32_t x, int32_t y) const
{
    if (IsLoaded()) {
        dc.BitBlt(x, y, width, height, bitmap, 0, 0);
    }
}
