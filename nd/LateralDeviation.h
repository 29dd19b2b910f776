#pragma once
// The course pointer of the ROSE ILS and ROSE VOR pages: the pointer through the rose centre
// (magenta for an ILS, cyan for a VOR) with its cross bar half way out on the head, the four
// white deviation dots across it, the deviation bar beside it and, for a VOR, the TO/FROM
// arrowhead on the bar.
//
// A bearing b at distance d is the point (trunc(d sin b), trunc(d cos b)) of
// BaseDisplay::PolarToXY; taken "y subtracted" it lies at (cx + x, cy - y) on the screen, taken
// "y added" at (cx + x, cy + y).
#include "app/BaseDisplayItem.h"

#include <cstdint>

// What a page hands the item every paint.
struct LateralDeviationRecord {
    double Deviation = 0.0;     // already limited by the page: ILS +-1.6 dots, VOR +-10 degrees
    double Course = 0.0;        // degrees
    double Heading = 0.0;       // degrees
    uint8_t Kind = 0;           // 0 ILS, 1 VOR
    uint8_t DeviationValid = 0; // the bar (and arrowhead) only when non-zero
    uint8_t ToFrom = 0;         // VOR: non-zero TO
    int32_t Radius = 0;         // the rose radius, pixels
};

class LateralDeviation : public BaseDisplayItem {
public:
    static constexpr uint8_t kIls = 0;
    static constexpr uint8_t kVor = 1;

    LateralDeviation();
    ~LateralDeviation() override;

    void SetUpPositions() override;
    void Draw(const LateralDeviationRecord& record);

    int32_t GetPenWidth() const { return PenWidth; }
    int32_t GetBarHalfLength() const { return BarHalfLength; }
    int32_t GetCrossBarHalfLength() const { return CrossBarHalfLength; }
    plat::Point GetItemCentre() const { return plat::Point{CentreX, CentreY}; }
    int32_t GetOuterDot() const { return OuterDot; }
    int32_t GetInnerDot() const { return InnerDot; }
    double GetPointerAngle() const { return PointerRadians; }
    double GetPointerDegrees() const { return PointerDegrees; }

private:
    void DrawDots(double axis, int32_t dotRadius);
    void DrawPointer(double bearing, int32_t radius, plat::Colour colour);
    void DrawBar(double axis, double deviation, plat::Colour colour);
    void DrawArrowHead(const plat::Point& tip, int32_t towards, plat::Colour colour);
    void DrawCrossBar(double bearing, plat::Colour colour);
    void Line(const plat::Point& from, const plat::Point& to, plat::Colour colour);

    int32_t CentreX = 0;
    int32_t CentreY = 0;
    int32_t PenWidth = 1;
    int32_t BarHalfLength = 0;
    int32_t CrossBarHalfLength = 0;
    uint8_t Kind = kIls;
    uint8_t ToFrom = 0;
    int32_t OuterDot = 0;
    int32_t InnerDot = 0;
    int32_t HalfRadius = 0;
    plat::Point HeadOuter{};
    plat::Point HeadInner{};
    plat::Point TailOuter{};
    plat::Point TailInner{};
    double PointerRadians = 0.0;
    double PointerDegrees = 0.0;
    int32_t HeadX = 0;
};
