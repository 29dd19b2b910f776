// The page table and the dispatcher: every page id names the page object it runs and how that
// page's Update is called; ids without a row run the default page.
#include "fmgs/mcdu/manager/CMcduManagement.h"

#include "base/record/GenericSimSharedMemory.h"
#include "fmgs/mcdu/framework/McduPageGlobals.h"
#include "fmgs/records/McduPageIds.h"

#include <type_traits>

namespace {

// The parameter types of a page's Update (key, scratchpad, id), so that a page written with
// unsigned key and id runs from the same table.
template <typename>
struct UpdateParameters;
template <typename Page, typename Result, typename Key, typename Text, typename Id>
struct UpdateParameters<Result (Page::*)(Key, Text, Id)> {
    using KeyType = Key;
    using IdType = Id;
};

// The screen flag the dispatcher raises (2) for the data-link pages and clears (0) on the others.
bool RaisesScreenFlag(uint32_t id)
{
    return id == 8 || id == McduPageId::AtsuPage || id == McduPageId::NotYetDonePage || id == McduPageId::CommPage;
}

} // namespace

template <auto Page>
int32_t CMcduManagement::RunPage(int32_t key, const char* text, int32_t id)
{
    auto& page = this->*Page;
    using Parameters = UpdateParameters<decltype(&std::remove_reference_t<decltype(page)>::Update)>;
    return static_cast<int32_t>(page.Update(static_cast<typename Parameters::KeyType>(key), text,
                                            static_cast<typename Parameters::IdType>(id)));
}

template <auto Page>
int32_t CMcduManagement::RunPageWithPrevious(int32_t key, const char* text, int32_t id)
{
    return (this->*Page).Update(key, text, id, static_cast<int32_t>(previousPage));
}

int32_t CMcduManagement::RunDefaultPage(int32_t /*key*/, const char* /*text*/, int32_t id)
{
    return defaultPage.Update(id);
}

int32_t CMcduManagement::RunFuelPred(int32_t key, const char* text, int32_t id)
{
    return a320FamilyType != 0 ? a320FuelPred.Update(key, text, id) : fuelPred.Update(key, text, id);
}

// One row per page id that has a page object; the secondary plan's copies are ids 37 and 76 to 104.
// RunPage calls Update (key, scratchpad, id); the ALTERNATE pages (69, 99) take the previous page
// id as well (RunPageWithPrevious).
const CMcduManagement::PageRow CMcduManagement::kPageRows[] = {
    {McduPageId::TopPage, &CMcduManagement::RunPage<&CMcduManagement::topPage>},
    {McduPageId::Back, &CMcduManagement::RunDefaultPage},
    {McduPageId::CInitPage, &CMcduManagement::RunPage<&CMcduManagement::initPage>},
    {McduPageId::CDirPage, &CMcduManagement::RunPage<&CMcduManagement::dirPage>},
    {McduPageId::FlightPlanPage, &CMcduManagement::RunPage<&CMcduManagement::flightPlanPage>},
    {McduPageId::LatRevPage, &CMcduManagement::RunPage<&CMcduManagement::latRevPage>},
    {McduPageId::CDeparturePage, &CMcduManagement::RunPage<&CMcduManagement::departurePage>},
    {McduPageId::SecCDeparturePage, &CMcduManagement::RunPage<&CMcduManagement::secDeparturePage>},
    {McduPageId::CStandardLatRevPage, &CMcduManagement::RunPage<&CMcduManagement::standardLatRevPage>},
    {McduPageId::DestinationLatRevPage, &CMcduManagement::RunPage<&CMcduManagement::destinationLatRevPage>},
    {McduPageId::FuelPred, &CMcduManagement::RunFuelPred},
    {McduPageId::AirportKeyPage, &CMcduManagement::RunPage<&CMcduManagement::airportKeyPage>},
    {McduPageId::StatusPage, &CMcduManagement::RunPage<&CMcduManagement::statusPage>},
    // INIT B, REPORT, the monitor, index and menu pages.
    {McduPageId::AtsuPage, &CMcduManagement::RunPage<&CMcduManagement::atsuPage>},
    {McduPageId::NotYetDonePage, &CMcduManagement::RunPage<&CMcduManagement::notYetDonePage>},
    {McduPageId::McduMenuPage, &CMcduManagement::RunPage<&CMcduManagement::mcduMenuPage>},
    {McduPageId::CommPage, &CMcduManagement::RunPage<&CMcduManagement::commPage>},
    {McduPageId::DataPage, &CMcduManagement::RunPage<&CMcduManagement::dataPage>},
    {McduPageId::NearestAirportPage, &CMcduManagement::RunPage<&CMcduManagement::nearestAirportPage>},
    {McduPageId::Init2Page, &CMcduManagement::RunPage<&CMcduManagement::init2Page>},
    {McduPageId::NotYetDonePageAlias, &CMcduManagement::RunPage<&CMcduManagement::notYetDonePage>},
    {McduPageId::Data2Page, &CMcduManagement::RunPage<&CMcduManagement::data2Page>},
    {McduPageId::IrsMonPage, &CMcduManagement::RunPage<&CMcduManagement::irsMonPage>},
    {McduPageId::IrsPage, &CMcduManagement::RunPage<&CMcduManagement::irsPage>},
    {McduPageId::PositionMonPage, &CMcduManagement::RunPage<&CMcduManagement::positionMonPage>},
    {McduPageId::ReportPage, &CMcduManagement::RunPage<&CMcduManagement::reportPage>},
    {McduPageId::SecInit2Page, &CMcduManagement::RunPage<&CMcduManagement::secInit2Page>},
    {McduPageId::TakeOffPage, &CMcduManagement::RunPage<&CMcduManagement::takeOffPage>},
    {McduPageId::ClimbPage, &CMcduManagement::RunPage<&CMcduManagement::climbPage>},
    {McduPageId::CrzPage, &CMcduManagement::RunPage<&CMcduManagement::crzPage>},
    {McduPageId::DesPage, &CMcduManagement::RunPage<&CMcduManagement::desPage>},
    {McduPageId::ApproachPage, &CMcduManagement::RunPage<&CMcduManagement::approachPage>},
    {McduPageId::PerformancePage, &CMcduManagement::RunPage<&CMcduManagement::performancePage>},
    {McduPageId::PerfGaPage, &CMcduManagement::RunPage<&CMcduManagement::perfGaPage>},
    {McduPageId::SecTakeOffPage, &CMcduManagement::RunPage<&CMcduManagement::secTakeOffPage>},
    {McduPageId::SecClimbPage, &CMcduManagement::RunPage<&CMcduManagement::secClimbPage>},
    {McduPageId::SecCrzPage, &CMcduManagement::RunPage<&CMcduManagement::secCrzPage>},
    {McduPageId::SecDesPage, &CMcduManagement::RunPage<&CMcduManagement::secDesPage>},
    {McduPageId::SecApproachPage, &CMcduManagement::RunPage<&CMcduManagement::secApproachPage>},
    {McduPageId::SecPerfGaPage, &CMcduManagement::RunPage<&CMcduManagement::secPerfGaPage>},
    {McduPageId::SecPerformancePage, &CMcduManagement::RunPage<&CMcduManagement::secPerformancePage>},
    {McduPageId::SecCInitPage, &CMcduManagement::RunPage<&CMcduManagement::secInitPage>},
    {McduPageId::SecFlightPlanPage, &CMcduManagement::RunPage<&CMcduManagement::secFlightPlanPage>},
    {McduPageId::SecLatRevPage, &CMcduManagement::RunPage<&CMcduManagement::secLatRevPage>},
    {McduPageId::SecCStandardLatRevPage, &CMcduManagement::RunPage<&CMcduManagement::secStandardLatRevPage>},
    {McduPageId::SecDestinationLatRevPage, &CMcduManagement::RunPage<&CMcduManagement::secDestinationLatRevPage>},
    {McduPageId::ProgressPage, &CMcduManagement::RunPage<&CMcduManagement::progressPage>},
    {McduPageId::RadNavPage, &CMcduManagement::RunPage<&CMcduManagement::radNavPage>},
    {McduPageId::CVerticalRevisionPage, &CMcduManagement::RunPage<&CMcduManagement::vertRevPage>},
    {McduPageId::CStepAltsPage, &CMcduManagement::RunPage<&CMcduManagement::stepAltsPage>},
    {McduPageId::SecCStepAltsPage, &CMcduManagement::RunPage<&CMcduManagement::secStepAltsPage>},
    {McduPageId::SecCVerticalRevisionPage, &CMcduManagement::RunPage<&CMcduManagement::secVertRevPage>},
    // The wind pages.
    {McduPageId::WindPage, &CMcduManagement::RunPage<&CMcduManagement::windPage>},
    {McduPageId::WindClimbPage, &CMcduManagement::RunPage<&CMcduManagement::windClimbPage>},
    {McduPageId::WindDescentPage, &CMcduManagement::RunPage<&CMcduManagement::windDescentPage>},
    {McduPageId::CWindCruisePage, &CMcduManagement::RunPage<&CMcduManagement::windCruisePage>},
    {McduPageId::WindHistoryPage, &CMcduManagement::RunPage<&CMcduManagement::windHistoryPage>},
    {McduPageId::SecWindClimbPage, &CMcduManagement::RunPage<&CMcduManagement::secWindClimbPage>},
    {McduPageId::SecWindDescentPage, &CMcduManagement::RunPage<&CMcduManagement::secWindDescentPage>},
    {McduPageId::SecCWindCruisePage, &CMcduManagement::RunPage<&CMcduManagement::secWindCruisePage>},
    // GPS MONITOR, PRINT, EQUI-TIME POINT and the CMS pages.
    {McduPageId::CmsPage, &CMcduManagement::RunPage<&CMcduManagement::cmsPage>},
    {McduPageId::CCmsFltPage, &CMcduManagement::RunPage<&CMcduManagement::cmsFltPage>},
    {McduPageId::CCmsFmgsPage, &CMcduManagement::RunPage<&CMcduManagement::cmsFmgsPage>},
    {McduPageId::CmsWaypointPage, &CMcduManagement::RunPage<&CMcduManagement::cmsWaypointPage>},
    {McduPageId::CEquiTimePointPage, &CMcduManagement::RunPage<&CMcduManagement::equiTimePointPage>},
    {McduPageId::CPrintPage, &CMcduManagement::RunPage<&CMcduManagement::printPage>},
    {McduPageId::GpsPage, &CMcduManagement::RunPage<&CMcduManagement::gpsPage>},
    {McduPageId::CmsMassPage, &CMcduManagement::RunPage<&CMcduManagement::cmsMassPage>},
    // LAT REV FROM PPOS and AIRWAYS.
    {McduPageId::AirwaysPage, &CMcduManagement::RunPage<&CMcduManagement::airwaysPage>},
    {McduPageId::CFromLatRevPage, &CMcduManagement::RunPage<&CMcduManagement::fromLatRevPage>},
    {McduPageId::SecCFromLatRevPage, &CMcduManagement::RunPage<&CMcduManagement::secFromLatRevPage>},
    {McduPageId::SecAirwaysPage, &CMcduManagement::RunPage<&CMcduManagement::secAirwaysPage>},
    // RTA, ACARS FUNCTION, NO FUNCTION and the stored data pages.
    {McduPageId::WayPointData, &CMcduManagement::RunPage<&CMcduManagement::wayPointData>},
    {McduPageId::NavAidData, &CMcduManagement::RunPage<&CMcduManagement::navAidData>},
    {McduPageId::RunwayData, &CMcduManagement::RunPage<&CMcduManagement::runwayData>},
    {McduPageId::RouteData, &CMcduManagement::RunPage<&CMcduManagement::routeData>},
    {McduPageId::NoFunctionPage, &CMcduManagement::RunPage<&CMcduManagement::noFunctionPage>},
    {McduPageId::NoFunctionPageAlias, &CMcduManagement::RunPage<&CMcduManagement::noFunctionPage>},
    {McduPageId::AcarsPage, &CMcduManagement::RunPage<&CMcduManagement::acarsPage>},
    {McduPageId::RtaPage, &CMcduManagement::RunPage<&CMcduManagement::rtaPage>},
    // ROUTE SELECTION.
    {McduPageId::CRouteSelectionPage, &CMcduManagement::RunPage<&CMcduManagement::routeSelectionPage>},
    {McduPageId::SecCRouteSelectionPage, &CMcduManagement::RunPage<&CMcduManagement::secRouteSelectionPage>},
    // ALTERNATE and the alternate route selection.
    {McduPageId::CAlternatePage, &CMcduManagement::RunPageWithPrevious<&CMcduManagement::alternatePage>},
    {McduPageId::CAltnRteSelPage, &CMcduManagement::RunPage<&CMcduManagement::altnRteSelPage>},
    {McduPageId::SecCAlternatePage, &CMcduManagement::RunPageWithPrevious<&CMcduManagement::secAlternatePage>},
    // The ARRIVAL pages.
    {McduPageId::ArrivalTopPage, &CMcduManagement::RunPage<&CMcduManagement::arrivalTopPage>},
    {McduPageId::ArivalPage, &CMcduManagement::RunPage<&CMcduManagement::arivalPage>},
    {McduPageId::ArivalStarPage, &CMcduManagement::RunPage<&CMcduManagement::arivalStarPage>},
    {McduPageId::ArivalViaPage, &CMcduManagement::RunPage<&CMcduManagement::arivalViaPage>},
    {McduPageId::ArivalTransPage, &CMcduManagement::RunPage<&CMcduManagement::arivalTransPage>},
    {McduPageId::SecArivalPage, &CMcduManagement::RunPage<&CMcduManagement::secArivalPage>},
    {McduPageId::SecArivalStarPage, &CMcduManagement::RunPage<&CMcduManagement::secArivalStarPage>},
    {McduPageId::SecArivalViaPage, &CMcduManagement::RunPage<&CMcduManagement::secArivalViaPage>},
    {McduPageId::SecArivalTransPage, &CMcduManagement::RunPage<&CMcduManagement::secArivalTransPage>},
    {McduPageId::SecArrivalTopPage, &CMcduManagement::RunPage<&CMcduManagement::secArrivalTopPage>},
    // HOLD, FIX INFO and FLT PLAN SAVE.
    {McduPageId::CHoldPage, &CMcduManagement::RunPage<&CMcduManagement::holdPage>},
    {McduPageId::SecCHoldPage, &CMcduManagement::RunPage<&CMcduManagement::secHoldPage>},
    {McduPageId::FltPlanSavePage, &CMcduManagement::RunPage<&CMcduManagement::fltPlanSavePage>},
    {McduPageId::FixInfo, &CMcduManagement::RunPage<&CMcduManagement::fixInfoPage>},
    // SEC INDEX.
    {McduPageId::SecondaryTop, &CMcduManagement::RunPage<&CMcduManagement::secondaryTop>},
};

CMcduManagement::PageRunner CMcduManagement::RunnerOf(uint32_t id) const
{
    for (const PageRow& row : kPageRows) {
        if (row.Id == id) {
            return row.Run;
        }
    }
    return &CMcduManagement::RunDefaultPage;
}

void CMcduManagement::DispatchPage(int32_t key, const char* scratchpadText)
{
    if (dataRecord == nullptr || sharedRecord == nullptr || (side != 0 && side != 1)) {
        return;
    }
    RoutePageInterface& r = *dataRecord;
    uint32_t c = currentPage;

    // The INIT A page asks both sides to reset their pages when a new city pair cleared the plan.
    if (r.CityPairResetFlags[side] != 0) {
        ResetPages();
        r.CityPairResetFlags[side] = 0;
    }

    // The every-cycle work of the STEP ALTS, RTA and FROM LAT REV pages joins here with them.
    stepAltsPage.CheckSteps();
    rtaPage.CheckRtaCleared();
    // A direct-to drops a pending lateral offset.
    if (r.DirToDone != 0 && r.OffsetPending != 0) {
        fromLatRevPage.ResetRevisionRequest();
    }

    // A page being entered starts without scrolling.
    if (static_cast<uint32_t>(r.DisplayedPageId[side]) != c) {
        basePage.ResetScroll();
    }
    CMcduBasePage::SetPreviousPageId(r.DisplayedPageId[side]);
    r.DisplayedPageId[side] = static_cast<int32_t>(c);
    basePage.ClearScreen();
    dispatching = 1;

    // The page runs. After the AIRPORT page (66) the active F-PLN page takes the AIRPORT page's
    // selection as its scroll position, whatever id the AIRPORT page returned.
    const uint32_t run = c;
    c = static_cast<uint32_t>((this->*RunnerOf(c))(key, scratchpadText, static_cast<int32_t>(c)));
    if (run == McduPageId::AirportKeyPage) {
        flightPlanPage.SetScrollPosition(airportKeyPage.GetSelection());
    }
    dispatching = 0;

    // BACK returns to the page before; outside the host mode the screen flag tells whether the page
    // raises it; the weight unit follows the options.
    if (c == McduPageId::Back) {
        c = previousPage;
    }
    if (r.HostInputs.HostModeFlag == 0) {
        basePage.SetScreenFlag(side, RaisesScreenFlag(c) ? 2 : 0);
    }
    CMcduBasePage::SetWeightUnitFactor(sharedRecord->environment.OptUnitsKg != 0 ? 1.0 : kPoundsPerKilogram);
    currentPage = c;
}
