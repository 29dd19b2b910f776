#pragma once
// The attitude director indicator: the attitude sphere it owns, and everything fixed to the
// aircraft around and over it (side masks, roll scale and index, aircraft symbol, attitude and
// flight-director flags, flight director bars, flight path vector and director, yaw bar, side-stick
// order). The PFD draws it from its side's block, the standby attitude instrument in the sphere's
// standby form. Lengths are page units turned into pixels by ScaleValue.
#include "app/BaseDisplayItem.h"
#include "base/record/DisplayBlocks.h"
#include "pfd/ADIBall.h"

#include <cstdint>
#include <memory>

class Adi : public BaseDisplayItem {
public:
    Adi();
    ~Adi() override;

    // Pens, layout points and the sphere (pitch limits +30 and -15).
    void SetUpPositions() override;
    // The PFD picture of one frame; nothing for a null block or before the placement.
    void DrawPfd(const PfdDataBlock* block);
    // The sphere's standby picture at the pitch and roll, degrees.
    void DrawStandby(double pitch, double roll);
    // The pitch bar of the flight director alone, from the inputs of the last PFD draw.
    void DrawFdPitchBar();

    ADIBall* GetBall() const { return Ball.get(); }
    // What the tests read of the layout and the kept state.
    plat::Point GetItemCentre() const { return plat::Point{Cx, Cy}; }
    int32_t GetRadius() const { return R; }
    int32_t GetInnerLeft() const { return XL; }
    int32_t GetInnerRight() const { return XR; }
    plat::Rect GetCorners() const { return plat::Rect{Xa, Ya, Xb, Yc}; }
    plat::Rect GetLeftWing() const { return LeftBar; }
    plat::Rect GetRightWing() const { return RightBar; }
    int32_t GetYawBarCounter() const { return YawCounter; }
    plat::Point GetBirdPosition() const { return Bird; }

private:
    struct Inputs {
        double Pitch = 0.0;
        uint32_t AttitudeStatus = 0;
        double Roll = 0.0;
        uint32_t LawStatus = 0;
        double FdPitch = 0.0;
        double FdRoll = 0.0;
        double YawBar = 0.0;
        uint16_t Guidance = 0;
        double PathAngle = 0.0;
        double Drift = 0.0;
        uint8_t BirdShown = 0;
        uint8_t NoBird = 0;
        uint16_t StickVertical = 0;
        uint16_t StickLateral = 0;
    };

    void CopyInputs(const PfdDataBlock& b);
    BallDrawRecord BallRecord(const PfdDataBlock& b) const;
    void DrawFlags();
    void DrawRollScale();
    void DrawAircraftSymbol();
    void DrawGuidance();
    void DrawFdRollBar();
    void DrawPathDirector();
    void DrawYawBar();
    void DrawSideStick();
    void DrawBird();
    // A point at the radius from the centre, the angle counted from the top, positive to the left.
    plat::Point RimPoint(int32_t radius, double degrees) const;
    void Line(plat::Point a, plat::Point b, int32_t width, plat::Colour colour);
    int32_t U(int32_t units) const { return ScaleValue(units); }

    std::unique_ptr<ADIBall> Ball;
    plat::Pen FdPen;
    int32_t SymbolPenWidth = 2;
    plat::Pen SymbolPen;
    plat::Pen BlackPen;
    plat::Brush BlackBrush;

    int32_t W = 0;
    int32_t R = 0;
    int32_t Cx = 0;
    int32_t Cy = 0;
    int32_t XL = 0;
    int32_t XR = 0;
    plat::Rect LeftMask{};
    plat::Rect RightMask{};
    int32_t T = 0;
    plat::Rect LeftBar{};
    plat::Rect RightBar{};
    plat::Rect LeftLeg{};
    plat::Rect RightLeg{};
    plat::Rect CentreSquare{};
    int32_t PitchBarX = 0;
    int32_t RollBarY = 0;
    int32_t BarLength = 0;
    int32_t YawHalfWidth = 0;
    int32_t YawTop = 0;
    int32_t YawHeight = 0;
    int32_t Xa = 0;
    int32_t Xb = 0;
    int32_t Ya = 0;
    int32_t Yc = 0;
    plat::Point FlagPoint{};
    plat::Point CheckPoint{};
    int32_t Arm = 0;
    int32_t BirdRadius = 0;
    int32_t BirdWing = 0;
    int32_t BirdTail = 0;
    int32_t DirectorHalf = 0;

    Inputs In;
    double CosRoll = 1.0;
    double SinRoll = 0.0;
    int32_t YawCounter = 20;
    plat::Point Bird{};
};
