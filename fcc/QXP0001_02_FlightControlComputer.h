#pragma once
// One A330 flight control computer. Over the shared record it reads its sensors from three ARINC
// 429 bus images, selects its law mode, runs the pitch, roll and yaw laws with the protections
// and the stabiliser trim, fades its commands across a mode change and publishes them in its
// block and on its output bus. Default-constructed, it only answers the stall-speed tables.
#include "base/files/LogFileClass.h"
#include "base/numerics/EngineeringFilter.h"
#include "base/numerics/Table.h"
#include "base/record/GenericSimSharedMemory.h"
#include "base/record/QXP0001_02_ArincBus.h"
#include "base/startup/QXP0001_02_InitMessage.h"
#include "fcc/AlphaSpeedRecord.h"
#include "fcc/FccCycleInputs.h"
#include "fcc/PitchCLaw.h"
#include "fcc/RollCLaw.h"
#include "fcc/YawCLaw.h"

#include <cstdint>
#include <memory>

class QXP0001_02_FlightControlComputer {
public:
    enum Mode : int32_t { Direct = 0, Alternate = 1, Normal = 2, Unpowered = 3, Invalid = 4 };
    static constexpr int kSurfaceValues = 10;
    static constexpr int kCommands = 3;
    static constexpr int kRawInputs = 10;
    static constexpr int kSides = 3;
    static constexpr int32_t kMessageSlot = 2;

    QXP0001_02_FlightControlComputer();
    QXP0001_02_FlightControlComputer(GenericSimSharedMemory* record, int side);
    ~QXP0001_02_FlightControlComputer();
    QXP0001_02_FlightControlComputer(const QXP0001_02_FlightControlComputer&) = delete;
    QXP0001_02_FlightControlComputer& operator=(const QXP0001_02_FlightControlComputer&) = delete;

    static void RegisterRevision();

    void UpdateFcc(double dt, const FccCycleInputs& inputs);

    int32_t GetMode() const { return mode; }
    bool IsReady() const { return ready != 0; }
    bool IsLawActive() const { return lawActive != 0; }
    bool IsPitchLimitActive() const { return pitchLaw.IsLimitActive(); }
    bool GetDiscrete1() const { return discrete1 != 0; }
    double GetGroundPitchBias() const { return pitchLaw.GetGroundBias(); }
    const double* GetCommandRecord() const { return lastCommands; }
    const double* GetCommands() const { return commands; }
    const double* GetLawOutputs() const { return lawOutputs; }
    void GetAlphaSpeeds(AlphaSpeedRecord& out) const { out = alphaSpeeds; }
    double GetTrimCommand() const { return trimCommand; }
    int32_t GetConfiguration() const { return configuration; }
    double GetSpeedTrend() const { return speedTrend; }
    double GetMaximumSpeed() const { return maximumSpeed; }
    bool IsGround() const { return ground != 0; }
    double GetFlapAngle() const { return flapAngle; }
    double GetVlsFactor() const { return vlsFactor; }
    uint8_t GetValidity(int which) const;

    void ForceOff();
    void ClearForceOff() { forcedOff = 0; }
    void ResetLaws();

    // Characteristic speeds.
    double GetStallSpeed(double flapAngleDegrees, double weightKg);
    void InitialiseAlphaSpeeds();
    void ReleaseAlphaSpeeds();
    double GetEffectiveFlapAngle();
    double GetSpeedCorrection() const;
    double ComputeNormalLawSpeeds();
    double ComputeBackupSpeeds();
    double ComputeBackupSpeedsEntry() { return ComputeBackupSpeeds(); }

    // Mode logic, the law runs and the protections.
    int32_t SelectMode() const;
    void UpdateMode(int32_t newMode);
    void RunNormalLaws();
    void RunExternalLaws();
    double ComputeAlphaFloorCommand();
    double ComputeOverspeedCommand();
    void ResetAlphaFloor() { alphaFloorIntegral = 0.0; }
    void ResetOverspeed() { overspeedIntegral = 0.0; }
    void WriteSharedRecord();

    // Bus interface.
    void SetUpSignalSources();
    void ReadBusInputs();
    void OutputOnBus();
    void SetArincBusOutputs();
    void StoreCommands();
    void MonitorSurfaces();
    void SetOwnLriValid(uint8_t valid);
    // Frees the buses and the speed-trend filter; the computer then does nothing more.
    void ReleaseBuses();

    // Which validity GetValidity reports.
    enum Validity { AirData = 0, Inertial = 1, RadioAltitude = 2, SurfacesFollow = 3 };

private:
    // The raw bus inputs, in the order they are read.
    enum RawInput {
        RawPitchRate, RawRollRate, RawYawRate, RawPitchAttitude, RawBankAngle, RawYawDamper,
        RawAirspeed, RawSignal41, RawSignal43, RawRadioAltitude
    };

    void ClearLawState(bool unpowered);
    void FinishLawRun();
    void ReReference();
    void PostConstructionError(const char* origin, QXP0001_02_ArincBus& bus);
    bool ReadInput(int signal, double& value);
    double ReadConfiguration();
    void ReadSpeedTrend();
    void ReadMaximumSpeed();
    double Weight() const;
    FccRecord& Block();

    uint8_t forcedOff = 0;
    double surfacePositions[kSurfaceValues] = {};
    uint8_t powered = 0;
    uint8_t discrete1 = 0;
    uint8_t airDataValid = 0;
    uint8_t inertialValid = 0;
    uint8_t radioAltitudeValid = 0;
    uint8_t surfacesFollow = 0;
    int32_t mode = Alternate;
    double lastCommands[kCommands] = {};
    uint8_t externalCommand = 0;
    FccCycleInputs inputs;
    uint8_t validityCopies[5] = {};
    uint8_t status = 0;
    FccLawInputs lawInputs;
    double lawOutputs[kCommands] = {};
    double commands[kCommands] = {};
    double latchedOutputs[kCommands] = {};
    double trimCommand = 0.0;
    uint8_t trimPermission = 0;
    double fadeTime = 0.0;
    double pitchBusValue = 0.0;
    double rollBusValue = 0.0;
    uint8_t inputField11 = 0;
    uint8_t below50Feet = 0;
    uint8_t below10Feet = 0;
    AlphaSpeedRecord alphaSpeeds;
    uint8_t previousExternalCommand = 0;
    double timeStep = 0.0;
    int32_t fccIndex = 0;
    int32_t lri = 7;
    uint8_t constructing = 0;
    std::unique_ptr<QXP0001_02_InitMessage> messages;
    GenericSimSharedMemory* sharedRecord = nullptr;
    std::unique_ptr<QXP0001_02_ArincBus> outputBus;
    std::unique_ptr<QXP0001_02_ArincBus> inputBus;
    std::unique_ptr<QXP0001_02_ArincBus> surfaceBus;
    double rawInputs[kRawInputs] = {};
    int32_t configuration = 1;
    uint8_t lawActive = 0;
    uint32_t requestedLaw = 0;
    double monitorTolerance = 1.5;
    uint8_t ready = 0;
    double maximumSpeed = 0.0;
    double alphaFloorIntegral = 0.0;
    double overspeedIntegral = 0.0;
    uint8_t clean = 0;
    uint8_t ground = 0;
    PitchCLaw pitchLaw;
    RollCLaw rollLaw;
    YawCLaw yawLaw;
    double speedTrend = 0.0;
    std::unique_ptr<EngineeringFilter> speedTrendFilter;
    // Set while the airspeed was read in the last read: the trend filter is seeded on the first
    // read after it was missing, so the jump from 0 is not taken as a trend.
    uint8_t trendSeeded = 0;
    double flapAngle = 0.0;
    double slatAngle = 0.0;
    double vlsFactor = 0.0;
    std::unique_ptr<Table> stallSpeedTable;
    std::unique_ptr<Table> machCorrectionTable;
    LogFileClass log;
};
