// ROUTE INFO.
#include "fmgs/mcdu/menu/CCmsFmgsPage.h"

#include "base/numerics/Limit.h"
#include "base/record/McduRecords.h"
#include "base/text/TextFunctions.h"
#include "fmgs/route/CRouteManager.h"
#include "fmgs/route/CWayPoint.h"
#include "platform/Saturate.h"

namespace {


// Segment numbers count from 1, so SlotColour subtracts 1 to index the record's segments. The
// order of the table below is the priority: a slot held by both segment 5 and segment 2 is green,
// because 5 comes first.
struct SegmentColour {
    int32_t Segment;  // 1..6
    uint8_t Colour;
};
// The first segment that holds the slot gives its colour.
constexpr SegmentColour kSegmentColours[] = {
    {1, McduColourCode::White}, {5, McduColourCode::Green}, {2, McduColourCode::Magenta},
    {6, McduColourCode::Amber}, {4, McduColourCode::Cyan},  {3, McduColourCode::Yellow},
};

} // namespace

CCmsFmgsPage::CCmsFmgsPage()
    : CmsPage(ValuePage{})
{
}

// Left empty because the lines need the route manager and the scroll position; Update draws them
// through ShowSlot once it has checked its pointers.
void CCmsFmgsPage::ShowData() {}

uint8_t CCmsFmgsPage::SlotColour(int32_t slot) const
{
    for (const SegmentColour& rule : kSegmentColours) {
        const RouteSegment& segment = record->RouteSegments[rule.Segment - 1];
        // Both ends of a segment belong to it, and a segment marked empty is skipped whatever its
        // slot limits say.
        if (segment.Empty == 0 && slot >= segment.FirstSlot && slot <= segment.LastSlot) {
            return rule.Colour;
        }
    }
    return McduColourCode::Red;
}

// Relies on Update having checked record and routeManager, since neither is tested here or in
// SlotColour. A slot without data or without a waypoint object sends nothing.
void CCmsFmgsPage::ShowSlot(int32_t line, int32_t slot)
{
    waypoint point{};
    CWayPoint* const held = routeManager->GetWayPoint(slot);
    if (!routeManager->GetWayPointData(slot, point) || held == nullptr) {
        return;
    }
    const uint8_t colour = SlotColour(slot);
    char text[kTextSize];
    SafeSprintf(text, sizeof(text), "%02d", slot);
    SendText(Item(text, colour, 1, line, 0));
    // The precision stops the read at the size of the ident field, so an ident that fills it
    // without a terminator is still printed correctly.
    SafeSprintf(text, sizeof(text), "%.*s", static_cast<int>(sizeof(point.ident)), point.ident);
    SendText(Item(text, colour, 1, line, 3));
    SendText(Item(held->GetTypeShortName(), colour, 1, line, 11));
}

int32_t CCmsFmgsPage::Update(int32_t key, const char* entry, int32_t currentId)
{
    ShowCmsTitle("ROUTE INFO");
    SendLabels(kReturnLabels, McduColourCode::White);
    ShowData();
    DoCalculations();
    if (record != nullptr && routeManager != nullptr) {
        const int32_t n = routeManager->GetNumberOfWayPoints();
        // The last position leaves slot n on the bottom line: with n = 12 the scroll stops at 8
        // and the lines show slots 8 to 12. With n of 4 or less it cannot move down from 0.
        if (key == kSlewDown && scroll < n - 4) {
            ++scroll;
        } else if (key == kSlewUp && scroll > 0) {
            --scroll;
        }
        // Coming from another page starts the list at the top. This follows the slew step, so a
        // slew key in the arrival cycle has no effect.
        if (GetPreviousPageId() != currentId) {
            scroll = 0;
        }
        for (int32_t line = 0; line < kLines; ++line) {
            slots[line] = plat::SaturateToInt(Limit(0.0, static_cast<double>(scroll) + line, static_cast<double>(n)));
            ShowSlot(line, slots[line]);
        }
    }
    return FinishValuePage(key, entry, currentId);
}
