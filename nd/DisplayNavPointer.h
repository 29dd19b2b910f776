#pragma once
// The bearing pointers of the navigation display: a single-bar pointer for navaid 1 and a
// double-bar pointer for navaid 2, each with its head towards the station and its tail on the
// reciprocal, across the compass of the map (ARC geometry) or of a ROSE page. The map base sets it
// up once in page units and hands it the side's two navaid records every frame.
#include "base/record/NdBlocks.h"
#include "platform/Dc.h"

#include <cstdint>

class BaseDisplay;

// Pixels: the centres are kept, the radii give the half-angles of the heads.
struct NavPointerSetUp {
    int32_t ArcCentreX = 0;
    int32_t ArcCentreY = 0;
    int32_t RoseCentreX = 0;
    int32_t RoseCentreY = 0;
    int32_t ArcRadius = 0;
    int32_t RoseRadius = 0;
    int32_t HeadWidth = 0;
    int32_t HeadHeight = 0;
};

// One frame's pointers. A null navaid record counts as not valid.
struct NavPointerRecord {
    BaseDisplay* Surface = nullptr;
    const NavaidDisplayRecord* Navaid1 = nullptr;
    const NavaidDisplayRecord* Navaid2 = nullptr;
    int32_t Radius = 0;      // R: the compass radius
    int32_t InnerRadius = 0; // R2
    double Heading = 0.0;    // degrees
    uint8_t ArcMode = 0;
    uint8_t Magenta = 0;
    int32_t CentreX = 0;
    int32_t CentreY = 0;
};

class DisplayNavPointer {
public:
    static constexpr uint32_t kVor = 1;
    static constexpr uint32_t kHidden = 4;

    DisplayNavPointer();

    // Registers its two idents and those of the single and double pointer.
    static void RegisterRevision();
    void SetUp(const NavPointerSetUp& setUp);
    void Update(const NavPointerRecord& record);
    // The frequency of navaid 1 or 2 (any other number: 2) of the last update.
    float GetFrequency(int navaid) const;

    // White for a VOR, green otherwise; magenta for both with the flag.
    static plat::Colour ColourOf(const NavaidDisplayRecord& navaid, bool magenta);

    int32_t GetArcHeadWidth() const { return ArcHeadWidth; }
    int32_t GetArcHeadHeight() const { return ArcHeadHeight; }
    int32_t GetRoseHeadWidth() const { return RoseHeadWidth; }
    int32_t GetRoseHeadHeight() const { return RoseHeadHeight; }
    double GetArcHalfAngle() const { return ArcHalfAngle; }
    double GetRoseHalfAngle() const { return RoseHalfAngle; }
    int32_t GetPenWidth() const { return PenWidth; }
    int32_t GetR3() const { return R3; }
    int32_t GetR975() const { return R975; }
    int32_t GetR875() const { return R875; }
    int32_t GetD() const { return D; }
    int32_t GetBarRadius() const { return BarRadius; }

private:
    // Whether a record's pointer is drawn: valid and not of the hidden kind.
    static bool IsShown(const NavaidDisplayRecord& navaid);
    // sin(half / radius) in degrees; 0 for a radius of 0 or less.
    static double HalfAngleOf(int32_t halfHeight, int32_t radius);
    void DeriveRadii();
    // The point at radius r in direction a (radians), clockwise from the top.
    plat::Point At(int32_t r, double a) const;
    void Line(plat::Point from, plat::Point to, plat::Colour colour) const;
    void Triangle(plat::Point apex, plat::Point left, plat::Point right, plat::Colour colour) const;
    // The two bars from r1 to r2 about direction c, closed at r1 in the closing colour.
    void Bars(int32_t r1, int32_t r2, double c, plat::Colour colour, plat::Colour closing) const;
    double DirectionOf(const NavaidDisplayRecord& navaid) const;
    void DrawSingle(const NavaidDisplayRecord& navaid) const;
    void DrawDouble(const NavaidDisplayRecord& navaid) const;

    int32_t ArcHeadWidth = 0;
    int32_t ArcHeadHeight = 0;
    int32_t RoseHeadWidth = 0;
    int32_t RoseHeadHeight = 0;
    double ArcHalfAngle = 0.0;
    double RoseHalfAngle = 0.0;
    int32_t PenWidth = 1;
    int32_t Centres[4] = {};
    // Per frame.
    int32_t R = 0;
    int32_t R2 = 0;
    int32_t R3 = 0;
    int32_t R975 = 0;
    int32_t R875 = 0;
    int32_t D = 0;
    int32_t BarRadius = 0;
    int32_t CentreX = 0;
    int32_t CentreY = 0;
    double Heading = 0.0;
    uint8_t ArcMode = 0;
    uint8_t Magenta = 0;
    int32_t ActiveWidth = 0;
    int32_t ActiveHeight = 0;
    double ActiveHalfAngle = 0.0; // radians
    NavaidDisplayRecord Navaids[2] = {};
    BaseDisplay* Surface = nullptr;
};
