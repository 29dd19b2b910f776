#pragma once
// A straight flow line of the system diagrams, vertical or horizontal, with optional open arrow
// heads. It is never placed through the base's placement: its own set-up operations take the end
// points in pixels or in page percent and straighten the line (a vertical line keeps x1, a
// horizontal one y1).
#include "app/BaseDisplay.h"
#include "app/BaseDisplayItem.h"

#include <cstdint>

struct SystemLinePixels {
    double Scale = 0.0;
    int32_t X1 = 0;
    int32_t Y1 = 0;
    int32_t X2 = 0;
    int32_t Y2 = 0;
    uint8_t Vertical = 0;
    BaseDisplay* Surface = nullptr;
};

// End points relative to the origin.
struct SystemLineOffset {
    double Scale = 0.0;
    int32_t X1 = 0;
    int32_t Y1 = 0;
    int32_t X2 = 0;
    int32_t Y2 = 0;
    int32_t OriginX = 0;
    int32_t OriginY = 0;
    uint8_t Vertical = 0;
    BaseDisplay* Surface = nullptr;
};

// End points in percent of the 800-unit page from the origin.
struct SystemLinePercent {
    uint8_t Vertical = 0;
    double X1 = 0.0;
    double Y1 = 0.0;
    double X2 = 0.0;
    double Y2 = 0.0;
    double Scale = 0.0;
    int32_t OriginX = 0;
    int32_t OriginY = 0;
    BaseDisplay* Surface = nullptr;
};

class SystemLine : public BaseDisplayItem {
public:
    SystemLine();
    using BaseDisplayItem::Draw;

    void Initialise(const SystemLinePixels& setUp);
    void InitialiseWithOffset(const SystemLineOffset& setUp);
    void InitialiseByPercent(const SystemLinePercent& setUp);
    // New end points as given, not straightened.
    void SetEndPoints(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    void GetEndPoints(int32_t out[4]) const;

    // Arrow length and half-width: 20 and 18 above scale 0.75, 12 and 8 above 0.5, else 8 and 5.
    void SetArrowSize(double scale);
    // origin + trunc(percent / 100 x 800 x scale).
    static int32_t PercentToPixel(double percent, double scale, int32_t origin);
    // 0 green, 1 black (the line vanishes on the page), 4 amber, 5 red, any other magenta.
    static plat::Colour StatusColour(int32_t status);

    void Draw(plat::Colour colour);
    void DrawIf(plat::Colour colour, bool show);
    // Drawn when every bit of the mask is set in bits; a zero mask always draws.
    void DrawIfFlags(plat::Colour colour, uint16_t bits, uint16_t mask);
    void DrawIfThick(plat::Colour colour, bool show, bool thick);
    void DrawStatus(int32_t status);
    // Vertical lines only: the line and a head at its upper (lower) end.
    void DrawArrowUp(plat::Colour colour);
    void DrawArrowDown(plat::Colour colour);
    // Horizontal lines only: the line and a head at its left (right) end.
    void DrawArrowLeft(plat::Colour colour);
    void DrawArrowRight(plat::Colour colour);

    bool IsVertical() const { return Vertical; }
    int32_t GetArrowLength() const { return ArrowLength; }
    int32_t GetArrowHalfWidth() const { return ArrowHalfWidth; }

private:
    // Surface, widths, arrow size, then the straightening.
    void Finish(double scale, bool vertical, BaseDisplay* surface);
    void DrawWidth(plat::Colour colour, int32_t width);

    LineRecord Line;
    bool Vertical = false;
    int32_t ArrowLength = 0;
    int32_t ArrowHalfWidth = 0;
};
