/*
 * Provides stateless arithmetic helpers together with stepwise elements whose memory the caller
 * passes in. Hysteresis, the timers and the filters update that record or timer on each call, so
 * each signal needs its own and should be stepped once per time step. RateLimit only reads its
 * record; the caller feeds the last result back as the previous value.
 */
#include "base/numerics/Filters.h"

#include "base/numerics/Limit.h"

double Saturate(double x, double upper, double lower)
{
    if (x >= upper) {
        return upper;
    }
    return x <= lower ? lower : x;
}

double AbsoluteValue(double x)
{
    return x * (x < 0 ? -1.0 : 1.0);
}

double FractionOf(double x, double d)
{
    if (d == 0) {
        return 1.0;
    }
    return Limit(0.0, x, d) / d;
}

double FractionRemaining(double x, double d)
{
    if (d == 0) {
        return 1.0;
    }
    return 1.0 - Limit(0.0, x, d) / d;
}

double Blend(double a, double b, double num, double den)
{
    if (den == 0) {
        return a;
    }
    // The clamp keeps the result between a and b. With a = 10, b = 20 and num / den = 0.25 it is
    // 15 + 2.5 = 17.5.
    const double f = Limit(0.0, num / den, 1.0);
    return (1.0 - f) * b + f * a;
}

bool IsBetween(double lo, double x, double hi)
{
    return lo <= x && x <= hi;
}

bool IsBitSet(const uint16_t* word, uint16_t mask)
{
    return (*word & mask) != 0;
}

// In the holding states a crossing only changes the state: the window and the output follow from
// the next call. In the following states the window moves on every call, including the call that
// detects the reversal.
double Hysteresis(double x, HysteresisRecord& r)
{
    switch (r.State) {
    case kHoldingAfterRise:
        if (x < r.Lower) {
            r.State = kFollowingDown;
        }
        if (x > r.Upper) {
            r.State = kFollowingUp;
        }
        break;
    case kHoldingAfterFall:
        if (x > r.Upper) {
            r.State = kFollowingUp;
        }
        if (x < r.Lower) {
            r.State = kFollowingDown;
        }
        break;
    case kFollowingDown:
        if (x > r.PreviousInput) {
            r.State = kHoldingAfterFall;
        }
        // The input sits on the lower edge while falling and on the upper edge while rising, half
        // a width from the centre. Rising to 10 with Width 2 and Gain 1 gives the window 8 to 10
        // and output 9.
        r.Lower = x;
        r.Upper = x + r.Width;
        r.Output = (x + r.Width / 2) * r.Gain;
        break;
    case kFollowingUp:
        if (x < r.PreviousInput) {
            r.State = kHoldingAfterRise;
        }
        r.Lower = x - r.Width;
        r.Upper = x;
        r.Output = (x - r.Width / 2) * r.Gain;
        break;
    default:
        // An unknown state becomes a holding one, with window and output left alone.
        r.State = kHoldingAfterFall;
        break;
    }
    r.PreviousInput = x;
    return r.Output;
}

double RateLimit(double x, double previous, const RateLimitRecord& r)
{
    if (r.Dt == 0) {
        return 0.0;
    }
    const double delta = x - previous;
    if (x > previous) {
        const double step = r.RiseRate * r.Dt;
        return delta > step ? previous + step : x;
    }
    // FallRate is negative, so step is too: from 10 towards 0 at -20 per second with Dt 0.1, the
    // result is 8.
    const double step = r.FallRate * r.Dt;
    return delta < step ? previous + step : x;
}

bool CountDownWhileTrue(bool flag, double reload, double& timer, double dt)
{
    timer = flag ? timer - dt : reload;
    // Strictly below zero: a reload of 1 with dt 0.25 reaches 0 on the fourth true call and
    // answers true on the fifth.
    return timer < 0;
}

bool CountDownWhileTrue(bool flag, double reload, const double& timer, double dt)
{
    // The copy takes the step, so the answer is the one after dt, yet repeated calls do not
    // accumulate.
    double copy = timer;
    return CountDownWhileTrue(flag, reload, copy, dt);
}

bool CountDownWhileFalse(bool flag, double reload, double& timer, double dt)
{
    timer = flag ? reload : timer - dt;
    return timer > 0;
}

bool CountDownWhileFalse(bool flag, double reload, const double& timer, double dt)
{
    double copy = timer;
    return CountDownWhileFalse(flag, reload, copy, dt);
}

double LagFilter(double x, FilterRecord& r)
{
    r.Output += (x - r.Output) * (r.Dt / r.TimeConstant1);
    return r.Output;
}

namespace {
// The lag state of the lead-lag and washout filters; answers the lead gain.
double StepSecondLag(double x, FilterRecord& r)
{
    const double k = r.TimeConstant1 / r.TimeConstant2;
    // The state advances before the callers use it, so their output already includes this step.
    r.State += (x - r.State) * (r.Dt / r.TimeConstant2);
    return k;
}
} // namespace

double LeadLagFilter(double x, FilterRecord& r)
{
    const double k = StepSecondLag(x, r);
    // With time constants 2 and 1, Dt 0.1 and State 0, an input of 1 moves State to 0.1 and
    // returns 1.9. The record's Output is not written.
    return (x - r.State) * k + r.State;
}

double WashoutFilter(double x, FilterRecord& r)
{
    const double k = StepSecondLag(x, r);
    return (x - r.State) * k;
}
