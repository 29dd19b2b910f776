#pragma once
// The page manager of one MCDU side. The flight-management computer owns two (side 0 and side 1)
// and calls UpdateMcdu on both every powered cycle, side 0 first. A manager holds one object of
// every page class of its side (and a second object of the classes that also serve the secondary
// flight plan), a page base object of its own for messages, help texts and logging, its own
// navigation-database lookups handed to every page, and the side's MCDU state: the page shown,
// the page shown before, the key-press latch and the page-key latch.
//
// The page set lives in three tables of CMcduManagementPages.cpp, one line per page: the page
// table (page id -> page object and how its Update is called), the active set (initialisation,
// reset and revision order) and the secondary set. A page class joins the manager with its member
// below (in the order of the page ids), its rows in the page table and its lines in the two sets;
// until then its ids run the default page.
#include "base/files/QX_Remember.h"
#include "base/text/QX_ErrorReport.h"
#include "fmgs/mcdu/fuelpred/A320FuelPred.h"
// INIT B, REPORT, the monitor, index and menu pages.
#include "fmgs/mcdu/data/Data2Page.h"
#include "fmgs/mcdu/data/DataPage.h"
#include "fmgs/mcdu/data/IrsMonPage.h"
#include "fmgs/mcdu/data/IrsPage.h"
#include "fmgs/mcdu/data/NearestAirportPage.h"
#include "fmgs/mcdu/data/PositionMonPage.h"
#include "fmgs/mcdu/fplan/AirportKeyPage.h"
#include "fmgs/mcdu/framework/NotYetDonePage.h"
#include "fmgs/mcdu/init/Init2Page.h"
#include "fmgs/mcdu/menu/AtsuPage.h"
#include "fmgs/mcdu/menu/CommPage.h"
#include "fmgs/mcdu/menu/McduMenuPage.h"
#include "fmgs/mcdu/prog/ReportPage.h"
// ALTERNATE and the alternate route selection.
#include "fmgs/mcdu/data/CEquiTimePointPage.h"
#include "fmgs/mcdu/data/CPrintPage.h"
#include "fmgs/mcdu/data/GpsPage.h"
#include "fmgs/mcdu/dir/CDirPage.h"
#include "fmgs/mcdu/fplan/CAlternatePage.h"
#include "fmgs/mcdu/fplan/CStandardLatRevPage.h"
#include "fmgs/mcdu/fplan/CStepAltsPage.h"
#include "fmgs/mcdu/fplan/CVerticalRevisionPage.h"
#include "fmgs/mcdu/fplan/DestinationLatRevPage.h"
#include "fmgs/mcdu/fplan/FlightPlanPage.h"
#include "fmgs/mcdu/fplan/LatRevPage.h"
#include "fmgs/mcdu/framework/CMcduBasePage.h"
#include "fmgs/mcdu/framework/McduPage.h"
#include "fmgs/mcdu/fuelpred/FuelPred.h"
#include "fmgs/mcdu/init/CAltnRteSelPage.h"
#include "fmgs/mcdu/init/CInitPage.h"
#include "fmgs/mcdu/menu/CCmsFltPage.h"
#include "fmgs/mcdu/menu/CCmsFmgsPage.h"
#include "fmgs/mcdu/menu/CmsMassPage.h"
#include "fmgs/mcdu/menu/CmsPage.h"
#include "fmgs/mcdu/menu/CmsWaypointPage.h"
#include "fmgs/mcdu/menu/StatusPage.h"
#include "fmgs/mcdu/menu/TopPage.h"
#include "fmgs/mcdu/procedures/CDeparturePage.h"
#include "fmgs/mcdu/prog/ProgressPage.h"
#include "fmgs/mcdu/radnav/RadNavPage.h"

#include "fmgs/mcdu/perf/ClimbPage.h"
#include "fmgs/mcdu/perf/CrzPage.h"
#include "fmgs/mcdu/perf/PerformancePage.h"
#include "fmgs/mcdu/perf/TakeOffPage.h"
#include "fmgs/mcdu/winds/CWindCruisePage.h"
#include "fmgs/mcdu/winds/WindClimbPage.h"
#include "fmgs/mcdu/winds/WindDescentPage.h"
#include "fmgs/mcdu/winds/WindHistoryPage.h"
#include "fmgs/mcdu/winds/WindPage.h"

// HOLD, FIX INFO and FLT PLAN SAVE.
#include "fmgs/mcdu/fplan/CHoldPage.h"
#include "fmgs/mcdu/fplan/FixInfo.h"
#include "fmgs/mcdu/menu/FltPlanSavePage.h"

#include "fmgs/mcdu/perf/ApproachPage.h"
#include "fmgs/mcdu/perf/DesPage.h"
#include "fmgs/mcdu/perf/PerfGaPage.h"
// LAT REV FROM PPOS and AIRWAYS.
#include "fmgs/mcdu/fplan/AirwaysPage.h"
#include "fmgs/mcdu/fplan/CFromLatRevPage.h"
// RTA, ACARS FUNCTION, NO FUNCTION and the stored data pages.
#include "fmgs/mcdu/data/AcarsPage.h"
#include "fmgs/mcdu/data/NavAidData.h"
#include "fmgs/mcdu/data/RouteData.h"
#include "fmgs/mcdu/data/RunwayData.h"
#include "fmgs/mcdu/data/WayPointData.h"
#include "fmgs/mcdu/fplan/RtaPage.h"
#include "fmgs/mcdu/framework/NoFunctionPage.h"

#include "fmgs/mcdu/init/CRouteSelectionPage.h"
// The ARRIVAL pages.
#include "fmgs/mcdu/procedures/ArivalPage.h"
#include "fmgs/mcdu/procedures/ArivalStarPage.h"
#include "fmgs/mcdu/procedures/ArivalTransPage.h"
#include "fmgs/mcdu/procedures/ArivalViaPage.h"
#include "fmgs/mcdu/procedures/ArrivalTopPage.h"
#include "fmgs/mcdu/sec/SecondaryTop.h"
#include "fmgs/records/FmgsRecords.h"
#include "navdata/CAirportManager.h"
#include "navdata/CRunwayManager.h"
#include "navdata/CWayPointManager.h"

#include <cstdint>

struct GenericSimSharedMemory;
struct McduKeyRecord;
class CRouteManager;
class CPerformanceManager;

class CMcduManagement {
public:
    static constexpr const char* kSourceIdent = "%Z% McduPages QX5201:01 McduManagement.cpp $Revision: 1.1 $";
    static constexpr const char* kHeaderIdent = "%Z% McduPages QX5201:02 McduManagement.h $Revision: 1.1 $";
    // FCU altitude changes in cruise are taken over after this many cycles without movement.
    static constexpr int32_t kCrzFlCountDown = 120;

    CMcduManagement();
    ~CMcduManagement();
    CMcduManagement(const CMcduManagement&) = delete;
    CMcduManagement& operator=(const CMcduManagement&) = delete;

    const char* GetErrorText() { return errorReport.GetErrorText(); }

    // ---- Set-up, in the computer's order: secondary plan, active record and manager, type ----
    // Only sides 0 and 1 have a key record; a record for any other side is not stored.
    void SetKeyRecord(int32_t keySide, McduKeyRecord* keyRecord);
    void SetA320FamilyType(int32_t type);  // 10 to 13
    void SetA330Type(int32_t type);        // 7 to 9
    void SetA340Type(int32_t type);        // 5 and 6
    void SetSecFmcRecord(RoutePageInterface* record);
    bool InitialiseSecFltPlan(CRouteManager* route, CPerformanceManager* performance);
    void SetFmcRecord(RoutePageInterface* record);
    bool InitialiseMcduManager(GenericSimSharedMemory* shared, CRouteManager* route,
                               CPerformanceManager* performance, int32_t managerSide);

    // ---- Per cycle ----
    void UpdateMcdu();
    void CheckCrzFlightLevel();
    void DispatchPage(int32_t key, const char* scratchpadText);

    // ---- For the computer ----
    uint32_t GetCurrentPageId() const { return currentPage; }
    void SetCurrentPageId(uint32_t id) { currentPage = id; }
    void ResetCurrentPage() { currentPage = 0; }
    void SetMessage(const char* text);
    void InhibitCrzFlCheck() { crzFlCheckOff = 1; }
    void ResetCruiseFlightLevel();
    // True while the INIT A page is the current page and shows its ALIGN IRS prompt.
    bool IsAlignIrsPromptShown() const;
    // Back to the managed climb and cruise speeds (the speed-target logic), through the active
    // plan's CLB and CRZ pages.
    void ClearClimbPresel();
    void ClearCruisePresel();
    // The active plan's RTA deleted through the RTA page (the computer calls it in a hold).
    void DeleteRta() { rtaPage.DeleteRta(); }

    // ---- The page set ----
    bool InitialisePages();
    bool InitialiseSecPages();
    void ResetPages();
    void ResetSecPages();
    void ResetFlightPlanEntries();
    void ListPageRevisions();

    // ---- End of flight, called by the computer ----
    // Once when the flight phase becomes done: the end-of-flight report, then the descent winds
    // become the history winds.
    void WritePrintReports();
    // Once when the phase leaves done: the history winds into the data record for the next flight.
    void StoreHistoryWind();
    // The program the PRINT page hands a report file to (default /usr/bin/lp); false, unchanged,
    // for a missing or over-long path.
    bool SetPrintProgram(const char* path) { return printPage.SetPrintProgram(path); }

private:
    // How each page table row calls its page: (key, scratchpad, id) -> next id.
    using PageRunner = int32_t (CMcduManagement::*)(int32_t key, const char* text, int32_t id);
    struct PageRow {
        uint32_t Id;
        PageRunner Run;
    };
    // A line of the active or the secondary set: the page, the Initialise it takes (1: shared
    // record, side and data record; 5: the init record) and whether the set's reset resets it.
    struct PageLine {
        CMcduBasePage* Page;
        uint8_t Overload;
        uint8_t Reset;
    };
    static constexpr uint8_t kRecordOnly = 1;  // Initialise (shared record, side, data record)
    static constexpr uint8_t kInitRecord = 5;  // Initialise (shared record, init record)
    static constexpr uint8_t kReset = 1;
    static constexpr uint8_t kNoReset = 0;     // kept through the set's reset
    static constexpr int32_t kMaxPageLines = 80;
    struct PageList {
        PageLine Lines[kMaxPageLines];
        int32_t Count;
        void Add(CMcduBasePage& page, uint8_t overload, uint8_t reset);
    };
    static const PageRow kPageRows[];

    // The page of most ids: Update (key, scratchpad, id).
    template <auto Page>
    int32_t RunPage(int32_t key, const char* text, int32_t id);
    // The ALTERNATE pages: Update (key, scratchpad, id, the manager's previous page).
    template <auto Page>
    int32_t RunPageWithPrevious(int32_t key, const char* text, int32_t id);
    int32_t RunDefaultPage(int32_t key, const char* text, int32_t id);
    int32_t RunFuelPred(int32_t key, const char* text, int32_t id);
    PageRunner RunnerOf(uint32_t id) const;
    void ListActivePages(PageList& list);
    void ListSecPages(PageList& list);
    bool InitialiseList(PageList& list, const McduPageInitRecord& init);
    static void ResetList(const PageList& list);
    uint32_t PageKeyResult(uint32_t pageKey);
    void ReadKeyRecord(const McduKeyRecord& keys, char (&text)[CMcduBasePage::kTextSize]);
    void ShowMessage(const McduKeyRecord& keys);
    void SetTypeFlags(int32_t type, uint8_t a320Family, uint8_t a330, uint8_t a340);

    QX_ErrorReport errorReport;
    uint8_t crzFlCheckOff{};
    McduKeyRecord* keyRecords[2]{};
    uint8_t a320FamilyType{};
    uint8_t a330Type{};
    uint8_t a340Type{};
    QX_Remember powerLatch;
    CWayPointManager navAidLookup;
    CAirportManager airportLookup;
    CRunwayManager runwayLookup;
    CRouteManager* routeManager{};
    CPerformanceManager* performanceManager{};
    CRouteManager* secRouteManager{};
    CPerformanceManager* secPerformanceManager{};
    CMcduBasePage basePage;

    // ---- The page set, in page-id order ----
    TopPage topPage;             // 0 A/C STATUS
    McduPage defaultPage;        // 1, 5 to 8, 68, above 104 and every id without a page
    CInitPage initPage;          // 2 INIT A
    CDirPage dirPage;            // 3 DIR TO
    FlightPlanPage flightPlanPage;  // 26 F-PLN
    LatRevPage latRevPage;       // 27 LAT REV at the origin
    CDeparturePage departurePage;  // 28 DEPARTURES
    CStandardLatRevPage standardLatRevPage;        // 35 LAT REV at a waypoint
    DestinationLatRevPage destinationLatRevPage;   // 36 LAT REV at the destination
    AirportKeyPage airportKeyPage;  // 66 AIRPORT key
    CInitPage secInitPage;       // 76 SEC INIT A
    FlightPlanPage secFlightPlanPage;  // 78 SEC F-PLN
    CDeparturePage secDeparturePage;  // 80 SEC DEPARTURES
    LatRevPage secLatRevPage;    // 81
    CStandardLatRevPage secStandardLatRevPage;       // 82
    DestinationLatRevPage secDestinationLatRevPage;  // 96
    TakeOffPage takeOffPage;     // 18 PERF TAKE OFF
    ClimbPage climbPage;         // 19 PERF CLB
    CrzPage crzPage;             // 20 PERF CRZ
    ProgressPage progressPage;   // 4 PROG
    RadNavPage radNavPage;       // 23 RADIO NAV
    DesPage desPage;             // 21 PERF DES
    ApproachPage approachPage;   // 22 PERF APPR
    FuelPred fuelPred;           // 42 FUEL PRED
    CVerticalRevisionPage vertRevPage;  // 50 VERT REV
    CStepAltsPage stepAltsPage;  // 51 STEP ALTS
    A320FuelPred a320FuelPred;   // 42 FUEL PRED of the A320 family
    PerformancePage performancePage;  // 53 PERF key
    PerfGaPage perfGaPage;       // 73 PERF GO AROUND
    StatusPage statusPage;       // 75 STATUS (P/N XLOAD)
    // INIT B, REPORT, the monitor, index and menu pages; INIT B also of the secondary plan.
    AtsuPage atsuPage;                      // 9 ATSU DATA LINK
    NotYetDonePage notYetDonePage;          // 11 and 24 IN DEVELOPMENT
    McduMenuPage mcduMenuPage;              // 12 MCDU MENU
    CommPage commPage;                      // 13 COMM MENU
    DataPage dataPage;                      // 14 DATA INDEX 1/2
    NearestAirportPage nearestAirportPage;  // 16 closest AIRPORTS
    Init2Page init2Page;                    // 17 INIT B
    Data2Page data2Page;                    // 29 DATA INDEX 2/2
    IrsMonPage irsMonPage;                  // 30 IRS MONITOR
    IrsPage irsPage;                        // 31 IRS L, R or C
    PositionMonPage positionMonPage;        // 32 POSITION MONITOR
    ReportPage reportPage;                  // 47 REPORT
    Init2Page secInit2Page;                 // 79 SEC INIT B
    TakeOffPage secTakeOffPage;  // 90 SEC TAKE OFF
    ClimbPage secClimbPage;      // 91 SEC CLB
    CrzPage secCrzPage;          // 92 SEC CRZ
    DesPage secDesPage;          // 93 SEC DES
    ApproachPage secApproachPage;  // 94 SEC APPROACH
    PerfGaPage secPerfGaPage;    // 95 SEC GO AROUND
    PerformancePage secPerformancePage;  // 100 SEC PERF key
    CStepAltsPage secStepAltsPage;  // 101 SEC STEP ALTS
    CVerticalRevisionPage secVertRevPage;  // 102 SEC VERT REV

    // ---- The wind pages ----
    WindPage windPage;                   // 25 HISTORY WIND of the wind page base
    WindClimbPage windClimbPage;         // 61 CLIMB WIND
    WindDescentPage windDescentPage;     // 62 DESCENT WIND
    CWindCruisePage windCruisePage;      // 63 CRUISE WIND AT
    WindHistoryPage windHistoryPage;     // 64 HISTORY WIND
    WindClimbPage secWindClimbPage;      // 86 SEC CLIMB WIND
    WindDescentPage secWindDescentPage;  // 87 SEC DESCENT WIND
    CWindCruisePage secWindCruisePage;   // 88 SEC CRUISE WIND AT

    // ---- GPS MONITOR, PRINT, EQUI-TIME POINT and the CMS pages ----
    CmsPage cmsPage;                     // 10 CMS MENUE
    CCmsFltPage cmsFltPage;              // 48 CMS FLIGHT DATA
    CCmsFmgsPage cmsFmgsPage;            // 49 ROUTE INFO
    CmsWaypointPage cmsWaypointPage;     // 52 CMS waypoint data
    CEquiTimePointPage equiTimePointPage;  // 59 EQUI-TIME POINT
    CPrintPage printPage;                // 60 PRINT FUNCTION
    GpsPage gpsPage;                     // 65 GPS MONITOR
    CmsMassPage cmsMassPage;             // 71 CMS A/C MASS DATA

    // ---- LAT REV FROM PPOS (with the lateral offset) and AIRWAYS ----
    AirwaysPage airwaysPage;             // 43 AIRWAYS
    CFromLatRevPage fromLatRevPage;      // 44 LAT REV FROM PPOS
    CFromLatRevPage secFromLatRevPage;   // 103 SEC LAT REV FROM PPOS
    AirwaysPage secAirwaysPage;          // 104 SEC AIRWAYS
    // ---- RTA, ACARS FUNCTION, NO FUNCTION and the stored data pages ----
    WayPointData wayPointData;           // 15 stored WAYPOINT
    NavAidData navAidData;               // 38 stored NAVAID
    RunwayData runwayData;               // 39 stored RUNWAY
    RouteData routeData;                 // 40 stored ROUTE
    NoFunctionPage noFunctionPage;       // 41 and 58 NO FUNCTION
    AcarsPage acarsPage;                 // 72 ACARS FUNCTION
    RtaPage rtaPage;                     // 74 RTA
    // ---- ROUTE SELECTION ----
    CRouteSelectionPage routeSelectionPage;     // 46 company route selection
    CRouteSelectionPage secRouteSelectionPage;  // 77 SEC company route selection

    // ---- ALTERNATE and the alternate route selection ----
    CAlternatePage alternatePage;        // 69 ALTERNATE
    CAltnRteSelPage altnRteSelPage;      // 70 alternate route selection
    CAlternatePage secAlternatePage;     // 99 SEC ALTERNATE
    // ---- The ARRIVAL pages ----
    ArrivalTopPage arrivalTopPage;         // 34 ARRIVAL: opens the page of the arrival stage
    ArivalPage arivalPage;                 // 54 approaches
    ArivalStarPage arivalStarPage;         // 55 STARs
    ArivalViaPage arivalViaPage;           // 56 APPROACH VIAS
    ArivalTransPage arivalTransPage;       // 57 transitions
    ArivalPage secArivalPage;              // 83
    ArivalStarPage secArivalStarPage;      // 84
    ArivalViaPage secArivalViaPage;        // 85
    ArivalTransPage secArivalTransPage;    // 97
    ArrivalTopPage secArrivalTopPage;      // 98 SEC ARRIVAL
    // ---- HOLD, FIX INFO and FLT PLAN SAVE ----
    CHoldPage holdPage;                  // 67 HOLD
    CHoldPage secHoldPage;               // 89 SEC HOLD
    FltPlanSavePage fltPlanSavePage;     // 33 FLT PLAN SAVE
    FixInfo fixInfoPage;                 // 45 FIX INFO
    // ---- SEC INDEX ----
    SecondaryTop secondaryTop;  // 37 SEC INDEX, a page of the secondary plan

    RoutePageInterface* dataRecord{};
    RoutePageInterface* secDataRecord{};
    uint8_t dispatching{};
    int32_t side{};
    GenericSimSharedMemory* sharedRecord{};
    uint8_t notInitialised{1};
    uint32_t currentPage{};
    uint32_t previousPage{};
    uint8_t pageChanged{};
    uint8_t keyReleased{1};
    uint32_t lastPageKey{};
    uint32_t newPageKey{};
    int32_t crzFlCountDown{kCrzFlCountDown};
    double fcuAltitude{};
    uint8_t crzFlPending{};
};
