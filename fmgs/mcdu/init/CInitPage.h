#pragma once
// The INIT A page (page id 2; 76 on the secondary flight plan, the same class initialised with
// the page base's secondary flag): city pair, company route, alternate, flight number, cost
// index, cruise flight level and temperature, tropopause, the reference position of the IRS
// alignment and the ALIGN IRS prompt. A city pair starts the flight plan (origin, discontinuity,
// destination, end of plan); a company route loads its flight-plan file and builds the plan from
// it, one step per cycle. Shown on the ground only: from take-off to go-around it hands over to
// FUEL PRED (42).
#include "fmgs/mcdu/framework/CMcduBasePage.h"
#include "fmgs/route/CFltPlanAccess.h"
#include "navdata/CCompanyRoute.h"

#include <cstdint>

class CInitPage : public CMcduBasePage {
public:
    static constexpr int32_t kOwnId = 2;
    static constexpr int32_t kSecondaryId = 76;
    static constexpr int32_t kFuelPredictionId = 42;
    static constexpr int32_t kDefaultTropopause = 36089;  // ft
    // One slew step: 0.1 minute of arc.
    static constexpr double kSlewStep = 0.0016666666666666668;

    CInitPage();

    int32_t Update(int32_t key, const char* scratchpadText, int32_t currentId);
    bool IsAlignPromptAvailable() const { return alignPromptAvailable != 0; }

    void InitLsk() override;
    // The page's values are set again on the next cycle.
    void ResetPage() override;

private:
    void SetResetValues();
    void SetDefaultTropopause();
    void ShowPage();
    void ShowCoRoute();
    void ShowCityPair();
    void ShowEntries();
    void ShowPosition();
    void ShowAlignPrompt();
    void CompanyRouteStep();
    bool LoadCompanyRoute();
    // The file title of the CO ROUTE name; empty when no route has that name.
    const char* FindCompanyRouteTitle();
    void CheckCruiseTemperature();
    void ShowSlewMark();
    void Slew(int32_t key);
    int32_t PageAction(int32_t key, int32_t next);
    int32_t NewCityPair(int32_t next);
    int32_t AlternateRequest(int32_t next);
    void EnterCostIndex();

    CFltPlanAccess fltPlanAccess;
    CCompanyRoute companyRoute;
    uint8_t alignPromptAvailable{};
    uint8_t slewLatitude{};
    uint8_t coRouteHidden{};
    char lastCruiseFlText[kTextSize]{};
    uint8_t keyReleased{1};
    uint8_t promptShown{};
};
