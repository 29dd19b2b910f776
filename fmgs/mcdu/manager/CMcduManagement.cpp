// The page manager's set-up and the operations the flight-management computer calls.
#include "fmgs/mcdu/manager/CMcduManagement.h"

#include "fmgs/records/McduPageIds.h"
#include "fmgs/route/CRouteManager.h"

namespace {

// Sets up one page manager and carries out the computer's direct requests. The setters store what
// the computer hands over. InitialiseMcduManager then checks its arguments, keeps them as members
// and initialises the pages and the manager's own base page from them. A failed check returns
// false and leaves its text in errorReport, where GetErrorText reads it. The later operations pass
// through to the base page, the PRINT page or the wind history page.
constexpr const char* kInitialiseManager = "CMcduManagement::InitialiseMcduManager";
constexpr const char* kInitialiseSecondary = "CMcduManagement::InitialiseSecFltPlan";

// ResetCruiseFlightLevel: FL250 for an alternate closer than 200 NM, FL300 otherwise (metres).
constexpr double kNearAlternateNm = 200.0;
// 25000 ft x 0.3048 = 7620 m; the far level is 30000 ft x 0.3048 = 9144 m.
constexpr double kNearCruiseAltitude = 7620.00000003048;
constexpr double kFarCruiseAltitude = 9144.000000036576;

} // namespace

CMcduManagement::CMcduManagement() = default;

// The records and managers are held as raw pointers and not deleted here, so their owner must keep
// them alive as long as this manager uses them.
CMcduManagement::~CMcduManagement() = default;

void CMcduManagement::SetKeyRecord(int32_t keySide, McduKeyRecord* keyRecord)
{
    if (keySide == 0 || keySide == 1) {
        keyRecords[keySide] = keyRecord;
    }
}

// The three flags belong to this manager, but the type is set on the CMcduBasePage class itself,
// not on one page object. Each caller passes exactly one flag as 1.
void CMcduManagement::SetTypeFlags(int32_t type, uint8_t a320Family, uint8_t a330, uint8_t a340)
{
    a320FamilyType = a320Family;
    a330Type = a330;
    a340Type = a340;
    CMcduBasePage::SetMcduAircraftType(type);
}

void CMcduManagement::SetA320FamilyType(int32_t type)
{
    SetTypeFlags(type, 1, 0, 0);
    CMcduBasePage::SetA320FamilyLimits();
}

void CMcduManagement::SetA330Type(int32_t type)
{
    SetTypeFlags(type, 0, 1, 0);
    CMcduBasePage::SetA330Limits();
}

void CMcduManagement::SetA340Type(int32_t type)
{
    SetTypeFlags(type, 0, 0, 1);
    CMcduBasePage::SetA340Limits();
}

void CMcduManagement::SetSecFmcRecord(RoutePageInterface* record)
{
    secDataRecord = record;
}

// Both pointers are checked before either is stored, so a failed call leaves the earlier secondary
// managers in place.
bool CMcduManagement::InitialiseSecFltPlan(CRouteManager* route, CPerformanceManager* performance)
{
    if (route == nullptr) {
        errorReport.SetError(kInitialiseSecondary, "2nd Flt Plan Route Manager pointer is NULL");
        return false;
    }
    if (performance == nullptr) {
        // This failure has always been reported under the manager's initialisation.
        errorReport.SetError(kInitialiseManager, "2nd Flt Plan Performance Manager pointer is NULL");
        return false;
    }
    secRouteManager = route;
    secPerformanceManager = performance;
    return true;
}

void CMcduManagement::SetFmcRecord(RoutePageInterface* record)
{
    dataRecord = record;
}

bool CMcduManagement::InitialiseMcduManager(GenericSimSharedMemory* shared, CRouteManager* route,
                                            CPerformanceManager* performance, int32_t managerSide)
{
    // Set first, so that every early return below, even in a repeated initialisation, leaves the
    // manager marked as not initialised.
    notInitialised = 1;
    if (managerSide < 0) {
        errorReport.SetErrorValue(kInitialiseManager, "Side Less than zero", managerSide);
        return false;
    }
    if (managerSide > 2) {
        errorReport.SetErrorValue(kInitialiseManager, "Side > CENTER", managerSide);
        return false;
    }
    if (shared == nullptr) {
        errorReport.SetError(kInitialiseManager, "Shared Memory pointer is NULL");
        return false;
    }
    if (route == nullptr) {
        errorReport.SetError(kInitialiseManager, "Route Manager pointer is NULL");
        return false;
    }
    if (performance == nullptr) {
        errorReport.SetError(kInitialiseManager, "Performance Manager pointer is NULL");
        return false;
    }
    // InitialisePages takes no arguments, so the members must be filled before it runs.
    side = managerSide;
    sharedRecord = shared;
    currentPage = 0;
    previousPage = 0;
    pageChanged = 0;
    routeManager = route;
    performanceManager = performance;
    if (!InitialisePages()) {
        return false;
    }
    if (!basePage.Initialise(shared, side, dataRecord)) {
        // GetErrorText reads only the manager's own report, so the base page's text is copied into
        // it.
        errorReport.SetErrorText(basePage.GetErrorText());
        return false;
    }
    notInitialised = 0;
    return true;
}

void CMcduManagement::SetMessage(const char* text)
{
    basePage.SetMessage(text);
}

void CMcduManagement::ResetCruiseFlightLevel()
{
    // The null test comes first and guards the call; without a route manager the far level
    // applies. 150 NM gives 7620 m, exactly 200 NM already gives 9144 m.
    const bool near = routeManager != nullptr && routeManager->GetAlternateDistanceNm() < kNearAlternateNm;
    basePage.SetCruiseAltitude(near ? kNearCruiseAltitude : kFarCruiseAltitude);
    basePage.SetHelpText("Reset CRZ FL");
}

// The INIT A page keeps the prompt's condition of its last cycle: the prompt is shown only while
// that page is the current one.
bool CMcduManagement::IsAlignIrsPromptShown() const
{
    return currentPage == McduPageId::CInitPage && initPage.IsAlignPromptAvailable();
}

void CMcduManagement::WritePrintReports()
{
    printPage.WriteEndOfFlightReport();
    windHistoryPage.TakeDescentWinds();
}

void CMcduManagement::StoreHistoryWind()
{
    windHistoryPage.SetHistory();
}
