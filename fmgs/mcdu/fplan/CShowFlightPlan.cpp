// The flight-plan line formatter: the two draws, the line set-up and the lines of each kind.
#include "fmgs/mcdu/fplan/CShowFlightPlan.h"

#include "base/numerics/AngleNormalisation.h"
#include "base/record/GenericSimSharedMemory.h"
#include "base/text/TextFunctions.h"
#include "fmgs/mcdu/framework/McduPageGlobals.h"
#include "fmgs/route/CRouteManager.h"
#include "fmgs/route/CWayPoint.h"
#include "fmgs/route/WaypointVocabulary.h"
#include "platform/Saturate.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr const char* kInitialise = "CMcduBasePage::Initialise";
constexpr int32_t kIdentSize = sizeof(waypoint::ident);
constexpr int32_t kLabelSize = sizeof(waypoint::airway);
constexpr int32_t kDirToPageId = 3;
constexpr int32_t kLastLegRow = 4;       // with the labels on, the row whose label line is the page's
constexpr int32_t kTimeColumn = 8;
constexpr int32_t kSpeedColumn = 14;
constexpr int32_t kAltitudeColumn = 19;
constexpr double kMaxWindKnots = 500.0;

// Kinds whose line ends the plan: no speed, course or distance.
bool IsEndKind(int32_t kind)
{
    return kind == END_OF_ROUTE_WAYPOINT || kind == END_RWY_WAYPOINT || kind == END_OF_ALTN_RTE_WPT;
}

// The record's ident, terminated.
struct Ident {
    explicit Ident(const char* text)
    {
        if (text != nullptr) {
            std::memcpy(Value, text, strnlen(text, kIdentSize));
        }
    }
    char Value[kIdentSize + 1]{};
};

} // namespace

bool CShowFlightPlan::Initialise(const ShowFlightPlanInit& init)
{
    const struct {
        bool Missing;
        const char* Text;
    } checks[] = {
        {init.SharedRecord == nullptr, "Shared Memory is NULL"},
        {init.DataRecord == nullptr, "FMC Shared pointer NULL"},
        {init.RouteManager == nullptr, "Route Manager ptr is NULL"},
    };
    for (const auto& check : checks) {
        if (check.Missing) {
            errorReport.SetError(kInitialise, check.Text);
            return false;
        }
    }
    side = init.Side;
    record = init.DataRecord;
    routeManager = init.RouteManager;
    sharedRecord = init.SharedRecord;
    return true;
}

// ---- The draws ----

bool CShowFlightPlan::CanDraw() const
{
    return record != nullptr && routeManager != nullptr && sharedRecord != nullptr && (side == 0 || side == 1);
}

void CShowFlightPlan::StartDraw(const int32_t (&rowSlots)[kRows], uint8_t efobWindMode)
{
    efobWindModeShown = efobWindMode;
    std::copy(std::begin(rowSlots), std::end(rowSlots), std::begin(rowSlotsShown));
    if (labelsEnabled != 0) {
        const char* const header = efobWindModeShown == kTimeMode ? "         TIME   SPD/ALT" : "         EFOB   WIND   ";
        SendText(Item(header, McduColourCode::White, 0, 0, 0, 1));
    }
    previousAltitude = 0.0;
    previousSpeed = 0.0;
}

void CShowFlightPlan::SetDisplaySlot(int32_t slot)
{
    // -1 (none) is kept as the route manager's 16-bit "no slot".
    routeManager->SetDisplaySlot(static_cast<uint16_t>(slot), side);
}

bool CShowFlightPlan::ReadSlot(int32_t slot, waypoint& point)
{
    return routeManager->GetWayPointData(slot, point);
}

bool CShowFlightPlan::IsPageShown(int32_t pageId) const
{
    return record->DisplayedPageId[side] == pageId;
}

void CShowFlightPlan::SetUpLine(int32_t row, const waypoint& point)
{
    line.Ident = point.ident;
    line.Eta = point.eta;
    line.Row = row;
    line.LabelRow = row + 1;
    line.DistanceToNext = point.dist_to_next / kNmToMetres;
    if (const CWayPoint* const found = routeManager->AcquireWayPoint(point.unique_id)) {
        line.LegTermination = found->GetLegTermination();
    }
}

void CShowFlightPlan::TakeReferences(const waypoint& point)
{
    previousAltitude = routeManager->GetWayPointAltitude(point.unique_id);
    previousSpeed = point.tgt_ias_spd;
}

void CShowFlightPlan::ShowLines(const int32_t (&rowSlots)[kRows], uint8_t efobWindMode)
{
    if (!CanDraw()) {
        return;
    }
    StartDraw(rowSlots, efobWindMode);
    record->FplnFirstSlot = rowSlotsShown[0];
    const bool dirToShown = IsPageShown(kDirToPageId);
    waypoint point{};
    if (rowSlotsShown[0] == 0) {
        if (ReadSlot(0, point)) {
            if (!dirToShown) {
                ShowFromLine(0, point);
            }
            SetDisplaySlot(point.slot);
        }
    } else if (ReadSlot(rowSlotsShown[0], point)) {
        SetDisplaySlot(point.slot);
        SetUpLine(0, point);
        if (!dirToShown) {
            ShowByKind(point);
        }
        TakeReferences(point);
    } else {
        SetDisplaySlot(-1);
    }
    for (int32_t row = 1; row < kRows; ++row) {
        if (!ReadSlot(rowSlotsShown[row], point)) {
            continue;
        }
        SetUpLine(row, point);
        if (row == 1 && point.slot == 1) {
            ShowToLine(point);
        } else {
            ShowByKind(point);
        }
        TakeReferences(point);
    }
}

void CShowFlightPlan::ShowLinesRange(const int32_t (&rowSlots)[kRows], uint8_t efobWindMode, int32_t first,
                                     int32_t last)
{
    if (!CanDraw()) {
        return;
    }
    SetWeightUnitFactor(sharedRecord->environment.OptUnitsKg != 0 ? 1.0 : kPoundsPerKilogram);
    StartDraw(rowSlots, efobWindMode);
    // A first row below 0 would index RowSlots before the array: it draws only the header.
    if (first < 0 || first >= kRows || last >= kRows || first > last) {
        return;
    }
    const char* const blank = "                        ";
    for (int32_t row = 0; row < first; ++row) {
        SendText(Item(blank, McduColourCode::White, 0, row, 0, 1));
        SendText(Item(blank, McduColourCode::White, 0, row, 0, 0));
        SendText(Item(blank, McduColourCode::White, 0, row + 1, 0, 1));
    }
    OpeningRow(first);
    int32_t next = first + 1;
    if (first == 0 && last >= 1) {
        OpeningRow(1);
        next = 2;
    }
    for (int32_t row = next; row <= last; ++row) {
        RangeRow(row);
    }
}

void CShowFlightPlan::OpeningRow(int32_t row)
{
    record->FplnFirstSlot = rowSlotsShown[0];
    waypoint point{};
    if (rowSlotsShown[row] != 0) {
        if (!ReadSlot(rowSlotsShown[row], point)) {
            SetDisplaySlot(-1);
            return;
        }
        SetDisplaySlot(point.slot);
        SetUpLine(row, point);
        if (point.slot == 1) {
            ShowToLine(point);
        } else {
            ShowByKind(point);
        }
        return;
    }
    if (ReadSlot(rowSlotsShown[0], point)) {
        ShowFromLine(row, point);
        SetDisplaySlot(point.slot);
    }
}

void CShowFlightPlan::RangeRow(int32_t row)
{
    waypoint point{};
    if (!ReadSlot(rowSlotsShown[row], point)) {
        return;
    }
    SetUpLine(row, point);
    if (row == 2 && point.slot == 1) {
        ShowToLine(point);
    } else {
        ShowByKind(point);
    }
    previousAltitude = routeManager->GetWayPointAltitude(point.unique_id);
}

// ---- The lines ----

void CShowFlightPlan::ShowMarker(const char* text)
{
    SendText(Item(text, McduColourCode::White, 1, line.Row, 0));
}

void CShowFlightPlan::ShowByKind(const waypoint& point)
{
    switch (point.type) {
    case DISC_WAYPOINT:
        ShowMarker("---F-PLN DISCONTINUITY--");
        break;
    case END_OF_ROUTE_WAYPOINT:
        ShowMarker("---- END OF F-PLN ----");
        break;
    case END_OF_ALTN_RTE_WPT:
        ShowMarker("-- END OF ALTN F-PLN --");
        break;
    case ALTERNATE_WAYPOINT:
    case ALTNRTE:
    case ALTN_ORIGIN_WAYPOINT:
        ShowAlternateLine(point);
        break;
    case MAPPWPT:
        ShowMissedApproachLine(point);
        break;
    case MAPPHOLD:
        ShowMissedApproachHold(point);
        break;
    case MAPPFIX:
        ShowMissedApproachFix(point);
        break;
    default:
        ShowWaypointLine(point, false);
        break;
    }
}

void CShowFlightPlan::ShowToLine(const waypoint& point)
{
    if (point.type == DISC_WAYPOINT) {
        ShowMarker("---F-PLN DISCONTINUITY--");
        return;
    }
    ShowWaypointLine(point, true);
}

uint8_t CShowFlightPlan::ComputeLineColour(const waypoint& point)
{
    if (IsTemporaryWaypoint(point)) {
        lineColour = McduColourCode::Amber;
    } else if (IsMissedApproachKind(point.type)) {
        lineColour = McduColourCode::Cyan;
    } else if (point.slot != 1) {
        lineColour = McduColourCode::Green;
    } else {
        lineColour = McduColourCode::White;
    }
    return lineColour;
}

uint8_t CShowFlightPlan::FieldColour(const waypoint& point) const
{
    return point.slot == 1 ? McduColourCode::White : lineColour;
}

void CShowFlightPlan::ShowIdent(const waypoint& point, const char* suffix, uint8_t colour)
{
    McduTextItem item = Item("", colour, 1, line.Row, 0);
    SendFormatted(item, "%s%s", Ident(point.ident).Value, suffix);
}

void CShowFlightPlan::ShowWaypointLine(const waypoint& point, bool toLine)
{
    const uint8_t colour = ComputeLineColour(point);
    const bool altitudeLeg = line.LegTermination == CWayPoint::kAltTermination;
    if (!toLine && IsExitableHoldKind(point.type)) {
        const char turn[3] = {' ', point.tail.Hold.TurnSide, '\0'};
        ShowIdent(point, turn, colour);
    } else {
        ShowIdent(point, altitudeLeg ? "}" : "", colour);
    }
    if (point.marked != 0 && point.type != V2_WAYPOINT && !altitudeLeg) {
        SendText(Item(";", McduColourCode::White, 1, line.Row, 7));
    }
    if (efobWindModeShown == kTimeMode) {
        ShowTimeField(point);
        ShowSpeedField(point);
        ShowAltitudeField(point);
    } else {
        ShowWaypointEfob(line.Row, 11, 0, point);
        ShowWindField(point);
    }
    if (!toLine && labelsEnabled != 0 && line.Row == kLastLegRow) {
        return;
    }
    ShowCourseField(point);
    ShowDistanceField(point, FieldColour(point));
    ShowLeavingLegLabel(point, line.LabelRow);
}

void CShowFlightPlan::ShowFromLine(int32_t row, const waypoint& point)
{
    const uint8_t green = McduColourCode::Green;
    const Ident ident(point.ident);
    if (labelsEnabled != 0 && !routeManager->IsTemporaryFlightPlan() && record->NewDestinationPending == 0 &&
        record->OffsetPending == 0) {
        AddToTitle(Item(ident.Value, green, 0, 0, 9));
    }
    SendText(Item(ident.Value, green, 1, row, 0));
    McduTextItem item = Item("-----", green, 1, row, kTimeColumn);
    if (record->HostInputs.FlightPhase == FmgsPhase::Preflight) {
        if (point.eta != 0) {
            char text[kTimeTextSize]{};
            FormatTime(text, sizeof(text), point.eta);
            SafeCopy(item.Text, text, 6);
        }
    } else {
        char passage[sizeof(record->OverheadReport.UtcText) + 1]{};
        std::memcpy(passage, record->OverheadReport.UtcText,
                    strnlen(record->OverheadReport.UtcText, sizeof(passage) - 1));
        SafeCopy(item.Text, passage, sizeof(item.Text));
    }
    SendText(item);
    // In flight as before it ("DIRECT" from the T.P of a DIR TO).
    ShowLeavingLegLabel(point, row + 1);
}

void CShowFlightPlan::ShowAlternateLine(const waypoint& point)
{
    lineColour = McduColourCode::Cyan;
    ShowIdent(point, "", lineColour);
    if (labelsEnabled != 0 && line.Row == kLastLegRow) {
        return;
    }
    ShowDistanceField(point, lineColour);
}

void CShowFlightPlan::ShowMissedApproachLine(const waypoint& point)
{
    const bool altitudeLeg = line.LegTermination == CWayPoint::kAltTermination;
    ShowIdent(point, altitudeLeg ? "}" : "", McduColourCode::Cyan);
    if (altitudeLeg) {
        ShowLegLabel(point, line.LabelRow, McduColourCode::White);
    }
    if (efobWindModeShown != kTimeMode) {
        return;
    }
    SendText(Item("----", McduColourCode::White, 0, line.Row, kTimeColumn));
    SendText(Item("--- / ", McduColourCode::White, 0, line.Row, kSpeedColumn));
    ShowAltitudeField(point);
}

void CShowFlightPlan::ShowMissedApproachHold(const waypoint& point)
{
    const char turn[3] = {' ', point.tail.Hold.TurnSide, '\0'};
    ShowIdent(point, turn, McduColourCode::Cyan);
    ShowLegLabel(point, line.LabelRow, McduColourCode::White);
    SendText(Item(" SPD", McduColourCode::White, 0, line.Row, kTimeColumn));
}

void CShowFlightPlan::ShowMissedApproachFix(const waypoint& point)
{
    ShowIdent(point, "", McduColourCode::Cyan);
    SendText(Item("HOLD", McduColourCode::White, 0, line.Row, kTimeColumn));
}

// ---- The fields ----

void CShowFlightPlan::ShowTimeField(const waypoint& point)
{
    const uint8_t colour = FieldColour(point);
    McduTextItem item = Item("-----", colour, 0, line.Row, kTimeColumn);
    if (IsExitableHoldKind(point.type)) {
        SafeCopy(item.Text, " SPD", sizeof(item.Text));
    } else if (IsMissedApproachKind(point.type)) {
        SafeCopy(item.Text, "----", sizeof(item.Text));
    } else if (point.rta_set != 0) {
        if (CWayPoint* const found = routeManager->AcquireWayPoint(point.unique_id)) {
            ShowRtaTime(point, *found);
        }
        return;
    } else if (line.Eta != 0) {
        char text[kTimeTextSize]{};
        FormatTime(text, sizeof(text), line.Eta);
        SafeCopy(item.Text, text, 6);
    }
    SendText(item);
}

void CShowFlightPlan::ShowRtaTime(const waypoint& point, CWayPoint& found)
{
    const int64_t rta = found.GetRtaTime();
    const char* const time = FormatClockTime(&rta);
    if (point.alt_entered != 0) {
        const int32_t kind = found.GetRtaKind();
        const char sign = kind == CWayPoint::kRtaAtOrAfter ? '+' : kind == CWayPoint::kRtaAtOrBefore ? '-' : ' ';
        McduTextItem item = Item("", McduColourCode::Magenta, 0, line.Row, kTimeColumn - 1);
        SendFormatted(item, "%c%s", sign, time);
        return;
    }
    SendText(Item(time, FieldColour(point), 0, line.Row, kTimeColumn));
    const uint8_t mark = found.IsRtaMet() ? McduColourCode::Magenta : McduColourCode::Amber;
    SendText(Item("*", mark, 1, line.Row, kTimeColumn - 1));
}

void CShowFlightPlan::ShowSpeedField(const waypoint& point)
{
    if (IsEndKind(point.type)) {
        return;
    }
    CWayPoint* const found = routeManager->AcquireWayPoint(point.unique_id);
    if (found == nullptr) {
        return;
    }
    const bool entered = point.alt_entered != 0;
    const uint8_t colour = entered ? McduColourCode::Magenta : FieldColour(point);
    const uint8_t large = entered || point.from_procedure != 0 ? 1 : 0;
    char speed[16] = "---";
    if (point.tgt_ias_spd == previousSpeed && previousSpeed != 0.0) {
        SafeCopy(speed, " \" ", sizeof(speed));
    } else if (point.tgt_ias_spd != 0.0 && std::isfinite(point.tgt_ias_spd) && point.tgt_vtas > 0.0 &&
               std::isfinite(point.tgt_vtas)) {
        // The figure is the true airspeed's: one the predictions have not set reads as no speed.
        const double altitude = routeManager->GetWayPointAltitude(point.unique_id);
        SafeCopy(speed, FormatSpeedOrMach(point.tgt_vtas, altitude), 4);
    }
    if (point.type == CLB_ACCELL_WAYPOINT || point.type == DES_DECCEL_WAYPOINT) {
        const double limit =
            point.type == CLB_ACCELL_WAYPOINT ? record->ClimbSpeedLimitSpeed : record->DescentSpeedLimitSpeed;
        SafeSprintf(speed, sizeof(speed), "%3d", plat::SaturateToInt(limit * kMsToKnots));
    }
    const int32_t code = point.alt_constraint;
    const bool speedConstraint = code == SPD_ABOVE_ALT || code == SPD_AT_ALT || code == SPD_BELOW_ALT || code == SPD_ONLY;
    if (speedConstraint) {
        const double value = found->GetSpdConstraint();
        if (value <= 1.0) {
            SafeSprintf(speed, sizeof(speed), "%0.3f", value);
        } else {
            SafeSprintf(speed, sizeof(speed), "%3d", plat::SaturateToInt(value * kMsToKnots + 0.5));
        }
    }
    McduTextItem item = Item("", colour, large, line.Row, kSpeedColumn);
    SendFormatted(item, "%s/", speed);
    if (speedConstraint) {
        SendText(Item("*", McduColourCode::Magenta, large, line.Row, kSpeedColumn - 1));
    }
}

void CShowFlightPlan::ShowAltitudeField(const waypoint& point)
{
    if (IsExitableHoldKind(point.type)) {
        const CWayPoint* const found = routeManager->AcquireWayPoint(point.unique_id);
        const int32_t state = found != nullptr ? found->GetHoldState() : 0;
        const char* const prompt = state == 1 || state == 2 ? "EXIT*" : state == 3 ? "HOLD*" : nullptr;
        if (prompt != nullptr) {
            SendText(Item(prompt, McduColourCode::Amber, 1, line.Row, kAltitudeColumn));
        }
        return;
    }
    line.AltitudeColumn = kAltitudeColumn;
    line.ReferenceAltitude = point.type == CLB_ACCELL_WAYPOINT   ? record->ClimbSpeedLimitAltitude
                             : point.type == DES_DECCEL_WAYPOINT ? record->DescentSpeedLimitAltitude
                                                                 : previousAltitude;
    ShowWaypointAltitude(line, point);
    if (point.type == ILS_INCPT_WAYPOINT) {
        McduTextItem item = Item("", McduColourCode::Green, 0, line.LabelRow, kAltitudeColumn, 1);
        SendFormatted(item, "-%3.1f%c", record->GlidePathAngle, '^');
    }
}

void CShowFlightPlan::ShowWindField(const waypoint& point)
{
    McduTextItem item = Item("---/---", FieldColour(point), 0, line.Row, 16);
    if (IsTemporaryWaypoint(point)) {
        SendText(item);
        return;
    }
    const int32_t direction = std::clamp(routeManager->GetWayPointWindDirection(point.unique_id), 0, 359);
    const double knots = routeManager->GetWayPointWindSpeed(point.unique_id) * kMsToKnots + 0.5;
    const int32_t speed = plat::SaturateToInt(std::clamp(knots, 0.0, kMaxWindKnots));
    SendFormatted(item, "%03d%c/%03d", plat::SaturateToInt(ReciprocalCourse(direction)), '^', speed);
}

void CShowFlightPlan::ShowCourseField(const waypoint& point)
{
    if (IsEndKind(point.type)) {
        return;
    }
    McduTextItem item = Item("HOLD", FieldColour(point), 0, line.LabelRow, kTimeColumn, 1);
    if (point.type == TEMP_DECCEL_WAYPOINT || point.type == DECCEL_WAYPOINT) {
        SendText(item);
        return;
    }
    if (IsExitableHoldKind(point.type)) {
        SendFormatted(item, "CRS%03d", plat::SaturateToInt(point.tail.Hold.InboundCourse));
        return;
    }
    const CWayPoint* const found = routeManager->AcquireWayPoint(point.unique_id);
    const double variation = found != nullptr ? found->GetMagVar() : 0.0;
    const int32_t course = plat::SaturateToInt(Normalise360(point.course - variation));
    const bool procedure = point.type == SID_WAYPOINT || point.type == STAR_WAYPOINT;
    SendFormatted(item, procedure ? "CRS%03d" : "TRK%03d", course);
}

void CShowFlightPlan::ShowDistanceField(const waypoint& point, uint8_t colour)
{
    const int32_t kind = point.type;
    if (kind == HOLD_WAYPOINT || IsEndKind(kind) || kind == TEMP_HOLD_WAYPOINT || kind == DATABASE_HOLD_WYPT) {
        return;
    }
    McduTextItem item = Item("----", colour, 0, line.LabelRow, 15, 1);
    if (line.DistanceToNext == 0.0) {
        SendText(item);
        return;
    }
    SendFormatted(item, "%-5d", plat::SaturateToInt(line.DistanceToNext));
}

// A waypoint carries the label of the leg that reaches it (the airway, the procedure, "DIRECT"):
// the leg that leaves a waypoint is labelled with the next waypoint's.
void CShowFlightPlan::ShowLeavingLegLabel(const waypoint& point, int32_t labelRow)
{
    waypoint next{};
    const int32_t slot = routeManager->FindSlotByUniqueId(point.unique_id);
    if (routeManager->GetSlotUniqueId(slot) != point.unique_id) {
        return;
    }
    // A point the predictions place on the leg without a label of its own (T/C, T/D, DECEL) is
    // on the same leg: the label is the one of the waypoint the leg goes to.
    for (int32_t after = slot + 1; routeManager->GetWayPointData(after, next); ++after) {
        const bool placed = IsPseudoWaypoint(next) || next.type == ILS_DECEL_WAYPOINT;
        const size_t length = strnlen(next.airway, kLabelSize);
        const bool labelled = std::find_if(next.airway, next.airway + length, [](char c) { return c != ' '; }) !=
                              next.airway + length;
        if (!placed || labelled) {
            ShowLegLabel(next, labelRow, IsTemporaryWaypoint(next) ? McduColourCode::Amber : McduColourCode::White);
            return;
        }
    }
}

void CShowFlightPlan::ShowLegLabel(const waypoint& point, int32_t labelRow, uint8_t colour)
{
    const size_t length = strnlen(point.airway, kLabelSize);
    if (length == 0 || length >= static_cast<size_t>(kLabelSize)) {
        return;
    }
    SendText(Item(point.airway, colour, 0, labelRow, 0, 1));
}
