// The A320-family flap/slat indicator: the angle tables, the track and symbol geometry, the
// retracted picture, the targets, the colours and texts of the fault bits, the scales.
#include "ecam/pages/EcamContextFixture.h"

#include "ecam/a320/A320Flap.h"
#include "ecam/items/EngineGaugeRecords.h"

#include <cmath>
#include <limits>

namespace {

class A320FlapTest : public EcamContextFixture {
protected:
    A320FlapTest()
    {
        flap.SetPlacement(PlacementOf(66, 36, 31, 32, 1.0));
        dc.Clear();
    }
    void Update(const A320FlapRecord& record)
    {
        dc.Clear();
        flap.Update(record);
    }
    static A320FlapRecord Record(float flapAngle, float slatAngle)
    {
        A320FlapRecord r;
        r.FlapAngle = r.FlapTarget = flapAngle;
        r.SlatAngle = r.SlatTarget = slatAngle;
        return r;
    }
    // The colour of the symbol whose track point is the one of the angle; 0 when none was drawn.
    plat::Colour FlapSymbolColour(double angle)
    {
        const plat::Point t = flap.FlapTrackPoint(flap.FlapPercent(angle));
        const auto from = LinesFrom(t);
        return from.empty() ? 0 : from.back().pen.colour;
    }
    plat::Colour SlatSymbolColour(double angle)
    {
        const plat::Point t = flap.SlatTrackPoint(flap.SlatPercent(angle));
        const auto from = LinesFrom(t);
        return from.empty() ? 0 : from.back().pen.colour;
    }
    size_t CountPen(plat::Colour pen) const
    {
        size_t n = 0;
        for (const plat::DcRecord& l : Lines()) {
            n += l.pen.colour == pen ? 1 : 0;
        }
        return n;
    }
    A320Flap flap;
};

TEST_F(A320FlapTest, TheAnglesOfTheTables)
{
    EXPECT_DOUBLE_EQ(flap.FlapPercent(20.0), 50.0);
    EXPECT_DOUBLE_EQ(flap.FlapSymbolAngle(50.0), -150.0);
    EXPECT_DOUBLE_EQ(flap.FlapTrackAngle(50.0), 110.0);
    const double slat = flap.SlatPercent(22.0);
    EXPECT_NEAR(slat, 81.48, 0.005);
    EXPECT_NEAR(flap.SlatSymbolAngle(slat), 131.11, 0.005);
    EXPECT_NEAR(flap.SlatTrackAngle(slat), -126.52, 0.005);
    // Beyond full scale the table ends hold.
    EXPECT_DOUBLE_EQ(flap.FlapTrackAngle(flap.FlapPercent(60.0)), 88.0);
    EXPECT_DOUBLE_EQ(flap.SlatSymbolAngle(flap.SlatPercent(40.0)), 145.0);
    EXPECT_DOUBLE_EQ(flap.SlatTrackAngle(-10.0), -179.0);
}

TEST_F(A320FlapTest, TheTrackPointOfTheRetractedFlap)
{
    EXPECT_EQ(flap.GetRadius(), 83);
    EXPECT_EQ(flap.GetSymbolSize(), 25);
    // 248 x 256 pixels at (528, 288).
    EXPECT_EQ(flap.GetSlatPivot(), (plat::Point{614, 472}));
    EXPECT_EQ(flap.GetFlapPivot(), (plat::Point{694, 472}));
    const plat::Point t = flap.FlapTrackPoint(0.0);
    EXPECT_EQ(t.x - flap.GetFlapPivot().x, 1);
    EXPECT_EQ(t.y - flap.GetFlapPivot().y, -82);
    // Angles beyond full scale draw at 100 %.
    EXPECT_EQ(flap.FlapTrackPoint(flap.FlapPercent(55.0)), flap.FlapTrackPoint(100.0));
}

TEST_F(A320FlapTest, RetractedSurfacesShowOnlyTheWingRootAndTheSymbols)
{
    const plat::Colour grey = PenColourOf(EcamLightGrey);
    const plat::Colour green = PenColourOf(EcamGreen);
    Update(Record(0.05f, 0.0f));
    EXPECT_TRUE(Texts().empty());
    // Four grey lines outline the root, six green ones draw the retracted symbols; no white
    // detent squares.
    EXPECT_EQ(CountPen(grey), 4u);
    EXPECT_EQ(CountPen(green), 6u);
    for (const plat::DcRecord& f : All(plat::DcOp::FillRect)) {
        EXPECT_NE(f.brush.colour, EcamWhite);
    }
    // NaN counts as retracted.
    Update(Record(std::numeric_limits<float>::quiet_NaN(), 0.0f));
    EXPECT_TRUE(Texts().empty());
}

TEST_F(A320FlapTest, TheTargetsShowFromOneDegreeApart)
{
    const plat::Colour blue = PenColourOf(EcamBlue);
    A320FlapRecord r = Record(20.0f, 22.0f);
    r.FlapTarget = 20.9f;
    r.SlatTarget = 21.1f;
    Update(r);
    EXPECT_EQ(CountPen(blue), 0u);
    r.FlapTarget = 21.0f;
    Update(r);
    EXPECT_EQ(CountPen(blue), 3u);
    EXPECT_EQ(FlapSymbolColour(21.0), blue);
    r.SlatTarget = 27.0f;
    Update(r);
    EXPECT_EQ(CountPen(blue), 6u);
}

TEST_F(A320FlapTest, TheFaultBitsColourTheSurfacesAndChooseTheText)
{
    const plat::Colour green = PenColourOf(EcamGreen);
    const plat::Colour amber = PenColourOf(EcamAmber);
    A320FlapRecord r = Record(10.0f, 18.0f);
    r.ConfigurationCode = 16;
    Update(r);
    EXPECT_EQ(Text("1+F").textColour, EcamGreen);
    EXPECT_EQ(Text("FLAP").textColour, EcamCyan);
    EXPECT_EQ(Text("S").textColour, EcamGreen);
    EXPECT_EQ(FlapSymbolColour(10.0), green);
    // Alpha lock with the slat lock: the slat stays green, "A LOCKED" flashes cyan.
    r.FaultBits = AlphaLockBit | SlatLockedBit;
    r.FlashPhase = 1;
    Update(r);
    EXPECT_EQ(SlatSymbolColour(18.0), green);
    EXPECT_EQ(Text("A LOCKED").textColour, EcamCyan);
    r.FlashPhase = 0;
    Update(r);
    EXPECT_TRUE(HasText("        "));
    EXPECT_FALSE(HasText("A LOCKED"));
    // The slat lock alone: amber slat, "S LOCKED".
    r.FaultBits = SlatLockedBit;
    Update(r);
    EXPECT_EQ(SlatSymbolColour(18.0), amber);
    EXPECT_EQ(Text("S LOCKED").textColour, EcamAmber);
    // Flap relief over everything, with an amber flap.
    r.FaultBits = FlapReliefBit | AlphaLockBit | SlatLockedBit | FlapLockedBit;
    Update(r);
    EXPECT_EQ(Text("F RELIEF").textColour, EcamAmber);
    EXPECT_EQ(FlapSymbolColour(10.0), amber);
    r.FaultBits = FlapLockedBit;
    Update(r);
    EXPECT_EQ(Text("F LOCKED").textColour, EcamAmber);
    // Flap fault: amber "FLAP" and "F"; the white flag otherwise.
    r.FaultBits = FlapAmberBit;
    Update(r);
    EXPECT_EQ(Text("FLAP").textColour, EcamAmber);
    EXPECT_EQ(Text("F").textColour, EcamAmber);
    r.FaultBits = 0;
    r.FlapWhite = 1;
    Update(r);
    EXPECT_EQ(Text("FLAP").textColour, EcamWhite);
}

TEST_F(A320FlapTest, TheConfigurationTexts)
{
    const struct {
        uint32_t code;
        const char* text;
        plat::Colour colour;
    } kCases[] = {{2, " 1", EcamGreen}, {5, "FULL", EcamGreen},  {10, " 0", EcamCyan}, {15, "FULL", EcamCyan},
                  {17, "2 A", EcamGreen}, {0, " ", EcamBlack}, {11, " ", EcamBlack}, {0xFFFFFFFFu, " ", EcamBlack}};
    for (const auto& c : kCases) {
        A320FlapRecord r = Record(10.0f, 18.0f);
        r.ConfigurationCode = c.code;
        Update(r);
        EXPECT_EQ(Text(c.text).textColour, c.colour) << c.code;
    }
}

TEST_F(A320FlapTest, TheTrackRunsThroughThePassedSquares)
{
    const plat::Colour green = PenColourOf(EcamGreen);
    // Flap 20 degrees: below squares 1 and 2 (25 and 37.5 %), level with square 3 (50 %).
    Update(Record(20.0f, 0.0f));
    const plat::Rect& s2 = flap.GetFlapSquare(1);
    const plat::Rect& s3 = flap.GetFlapSquare(2);
    bool fromSquare2 = false;
    bool fromSquare3 = false;
    for (const plat::DcRecord& l : Lines()) {
        fromSquare2 = fromSquare2 || (l.from == plat::Point{s2.right, s2.bottom} && l.pen.colour == green);
        fromSquare3 = fromSquare3 || (l.from == plat::Point{s3.right, s3.bottom} && l.pen.colour == green);
    }
    EXPECT_TRUE(fromSquare2 || fromSquare3);
    // At 5 degrees or less no square counts as passed: one line from the retracted tip.
    Update(Record(4.0f, 0.0f));
    const plat::Rect& s1 = flap.GetFlapSquare(0);
    for (const plat::DcRecord& l : Lines()) {
        EXPECT_FALSE(l.from == (plat::Point{s1.left, s1.bottom}));
    }
    // The detent squares: four flap and three slat squares in white.
    size_t white = 0;
    Update(Record(20.0f, 22.0f));
    for (const plat::DcRecord& f : All(plat::DcOp::FillRect)) {
        white += f.brush.colour == EcamWhite ? 1 : 0;
    }
    EXPECT_EQ(white, 7u);
}

TEST_F(A320FlapTest, TheA321ScaleBeforePlacement)
{
    A320Flap a321;
    a321.SetScaleForAircraft(11);
    a321.SetPlacement(PlacementOf(66, 36, 31, 32, 1.0));
    EXPECT_DOUBLE_EQ(a321.FlapPercent(25.0), 100.0);
    const double kA321[] = {40, 56, 84, 100};
    const double kDefault[] = {25, 37.5, 50, 100};
    for (int i = 0; i < A320Flap::kDetents; ++i) {
        EXPECT_DOUBLE_EQ(a321.GetFlapDetent(i), kA321[i]) << i;
    }
    const plat::Point t = a321.FlapTrackPoint(40.0);
    EXPECT_EQ(a321.GetFlapSquare(0), (plat::Rect{t.x - 3, t.y - 3, t.x + 3, t.y + 3}));
    a321.SetScaleForAircraft(12);
    EXPECT_DOUBLE_EQ(a321.FlapPercent(40.0), 100.0);
    for (int i = 0; i < A320Flap::kDetents; ++i) {
        EXPECT_DOUBLE_EQ(a321.GetFlapDetent(i), kDefault[i]) << i;
    }
    EXPECT_NEAR(a321.GetSlatDetent(1), 81.48, 0.005);
}

TEST_F(A320FlapTest, ThePreviousAnglesAreKept)
{
    Update(Record(12.0f, 3.0f));
    EXPECT_DOUBLE_EQ(flap.GetPreviousFlapAngle(), 12.0);
    EXPECT_DOUBLE_EQ(flap.GetPreviousSlatAngle(), 3.0);
}

TEST_F(A320FlapTest, HostValuesOutOfRangeDrawNoWildPoints)
{
    const float kValues[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                             -std::numeric_limits<float>::infinity(), 3e38f, -3e38f, 1e-30f};
    for (const float a : kValues) {
        for (const float b : kValues) {
            A320FlapRecord r = Record(a, b);
            r.FlapTarget = b;
            r.SlatTarget = a;
            r.FaultBits = 0xFF;
            Update(r);
            for (const plat::DcRecord& l : Lines()) {
                EXPECT_LT(std::abs(l.from.x - 650), 400);
                EXPECT_LT(std::abs(l.to.y - 400), 400);
            }
        }
    }
}

} // namespace
