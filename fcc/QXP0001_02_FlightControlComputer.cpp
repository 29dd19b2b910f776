#include "fcc/QXP0001_02_FlightControlComputer.h"

#include "base/text/CRevisionGroup.h"

namespace {
const char* const kRevisions[] = {
    "%Z% QXP0001_02_FlightControlComputer QX-P-0001-02-7010 QXP0001_02_FlightControlComputer.cpp $Revision: 1.1 $",
    "%Z% QXP0001_02_FlightControlComputer QX-P-0001-02-7010 QXP0001_02_FlightControlComputer.h $Revision: 1.1 $",
    "%Z% QXP0001_02_FlightControlComputer QX-P-0001-02-7010 QXP0001_02_FlightControlComputerUpdate.cpp $Revision: 1.1 $",
    "%Z% QXP0001_02_FlightControlComputer QX-P-0001-02-7010 QXP0001_02_FlightControlComputerSpeeds.cpp $Revision: 1.1 $",
    "%Z% QXP0001_02_FlightControlComputer QX-P-0001-02-7010 QXP0001_02_FlightControlComputerBus.cpp $Revision: 1.1 $",
};
CRevisionGroup g_revisions("QXP0001_02_FlightControlComputer ", kRevisions);

constexpr const char* kOrigin = "QXP0001_02_FlightControlComputer::QXP0001_02_FlightControlComputer";
constexpr uint32_t kInputBusOffset = 42680;
constexpr uint32_t kSurfaceBusOffset = 55032;
constexpr uint32_t kOutputBusOffset = 61208;
constexpr int32_t kFirstLri = 7;

ArincBusImage* BusAt(GenericSimSharedMemory* record, uint32_t offset)
{
    return reinterpret_cast<ArincBusImage*>(reinterpret_cast<uint8_t*>(record) + offset);
}
} // namespace

void QXP0001_02_FlightControlComputer::RegisterRevision()
{
    g_revisions.Register();
    PitchCLaw::RegisterRevision();
    RollCLaw::RegisterRevision();
    YawCLaw::RegisterRevision();
}

QXP0001_02_FlightControlComputer::QXP0001_02_FlightControlComputer()
{
    RegisterRevision();
}

QXP0001_02_FlightControlComputer::QXP0001_02_FlightControlComputer(GenericSimSharedMemory* shared, int side)
{
    RegisterRevision();
    constructing = 1;
    sharedRecord = shared;
    messages = std::make_unique<QXP0001_02_InitMessage>(sharedRecord, kMessageSlot);
    if (sharedRecord == nullptr) {
        // The message writer has no record to write into, so the log is the only witness.
        messages->Post(kOrigin, "Failed to get valid shared memory pointer");
        log.Log("%s->Failed to get valid shared memory pointer\n", kOrigin);
        return;
    }
    if (side < 0) {
        messages->Post(kOrigin, "FCC Side invalid , Less than 0");
        return;
    }
    if (side >= kSides) {
        messages->Post(kOrigin, "FCC Side invalid , Greater than actual FCCs");
        return;
    }
    messages->Post(kOrigin, "Instansaited FlightControlComputer Model QX-P-0001-02-7010");
    inputBus = std::make_unique<QXP0001_02_ArincBus>(1, BusAt(sharedRecord, kInputBusOffset));
    outputBus = std::make_unique<QXP0001_02_ArincBus>(4, BusAt(sharedRecord, kOutputBusOffset));
    surfaceBus = std::make_unique<QXP0001_02_ArincBus>(3, BusAt(sharedRecord, kSurfaceBusOffset));
    mode = Alternate;
    monitorTolerance = 1.5;
    fccIndex = side;
    lri = kFirstLri + side;
    SetUpSignalSources();
    SetArincBusOutputs();
    OutputOnBus();
    InitialiseAlphaSpeeds();
    speedTrendFilter = std::make_unique<EngineeringFilter>(FilterType::Washout, 1.0, 1.0);
    ResetAlphaFloor();
    ResetOverspeed();
    previousExternalCommand = 0;
    constructing = 0;
    ready = 1;
}

QXP0001_02_FlightControlComputer::~QXP0001_02_FlightControlComputer()
{
    ReleaseBuses();
    ReleaseAlphaSpeeds();
}

void QXP0001_02_FlightControlComputer::ReleaseBuses()
{
    outputBus.reset();
    inputBus.reset();
    surfaceBus.reset();
    speedTrendFilter.reset();
    ready = 0;
}

void QXP0001_02_FlightControlComputer::PostConstructionError(const char* origin, QXP0001_02_ArincBus& bus)
{
    if (constructing && messages) {
        messages->Post(origin, bus.GetErrorText());
    }
}

uint8_t QXP0001_02_FlightControlComputer::GetValidity(int which) const
{
    const uint8_t values[] = {airDataValid, inertialValid, radioAltitudeValid, surfacesFollow};
    return which >= 0 && which < 4 ? values[which] : 0;
}

FccRecord& QXP0001_02_FlightControlComputer::Block()
{
    return sharedRecord->aircraftState.FccRecords[fccIndex];
}

void QXP0001_02_FlightControlComputer::ForceOff()
{
    trimCommand = 0.0;
    trimPermission = 0;
    for (double& output : lawOutputs) {
        output = 0.0;
    }
    ReReference();
    forcedOff = 1;
}

void QXP0001_02_FlightControlComputer::ResetLaws()
{
    pitchLaw.Reset();
    rollLaw.Reset();
    yawLaw.Reset();
}

void QXP0001_02_FlightControlComputer::ReReference()
{
    pitchLaw.SetReference(lawInputs.PitchAttitude);
    rollLaw.SetReference(lawInputs.BankAngle);
}
