#pragma once
// One rolling digit of the altitude readout (ten-thousands, thousands or hundreds): a window that
// copies its digit out of its own copy of the digit strip and rolls to the next digit over the
// last feet of its step.
#include "app/TapeWindow.h"
#include "pfd/DrumParameters.h"
#include "pfd/ResourceStrip.h"

#include <cstdint>

class BaseDisplay;

class AltDigit {
public:
    AltDigit();
    ~AltDigit();
    AltDigit(const AltDigit&) = delete;
    AltDigit& operator=(const AltDigit&) = delete;

    void SetBitmapId(int32_t id);
    // Loads the strip for a surface's context; without a context or a strip the drum stays
    // unloaded and draws nothing.
    void LoadBitmap(const plat::Dc* surfaceContext);
    void SetSurface(BaseDisplay* surface);
    // rect relative to the item origin (originX, originY); the window is 2 x trunc(scale x 20)
    // rows about the rectangle's middle.
    void SetUp(const plat::Rect& rect, double scale, double step, const DrumParameters& drum, int32_t originX,
               int32_t originY);
    void Draw(double feet);
    void Recolour(plat::Colour colour);
    plat::Colour FindDigitColour() const;

    bool IsLoaded() const { return Loaded; }
    const plat::Rect& GetWindow() const { return Window; }
    const ResourceStrip& GetStrip() const { return Strip; }

private:
    ResourceStrip Strip;
    int32_t BitmapId = 0;
    bool HasId = false;
    bool Loaded = false;
    bool HasSurface = false;
    BaseDisplay* Surface = nullptr;
    plat::Rect Window;
    int32_t HalfHeight = 0;
    double Step = 100.0;
    DrumParameters Drum;
    DrumWindow Record;
};
