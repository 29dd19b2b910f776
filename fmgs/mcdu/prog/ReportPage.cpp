/*
 * Draws a position report from the flight-management record and the route manager. Update sets up
 * the key tables once, redraws the whole page through ShowData, then hands a newly pressed key to
 * HandleKey, whose answer is the page to show next. ShowData sends the fixed labels first and the
 * figures after them. Each group of figures drops out on its own when its source has nothing: no
 * valid overhead report, an empty route slot, or a phase other than cruise for the top of descent.
 */
#include "fmgs/mcdu/prog/ReportPage.h"

#include "base/numerics/AngleNormalisation.h"
#include "base/record/GenericSimSharedMemory.h"
#include "base/text/TextFunctions.h"
#include "fmgs/mcdu/fplan/FlightPlanLine.h"
#include "fmgs/route/CRouteManager.h"
#include "platform/Saturate.h"


namespace {

// Lines go in pairs, a label line and the data line under it. The "/" in the fourth pair stands at
// column 11, between the wind direction at 8 and the speed at 12. The fifth pair is blank because
// ShowTopOfDescent sends its own label, in cruise only.
const char kLabels[CMcduBasePage::kLskCount][CMcduBasePage::kTextSize] = {
    " OVHD        UTC   ALT  ", "                        ",
    "  TO                    ", "                        ",
    "  NEXT                  ", "                        ",
    "  SAT    WIND       FOB ", "           /            ",
    "                        ", "                        ",
    "DEST  UTC   DIST   EFOB ", "                        ",
};

constexpr int32_t kToSlot = 1;
constexpr int32_t kNextSlot = 2;
constexpr int32_t kAltitudeColumn = 19;
constexpr uint8_t kLarge = 1;

// The waypoint's ETA text, "--:--" without a prediction.
const char* EtaText(const waypoint& point)
{
    return point.eta_text[0] != '\0' ? point.eta_text : "--:--";
}

} // namespace

ReportPage::ReportPage()
    : CMcduBasePage("%Z% McduPages QX5422:01 ReportPage.cpp $Revision: 1.1 $",
                    "%Z% McduPages QX5422:02 ReportPage.h $Revision: 1.1 $")
{
}

void ReportPage::InitLsk()
{
    ClearKeyTables();
    tablesSet = 1;
}

int32_t ReportPage::Update(int32_t key, const char* scratchpadText, int32_t pageId)
{
    if (tablesSet == 0) {
        InitialiseKeysAndSelection();
    }
    ShowData();
    SetScratchPad(scratchpadText);
    int32_t next = pageId;
    if (keyReleased != 0) {
        next = HandleKey(key, fields, targets, pageId);
    }
    keyReleased = key == 0 ? 1 : 0;
    return next;
}

void ReportPage::ShowData()
{
    if (record == nullptr) {
        return;
    }
    McduTextItem title = Item("----", McduColourCode::White, kLarge, 0, 0);
    if (record->FlightNumberField.Entered != 0) {
        SafeCopy(title.Text, record->FlightNumberField.Text, sizeof(title.Text));
    }
    SendTitle(title);
    SendLabels(kLabels, McduColourCode::White);
    ShowDestLine();
    ShowOverhead();
    ShowWaypoint(kToSlot, 1);
    ShowWaypoint(kNextSlot, 2);
    ShowTopOfDescent();
}

void ReportPage::SendCut(int32_t row, int32_t column, int32_t width, const char* format, double value)
{
    McduTextItem item = Item("", McduColourCode::Green, kLarge, row, column);
    // One more than width leaves room for the terminator. The format must take exactly one double.
    SafeSprintf(item.Text, width + 1, format, value);
    SendText(item);
}

void ReportPage::ShowOverhead()
{
    const OverheadReportRecord& report = record->OverheadReport;
    if (report.Valid == 0) {
        return;
    }
    // One byte longer than the source field and zeroed, so the text is terminated even when the
    // field is full.
    char ident[sizeof(report.Waypoint.ident) + 1]{};
    SafeCopy(ident, report.Waypoint.ident, sizeof(report.Waypoint.ident));
    SendGreenText(0, 0, ident);
    char utc[sizeof(report.UtcText) + 1]{};
    SafeCopy(utc, report.UtcText, sizeof(report.UtcText));
    SendGreenText(0, 12, utc);
    // The blank flag reserves a place for the sign, hence six characters for a five-digit
    // altitude: 35000 ft gives " 35000".
    SendCut(0, 17, 6, "% 5.0f", report.Altitude * kMetresToFeet);
    SendCut(3, 0, 4, "%+4.0f", report.Sat);
    // The record keeps the direction the wind blows towards; the crew reads where it comes from.
    McduTextItem wind = Item("", McduColourCode::Green, kLarge, 3, 8);
    SafeSprintf(wind.Text, 4, "%3d", plat::SaturateToInt(ReciprocalCourse(report.WindDirection)));
    SendText(wind);
    // The item is reused for the speed with a new column and text. Both figures are cut to three
    // characters, so the direction stays clear of the slash.
    wind.Column = 12;
    SafeSprintf(wind.Text, 4, "%3d", plat::SaturateToInt(report.WindSpeed * kMsToKnots));
    SendText(wind);
    McduTextItem fob = Item("", McduColourCode::Green, kLarge, 3, 20);
    // In the weight unit of the options, as the EFOB of the DEST line under it.
    FitFigure(fob.Text, sizeof(fob.Text), report.Fob / 1000.0 * WeightUnitFactor(), 4);
    SendText(fob);
}

void ReportPage::ShowWaypoint(int32_t slot, int32_t row)
{
    waypoint point{};
    if (routeManager == nullptr || !routeManager->GetWayPointData(slot, point)) {
        return;
    }
    char ident[sizeof(point.ident) + 1]{};
    SafeCopy(ident, point.ident, sizeof(point.ident));
    SendGreenText(row, 0, ident);
    SendGreenText(row, 12, EtaText(point));
    // The altitude as the F-PLN page shows it on its first line (no ditto reference above it).
    const FlightPlanLine line{point.ident, 0, row, row + 1, kAltitudeColumn, 0.0, 0.0, 0};
    ShowWaypointAltitude(line, point);
}

void ReportPage::ShowTopOfDescent()
{
    waypoint descent{};
    if (record->HostInputs.FlightPhase != FmgsPhase::Cruise || routeManager == nullptr ||
        !routeManager->GetTopOfDescentWayPoint(descent)) {
        return;
    }
    McduTextItem label = Item("", McduColourCode::Cyan, 0, 4, 0, 1);
    SendFormatted(label, "%s    UTC  DIST", "T/D");
    McduTextItem level = Item("", McduColourCode::Green, kLarge, 4, 0);
    // Six bytes hold "FL", three digits and the terminator, so the level ends before the UTC at
    // column 6.
    SafeSprintf(level.Text, 6, "FL%3d", plat::SaturateToInt(descent.fl_alt * kMetresToFeet / 100.0));
    SendText(level);
    SendGreenText(4, 6, EtaText(descent));
    SendCut(4, 11, 5, "%5.0f", routeManager->GetDistanceToTopOfDescent() * kMetresToNm);
}
