#include "fcc/BaseFcc.h"

#include "base/numerics/Limit.h"
#include "base/text/CRevisionGroup.h"
#include "fcc/FccInputGuard.h"

namespace {
const char* const kRevisions[] = {
    "%Z% FccInterface QX-P-0023-01-7005 BaseFccBus.cpp $Revision: 1.2 $",
};
CRevisionGroup g_revisions("FccInterface ", kRevisions);

constexpr uint32_t kBus1Offset = 42680;
constexpr uint32_t kBus3Offset = 55032;
constexpr int kGroundUnitLri = 28;
constexpr int kGroundDiscrete = 56;
constexpr double k101Knots = 51.959008971931844;   // m/s
constexpr double k350Knots = 180.05597168491232;   // m/s
constexpr double k50FeetBaseFccBus = 15.24000000006096;      // m
constexpr double kBaseFccBusTrendLimit = 200.0;
constexpr double kBaseFccBusRadiansToDegrees = 57.29577951308232;
constexpr double kPressurised = 100.0;

ArincBusImage* BusAt(GenericSimSharedMemory* record, uint32_t offset)
{
    return reinterpret_cast<ArincBusImage*>(reinterpret_cast<uint8_t*>(record) + offset);
}
} // namespace

void BaseFcc::CreateInterface()
{
    if (interfaceCreated != 0 || sharedRecord == nullptr) {
        return;
    }
    g_revisions.Register();
    speedTrendFilter = std::make_unique<EngineeringFilter>(FilterType::Washout, 1.0, 1.0);
    speedTrendFilter->Initialise(0.0);
    bus1 = std::make_unique<QXP0001_02_ArincBus>(1, BusAt(sharedRecord, kBus1Offset));
    bus3 = std::make_unique<QXP0001_02_ArincBus>(3, BusAt(sharedRecord, kBus3Offset));
    atmosphere = std::make_unique<CAtmosphere>();
    interfaceCreated = 1;
}

void BaseFcc::ReleaseInterface()
{
    bus1.reset();
    bus3.reset();
    atmosphere.reset();
    speedTrendFilter.reset();
}

bool BaseFcc::ReadSignal(QXP0001_02_ArincBus& bus, int signal, double& value)
{
    double read = 0.0;
    const bool valid = bus.GetSignal(signal, &read, ARINC_DOUBLE) && fcc_guard::IsUsable(read);
    value = valid ? fcc_guard::Guarded(read) : 0.0;
    return valid;
}

void BaseFcc::ReadInputs()
{
    if (!IsReady() || sharedRecord->control.SimFreeze != 0) {
        return;
    }
    inputs = ElacSecBusInputs{};
    inputs.A = 1;
    inputs.B = 1;
    inputs.R = 1;
    inputs.X = 1;
    QXP0001_02_ArincBus& bus = *bus1;
    const struct {
        int signal;
        double* field;
    } kAttitudeGroup[] = {{24, &inputs.PitchRate},     {25, &inputs.Signal25},  {26, &inputs.YawRate},
                          {21, &inputs.PitchAttitude}, {22, &inputs.BankAngle}, {13, &inputs.Signal13}};
    for (const auto& entry : kAttitudeGroup) {
        if (!ReadSignal(bus, entry.signal, *entry.field)) {
            inputs.A = 0;
        }
    }
    if (!ReadSignal(bus, 44, inputs.Airspeed)) {
        inputs.B = 0;
    }
    if (!ReadSignal(bus, 116, inputs.RadioAltitude)) {
        inputs.R = 0;
    }
    if (!ReadSignal(bus, 41, inputs.PressureAltitude)) {
        inputs.B = 0;
    }
    inputs.S = 1;
    if (!ReadSignal(bus, 15, inputs.Signal15)) {
        inputs.S = 0;
    }
    inputs.AngleInput = fcc_guard::Guarded(sharedRecord->aircraftState.FccAngleInput * kBaseFccBusRadiansToDegrees);
    if (!ReadSignal(bus, 43, inputs.Signal43) && inputs.Airspeed > k101Knots) {
        inputs.B = 0;
    }
    inputs.SpeedTrend = speedTrendFilter->Filter(inputs.Airspeed, timeStep);
    if (inputs.SpeedTrend > kBaseFccBusTrendLimit) {
        speedTrendFilter->Initialise(kBaseFccBusTrendLimit);
    } else if (inputs.SpeedTrend < -kBaseFccBusTrendLimit) {
        speedTrendFilter->Initialise(-kBaseFccBusTrendLimit);
    }
    inputs.SpeedTrend = fcc_guard::Guarded(inputs.SpeedTrend);
    maximumSpeed = fcc_guard::Guarded(atmosphere->MachToCas(0.82, inputs.PressureAltitude));
    if (maximumSpeed > k350Knots) {
        maximumSpeed = k350Knots;
    }
    lowAltitude = inputs.RadioAltitude < k50FeetBaseFccBus && inputs.R != 0 ? 1 : 0;
    ReadGroundFlags();
    ReadFlaps();
    ReadSlats();
    ReadLriValidity();
}

void BaseFcc::ReadGroundFlags()
{
    bus3->GetDescrete(kGroundDiscrete, 0, kGroundUnitLri, 0);
    const bool bit2 = bus3->GetDescrete(kGroundDiscrete, 2, kGroundUnitLri, 0) != 0;
    const bool bit3 = bus3->GetDescrete(kGroundDiscrete, 3, kGroundUnitLri, 0) != 0;
    const uint8_t* contact = sharedRecord->aircraftState.GroundContact;
    onGround = contact[0] != 0 || contact[1] != 0 || contact[2] != 0 ? 1 : 0;
    bothGround = contact[0] != 0 && contact[1] != 0 ? 1 : 0;
    const Block6& block6 = sharedRecord->block6;
    if (!bus3->IsLriValid(kGroundUnitLri)) {
        highLift = slatsOut != 0 || flapsOut != 0 ? 1 : 0;
    } else if (block6.GearLogicFlag1 == 0 && block6.GearLogicFlag2 == 0) {
        highLift = slatsOut != 0 || flapsOut != 0 ? 1 : 0;
        onGround = 0;
    } else {
        highLift = bit2 || bit3 ? 1 : 0;
    }
    double groundValue = 0.0;
    const NdDataBlock* nd = sharedRecord->cockpit.NdData;
    if (nd[0].GroundSpeedStatus == 0) {
        groundValue = fcc_guard::Guarded(nd[0].GroundSpeed);
    } else if (nd[1].GroundSpeedStatus == 0) {
        groundValue = fcc_guard::Guarded(nd[1].GroundSpeed);
    }
    inputs.GroundValue = onGround != 0 ? groundValue : 0.0;
}

void BaseFcc::ReadFlaps()
{
    leverAtOne = 1;
    flapsOut = 0;
    double left = 0.0;
    double right = 0.0;
    if (!ReadSignal(*bus3, 51, left) || !ReadSignal(*bus3, 52, right)) {
        flapLever = 1;
        return;
    }
    flapAngle = (left + right) * 0.5;
    const uint32_t lever = sharedRecord->aircraftState.FlapLeverPosition;
    if (lever >= 1 && lever <= 5) {
        flapLever = static_cast<int32_t>(lever);
    } else if (lever != 10 && !(lever >= 12 && lever <= 15)) {
        flapLever = 1;
    }
    leverAtOne = flapLever == 1 ? 1 : 0;
    flapsOut = flapAngle > 2.0 ? 1 : 0;
}

void BaseFcc::ReadSlats()
{
    double left = 0.0;
    double right = 0.0;
    if (ReadSignal(*bus3, 53, left) && ReadSignal(*bus3, 54, right)) {
        slatAngle = (left + right) * 0.5;
        slatsOut = slatAngle > 2.0 ? 1 : 0;
    } else {
        slatAngle = 0.0;
        slatsOut = 0;
    }
}

void BaseFcc::ReadLriValidity()
{
    constexpr int kLris[] = {4, 5, 6, 1, 2, 3};
    for (int i = 0; i < 6; ++i) {
        lriValidity[i] = bus1->IsLriValid(kLris[i]) ? 1 : 0;
    }
    lriValidity[6] = 1;
    lriValidity[7] = 1;
    lriValidity[8] = bus1->IsLriValid(58) ? 1 : 0;
    lriValidity[9] = bus1->IsLriValid(59) ? 1 : 0;
    lriValidity[10] = 1;
    lriValidity[11] = 1;
}

void BaseFcc::UpdateHydraulics()
{
    if (!IsReady()) {
        return;
    }
    const Block6& block6 = sharedRecord->block6;
    auto pressurised = [](double pressure) { return fcc_guard::IsUsable(pressure) && pressure > kPressurised; };
    hydraulicG = pressurised(block6.HydraulicPressureG) ? 1 : 0;
    hydraulicY = pressurised(block6.HydraulicPressureY) ? 1 : 0;
    hydraulicB = pressurised(block6.HydraulicPressureB) ? 1 : 0;
    hydraulicLetters[0] = hydraulicG != 0 ? 'G' : 'g';
    hydraulicLetters[1] = hydraulicB != 0 ? 'B' : 'b';
    hydraulicLetters[2] = hydraulicY != 0 ? 'Y' : 'y';
    uint8_t* letters = sharedRecord->cockpit.SdPageData.FctlLetters.FctlHydraulicLetters;
    for (int i = 0; i < 3; ++i) {
        letters[i] = static_cast<uint8_t>(hydraulicLetters[i]);
    }
    inputs.HydraulicG = hydraulicG;
    inputs.HydraulicY = hydraulicY;
    inputs.HydraulicB = hydraulicB;
}

void BaseFcc::ReadExternalPitch()
{
    if (!IsReady()) {
        return;
    }
    const AircraftStateBlock& state = sharedRecord->aircraftState;
    externalPitchEngaged = state.ExternalPitchEngaged1 != 0 || state.ExternalPitchEngaged2 != 0 ? 1 : 0;
    externalPitch[0] = fcc_guard::Guarded(state.ExternalPitchValue1);
    externalPitch[1] = fcc_guard::Guarded(state.ExternalPitchCommand);
    externalPitch[2] = fcc_guard::Guarded(state.ExternalPitchValue2);
    externalPitch[3] = fcc_guard::Guarded(state.ExternalPitchGains[0]);
    externalPitch[4] = fcc_guard::Guarded(state.ExternalPitchGains[1]);
}

bool BaseFcc::IsSupplyAvailable() const
{
    if (sharedRecord == nullptr) {
        return false;
    }
    const Block6& block6 = sharedRecord->block6;
    bool a = false;
    bool b = false;
    for (int i = 0; i < Block6::kEnables; ++i) {
        a = a || block6.NormalLawEnableA[i * Block6::kEnableStride] != 0;
        b = b || block6.NormalLawEnableB[i * Block6::kEnableStride] != 0;
    }
    return a && b;
}
