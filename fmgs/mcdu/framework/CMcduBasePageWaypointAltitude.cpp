// The MCDU page base's altitude field of a flight-plan line: the waypoint's predicted or
// constraint altitude (or the altitude limit of a speed-limit point), a ditto mark for the same
// altitude as the line above, dashes without a value, and the constraint mark before it.
#include "fmgs/mcdu/framework/CMcduBasePage.h"

#include "base/record/McduRecords.h"
#include "base/text/TextFunctions.h"
#include "fmgs/mcdu/fplan/FlightPlanLine.h"
#include "fmgs/route/WaypointVocabulary.h"

namespace {

constexpr int32_t kMarkColumn = 18;
constexpr double kLowestAltitude = 10.0;  // m: below it a waypoint has no altitude to show

uint8_t AltitudeColour(const waypoint& point, bool secondary)
{
    uint8_t colour = McduColourCode::Green;
    if (point.type == MAPPWPT || point.type == MAPPHOLD || point.slot == 1 || secondary) {
        colour = McduColourCode::White;
    }
    if (CMcduBasePage::IsTemporaryWaypoint(point)) {
        colour = McduColourCode::Amber;
    }
    if (point.alt_entered != 0) {
        colour = McduColourCode::Magenta;
    }
    return colour;
}

// The constraint mark and its colour; null for none.
const char* ConstraintMark(const waypoint& point, uint8_t* colour)
{
    *colour = McduColourCode::Magenta;
    const int32_t code = point.alt_constraint;
    if (point.alt_entered != 0) {
        return code == ABOVE_ALT ? "+" : code == BELOW_ALT ? "-" : nullptr;
    }
    switch (code) {
    case ABOVE_ALT: case AT_ALT: case BELOW_ALT: case SPD_ABOVE_ALT: case SPD_AT_ALT: case SPD_BELOW_ALT:
        return "*";
    case CSTR_UNABLE:
        *colour = McduColourCode::Amber;
        return "*";
    case CSTR_IGNORE:
        *colour = McduColourCode::White;
        return "*";
    default:
        return nullptr;
    }
}

} // namespace

void CMcduBasePage::ShowWaypointAltitude(const FlightPlanLine& line, const waypoint& point)
{
    if (record == nullptr) {
        return;
    }
    const bool noConstraint = point.alt_constraint == NO_CSTR;
    const uint8_t large = point.alt_entered != 0 || !noConstraint ? 1 : 0;
    McduTextItem item = Item("-----", AltitudeColour(point, secondaryPlan != 0), large, line.Row, line.AltitudeColumn);
    if (point.type == CLB_ACCELL_WAYPOINT || point.type == DES_DECCEL_WAYPOINT) {
        const double transition = point.type == CLB_ACCELL_WAYPOINT ? record->TakeOffTransitionAltitude
                                                                    : record->ApproachTransitionAltitude;
        FormatAltitude(item.Text, sizeof(item.Text), line.ReferenceAltitude, transition);
    } else if (noConstraint && IsAtConstraintAltitude(point, line.ReferenceAltitude)) {
        SafeCopy(item.Text, "  \" ", sizeof(item.Text));
    } else if (point.tgt_alt > kLowestAltitude && (point.pof == POF_CLIMB_LEVEL || point.pof == POF_DESCENT_LEVEL)) {
        // A level-off point of the climb or descent shows its altitude against the take-off
        // transition, whatever side of the cruise it lies.
        SafeCopy(item.Text, FormatWaypointAltitudeDefault(point), sizeof(item.Text));
    } else if (noConstraint && CruiseFlEntered(*record) == 0) {
        SafeCopy(item.Text, "-----", sizeof(item.Text));
    } else if (point.tgt_alt >= kLowestAltitude) {
        // The destination's transition for the descent and approach, the origin's for the rest:
        // a point of the SID before the predictions gave it a phase is still a climbing one.
        const bool arriving = point.pof == POF_DESCENT || point.pof == POF_APPROACH;
        const double transition = arriving ? record->ApproachTransitionAltitude : record->TakeOffTransitionAltitude;
        SafeCopy(item.Text, FormatWaypointAltitude(point, transition), sizeof(item.Text));
    }
    SendText(item);
    uint8_t markColour = 0;
    if (const char* const mark = ConstraintMark(point, &markColour)) {
        SendText(Item(mark, markColour, large, line.Row, kMarkColumn));
    }
}
