#pragma once
// Small numeric helpers under the displays, the flight-management code and the flight controls:
// a saturation, ratios and blends guarded against a zero divisor, a bit test, a backlash element,
// a rate limiter, count-down timers and first-order filters on caller-owned records. None of them
// allocates or keeps state of its own.
#include <cstdint>

// The state of one backlash (play) element. Callers set every field before the first call.
struct HysteresisRecord {
    double Width;         // width of the play window, input units
    double Gain;          // window centre to output
    double PreviousInput;
    double Output;
    double Lower;         // window edges
    double Upper;
    uint32_t State;       // one of the HysteresisState values
};

// HysteresisRecord::State: holding after a rise or a fall, or following the input down or up.
enum HysteresisState : uint32_t {
    kHoldingAfterRise = 0,
    kHoldingAfterFall = 1,
    kFollowingDown = 2,
    kFollowingUp = 3,
};

struct RateLimitRecord {
    double RiseRate; // units per second, positive
    double FallRate; // units per second, negative
    double Dt;       // seconds
};

// One first-order filter. The unnamed doubles are carried for the owners that embed the record and
// are not read here.
struct FilterRecord {
    double Output;        // state and output of the lag filter
    double State;         // lag state of the lead-lag and washout filters
    double Spare1;
    double Spare2;
    double TimeConstant1; // s: lag; lead of the lead-lag; gain of the washout
    double TimeConstant2; // s: lag of the lead-lag and of the washout
    double Spare3;
    double Dt;            // s
};

// Note the argument order: value, upper, lower. Both ends are reached inclusively.
double Saturate(double x, double upper, double lower);

double AbsoluteValue(double x);
// x / d clamped to [0, 1]; 1 when d is 0.
double FractionOf(double x, double d);
// 1 - FractionOf(x, d); 1 when d is 0.
double FractionRemaining(double x, double d);
// (1 - f) b + f a with f = num / den clamped to [0, 1]; a when den is 0.
double Blend(double a, double b, double num, double den);
bool IsBetween(double lo, double x, double hi);
bool IsBitSet(const uint16_t* word, uint16_t mask);

// The output is Gain times the centre of a window of Width that the input drags along.
double Hysteresis(double x, HysteresisRecord& record);
// 0 when the record's Dt is 0.
double RateLimit(double x, double previous, const RateLimitRecord& record);

// Confirmation delay: the timer runs down while the flag is true and reloads while it is false;
// true once it has gone below zero.
bool CountDownWhileTrue(bool flag, double reload, double& timer, double dt);
bool CountDownWhileTrue(bool flag, double reload, const double& timer, double dt);
// Off-delay: the timer reloads while the flag is true and runs down while it is false; true while
// it is above zero. The forms with a const timer answer the same and store nothing.
bool CountDownWhileFalse(bool flag, double reload, double& timer, double dt);
bool CountDownWhileFalse(bool flag, double reload, const double& timer, double dt);

// Explicit Euler steps. These do not guard a zero time constant (EngineeringFilter does).
double LagFilter(double x, FilterRecord& record);
double LeadLagFilter(double x, FilterRecord& record);
double WashoutFilter(double x, FilterRecord& record);
