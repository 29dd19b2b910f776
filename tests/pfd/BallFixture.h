#pragma once
// An attitude sphere of the PFD's attitude indicator (D 208, its sizes at the PFD scale) drawing
// on a recording context with fixed metrics, and helpers that pick its records out.
#include "TapeFixture.h"

#include "app/EcamColours.h"
#include "base/text/CRevisionGroup.h"
#include "pfd/ADIBall.h"

#include <cmath>
#include <vector>

class BallFixture : public TapeFixture {
protected:
    static constexpr int32_t kCx = 185;
    static constexpr int32_t kCy = 185;
    static constexpr int32_t kR = 104;
    static constexpr plat::Colour kSky = 0xC97636;
    static constexpr plat::Colour kBrownEdge = 0x466482;

    // The attitude indicator's layout at the PFD scale: 39, 20, 60, 170, 250, 60 and 35 units.
    static BallLayout PfdLayout()
    {
        BallLayout layout;
        layout.Diameter = 208;
        layout.CentreX = kCx;
        layout.CentreY = kCy;
        layout.HeadingBase = 208;
        layout.UpperLimitHalfLength = 18;
        layout.LowerLimitHalfLength = 9;
        layout.RollPointerSize = 28;
        layout.LabelFontSize = 79;
        layout.ReadoutFontSize = 116;
        layout.ChevronOuterHalfWidth = 28;
        layout.ChevronInnerHalfWidth = 16;
        return layout;
    }

    BallFixture() : ball(PfdLayout()) { ball.SetPitchLimits(30.0, -15.0); }

    // A valid radio altitude far above the ground, no readout, normal law.
    BallDrawRecord Record(double pitch, double roll = 0.0)
    {
        BallDrawRecord in;
        in.Pitch = pitch;
        in.Roll = roll;
        in.Dc = &dc;
        in.RadioAltitude = 1000.0;
        in.Airspeed = 100.0;
        in.RadioAltitudeValid = true;
        in.NormalLaw = true;
        return in;
    }
    void DrawOnce(const BallDrawRecord& in)
    {
        dc.Clear();
        ball.Draw(in);
    }
    // The white lines that run from one point to the other, either way.
    bool HasLine(plat::Colour colour, plat::Point a, plat::Point b) const
    {
        for (const plat::DcRecord& r : Of(plat::DcOp::LineTo, colour)) {
            if ((Same(r.from, a) && Same(r.to, b)) || (Same(r.from, b) && Same(r.to, a))) {
                return true;
            }
        }
        return false;
    }
    static bool Same(plat::Point a, plat::Point b) { return a.x == b.x && a.y == b.y; }
    static int32_t Trunc(double v) { return static_cast<int32_t>(v); }
    static double SinDeg(double a) { return std::sin(a * 3.14159265358979323846 / 180.0); }
    static double CosDeg(double a) { return std::cos(a * 3.14159265358979323846 / 180.0); }

    ADIBall ball;
};
