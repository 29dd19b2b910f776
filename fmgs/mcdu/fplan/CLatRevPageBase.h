#pragma once
// What the three LAT REV pages (at the origin, at a waypoint, at the destination) draw alike: the
// "LAT REV FROM" title with the revised waypoint's ident and the position line of that waypoint.
// Each page derives from it and keeps its own key tables, labels and key handling.
#include "base/record/McduRecords.h"
#include "fmgs/mcdu/framework/CMcduBasePage.h"

#include <cstdint>

class CLatRevPageBase : public CMcduBasePage {
protected:
    CLatRevPageBase(const char* sourceIdent, const char* headerIdent);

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
