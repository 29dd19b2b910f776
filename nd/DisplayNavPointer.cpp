#include "nd/DisplayNavPointer.h"

#include "app/BaseDisplay.h"
#include "app/EcamColours.h"
#include "base/text/CRevisionGroup.h"
#include "platform/Saturate.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr double kDegreesPerRadian = 57.29577951308232;

const char* const kRevisions[] = {
    "%Z% DisplayNavPointer QX-P-0001-03-1128 DisplayNavPointer.cpp $Revision: 1.3 $ ",
    "%Z% DisplayNavPointer QX-P-0001-03-1128 DisplayNavPointer.h $Revision: 1.3 $ ",
    "%Z% DisplayNavPointer QX-P-0001-03-1128 SinglePointer.cpp $Revision: 1.2 $ ",
    "%Z% DisplayNavPointer QX-P-0001-03-1128 DoublePointer.cpp $Revision: 1.2 $ ",
};
CRevisionGroup g_revisions("DisplayNavPointer", kRevisions);
} // namespace

DisplayNavPointer::DisplayNavPointer() = default;

void DisplayNavPointer::RegisterRevision() { g_revisions.Register(); }

double DisplayNavPointer::HalfAngleOf(int32_t halfHeight, int32_t radius)
{
    if (radius <= 0) {
        return 0.0;
    }
    return std::sin(static_cast<double>(halfHeight) / radius) * kDegreesPerRadian;
}

void DisplayNavPointer::SetUp(const NavPointerSetUp& setUp)
{
    ArcHeadWidth = setUp.HeadWidth;
    ArcHeadHeight = setUp.HeadHeight;
    RoseHeadWidth = setUp.HeadWidth * 70 / 100;
    RoseHeadHeight = setUp.HeadHeight * 80 / 100;
    ArcHalfAngle = HalfAngleOf(setUp.HeadHeight / 2, setUp.ArcRadius);
    RoseHalfAngle = HalfAngleOf(setUp.HeadHeight / 2, setUp.RoseRadius);
    PenWidth = std::max(1, setUp.HeadHeight / 10);
    Centres[0] = setUp.ArcCentreX;
    Centres[1] = setUp.ArcCentreY;
    Centres[2] = setUp.RoseCentreX;
    Centres[3] = setUp.RoseCentreY;
}

float DisplayNavPointer::GetFrequency(int navaid) const { return Navaids[navaid == 1 ? 0 : 1].Frequency; }

plat::Colour DisplayNavPointer::ColourOf(const NavaidDisplayRecord& navaid, bool magenta)
{
    if (magenta) {
        return EcamMagenta;
    }
    return navaid.Kind == kVor ? EcamWhite : EcamGreen;
}

bool DisplayNavPointer::IsShown(const NavaidDisplayRecord& navaid) { return navaid.Valid != 0 && navaid.Kind != kHidden; }

void DisplayNavPointer::DeriveRadii()
{
    R3 = R2 + (R - R2) / 2;
    R975 = R - ((R - R3) * 10) / 100;
    R875 = R - (R - R3) / 2;
    D = R975 - R875;
    if (ArcMode != 0) {
        ActiveWidth = ArcHeadWidth;
        ActiveHeight = ArcHeadHeight;
        ActiveHalfAngle = ArcHalfAngle / kDegreesPerRadian;
        BarRadius = R3;
    } else {
        ActiveWidth = RoseHeadWidth;
        ActiveHeight = RoseHeadHeight;
        ActiveHalfAngle = RoseHalfAngle / kDegreesPerRadian;
        BarRadius = R3 - ActiveWidth;
    }
}

void DisplayNavPointer::Update(const NavPointerRecord& record)
{
    Navaids[0] = record.Navaid1 != nullptr ? *record.Navaid1 : NavaidDisplayRecord{};
    Navaids[1] = record.Navaid2 != nullptr ? *record.Navaid2 : NavaidDisplayRecord{};
    Surface = record.Surface;
    // The radii stay within a range whose sums and products cannot overflow.
    R = std::clamp(record.Radius, -100000, 100000);
    R2 = std::clamp(record.InnerRadius, -100000, 100000);
    Heading = record.Heading;
    ArcMode = record.ArcMode;
    Magenta = record.Magenta;
    CentreX = record.CentreX;
    CentreY = record.CentreY;
    DeriveRadii();
    if (Surface == nullptr) {
        return;
    }
    if (IsShown(Navaids[0])) {
        DrawSingle(Navaids[0]);
    }
    if (IsShown(Navaids[1])) {
        DrawDouble(Navaids[1]);
    }
}

plat::Point DisplayNavPointer::At(int32_t r, double a) const
{
    return plat::Point{plat::SaturatingAdd(CentreX, plat::SaturateToInt(r * std::sin(a))),
                       plat::SaturatingAdd(CentreY, plat::SaturateToInt(r * std::cos(a)))};
}

double DisplayNavPointer::DirectionOf(const NavaidDisplayRecord& navaid) const
{
    const double a = (Heading - navaid.Bearing) * kPi / 180.0 + kPi;
    // A host value beyond any real angle points nowhere rather than anywhere.
    return std::isfinite(a) ? std::fmod(a, 2.0 * kPi) : 0.0;
}

void DisplayNavPointer::Line(plat::Point from, plat::Point to, plat::Colour colour) const
{
    const LineRecord line{from.x, from.y, to.x, to.y};
    Surface->DrawLine(&line, PenWidth, colour);
}

void DisplayNavPointer::Triangle(plat::Point apex, plat::Point left, plat::Point right, plat::Colour colour) const
{
    Line(apex, left, colour);
    Line(left, right, colour);
    Line(right, apex, colour);
}

void DisplayNavPointer::DrawSingle(const NavaidDisplayRecord& navaid) const
{
    const plat::Colour colour = ColourOf(navaid, Magenta != 0);
    const double a = DirectionOf(navaid);
    const double t = a + kPi;
    const double alpha = ActiveHalfAngle;
    Line(At(R, a), At(R975, a), colour);
    Triangle(At(R975, a), At(R875, a + alpha), At(R875, a - alpha), colour);
    Triangle(At(R975 - 2 * D, t), At(R875, t + alpha), At(R875, t - alpha), colour);
    Line(At(R2, a), At(R875, a), colour);
    Line(At(R2, t), At(R - 2 * D, t), colour);
    Line(At(R - D, t), At(R, t), colour);
}

void DisplayNavPointer::Bars(int32_t r1, int32_t r2, double c, plat::Colour colour, plat::Colour closing) const
{
    const auto offset = [this](int32_t r) { return r > 0 ? std::sin((ActiveHeight / 4.0) / r) : 0.0; };
    const double s1 = offset(r1);
    const double s2 = offset(r2);
    Line(At(r1, c + s1), At(r2, c + s2), colour);
    Line(At(r1, c - s1), At(r2, c - s2), colour);
    Line(At(r1, c + s1), At(r1, c - s1), closing);
}

void DisplayNavPointer::DrawDouble(const NavaidDisplayRecord& navaid) const
{
    const plat::Colour colour = ColourOf(navaid, Magenta != 0);
    const double a = DirectionOf(navaid);
    const double t = a + kPi;
    const int32_t headBase = R875 - ActiveWidth;
    Line(At(R, a), At(R875, a), colour);
    Triangle(At(R875, a), At(headBase, a + ActiveHalfAngle), At(headBase, a - ActiveHalfAngle), colour);
    Bars(headBase, BarRadius, a, colour, colour);
    Bars(R875, BarRadius, a, colour, EcamBlack);
    Bars(R875, BarRadius, t, colour, colour);
    Line(At(R, t), At(headBase, t), colour);
}
