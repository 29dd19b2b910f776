/*
 * Drives the control-law base class through its member functions and compares the results with
 * fixed numbers. A probe type opens the law's internal state, so a test sets airspeed, attitude,
 * references or flags directly, calls a function and reads back both the result and the state it
 * left. Limit flags, the protection flag, integrators and references carry over between calls, so
 * a table that must start clean builds a new law for each row. The last test works on process-wide
 * revision data instead and resets it around its checks.
 */
#include "fcc/BaseClaw.h"

#include "fcc/A320_AileronNormal.h"
#include "fcc/A320_PitchAlternate.h"
#include "fcc/A320_PitchDirect.h"
#include "fcc/A320_PitchNormal.h"
#include "fcc/A320_RollAlternate.h"
#include "fcc/StabCLaw.h"

#include "base/text/CRevisionGroup.h"
#include "base/text/ConfigControl.h"

#include "ClawTest.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using claw_test::kTolerance;
using BaseClawTestProbe = claw_test::ClawProbe<BaseClaw>;

// With V in metres per second, the first gain is 1.1 - 0.003 V held within 0.1 and 0.8, so 150
// gives 0.65. The roll gain is 1 - 0.005 V with a floor of 0.1, so 60 gives 0.7. The direct-law
// gain falls by 2 over 44 m/s to reach 1.0 at 190 kt, then drops straight to 0.5 above 300 kt.
TEST(BaseClaw, SpeedGainsByAirspeed)
{
    // Rows sit close to each break. Exactly 300 kt still gives a direct-law gain of 1.0, and
    // 154.34, just above it, gives 0.5.
    const struct {
        double airspeed;
        double speed, direct, roll;
    } kCases[] = {
        {0.0, 0.8, 3.0, 1.0},
        {60.0, 0.8, 2.7156668337835503, 0.7},
        {97.7, 0.8, 1.0020304701471867, 0.5115},
        {97.74467034323811, 0.8, 1.0, 0.5112766482838094},  // 190 kt
        {128.61140834636595, 0.7141657749609023, 1.0, 0.3569429582681703},  // 250 kt
        {150.0, 0.6500000000000001, 1.0, 0.25},
        {154.33369001563915, 0.6369989299530826, 1.0, 0.22833154992180427},  // 300 kt
        {154.34, 0.6369800000000001, 0.5, 0.2283},
        {180.0, 0.56, 0.5, 0.1},
        {400.0, 0.1, 0.5, 0.1},
    };
    for (const auto& c : kCases) {
        BaseClawTestProbe law;
        law.airspeed = c.airspeed;
        EXPECT_NEAR(law.GetSpeedGain(), c.speed, kTolerance) << c.airspeed;
        EXPECT_NEAR(law.GetDirectLawSpeedGain(), c.direct, kTolerance) << c.airspeed;
        EXPECT_NEAR(law.GetRollSpeedGain(), c.roll, kTolerance) << c.airspeed;
    }
}

TEST(BaseClaw, UnitGainIsOneWhateverItsArguments)
{
    BaseClawTestProbe law;
    EXPECT_EQ(law.GetUnitGain(0.0, 0.0, 0.0), 1.0);
    EXPECT_EQ(law.GetUnitGain(0.2, -7.0, 1000.0), 1.0);
}

// The gain is 12 minus the size of the rate, held within 0 and 1: 11.5 either way leaves 0.5, and
// 40 gives 0, not a negative gain.
TEST(BaseClaw, PitchRateLimitGain)
{
    const struct {
        double rate, gain;
    } kCases[] = {{0.0, 1.0}, {11.0, 1.0}, {11.5, 0.5}, {-11.5, 0.5}, {12.0, 0.0}, {-12.0, 0.0}, {40.0, 0.0}};
    for (const auto& c : kCases) {
        BaseClawTestProbe law;
        law.pitchRate = c.rate;
        EXPECT_NEAR(law.GetPitchRateLimitGain(), c.gain, kTolerance) << c.rate;
    }
}

// The sign of the command picks the limit that counts, and the gain is the distance left to it
// divided by 5, held within 0 and 1. At 28 degrees a positive command gets (30 - 28) / 5 = 0.4,
// while a negative one leads away from that limit and keeps 1.0.
TEST(BaseClaw, AttitudeLimitGain)
{
    const struct {
        bool lawLimit;
        double attitude, command, gain;
    } kCases[] = {
        {true, 28.0, 0.5, 0.4},  {true, 30.0, 0.5, 0.0},  {true, 35.0, 0.5, 0.0},  {true, 28.0, -0.5, 1.0},
        {true, 0.0, 0.5, 1.0},   {true, -12.0, -0.5, 0.6}, {true, -15.0, -0.5, 0.0}, {true, -12.0, 0.5, 1.0},
        // Without the flag the lower limit is -4 degrees.
        {false, -2.0, -0.5, 0.4}, {false, 0.0, -0.5, 0.8}, {false, -4.0, -0.5, 0.0}, {false, -12.0, -0.5, 0.0},
        {false, 28.0, 0.5, 0.4},
    };
    for (const auto& c : kCases) {
        BaseClawTestProbe law;
        law.pitchAttitude = c.attitude;
        EXPECT_NEAR(law.GetAttitudeLimitGain(c.lawLimit, c.command), c.gain, kTolerance)
            << c.lawLimit << " " << c.attitude << " " << c.command;
    }
    // The gains show the lower limit only through the division, as in (-2 + 4) / 5 = 0.4, so it is
    // also read directly.
    BaseClawTestProbe law;
    EXPECT_EQ(law.GetLowerAttitudeLimit(true), -15.0);
    EXPECT_EQ(law.GetLowerAttitudeLimit(false), -4.0);
}

// The band is taken off the size of the command, so the output leaves zero without a step at the
// edge: 0.5 with a band of 0.01 gives 0.49.
TEST(BaseClaw, DeadBandShaping)
{
    const struct {
        double command, band, shaped;
    } kCases[] = {
        {0.005, 0.01, 0.0}, {-0.005, 0.01, 0.0}, {0.01, 0.01, 0.0}, {-0.01, 0.01, 0.0},
        {0.5, 0.01, 0.49},  {-0.5, 0.01, -0.49}, {0.0, 0.0, 0.0},   {-0.3, 0.0, -0.3},
    };
    for (const auto& c : kCases) {
        EXPECT_NEAR(BaseClaw::ShapeByDeadBand(c.command, c.band), c.shaped, kTolerance) << c.command;
    }
}

// The result is pitch rate times cos(bank) minus yaw rate times sin(bank), with the bank in
// degrees: 2 * 0.8660 - 1 * 0.5 = 1.2321. With wings level the yaw rate drops out.
TEST(BaseClaw, PitchAttitudeRateResolvesThroughTheBank)
{
    BaseClawTestProbe law;
    law.pitchRate = 2.0;
    law.yawRate = 1.0;
    law.bankAngle = 30.0;
    EXPECT_NEAR(law.GetPitchAttitudeRate(), 1.2320508075688774, kTolerance);
    law.bankAngle = 0.0;
    EXPECT_NEAR(law.GetPitchAttitudeRate(), 2.0, kTolerance);
}

// Equality with the first threshold still counts as neutral, on both sides of centre. There the
// error is reference minus attitude, 3 - 1 = 2; beyond it the error is 0.
TEST(BaseClaw, ExactlyStickThresholdOneIsNeutral)
{
    BaseClawTestProbe law;
    law.attitudeReference1 = 3.0;
    law.pitchAttitude = 1.0;
    EXPECT_NEAR(law.GetAttitudeError(0.001), 2.0, kTolerance);
    EXPECT_NEAR(law.GetAttitudeError(-0.001), 2.0, kTolerance);
    EXPECT_EQ(law.GetAttitudeError(0.0011), 0.0);
    // The first value decides here: 0.1001 is no longer neutral although it lies below the second
    // value, 0.2.
    law.SetStickThresholds(0.1, 0.2);
    EXPECT_NEAR(law.GetAttitudeError(0.1), 2.0, kTolerance);
    EXPECT_EQ(law.GetAttitudeError(0.1001), 0.0);
}

// The raw errors are 20 + 20 = 40 and -15 - 20 = -35, so both are cut to 30 in size.
TEST(BaseClaw, AttitudeErrorIsLimitedAndHeldOffByTheUpperLimit)
{
    BaseClawTestProbe law;
    law.attitudeReference1 = 20.0;
    law.pitchAttitude = -20.0;
    EXPECT_EQ(law.GetAttitudeError(0.0), 30.0);
    law.attitudeReference1 = -15.0;
    law.pitchAttitude = 20.0;
    EXPECT_EQ(law.GetAttitudeError(0.0), -30.0);
    // The flag forces the error to 0, and the member is written too, so it agrees with the
    // returned value.
    law.upperLimitFlag = 1;
    EXPECT_EQ(law.GetAttitudeError(0.0), 0.0);
    EXPECT_EQ(law.attitudeError, 0.0);
}

// A null record and one with -1 in entry 4 are treated alike. The protection stays off, and the
// upper limit then lets 5.0 past a limit of 1.0 without raising its flag or storing the limit.
TEST(BaseClaw, AlphaSpeedsNotComputedDisableTheUpperLimit)
{
    const AlphaSpeedRecord notComputed = claw_test::SpeedsWithEntry4(-1.0);
    // The cast gives both list elements one type; with a bare nullptr the type of the braced list
    // could not be deduced.
    for (const AlphaSpeedRecord* record : {&notComputed, static_cast<const AlphaSpeedRecord*>(nullptr)}) {
        BaseClawTestProbe law;
        law.airspeed = 50.0;
        law.SetSpeedTrend(2.0);
        EXPECT_EQ(law.GetLowSpeedTerm(0.1, record), 0.0);
        EXPECT_EQ(law.lowSpeedTerm, 0.0);
        EXPECT_EQ(law.lowSpeedProtection, 0);
        EXPECT_EQ(law.ApplyUpperLimit(5.0, 1.0), 5.0);
        EXPECT_FALSE(law.IsUpperLimitActive());
        EXPECT_EQ(law.GetLastUpperLimit(), 0.0);
    }
}

// The term is airspeed minus entry 4 plus 8 times the trend, with the trend limited to 4 either
// way. For 70, 65 and 10 that is -5 + 32 = 27, where the unlimited trend would give 75. An entry
// of 0 counts as computed, so the last row returns the full airspeed.
TEST(BaseClaw, LowSpeedTermIsTheSpeedErrorLessTheLimitedTrend)
{
    const struct {
        double entry, airspeed, trend, term;
    } kCases[] = {
        {70.0, 65.0, 0.0, -5.0}, {70.0, 65.0, 2.0, 11.0}, {70.0, 65.0, 10.0, 27.0}, {70.0, 65.0, -10.0, -37.0},
        {60.0, 80.0, -4.0, -12.0}, {0.0, 80.0, 0.0, 80.0},
    };
    for (const auto& c : kCases) {
        BaseClawTestProbe law;
        const AlphaSpeedRecord record = claw_test::SpeedsWithEntry4(c.entry);
        law.airspeed = c.airspeed;
        law.SetSpeedTrend(c.trend);
        EXPECT_NEAR(law.GetLowSpeedTerm(0.1, &record), c.term, kTolerance) << c.entry << " " << c.trend;
        EXPECT_NEAR(law.lowSpeedTerm, c.term, kTolerance);
        EXPECT_EQ(law.lowSpeedProtection, 1);
        EXPECT_EQ(law.alphaSpeeds.Speed[4], c.entry);
    }
}

TEST(BaseClaw, UpperLimitActsOnlyWithProtectionLowerLimitAlways)
{
    BaseClawTestProbe law;
    const AlphaSpeedRecord record = claw_test::SpeedsWithEntry4(60.0);
    // Called for its side effect: it turns the low-speed protection on, without which
    // ApplyUpperLimit would return the value unlimited.
    law.GetLowSpeedTerm(0.1, &record);
    const struct {
        double value, limit, result;
        bool flag;
    } kUpper[] = {{5.0, 1.0, 1.0, true}, {1.0, 1.0, 1.0, true}, {0.5, 1.0, 0.5, false}, {-3.0, -2.0, -3.0, false}};
    // One law serves all rows, so the third also shows the flag falling again after two rows that
    // raised it. The limit is stored even when it does not act.
    for (const auto& c : kUpper) {
        EXPECT_EQ(law.ApplyUpperLimit(c.value, c.limit), c.result) << c.value;
        EXPECT_EQ(law.IsUpperLimitActive(), c.flag) << c.value;
        EXPECT_EQ(law.GetLastUpperLimit(), c.limit);
    }
    // The sign of the limit plays no part: 3.0 against 4.0 comes back as 4.0. Equality raises the
    // flag here too.
    const struct {
        double value, limit, result;
        bool flag;
    } kLower[] = {{-5.0, -1.0, -1.0, true}, {-1.0, -1.0, -1.0, true}, {0.0, -1.0, 0.0, false}, {3.0, 4.0, 4.0, true}};
    for (const auto& c : kLower) {
        BaseClawTestProbe fresh;  // no protection enabled: the lower limit acts all the same
        EXPECT_EQ(fresh.ApplyLowerLimit(c.value, c.limit), c.result) << c.value;
        EXPECT_EQ(fresh.IsLowerLimitActive(), c.flag) << c.value;
    }
}

// With the stick moved, the error is no longer integrated and the integrator shrinks at a fixed
// rate. Eight steps of 0.125 s make one second, so 4.0 passes through 3.9, 3.8 and 3.7.
TEST(BaseClaw, IntegratorWithAMovedStickFallsByATenthPerSecond)
{
    BaseClawTestProbe law;
    law.attitudeIntegrator = 4.0;
    law.pitchAttitude = 5.0;
    for (int second = 1; second <= 3; ++second) {
        for (int i = 0; i < 8; ++i) {
            law.UpdateAttitudeIntegrator(0.5, 0.125);
        }
        EXPECT_NEAR(law.attitudeIntegrator, 4.0 - 0.1 * second, kTolerance) << second;
    }
    // A moved stick makes the references follow the attitude.
    EXPECT_EQ(law.attitudeReference1, 5.0);
    EXPECT_EQ(law.attitudeReference2, 5.0);
    EXPECT_EQ(law.trackingFlag, 1);
    // A negative integrator rises from -1.0 to -0.9, so the decay heads for zero from either side.
    law.attitudeIntegrator = -1.0;
    EXPECT_NEAR(law.UpdateAttitudeIntegrator(-0.5, 1.0), -0.9, kTolerance);
}

// With the stick neutral each step adds error times time, (10 - 8) * 0.125 = 0.25. Twenty-one
// steps would make 5.25, so the integrator stops at 4.
TEST(BaseClaw, NeutralIntegratorHoldsTheReferenceWithinFour)
{
    BaseClawTestProbe law;
    law.SetAttitudeReference(10.0);
    law.pitchAttitude = 8.0;
    EXPECT_NEAR(law.UpdateAttitudeIntegrator(0.0, 0.125), 0.25, kTolerance);
    EXPECT_EQ(law.trackingFlag, 0);
    for (int i = 0; i < 20; ++i) {
        law.UpdateAttitudeIntegrator(0.0, 0.125);
    }
    EXPECT_EQ(law.attitudeIntegrator, 4.0);
    // The error is now 10 - 30 = -20. One second would already carry the integrator from 4 to -16,
    // so it stops at -4.
    law.pitchAttitude = 30.0;
    for (int i = 0; i < 3; ++i) {
        law.UpdateAttitudeIntegrator(0.0, 1.0);
    }
    EXPECT_EQ(law.attitudeIntegrator, -4.0);
    EXPECT_EQ(law.attitudeReference1, 10.0);
    // A limit flag makes the references follow the attitude with the stick neutral too.
    law.lowerLimitFlag = 1;
    law.UpdateAttitudeIntegrator(0.0, 0.125);
    EXPECT_EQ(law.attitudeReference1, 30.0);
    EXPECT_EQ(law.trackingFlag, 1);
}

TEST(BaseClaw, ReferencesStayWithinTheAttitudeLimits)
{
    BaseClawTestProbe law;
    law.pitchAttitude = 40.0;
    law.UpdateAttitudeReference(true);
    EXPECT_EQ(law.attitudeReference1, 30.0);
    EXPECT_EQ(law.attitudeReference2, 30.0);
    // The attitude is still 40, so a first reference of -15 shows that passing false takes it from
    // the second reference, limited, and not from the attitude.
    law.attitudeReference2 = -20.0;
    law.UpdateAttitudeReference(false);
    EXPECT_EQ(law.attitudeReference1, -15.0);
    EXPECT_EQ(law.attitudeReference2, -15.0);
    // The flare attitude wins over the request to follow the attitude: the tracking flag is
    // cleared although true is passed.
    law.flareFlag = 1;
    law.flareAttitude = 3.5;
    law.UpdateAttitudeReference(true);
    EXPECT_EQ(law.attitudeReference1, 3.5);
    EXPECT_EQ(law.trackingFlag, 0);
}

// With both gains at 1, a 100 degree error held for one second would integrate to 100, so the
// integrator stops at 20 and the hold term at 33. The 10 degree row stays inside both limits.
TEST(BaseClaw, BankIntegratorAndBankHoldAreLimited)
{
    BaseClawTestProbe law;
    law.bankGain = 1.0;
    law.bankIntegralGain = 1.0;
    const struct {
        double reference, integrator, hold;
    } kCases[] = {{100.0, 20.0, 33.0}, {-100.0, -20.0, -33.0}, {10.0, 10.0, 10.0}};
    for (const auto& c : kCases) {
        // Setting the reference also clears the integrator, which keeps the rows independent:
        // carried over from -20, the last row would end at -10.
        law.SetBankReference(c.reference);
        law.bankAngle = 0.0;
        EXPECT_NEAR(law.UpdateBankIntegrator(1.0), c.integrator, kTolerance) << c.reference;
        EXPECT_NEAR(law.GetBankHoldTerm(), c.hold, kTolerance) << c.reference;
    }
}

// The gain fades on the side the command points to, and roll input toward that limit lowers it
// further: at 30 degrees an input of 1 leaves 0.5 and an input of 2 leaves 0. A command the other
// way keeps 1.0.
TEST(BaseClaw, BankLimitGainFadesNearTheBankLimits)
{
    const struct {
        double bank, rollInput, command, gain;
    } kCases[] = {
        {30.0, 1.0, 0.5, 0.5}, {30.0, 2.0, 0.5, 0.0}, {30.0, 1.0, -0.5, 1.0},
        {-30.0, -1.0, -0.5, 0.5}, {0.0, 0.0, -0.5, 1.0}, {10.0, 0.0, 0.5, 1.0},
    };
    for (const auto& c : kCases) {
        BaseClawTestProbe law;
        law.upperBankLimit = 33.5;
        law.lowerBankLimit = -33.5;
        law.lag.TimeConstant1 = 0.3;
        law.lag.Dt = 0.3;  // one time constant: the lag passes the gain
        law.bankAngle = c.bank;
        law.rollInput = c.rollInput;
        EXPECT_NEAR(law.GetBankLimitGain(c.command), c.gain, kTolerance) << c.bank << " " << c.command;
    }
}

// Needs a derived law, because the base constructor leaves the roll-rate filter pointer empty and
// these resets are checked through that filter.
TEST(BaseClaw, ResetsReseedReferencesAndFilter)
{
    claw_test::ClawProbe<A320_AileronNormal> law;
    law.bankIntegrator = 3.0;
    law.rollRateFilter->Initialise(2.0);
    law.SetBankReference(12.0);
    EXPECT_EQ(law.bankReference1, 12.0);
    EXPECT_EQ(law.bankReference2, 12.0);
    EXPECT_EQ(law.bankIntegrator, 0.0);
    EXPECT_EQ(law.rollRateFilter->GetOutput(), 0.0);
    // Loaded again because SetBankReference has just cleared the filter, which would leave
    // ResetRollFilter nothing to prove.
    law.rollRateFilter->Initialise(2.0);
    law.ResetRollFilter();
    EXPECT_EQ(law.rollRateFilter->GetOutput(), 0.0);

    law.attitudeIntegrator = 2.0;
    law.SetAttitudeReference(7.0);
    EXPECT_EQ(law.attitudeReference1, 7.0);
    EXPECT_EQ(law.attitudeReference2, 7.0);
    EXPECT_EQ(law.attitudeIntegrator, 0.0);

    // Index 6 holds the seventh value, so a copy that stops one short fails.
    const double inputs[BaseClaw::kInputValues] = {1, 2, 3, 4, 5, 6, 7};
    law.SetInputs(inputs);
    EXPECT_EQ(law.lawInputs[6], 7.0);
}

TEST(BaseClaw, ConstructorValues)
{
    // Deriving from the law lets Check read the members itself, once after construction and once
    // after InitialiseGains.
    struct Fresh : BaseClaw {
        void Check() const
        {
            EXPECT_EQ(upperAttitudeLimit, 30.0);
            EXPECT_EQ(lowerAttitudeLimit, -15.0);
            EXPECT_EQ(integratorGain, 1.0);
            EXPECT_EQ(errorGain, 2.0);
            EXPECT_EQ(dampingGain, 0.4);
            EXPECT_EQ(attitudeErrorGain, 4.0);
            EXPECT_EQ(commandGain, 0.2);
            EXPECT_EQ(attitudeRateGain, 0.25);
            EXPECT_EQ(pitchRateLimit, 12.0);
            EXPECT_EQ(stickThreshold1, 0.001);
            EXPECT_EQ(stickThreshold2, 0.001);
            EXPECT_EQ(rollIntegralGain, 0.002);
            EXPECT_EQ(lowSpeedErrorGain, -1.0);
            EXPECT_EQ(lowSpeedTrendGain, -8.0);
            EXPECT_EQ(washout.TimeConstant2, 0.0);
            EXPECT_EQ(lag.TimeConstant1, 0.0);
            EXPECT_FALSE(rollRateFilter);
        }
    } law;
    law.Check();
    law.InitialiseGains();  // empty in the base
    law.Check();
    EXPECT_EQ(law.GetOutput(), 0.0);
}

// Registration leaves the last file it parsed in the global configuration fields, so the name
// found there shows which class ran and that its header came last.
TEST(BaseClaw, EachLawRegistersItsFilesOnce)
{
    const struct {
        void (*registration)();
        const char* lastFile;
    } kClasses[] = {
        {&BaseClaw::RegisterRevision, "BaseClaw.h"},
        {&A320_PitchNormal::RegisterRevision, "A320_PitchNormal.h"},
        {&A320_PitchAlternate::RegisterRevision, "A320_PitchAlternate.h"},
        {&A320_PitchDirect::RegisterRevision, "A320_PitchDirect.h"},
        {&A320_RollAlternate::RegisterRevision, "A320_RollAlternate.h"},
        {&A320_AileronNormal::RegisterRevision, "A320_AileronNormal.h"},
        {&StabCLaw::RegisterRevision, "StabCLaw.h"},
    };
    for (const auto& c : kClasses) {
        // Since a registration takes effect once, the groups are reset first, so that an earlier
        // one in this process cannot suppress the call under test.
        CRevisionGroup::ResetAll();
        c.registration();
        EXPECT_STREQ(GetConfigFileName(), c.lastFile);
        EXPECT_STREQ(GetConfigProduct(), "QX-P-0023-01");
        EXPECT_STREQ(GetConfigPartNumber(), "QX-P-0023-01-7005");
        EXPECT_STREQ(GetConfigRevision(), "1.1");
        // Overwrites the stored name. A second registration that did any work would put the
        // class's header back, so the surviving Other.cpp shows that it did nothing.
        ParseRevisionString("%Z% Other QX0 Other.cpp $Revision: 9.9 $");
        c.registration();  // once per process
        EXPECT_STREQ(GetConfigFileName(), "Other.cpp");
    }
    // The registry is shared by the whole process, so it is reset for the tests that run later.
    ResetRevisionRegistry();
}

} // namespace
