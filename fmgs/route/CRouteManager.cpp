/*
 * Sets up the route manager's state, binds it to the shared records, loads the navigation data and
 * passes texts to the outside. Construction gives a state with no records attached;
 * InitialiseRouteManagement then attaches them and empties the waypoint slots. ResetRouteState
 * undoes that binding and also the secondary marking, so MakeSecondary, SetPerformanceManagerPtr
 * and InitialiseRouteManagement have to follow it, not precede it. Route messages and the
 * database-swapped flag are handed over once: taking them clears them.
 */
#include "fmgs/route/CRouteManager.h"

#include "base/text/CRevisionGroup.h"
#include "base/text/TextFunctions.h"

#include <cstring>

namespace {
// Each unit of the class adds its string here.
const char* const kRevisions[] = {
    "%Z% RouteManager QX4201:01 RouteManager.cpp $Revision: 1.12 $",
    "%Z% RouteManager QX4201:02 RouteManager.h $Revision: 1.9 $",
    "%Z% RouteManager QX4201:03 RouteManagerSlots.cpp $Revision: 1.6 $",
    "%Z% RouteManager QX4201:04 RouteManagerConstraints.cpp $Revision: 1.3 $",
    "%Z% RouteManager QX4201:05 RouteManagerQueries.cpp $Revision: 1.5 $",
    "%Z% RouteManager QX4201:06 RouteManagerSteering.cpp $Revision: 1.4 $",
    "%Z% RouteManager QX4201:07 RouteManagerWayPoints.cpp $Revision: 1.7 $",
    "%Z% RouteManager QX4201:08 RouteManagerHelpers.cpp $Revision: 1.4 $",
    "%Z% RouteManager QX4201:09 RouteManagerPerfCalls.cpp $Revision: 1.1 $",
    "%Z% RouteManager QX4201:10 RouteManagerInsertions.cpp $Revision: 1.1 $",
    "%Z% RouteManager QX4201:11 RouteManagerDeletions.cpp $Revision: 1.1 $",
    "%Z% RouteManager QX4201:12 RouteManagerTemporary.cpp $Revision: 1.1 $",
    "%Z% RouteManager QX4201:13 RouteManagerEndPoints.cpp $Revision: 1.1 $",
    "%Z% RouteManager QX4201:14 RouteManagerDiagnostics.cpp $Revision: 1.1 $",
    "%Z% RouteManager QX4201:15 RouteManagerCrossings.cpp $Revision: 1.1 $",
    "%Z% RouteManager QX4201:16 RouteManagerPseudo.cpp $Revision: 1.1 $",
    "%Z% RouteManager QX4201:17 RouteManagerPlacePoints.cpp $Revision: 1.1 $",
    "%Z% RouteManager QX4201:18 RouteManagerSpeedLimits.cpp $Revision: 1.1 $",
    "%Z% RouteManager QX4201:19 RouteManagerIlsDecel.cpp $Revision: 1.1 $",
    "%Z% RouteManager QX4201:20 RouteManagerBackground.cpp $Revision: 1.1 $",
    "%Z% RouteManager QX4201:21 RouteManagerEtp.cpp $Revision: 1.1 $",
    "%Z% RouteManager QX4201:22 RouteManagerEtpPage.cpp $Revision: 1.1 $",
    "%Z% RouteManager QX4201:23 RouteManagerAlternate.cpp $Revision: 1.1 $",
    "%Z% RouteManager QX4201:24 RouteManagerDiversion.cpp $Revision: 1.1 $",
    "%Z% RouteManager QX4201:25 RouteManagerNewDestination.cpp $Revision: 1.1 $",
};
CRevisionGroup g_revisions("RouteManager", kRevisions);

constexpr int32_t kPresentPositionKind = PRESENT_POS_WAYPOINT;
constexpr int32_t kPresentPositionPhase = 9;
} // namespace

void CRouteManager::RegisterRevision()
{
    g_revisions.Register();
    CWayPoint::RegisterRevision();
    CStoredApp::RegisterRevision();
}

CRouteManager::CRouteManager()
{
    RegisterRevision();
    ResetRouteState();
}

// The waypoints first; the members then go in reverse order of their declaration.
CRouteManager::~CRouteManager()
{
    DeleteAllWayPoints();
}

// Detaches the records and the performance manager as well as clearing the counters. A reset
// object therefore needs InitialiseRouteManagement again before its route can be used.
void CRouteManager::ResetRouteState()
{
    ResetSlots();
    // Accepting -1 straight away makes it the known starting value of the latch; the destination
    // latch is treated the same way.
    OriginLatch.SetValue(-1);
    OriginLatch.Accept();
    DestinationLatch.SetValue(-1);
    DestinationLatch.Accept();

    PassSlotCounter = 0;
    CompletedPassDistance = 0.0;
    DistanceToTo = 0.0;
    NextUniqueId = kFirstPrimaryId;
    SequencingInhibit = kSequencingInhibitReset;
    CompletedPasses = 0;
    SettledPass = 0;
    HeldRouteDistance = 0.0;
    LastSequencedDistance = 0.0;
    RouteChangeDelay = 0;
    OriginEntered = 0;
    ExitingHold = 0;
    // Dropping the flag is enough to discard an old message: TakeRouteMessage does not look at the
    // text without it.
    RouteMessagePending = 0;
    TemporaryFlightPlan = 0;
    FmcRecord = nullptr;
    PerfRecord = nullptr;
    PerformanceManager = nullptr;

    ClearSpdLimIds();
    TaskCounter = 0;
    ResetPresentPosition();

    IgnoringFcuAltitude = 0;
    IsSecondary = 0;
    DataBaseSwapped = 0;
    SequencingSuppression = 0;

    AltnDistanceSum = 0.0;
    AltnRouteDistance = 0.0;
    AltnRouteDistanceKm = 0.0;
    AltnRouteDistanceNm = 0.0;
    // Set to -1 because 0 is a real slot number.
    TempAltnSlot = -1;
    TempAltnAirportSlot = -1;
    TempAltnDestId = -1;
}

// Builds the PPOS waypoint from a zero-filled navigation record, so fields not named here start at
// zero. The database id of -1 keeps it from carrying 0 as an id.
void CRouteManager::ResetPresentPosition()
{
    waypoint record{};
    SafeCopy(record.ident, "PPOS", sizeof(record.ident));
    record.type = kPresentPositionKind;
    record.pof = kPresentPositionPhase;
    record.database_id = -1;
    PresentPosition.SetFromNavRecord(record);
    // The clearing calls come after the record is loaded, so these values hold whatever the load
    // put there.
    PresentPosition.ClearTurnPoints();
    PresentPosition.SetPredAlt(0.0);
    PresentPosition.SetDistToNext(0.0);
    PresentPosition.SetDistToGo(0.0);
    PresentPosition.SetEta(0);
}

// Moves numbering to the secondary range, so it belongs before any waypoint is given an id.
// ResetRouteState would put both values back to primary.
void CRouteManager::MakeSecondary()
{
    IsSecondary = 1;
    NextUniqueId = kFirstSecondaryId;
}

// Both pointers are checked before anything changes, so a refused call leaves the present route
// and binding alone. The pair itself is only read here, but the two records it points to are kept
// and must outlive their use.
bool CRouteManager::InitialiseRouteManagement(const RecordPair* records)
{
    static const char* const kFunction = "CRouteManager::InitialiseRouteManagement";
    if (records == nullptr || records->FmcRecord == nullptr) {
        ErrorReport.SetError(kFunction, "NULL Ptr for RoutePage Interface");
        return false;
    }
    if (records->PerfRecord == nullptr) {
        ErrorReport.SetError(kFunction, "NULL Ptr for RoutePerf Interface");
        return false;
    }
    // Stored before the loop, which writes to the page table through FmcRecord.
    FmcRecord = records->FmcRecord;
    PerfRecord = records->PerfRecord;
    for (int32_t slot = 0; slot < kMaxWayPoints; ++slot) {
        FmcRecord->RoutePageTable[slot].UniqueId = -1;
        // A waypoint still in a slot is destroyed, not dropped.
        DeleteSlotWaypoint(slot);
    }
    FmcRecord->ActualWaypointCount = 0;
    FmcRecord->DistanceToDestination = kUnknownDistance;
    // The slots have just been emptied, so these pointers could otherwise still refer to destroyed
    // waypoints.
    FromWayPoint = nullptr;
    ToWayPoint = nullptr;
    StartBlock = PositionBlock{};
    EndBlock = PositionBlock{};
    InitialiseBackgroundTasks();
    return true;
}

// A null manager is reported and still stored, so code using PerformanceManager has to allow for
// null.
void CRouteManager::SetPerformanceManagerPtr(CPerformanceManager* manager)
{
    if (manager == nullptr) {
        ErrorReport.SetError("CRouteManager::SetPerformanceManagerPtr", "NULL Ptr given for Performanace Manager Object");
    }
    PerformanceManager = manager;
}

bool CRouteManager::ReadFixDataBase(const char* path)
{
    if (path == nullptr) {
        ErrorReport.SetError("CRouteManager::ReadFixDataBase", "no fix data file given");
        return false;
    }
    if (!WayPointDatabase.ReadFixDataBase(path)) {
        ErrorReport.SetError("CRouteManager::ReadFixDataBase", WayPointDatabase.GetErrorText());
        return false;
    }
    return true;
}

// Takes a folder, where ReadFixDataBase takes a file. A failed load passes on the database's own
// error text.
bool CRouteManager::ReadNavDataBase(const char* path)
{
    if (path == nullptr) {
        ErrorReport.SetError("CRouteManager::ReadNavDataBase", "no navaid data folder given");
        return false;
    }
    if (!WayPointDatabase.ReadNavAidDataBase(path)) {
        ErrorReport.SetError("CRouteManager::ReadNavDataBase", WayPointDatabase.GetErrorText());
        return false;
    }
    // Updated only after a successful load, so a failure leaves the earlier name in place.
    SafeCopy(NavDataBaseName, WayPointDatabase.GetAiracCycle(), kNavDataBaseNameSize);
    return true;
}

// Reads and clears in one call: after a swap the first caller gets true and the next gets false,
// so there should be one consumer.
bool CRouteManager::TakeDataBaseSwapped()
{
    const bool swapped = DataBaseSwapped != 0;
    DataBaseSwapped = 0;
    return swapped;
}

// Holds a single message: a second post before it is taken replaces the first. A null text leaves
// a waiting message untouched.
void CRouteManager::PostRouteMessage(const char* text)
{
    if (text == nullptr) {
        return;
    }
    SafeCopy(RouteMessage, text, kRouteMessageSize);
    RouteMessagePending = 1;
}

// A call with no usable buffer returns false and keeps the message pending for a later one. On
// success the message is gone, even if the caller's buffer was smaller than the text.
bool CRouteManager::TakeRouteMessage(char* buffer, int32_t size)
{
    if (buffer == nullptr || size < 1 || RouteMessagePending == 0) {
        return false;
    }
    SafeCopy(buffer, RouteMessage, size);
    RouteMessagePending = 0;
    return true;
}

// Does nothing until records with a help buffer are attached, so it may be called before
// initialisation.
void CRouteManager::SetHelpText(const char* text)
{
    if (text == nullptr || FmcRecord == nullptr || FmcRecord->HelpTextBuffer == nullptr) {
        return;
    }
    char* const buffer = FmcRecord->HelpTextBuffer;
    SafeCopy(buffer, text, kHelpTextSize);
    // This byte lies just past the text area, so the buffer must hold at least kHelpTextSize + 1
    // bytes. It is set after the text has been copied.
    buffer[kHelpTextSize] = 1;
}

void CRouteManager::LogIfReporting(const char* text)
{
    if (text != nullptr && FmcRecord != nullptr && FmcRecord->DebugFile != nullptr) {
        // The text goes in as an argument, not as the format, so a percent sign in it is printed
        // as it stands.
        Log.Log("%s", text);
    }
}

