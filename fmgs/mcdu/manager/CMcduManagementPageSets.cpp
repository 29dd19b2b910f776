// The active and the secondary page sets, one line per page in the order of their initialisation,
// and what the manager does with them: initialise, reset, register their revisions.
#include "fmgs/mcdu/manager/CMcduManagement.h"

#include "base/startup/ViewInitialise.h"
#include "base/text/TextFunctions.h"

void CMcduManagement::PageList::Add(CMcduBasePage& page, uint8_t overload, uint8_t reset)
{
    if (Count < kMaxPageLines) {
        Lines[Count++] = PageLine{&page, overload, reset};
    }
}

// The pages of the active flight plan. The arrival transitions, CMS A/C MASS DATA, AIRPORT and HOLD
// pages keep their state through ResetPages (kNoReset).
void CMcduManagement::ListActivePages(PageList& list)
{
    list.Count = 0;
    // In the initialisation order of the whole set; a page not built yet has no line.
    list.Add(defaultPage, kRecordOnly, kReset);
    list.Add(initPage, kInitRecord, kReset);       // INIT A
    list.Add(topPage, kInitRecord, kReset);        // A/C STATUS
    list.Add(dirPage, kInitRecord, kReset);        // DIR TO
    list.Add(mcduMenuPage, kRecordOnly, kReset);
    list.Add(atsuPage, kRecordOnly, kReset);
    list.Add(dataPage, kRecordOnly, kReset);
    list.Add(commPage, kRecordOnly, kReset);
    list.Add(wayPointData, kInitRecord, kReset);   // WAYPOINT data
    list.Add(nearestAirportPage, kRecordOnly, kReset);
    list.Add(init2Page, kInitRecord, kReset);
    list.Add(takeOffPage, kInitRecord, kReset);    // TAKE OFF
    list.Add(climbPage, kInitRecord, kReset);      // CLB
    list.Add(crzPage, kInitRecord, kReset);        // CRZ
    list.Add(desPage, kInitRecord, kReset);        // DES
    list.Add(approachPage, kInitRecord, kReset);   // APPROACH
    list.Add(radNavPage, kInitRecord, kReset);     // RADIO NAV
    list.Add(notYetDonePage, kRecordOnly, kReset);
    list.Add(windPage, kRecordOnly, kReset);            // WIND
    list.Add(flightPlanPage, kInitRecord, kReset); // F-PLN
    list.Add(latRevPage, kInitRecord, kReset);     // LAT REV at the origin
    list.Add(departurePage, kInitRecord, kReset);  // DEPARTURES
    list.Add(data2Page, kInitRecord, kReset);
    list.Add(irsMonPage, kRecordOnly, kReset);
    list.Add(irsPage, kRecordOnly, kReset);
    list.Add(positionMonPage, kRecordOnly, kReset);
    list.Add(fltPlanSavePage, kInitRecord, kReset);  // FLT PLAN SAVE
    list.Add(arivalPage, kInitRecord, kReset);       // arrival approaches
    list.Add(standardLatRevPage, kInitRecord, kReset);     // LAT REV at a waypoint
    list.Add(destinationLatRevPage, kInitRecord, kReset);  // LAT REV at the destination
    list.Add(navAidData, kInitRecord, kReset);             // NAVAID data
    list.Add(runwayData, kInitRecord, kReset);             // RUNWAY data
    list.Add(routeData, kInitRecord, kReset);              // ROUTE data
    list.Add(noFunctionPage, kInitRecord, kReset);         // NO FUNCTION
    list.Add(fuelPred, kInitRecord, kReset);       // FUEL PRED
    list.Add(airwaysPage, kInitRecord, kReset);     // AIRWAYS
    list.Add(fromLatRevPage, kInitRecord, kReset);  // LAT REV FROM PPOS
    list.Add(fixInfoPage, kInitRecord, kReset);    // FIX INFO
    list.Add(routeSelectionPage, kInitRecord, kReset);  // route selection
    list.Add(progressPage, kInitRecord, kReset);   // PROG
    list.Add(reportPage, kInitRecord, kReset);
    list.Add(cmsPage, kInitRecord, kReset);             // CMS menu
    list.Add(cmsFltPage, kInitRecord, kReset);          // CMS FLIGHT DATA
    list.Add(cmsMassPage, kInitRecord, kNoReset);       // CMS A/C MASS DATA
    list.Add(cmsFmgsPage, kInitRecord, kReset);         // ROUTE INFO
    list.Add(cmsWaypointPage, kInitRecord, kReset);     // CMS waypoint
    list.Add(vertRevPage, kInitRecord, kReset);    // VERT REV
    list.Add(stepAltsPage, kInitRecord, kReset);   // STEP ALTS
    list.Add(performancePage, kInitRecord, kReset);  // PERF key
    list.Add(arrivalTopPage, kInitRecord, kReset);   // ARRIVAL
    list.Add(arivalStarPage, kInitRecord, kReset);   // STARs
    list.Add(arivalViaPage, kInitRecord, kReset);    // APPROACH VIAS
    list.Add(equiTimePointPage, kInitRecord, kReset);   // EQUI-TIME POINT
    list.Add(printPage, kInitRecord, kReset);           // PRINT
    list.Add(windClimbPage, kInitRecord, kReset);       // CLIMB WIND
    list.Add(windHistoryPage, kInitRecord, kReset);     // HISTORY WIND
    list.Add(windCruisePage, kInitRecord, kReset);      // CRUISE WIND
    list.Add(windDescentPage, kInitRecord, kReset);     // DESCENT WIND
    list.Add(gpsPage, kInitRecord, kReset);             // GPS MONITOR
    list.Add(airportKeyPage, kInitRecord, kNoReset); // AIRPORT
    list.Add(holdPage, kInitRecord, kNoReset);       // HOLD
    list.Add(alternatePage, kInitRecord, kReset);  // ALTERNATES
    list.Add(altnRteSelPage, kInitRecord, kReset); // alternate route selection
    list.Add(acarsPage, kInitRecord, kReset);          // ACARS
    list.Add(perfGaPage, kInitRecord, kReset);     // GO AROUND
    list.Add(rtaPage, kInitRecord, kReset);        // RTA
    list.Add(statusPage, kInitRecord, kReset);     // STATUS
    list.Add(a320FuelPred, kInitRecord, kReset);   // A320-family FUEL PRED
    list.Add(arivalTransPage, kInitRecord, kNoReset);  // arrival transitions
}

// The pages of the secondary flight plan, SEC INDEX first; kReset marks the fourteen pages that
// ResetSecPages resets.
void CMcduManagement::ListSecPages(PageList& list)
{
    list.Count = 0;
    list.Add(secondaryTop, kInitRecord, kNoReset);    // SEC INDEX
    list.Add(secInitPage, kInitRecord, kReset);       // SEC INIT A
    list.Add(secRouteSelectionPage, kInitRecord, kReset);  // SEC route selection
    list.Add(secFlightPlanPage, kInitRecord, kReset); // SEC F-PLN
    list.Add(secInit2Page, kInitRecord, kReset);
    list.Add(secDeparturePage, kInitRecord, kReset);  // SEC DEPARTURES
    list.Add(secLatRevPage, kInitRecord, kReset);     // SEC LAT REV at the origin
    list.Add(secStandardLatRevPage, kInitRecord, kReset);     // SEC LAT REV at a waypoint
    list.Add(secTakeOffPage, kInitRecord, kReset);     // SEC TAKE OFF
    list.Add(secClimbPage, kInitRecord, kNoReset);     // SEC CLB
    list.Add(secCrzPage, kInitRecord, kNoReset);       // SEC CRZ
    list.Add(secDesPage, kInitRecord, kNoReset);       // SEC DES
    list.Add(secApproachPage, kInitRecord, kNoReset);  // SEC APPROACH
    list.Add(secPerfGaPage, kInitRecord, kReset);      // SEC GO AROUND
    list.Add(secArivalPage, kInitRecord, kNoReset);     // SEC arrival approaches
    list.Add(secArivalStarPage, kInitRecord, kReset);   // SEC STARs
    list.Add(secArivalViaPage, kInitRecord, kReset);    // SEC APPROACH VIAS
    // The wind pages: after APPROACH VIAS, before HOLD.
    list.Add(secWindClimbPage, kInitRecord, kNoReset);    // CLIMB WIND
    list.Add(secWindCruisePage, kInitRecord, kNoReset);   // CRUISE WIND
    list.Add(secWindDescentPage, kInitRecord, kNoReset);  // DESCENT WIND
    list.Add(secHoldPage, kInitRecord, kNoReset);         // SEC HOLD
    list.Add(secDestinationLatRevPage, kInitRecord, kNoReset); // SEC LAT REV at the destination
    list.Add(secArrivalTopPage, kInitRecord, kReset);   // SEC ARRIVAL
    list.Add(secArivalTransPage, kInitRecord, kReset);  // SEC arrival transitions
    list.Add(secAlternatePage, kInitRecord, kNoReset);  // SEC ALTERNATES
    list.Add(secPerformancePage, kInitRecord, kNoReset);  // SEC PERF key
    list.Add(secStepAltsPage, kInitRecord, kNoReset);  // SEC STEP ALTS
    list.Add(secFromLatRevPage, kInitRecord, kNoReset);  // SEC LAT REV FROM PPOS
    list.Add(secVertRevPage, kInitRecord, kNoReset);   // SEC VERT REV
    list.Add(secAirwaysPage, kInitRecord, kReset);     // SEC AIRWAYS
}

bool CMcduManagement::InitialiseList(PageList& list, const McduPageInitRecord& init)
{
    bool all = true;
    for (int32_t i = 0; i < list.Count; ++i) {
        const PageLine& line = list.Lines[i];
        const bool done = line.Overload == kRecordOnly ? line.Page->Initialise(sharedRecord, init.Side, init.DataRecord)
                                                       : line.Page->Initialise(sharedRecord, init);
        if (!done) {
            // A failing page does not stop the others.
            errorReport.SetErrorText(line.Page->GetErrorText());
            all = false;
        }
    }
    return all;
}

bool CMcduManagement::InitialisePages()
{
    ViewInitialise progress;
    progress.ShowProgress("A330 MCDU Pages", kSourceIdent);
    PageList list;
    ListActivePages(list);
    const McduPageInitRecord init{side, 0, dataRecord, &navAidLookup, &airportLookup, &runwayLookup,
                                  routeManager, performanceManager};
    bool all = InitialiseList(list, init);
    all = InitialiseSecPages() && all;
    // The SEC INDEX page is linked to the active plan and given the TAKE OFF, STEP ALTS and arrival
    // approaches pages of both plans.
    secondaryTop.SetActivePlan({routeManager, performanceManager, dataRecord, nullptr});
    secondaryTop.SetPageObjects({&takeOffPage, &stepAltsPage, &arivalPage},
                                {&secTakeOffPage, &secStepAltsPage, &secArivalPage});
    // The INIT A page is given the active F-PLN page here once it takes one.
    if (!all) {
        basePage.LogText(errorReport.GetErrorText());
    }
    progress.ShowProgress("  ", "Complete");
    return all;
}

bool CMcduManagement::InitialiseSecPages()
{
    PageList list;
    ListSecPages(list);
    const McduPageInitRecord init{side, 1, secDataRecord, &navAidLookup, &airportLookup, &runwayLookup,
                                  secRouteManager, secPerformanceManager};
    return InitialiseList(list, init);
}

void CMcduManagement::ResetList(const PageList& list)
{
    for (int32_t i = 0; i < list.Count; ++i) {
        if (list.Lines[i].Reset != 0) {
            list.Lines[i].Page->ResetPage();
        }
    }
}

void CMcduManagement::ResetPages()
{
    PageList list;
    ListActivePages(list);
    ResetList(list);
    radNavPage.ResetIlsTuning(RadNavPage::kBoth);
    basePage.ClearApproachTuning();
}

void CMcduManagement::ResetSecPages()
{
    PageList list;
    ListSecPages(list);
    ResetList(list);
}

void CMcduManagement::ResetFlightPlanEntries()
{
    if (dataRecord == nullptr) {
        return;
    }
    RoutePageInterface& r = *dataRecord;
    r.CoRouteField.Entered = 0;
    r.CityPairField.Entered = 0;
    r.AltnRouteField.Entered = 0;
    r.AltnField.Entered = 0;
    r.FlightNumberField.Entered = 0;
    CostIndexEntered(r) = 0;
    PositionValid(r) = 0;
    PositionReference(r) = 0;
    TropoEntered(r) = 0;
    CruiseFlEntered(r) = 0;
    r.OriginElevationValid = 0;
    r.ArrivalPageState = 0;
    departurePage.ResetDepartures();
}

void CMcduManagement::ListPageRevisions()
{
    PageList list;
    ListActivePages(list);
    for (int32_t i = 0; i < list.Count; ++i) {
        list.Lines[i].Page->RegisterRevision();
    }
    // SEC INDEX, a page of the secondary set only, registers with them.
    secondaryTop.RegisterRevision();
    // The waypoint-entry helper registers its idents here, through a temporary object, once it is built.
}
