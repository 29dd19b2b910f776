// The attitude sphere on the recording context: projection, horizon and heading ticks, ladder
// window and numbers, the font rebuild rule, the ground angle and caps, the standby picture and the
// operations nothing in the program calls.
#include "BallFixture.h"

#include "base/text/ConfigControl.h"
#include "platform/Bitmap.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <limits>
#include <set>
#include <sstream>
#include <string>

namespace {

using Sphere = BallFixture;

// Record takes the pitch in sphere degrees, twice the pitch printed beside the ladder, so 0.0 puts
// the horizon through the centre. The chord is searched for from the disc's index onwards, which
// checks the paint order too: a sky disc drawn after the ground half would cover it.
TEST_F(Sphere, LevelHorizonCrossesTheDiscWithTicksInsideItsEnds)
{
    DrawOnce(Record(0.0));
    // Sky disc, then the ground half below the horizon.
    const int32_t e = dc.Find(plat::DcOp::Ellipse);
    ASSERT_GE(e, 0);
    EXPECT_EQ(dc.At(e).brush.colour, kSky);
    EXPECT_EQ(dc.At(e).box.right - dc.At(e).box.left, 208);
    const int32_t c = dc.Find(plat::DcOp::Chord, e);
    ASSERT_GE(c, 0);
    EXPECT_EQ(dc.At(c).brush.colour, EcamBrown);
    EXPECT_TRUE(Same(dc.At(c).start, {kCx - kR, kCy}));
    EXPECT_TRUE(Same(dc.At(c).end, {kCx + kR, kCy}));

    EXPECT_TRUE(HasLine(EcamWhite, {kCx - 104, kCy}, {kCx + 104, kCy}));
    EXPECT_EQ(ball.GetTickSpacing(), 41);
    // Ticks down to 3 sphere degrees below the horizon, at 0, +-S, +-2S; 3S lies beyond 104 - 5.
    const int32_t depth = Trunc(kR * SinDeg(3.0));
    // A multiset keeps duplicates, and the expected list holds 0 twice because the centre tick is
    // recorded twice; a set would hide that. The depth is trunc(104 x sin 3) = trunc(5.44) = 5
    // pixels, and that exact length tells the ticks from other white lines.
    std::multiset<int32_t> ticks;
    for (const plat::DcRecord& r : Of(plat::DcOp::LineTo, EcamWhite)) {
        if (r.from.x == r.to.x && r.from.y == kCy && r.to.y == kCy + depth) {
            ticks.insert(r.from.x - kCx);
        }
    }
    EXPECT_EQ(ticks, (std::multiset<int32_t>{-82, -41, 0, 0, 41, 82}));
    EXPECT_EQ(ball.GetHorizonY(), kCy);
}

TEST_F(Sphere, HeadingTicksMoveLeftAsTheHeadingGrowsAndTheSelectedHeadingIsCyan)
{
    BallDrawRecord in = Record(0.0);
    in.Heading = 95.0;
    in.SelectedHeading = 100.0;
    in.SelectedHeadingMark = true;
    DrawOnce(in);
    // Heading 095: the 090 mark half a spacing left of the centre, 100 half a spacing right (the
    // offset trunc(41 x -0.5) = -20 is added to every tick).
    const int32_t depth = Trunc(kR * SinDeg(3.0));
    // Only the presence of two ticks matters here, so a set is enough. With the offset the ticks
    // stand at 41k - 20: k = 0 gives -20 for 090 and k = 1 gives 21 for 100.
    std::set<int32_t> ticks;
    for (const plat::DcRecord& r : Of(plat::DcOp::LineTo, EcamWhite)) {
        if (r.from.x == r.to.x && r.from.y == kCy && r.to.y == kCy + depth) {
            ticks.insert(r.from.x - kCx);
        }
    }
    EXPECT_EQ(ticks.count(-20), 1u);
    // The white tick for 100 is at 21 and the cyan mark for the same heading at 20. The tick adds
    // a truncated offset to a whole spacing, 41 - 20, while the mark truncates its own distance,
    // 20.5 to 20, so the two may differ by a pixel.
    EXPECT_EQ(ticks.count(21), 1u);
    // 5 degrees right of the heading: trunc(41 x 0.5) right of the centre, up 10 sphere degrees.
    EXPECT_TRUE(HasLine(EcamCyan, {kCx + 20, kCy}, {kCx + 20, kCy - Trunc(kR * SinDeg(10.0))}));
}

TEST_F(Sphere, PitchTenRaisesTheLadderWindowAndLowersTheHorizon)
{
    DrawOnce(Record(10.0));
    // The window reaches 45 sphere degrees either side of the pitch: 10 + 45 = 55 and 10 - 45 =
    // -35.
    EXPECT_EQ(ball.GetLadderUpper(), 55);
    EXPECT_EQ(ball.GetLadderLower(), -35);
    const int32_t y = kCy + Trunc(kR * SinDeg(10.0));
    EXPECT_EQ(ball.GetHorizonY(), y);
    // A chord of the disc shortens with the cosine of its angle. The full width is truncated
    // before it is halved: 208 x cos 10 = 204.8, then 204 / 2 = 102. Halving first can give
    // another pixel at other angles.
    const int32_t half = Trunc(CosDeg(10.0) * 208) / 2;
    EXPECT_TRUE(HasLine(EcamWhite, {kCx - half, y}, {kCx + half, y}));
    // The ground line at -45 sphere degrees cuts the ladder off at -35: the line at -30 is the
    // lowest, the line at 50 (medium) the highest.
    const auto lineAt = [&](double a, int32_t halfLength) {
        const int32_t ly = kCy + Trunc(kR * SinDeg(10.0 - a));
        return HasLine(EcamWhite, {kCx - halfLength, ly}, {kCx + halfLength, ly});
    };
    EXPECT_TRUE(lineAt(50.0, ball.GetMediumHalfLength()));
    EXPECT_TRUE(lineAt(-30.0, ball.GetMediumHalfLength()));
    EXPECT_FALSE(lineAt(-35.0, ball.GetShortHalfLength()));
    // The ten-degree line is named by its printed pitch and so lies at sphere angle 20. With the
    // pitch at 10 it is 10 - 20 = -10, which is 18 pixels above the centre.
    EXPECT_EQ(ball.GetTenDegreeY(), kCy + Trunc(kR * SinDeg(-10.0)));
}

TEST_F(Sphere, LadderHalfLengthsFollowTheDiameter)
{
    // These are whole pixels for the 208 pixel disc, each half of the one before: 26, 13, then 13
    // / 2 = 6. Other layouts have their own values, such as 27 for the long line in the standby
    // layout.
    EXPECT_EQ(ball.GetLongHalfLength(), 26);
    EXPECT_EQ(ball.GetMediumHalfLength(), 13);
    EXPECT_EQ(ball.GetShortHalfLength(), 6);
}

TEST_F(Sphere, FontsAreRebuiltOnlyWhenTheRollMovesMoreThanSevenTenths)
{
    EXPECT_FALSE(ball.HasFonts());
    DrawOnce(Record(0.0, 0.0));
    ASSERT_TRUE(ball.HasFonts());
    // The fonts carry the roll they were built for, and later draws are compared with that roll,
    // not with the roll of the draw before.
    EXPECT_EQ(ball.GetFontRoll(), 0.0);
    EXPECT_EQ(ball.GetLabelFont(), plat::Font::FromPoints("Arial", 79, 0));
    EXPECT_EQ(ball.GetReadoutFont(), plat::Font::FromPoints("Arial", 116, 0));
    EXPECT_EQ(ball.GetLabelFont().height, -10);
    EXPECT_EQ(ball.GetReadoutFont().height, -15);
    DrawOnce(Record(0.0, 0.5));
    EXPECT_EQ(ball.GetFontRoll(), 0.0);
    // From the last draw the roll moved only 0.3, but from the stored 0.0 it moved 0.8, so the
    // fonts are rebuilt. Comparing with the previous draw would let a slow roll go on without a
    // rebuild.
    DrawOnce(Record(0.0, 0.8));
    EXPECT_EQ(ball.GetFontRoll(), 0.8);
    // The escapement uses whole degrees of roll times ten. A roll of 0.8 truncates to 0, so the
    // rebuilt fonts are still level.
    EXPECT_EQ(ball.GetLabelFont().escapement, 0);
    EXPECT_EQ(ball.GetReadoutFont().escapement, 0);
}

TEST_F(Sphere, LabelsKeepTheirFontUntilTheRollHasMovedFarEnough)
{
    DrawOnce(Record(0.0, 0.5));
    // The first draw built the fonts at 0.5. Now the roll is 0.6 away, within the limit, so the
    // old escapement 0 stays; a rebuild at 1.1 would have given 10, which is how the check below
    // can tell the cases apart.
    DrawOnce(Record(0.0, 1.1));
    const plat::DcRecord* label = FindText(" 10");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->font.escapement, 0);
    // 1.3 - 0.5 = 0.8 passes the limit, and trunc(1.3) x 10 gives the escapement 10.
    DrawOnce(Record(0.0, 1.3));
    label = FindText(" 10");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->font.escapement, 10);
    EXPECT_EQ(ball.GetReadoutFont().escapement, 10);
    EXPECT_EQ(label->backgroundMode, plat::BackgroundMode::Transparent);
    EXPECT_EQ(label->textColour, EcamWhite);
}

TEST_F(Sphere, LadderNumbersStandOnBothSidesOfEachLongLine)
{
    BallDrawRecord in = Record(0.0);
    // Without a valid height the ground line goes down to -45 sphere degrees. That leaves the line
    // at -40 visible, so its numbers can be checked.
    in.RadioAltitudeValid = false;
    DrawOnce(in);
    // v = -400: the line at -40 sphere degrees (pitch -20) reads " 20" on both sides.
    const int32_t y = kCy + Trunc(kR * SinDeg(40.0)) - 79 / 10;
    // The text is three characters wide at 79 / 12 = 6 pixels each, so w is 18. The left number
    // starts at 26 + 18 = 44 pixels left of the centre and ends where the line begins; the right
    // one starts at the line's end.
    const int32_t w = 3 * (79 / 12);
    int found = 0;
    for (const plat::DcRecord& r : Of(plat::DcOp::TextOut, EcamWhite)) {
        if (r.from.y == y) {
            EXPECT_STREQ(r.text, " 20");
            EXPECT_TRUE(r.from.x == kCx - 26 - w || r.from.x == kCx + 26) << r.from.x;
            ++found;
        }
    }
    EXPECT_EQ(found, 2);
    // The numbers are written on a transparent background, and the draw must put the context back
    // to opaque, or later text from other items would lose its background.
    EXPECT_EQ(dc.GetBackgroundMode(), plat::BackgroundMode::Opaque);
}

// One height and what it must give: g is the ground angle in pitch degrees, half the sphere angle,
// and cap tells whether the brown cap is drawn.
struct GroundCase {
    const char* name;
    double metres;
    bool valid;
    double g;
    bool cap;
};

class GroundAngle : public BallFixture, public ::testing::WithParamInterface<GroundCase> {};

TEST_P(GroundAngle, FollowsTheRadioAltitude)
{
    BallDrawRecord in = Record(4.0);
    in.RadioAltitude = GetParam().metres;
    in.RadioAltitudeValid = GetParam().valid;
    DrawOnce(in);
    EXPECT_NEAR(ball.GetGroundAngle(), GetParam().g, 1e-9);
    // The ground line angle doubles g into sphere degrees and adds the pitch. For TenFeet that is
    // 2 x -4.5 + 4 = -5, and at the lower stop 2 x -22.5 + 4 = -41.
    EXPECT_NEAR(ball.GetGroundLineAngle(), 2.0 * GetParam().g + 4.0, 1e-9);
    EXPECT_EQ(ball.IsGroundCapOn(), GetParam().cap);
    // The ground cap is the only brown fill after the sky cap.
    int32_t capFills = 0;
    // The ground half below the horizon is itself a brown chord with a black pen, so the count is
    // 1 without a cap and 2 with one.
    for (const plat::DcRecord& r : Of(plat::DcOp::Chord, EcamBlack)) {
        capFills += r.brush.colour == EcamBrown ? 1 : 0;
    }
    EXPECT_EQ(capFills, GetParam().cap ? 2 : 1);
}

// The ground angle is 0 at two feet and -4.5 at ten feet, and stops at -22.5, where the cap comes
// on. An invalid height takes that stop whatever its value is, and so does a NaN marked valid,
// since the flag alone does not catch it.
INSTANTIATE_TEST_SUITE_P(Heights, GroundAngle,
                         ::testing::Values(GroundCase{"TenFeet", 3.048, true, -4.5, false},
                                           GroundCase{"TwoFeet", 0.6096, true, 0.0, false},
                                           GroundCase{"High", 500.0, true, -22.5, true},
                                           GroundCase{"Invalid", 3.048, false, -22.5, true},
                                           GroundCase{"NotANumber", std::numeric_limits<double>::quiet_NaN(), true,
                                                      -22.5, true}),
                         [](const ::testing::TestParamInfo<GroundCase>& info) { return std::string(info.param.name); });

TEST_F(Sphere, InvalidRadioAltitudeCapsTheGround45SphereDegreesBelowTheCentre)
{
    BallDrawRecord in = Record(0.0);
    in.RadioAltitudeValid = false;
    DrawOnce(in);
    // 208 x cos 45 = 147.08, so half is 147 / 2 = 73, and y lies trunc(73.5) = 73 pixels below the
    // centre.
    const int32_t half = Trunc(CosDeg(-45.0) * 208) / 2;
    const int32_t y = kCy + Trunc(kR * SinDeg(45.0));
    // The ground cap must be the last chord recorded, after the ground half and the sky cap, so
    // the loop keeps the highest index it meets.
    int32_t last = -1;
    for (int32_t i = 0; i < dc.Count(); ++i) {
        if (dc.At(i).op == plat::DcOp::Chord) {
            last = i;
        }
    }
    ASSERT_GE(last, 0);
    EXPECT_EQ(dc.At(last).brush.colour, EcamBrown);
    EXPECT_TRUE(Same(dc.At(last).start, {kCx - half, y}));
    EXPECT_TRUE(Same(dc.At(last).end, {kCx + half, y}));
    EXPECT_TRUE(HasLine(kBrownEdge, {kCx - half, y}, {kCx + half, y}));
    // The sky cap: from the right end of its chord counter-clockwise to the left, edged in cyan.
    const int32_t sky = dc.Find(plat::DcOp::Chord, dc.Find(plat::DcOp::Chord) + 1);
    EXPECT_EQ(dc.At(sky).brush.colour, kSky);
    // A chord is filled counter-clockwise from start to end. The sky cap therefore starts at its
    // right end and the ground cap at its left; swapping the ends would fill the large remainder
    // of the disc instead.
    EXPECT_TRUE(Same(dc.At(sky).start, {kCx + half, kCy - Trunc(kR * SinDeg(45.0))}));
    EXPECT_TRUE(HasLine(EcamCyan, {kCx - half, kCy - Trunc(kR * SinDeg(45.0))},
                        {kCx + half, kCy - Trunc(kR * SinDeg(45.0))}));
}

TEST_F(Sphere, GroundLineIsLeftOutWhenSwitchedOff)
{
    BallDrawRecord in = Record(0.0);
    // Ten feet gives the ground angle -4.5, so at level pitch the line is 9 sphere degrees below
    // the horizon. That is 16 pixels down, clear of the horizon line, so HasLine cannot match the
    // wrong one.
    in.RadioAltitude = 3.048;
    const int32_t y = kCy + Trunc(kR * SinDeg(9.0));
    const int32_t half = Trunc(CosDeg(-9.0) * 208) / 2;
    DrawOnce(in);
    EXPECT_TRUE(HasLine(EcamWhite, {kCx - half, y}, {kCx + half, y}));
    in.GroundLineOff = 1;
    DrawOnce(in);
    EXPECT_FALSE(HasLine(EcamWhite, {kCx - half, y}, {kCx + half, y}));
}

TEST_F(Sphere, NoseDownWindowKeepsTheTenDegreeLineOfAnEarlierDraw)
{
    // Before any draw the value is already set for a level sphere: the ten-degree line at sphere
    // angle 20 is 35 pixels above the centre.
    const int32_t seeded = ball.GetTenDegreeY();
    EXPECT_EQ(seeded, kCy - Trunc(kR * SinDeg(20.0)));
    // The window's top is 30, so the line at 20 is still drawn and its position is updated: -25 -
    // 20 = -45, or 73 pixels above the centre.
    DrawOnce(Record(-25.0));
    EXPECT_EQ(ball.GetLadderUpper(), 30);
    EXPECT_EQ(ball.GetLadderLower(), -60);
    const int32_t y = kCy + Trunc(kR * SinDeg(-45.0));
    EXPECT_EQ(ball.GetTenDegreeY(), y);
    EXPECT_TRUE(HasLine(EcamWhite, {kCx - 26, y}, {kCx + 26, y}));
    // The window now ends at 10, below the line at 20. The line is not drawn, so the stored
    // position stays that of the earlier draw, and code that reads it gets the older value.
    DrawOnce(Record(-40.0));
    EXPECT_EQ(ball.GetLadderUpper(), 10);
    EXPECT_EQ(ball.GetTenDegreeY(), y);
}

TEST_F(Sphere, RollTurnsThePictureCounterClockwise)
{
    DrawOnce(Record(0.0, 30.0));
    // The right end of the horizon rises.
    const plat::Point right = ball.Project(104.0, 0.0);
    const plat::Point left = ball.Project(-104.0, 0.0);
    EXPECT_LT(right.y, kCy);
    EXPECT_GT(left.y, kCy);
    // Expected values use the same truncated expressions as the projection. In floating point 104
    // x sin 30 can fall just under 52 and truncate to 51, so a literal number would be fragile.
    EXPECT_EQ(right.x, kCx + Trunc(104.0 * CosDeg(30.0)));
    EXPECT_EQ(right.y, kCy - Trunc(104.0 * SinDeg(30.0)));
}

TEST_F(Sphere, StandbyPictureHasNoSymbolsAndNoNumbers)
{
    // Both calls come before the draw: the layout changes the line lengths, and plain mode leaves
    // out the numbers and symbols.
    ball.SetStandbyLayout();
    ball.SetPlainMode();
    BallDrawRecord in;
    in.Pitch = 10.0;
    in.Roll = 0.0;
    in.Dc = &dc;
    dc.Clear();
    ball.DrawStandby(in);
    EXPECT_EQ(ball.GetLongHalfLength(), 27);
    EXPECT_EQ(ball.GetMediumHalfLength(), 13);
    EXPECT_EQ(dc.CountOf(plat::DcOp::Ellipse), 1);
    EXPECT_EQ(dc.CountOf(plat::DcOp::Chord), 1);
    EXPECT_EQ(dc.CountOf(plat::DcOp::TextOut), 0);
    EXPECT_EQ(dc.CountOf(plat::DcOp::Polyline), 0);
    // The fonts are built although no text is drawn, so their presence does not show that numbers
    // were written.
    EXPECT_TRUE(ball.HasFonts());
    EXPECT_EQ(ball.GetLadderUpper(), 45);
    EXPECT_TRUE(Of(plat::DcOp::LineTo, EcamGreen).empty());
    EXPECT_TRUE(Of(plat::DcOp::LineTo, EcamRed).empty());
    EXPECT_TRUE(Of(plat::DcOp::LineTo, EcamYellow).empty());
    // Ticks stand at multiples of S; no short ladder lines.
    for (const plat::DcRecord& r : Of(plat::DcOp::LineTo, EcamWhite)) {
        if (r.from.x == r.to.x) {
            // The heading is left at its default, so the ticks have no offset and each falls on a
            // multiple of 41. The remainder is 0 on the left side as well, as in -82 % 41.
            EXPECT_EQ((r.from.x - kCx) % 41, 0);
        } else {
            const int32_t half = std::abs(r.to.x - r.from.x) / 2;
            // The half-lengths 27 and 13 are ladder lines. The wide one is the horizon, 102 pixels
            // at this pitch.
            EXPECT_TRUE(half == 27 || half == 13 || half >= 100) << half;
        }
    }
    // The last two lines: the cyan chord 45 sphere degrees above and the brown one below, unfilled.
    const int32_t half = Trunc(CosDeg(45.0) * 208) / 2;
    const int32_t dy = Trunc(kR * SinDeg(45.0));
    // The pitch is 10 here, yet both chords are expected at 45 degrees from the centre: they
    // belong to the disc and do not move with the horizon.
    const plat::DcRecord& cyan = dc.At(dc.Count() - 2);
    const plat::DcRecord& brown = dc.At(dc.Count() - 1);
    EXPECT_EQ(cyan.pen.colour, EcamCyan);
    EXPECT_TRUE(Same(cyan.from, {kCx - half, kCy - dy}) && Same(cyan.to, {kCx + half, kCy - dy}));
    EXPECT_EQ(brown.pen.colour, kBrownEdge);
    EXPECT_TRUE(Same(brown.from, {kCx - half, kCy + dy}) && Same(brown.to, {kCx + half, kCy + dy}));
}

TEST_F(Sphere, ModesAreNeverCleared)
{
    ball.SetPlainMode();
    // A PFD draw in plain mode: ground line fixed at -45, no cap, no numbers.
    BallDrawRecord in = Record(0.0);
    // At one metre a normal draw would put the ground line close to the horizon. The fixed -22.5
    // below shows that plain mode ignores the height.
    in.RadioAltitude = 1.0;
    DrawOnce(in);
    EXPECT_DOUBLE_EQ(ball.GetGroundAngle(), -22.5);
    EXPECT_FALSE(ball.IsGroundCapOn());
    EXPECT_FALSE(HasText(" 10"));
    // The second draw shows that drawing does not end plain mode. A sphere that was once set plain
    // stays so, and one that needs numbers has to be another object.
    DrawOnce(in);
    EXPECT_FALSE(HasText(" 10"));
}

TEST_F(Sphere, PitchLimitsAreStoredAsSphereAngles)
{
    ADIBall fresh(PfdLayout());
    EXPECT_EQ(fresh.GetUpperLimit(), 60.0);
    EXPECT_EQ(fresh.GetLowerLimit(), -20.0);
    // Limits are given as pitch and stored doubled, so -15 becomes -30.
    fresh.SetPitchLimits(30.0, -15.0);
    EXPECT_EQ(fresh.GetLowerLimit(), -30.0);
}

TEST_F(Sphere, RegistersOnceUnderItsComponentName)
{
    // The registry is shared by the whole program. It is emptied first so that spheres made by
    // other tests do not count as already registered, and again afterwards so that this test
    // leaves nothing behind.
    ResetRevisionRegistry();
    TempFolder folder;
    const std::string path = folder.Path("config.txt");
    ASSERT_TRUE(OpenConfigReport(path.c_str()));
    {
        ADIBall first(PfdLayout());
        ADIBall second(PfdLayout());
    }
    // The report is closed before it is read back, so that buffered text has reached the file.
    CloseConfigReport();
    ResetRevisionRegistry();
    std::stringstream content;
    content << std::ifstream(path).rdbuf();
    const std::string report = content.str();
    EXPECT_NE(report.find("ADIBall.cpp"), std::string::npos);
    EXPECT_NE(report.find("ADIBall.h"), std::string::npos);
    // Equal first and last positions mean one entry for two spheres. The check needs the one
    // before it, because two failed searches would also be equal.
    EXPECT_EQ(report.find("ADIBall.h"), report.rfind("ADIBall.h"));
}

TEST_F(Sphere, NothingIsDrawnWithoutAContext)
{
    BallDrawRecord in = Record(0.0);
    // Both draws must return before they build fonts, not just before the first drawing call; the
    // font check at the end covers that.
    in.Dc = nullptr;
    ball.Draw(in);
    ball.DrawStandby(in);
    EXPECT_EQ(dc.Count(), 0);
    EXPECT_FALSE(ball.HasFonts());
}

// The operations nothing in the program calls.

TEST_F(Sphere, DefaultSphereIsASquareAtOneHundredWithNoSize)
{
    ADIBall plain;
    EXPECT_EQ(plain.GetDiameter(), 0);
    EXPECT_EQ(plain.GetBox().left, 100);
    EXPECT_EQ(plain.GetBox().top, 100);
    EXPECT_EQ(plain.GetBox().right, 100);
    EXPECT_EQ(plain.GetLongHalfLength(), 0);
    EXPECT_FALSE(plain.HasOwnRollScale());
}

TEST_F(Sphere, SphereFromACentreDrawsItsOwnRollScale)
{
    // This constructor takes the centre and uses a fixed diameter of 180. All three half-lengths
    // are 20, so the kinds of ladder line cannot be told apart by length.
    ADIBall own(200, 150);
    EXPECT_EQ(own.GetDiameter(), 180);
    EXPECT_EQ(own.GetRadius(), 90);
    EXPECT_EQ(own.GetLongHalfLength(), 20);
    EXPECT_EQ(own.GetMediumHalfLength(), 20);
    EXPECT_EQ(own.GetShortHalfLength(), 20);
    EXPECT_TRUE(own.HasOwnRollScale());
    BallDrawRecord in = Record(0.0);
    dc.Clear();
    own.Draw(in);
    int ticks = 0;
    for (const double a : {0.0, 10.0, 20.0, 30.0, 45.0, 60.0, -10.0, -20.0, -30.0, -45.0, -60.0}) {
        // Each tick runs outwards from radius 90 to 93. The angle 0 gives (200, 60) to (200, 57),
        // and a positive angle lands left of the top.
        const plat::Point inner{200 + Trunc(90 * SinDeg(-a)), 150 - Trunc(90 * CosDeg(-a))};
        const plat::Point outer{200 + Trunc(93 * SinDeg(-a)), 150 - Trunc(93 * CosDeg(-a))};
        ticks += HasLine(EcamWhite, inner, outer) ? 1 : 0;
    }
    EXPECT_EQ(ticks, 11);
    // The ladder lines all have half-length 20.
    EXPECT_TRUE(HasLine(EcamWhite, {180, 150 - Trunc(90 * SinDeg(20.0))}, {220, 150 - Trunc(90 * SinDeg(20.0))}));
}

TEST_F(Sphere, IconsAreBlittedCentredWhereTheyBelong)
{
    plat::Bitmap path;
    plat::Bitmap roll;
    plat::Bitmap third;
    ASSERT_TRUE(path.Create(32, 32, EcamGreen));
    ASSERT_TRUE(roll.Create(32, 32, EcamRed));
    ASSERT_TRUE(third.Create(32, 32, EcamCyan));
    // The third icon is stored, but neither the draw nor DrawHook blits it, so the count below
    // stays 0.
    ball.SetThirdIcon(&third);
    DrawOnce(Record(0.0));
    ball.DrawHook();
    EXPECT_EQ(dc.CountOf(plat::DcOp::BitBlt), 0);

    // The sphere keeps the bitmaps' addresses, as the comparisons with &path and &roll show, so a
    // bitmap must live as long as draws may use it.
    ball.SetPathIcon(&path, true);
    ball.SetRollIcon(&roll);
    dc.Clear();
    ball.DrawWithPathAngle(Record(0.0), 10.0);
    ASSERT_EQ(dc.CountOf(plat::DcOp::BitBlt), 2);
    const plat::DcRecord& first = dc.At(dc.Find(plat::DcOp::BitBlt));
    EXPECT_EQ(first.bitmap, &path);
    EXPECT_EQ(first.box.left, kCx - 16);
    // The path icon is centred 10 sphere degrees above the centre: 18 pixels up, and 16 more for
    // half its height.
    EXPECT_EQ(first.box.top, kCy - Trunc(kR * SinDeg(10.0)) - 16);
    EXPECT_EQ(first.box.right - first.box.left, 32);
    const plat::DcRecord& second = dc.At(dc.Find(plat::DcOp::BitBlt, dc.Find(plat::DcOp::BitBlt) + 1));
    EXPECT_EQ(second.bitmap, &roll);
    EXPECT_EQ(second.box.left, kCx - 16);
    // The roll icon is centred on the disc's upper edge, so half of it stands outside the disc.
    EXPECT_EQ(second.box.top, kCy - kR - 16);

    // Disabled: the path icon is kept but not drawn.
    ball.SetPathIcon(&path, false);
    DrawOnce(Record(0.0));
    EXPECT_EQ(dc.CountOf(plat::DcOp::BitBlt), 1);
}

} // namespace
