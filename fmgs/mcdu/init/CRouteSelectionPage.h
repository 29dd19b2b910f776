#pragma once
// The ROUTE SELECTION page: the company routes stored for the flight plan's city pair, shown one
// at a time with its name and summary; R6 hands the shown route's name to the INIT A page, which
// loads the route from its flight-plan file. Page id 46, and 77 on the secondary flight plan (a
// second object with the secondary flag). The alternate route selection page derives from this
// class and replaces ShowTitle and InitialisePageDisplay; the virtual operations below keep their
// order, after the base's seven.
#include "fmgs/mcdu/framework/CMcduBasePage.h"
#include "navdata/CCompanyRoute.h"

#include <cstdint>

class CRouteSelectionPage : public CMcduBasePage {
public:
    static constexpr int32_t kOwnId = 46;
    static constexpr int32_t kSecondaryId = 77;
    static constexpr int32_t kMaxListedRoutes = 5;
    static constexpr int32_t kAirportIdentSize = 5;  // 4 characters and the terminator

    CRouteSelectionPage();
    ~CRouteSelectionPage() override;

    // Returns 1 (back to the calling page) on L6 and on R6 with a route; else currentId.
    int32_t Update(int32_t key, const char* scratchpadText, int32_t currentId);

    // Slot 5: with a route, RETURN/INSERT, its name and its summary; else "NONE".
    void ShowData() override;
    // Slots 7 to 13.
    virtual void ShowTitle();
    virtual void ShowLabels();
    // The selection back to the first route and the list built for the city pair.
    virtual void InitialisePageDisplay();
    virtual void ShowNoRoute();
    virtual void ShowRouteName();
    virtual void ShowRouteSummary();
    // Origin or destination differ (blanks ignored) from their previous values, which they become.
    virtual bool HasCityPairChanged();

    int32_t GetRouteCount() const { return routeCount; }
    int32_t GetSelectedRoute() const { return selectedRoute; }

protected:
    // For a derived page: its own source and header idents.
    CRouteSelectionPage(const char* sourceIdent, const char* headerIdent);

    // A fresh entry: InitialisePageDisplay, then the summary read again on the next display,
    // since the selection went back to the first route.
    void EnterPage();
    // The screen of one cycle of the page running under ownId: a fresh entry first, then title,
    // labels, calculations, data and the scratchpad. False, with nothing drawn, without a data
    // record.
    bool ShowCycle(int32_t ownId, const char* scratchpadText);
    // The company-route folder of the shared record searched for FromIdent to ToIdent: RouteList
    // and RouteCount, the log lines, and the list object's error as log line and help text when
    // the folder cannot be read.
    void ListCompanyRoutes();
    // The routes RouteList holds: RouteCount counts every route of the city pair, of which the
    // first kMaxListedRoutes are listed.
    int32_t ListedRoutes() const;
    // The selected entry of RouteList, null when the selection is outside the listed routes.
    const CompanyRouteEntry* ShownRoute() const;
    // The id this object runs under: 46, or 77 on the secondary plan.
    int32_t OwnId() const { return secondaryPlan != 0 ? kSecondaryId : kOwnId; }

    CompanyRouteEntry routeList[kMaxListedRoutes]{};
    int32_t routeCount{};     // -1 when the folder cannot be read
    int32_t selectedRoute{};
    CCompanyRoute companyRoute;
    char fromIdent[kAirportIdentSize]{};
    char previousFromIdent[kAirportIdentSize]{};
    char toIdent[kAirportIdentSize]{};
    char previousToIdent[kAirportIdentSize]{};
    uint8_t keyReleased{1};   // the previous cycle had no key
    uint8_t redraw{1};        // the summary is read again on the next display
    const char* summary{};    // the last summary text read, null when none could be read
};
