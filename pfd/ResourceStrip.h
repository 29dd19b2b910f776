#pragma once
// A resource bitmap loaded into memory with a memory context that paints into it, as the drums
// and tape windows blit from. Each owner holds its own copy, so recolouring one leaves the others.
#include "platform/Bitmap.h"
#include "platform/Dc.h"

#include <cstdint>
#include <memory>

class ResourceStrip {
public:
    ResourceStrip();
    ~ResourceStrip();
    ResourceStrip(const ResourceStrip&) = delete;
    ResourceStrip& operator=(const ResourceStrip&) = delete;

    // Loads the resource's file; a failure writes one log line naming the id and the file, keeps
    // it for GetLoadError and leaves the strip unloaded.
    bool Load(int32_t id);
    // The line of the last failed load; empty after a load that succeeded.
    const char* GetLoadError() const { return LoadError; }
    bool IsLoaded() const { return Context != nullptr; }
    const plat::Bitmap& GetBitmap() const { return Strip; }
    const plat::Dc* GetContext() const { return Context.get(); }
    // Every pixel that is not black, within the first width x height pixels and the bitmap,
    // takes the colour.
    void Recolour(plat::Colour colour, int32_t width, int32_t height);
    // Column by column from the left, each from the top: the first pixel that is not black gives
    // the colour when it has green or blue in it; a red one sends the scan to the next column.
    // 0 when nothing is found or nothing is loaded.
    plat::Colour FindDigitColour() const;

private:
    plat::Bitmap Strip;
    std::unique_ptr<plat::Dc> Context;
    char LoadError[1400] = "";
};
