/*
 * Builds the flight-management computer over the shared record, selects its aircraft type and
 * returns it to an empty state on request. Construction clears the data blocks first, then binds
 * the MCDUs, route managers, performance managers and message queues to them. Failures of the
 * checked set-up calls are gathered in one flag and one error text. The resets reuse the same
 * clearing methods but keep the bindings made at construction. The shared record may be null, in
 * which case the screen, key and database steps are skipped.
 */
#include "fmgs/computer/CDualFmc.h"

#include "base/text/CRevisionGroup.h"
#include "base/text/TextFunctions.h"

#include <cstring>

namespace {
const char* const kRevisions[] = {
    "%Z% QX-P-0001-02 QX-P-0001-02-7200 DualFmc.cpp $Revision: 1.1 $",
    "%Z% QX-P-0001-02 QX-P-0001-02-7200 DualFmc.h $Revision: 1.1 $",
    "%Z% QX-P-0001-02 QX-P-0001-02-7200 ResetMcduPages.cpp $Revision: 1.1 $",
    "%Z% QX-P-0001-02 QX-P-0001-02-7038 AfcsCommands.cpp $Revision: 1.1 $",
    "%Z% QX-P-0001-02 QX-P-0001-02-7038 AtsCommands.cpp $Revision: 1.1 $",
    "%Z% QX-P-0001-02 QX-P-0001-02-7038 FmsInputs.cpp $Revision: 1.1 $",
    "%Z% QX-P-0001-02 QX-P-0001-02-7038 FmsToFmc.cpp $Revision: 1.1 $",
    "%Z% QX-P-0001-02 QX-P-0001-02-7038 FmsToHsi.cpp $Revision: 1.1 $",
    "%Z% QX-P-0001-02 QX-P-0001-02-7038 FmsToIrs.cpp $Revision: 1.1 $",
    "%Z% QX-P-0001-02 QX-P-0001-02-7038 LatSteering.cpp $Revision: 1.1 $",
    "%Z% QX-P-0001-02 QX-P-0001-02-7038 Qxp0005Interface.cpp $Revision: 1.1 $",
    "%Z% QX-P-0001-02 QX-P-0001-02-7038 FmcInit.cpp $Revision: 1.1 $",
    "%Z% QX-P-0001-02 QX-P-0001-02-7038 Restore.cpp $Revision: 1.1 $",
};
CRevisionGroup g_revisions(nullptr, kRevisions);
// A text field of the record or a host path, read bounded by its field.
template <size_t N>
const char* BoundedCopy(const char (&field)[N], char (&buffer)[N])
{
    // At most N - 1 characters are taken, which leaves room for the terminator even when the field
    // has none: a 10-byte field yields up to 9 characters. The result points into the caller's
    // buffer, so it lasts only as long as that buffer and until its next use.
    const size_t length = strnlen(field, N - 1);
    memcpy(buffer, field, length);
    buffer[length] = '\0';
    return buffer;
}

// The per-type constants of the A330 and the A320-family rows.
struct TypeRow {
    double VmoKnots;
    double Mmo;
    double PathErrorGain;
    double IntegratorRate;
    double IntegratorLimit;
};
constexpr TypeRow kA330Row{330.0, 0.86, 1.0, 0.1, 10.0};
constexpr TypeRow kA320Row{350.0, 0.82, 0.1, 0.2, 10.0};
} // namespace

// The order matters: SetAircraftType takes the key records from the shared record, whose pointer
// InitialiseFmgs stores. Type 8 is the starting type and gives the A330 constants until the owner
// sets another.
CDualFmc::CDualFmc(GenericSimSharedMemory* shared, uint32_t /*reserved*/)
{
    UseAlternateDescentGuidance = 0;
    InitialiseFmgs(shared);
    SecRoute.MakeSecondary();
    SetAircraftType(8);
}

// The owned writers go first; the members then go in reverse declaration order.
CDualFmc::~CDualFmc()
{
    StartUpMessage.reset();
    Arinc.reset();
}

template <typename Part>
void CDualFmc::Check(bool ok, Part& part)
{
    // A success leaves the flag alone, so a later part that initialises well cannot hide an
    // earlier failure.
    if (!ok) {
        SetErrorText(part.GetErrorText());
        InitialisedOk = 0;
    }
}

void CDualFmc::InitialiseFmgs(GenericSimSharedMemory* shared)
{
    for (int side = 0; side < 2; ++side) {
        ClearLatch[side].SetState(false);
        ClearLatch[side].Accept();
        ClearSetLatch[side].SetState(false);
        ClearSetLatch[side].Accept();
    }
    PowerLatch.SetState(false);
    PowerLatch.Accept();
    InitialisedOk = 1;
    FrameCounter = DirectToDeadline = 0;
    EndOfFlightReported = 0;
    ScheduleStep = 0;
    TopOfClimbDeleted = 0;
    PowerOnCountDown = 0.0;
    LastTargetSpeed = LastTargetCas = 0.0;
    VsIntegrator = 0.0;
    ActRecord.ModelTime = 0.0;
    PseudoIndex = 0;
    HoldTime = 0.0;
    ActRecord.OwnerValueB = 0;
    KeptHelpText = nullptr;

    ClearFmcRecords();
    ClearRoutePerfBlocks();

    // This must be stored before the plans are initialised and the screen is cleared, since both
    // test it and would otherwise skip their work.
    Shm = shared;
    StartUpMessage = std::make_unique<QXP0001_02_InitMessage>(shared, kStartUpMessageSlot);
    StartUpMessage->Post("CDualFmc::CDualFmc", "Instansaited Fmc Model QX-P-0001-02-7038");
    // Buses are numbered from 1 but the array from 0, so bus 1 uses element 0.
    Arinc = std::make_unique<QXP0001_02_ArincBus>(
        kArincBus, shared != nullptr ? &shared->aircraftState.ArincBus[kArincBus - 1] : nullptr);

    SetSide(0);
    ResetInterfaceState();
    InitialiseSecondaryFlightPlan();
    for (int32_t side = 0; side < 2; ++side) {
        Mcdu[side].SetFmcRecord(&ActRecord);
        Check(Mcdu[side].InitialiseMcduManager(shared, &ActRoute, &ActPerformance, side), Mcdu[side]);
    }
    InitialisePlan(ActPlan);
    for (int32_t side = 0; side < 2; ++side) {
        Check(Messages[side].InitialiseMcduManager(shared, &ActRecord, side), Messages[side]);
    }

    ActRecord.OwnerWindowHandle = 0;
    ClearScreenBlock();
    FrameCounter = 0;
}


void CDualFmc::InitialiseSecondaryFlightPlan()
{
    for (CMcduManagement& mcdu : Mcdu) {
        mcdu.SetSecFmcRecord(&SecRecord);
        Check(mcdu.InitialiseSecFltPlan(&SecRoute, &SecPerformance), mcdu);
    }
    InitialisePlan(SecPlan);
}

// The route manager over its records and databases, then its performance manager.
void CDualFmc::InitialisePlan(PlanParts& plan)
{
    // The route manager comes first because the performance manager's set-up record refers to it.
    // The route manager is handed only the performance manager's address here; that manager is
    // initialised last.
    Check(plan.Route.InitialiseRouteManagement(&plan.Records), plan.Route);
    plan.Route.SetPerformanceManagerPtr(&plan.Performance);
    // One buffer serves both paths in turn. Without a shared record there are no paths, so no
    // database is read and this alone does not count as a failure.
    char path[ControlBlock::kPathSize]{};
    if (Shm != nullptr) {
        Check(plan.Route.ReadFixDataBase(BoundedCopy(Shm->control.FixDataFile, path)), plan.Route);
        Check(plan.Route.ReadNavDataBase(BoundedCopy(Shm->control.NavDataPath, path)), plan.Route);
    }
    Check(plan.Performance.Initialise(&plan.Init), plan.Performance);
}

void CDualFmc::ClearScreenBlock()
{
    if (Shm == nullptr) {
        return;
    }
    // Only the two copied ranges of the screen block are zeroed; its other bytes keep their
    // values.
    auto* screen = reinterpret_cast<uint8_t*>(&Shm->cockpit.McduScreen[ScreenSide]);
    memset(screen + kMcduCopyPart1Offset, 0, kMcduCopyPart1Size);
    memset(screen + kMcduCopyPart2Offset, 0, kMcduCopyPart2Size);
}

void CDualFmc::SwitchOffScreens()
{
    if (Shm == nullptr) {
        return;
    }
    // Both sides are cleared in both cockpit blocks, four screens in all, whatever aircraft type
    // is set.
    for (McduScreenBlock* screens : {Shm->cockpit.McduScreen, Shm->a320Cockpit.McduScreenCopy}) {
        for (int32_t side = 0; side < 2; ++side) {
            auto* screen = reinterpret_cast<uint8_t*>(&screens[side]);
            memset(screen + kMcduCopyPart1Offset, 0, kMcduCopyPart1Size);
            memset(screen + kMcduCopyPart2Offset, 0, kMcduCopyPart2Size);
        }
    }
}

void CDualFmc::SetSide(int32_t /*side*/)
{
    ScreenSide = 0;
}

// Types 5 and 6 have no constants row and choose no key records, so they keep those of the type
// set before. A type outside 5 to 13 changes neither the constants nor the family flag.
void CDualFmc::SetAircraftType(int32_t type)
{
    const TypeRow* row = nullptr;
    if (type == 5 || type == 6) {
        for (CMcduManagement& mcdu : Mcdu) {
            mcdu.SetA340Type(type);
        }
        A320Family = 0;
    } else if (type >= 7 && type <= 9) {
        for (CMcduManagement& mcdu : Mcdu) {
            mcdu.SetA330Type(type);
        }
        if (Shm != nullptr) {
            KeyRecords[0] = &Shm->cockpit.McduKeys[0];
            KeyRecords[1] = &Shm->cockpit.McduKeys[1];
        }
        A320Family = 0;
        row = &kA330Row;
    } else if (type >= 10 && type <= 13) {
        for (CMcduManagement& mcdu : Mcdu) {
            mcdu.SetA320FamilyType(type);
        }
        // Both plans' performance managers are switched, so that the active and the secondary plan
        // are computed with the same family constants.
        ActPerformance.SetA320FamilyConstants();
        SecPerformance.SetA320FamilyConstants();
        if (Shm != nullptr) {
            KeyRecords[0] = &Shm->a320Cockpit.McduKeysA320[0];
            KeyRecords[1] = &Shm->a320Cockpit.McduKeysA320[1];
        }
        A320Family = 1;
        row = &kA320Row;
    }
    if (row != nullptr) {
        VmoKnots = row->VmoKnots;
        // The limit speed is held in both units and the two must change together: 330 knots is
        // stored as about 169.8 m/s.
        VmoMs = row->VmoKnots * kKnotsToMs;
        Mmo = row->Mmo;
        PathErrorGain = row->PathErrorGain;
        IntegratorRate = row->IntegratorRate;
        IntegratorLimit = row->IntegratorLimit;
    }
    // This runs for every type, so both page sets are handed the current pointers even when the
    // type chose none; they are null while no shared record was available.
    Mcdu[0].SetKeyRecord(0, KeyRecords[0]);
    Mcdu[1].SetKeyRecord(1, KeyRecords[1]);
}

void CDualFmc::ClearFmcRecords()
{
    ClearFmgsRecord(ActRecord);
    ClearFmgsRecord(SecRecord);
}

void CDualFmc::ClearRoutePerfBlocks()
{
    ClearRoutePerf(ActRoutePerf);
    ClearRoutePerf(SecRoutePerf);
}

// Puts the progress of the output jobs, their timers and the remembered flight phase back to the
// start. It also writes two fields of the active record, so it is more than a reset of this
// object's own members.
void CDualFmc::ResetInterfaceState()
{
    MailboxIndex = MailIndex = MailSubStep = 0;
    SteeringLatch.SetState(false);
    SteeringLatch.Accept();
    SteerRampTime = 0.0;
    MessageTimers = {};
    CruiseLevelDwell = 0.0;
    RouteStamp = 0;
    EndOfFlightHandled = 0;
    ActRecord.WayPointSequenced = 0;
    ActRecord.WayPointSequencedLatch = 0;
    McduPowerTime[0] = McduPowerTime[1] = 0.0;
    LastFmgsPhase = FmgsPhase::Unknown;
}

// Restarts the computer without rebuilding it: the shared record, the databases, the aircraft type
// and the links between the parts stay as they are. The OK flag is set again without repeating the
// checks made at construction.
void CDualFmc::ReInitialiseFmc()
{
    PowerLatch.SetState(false);
    PowerLatch.Accept();
    InitialisedOk = 1;
    FrameCounter = DirectToDeadline = 0;
    TopOfClimbDeleted = 0;
    ClearFlightPlans();
    ClearFmcRecords();
    ClearRoutePerfBlocks();
    ResetInterfaceState();
    ClearScreenBlock();
    for (CMcduManagement& mcdu : Mcdu) {
        mcdu.ResetPages();
    }
    Log.LogLine("CDualFmc::ReInitialiseFmc->Re-Initialised the MCDU/FMC");
}

void CDualFmc::ClearFlightPlans()
{
    // Both data records are emptied here, but the route performance blocks are not;
    // ReInitialiseFmc clears those itself.
    ResetInterfaceState();
    ClearFmcRecords();
    ActRoute.ClearFlightPlan();
    for (CMcduManagement& mcdu : Mcdu) {
        mcdu.ResetFlightPlanEntries();
    }
}

void CDualFmc::RegisterRevision()
{
    g_revisions.Register();
    Mcdu[0].ListPageRevisions();
    CMessages::RegisterRevision();
    CRouteManager::RegisterRevision();
    CPerformanceManager::RegisterRevision();
    RegisterTextFunctionsRevision();
}

// The text lives in a member buffer that the next call overwrites, so a caller that needs it for
// longer must copy it.
const char* CDualFmc::GetTakeOffRunway() const
{
    if (ActRecord.DepartureRunwayValid != 0) {
        char ident[sizeof(ActRecord.DepartureRunwayIdent)]{};
        BoundedCopy(ActRecord.DepartureRunwayIdent, ident);
        SafeSprintf(TakeOffRunwayText, sizeof(TakeOffRunwayText), "%s", ident);
    } else {
        SafeSprintf(TakeOffRunwayText, sizeof(TakeOffRunwayText), "----");
    }
    return TakeOffRunwayText;
}

double CDualFmc::GetTakeOffRunwayLength() const
{
    // The validity flag decides, not the stored length, so a length left in the record is not
    // reported once the runway is marked invalid.
    return ActRecord.DepartureRunwayValid != 0 ? ActRecord.DepartureRunwayLength : 0.0;
}
