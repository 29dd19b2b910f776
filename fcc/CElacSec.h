#pragma once
// One of the five A320 flight control computers (ELAC 1 and 2, SEC 1 to 3). Each cycle it selects
// its pitch and roll laws from the bus validity, the hydraulics and its partners, advances its
// ground/flight/flare mode logic, blends its pitch laws into the elevator command, trims the
// stabiliser and updates its characteristic speeds. Default-constructed and never set up it
// answers the stall-speed table only.
#include "base/numerics/Table.h"
#include "fcc/A320_AileronNormal.h"
#include "fcc/A320_PitchAlternate.h"
#include "fcc/A320_PitchDirect.h"
#include "fcc/A320_PitchNormal.h"
#include "fcc/A320_RollAlternate.h"
#include "fcc/AlphaSpeedRecord.h"
#include "fcc/BaseFcc.h"
#include "fcc/ElacSecMonitorRecord.h"
#include "fcc/StabCLaw.h"
#include "fcc/WeightSet.h"

#include <cstdint>
#include <memory>

class CElacSec : public BaseFcc {
public:
    static constexpr int kCauses = 5;
    static constexpr int kModeTimers = 7;
    static constexpr int kPitchValues = 4;
    static constexpr int32_t kNoIdentity = 99;

    CElacSec();
    ~CElacSec() override;

    static void RegisterRevision();

    void Update() override;

    void SetComputerId(int32_t identity) { computerId = identity; }
    void SetAircraftType(int32_t type);
    void SetStickThresholds(double threshold1, double threshold2);
    // The seven values of the roll alternate law's input record (guarded).
    void SetRollInputs(const double (&record)[BaseClaw::kInputValues]);
    // The SECs' own-state word (5 counts in their partner rule).
    void SetOwnState(int32_t value) { ownState = value; }

    int32_t SelectLaws(bool failed);
    void UpdateStabTrim(double dt);
    void Reset();
    void ResetAndFreeze();
    void Unfreeze() { frozen = 0; }
    void SetSurfaceStatusA(int sideIndex, bool flagA, bool flagB);
    void SetSurfaceStatusB(int sideIndex, bool flagA, bool flagB);
    bool IsLowSpeed() const;
    bool IsPitchLimitActive() const;
    bool IsFlareActive() const { return primaryNormal.GetFlareFlag(); }
    bool UpdateCountdown(bool flag1, bool flag2, double reload);
    bool IsElacVoteValid() const;

    // Getters.
    int32_t GetPitchLaw() const { return pitchLaw; }
    int32_t GetComputerState() const { return computerState; }
    int32_t GetModeState() const { return modeState; }
    uint8_t GetAlternateLawFlag() const { return firstAlternateCause; }
    void GetLawCauses(uint8_t* out, int lastIndex) const;
    void GetModeTimers(double (&out)[kModeTimers]) const;
    void GetPitchWeights(double (&out)[kPitchValues]) const;
    void GetPitchLawOutputs(double (&out)[kPitchValues]) const;
    void GetBlendWeights(WeightSet& out, bool setA) const { out = setA ? weightsA : weightsB; }
    void GetMonitorRecord(ElacSecMonitorRecord& out) const { out = monitor; }
    void GetPitchNormalRecord(PitchLawRecord& out) const { primaryNormal.GetRecord(out); }
    double GetRollLimit() const { return rollAlternate.GetLastUpperLimit(); }
    int32_t GetComputerId() const { return computerId; }
    int32_t GetSurfaceStatusA(int sideIndex) const { return surfaceStatusA[sideIndex & 1]; }
    int32_t GetSurfaceStatusB(int sideIndex) const { return surfaceStatusB[sideIndex & 1]; }
    double GetTrimSlot() const;
    double GetTimeInAir() const { return timeInAir; }
    double GetTimeOnGround() const { return timeOnGround; }
    double GetHighSpeedIntegrator() const { return highSpeedIntegrator; }
    double GetCountdown() const { return countdown; }
    bool IsFrozen() const { return frozen != 0; }
    A320_AileronNormal& AileronLaw() { return aileronNormal; }
    A320_RollAlternate& RollAlternateLaw() { return rollAlternate; }

    // Characteristic speeds.
    double GetStallSpeed(double flapAngleDegrees, double weightKg);
    void InitialiseAlphaSpeeds();
    void ReleaseAlphaSpeeds();
    void UpdateAlphaSpeeds();
    double GetAlphaSpeed() const { return lastAlphaSpeed; }
    void GetAlphaSpeeds(AlphaSpeedRecord& out) const { out = alphaSpeeds; }
    double GetVlsFactor() const { return vlsFactor; }
    double GetMaxEffectiveFlapAngle() const { return maxEffectiveFlapAngle; }
    double GetEffectiveFlapAngle();
    double ComputeStallSpeed(double flapAngleDegrees, double weightKg);
    double GetSpeedCorrection() const;
    double GetAircraftWeight() const;
    double LookUpStallSpeed(double flapAngleDegrees, double weightTonnes);
    double LookUpAltitudeIncrement(double altitudeFeet);
    double ComputeNormalLawSpeeds();
    double ComputeBackupSpeeds();

    // Pitch modes and law blending.
    void UpdateModes();
    double ComputePitch();
    void EnterFlightMode();
    void EnterGroundMode();
    void UpdateNormalLawMode(bool flare, bool aboveFlare);
    void UpdateAlternateLawMode();
    void UpdateBlendWeights(WeightSet& set, bool setA, bool a, bool b, bool c);
    void MonitorBlend();
    void SetFlightWeights();
    void SetGroundWeights();
    double ComputeHighSpeedProtection();
    double GetOverspeedError(double weight) const;
    double GetSpeedTrendTerm(double weight) const;
    void ResetHighSpeedIntegrator() { highSpeedIntegrator = 0.0; }

private:
    enum Timer { GroundMode, GroundConfirm, Flight, HighLiftTimer, OnGroundTimer, Air2, Ground2 };

    bool IsPartnerDown(int index) const;
    void FillPitchInput(PitchLawInput& in);

    A320_PitchNormal primaryNormal;
    A320_PitchAlternate alternate;
    A320_PitchDirect direct;
    A320_PitchNormal flareNormal;
    A320_PitchDirect externalDirect;
    StabCLaw stabTrim;
    A320_AileronNormal aileronNormal;
    A320_RollAlternate rollAlternate;
    int32_t computerState = 2;
    int32_t surfaceStatusA[2] = {};
    int32_t surfaceStatusB[2] = {};
    int32_t modeState = 0;
    double lastAlphaSpeed = 0.0;
    double timeInAir = 0.0;
    double timeOnGround = 0.0;
    double pitchAttitudeCopy = 0.0;
    int32_t ownState = 0;
    double pitchWeights[kPitchValues] = {};
    double pitchOutputs[kPitchValues] = {};
    WeightSet weightsA;
    WeightSet weightsB;
    double activeWeights[3] = {1.0, 0.0, 0.0};
    double externalFade = 0.0;
    int32_t trimSlotA = 0;
    int32_t trimSlotB = 0;
    uint8_t monitorLatchCopy = 0;
    uint8_t frozen = 0;
    double externalOutput = 0.0;
    double countdown = 0.0;
    double timers[kModeTimers] = {};
    ElacSecMonitorRecord monitor;
    int32_t computerId = kNoIdentity;
    uint8_t causes[kCauses] = {};
    AlphaSpeedRecord alphaSpeeds;
    double vlsFactor = 0.0;
    std::unique_ptr<Table> stallSpeedTable;
    std::unique_ptr<Table> altitudeIncrementTable;
    double factor11 = 1.1;
    double lowerVlsLimit = 1.13;
    double upperVlsLimit = 1.23;
    double maxEffectiveFlapAngle = 40.0;
    double speedErrorGain = -1.0;
    double trendGain = -8.0;
    double integralGain = 0.5;
    double highSpeedIntegrator = 0.0;
};
