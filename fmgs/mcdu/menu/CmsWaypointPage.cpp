// The CMS waypoint data page.
#include "fmgs/mcdu/menu/CmsWaypointPage.h"

#include "base/record/McduRecords.h"
#include "base/text/TextFunctions.h"
#include "fmgs/route/CRouteManager.h"
#include "fmgs/route/CWayPoint.h"

#include <algorithm>

namespace {

constexpr int32_t kValueColumn = 10;
// Points start further left than plain values because a latitude and a longitude share the row.
constexpr int32_t kPointColumn = 5;
constexpr int32_t kDisplaySide = 0;

// By constraint kind - 2.
const char* const kConstraintTexts[] = {
    "ABOVE ALT", "AT ALT", "BELOW ALT", "NO CSTR", "CSTR UNABLE", "CSTR IGNORE", "SPD + ALT", "SPD AT ALT", "SPD - ALT",
};

} // namespace

CmsWaypointPage::CmsWaypointPage()
    : CmsPage(ValuePage{})
{
}

const char* CmsWaypointPage::ConstraintText(int32_t constraint)
{
    // Kinds 2 to 10 map to entries 0 to 8: 2 gives ABOVE ALT and 10 gives SPD - ALT. Anything
    // outside that range, such as 0, 1 or 11, gives CSTR UNKNOWN.
    const int32_t index = constraint - 2;
    return index >= 0 && index < static_cast<int32_t>(std::size(kConstraintTexts)) ? kConstraintTexts[index]
                                                                                    : "CSTR UNKNOWN";
}

// Phase 6 has no text of its own and reads UNKNOWN, like any value outside the list.
const char* CmsWaypointPage::PhaseText(int32_t phase)
{
    switch (phase) {
    case 0: return "T/O";
    case 1: return "RNWY";
    case 2: return "CLIMB";
    case 3: return "CRZ";
    case 4: return "DESCENT";
    case 5: return "APPRCH";
    case 7: return "C LEVEL";
    case 8: return "D LEVEL";
    default: return "UNKNOWN";
    }
}

// Sends only the fixed part of the title; ShowData adds the waypoint's ident to it, so this has to
// run first.
void CmsWaypointPage::ShowTitle()
{
    ShowCmsTitle("WYPT :: ");
    SendPageArrow(1, McduColourCode::White);
}

void CmsWaypointPage::ShowPoint(int32_t item, const char* label, double longitude, double latitude)
{
    char latitudeText[kTextSize]{};
    char longitudeText[kTextSize]{};
    FormatLatLong(latitudeText, latitude, 0);
    FormatLatLong(longitudeText, longitude, 1);
    SafeSprintf(text, sizeof(text), "%s %s", latitudeText, longitudeText);
    ShowItem(window.RowOf(item), label, text, kPointColumn);
}

void CmsWaypointPage::ShowData()
{
    // Update sets valid only when it has a route manager, the point's data and the waypoint
    // object. That is why routeManager can be used below without a check of its own.
    if (valid == 0 || shown == nullptr) {
        return;
    }
    SafeSprintf(text, sizeof(text), "%.*s", static_cast<int>(sizeof(point.ident)), point.ident);
    AddToTitle(Item(text, McduColourCode::Green, 1, 0, 16));
    // Uses the slot held by the waypoint object, not waypointIndex, to mark the point on the
    // display.
    routeManager->SetDisplaySlot(shown->GetSlot(), kDisplaySide);

    // Altitudes are held in metres and shown in whole feet: 3048 m gives 10000.
    SafeSprintf(text, sizeof(text), "%7.0f", point.tgt_alt * kMetresToFeet);
    ShowItem(window.RowOf(0), "TGT ALT:", text, kValueColumn);
    SafeSprintf(text, sizeof(text), "%7.0f", predictedAltitude * kMetresToFeet);
    ShowItem(window.RowOf(1), "EST ALT:", text, kValueColumn);
    ShowItem(window.RowOf(2), "CSTR :", ConstraintText(point.alt_constraint), kValueColumn);
    ShowItem(window.RowOf(3), "PHASE :", PhaseText(point.pof), kValueColumn);
    // The fuel is divided by 1000 and rounded to a whole number, so 5400 shows as 5.
    SafeSprintf(text, sizeof(text), "%5.0f", shown->GetEfob() / 1000.0);
    ShowItem(window.RowOf(4), "FOB :", text, kValueColumn);
    ShowPoint(5, "ST:", point.leg_start_lon, point.leg_start_lat);
    ShowPoint(6, "CTR:", point.turn_centre_lon, point.turn_centre_lat);
    ShowPoint(7, "NXT:", point.turn_exit_lon, point.turn_exit_lat);
    SafeSprintf(text, sizeof(text), "%8.0f", point.turn_radius);
    ShowItem(window.RowOf(8), "RAD:", text, kPointColumn);
    SafeSprintf(text, sizeof(text), "%8.2f", point.course);
    ShowItem(window.RowOf(9), "CRS:", text, kPointColumn);
}

int32_t CmsWaypointPage::Update(int32_t key, const char* entry, int32_t currentId)
{
    // Arriving from another page starts at waypoint 0. The reset precedes the arrow step, so an
    // arrow key in the same cycle still counts from 0.
    if (GetPreviousPageId() != currentId) {
        waypointIndex = 0;
    }
    window.Step(key, kHighestScroll);
    // Both are cleared every cycle, so a failed lookup leaves the values off the screen instead of
    // showing the previous waypoint's.
    valid = 0;
    shown = nullptr;
    if (routeManager != nullptr) {
        waypointIndex += key == kSlewRight ? 1 : key == kSlewLeft ? -1 : 0;
        // The index stops at either end instead of wrapping, and the upper limit is the waypoint
        // count itself, not one less.
        waypointIndex = std::clamp(waypointIndex, 0, routeManager->GetNumberOfWayPoints());
        if (routeManager->GetWayPointData(waypointIndex, point)) {
            // The index only finds the point; the altitude and the object are then fetched by its
            // unique id, so both belong to the point just read.
            predictedAltitude = routeManager->GetWayPointAltitude(point.unique_id);
            shown = routeManager->AcquireWayPoint(point.unique_id);
            valid = shown != nullptr ? 1 : 0;
        }
    }
    ShowTitle();
    SendLabels(kReturnLabels, McduColourCode::White);
    ShowData();
    return FinishValuePage(key, entry, currentId);
}
