// The ROUTE SELECTION page: the cycle, the company-route list of the city pair, the title, the
// shown route's name and summary, and the keys.
#include "fmgs/mcdu/init/CRouteSelectionPage.h"

#include "base/record/GenericSimSharedMemory.h"
#include "base/text/TextFunctions.h"

#include <algorithm>
#include <cstring>

namespace {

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
    explicit Bounded(const char* text) { std::memcpy(value, text, strnlen(text, Size)); }
    char value[Size + 1]{};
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
    if (KeyReleased != 0) {
        if (key == kBackKey) {
            next = kBack;
        } else if (key == kInsertKey && ShownRoute() != nullptr) {
            // INIT A loads the route named in its CO ROUTE field.
            FmgsTextField& field = record->CoRouteField;
            std::memset(field.Text, 0, sizeof(field.Text));
            SafeCopy(field.Text, ShownRoute()->RouteName, sizeof(CompanyRouteEntry::RouteName));
            field.Entered = 1;
            field.Changed = 1;
            next = kBack;
        } else if (key == kSlewLeft) {
            SelectedRoute = std::max(SelectedRoute - 1, 0);
            Redraw = 1;
        } else if (key == kSlewRight) {
            if (SelectedRoute < ListedRoutes() - 1) {
                ++SelectedRoute;
            }
            Redraw = 1;
        }
    }
    KeyReleased = key == 0 ? 1 : 0;
    return next;
}

void CRouteSelectionPage::EnterPage()
{
    InitialisePageDisplay();
    Redraw = 1;
}

bool CRouteSelectionPage::ShowCycle(int32_t ownId, const char* scratchpadText)
{
    if (record == nullptr) {
        return false;
    }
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
    SelectedRoute = 0;
    const Bounded<sizeof(FmgsTextField::Text)> cityPair(record->CityPairField.Text);
    std::memset(FromIdent, 0, sizeof(FromIdent));
    std::memcpy(FromIdent, cityPair.value, strnlen(cityPair.value, kIdentLength));
    if (const char* slash = std::strchr(cityPair.value, '/')) {
        std::memset(ToIdent, 0, sizeof(ToIdent));
        std::memcpy(ToIdent, slash + 1, strnlen(slash + 1, kIdentLength));
    }
    ListCompanyRoutes();
}

void CRouteSelectionPage::ListCompanyRoutes()
{
    const RoutesFolder routesFolder = CompanyRoutesFolder();
    const char* const folder = routesFolder.Path;
    CompanyRoute.SetDirectory(folder);
    Log("Looking for Company Route in : %s", folder);
    std::memset(RouteList, 0, sizeof(RouteList));
    RouteCount = CompanyRoute.ListRoutesFromTo(CompanyRouteRequest{FromIdent, ToIdent, kMaxListedRoutes, RouteList});
    char text[kLogLength + 1];
    SafeSprintf(text, sizeof(text), "CRouteSelectionPage::InitialisePageDisplay for -> %s and %s ", FromIdent, ToIdent);
    LogText(text);
    if (RouteCount == -1) {
        LogText(CompanyRoute.GetErrorText());
        SetHelpText(CompanyRoute.GetErrorText());
    }
}

int32_t CRouteSelectionPage::ListedRoutes() const
{
    return std::clamp(RouteCount, 0, kMaxListedRoutes);
}

const CompanyRouteEntry* CRouteSelectionPage::ShownRoute() const
{
    return SelectedRoute >= 0 && SelectedRoute < ListedRoutes() ? &RouteList[SelectedRoute] : nullptr;
}

// ---- Screen ----

void CRouteSelectionPage::ShowTitle()
{
    if (CityPairEntered(*record) == 0) {
        return;
    }
    const Bounded<kCityPairLength> cityPair(record->CityPairField.Text);
    char title[kTitleLength + 1];
    if (RouteCount > 0) {
        SafeSprintf(title, sizeof(title), "      %s    %d/%d", cityPair.value, SelectedRoute + 1, RouteCount);
    } else {
        SafeSprintf(title, sizeof(title), "      %s", cityPair.value);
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
    if (HasCityPairChanged() || Redraw != 0) {
        Summary = CompanyRoute.ReadSummary(SelectedRoute);
        SplitSummaryLines(Summary);
        Redraw = 0;
    }
    ShowSummaryLines(kSummaryFirstRow, kSummaryEndRow, 0);
}

bool CRouteSelectionPage::HasCityPairChanged()
{
    const bool changed =
        !IsEqualIgnoringSpaces(FromIdent, PreviousFromIdent) || !IsEqualIgnoringSpaces(ToIdent, PreviousToIdent);
    std::memcpy(PreviousFromIdent, FromIdent, sizeof(PreviousFromIdent));
    std::memcpy(PreviousToIdent, ToIdent, sizeof(PreviousToIdent));
    return changed;
}
