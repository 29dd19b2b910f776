/*
 * Loads a bitmap by id and recolours or searches its pixels through a memory context; the context
 * doubles as the loaded flag, so the pixel methods do nothing until Load has made one.
 */
#include "pfd/ResourceStrip.h"

#include "app/BitmapResources.h"
#include "base/files/LogFileClass.h"
#include "base/text/TextFunctions.h"
#include "platform/qt/BitmapFile.h"
#include "platform/qt/MemoryDc.h"

#include <algorithm>

ResourceStrip::ResourceStrip() = default;

ResourceStrip::~ResourceStrip() = default;

bool ResourceStrip::Load(int32_t id)
{
    // The context paints into the bitmap, so it goes before the bitmap does.
    Context.reset();
    Strip.Release();
    LoadError[0] = '\0';
    char path[1024];
    char error[256] = "no file for this id";
    const bool named = BitmapResources::GetPath(id, path, sizeof(path));
    if (named && plat::LoadBitmapFile(path, Strip, error, sizeof(error))) {
        Context = plat::CreateMemoryDc(Strip);
        return true;
    }
    // The path is printed only when GetPath answered true. The buffer has room for the longest
    // line: 43 characters of fixed text and number, 1023 of path and 255 of error.
    SafeSprintf(LoadError, sizeof(LoadError), "Bitmap resource %d (%s) not loaded: %s", id, named ? path : "?",
                error);
    LogFileClass log;
    log.Log("%s", LoadError);
    return false;
}

void ResourceStrip::Recolour(plat::Colour colour, int32_t width, int32_t height)
{
    if (!IsLoaded()) {
        return;
    }
    const int32_t w = std::min(width, Strip.Width());
    const int32_t h = std::min(height, Strip.Height());
    for (int32_t x = 0; x < w; ++x) {
        for (int32_t y = 0; y < h; ++y) {
            if (Context->GetPixel(x, y) != 0) {
                Context->SetPixel(x, y, colour);
            }
        }
    }
}

plat::Colour ResourceStrip::FindDigitColour() const
{
    if (!IsLoaded()) {
        return 0;
    }
    for (int32_t x = 0; x < Strip.Width(); ++x) {
        for (int32_t y = 0; y < Strip.Height(); ++y) {
            const plat::Colour pixel = Context->GetPixel(x, y);
            if (pixel != 0) {
                // Red is the low byte: 0x0000FF gives up this column, 0x00FF00 is returned.
                if (pixel > 0xFF) {
                    return pixel;
                }
                break;
            }
        }
    }
    return 0;
}
