#pragma once
// The ten values an A320 pitch law (normal, flare or alternate) keeps from its last step.
#include <cstdint>

struct PitchLawRecord {
    double ShapedError = 0.0;     // command error times the error gain, less the damping
    double Sum = 0.0;             // attitude error term + shaped error + integrator
    double SumLessOutput = 0.0;   // Sum less the base output (0)
    double Output = 0.0;          // speed gain times SumLessOutput, before the sign change
    double Integrator = 0.0;
    double Reference2 = 0.0;      // attitude reference 2, degrees
    double Damping = 0.0;         // washed-out pitch rate times the damping gain
    double RawCommand = 0.0;      // the stick command before the dead band
    double PitchAttitude = 0.0;   // degrees
    uint8_t Tracking = 0;         // the references followed the attitude
};
