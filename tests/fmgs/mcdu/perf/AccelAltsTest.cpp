/*
 * Tests the thrust reduction, acceleration and engine-out acceleration altitudes of a PERF page:
 * their defaults, the limits put on entries and the text drawn. Entries go in as scratchpad text
 * through ProcessEntries, which leaves its results in the record in metres; the tests read them
 * back in feet. The display tests write altitudes straight into the record, so no limits apply to
 * them. SetContext must come before any other use of the object.
 */
#include "fmgs/mcdu/PerfPageKit.h"

#include "fmgs/mcdu/perf/AccelAlts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

constexpr double kFt = CMcduBasePage::kFeetToMetres;

class AccelAltsTest : public PerfPageKit {
protected:
    void SetUp() override
    {
        PerfPageKit::SetUp();
        shared->aircraftState.AccelAltitudeCap = 410.0;  // FL410: above every limit
        record->OriginElevationValid = 1;
        record->OriginElevation = 1000.0 * kFt;
        ASSERT_TRUE(alts.SetContext(AccelAltsContext{record.get(), 0, shared.Get(), 0})) << alts.GetErrorText();
        alts.ResetPage();
        // A cycle without an entry lets the object take up the 1000 ft origin, so each test starts
        // from that origin's limits and defaults.
        alts.ProcessEntries(false, false, "");
        ClearScreen();
    }
    void Enter5L(const char* text) { alts.ProcessEntries(true, false, text); }
    void Enter5R(const char* text) { alts.ProcessEntries(false, true, text); }
    // Altitudes pass through metres as doubles, so they are rounded to whole feet before an exact
    // comparison.
    static double Feet(double metres) { return std::round(metres / kFt); }
    double ThrRed() const { return Feet(record->TakeOffThrRedAltitude); }
    double Acc() const { return Feet(record->TakeOffAccAltitude); }
    double EngOutAcc() const { return Feet(record->TakeOffEngOutAccAltitude); }

    AccelAlts alts{AccelAlts::kTakeOffMode};
};

TEST_F(AccelAltsTest, LimitsFollowTheOriginAndANewOriginMovesAllThree)
{
    // The minimum is 400 ft above the origin, 1000 + 400 = 1400, and the defaults are 1500 ft
    // above it, 1000 + 1500 = 2500. An origin at 3000 ft therefore gives 4500 below.
    EXPECT_DOUBLE_EQ(Feet(alts.MinimumAltitude), 1400.0);
    EXPECT_DOUBLE_EQ(Feet(alts.MaximumAltitude), 32000.0);
    EXPECT_EQ(ThrRed(), 2500.0);
    EXPECT_EQ(Acc(), 2500.0);
    EXPECT_EQ(EngOutAcc(), 2500.0);

    record->OriginElevation = 3000.0 * kFt;
    alts.ProcessEntries(false, false, "");
    EXPECT_EQ(ThrRed(), 4500.0);
    EXPECT_EQ(EngOutAcc(), 4500.0);
    EXPECT_EQ(alts.ElevationChanged, 1);
    // The change is reported for one cycle only; with the elevation unchanged the flag drops
    // again.
    alts.ProcessEntries(false, false, "");
    EXPECT_EQ(alts.ElevationChanged, 0);
}

TEST_F(AccelAltsTest, ThrRedAccEntriesAreClampedNeverRefused)
{
    struct Case {
        const char* Before;  // entered first, or null
        const char* Entry;
        double ThrRed, Acc;
        uint8_t ThrRedEntered, AccEntered;
    };
    // An entry without a slash sets both flags: 40000 gives 32000 twice with both at 1. An
    // altitude moved only by the limits does not count as entered, as ACC shows after 1800/ABC.
    const Case cases[] = {
        {nullptr, "800/3000", 1400, 3000, 1, 1},
        {"/3000", "4000", 4000, 4000, 1, 1},         // ACC pulled up with THR RED
        {"3000", "/1000", 3000, 3000, 1, 1},         // ACC not below THR RED
        {nullptr, "ABC/3500", 1500, 3500, 0, 1},     // a refused THR RED part lets ACC through
        {nullptr, "1800/ABC", 1800, 1800, 1, 0},     // ACC raised by the limits, not entered
        {nullptr, "40000", 32000, 32000, 1, 1},      // the maximum
        {nullptr, "50000", 1500, 1500, 0, 0},        // refused by the parser above 41001 ft
        {"3000/4000", "CLR", 1500, 1500, 0, 0},      // 1500 ft flat, raised to the minimum by the limits
    };
    for (const Case& c : cases) {
        alts.ResetPage();  // 1500 ft flat: the origin has not moved since the last cycle
        alts.ProcessEntries(false, false, "");
        if (c.Before != nullptr) {
            Enter5L(c.Before);
        }
        // Read after the preparing entry and compared at the end, because a 5L entry must leave
        // the engine-out altitude alone.
        const double engOut = EngOutAcc();
        Enter5L(c.Entry);
        EXPECT_EQ(ThrRed(), c.ThrRed < 1400 ? 1400 : c.ThrRed) << c.Entry;
        EXPECT_EQ(Acc(), c.Acc < 1400 ? 1400 : c.Acc) << c.Entry;
        EXPECT_EQ(record->TakeOffThrRedEntered, c.ThrRedEntered) << c.Entry;
        EXPECT_EQ(record->TakeOffAccEntered, c.AccEntered) << c.Entry;
        EXPECT_EQ(EngOutAcc(), engOut) << c.Entry;
    }
}

TEST_F(AccelAltsTest, EngOutAccIsNotBelowThrRedAndClrDoesNothing)
{
    Enter5L("3000");
    // 2000 lies below the 3000 ft THR RED, so it is raised to 3000 but still counts as entered.
    Enter5R("2000");
    EXPECT_EQ(EngOutAcc(), 3000.0);
    EXPECT_EQ(record->TakeOffEngOutAccEntered, 1);
    Enter5R("5000");
    Enter5R("CLR");
    EXPECT_EQ(EngOutAcc(), 5000.0);
}

TEST_F(AccelAltsTest, TheCapBoundsThrRedAndAccInTakeOffModeOnly)
{
    shared->aircraftState.AccelAltitudeCap = 0.0;  // the host not writing it
    Enter5L("3000/4000");
    // The minimum wins over the cap: a cap of 0 pulls both down, and the limit 400 ft above the
    // origin holds them at 1400.
    EXPECT_EQ(ThrRed(), 1400.0);
    EXPECT_EQ(Acc(), 1400.0);
    alts.ProcessEntries(false, false, "");
    EXPECT_EQ(ThrRed(), 1400.0);

    // The cap is in hundreds of feet, so 30 brings both 5000 and 6000 down to 3000.
    shared->aircraftState.AccelAltitudeCap = 30.0;  // 3000 ft
    Enter5L("5000/6000");
    EXPECT_EQ(ThrRed(), 3000.0);
    EXPECT_EQ(Acc(), 3000.0);

    // A cap that is not a number bounds nothing, and the entry stands as typed.
    shared->aircraftState.AccelAltitudeCap = std::numeric_limits<double>::quiet_NaN();
    Enter5L("5000/6000");
    EXPECT_EQ(ThrRed(), 5000.0);
    EXPECT_EQ(Acc(), 6000.0);

    AccelAlts goAround(AccelAlts::kGoAroundMode);
    ASSERT_TRUE(goAround.SetContext(AccelAltsContext{record.get(), 0, shared.Get(), 0}));
    goAround.ResetPage();
    // The same zero cap has no effect in go-around mode, where the minimum comes from the
    // destination: 500 + 400 = 900.
    shared->aircraftState.AccelAltitudeCap = 0.0;
    record->DestinationElevation = 500.0 * kFt;
    goAround.ProcessEntries(true, false, "3000");
    EXPECT_EQ(Feet(record->GoAroundThrRedAltitude), 3000.0);
    EXPECT_EQ(Feet(goAround.MinimumAltitude), 900.0);
}

TEST_F(AccelAltsTest, TheAccTextFollowsTheThrRedText)
{
    struct Case {
        double ThrRed;
        const char* Shown;
    };
    // The altitude is cut down to tens, so 999 shows as 990. ACC follows the slash directly, and
    // its column moves with the length of the THR RED text; a THR RED of zero shows dashes.
    for (const Case& c : {Case{999.0, "990/2500"}, Case{1000.0, "1000/2500"}, Case{10000.0, "10000/2500"},
                          Case{0.0, "---/2500"}}) {
        // Without this, the end of a longer text from the previous case could remain behind a
        // shorter one.
        ClearScreen();
        record->TakeOffThrRedAltitude = c.ThrRed * kFt;
        alts.ShowThrRedAcc();
        EXPECT_EQ(Data(4, 0, static_cast<int>(std::strlen(c.Shown))), c.Shown) << c.ThrRed;
    }
    // With no ACC altitude the whole field turns to small dashes, whatever THR RED holds.
    record->TakeOffAccAltitude = 0.0;
    alts.ShowThrRedAcc();
    EXPECT_EQ(Data(4, 0, 7), "-------");
    EXPECT_FALSE(Screen().Data[4].LargeAt(0));
}

TEST_F(AccelAltsTest, EngOutAccRightAlignedAndBlankOnTheSecondaryPlan)
{
    Enter5R("12000");
    alts.ShowEngOutAcc();
    EXPECT_EQ(Data(4, 19, 5), "12000");
    EXPECT_TRUE(Screen().Data[4].LargeAt(19));
    record->TakeOffEngOutAccAltitude = 900.0 * kFt;
    alts.ShowEngOutAcc();
    EXPECT_EQ(Data(4, 19, 5), "12900");  // 900 starts at column 21 over the old text

    AccelAlts sec(AccelAlts::kTakeOffMode);
    // The second value of the context selects the plan; 1 is the secondary one.
    ASSERT_TRUE(sec.SetContext(AccelAltsContext{record.get(), 1, shared.Get(), 0}));
    ClearScreen();
    sec.ShowEngOutAcc();
    EXPECT_EQ(Data(4, 13, 11), std::string(11, ' '));
    EXPECT_EQ(Label(4, 13, 11), std::string(11, ' '));
    // Written blanks and untouched cells read alike as text, so the colour is what tells them
    // apart.
    EXPECT_NE(Screen().Data[4].ColourAt(13), 0);  // written, not left empty
}

} // namespace
