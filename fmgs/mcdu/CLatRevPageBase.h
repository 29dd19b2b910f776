#pragma once
// What the three LAT REV pages (at the origin, at a waypoint, at the destination) draw alike: the
// "LAT REV FROM" title with the revised waypoint's ident, the position line of that waypoint, and
// the F-PLN page of their plan (26, or 78 on the secondary plan). Each page derives from it and
// keeps its own key tables, labels and key handling.
#include "base/record/McduRecords.h"
#include "fmgs/mcdu/CMcduBasePage.h"

#include <cstdint>

class CLatRevPageBase : public CMcduBasePage {
public:
    static constexpr int32_t kActiveFlightPlanId = 26;
    static constexpr int32_t kSecFlightPlanId = 78;

protected:
    CLatRevPageBase(const char* sourceIdent, const char* headerIdent);

    // The id of the active or the secondary plan's page.
    int32_t PlanId(int32_t active, int32_t secondary) const { return secondaryPlan != 0 ? secondary : active; }
    int32_t FlightPlanId() const { return PlanId(kActiveFlightPlanId, kSecFlightPlanId); }
    // "   LAT REV FROM      " in white, the ident (read within its 10 bytes) at title column 18.
    void ShowLatRevTitle(const char* ident, uint8_t identColour);
    // Small row 0 from column 4, green: latitude and longitude (degrees) with the degree sign.
    void ShowPositionLine(double latitude, double longitude);
    // The key tables: the field types of the twelve line-select keys, every target 0.
    void SetFieldTypes(const int32_t (&types)[kLskCount]);
    // The NEW DEST field of the waypoint (its unique id) over the pending new destination's ident.
    void ShowNewDestination(int32_t uniqueId);
    // R4: a new destination accepted by NewDestinationEntry; the secondary plan applies it at once
    // from the waypoint (its unique id). True when it was accepted.
    bool EnterNewDestination(int32_t uniqueId);
    // The scratchpad text as the base holds it (terminated).
    const char* ScratchPadText() const { return scratchPad.Text; }
};
