// The flap/slat indication: tracks, transit offsets, configuration texts, lock legends and the
// one-frame lag of the lock colours.
#include "EngineItemFixture.h"

#include "ecam/items/FlapSlatDisplay.h"

#include <cmath>

namespace {

using plat::DcOp;
using plat::Point;

class FlapSlatDisplayTest : public EngineItemFixture {
protected:
    // 336 x 96 pixels at (0, 0).
    FlapSlatDisplayTest()
    {
        flaps.SetPlacement(PlacementOf(0, 0, 42, 12, 1.0));
        dc.Clear();
    }
    static FlapSlatRecord Record(int32_t code, uint8_t bits = 0)
    {
        FlapSlatRecord r;
        r.ConfigurationCode = code;
        r.AlertBits = bits;
        r.FlashPhase = 1;
        return r;
    }
    FlapSlatDisplay flaps;
};

TEST_F(FlapSlatDisplayTest, TrackPercentagesAndEnds)
{
    EXPECT_EQ(flaps.GetSlatLower(), (Point{67, 38}));
    EXPECT_EQ(flaps.GetSlatRoot(), (Point{140, 19}));
    EXPECT_EQ(flaps.GetFlapLower(), (Point{302, 48}));
    EXPECT_EQ(flaps.GetFlapRoot(), (Point{168, 19}));
    EXPECT_DOUBLE_EQ(FlapSlatDisplay::FlapPercent(32), 100.0);
    EXPECT_DOUBLE_EQ(FlapSlatDisplay::FlapPercent(16), 6.25);
    EXPECT_EQ(flaps.FlapTrackPoint(FlapSlatDisplay::FlapPercent(32)), flaps.GetFlapLower());
    EXPECT_EQ(flaps.SlatTrackPoint(0), flaps.GetSlatRoot());
    // Beyond 32 degrees the point runs on along the same line.
    const Point beyond = flaps.FlapTrackPoint(FlapSlatDisplay::FlapPercent(36));
    EXPECT_GT(beyond.x, 302);
    EXPECT_NEAR((beyond.y - 19.0) / (beyond.x - 168.0), 29.0 / 134.0, 0.01);
}

TEST_F(FlapSlatDisplayTest, TransitOffsetsFromFivePercent)
{
    const struct {
        double percent;
        bool lineMoved;
        bool symbolMoved;
    } cases[] = {{4.9, false, false}, {5.0, true, false}, {5.1, true, true}};
    for (const auto& c : cases) {
        dc.Clear();
        flaps.DrawSlatLine(c.percent, EcamGreen);
        const Point end = flaps.SlatTrackPoint(c.percent);
        const Point moved{end.x - 20, end.y + 10};
        EXPECT_EQ(Lines().at(0).to, c.lineMoved ? moved : end) << c.percent;
        dc.Clear();
        flaps.DrawSlatSymbol(c.percent, EcamGreen);
        EXPECT_EQ(Lines().at(0).from, c.symbolMoved ? moved : end) << c.percent;
    }
}

TEST_F(FlapSlatDisplayTest, ConfigurationTexts)
{
    const struct {
        int32_t code;
        const char* text;
        plat::Colour colour;
    } cases[] = {{2, " 1", EcamGreen}, {5, "FULL", EcamGreen}, {10, " 0", EcamCyan}, {15, "FULL", EcamCyan},
                 {16, "1+F", EcamGreen}, {17, "2 A", EcamGreen}};
    for (const auto& c : cases) {
        dc.Clear();
        flaps.Draw(Record(c.code));
        EXPECT_EQ(Text(c.text).textColour, c.colour) << c.code;
        EXPECT_EQ(Text(c.text).font.height, -kFont213) << c.code;
    }
}

TEST_F(FlapSlatDisplayTest, CodeElevenShowsNoTextAndTheSelectionAtZero)
{
    flaps.Draw(Record(11));
    dc.Clear();
    FlapSlatRecord r = Record(11);
    r.SelectedFlapAngle = 20;
    r.SelectedSlatAngle = 20;
    flaps.Draw(r);
    EXPECT_TRUE(HasText(" ") && HasText("   S") && HasText("F"));
    // The blue flap line ends at the root's 0 % point: the surface draws blue with its cyan pens.
    EXPECT_TRUE(HasLine(168, 19, 168, 19));
    EXPECT_EQ(CountLines(EcamCyan), 4u + 1u + 4u + 1u);
}

TEST_F(FlapSlatDisplayTest, AlphaLockWinsOverSlatLockAndFlashesAsBlank)
{
    flaps.Draw(Record(3, AlphaLockBit | SlatLockedBit));
    EXPECT_TRUE(HasText("A LOCKED"));
    EXPECT_FALSE(HasText("S LOCKED"));
    EXPECT_TRUE(flaps.IsSlatUnlocked());
    FlapSlatRecord r = Record(3, AlphaLockBit | FlapReliefBit);
    r.FlashPhase = 0;
    dc.Clear();
    flaps.Draw(r);
    EXPECT_FALSE(HasText("A LOCKED") || HasText("F RELIEF"));
    EXPECT_TRUE(HasText(" "));
}

TEST_F(FlapSlatDisplayTest, SlatLockTurnsTheSymbolAmberOneFrameLater)
{
    FlapSlatRecord r = Record(12, SlatLockedBit);
    r.SelectedSlatAngle = 20;
    r.SlatAngle = 10;
    flaps.Draw(r);
    EXPECT_EQ(Text("S LOCKED").textColour, EcamAmber);
    EXPECT_FALSE(flaps.IsSlatUnlocked());
    // Drawn green in the frame that shows the lock, and without its blue selection already.
    EXPECT_EQ(CountLines(EcamAmber), 0u);
    dc.Clear();
    flaps.Draw(r);
    EXPECT_EQ(CountLines(EcamAmber), 4u + 1u);
    // The blue flap symbol and line remain; no blue slat.
    EXPECT_EQ(CountLines(EcamCyan), 4u + 1u);
    // An unlocked frame clears the lock again.
    dc.Clear();
    flaps.Draw(Record(12));
    EXPECT_TRUE(flaps.IsSlatUnlocked());
}

TEST_F(FlapSlatDisplayTest, DotsAreDrawnNormalised)
{
    flaps.Draw(Record(3));
    const std::vector<plat::DcRecord> dots = All(DcOp::FillRect);
    ASSERT_EQ(dots.size(), 7u);
    for (const plat::DcRecord& d : dots) {
        EXPECT_LT(d.box.left, d.box.right);
        EXPECT_LT(d.box.top, d.box.bottom);
    }
    // s(-5) is -4 and s(-15) -14 at scale 1: the slat dot spans P.x - 24 to P.x - 34, normalised.
    const Point p = flaps.SlatTrackPoint(FlapSlatDisplay::SlatPercent(18));
    EXPECT_EQ(dots[0].box, (plat::Rect{p.x - 34, p.y + 17, p.x - 24, p.y + 25}));
}

TEST_F(FlapSlatDisplayTest, UnplacedDrawsNothing)
{
    FlapSlatDisplay loose;
    loose.Draw(Record(3));
    EXPECT_EQ(dc.Count(), 0);
}

} // namespace
