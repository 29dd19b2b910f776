// The alternate route selection page: its cycle and keys, its title and its listing.
#include "fmgs/mcdu/init/CAltnRteSelPage.h"

#include "base/record/McduRecords.h"
#include "base/text/TextFunctions.h"
#include "fmgs/mcdu/fplan/CAlternatePage.h"
#include "fmgs/mcdu/framework/McduEntryText.h"

#include <algorithm>
#include <cstring>

CAltnRteSelPage::CAltnRteSelPage()
    : CRouteSelectionPage("%Z% McduPages QX5239:01 AltnRteSelPage.cpp $Revision: 1.1 $",
                          "%Z% McduPages QX5239:02 AltnRteSelPage.h $Revision: 1.1 $")
{
}

// When ShowCycle returns false, the cycle ends before the request flag or a key is touched.
int32_t CAltnRteSelPage::Update(int32_t key, const char* scratchpadText, int32_t pageId)
{
    if (!ShowCycle(kPageId, scratchpadText)) {
        return pageId;
    }
    // Cleared in each cycle that gets this far, so the flag leaves this method as 1 only when 6R
    // has just chosen a route; leaving by 6L requests nothing.
    record->AlternateRouteRequested = 0;

    int32_t next = pageId;
    switch (key) {
    case kLsk6L:
        next = kAlternateId;
        break;
    case kLsk6R:
        // With no route shown, 6R does nothing and the page stays.
        if (const CompanyRouteEntry* const route = ShownRoute()) {
            SafeCopy(record->AlternateRouteName, EntryText(route->RouteName, sizeof(route->RouteName)).Get(),
                     sizeof(record->AlternateRouteName));
            record->AlternateRouteRequested = 1;
            next = kAlternateId;
        }
        break;
    case kSlewLeft:
    case kSlewRight:
        // The index stops at both ends: with three routes, slewing right from 2 stays at 2. The
        // inner max keeps the upper bound at 0 for an empty list, since std::clamp needs low <=
        // high.
        selectedRoute = std::clamp(selectedRoute + (key == kSlewRight ? 1 : -1), 0, std::max(ListedRoutes() - 1, 0));
        redraw = 1;
        break;
    default:
        break;
    }
    keyReleased = key == 0 ? 1 : 0;
    return next;
}

// Goes back to the first route and takes the two idents that ShowTitle prints.
void CAltnRteSelPage::InitialisePageDisplay()
{
    selectedRoute = 0;
    CAlternatePage::CopyAirportIdent(fromIdent, record->AlternateFromIdent, sizeof(record->AlternateFromIdent));
    const AlternateEntry& other = record->AlternateList[CAlternatePage::kOtherAlternate];
    CAlternatePage::CopyAirportIdent(toIdent, other.Ident, sizeof(other.Ident));
    ListCompanyRoutes();
}

void CAltnRteSelPage::ShowTitle()
{
    // Without a city pair no title is written.
    if (CityPairEntered(*record) == 0) {
        return;
    }
    McduTextItem title = Item("", McduColourCode::White, 1, 0, 0);
    SafeSprintf(title.Text, sizeof(title.Text), "   %s / %s ", fromIdent, toIdent);
    SendTitleAt(0, title);
}
