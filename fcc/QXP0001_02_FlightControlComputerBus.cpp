#include "fcc/FccInputGuard.h"
#include "fcc/QXP0001_02_FlightControlComputer.h"

#include <cmath>

namespace {
constexpr int kOutputSignals[] = {31, 32, 33, 34, 51, 52, 35, 36, 38};
constexpr int kDiscreteWord = 38;
constexpr int kGroundUnitLri = 28;
constexpr int kGroundDiscrete = 56;
constexpr double k101Knots = 51.959008971931844;  // m/s
constexpr double k320Knots = 164.62260268334842;  // m/s
constexpr double kTrendLimit = 200.0;

// Input-bus signals in reading order, with the raw slot each fills.
struct InputSignal {
    int signal;
    int raw;
};
} // namespace

void QXP0001_02_FlightControlComputer::SetUpSignalSources()
{
    for (int signal : kOutputSignals) {
        if (!outputBus->SetSource(signal, fccIndex, lri)) {
            PostConstructionError("QXP0001_02_FlightControlComputer::SetUpSignalSources", *outputBus);
        }
    }
}

// A signal counts as read only with a finite value; anything else is a missing signal.
bool QXP0001_02_FlightControlComputer::ReadInput(int signal, double& value)
{
    double read = 0.0;
    const bool valid = inputBus->GetSignal(signal, &read, ARINC_DOUBLE) && fcc_guard::IsUsable(read);
    value = valid ? fcc_guard::Guarded(read) : 0.0;
    return valid;
}

void QXP0001_02_FlightControlComputer::ReadBusInputs()
{
    if (sharedRecord->control.SimFreeze != 0) {
        return;
    }
    for (double& raw : rawInputs) {
        raw = 0.0;
    }
    airDataValid = 1;
    inertialValid = 1;
    radioAltitudeValid = 1;
    constexpr InputSignal kInertial[] = {{24, RawPitchRate},     {25, RawRollRate},    {26, RawYawRate},
                                         {21, RawPitchAttitude}, {22, RawBankAngle},   {13, RawYawDamper}};
    for (const InputSignal& input : kInertial) {
        if (!ReadInput(input.signal, rawInputs[input.raw])) {
            inertialValid = 0;
        }
    }
    const bool airspeedRead = ReadInput(44, rawInputs[RawAirspeed]);
    if (!airspeedRead) {
        airDataValid = 0;
    }
    if (!ReadInput(116, rawInputs[RawRadioAltitude])) {
        radioAltitudeValid = 0;
    }
    if (!ReadInput(41, rawInputs[RawSignal41])) {
        airDataValid = 0;
    }
    if (!ReadInput(43, rawInputs[RawSignal43]) && rawInputs[RawAirspeed] > k101Knots) {
        airDataValid = 0;
    }
    ReadConfiguration();
    double left = 0.0;
    double right = 0.0;
    const bool slats = surfaceBus->GetSignal(53, &left, ARINC_DOUBLE) && surfaceBus->GetSignal(54, &right, ARINC_DOUBLE) &&
                       fcc_guard::IsUsable(left) && fcc_guard::IsUsable(right);
    slatAngle = slats ? fcc_guard::Guarded((left + right) * 0.5) : 0.0;
    if (!airspeedRead) {
        trendSeeded = 0;
    } else if (!trendSeeded) {
        speedTrendFilter->Initialise(rawInputs[RawAirspeed]);
        trendSeeded = 1;
    }
    ReadSpeedTrend();
    ReadMaximumSpeed();
    if (surfaceBus->IsLriValid(kGroundUnitLri)) {
        ground = surfaceBus->GetDescreteSignal(kGroundDiscrete, 2, kGroundUnitLri, 0) ||
                         surfaceBus->GetDescreteSignal(kGroundDiscrete, 3, kGroundUnitLri, 0)
                     ? 1
                     : 0;
    } else {
        ground = slatAngle > 0.5 || clean ? 1 : 0;
    }
}

// The configuration from the flap angle and the previous cycle's slat angle; without both flap
// signals it is 1 and the flap angle and clean flag keep their values.
double QXP0001_02_FlightControlComputer::ReadConfiguration()
{
    double left = 0.0;
    double right = 0.0;
    const bool flaps = surfaceBus->GetSignal(51, &left, ARINC_DOUBLE) && surfaceBus->GetSignal(52, &right, ARINC_DOUBLE) &&
                       fcc_guard::IsUsable(left) && fcc_guard::IsUsable(right);
    if (!flaps) {
        configuration = 1;
        return flapAngle;
    }
    flapAngle = fcc_guard::Guarded((left + right) * 0.5);
    if (flapAngle <= 17.0 && slatAngle <= 0.1) {
        configuration = 1;
    } else if (flapAngle < 22.0) {
        configuration = 2;
    } else if (flapAngle < 26.0) {
        configuration = 3;
    } else if (flapAngle < 32.0) {
        configuration = 4;
    } else {
        configuration = 5;
    }
    clean = configuration == 1 ? 1 : 0;
    return flapAngle;
}

void QXP0001_02_FlightControlComputer::ReadSpeedTrend()
{
    // The time step is the previous cycle's: the new one is stored after this read.
    speedTrend = speedTrendFilter->Filter(rawInputs[RawAirspeed], timeStep);
    if (speedTrend > kTrendLimit) {
        speedTrend = kTrendLimit;
        speedTrendFilter->Initialise(kTrendLimit);
    } else if (speedTrend < -kTrendLimit) {
        speedTrend = -kTrendLimit;
        speedTrendFilter->Initialise(-kTrendLimit);
    }
}

void QXP0001_02_FlightControlComputer::ReadMaximumSpeed()
{
    const PfdDataBlock* pfd = sharedRecord->cockpit.PfdData;
    auto valid = [](const PfdDataBlock& block) {
        return block.PfdMaxSpeedInvalid == 0 && fcc_guard::IsUsable(block.PfdMaxSpeed);
    };
    if (valid(pfd[0])) {
        maximumSpeed = fcc_guard::Guarded(pfd[0].PfdMaxSpeed);
    } else if (!valid(pfd[1])) {
        maximumSpeed = k320Knots;
    } else {
        maximumSpeed = fcc_guard::Guarded(pfd[1].PfdMaxSpeed);
    }
}

void QXP0001_02_FlightControlComputer::OutputOnBus()
{
    const AircraftStateBlock& state = sharedRecord->aircraftState;
    const double sources[] = {state.PitchSurfacePosition, state.RollSurfacePosition, state.YawSurfacePosition,
                              state.StabTrimPosition,     state.LeftFlapPosition,    state.RightFlapPosition};
    for (int i = 0; i < 6; ++i) {
        surfacePositions[i] = fcc_guard::Guarded(sources[i]);
    }
    const double values[] = {surfacePositions[0], surfacePositions[1], surfacePositions[2], surfacePositions[3],
                             surfacePositions[4], surfacePositions[5], pitchBusValue,       rollBusValue};
    for (int i = 0; i < 8; ++i) {
        if (!outputBus->SetSignal(kOutputSignals[i], &values[i], ARINC_DOUBLE, lri, fccIndex)) {
            PostConstructionError("QXP0001_02_FlightControlComputer::OutputOnBus", *outputBus);
        }
    }
    for (int signal : kOutputSignals) {
        outputBus->SetSourceValid(signal, fccIndex, lri, 1);
    }
}

void QXP0001_02_FlightControlComputer::SetArincBusOutputs()
{
    const bool lowSpeed = lawInputs.Airspeed < alphaSpeeds.Speed[4] && !below50Feet;
    if (sharedRecord->control.FccDiscreteInhibit != 0) {
        if (!outputBus->SetDescrete(kDiscreteWord, 2, 0, lri, fccIndex)) {
            PostConstructionError("QXP0001_02_FlightControlComputer::SetArincBusOutputs", *outputBus);
        }
        return;
    }
    // Bit 7 still holds the status of the previous cycle: the new one is set after the laws.
    const struct {
        int bit;
        uint8_t value;
    } kBits[] = {{3, inertialValid}, {6, externalCommand}, {1, discrete1}, {7, status},
                 {4, airDataValid},  {5, surfacesFollow},  {2, static_cast<uint8_t>(lowSpeed ? 1 : 0)}};
    for (const auto& entry : kBits) {
        if (!outputBus->SetDescrete(kDiscreteWord, entry.bit, entry.value, lri, fccIndex)) {
            PostConstructionError("QXP0001_02_FlightControlComputer::SetArincBusOutputs", *outputBus);
        }
    }
}

void QXP0001_02_FlightControlComputer::StoreCommands()
{
    for (int i = 0; i < kCommands; ++i) {
        lastCommands[i] = commands[i];
    }
}

void QXP0001_02_FlightControlComputer::MonitorSurfaces()
{
    const AircraftStateBlock& state = sharedRecord->aircraftState;
    const double positions[] = {state.PitchSurfacePosition, state.RollSurfacePosition, state.YawSurfacePosition};
    bool follow = true;
    for (int i = 0; i < kCommands; ++i) {
        // Written so that a NaN position fails: it does not follow anything.
        follow = follow && std::fabs(lastCommands[i] - positions[i]) <= monitorTolerance;
    }
    surfacesFollow = follow ? 1 : 0;
}

void QXP0001_02_FlightControlComputer::SetOwnLriValid(uint8_t valid)
{
    if (outputBus) {
        outputBus->SetLriValid(valid, lri);
    }
}
