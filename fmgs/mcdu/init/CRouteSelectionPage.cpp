// The ROUTE SELECTION page: the cycle, the company-route list of the city pair, the title, the
// shown route's name and summary, and the keys.
#include "fmgs/mcdu/init/CRouteSelectionPage.h"

#include "base/record/GenericSimSharedMemory.h"
#include "base/text/TextFunctions.h"

#include <algorithm>
#include <cstring>

namespace {

// Lists the company routes of a city pair and shows one of them at a time, with its name and
// summary. ShowCycle draws the screen and builds the list again whenever the previous page was a
// different one; Update then handles the key, so a new selection appears in the next cycle. The
// virtual steps called by ShowCycle let a derived page use another city pair and title with the
// same cycle. The list, its count and the selection belong together: ShownRoute gives null
// whenever they do not point to a listed route.
constexpr int32_t kBackKey = 6;      // LSK 6L
constexpr int32_t kInsertKey = 12;   // LSK 6R
constexpr int32_t kBack = 1;
constexpr int32_t kIdentLength = 4;
constexpr int32_t kTitleLength = 22;
constexpr size_t kCityPairLength = 9;
constexpr int32_t kLogLength = 511;
// The summary: from the data line of row 1 to the label line of row 5.
constexpr int32_t kSummaryFirstRow = 1;
constexpr int32_t kSummaryEndRow = 5;

// The first Size characters of a text field of the data record, which need not be terminated.
template <size_t Size>
struct Bounded {
    // Reads no more than Size characters, and the extra zeroed byte terminates a field that is
    // completely full.
    explicit Bounded(const char* text) { std::memcpy(Value, text, strnlen(text, Size)); }
    char Value[Size + 1]{};
};

} // namespace

CRouteSelectionPage::CRouteSelectionPage()
    : CRouteSelectionPage("%Z% McduPages QX5114:01 RouteSelectionPage.cpp $Revision: 1.1 $",
                          "%Z% McduPages QX5114:02 RouteSelectionPage.h $Revision: 1.1 $")
{
}

CRouteSelectionPage::CRouteSelectionPage(const char* sourceIdent, const char* headerIdent)
    : CMcduBasePage(sourceIdent, headerIdent)
{
    ClearKeyTables();
}

CRouteSelectionPage::~CRouteSelectionPage() = default;

int32_t CRouteSelectionPage::Update(int32_t key, const char* scratchpadText, int32_t currentId)
{
    if (!ShowCycle(OwnId(), scratchpadText)) {
        return currentId;
    }
    int32_t next = currentId;
    // A key acts once per press.
    if (keyReleased != 0) {
        if (key == kBackKey) {
            next = kBack;
        } else if (key == kInsertKey && ShownRoute() != nullptr) {
            // INIT A loads the route named in its CO ROUTE field.
            FmgsTextField& field = record->CoRouteField;
            // The field is zeroed first so that no tail of a longer earlier name remains. The
            // entered flag set below is what the load on INIT A waits for in its state 1.
            std::memset(field.Text, 0, sizeof(field.Text));
            SafeCopy(field.Text, ShownRoute()->RouteName, sizeof(CompanyRouteEntry::RouteName));
            field.Entered = 1;
            field.Changed = 1;
            next = kBack;
        } else if (key == kSlewLeft) {
            selectedRoute = std::max(selectedRoute - 1, 0);
            redraw = 1;
        } else if (key == kSlewRight) {
            // The selection stops at the last listed route and does not wrap; with no route listed
            // the limit is -1 and it stays at 0.
            if (selectedRoute < ListedRoutes() - 1) {
                ++selectedRoute;
            }
            redraw = 1;
        }
    }
    keyReleased = key == 0 ? 1 : 0;
    return next;
}

void CRouteSelectionPage::EnterPage()
{
    InitialisePageDisplay();
    redraw = 1;
}

bool CRouteSelectionPage::ShowCycle(int32_t ownId, const char* scratchpadText)
{
    if (record == nullptr) {
        return false;
    }
    // Coming from any other page counts as a fresh entry, so the list is read once per visit and
    // not in every cycle.
    if (GetPreviousPageId() != ownId) {
        EnterPage();
    }
    ShowTitle();
    ShowLabels();
    DoCalculations();
    ShowData();
    SetScratchPad(scratchpadText);
    return true;
}

void CRouteSelectionPage::InitialisePageDisplay()
{
    selectedRoute = 0;
    const Bounded<sizeof(FmgsTextField::Text)> cityPair(record->CityPairField.Text);
    std::memset(fromIdent, 0, sizeof(fromIdent));
    // Takes up to four characters, which leaves the terminator in place: EGLL/LFPG gives EGLL here
    // and LFPG from behind the slash.
    std::memcpy(fromIdent, cityPair.Value, strnlen(cityPair.Value, kIdentLength));
    if (const char* slash = std::strchr(cityPair.Value, '/')) {
        std::memset(toIdent, 0, sizeof(toIdent));
        std::memcpy(toIdent, slash + 1, strnlen(slash + 1, kIdentLength));
    }
    ListCompanyRoutes();
}

void CRouteSelectionPage::ListCompanyRoutes()
{
    // Kept in a local object for the whole method, because folder points into it.
    const RoutesFolder routesFolder = CompanyRoutesFolder();
    const char* const folder = routesFolder.Path;
    companyRoute.SetDirectory(folder);
    Log("Looking for Company Route in : %s", folder);
    std::memset(routeList, 0, sizeof(routeList));
    // The list receives at most kMaxListedRoutes entries, but the count may be higher, or -1 on an
    // error. Loops and index tests therefore go through ListedRoutes and not through routeCount.
    routeCount = companyRoute.ListRoutesFromTo(CompanyRouteRequest{fromIdent, toIdent, kMaxListedRoutes, routeList});
    char text[kLogLength + 1];
    SafeSprintf(text, sizeof(text), "CRouteSelectionPage::InitialisePageDisplay for -> %s and %s ", fromIdent, toIdent);
    LogText(text);
    if (routeCount == -1) {
        LogText(companyRoute.GetErrorText());
        SetHelpText(companyRoute.GetErrorText());
    }
}

int32_t CRouteSelectionPage::ListedRoutes() const
{
    // Turns the error value -1 into 0, so an unreadable folder shows NONE, and 7 routes found into
    // the 5 that are held.
    return std::clamp(routeCount, 0, kMaxListedRoutes);
}

const CompanyRouteEntry* CRouteSelectionPage::ShownRoute() const
{
    return selectedRoute >= 0 && selectedRoute < ListedRoutes() ? &routeList[selectedRoute] : nullptr;
}

// ---- Screen ----

void CRouteSelectionPage::ShowTitle()
{
    if (CityPairEntered(*record) == 0) {
        return;
    }
    const Bounded<kCityPairLength> cityPair(record->CityPairField.Text);
    char title[kTitleLength + 1];
    if (routeCount > 0) {
        // The total is every route found, not only those listed: with 7 routes the last one that
        // can be reached reads 5/7.
        SafeSprintf(title, sizeof(title), "      %s    %d/%d", cityPair.Value, selectedRoute + 1, routeCount);
    } else {
        SafeSprintf(title, sizeof(title), "      %s", cityPair.Value);
    }
    SendTitleAt(0, Item(title, McduColourCode::White, 1, 0, 0));
}

void CRouteSelectionPage::ShowLabels()
{
    SendBlankLabels();
}

void CRouteSelectionPage::ShowData()
{
    if (ListedRoutes() > 0) {
        ShowReturnInsert();
        ShowRouteName();
        ShowRouteSummary();
    } else {
        ShowNoRoute();
    }
}

void CRouteSelectionPage::ShowNoRoute()
{
    SendText(Item("NONE", McduColourCode::White, 1, 0, 0));
}

void CRouteSelectionPage::ShowRouteName()
{
    const CompanyRouteEntry* const route = ShownRoute();
    if (route == nullptr) {
        return;
    }
    char name[sizeof(CompanyRouteEntry::RouteName)];
    SafeCopy(name, route->RouteName, sizeof(name));
    SendText(Item(name, McduColourCode::Green, 1, 0, 0));
}

void CRouteSelectionPage::ShowRouteSummary()
{
    // The change test runs first: it keeps the previous idents up to date on every display.
    if (HasCityPairChanged() || redraw != 0) {
        // The summary is read only on a fresh entry, a slew or a changed city pair; in the other
        // cycles the lines already split are drawn again.
        summary = companyRoute.ReadSummary(selectedRoute);
        SplitSummaryLines(summary);
        redraw = 0;
    }
    ShowSummaryLines(kSummaryFirstRow, kSummaryEndRow, 0);
}

bool CRouteSelectionPage::HasCityPairChanged()
{
    // The comparison has to come before the copies below, which would otherwise make the pairs
    // equal each time.
    const bool changed =
        !IsEqualIgnoringSpaces(fromIdent, previousFromIdent) || !IsEqualIgnoringSpaces(toIdent, previousToIdent);
    std::memcpy(previousFromIdent, fromIdent, sizeof(previousFromIdent));
    std::memcpy(previousToIdent, toIdent, sizeof(previousToIdent));
    return changed;
}
