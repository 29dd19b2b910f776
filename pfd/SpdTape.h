#pragma once
// The airspeed scale at the left of the PFD: a vertical tape in knots behind a yellow reference
// line with the maximum-speed pole, the low-speed strips, the take-off and flight speed markers,
// the speed target or range, the trend arrow and the Mach number. Speeds arrive in m/s.
#include "pfd/SpeedMarker.h"
#include "pfd/Tape.h"

#include <algorithm>
#include <cstdint>

struct PfdDataBlock;

class SpdTape : public Tape {
public:
    static constexpr double kKnotsPerMetrePerSecond = 1.94384;
    // SpeedToY's answers for a speed more than half the range above or below the current one.
    static constexpr int32_t kAbove = -1;
    static constexpr int32_t kBelow = -2;

    SpdTape();
    ~SpdTape() override;

    void SetUpPositions() override;
    void DrawMajorTicks(bool withLabels) override;
    void DrawMinorTicks() override;
    void Draw(const PfdDataBlock* block);

    int32_t SpeedToY(double knots) const;
    bool IsInWindow(double knots) const;
    // Alternating segments of the tape's pole height, from the bottom up; answers the number of
    // whole segments.
    int32_t DrawBarberPoleUp(const plat::Rect& pole, plat::Colour first, plat::Colour second);
    void DrawBarberPoleDown(const plat::Rect& pole, plat::Colour first, plat::Colour second);
    void DrawSpeedMarker(const SpeedMarker& marker);

    double GetAirborneTimer() const { return AirborneTimer; }
    double GetCurrentSpeed() const { return Current; }
    plat::Point GetSelectedSpeedTextPoint() const { return SelectedTextPoint; }
    plat::Point GetMachPoint() const { return MachPoint; }
    int32_t GetPoleSegmentHeight() const { return SegmentHeight; }

private:
    void ReadData(const PfdDataBlock* block);
    void DrawMaxSpeedPole();
    void DrawLowSpeedStrips();
    void DrawStallStrips();
    void DrawProtectionStrips();
    void FillRedStrip(int32_t y);
    void DrawSpeedMarkers();
    void DrawSpeedReference();
    void DrawSelectedSpeed();
    void DrawSpeedRange();
    void DrawTrendArrow();
    void DrawMach();
    void DrawFailedSpeed();
    // A strip's end on the tape: the top for a speed above it, kBelow for one below, any other
    // point held to the tape (the scale may have moved since the point was placed).
    int32_t OnTape(int32_t y) const
    {
        return y == kAbove ? TapeRect.top : y == kBelow ? kBelow : std::clamp(y, TapeRect.top, TapeRect.bottom);
    }
    void Text(const plat::Point& at, const char* text, plat::Colour colour);

    // From the block, refreshed on every draw; speeds in knots.
    double Airspeed = 0.0;
    uint32_t AirspeedStatus = 0;
    uint16_t SelectedSpeed = 0;
    uint16_t SelectedMach = 0;
    uint8_t SelectedSpeedValid = 0;
    uint8_t SpeedManaged = 0;
    double TrendSpeed = 0.0;
    uint32_t TrendStatus = 0;
    double Mach = 0.0;
    uint32_t MachStatus = 0;
    double MaxSpeed = 0.0;
    uint32_t MaxSpeedStatus = 0;
    double Vls = 0.0;
    double AlphaProt = 0.0;
    double AlphaMax = 0.0;
    uint8_t ProtectionLaw = 0;
    uint8_t StripsShown = 0;
    uint16_t RangeUpper = 0;
    uint16_t RangeLower = 0;
    bool RangeMode = false;

    double AirborneTimer = 0.0;
    double Current = 0.0; // the clamped airspeed, knots
    // Marker values in m/s.
    double V1 = 0.0;
    double Vr = 0.0;
    double GreenDot = 0.0;
    double FSpeed = 0.0;
    double SSpeed = 0.0;
    double VfeNext = 0.0;
    double MaxPlus6 = 0.0;
    SpeedMarker Marker;
    char V1Text[8] = {};

    int32_t TargetLength = 0;
    int32_t TargetHalfHeight = 0;
    int32_t TrendLength = 0;
    int32_t TrendHalfWidth = 0;
    int32_t BarHalfLength = 0;
    int32_t BarOffset = 0;
    int32_t ReferenceLength = 0;
    int32_t ReferenceHalfHeight = 0;
    int32_t OnePixel = 0;
    int32_t SegmentHeight = 2;
    int32_t PoleWidth = 2;      // max(2, w / 5)
    int32_t AmberWidth = 2;     // max(2, w / 8)
    int32_t VlsWidth = 2;       // max(2, w / 11)
    int32_t MarkerLineLeft = 0;
    int32_t MarkerLineRight = 0;
    plat::Point V1TextPoint;
    plat::Point TopCentre;
    plat::Point BottomCentre;
    plat::Point SelectedTextPoint;
    plat::Point MachPoint;
    int32_t SmallTextHeight = 0; // of "0.99" in font 213
    bool FirstDrawDone = false;
};
