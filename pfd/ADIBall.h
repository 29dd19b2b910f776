#pragma once
// The attitude sphere: sky and ground seen from the front, the horizon with its heading ticks, the
// pitch ladder with its numbers, the sky and ground caps, and the symbols drawn over them (pitch
// limit marks, nose chevrons, roll pointer with the sideslip index, radio-altitude readout). It
// draws straight on the device context it is handed each draw, with its own pens, brushes and two
// point fonts turned with the roll, and leaves selected whatever it selected last.
//
// Every angle on the sphere is twice the aircraft pitch ("sphere degrees"); 90 sphere degrees from
// the view centre is the rim. A feature at sphere angle a lies at d = R sin(P - a) below the
// centre along the roll-turned vertical; a positive roll turns the picture counter-clockwise.
#include "pfd/BallDrawRecord.h"
#include "pfd/BallLayout.h"
#include "platform/Dc.h"

#include <cstdint>

class ADIBall {
public:
    static constexpr int32_t kIconSize = 32;
    // The fonts are built again when the roll has moved further than this since their last build.
    static constexpr double kFontRollStep = 0.7;

    // A square at (100, 100) with no size.
    ADIBall();
    // A 180-pixel sphere about the point, every ladder half-length 20, with its own roll scale.
    ADIBall(int32_t centreX, int32_t centreY);
    explicit ADIBall(const BallLayout& layout);
    ~ADIBall();
    ADIBall(const ADIBall&) = delete;
    ADIBall& operator=(const ADIBall&) = delete;

    // Aircraft degrees, stored as sphere angles.
    void SetPitchLimits(double upper, double lower);
    // No short ladder lines and no raised ladder window. There is no way back.
    void SetStandbyLayout() { StandbyLayout = true; }
    // No ladder numbers and a fixed ground line. There is no way back.
    void SetPlainMode() { PlainMode = true; }

    // Copies the inputs and draws the PFD picture.
    void Draw(const BallDrawRecord& in);
    // The standby picture: sky, ground, horizon, ladder and the two chords at 45 sphere degrees.
    void DrawStandby(const BallDrawRecord& in);
    // Stores the path angle (sphere degrees) of the path icon, then draws as Draw does.
    void DrawWithPathAngle(const BallDrawRecord& in, double pathAngle);
    // A drawing hook that draws nothing.
    void DrawHook() {}
    // A line at the upper (lower) pitch limit from X = -L to X = +L, L the half-length of the
    // upper (lower) limit marks, in the limit marks' pen, on the context and with the attitude of
    // the last draw; nothing before a first draw. The PFD picture does not use them.
    void DrawUpperLimitLine();
    void DrawLowerLimitLine();

    // Icons: 32 x 32 bitmaps owned by the caller, blitted centred. The path icon stands on the
    // centre line at the stored path angle while enabled, the roll icon on the roll-pointer apex;
    // the third is kept and never drawn.
    void SetPathIcon(const plat::Bitmap* icon, bool enabled);
    void SetRollIcon(const plat::Bitmap* icon) { RollIcon = icon; }
    void SetThirdIcon(const plat::Bitmap* icon) { ThirdIcon = icon; }

    // Screen y of the horizon centre and of the +10 degree ladder line centre as the last ladder
    // pass placed them (roll not applied); seeded with their places at pitch 0.
    int32_t GetHorizonY() const { return HorizonY; }
    int32_t GetTenDegreeY() const { return TenDegreeY; }

    // What the tests read of the kept state.
    double GetPitch() const { return P; }
    double GetRoll() const { return Roll; }
    int32_t GetDiameter() const { return D; }
    int32_t GetRadius() const { return R; }
    plat::Point GetCentre() const { return plat::Point{Cx, Cy}; }
    plat::Rect GetBox() const { return plat::Rect{Left, Top, Left + D, Top + D}; }
    int32_t GetTickSpacing() const { return S; }
    int32_t GetLongHalfLength() const { return LongHalf; }
    int32_t GetMediumHalfLength() const { return MediumHalf; }
    int32_t GetShortHalfLength() const { return ShortHalf; }
    bool HasOwnRollScale() const { return OwnRollScale; }
    double GetUpperLimit() const { return UpperLimit; }
    double GetLowerLimit() const { return LowerLimit; }
    bool HasFonts() const { return FontsBuilt; }
    double GetFontRoll() const { return FontRoll; }
    const plat::Font& GetLabelFont() const { return LabelFont; }
    const plat::Font& GetReadoutFont() const { return ReadoutFont; }
    double GetGroundAngle() const { return GroundAngle; }
    double GetGroundLineAngle() const { return GroundLineAngle; }
    bool IsGroundCapOn() const { return GroundCap; }
    int32_t GetLadderUpper() const { return LadderUpper; }
    int32_t GetLadderLower() const { return LadderUpper - 90; }
    double GetChevronArm() const { return ChevronArm; }
    double GetChevronInnerTip() const { return ChevronInnerTip; }
    double GetChevronOuterTip() const { return ChevronOuterTip; }
    bool IsLowAltitudeLatched() const { return LowAltitudeLatch; }

    // The screen point at lateral offset x on the line at sphere angle a of the last draw.
    plat::Point Project(double x, double a) const;

private:
    void Construct();
    void CopyInputs(const BallDrawRecord& in);
    void KeepAttitude();
    // The PFD sequence.
    void Render();
    void UpdateGroundAngle();

    void DrawSkyAndGround();
    void DrawHorizon();
    void DrawHeadingScale(int32_t halfLength);
    void DrawPitchLadder(double p);
    void DrawLadderLabels(int32_t v, int32_t halfLength);
    void BuildFonts();
    int32_t LadderHalfLength(int32_t v) const;
    void DrawLineAt(double a, double halfLength);
    void DrawSegment(double x0, double a0, double x1, double a1);
    void DrawGroundLine();
    void DrawCaps();
    void DrawChord(double a, int32_t halfLength, bool upper, const plat::Brush& fill, const plat::Pen& edge);

    // The symbols over the sphere.
    void DrawPitchLimitMarks();
    void DrawLimitPair(double limit, double halfLength);
    void DrawLimitLine(double limit, double halfLength);
    const plat::Pen& LimitPen() const { return In.NormalLaw ? GreenPen : YellowPen; }
    void DrawNoseUpChevrons();
    void DrawNoseDownChevrons();
    void DrawChevron(double arm, double innerTip, double outerTip);
    void DrawRollPointer();
    void DrawSideslipIndex();
    void DrawRadioAltitude();
    void DrawTurnedText(double distance, const char* text);
    void DrawOwnRollScale();
    void DrawIcon(const plat::Bitmap* icon, plat::Point centre);

    // Geometry.
    int32_t D = 0;
    int32_t R = 0;
    int32_t Left = 100;
    int32_t Top = 100;
    int32_t Cx = 100;
    int32_t Cy = 100;
    int32_t S = 0;
    int32_t LongHalf = 0;
    int32_t MediumHalf = 0;
    int32_t ShortHalf = 0;
    bool OwnRollScale = false;
    BallLayout Layout;

    plat::Pen WhitePen;
    plat::Pen BlackPen;
    plat::Pen CyanPen;
    plat::Pen BrownPen;
    plat::Pen GreenPen;
    plat::Pen YellowPen;
    plat::Pen RedPen;
    plat::Brush SkyBrush;
    plat::Brush GroundBrush;
    bool FontsBuilt = false;
    plat::Font LabelFont;
    plat::Font ReadoutFont;
    double FontRoll = 0.0;
    char Caption[3] = "DH";

    double UpperLimit = 60.0;
    double LowerLimit = -20.0;
    bool StandbyLayout = false;
    bool PlainMode = false;

    // Inputs of the draw.
    BallDrawRecord In;
    double P = 0.0;
    double Roll = 0.0;
    double CosP = 1.0;
    double SinP = 0.0;
    double CosR = 1.0;
    double SinR = 0.0;
    plat::Dc* Dc = nullptr;

    int32_t HorizonY = 0;
    int32_t TenDegreeY = 0;
    double GroundAngle = 0.0;
    bool GroundCap = false;
    double GroundLineAngle = 0.0;
    int32_t GroundHalfLength = 0;
    int32_t SkyHalfLength = 0;
    int32_t LadderUpper = 0;

    double ChevronArm = 85.0;
    double ChevronInnerTip = 75.0;
    double ChevronOuterTip = 65.0;
    bool LowAltitudeLatch = false;

    const plat::Bitmap* PathIcon = nullptr;
    const plat::Bitmap* RollIcon = nullptr;
    const plat::Bitmap* ThirdIcon = nullptr;
    bool PathIconEnabled = false;
    double PathAngle = 0.0;
};
