#pragma once
// The altitude scale at the right of the PFD: a vertical tape in feet with labels every 500 ft,
// the yellow reference line with the rolling-digit readout in its pulsing box, the selected
// altitude, the barometric reference, the brown ground and red ground strip and "NEG" below 0 ft.
// Heights arrive in metres.
#include "pfd/AltDigit.h"
#include "pfd/DrumParameters.h"
#include "pfd/ResourceStrip.h"
#include "pfd/ScrollTape.h"
#include "pfd/Tape.h"

#include <cstdint>

struct PfdDataBlock;

class AltTape : public Tape {
public:
    static constexpr double kFeetPerMetre = 3.280839895;
    static constexpr int kBaroSize = 5;
    static constexpr int kSelectedTextSize = 7;
    // The highest selected altitude the PFD shows, feet.
    static constexpr double kHighestSelectedFeet = 50000.0;

    // Whether the block's altitude can be shown: its status valid and a number of a flight's
    // altitudes (-2000..60000 ft); any other is a failed altitude.
    static bool IsShowableAltitude(const PfdDataBlock& block);

    AltTape();
    ~AltTape() override;

    void SetUpPositions() override;
    void DrawBackground() override;
    void DrawMajorTicks(bool withLabels) override;
    void DrawLabel(int32_t x, int32_t y, double value) override;
    void Draw(const PfdDataBlock* block);

    void LoadDigitBitmaps(int32_t id);
    void LoadTwoDigitBitmap(int32_t id);
    void DrawReadout(double feet);
    void DrawTwoDigitDrum(double feet);
    // Green or amber digits; answers whether the strips were recoloured.
    bool SetDigitColour(plat::Colour colour);
    void RecolourTwoDigitBitmap(plat::Colour colour);

    // y of a height at the last drawn altitude; -1 outside the window widened by the margin.
    int32_t AltitudeToYWithMargin(double feet, double margin) const;
    int32_t AltitudeToY(double feet) const { return AltitudeToYWithMargin(feet, 0.0); }

    const AltDigit& GetDrum(int index) const { return Drums[index]; }
    const DrumParameters& GetDrumParameters() const { return Drum; }
    const plat::Rect& GetTwoDigitWindow() const { return TwoDigitWindow; }
    const plat::Rect& GetReadoutBox() const { return ReadoutBox; }
    const ResourceStrip& GetTwoDigitStrip() const { return TwoDigits; }
    bool IsTwoDigitLoaded() const { return TwoDigitLoaded; }
    bool IsStd() const { return Std; }
    int32_t GetFlashCounter() const { return FlashCounter; }
    plat::Colour GetDigitColour() const { return DigitColour; }
    double GetLastAltitude() const { return LastAltitude; }
    const ScrollTape& GetScrollTape() const { return Scroll; }
    int32_t GetTwoDigitOffset(double feet) const;

    // Drum order in GetDrum.
    static constexpr int kTenThousands = 0;
    static constexpr int kThousands = 1;
    static constexpr int kHundreds = 2;

private:
    void ReadData(const PfdDataBlock* block);
    void DrawAltitudeReference();
    void DrawBaroSetting();
    void FormatSelectedAltitude();
    void DrawSelectedAltitude();
    void DrawSelectedAltitudeSymbol(int32_t y);
    void DrawGroundStrip();
    void DrawReadoutBox();
    void DrawNegative();
    void Polyline(const plat::Point* points, int32_t count, const plat::Pen& pen);
    plat::Rect TwoDigitSurfaceWindow() const;

    ScrollTape Scroll;
    AltDigit Drums[3];
    plat::Pen ThinYellow;
    plat::Pen ThickYellow;
    plat::Pen MagentaPen;
    plat::Pen CyanPen;
    ResourceStrip TwoDigits;
    double PixelsPerFoot = 0.0;
    double CentreValue = 200.0;
    bool TwoDigitLoaded = false;
    DrumParameters Drum;
    int32_t ItemOriginX = 0;
    int32_t ItemOriginY = 0;
    plat::Rect ReadoutWindow; // relative to the origin
    plat::Rect ReadoutBox;    // surface pixels
    plat::Rect TwoDigitWindow; // relative to the origin
    int32_t TopCentreY = 0;
    int32_t BottomCentreY = 0;
    int32_t LabelHeight = 0;  // of "0.99" in font 240
    int32_t DigitsWidth = 0;  // of "888" in font 240
    int32_t LabelRightMargin = 0;
    plat::Point SelectedAbovePoint;
    plat::Point SelectedBelowPoint;
    plat::Point BaroPoint;
    plat::Point StdPoint;
    plat::Point NegativePoints[3];

    char BaroText[kBaroSize] = {};
    double SelectedFeet = 0.0;
    int32_t SelectedHundreds = 0;
    uint8_t Alert = 0;
    double GroundElevation = 0.0; // feet
    double RadioAltitude = 0.0;   // metres
    bool RadioValid = false;
    plat::Colour SelectedColour = 0;
    bool Std = false;
    char SelectedOffText[kSelectedTextSize] = {};
    char SelectedInText[kSelectedTextSize] = {};
    int32_t NotchWidth = 0;
    int32_t FlashCounter = 0;
    bool FirstDrawDone = false;
    bool Amber = false;
    plat::Colour DigitColour = 0;
    double LastAltitude = 0.0;
    double SelectedMargin = 80.0;
    int32_t SymbolNudge = 4;
};
