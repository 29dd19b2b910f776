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
#include "fmgs/mcdu/A320FuelPred.h"
#include "fmgs/mcdu/CMcduBasePage.h"
#include "fmgs/mcdu/FuelPred.h"
#include "fmgs/mcdu/McduPage.h"
#include "fmgs/mcdu/StatusPage.h"
#include "fmgs/mcdu/TopPage.h"

#include "fmgs/mcdu/ClimbPage.h"
#include "fmgs/mcdu/CrzPage.h"
#include "fmgs/mcdu/PerformancePage.h"
#include "fmgs/mcdu/TakeOffPage.h"

#include "fmgs/mcdu/ApproachPage.h"
#include "fmgs/mcdu/DesPage.h"
#include "fmgs/mcdu/PerfGaPage.h"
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
    bool IsAlignIrsPromptShown() const;
    // Back to the managed climb and cruise speeds (the speed-target logic), through the active
    // plan's CLB and CRZ pages.
    void ClearClimbPresel();
    void ClearCruisePresel();

    // ---- The page set ----
    bool InitialisePages();
    bool InitialiseSecPages();
    void ResetPages();
    void ResetSecPages();
    void ResetFlightPlanEntries();
    void ListPageRevisions();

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
    TakeOffPage takeOffPage;     // 18 PERF TAKE OFF
    ClimbPage climbPage;         // 19 PERF CLB
    CrzPage crzPage;             // 20 PERF CRZ
    DesPage desPage;             // 21 PERF DES
    ApproachPage approachPage;   // 22 PERF APPR
    FuelPred fuelPred;           // 42 FUEL PRED
    A320FuelPred a320FuelPred;   // 42 FUEL PRED of the A320 family
    PerformancePage performancePage;  // 53 PERF key
    PerfGaPage perfGaPage;       // 73 PERF GO AROUND
    StatusPage statusPage;       // 75 STATUS (P/N XLOAD)
    TakeOffPage secTakeOffPage;  // 90 SEC TAKE OFF
    ClimbPage secClimbPage;      // 91 SEC CLB
    CrzPage secCrzPage;          // 92 SEC CRZ
    DesPage secDesPage;          // 93 SEC DES
    ApproachPage secApproachPage;  // 94 SEC APPROACH
    PerfGaPage secPerfGaPage;    // 95 SEC GO AROUND
    PerformancePage secPerformancePage;  // 100 SEC PERF key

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
