/*
 * Finds stored company routes by city pair or by name and shows the summary of a named one. Update
 * draws first and handles the key last, so a search started by 1L or 1R shows its result from the
 * next cycle. SearchByCityPair fills listedRoutes, StepSelected moves through them, and
 * SearchByName takes the selected entry or the typed name and asks for its summary through
 * readSummaryAgain. The two text fields live in the data record and are cleared on entry, as are
 * the list and the summary.
 */
#include "fmgs/mcdu/data/RouteData.h"

#include "base/record/GenericSimSharedMemory.h"
#include "base/text/TextFunctions.h"
#include "fmgs/mcdu/framework/McduEntryText.h"
#include "fmgs/records/McduPageIds.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int32_t kFieldTypes[CMcduBasePage::kLskCount] = {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

const char kRouteDataLabels[CMcduBasePage::kLskCount][CMcduBasePage::kTextSize] = {
    " CO RTE        FROM/TO  ", "                   /    ",
    "                        ", "                        ",
    "                        ", "                        ",
    "                        ", "                        ",
    "                        ", "                        ",
    "                        ", "                        ",
};

constexpr int32_t kFromToColumn = 15;
constexpr int32_t kTitleLength = 23;
constexpr int32_t kCityIdentSize = 5;
constexpr int32_t kRouteNameSize = 12;

// The second '|' field of a summary line ("Summary=EGLL|LFPG|..." gives "LFPG"), cut to size.
void CopySecondField(char* out, int32_t size, const char* summary)
{
    // Stays empty when the line has no '|'.
    out[0] = '\0';
    const char* const bar = std::strchr(summary, '|');
    if (bar != nullptr) {
        // One byte is kept for the terminator: "LFPG" has length 4 and just fits the five bytes of
        // toIdent, while a longer field is cut to four characters.
        const size_t length = std::min(std::strcspn(bar + 1, "|\r\n"), static_cast<size_t>(size) - 1);
        std::memcpy(out, bar + 1, length);
        out[length] = '\0';
    }
}

} // namespace

RouteData::RouteData()
    : StoredDataPage("%Z% McduPages QX5283:01 RouteData.cpp $Revision: 1.1 $",
                     "%Z% McduPages QX5283:02 RouteData.h $Revision: 1.1 $", kFieldTypes)
{
}

void RouteData::InitLsk()
{
    PointKeysAt(record != nullptr ? &record->StoredRouteField : nullptr,
                record != nullptr ? &record->FromToField : nullptr);
}

int32_t RouteData::ListedRoutes() const
{
    // Bounds every use of listedRoutes: with eight routes found, routeCount is 8 but only entries
    // 0 to 4 may be read.
    return routeCount <= 0 ? 0 : routeCount < kMaxListed ? routeCount : kMaxListed;
}

void RouteData::ResetOnEntry()
{
    summaryIndex = 0;
    selectedRoute = 0;
    routeCount = 0;
    readSummaryAgain = 0;
    std::memset(summaryText, 0, sizeof(summaryText));
    std::memset(fromIdent, 0, sizeof(fromIdent));
    std::memset(toIdent, 0, sizeof(toIdent));
    SplitSummaryLines(nullptr);
    // Both fields are in the shared data record and outlive a visit, so they must be marked empty
    // here. The record is used unchecked; Update tests it before calling.
    record->StoredRouteField.Entered = 0;
    record->FromToField.Entered = 0;
}

void RouteData::ShowTitle()
{
    char title[kTextSize]{};
    if (routeCount > 0) {
        // Counts from 1 for the reader. The total is the number found, not the number listed, so
        // the last of eight routes that can be reached shows as 5/8.
        SafeSprintf(title, sizeof(title), "      ROUTE    %d/%d", selectedRoute + 1, routeCount);
    } else {
        SafeCopy(title, "      ROUTE         ", sizeof(title));
    }
    title[kTitleLength] = '\0';
    SendTitleAt(0, Item(title, McduColourCode::White, 1, 0, 0));
}

// The summary of the route found by name: read once after the search, then shown every cycle,
// and its city pair becomes the FROM/TO text.
void RouteData::ShowSummary()
{
    if (readSummaryAgain != 0) {
        const char* const summary = companyRoute.ReadSummary(summaryIndex);
        if (summary != nullptr) {
            SafeCopy(summaryText, summary, sizeof(summaryText));
            SafeCopy(fromIdent, companyRoute.GetSummaryFirstField(), sizeof(fromIdent));
            // The destination is the summary's second field (the route's own summary-field
            // reader gives the route name, the field before the line's end).
            CopySecondField(toIdent, sizeof(toIdent), summaryText);
            SplitSummaryLines(summaryText);
        }
        // Cleared even when no summary came back, so each name search leads to a single read.
        readSummaryAgain = 0;
    }
    if (summaryText[0] == '\0') {
        return;
    }
    ShowSummaryLines(1, 5, 0);
    // Written again each cycle while a summary is held, so the FROM/TO field follows the route
    // found and not what was typed there before.
    SafeSprintf(record->FromToField.Text, sizeof(record->FromToField.Text), "%s/%s", fromIdent, toIdent);
    record->FromToField.Entered = 1;
}

void RouteData::ShowData()
{
    if (record == nullptr) {
        return;
    }
    FmgsTextField& route = record->StoredRouteField;
    FmgsTextField& cityPair = record->FromToField;
    // The name field is drawn on 1L only while there is neither a city pair nor a list; otherwise
    // that place belongs to the name of the selected route.
    if (cityPair.Entered == 0 && ListedRoutes() == 0) {
        McduTextItem item = Item("", McduColourCode::Green, 1, 0, 0);
        SendTextEntry(&route, item, "@@@@@@@@@@@");
    }
    // Runs before the FROM/TO field is sent, so a city pair filled in from the summary is drawn in
    // the same cycle.
    if (route.Entered != 0) {
        ShowSummary();
    }
    McduTextItem item = Item("", McduColourCode::Green, 1, 0, kFromToColumn);
    SendTextEntry(&cityPair, item, "@@@@/@@@@");
    if (cityPair.Entered == 0) {
        return;
    }
    if (ListedRoutes() > 0) {
        // A route merely offered is cyan; once 1L has taken it, it turns green and its size value
        // goes from 0 to 1.
        const bool taken = route.Entered != 0;
        char name[kTextSize]{};
        SafeCopy(name, listedRoutes[selectedRoute].RouteName, sizeof(listedRoutes[selectedRoute].RouteName));
        SendText(Item(name, taken ? McduColourCode::Green : McduColourCode::Cyan, taken ? 1 : 0, 0, 0));
    } else if (notFoundReported == 0) {
        SetMessage("NOT IN DATA BASE");
        // Keeps the message from being sent again every cycle; both searches clear the flag.
        notFoundReported = 1;
    }
}

void RouteData::SearchByName()
{
    FmgsTextField& route = record->StoredRouteField;
    // A listed route wins over the text in the field: its name is copied in and then searched for
    // like a typed one.
    if (ListedRoutes() > 0) {
        SafeCopy(route.Text, listedRoutes[selectedRoute].RouteName, kRouteNameSize);
        route.Entered = 1;
    }
    const RoutesFolder folder = CompanyRoutesFolder();
    // The eight extra bytes are the seven characters of "\Routes" and the terminator.
    char routes[sizeof(folder.Path) + 8]{};
    SafeSprintf(routes, sizeof(routes), "%s\\Routes", folder.Path);
    // Set before each search, because the city-pair search points the same companyRoute object at
    // the parent folder.
    companyRoute.SetDirectory(routes);
    const EntryText name(route.Text, sizeof(route.Text));
    const char* const title = companyRoute.FindRoute(name.Get());
    if (title == nullptr || title[0] == '\0') {
        SetScreenByte(side, 0);
        char text[kTextSize]{};
        SafeSprintf(text, sizeof(text), "%s NOT FOUND", name.Get());
        SetMessage(text);
    } else {
        // The summary is read by ShowSummary in the next cycle, since this cycle has been drawn
        // already.
        readSummaryAgain = 1;
        summaryIndex = 0;
    }
    notFoundReported = 0;
}

void RouteData::SearchByCityPair()
{
    // A new list may be shorter than the old one, so the selection goes back to its first entry
    // before the search.
    selectedRoute = 0;
    FmgsTextField& cityPair = record->FromToField;
    if (cityPair.Entered != 0) {
        const EntryText text(cityPair.Text, sizeof(cityPair.Text));
        char from[kCityIdentSize]{};
        char to[kCityIdentSize]{};
        // "EGLL/LFPG" gives EGLL and LFPG. When no part before a slash can be read, the whole text
        // is taken as the origin and the destination stays empty.
        if (!GetSlashPart(from, text.Get(), sizeof(from), true)) {
            SafeCopy(from, text.Get(), sizeof(from));
        } else {
            GetSlashPart(to, text.Get(), sizeof(to), false);
        }
        companyRoute.SetDirectory(CompanyRoutesFolder().Path);
        routeCount = companyRoute.ListRoutesFromTo(CompanyRouteRequest{from, to, kMaxListed, listedRoutes});
    }
    notFoundReported = 0;
}

void RouteData::StepSelected(int32_t key)
{
    // With an empty list this is -1, so neither arrow can move the selection from 0.
    const int32_t last = ListedRoutes() - 1;
    if (key == static_cast<int32_t>(McduKeyCode::SlewLeft) && selectedRoute > 0) {
        --selectedRoute;
    } else if (key == static_cast<int32_t>(McduKeyCode::SlewRight) && selectedRoute < last) {
        ++selectedRoute;
    }
}

int32_t RouteData::Update(int32_t key, const char* scratchpadText, int32_t pageId)
{
    InitialiseKeysOnce();
    if (record == nullptr) {
        return pageId;
    }
    if (GetPreviousPageId() != static_cast<int32_t>(McduPageId::RouteData)) {
        ResetOnEntry();
    }
    ShowTitle();
    SendLabels(kRouteDataLabels, McduColourCode::White);
    ShowData();
    SetScratchPad(scratchpadText);
    // TakeKey has to run first: its key handling puts the typed text into the fields, which the
    // searches below then read.
    if (TakeKey(key, pageId)) {
        StepSelected(key);
        if (key == static_cast<int32_t>(McduKeyCode::LskL1)) {
            SearchByName();
        } else if (key == static_cast<int32_t>(McduKeyCode::LskR1)) {
            SearchByCityPair();
        }
    }
    return pageId;
}
