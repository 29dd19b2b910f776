#include "fcc/BaseFcc.h"

#include "base/numerics/Limit.h"
#include "base/text/CRevisionGroup.h"
#include "fcc/FccInputGuard.h"

namespace {
const char* const kRevisions[] = {
    "%Z% BaseFcc QX-P-0023-01-7005 BaseFcc.cpp $Revision: 1.1 $",
    "%Z% BaseFcc QX-P-0023-01-7005 BaseFcc.h $Revision: 1.1 $",
};
CRevisionGroup g_revisions("BaseFcc ", kRevisions);
const char* const kRecordRevision = kGenericSimRevisionText;
} // namespace

void BaseFcc::RegisterRevision()
{
    g_revisions.Register();
    (void)kRecordRevision;
}

BaseFcc::BaseFcc()
{
    RegisterRevision();
}

BaseFcc::~BaseFcc()
{
    ReleaseInterface();
}

void BaseFcc::Initialise(int sideNumber, GenericSimSharedMemory* shared, FlightControlSystemRecord* systemRecord)
{
    side = Limit(0, sideNumber, 1);
    sharedRecord = shared;
    system = systemRecord;
}

void BaseFcc::Initialise(int sideNumber, GenericSimSharedMemory* shared)
{
    side = Limit(0, sideNumber, 1);
    sharedRecord = shared;
}

void BaseFcc::SetSystemRecord(FlightControlSystemRecord* systemRecord)
{
    system = systemRecord;
    CreateInterface();
}

void BaseFcc::SetTimeStep(double dt)
{
    timeStep = fcc_guard::GuardedTimeStep(dt);
}

void BaseFcc::SetInputs(const ElacSecOwnerInputs& in)
{
    ownerInputs = in;
    ownerInputs.PitchCommand = fcc_guard::Guarded(in.PitchCommand);
    ownerInputs.TrimInhibitInput = fcc_guard::Guarded(in.TrimInhibitInput);
    ownerInputs.DeadBand = fcc_guard::Guarded(in.DeadBand);
}

bool BaseFcc::IsReady() const
{
    return sharedRecord != nullptr && system != nullptr && interfaceCreated != 0;
}

void BaseFcc::Update()
{
    inputs.SpeedTrend = 0.0;
    if (speedTrendFilter) {
        speedTrendFilter->Initialise(inputs.Airspeed);
    }
}

double BaseFcc::NormaliseDeflection(double upLimit, double downLimit, double value)
{
    if (value <= 0.0) {
        return downLimit == 0.0 ? 0.0 : -(value / downLimit);
    }
    return upLimit == 0.0 ? 0.0 : value / upLimit;
}
