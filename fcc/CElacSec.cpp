#include "fcc/CElacSec.h"

#include "base/numerics/Limit.h"
#include "base/text/CRevisionGroup.h"
#include "fcc/FccInputGuard.h"

#include <cmath>

namespace {
const char* const kRevisions[] = {
    "%Z% CElacSec QX-P-0023-01-7005 CElacSec.cpp $Revision: 1.3 $",
    "%Z% CElacSec QX-P-0023-01-7005 CElacSec.h $Revision: 1.1 $",
    "%Z% CElacSec QX-P-0023-01-7005 CElacSecSpeeds.cpp $Revision: 1.3 $",
    "%Z% CElacSec QX-P-0023-01-7005 CElacSecModes.cpp $Revision: 1.3 $",
};
CRevisionGroup g_revisions("CElacSec ", kRevisions);
const char* const kCElacSecRecordRevision = kGenericSimRevisionText;

constexpr uint32_t kGoodState = 4;
constexpr int32_t kSecOwnState = 5;
constexpr double kDirectLawGate = 662.0000000030481;
constexpr double kTrimHold = 0.2;
constexpr double kInhibitBank = 33.0;
constexpr int32_t kFailedState = 4;
constexpr int32_t kRunningState = 2;
} // namespace

void CElacSec::RegisterRevision()
{
    g_revisions.Register();
    (void)kCElacSecRecordRevision;
    BaseFcc::RegisterRevision();
}

CElacSec::CElacSec()
{
    RegisterRevision();
    InitialiseAlphaSpeeds();
    modeState = 0;
    monitorLatchCopy = 0;
    frozen = 0;
    A320_PitchNormal* pitchLaws[] = {&primaryNormal, &alternate, &flareNormal};
    for (A320_PitchNormal* law : pitchLaws) {
        law->InitialiseGains();
    }
    direct.InitialiseGains();
    externalDirect.InitialiseGains();
    aileronNormal.InitialiseGains();
    rollAlternate.InitialiseGains();
    stabTrim.Initialise();
    speedErrorGain = -1.0;
    trendGain = -8.0;
    integralGain = 0.5;
    highSpeedIntegrator = 0.0;
    factor11 = 1.1;
    lowerVlsLimit = 1.13;
    upperVlsLimit = 1.23;
    maxEffectiveFlapAngle = 40.0;
    for (double& timer : timers) {
        timer = 0.0;
    }
    timeInAir = 0.0;
    timeOnGround = 0.0;
    trimSlotA = 0;
    trimSlotB = 0;
    SetGroundWeights();
    activeWeights[0] = 1.0;
    activeWeights[1] = 0.0;
    activeWeights[2] = 0.0;
    externalFade = 0.0;
    computerId = kNoIdentity;
}

CElacSec::~CElacSec()
{
    ReleaseAlphaSpeeds();
}

void CElacSec::SetStickThresholds(double threshold1, double threshold2)
{
    const double t1 = fcc_guard::Guarded(threshold1);
    const double t2 = fcc_guard::Guarded(threshold2);
    primaryNormal.SetStickThresholds(t1, t2);
    flareNormal.SetStickThresholds(t1, t2);
    alternate.SetStickThresholds(t1, t2);
}

void CElacSec::SetRollInputs(const double (&values)[BaseClaw::kInputValues])
{
    double guarded[BaseClaw::kInputValues];
    for (int i = 0; i < BaseClaw::kInputValues; ++i) {
        guarded[i] = fcc_guard::Guarded(values[i]);
    }
    rollAlternate.SetInputs(guarded);
}

void CElacSec::Update()
{
    if (onGround != 0) {
        SetGroundWeights();
    } else {
        SetFlightWeights();
    }
    monitor.Latch = 0;
}

bool CElacSec::IsPartnerDown(int index) const
{
    return sharedRecord->aircraftState.A320Computers[index].A320ComputerState != kGoodState;
}

bool CElacSec::IsElacVoteValid() const
{
    if (sharedRecord == nullptr) {
        return false;
    }
    const uint8_t* flags = sharedRecord->environment.ElacVoteFlags;
    return (flags[0] != 0 ? 1 : 0) + (flags[1] != 0 ? 1 : 0) + (flags[2] != 0 ? 1 : 0) >= 2;
}

int32_t CElacSec::SelectLaws(bool failed)
{
    if (!IsReady()) {
        return computerState;
    }
    const bool e1 = IsPartnerDown(0);
    const bool e2 = IsPartnerDown(1);
    const bool s1 = IsPartnerDown(2);
    const bool s2 = IsPartnerDown(3);
    const bool s3 = IsPartnerDown(4);
    auto count = [this](int first) {
        return (lriValidity[first] != 0 ? 1 : 0) + (lriValidity[first + 1] != 0 ? 1 : 0) +
               (lriValidity[first + 2] != 0 ? 1 : 0);
    };
    const bool irVote = count(0) >= 2;   // LRI 4 to 6
    const bool adrVote = count(3) >= 2;  // LRI 1 to 3
    const bool irAny = count(0) >= 1;
    const AircraftStateBlock& state = sharedRecord->aircraftState;
    const bool highLiftConfig = (state.FcsDiscreteWord & 8) != 0 && slatAngle < 17.0 && flapAngle > 13.0;
    bool vote = false;
    bool others = false;
    switch (computerId) {
    case 1:
    case 2:
        vote = IsElacVoteValid();
        others = s1 && s2 && s3;
        break;
    case 3:
        vote = true;
        others = s2 && s3 && ownState == kSecOwnState;
        break;
    case 4:
        vote = true;
        others = s1 && s3 && ownState == kSecOwnState;
        break;
    case 5:
        vote = true;
        others = s1 && s2 && ownState == kSecOwnState;
        break;
    default:
        break;
    }
    const bool supply = IsSupplyAvailable();
    const bool backup = weightsB.W1 > 0.99 && (pitchLaw == 1 || pitchLaw == 0);
    const double gateValue = sharedRecord->environment.DirectLawGateValue;
    const bool gate = gateValue > kDirectLawGate || inputs.R != 0;
    const bool lostG = hydraulicG == 0;
    const bool lostB = hydraulicB == 0;
    const bool lostY = hydraulicY == 0;

    const bool cause1 = !(irVote && adrVote && !highLiftConfig && state.AlternateLawFlag == 0) ||
                        (lostG && lostB) || (lostG && lostY);
    const bool cause2 = !adrVote || !irVote || (e1 && e2) || !supply || others || (e1 && lostG) || (e1 && lostY) ||
                        (e2 && lostB) || !vote;
    const bool cause3 = system->LawHold1 == 0 && system->LawHold2 == 0;
    const bool cause4 = !irAny;
    const bool cause5 = (!gate && state.DirectLawFlag != 0) || backup;

    pitchLaw = 2;
    rollLaw = 2;
    if (cause1 || cause2 || cause3) {
        pitchLaw = 1;
        rollLaw = 0;
    }
    if (cause4 || cause5) {
        pitchLaw = 0;
        rollLaw = 0;
    }
    const uint8_t* overrides = sharedRecord->environment.PitchLawOverride;
    for (int32_t law = 0; law < 3; ++law) {
        if (overrides[law] != 0) {
            pitchLaw = law;
        }
    }
    computerState = failed ? kFailedState : kRunningState;
    const bool all[kCauses] = {cause1, cause2, cause3, cause4, cause5};
    for (int i = 0; i < kCauses; ++i) {
        causes[i] = all[i] ? 1 : 0;
    }
    firstAlternateCause = causes[0];
    return computerState;
}

double CElacSec::GetTrimSlot() const
{
    return system != nullptr ? system->TrimCommand[trimSlotA][trimSlotB] : 0.0;
}

void CElacSec::UpdateStabTrim(double dt)
{
    if (!IsReady()) {
        return;
    }
    // The slot indices are fixed at 0 today; kept inside the table whatever sets them.
    const int a = Limit(0, trimSlotA, FlightControlSystemRecord::kTrimRows - 1);
    const int b = Limit(0, trimSlotB, FlightControlSystemRecord::kTrimColumns - 1);
    double& slot = system->TrimCommand[a][b];
    if (frozen != 0) {
        stabTrim.Reset();
        slot = 0.0;
        return;
    }
    const double step = fcc_guard::GuardedTimeStep(dt);
    const bool groundHold = modeState == 0 && inputs.PitchAttitude < 2.5 && timers[GroundMode] < 30.0;
    if (groundHold) {
        slot = Limit(-kTrimHold, fcc_guard::Guarded(sharedRecord->aircraftState.StabTrimPosition), kTrimHold);
    } else {
        slot = stabTrim.Update(ownerInputs.TrimRateSelector != 0, trimLawInput, step, ownerInputs.TrimInhibitInput);
    }
    system->TrimInhibit1 = 0;
    system->TrimInhibit2 = 0;
    const AircraftStateBlock& state = sharedRecord->aircraftState;
    if (lowAltitude != 0 && !groundHold) {
        system->TrimInhibit1 = 1;
        system->TrimInhibit2 = 1;
    }
    if (state.StabTrimFlag1 != 0) {
        system->TrimInhibit2 = 1;
    }
    if (state.StabTrimFlag2 != 0 || std::fabs(inputs.BankAngle) > kInhibitBank) {
        system->TrimInhibit1 = 1;
        system->TrimInhibit2 = 1;
    }
}

void CElacSec::Reset()
{
    if (!IsReady()) {
        return;
    }
    BaseFcc::Update();
    A320_PitchNormal* normals[] = {&primaryNormal, &alternate, &flareNormal};
    for (A320_PitchNormal* law : normals) {
        law->SetSpeedTrend(inputs.SpeedTrend);
        law->SetAttitudeReference(inputs.PitchAttitude);
    }
    direct.SetSpeedTrend(inputs.SpeedTrend);
    externalDirect.SetSpeedTrend(inputs.SpeedTrend);
    aileronNormal.SetBankReference(inputs.BankAngle);
    trimLawInput = 0.0;
    further1 = 0.0;
    further2 = 0.0;
    const uint8_t* contact = sharedRecord->aircraftState.GroundContact;
    if (contact[1] != 0 && contact[2] != 0) {
        EnterGroundMode();
    } else {
        EnterFlightMode();
    }
}

void CElacSec::ResetAndFreeze()
{
    Reset();
    frozen = 1;
}

namespace {
int32_t SurfaceCode(int32_t mode, bool flagA, bool flagB)
{
    if (mode == 1 || mode == 5) {
        return 8;
    }
    if (!flagB) {
        return 7;
    }
    return flagA ? 5 : 6;
}
} // namespace

void CElacSec::SetSurfaceStatusA(int sideIndex, bool flagA, bool flagB)
{
    if (sideIndex >= 0 && sideIndex <= 1) {
        surfaceStatusA[sideIndex] = SurfaceCode(mode, flagA, flagB);
    }
}

void CElacSec::SetSurfaceStatusB(int sideIndex, bool flagA, bool flagB)
{
    if (sideIndex >= 0 && sideIndex <= 1) {
        surfaceStatusB[sideIndex] = SurfaceCode(mode, flagA, flagB);
    }
}

bool CElacSec::IsLowSpeed() const
{
    return mode == 4 && lowAltitude == 0 && inputs.Airspeed < alphaSpeeds.Speed[4];
}

bool CElacSec::IsPitchLimitActive() const
{
    return pitchLaw == 2 && primaryNormal.IsUpperLimitActive();
}

bool CElacSec::UpdateCountdown(bool flag1, bool flag2, double reload)
{
    if (flag1 || flag2) {
        countdown = fcc_guard::Guarded(reload);
    } else {
        countdown -= timeStep;
    }
    return countdown > 0.0;
}

void CElacSec::GetLawCauses(uint8_t* out, int lastIndex) const
{
    if (out == nullptr) {
        return;
    }
    const int last = lastIndex > kCauses - 1 ? kCauses - 1 : lastIndex;
    for (int i = 0; i <= last; ++i) {
        out[i] = causes[i];
    }
}

void CElacSec::GetModeTimers(double (&out)[kModeTimers]) const
{
    for (int i = 0; i < kModeTimers; ++i) {
        out[i] = timers[i];
    }
}

void CElacSec::GetPitchWeights(double (&out)[kPitchValues]) const
{
    for (int i = 0; i < kPitchValues; ++i) {
        out[i] = pitchWeights[i];
    }
}

void CElacSec::GetPitchLawOutputs(double (&out)[kPitchValues]) const
{
    for (int i = 0; i < kPitchValues; ++i) {
        out[i] = pitchOutputs[i];
    }
}

void CElacSec::SetAircraftType(int32_t type)
{
    if (type == 11) {
        maxEffectiveFlapAngle = 25.0;
    } else if (type == 10 || (type >= 12 && type <= 14)) {
        maxEffectiveFlapAngle = 40.0;
    }
}
