#pragma once
// Stored ROUTE (page 40): the company routes of the route folder. A city pair typed on 1R lists
// up to five routes of that pair (the arrows step through them); 1L then takes the route shown,
// or a route name typed on 1L, searches the Routes subfolder for it and shows its summary.
#include "fmgs/mcdu/data/StoredDataPage.h"
#include "navdata/CCompanyRoute.h"

#include <cstdint>

class RouteData : public StoredDataPage {
public:
    static constexpr int32_t kMaxListed = 5;

    RouteData();

    void InitLsk() override;
    void ShowData() override;

    int32_t Update(int32_t key, const char* scratchpadText, int32_t pageId);

private:
    void ResetOnEntry();
    void ShowTitle();
    void ShowSummary();
    void SearchByName();
    void SearchByCityPair();
    void StepSelected(int32_t key);
    // The routes listed for the city pair: RouteCount may exceed the entries copied.
    int32_t ListedRoutes() const;

    CCompanyRoute companyRoute;
    CompanyRouteEntry listedRoutes[kMaxListed]{};
    int32_t routeCount{};
    int32_t selectedRoute{};
    uint8_t readSummaryAgain{};
    char summaryText[CCompanyRoute::kSummarySize]{};
    char fromIdent[5]{};
    char toIdent[5]{};
    // Always the first of the routes the name search found.
    int32_t summaryIndex{};
    uint8_t notFoundReported{};
};
