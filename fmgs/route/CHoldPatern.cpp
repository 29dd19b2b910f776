/*
 * Turns a hold's definition into racetrack geometry and packs it as floats into the display block.
 * The setters for course, turn side, time and speed store their value and call Recompute, which
 * derives the side course, radius, leg length and six points and then fills the block. The Def
 * fields keep what RestoreDefaults goes back to. Lengths are in metres, times in seconds, angles
 * in degrees.
 */
#include "fmgs/route/CHoldPatern.h"

#include "base/numerics/GreatCircle.h"
#include "base/numerics/Limit.h"
#include "base/text/CRevisionGroup.h"
#include "base/text/ConfigControl.h"
#include "base/text/TextFunctions.h"

#include <cmath>
#include <cstring>

namespace {
const char* const kRevisions[] = {
    "%Z% RouteManager QX4211:30 HoldPatern.cpp $Revision: 1.3 $",
    "%Z% RouteManager QX4211:31 HoldPatern.h $Revision: 1.2 $",
};
CRevisionGroup g_revisions(nullptr, kRevisions);

constexpr double kGravity = 9.8065;         // m/s2
constexpr double kSinBank = 0.5;            // sin 30 degrees, the hold's bank angle
// 0.5 x 1.15 = 0.575 is close to tan 30 degrees (0.577), so the radius follows the level-turn
// formula speed^2 / (g tan bank).
constexpr double kLoadFactor = 1.15;
constexpr double kRadiusMargin = 250.0;     // m
constexpr double kMaxRadius = 75000.0;      // m

// The point at a course and distance from a position; false (out untouched) when the geodesy
// refuses the position or course.
bool Offset(const GeoPosition& from, double course, double distance, GeoPosition& out)
{
    GeoPoint point{};
    if (!PositionFromCourseAndDistance(from, course, distance, point)) {
        return false;
    }
    out = ToGeoPosition(point);
    return true;
}

// Latitude goes first, the reverse of GeoPosition's initialiser order. Each point takes two
// floats.
void PutPoint(float* at, const GeoPosition& p)
{
    at[0] = static_cast<float>(p.Latitude);
    at[1] = static_cast<float>(p.Longitude);
}
} // namespace

void CHoldPatern::RegisterRevision()
{
    g_revisions.Register();
}

CHoldPatern::CHoldPatern()
{
    Reset();
}

CHoldPatern::~CHoldPatern() = default;

void CHoldPatern::Reset()
{
    LegTime = 0.0;
    LegLength = 0.0;
    InboundCourse = 0.0;
    // Below kMinSpeed on purpose or not, this zero lasts only until the next Recompute, which
    // raises it to 75.
    Speed = 0.0;
    TurnLeft = 0;
    Modified = 0;
    State = 0;
    Active = 1;
    Display = HoldDisplayBlock{};
    DefTime = 0.0;
    DefCourse = 0.0;
    DefTurnLeft = 0;
}

void CHoldPatern::CopyFrom(const CHoldPatern* other)
{
    if (other == nullptr) {
        return;
    }
    LegTime = other->LegTime;
    LegLength = other->LegLength;
    InboundCourse = other->InboundCourse;
    Speed = other->Speed;
    TurnRadius = other->TurnRadius;
    SideCourse = other->SideCourse;
    TurnLeft = other->TurnLeft;
    DefTime = other->DefTime;
    DefCourse = other->DefCourse;
    DefTurnLeft = other->DefTurnLeft;
    Fix = other->Fix;
    for (int i = 0; i < 2; ++i) {
        InboundPoints[i] = other->InboundPoints[i];
        TurnCentres[i] = other->TurnCentres[i];
        OutboundPoints[i] = other->OutboundPoints[i];
    }
    memcpy(Text, other->Text, sizeof(Text));
    // The whole block is copied, so the source's Phase, ExitArmed and Flag come along with the
    // shape.
    Display = other->Display;
}

void CHoldPatern::Define(const HoldDefinition& definition, bool turnLeft)
{
    LegLength = definition.LegTime * definition.Speed;
    InboundCourse = definition.InboundCourse;
    Speed = definition.Speed;
    LegTime = definition.LegTime;
    // GeoPosition takes longitude before latitude.
    Fix = GeoPosition{definition.Longitude, definition.Latitude, 0.0};
    TurnLeft = turnLeft ? 1 : 0;
    Recompute();
    DefCourse = InboundCourse;
    DefTime = LegTime;
    DefTurnLeft = TurnLeft;
    SafeCopy(Text, definition.Name, kTextSize);
}

void CHoldPatern::Define(const HoldDefinition& definition)
{
    Define(definition, false);
}

void CHoldPatern::SetSpeed(double speed)
{
    Speed = Limit(kMinSpeed, speed, kMaxSpeed);
    Recompute();
}

void CHoldPatern::SetInboundCourse(double degrees)
{
    // Limited, not wrapped: 360 becomes 359.99999 and -10 becomes 0.
    InboundCourse = Limit(0.0, degrees, kMaxCourse);
    Recompute();
    Modified = 1;
}

void CHoldPatern::SetTurnDirection(bool left)
{
    TurnLeft = left ? 1 : 0;
    Recompute();
    Modified = 1;
}

void CHoldPatern::SetLegTime(double seconds)
{
    LegTime = seconds;
    LegLength = seconds * Speed;
    Recompute();
    Modified = 1;
}

void CHoldPatern::SetDefinition(bool left, double course)
{
    InboundCourse = Limit(0.0, course, kMaxCourse);
    TurnLeft = left ? 1 : 0;
    DefCourse = InboundCourse;
    // No time is passed in, so the leg time in force becomes the default.
    DefTime = LegTime;
    DefTurnLeft = TurnLeft;
    Recompute();
}

void CHoldPatern::RestoreDefaults()
{
    InboundCourse = DefCourse;
    LegTime = DefTime;
    TurnLeft = DefTurnLeft;
    // Speed has no default and stays, so the restored time gives a leg length at the current
    // speed.
    LegLength = LegTime * Speed;
    Recompute();
    Modified = 0;
}

void CHoldPatern::SetPhase(int32_t value)
{
    // Limiting before the cast keeps the byte from wrapping: 300 is stored as 255, not 44.
    Display.Phase = static_cast<uint8_t>(Limit(0, value, 255));
}

double CHoldPatern::ComputeTurnRadius(double speed)
{
    // At 100 m/s this is 10000 / 5.639 + 250, about 2023 m. At the 300 m/s limit it is about 16.2
    // km, so speeds limited by Recompute stay well below kMaxRadius.
    const double radius = speed * speed / (kSinBank * kLoadFactor * kGravity + 1e-10) + kRadiusMargin;
    return Limit(0.0, radius, kMaxRadius);
}

void CHoldPatern::Recompute()
{
    // Comes first because the radius and the leg length below both depend on the limited speed.
    Speed = Limit(kMinSpeed, Speed, kMaxSpeed);
    if (TurnLeft != 0) {
        SideCourse = InboundCourse - 90.0;
        // An inbound course of 45 gives -45, which becomes 315.
        if (SideCourse < 0.0) {
            SideCourse += 360.0;
        }
    } else {
        // 270 gives 360, not 0: the geodesy takes both.
        SideCourse = InboundCourse + 90.0;
        if (SideCourse > 360.0) {
            SideCourse -= 360.0;
        }
    }
    TurnRadius = ComputeTurnRadius(Speed);
    LegLength = LegTime * Speed;
    for (int i = 0; i < 2; ++i) {
        // The start of the inbound leg lies behind the fix: a negative distance along the course.
        Offset(Fix, InboundCourse, i == 0 ? 0.0 : -LegLength, InboundPoints[i]);
    }
    for (int i = 0; i < 2; ++i) {
        // The centres lie one radius to the side and the outbound points two, so each end is a
        // half circle. Inbound course 90, right turns, 100 m/s: side course 180, centres about
        // 2023 m south, outbound leg about 4047 m south.
        Offset(InboundPoints[i], SideCourse, TurnRadius, TurnCentres[i]);
    }
    for (int i = 0; i < 2; ++i) {
        Offset(InboundPoints[i], SideCourse, 2.0 * TurnRadius, OutboundPoints[i]);
    }
    // Must stay last, as it copies the points and radius just computed.
    FillDisplayBlock();
}

// Writes only the shape fields, so the sequencing bytes in the block survive a recompute.
void CHoldPatern::FillDisplayBlock()
{
    // The order in which the navigation display and the snapshot take the six points.
    const GeoPosition* right[6] = {&InboundPoints[0],  &TurnCentres[0], &OutboundPoints[0],
                                   &OutboundPoints[1], &TurnCentres[1], &InboundPoints[1]};
    // Inbound and outbound swap places for a left-hand hold, so that in both cases the points run
    // clockwise from the fix end's left side, seen along the inbound course.
    const GeoPosition* left[6] = {&OutboundPoints[0], &TurnCentres[0], &InboundPoints[0],
                                  &InboundPoints[1],  &TurnCentres[1], &OutboundPoints[1]};
    const GeoPosition* const* order = TurnLeft != 0 ? left : right;
    for (int i = 0; i < 6; ++i) {
        PutPoint(&Display.Points[2 * i], *order[i]);
    }
    Display.InboundCourse = static_cast<float>(InboundCourse);
    Display.TurnRadius = static_cast<float>(TurnRadius);
    Display.TurnSide = TurnLeft != 0 ? 'L' : 'R';
}
