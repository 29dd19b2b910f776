// The MCDU page base's destination line, the last row of the F-PLN and PROG pages:
//     DEST    TIME  DIST  EFOB
//     LFPO    10:42  345NM 5.2
// the end waypoint's ident, the destination's predicted time, the distance to go in whole NM
// (truncated) and the fuel on board at the destination in tonnes or thousands of pounds.
#include "fmgs/mcdu/framework/CMcduBasePage.h"

#include "base/record/McduRecords.h"
#include "base/text/TextFunctions.h"
#include "fmgs/mcdu/framework/McduEntryText.h"
#include "base/text/TextFunctions.h"
#include "fmgs/route/CRouteManager.h"
#include "platform/Saturate.h"

namespace {

constexpr int32_t kDestRow = 5;
constexpr uint8_t kCMcduBasePageDestLineLarge = 1;
constexpr int32_t kTimeColumn = 8;
constexpr int32_t kUnitColumn = 18;
constexpr int32_t kFuelColumn = 20;
constexpr int32_t kTimeSize = 6;   // HH:MM and its terminator

} // namespace

bool CMcduBasePage::DestinationPredicted()
{
    const CWayPoint* const destination = routeManager != nullptr ? routeManager->GetDestinationWayPoint() : nullptr;
    return destination != nullptr && !routeManager->IsBeyondDiscontinuity(destination->GetSlot());
}

bool CMcduBasePage::ShowDestLine()
{
    const bool header = ShowDestHeader(kDestRow);
    waypoint end{};
    if (record == nullptr || routeManager == nullptr || !routeManager->GetEndWayPoint(end)) {
        return header;
    }
    const uint8_t white = McduColourCode::White;
    const EntryText ident(end.ident, sizeof(end.ident));
    bool shown = SendText(Item(ident.Get(), white, kCMcduBasePageDestLineLarge, kDestRow, 0));
    if (const CWayPoint* destination = routeManager->GetDestinationWayPoint()) {
        char time[kTimeSize] = "-----";
        if (destination->GetEta() != 0) {
            FormatTime(time, kTimeSize, destination->GetEta());
        }
        shown = SendText(Item(time, white, kCMcduBasePageDestLineLarge, kDestRow, kTimeColumn)) && shown;
    }
    const double nm = record->DistanceToDestination * kMetresToNm;
    const int32_t whole = plat::SaturateToInt(nm);
    McduTextItem distance = Item("----", white, kCMcduBasePageDestLineLarge, kDestRow, 14);
    if (nm < 0.0) {
        shown = SendText(distance) && shown;
    } else if (nm < 99.9) {
        distance.Column = 16;
        shown = SendFormatted(distance, "%2d", whole) && shown;
    } else if (nm < 999.9) {
        distance.Column = 15;
        shown = SendFormatted(distance, "%3d", whole) && shown;
    } else {
        shown = SendFormatted(distance, "%4d", whole) && shown;
    }
    const uint8_t unitColour = secondaryPlan != 0 ? white : McduColourCode::Green;
    shown = SendText(Item("NM", unitColour, 0, kDestRow, kUnitColumn)) && shown;
    const double fuel = record->DestinationEfob / 1000.0 * WeightUnitFactor();
    McduTextItem efob = Item("", white, kCMcduBasePageDestLineLarge, kDestRow, kFuelColumn);
    if (!DestinationPredicted()) {
        SafeCopy(efob.Text, " ---", sizeof(efob.Text));
        shown = SendText(efob) && shown;
    } else if (fuel >= 10.0) {
        shown = SendFormatted(efob, "% 4d", plat::SaturateToInt(fuel)) && shown;
    } else {
        shown = SendFormatted(efob, "% 4.1f", fuel) && shown;
    }
    return shown && header;
}
