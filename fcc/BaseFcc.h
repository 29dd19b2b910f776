#pragma once
// The base of the A320 flight control computers: the inputs read from the ARINC 429 bus images
// of the shared record and the values derived from them (flaps, slats, ground and hydraulic
// flags, the speed trend and the maximum operating speed). Inert until it has the shared record,
// the system record and the bus interface.
#include "base/numerics/CAtmosphere.h"
#include "base/numerics/EngineeringFilter.h"
#include "base/record/GenericSimSharedMemory.h"
#include "base/record/QXP0001_02_ArincBus.h"
#include "fcc/ElacSecBusInputs.h"
#include "fcc/ElacSecOwnerInputs.h"
#include "fcc/FlightControlSystemRecord.h"

#include <cstdint>
#include <memory>

class BaseFcc {
public:
    static constexpr int kLriBytes = 12;
    static constexpr int kNoLaw = 5;

    BaseFcc();
    virtual ~BaseFcc();
    BaseFcc(const BaseFcc&) = delete;
    BaseFcc& operator=(const BaseFcc&) = delete;

    static void RegisterRevision();

    virtual uint8_t GetStatusFlag() const { return statusA; }
    virtual bool IsUnpowered() const { return ownerInputs.Powered == 0; }
    // Re-seeds the speed trend: the filter state takes the airspeed and the trend is cleared.
    virtual void Update();

    void Initialise(int side, GenericSimSharedMemory* shared, FlightControlSystemRecord* system);
    void Initialise(int side, GenericSimSharedMemory* shared);
    void SetSystemRecord(FlightControlSystemRecord* system);
    // The owner's time step for the next cycle (guarded: 0 .. 0.2 s).
    void SetTimeStep(double dt);
    void SetInputs(const ElacSecOwnerInputs& inputs);

    // Bus interface.
    void CreateInterface();
    void ReleaseInterface();
    void ReadInputs();
    void ReadGroundFlags();
    void ReadFlaps();
    void ReadSlats();
    void ReadLriValidity();
    void UpdateHydraulics();
    void ReadExternalPitch();
    bool IsSupplyAvailable() const;

    // 0 for a zero limit.
    static double NormaliseDeflection(double upLimit, double downLimit, double value);

    // True once the shared record, the system record and the interface exist.
    bool IsReady() const;
    uint8_t GetSecondStatusFlag() const { return statusB; }
    int32_t GetPitchLaw() const { return pitchLaw; }
    int32_t GetRollLaw() const { return rollLaw; }
    int32_t GetThirdLaw() const { return thirdLaw; }
    int32_t GetFlapLever() const { return flapLever; }
    int32_t GetMode() const { return mode; }
    void SetMode(int32_t value) { mode = value; }
    int32_t GetSide() const { return side; }
    double GetSpeedTrend() const { return inputs.SpeedTrend; }
    double GetInputSignal15() const { return inputs.Signal15; }
    double GetTimeStep() const { return timeStep; }
    double GetMaximumSpeed() const { return maximumSpeed; }
    double GetFlapAngle() const { return flapAngle; }
    double GetSlatAngle() const { return slatAngle; }
    const ElacSecBusInputs& GetBusInputs() const { return inputs; }
    const ElacSecOwnerInputs& GetOwnerInputs() const { return ownerInputs; }
    const uint8_t* GetLriValidity() const { return lriValidity; }
    const char* GetHydraulicLetters() const { return hydraulicLetters; }
    bool IsLowAltitude() const { return lowAltitude != 0; }
    bool IsOnGround() const { return onGround != 0; }
    bool IsBothGround() const { return bothGround != 0; }
    bool IsHighLift() const { return highLift != 0; }
    bool IsHydraulicG() const { return hydraulicG != 0; }
    bool IsHydraulicB() const { return hydraulicB != 0; }
    bool IsHydraulicY() const { return hydraulicY != 0; }
    bool IsExternalPitchEngaged() const { return externalPitchEngaged != 0; }
    const double* GetExternalPitchValues() const { return externalPitch; }
    bool IsSlatsOut() const { return slatsOut != 0; }
    bool IsFlapsOut() const { return flapsOut != 0; }
    bool IsLeverAtOne() const { return leverAtOne != 0; }

protected:
    // A finite signal of bus 1 or bus 3, guarded; false (value 0) when it cannot be read.
    static bool ReadSignal(QXP0001_02_ArincBus& bus, int signal, double& value);

    ElacSecBusInputs inputs;
    uint8_t interfaceCreated = 0;
    int32_t side = 0;
    uint8_t statusB = 0;
    uint8_t statusA = 0;
    GenericSimSharedMemory* sharedRecord = nullptr;
    FlightControlSystemRecord* system = nullptr;
    ElacSecOwnerInputs ownerInputs;
    int32_t mode = 1;
    double trimLawInput = 0.0;
    double further1 = 0.0;
    double further2 = 0.0;
    double timeStep = 0.0;
    char hydraulicLetters[3] = {'g', 'b', 'y'};
    std::unique_ptr<QXP0001_02_ArincBus> bus1;
    std::unique_ptr<QXP0001_02_ArincBus> bus3;
    std::unique_ptr<EngineeringFilter> speedTrendFilter;
    double maximumSpeed = 0.0;
    int32_t flapLever = 1;
    uint8_t leverAtOne = 1;
    int32_t pitchLaw = kNoLaw;
    int32_t rollLaw = kNoLaw;
    int32_t thirdLaw = kNoLaw;
    double flapAngle = 0.0;
    double slatAngle = 0.0;
    uint8_t lowAltitude = 0;
    uint8_t onGround = 0;
    uint8_t highLift = 0;
    uint8_t hydraulicG = 0;
    uint8_t hydraulicB = 0;
    uint8_t hydraulicY = 0;
    uint8_t externalPitchEngaged = 0;
    static constexpr int kExternalValues = 5;
    double externalPitch[kExternalValues] = {};  // +38848, command, +38856, gain 1, gain 2
    uint8_t slatsOut = 0;
    uint8_t flapsOut = 0;
    uint8_t lriValidity[kLriBytes] = {};
    uint8_t firstAlternateCause = 0;
    uint8_t bothGround = 0;
    std::unique_ptr<CAtmosphere> atmosphere;
};
