#pragma once
// The base of the PFD's moving scales: a value turned into the picture of a scale moving behind a
// fixed reference point (a filled background, major ticks with labels, minor ticks, end masks).
// Vertical tapes (placement's second flag set) grow upward, horizontal ones to the right. The
// derived tapes give the scale constants and colours and replace single steps through the four
// virtual drawing slots, which DrawScale calls through the virtual table.
#include "app/BaseDisplayItem.h"
#include "pfd/TapeScale.h"

#include <cstdint>

class Tape : public BaseDisplayItem {
public:
    static constexpr int kLabelSize = 20;
    static constexpr int32_t kLabelFont = 240;

    Tape(const char* cppIdent, const char* headerIdent);
    ~Tape() override;

    void SetUpPositions() override;
    virtual void DrawBackground();
    virtual void DrawMajorTicks(bool withLabels);
    virtual void DrawLabel(int32_t x, int32_t y, double value);
    virtual void DrawMinorTicks();

    void SetLimits(double minimum, double maximum);
    void SetScale(const TapeScale& scale);
    void SetReferenceLeft();
    void SetReferenceRight();
    void SetReferenceTop();
    void SetReferenceBottom();
    void SetBackgroundColour(plat::Colour colour) { BackgroundColour = colour; }
    void SetMajorTickColour(plat::Colour colour) { MajorTickColour = colour; }
    void SetMinorTickColour(plat::Colour colour) { MinorTickColour = colour; }
    // Labels are drawn in the colour when it is one of the eight named text colours, else red.
    void SetLabelColour(plat::Colour colour);
    // At most 19 characters.
    void SetLabel(const char* text);
    // DrawScale then fills both end masks itself.
    void EnableEndMasks() { EndMasks = true; }

    void DrawScale(double value);
    void DrawFailed();
    void DrawUpperMask();
    void DrawLowerMask();
    void DrawLeftEdge(plat::Colour colour);
    void DrawRightEdge(plat::Colour colour);
    void DrawTopEdge(plat::Colour colour);
    void DrawBottomEdge(plat::Colour colour);
    // The y of a value on a vertical tape at the current value.
    int32_t ValueToY(double value) const;
    int32_t GetWidth() const { return Width; }
    int32_t GetHeight() const { return Height; }

    double GetCurrentValue() const { return CurrentValue; }
    double GetFirstLabelledValue() const { return FirstValue; }
    plat::Point GetFirstLabelledPoint() const { return FirstPoint; }
    double GetDrawnTop() const { return DrawnTop; }
    double GetDrawnBottom() const { return DrawnBottom; }
    const plat::Rect& GetTapeRect() const { return TapeRect; }
    plat::Point GetReferencePoint() const { return Reference; }
    const plat::Rect& GetUpperMask() const { return Masks[0]; }
    const plat::Rect& GetLowerMask() const { return Masks[1]; }
    const TapeScale& GetTapeScale() const { return ScaleRecord; }
    int32_t GetMajorTickLength() const { return MajorTickLength; }
    int32_t GetPixelsPerMajorStep() const { return PixelsPerMajor; }
    int32_t GetPixelsPerMinorStep() const { return PixelsPerMinor; }
    int32_t GetLabelX() const { return LabelX; }
    int32_t GetTickLabelHeight() const { return TickLabelHeight; }
    plat::Colour GetBackgroundColour() const { return BackgroundColour; }
    plat::Colour GetUsedLabelColour() const { return UsedLabelColour; }

protected:
    bool IsVertical() const { return Option2 != 0; }
    // A vertical tick at height y, a horizontal one at x, of the major or minor length and colour.
    void DrawVerticalTick(int32_t y, bool major);
    void DrawHorizontalTick(int32_t x, bool major);
    // Whether a label whose text top is at y lies within the mask spans.
    bool LabelFits(int32_t textTop, double value) const;
    void Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2, plat::Colour colour, int32_t width);
    void Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2, plat::Colour colour)
    {
        Line(x1, y1, x2, y2, colour, ThinLineWidth);
    }

    plat::Rect TapeRect;
    int32_t Width = 0;
    int32_t Height = 0;
    plat::Point Reference;
    int32_t ReferenceSide = 0; // 0 left, 1 right, 2 top, 3 bottom
    int32_t TickBaseX = 0;
    int32_t LabelX = 0;
    double CurrentValue = 0.0;
    TapeScale ScaleRecord;
    double WindowLow = 0.0;
    double WindowHigh = 0.0;
    double UnitsPerPixel = 0.0;
    int32_t MajorTickLength = 0;
    int32_t MinorTickLength = 0;
    int32_t PixelsPerMajor = 0;
    int32_t PixelsPerMinor = 0;
    int32_t MajorStepsInRange = 0;
    double DrawnTop = 0.0;
    double DrawnBottom = 0.0;
    double MinimumValue = -100000.0;
    double MaximumValue = 100000.0;
    double FirstValue = 0.0;
    plat::Point FirstPoint;
    plat::Rect Masks[2];
    bool EndMasks = false;
    plat::Colour BackgroundColour;
    plat::Colour MajorTickColour;
    plat::Colour MinorTickColour;
    plat::Colour LabelColour;
    plat::Colour UsedLabelColour;
    char LabelText[kLabelSize] = {};
    int32_t TickLabelHeight = 10;
    char FailLabel[kLabelSize] = {};
    plat::Point FailPoint;

private:
    void DrawHorizontalMajorTicks();
    void DrawHorizontalMinorTicks();
    // The pixel count of a value span at the tape's units per pixel, saturated.
    int32_t Pixels(double span) const;
};
