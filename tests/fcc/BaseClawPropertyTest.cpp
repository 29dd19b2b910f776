// Seeded random inputs through every A320 law, within what the computer's guard lets through:
// finite values within +-1,000,000 and time steps within 0 to 0.2 s.
#include "fcc/A320_AileronNormal.h"
#include "fcc/A320_PitchAlternate.h"
#include "fcc/A320_PitchDirect.h"
#include "fcc/A320_PitchNormal.h"
#include "fcc/A320_RollAlternate.h"
#include "fcc/StabCLaw.h"

#include "ClawTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

constexpr int kSteps = 5000;
constexpr double kMagnitude = 1000000.0;

class Inputs {
public:
    explicit Inputs(unsigned seed) : engine(seed) {}

    // Mostly a value of the usual range, now and then anything the guard lets through.
    double Value(double usual)
    {
        if (Chance(0.05)) {
            return Uniform(-kMagnitude, kMagnitude);
        }
        return Chance(0.05) ? 0.0 : Uniform(-usual, usual);
    }
    // Neutral, at the stick threshold, inside the dead band or moved.
    double Stick()
    {
        const double kChoices[] = {0.0, 0.001, -0.001, 0.005, -0.5, 0.5, 1.0};
        return Chance(0.5) ? kChoices[Pick(7)] : Value(1.0);
    }
    double TimeStep() { return Chance(0.05) ? 0.0 : Uniform(0.0, 0.2); }
    double RadioAltitude() { return Chance(0.8) ? Uniform(0.0, 20.0) : Value(1000.0); }
    bool Chance(double p) { return std::bernoulli_distribution(p)(engine); }
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(engine); }
    double Uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(engine); }

    PitchLawInput Pitch(const AlphaSpeedRecord* speeds)
    {
        PitchLawInput in;
        in.PitchCommand = Stick();
        in.DeadBand = Chance(0.5) ? 0.01 : Value(0.1);
        in.TimeStep = TimeStep();
        in.HighSpeedTerm = Value(20.0);
        in.Airspeed = Value(300.0);
        in.PitchAttitude = Value(40.0);
        in.PitchRate = Value(15.0);
        in.BankAngle = Value(90.0);
        in.YawRate = Value(10.0);
        in.Spare1 = Value(1.0);
        in.Spare2 = Value(1.0);
        in.AlphaSpeeds = speeds;
        return in;
    }
    RollLawInput Roll()
    {
        RollLawInput in;
        in.RollCommand = Stick();
        in.DeadBand = Chance(0.5) ? 0.01 : Value(0.1);
        in.TimeStep = TimeStep();
        in.Airspeed = Value(300.0);
        in.BankAngle = Value(90.0);
        in.RollInput = Value(20.0);
        in.FurtherSignal = Value(20.0);
        in.BankLimit = Chance(0.5) ? 67.0 : Value(90.0);
        in.Reset = Chance(0.1) ? 1 : 0;
        return in;
    }
    AlphaSpeedRecord Speeds()
    {
        AlphaSpeedRecord record;
        for (double& s : record.Speed) {
            s = Chance(0.3) ? -1.0 : Value(100.0);
        }
        record.Computed = 1;
        return record;
    }

private:
    std::mt19937 engine;
};

TEST(BaseClawProperty, PitchLawsStayFinite)
{
    Inputs random(38);
    claw_test::ClawProbe<A320_PitchNormal> normal;
    claw_test::ClawProbe<A320_PitchNormal> flare;
    claw_test::ClawProbe<A320_PitchAlternate> alternate;
    claw_test::ClawProbe<A320_PitchDirect> direct;
    for (int i = 0; i < kSteps; ++i) {
        const AlphaSpeedRecord speeds = random.Speeds();
        const PitchLawInput in = random.Pitch(random.Chance(0.1) ? nullptr : &speeds);
        const double trend = random.Value(10.0);
        for (BaseClaw* law : {static_cast<BaseClaw*>(&normal), static_cast<BaseClaw*>(&flare),
                              static_cast<BaseClaw*>(&alternate), static_cast<BaseClaw*>(&direct)}) {
            law->SetSpeedTrend(trend);
            if (random.Chance(0.01)) {
                law->SetAttitudeReference(random.Value(40.0));
            }
        }
        flare.ClearFlareFlag();
        const double outputs[] = {
            normal.Compute(in),
            flare.ComputeFlare(random.Value(20.0), random.RadioAltitude(), in),
            alternate.Compute(in, random.Chance(0.3)),
            direct.Compute(random.Chance(0.5), in),
        };
        for (double o : outputs) {
            ASSERT_TRUE(std::isfinite(o)) << "step " << i;
        }
        ASSERT_TRUE(normal.StoredValuesFinite()) << "step " << i;
        ASSERT_TRUE(flare.StoredValuesFinite()) << "step " << i;
        ASSERT_TRUE(alternate.StoredValuesFinite()) << "step " << i;
        ASSERT_TRUE(direct.StoredValuesFinite()) << "step " << i;
        ASSERT_TRUE(std::isfinite(direct.GetRunningTime()));
    }
}

TEST(BaseClawProperty, RollLawsStayFiniteAndTheAlternateWithinSixtySeven)
{
    Inputs random(380);
    claw_test::ClawProbe<A320_RollAlternate> alternate;
    claw_test::ClawProbe<A320_AileronNormal> aileron;
    for (int i = 0; i < kSteps; ++i) {
        const RollLawInput in = random.Roll();
        if (random.Chance(0.01)) {
            aileron.SetBankReference(random.Value(60.0));
        }
        alternate.FilterRollRate(random.Value(20.0), random.TimeStep());
        const double command = random.Chance(0.5) ? random.Value(120.0) : random.Stick();
        const double hold = alternate.ComputeWithBankHold(command, in);
        const double direct = alternate.ComputeDirect(command, in);
        const double aileronOut = aileron.Compute(random.Stick(), in);
        ASSERT_TRUE(std::isfinite(hold) && std::isfinite(direct) && std::isfinite(aileronOut)) << "step " << i;
        ASSERT_LE(std::fabs(hold), 67.0);
        ASSERT_LE(std::fabs(direct), 67.0);
        ASSERT_TRUE(alternate.StoredValuesFinite()) << "step " << i;
        ASSERT_TRUE(aileron.StoredValuesFinite()) << "step " << i;
    }
}

TEST(BaseClawProperty, TrimOutputIsOneOfThreeValues)
{
    Inputs random(3800);
    StabCLaw law;
    for (int i = 0; i < kSteps; ++i) {
        // Around the thresholds (0.8, 1.0, 1.2) and the inhibit levels (10, 15).
        const double x = random.Chance(0.9) ? random.Uniform(-1.5, 1.5) : random.Value(10.0);
        const double y = random.Chance(0.9) ? random.Uniform(-20.0, 20.0) : random.Value(20.0);
        const double out = law.Update(random.Chance(0.5), x, random.TimeStep(), y);
        ASSERT_TRUE(out == -0.1 || out == 0.0 || out == 0.1) << "step " << i << ": " << out;
        ASSERT_TRUE(std::isfinite(law.GetBuildUp()) && std::isfinite(law.GetTimer()));
        ASSERT_LE(std::fabs(law.GetBuildUp()), 15.0);
    }
}

} // namespace
