// The page table and the dispatcher: every page id names the page object it runs and how that
// page's Update is called; ids without a row run the default page.
#include "fmgs/mcdu/CMcduManagement.h"

#include "base/record/GenericSimSharedMemory.h"
#include "fmgs/mcdu/McduPageGlobals.h"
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
// id as well and get a runner of that form when they join.
const CMcduManagement::PageRow CMcduManagement::kPageRows[] = {
    {McduPageId::TopPage, &CMcduManagement::RunPage<&CMcduManagement::topPage>},
    {McduPageId::Back, &CMcduManagement::RunDefaultPage},
    {McduPageId::FuelPred, &CMcduManagement::RunFuelPred},
    {McduPageId::StatusPage, &CMcduManagement::RunPage<&CMcduManagement::statusPage>},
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

    // 1. The INIT A page asks both sides to reset their pages when a new city pair cleared the plan.
    if (r.CityPairResetFlags[side] != 0) {
        ResetPages();
        r.CityPairResetFlags[side] = 0;
    }

    // 2. The every-cycle work of the STEP ALTS, RTA and FROM LAT REV pages joins here with them.

    // 3 and 4. A page being entered starts without scrolling.
    if (static_cast<uint32_t>(r.DisplayedPageId[side]) != c) {
        basePage.ResetScroll();
    }
    CMcduBasePage::SetPreviousPageId(r.DisplayedPageId[side]);
    r.DisplayedPageId[side] = static_cast<int32_t>(c);
    dispatching = 1;

    // 5 to 7. After the AIRPORT page (66) the active F-PLN page takes the AIRPORT page's selection
    // as its scroll position; that call joins here with the two pages.
    c = static_cast<uint32_t>((this->*RunnerOf(c))(key, scratchpadText, static_cast<int32_t>(c)));
    dispatching = 0;

    // 8 to 10.
    if (c == McduPageId::Back) {
        c = previousPage;
    }
    if (r.HostInputs.HostModeFlag == 0) {
        basePage.SetScreenFlag(side, RaisesScreenFlag(c) ? 2 : 0);
    }
    CMcduBasePage::SetWeightUnitFactor(sharedRecord->environment.OptUnitsKg != 0 ? 1.0 : kPoundsPerKilogram);
    currentPage = c;
}
