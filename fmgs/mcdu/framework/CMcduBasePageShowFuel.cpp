// The MCDU page base's fuel and weight lines of the FUEL PRED, INIT B and flight-plan pages.
// Fuel in the data record is in kilograms; the screen shows tonnes times the weight-unit factor.
#include "fmgs/mcdu/framework/CMcduBasePage.h"

#include "base/record/GenericSimSharedMemory.h"

#include "fmgs/route/CRouteManager.h"
#include "fmgs/route/CWayPoint.h"
#include "fmgs/route/WaypointVocabulary.h"
#include "platform/Saturate.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

// Prints fuel, time and reserve figures by scaling the record's kilograms to tonnes and the weight
// unit, then sending them through the page base's text writers. A figure that is missing or not
// positive mostly turns into a dash pattern of the same layout, so old digits get overwritten.
// FitFigure keeps the fuel figures within their five cells, and the waypoint predictions add their
// own colour and dash rules.
constexpr uint8_t kCMcduBasePageShowFuelLarge = 1;

} // namespace

void CMcduBasePage::FitFigure(char* text, int32_t size, double value, int32_t width)
{
    static const char* const kFormats[] = {"% *.1f", "%*.1f", "% *.0f", "%*.0f"};
    if (text == nullptr || size < 1) {
        return;
    }
    // Leaves room for the terminator, which the dash fill below writes at this index.
    const int32_t shown = std::clamp(width, 0, size - 1);
    if (std::isfinite(value)) {
        // Formats are tried from most to least detailed, and the first that fits wins. At width 5,
        // 12.3 gives " 12.3", 123.4 drops the leading blank, 1234.6 loses its decimal to give "
        // 1235", and 123456 fits none and becomes dashes.
        for (const char* format : kFormats) {
            const int length = std::snprintf(text, static_cast<size_t>(size), format, shown, value);
            if (length >= 0 && length <= shown) {
                return;
            }
        }
    }
    std::memset(text, '-', static_cast<size_t>(shown));
    text[shown] = '\0';
}

bool CMcduBasePage::IsTemporaryWaypoint(const waypoint& point)
{
    switch (point.type) {
    case TEMPORAY_WAYPOINT: case TEMP_SID_WAYPOINT: case TEMP_STAR_WAYPOINT: case TEMP_HOLD_WAYPOINT:
    case TEMP_DECCEL_WAYPOINT: case TMPPPOS: case TEMP_ALTN: case TEMP_DEST:
        return true;
    default:
        return false;
    }
}

bool CMcduBasePage::IsPseudoWaypoint(const waypoint& point)
{
    switch (point.type) {
    case TOD_WAYPOINT: case TOC_WAYPOINT: case DES_DECCEL_WAYPOINT: case CLB_ACCELL_WAYPOINT:
        return true;
    default:
        return false;
    }
}

void CMcduBasePage::ShowFuelAndTime(uint8_t colour, int32_t row, const FuelTimeRecord& fuel)
{
    McduTextItem item = Item("---.-", colour, fuel.FuelLarge != 0 ? 1 : 0, row, 0);
    // Zero, negative and NaN fuel all fail this test and keep the dashes. With a unit factor of 1,
    // 12500 kg shows as " 12.5".
    if (fuel.Fuel > 0.0) {
        FitFigure(item.Text, sizeof(item.Text), fuel.Fuel / 1000.0 * WeightUnitFactor(), 5);
        SendText(item);
    } else {
        SendText(item);
    }
    McduTextItem time = Item("/----", McduColourCode::White, fuel.TimeLarge != 0 ? 1 : 0, row, 6);
    // Times below 1 keep white dashes; others take the fuel's colour and are padded with zeros, so
    // 45 shows as "/0045".
    if (fuel.Time < 1) {
        SendText(time);
    } else {
        time.Colour = colour;
        SendFormatted(time, "/%04d", fuel.Time);
    }
}

void CMcduBasePage::ShowAltnFuel(int32_t row)
{
    if (record != nullptr) {
        ShowFuelAndTime(McduColourCode::Cyan, row, record->AlternateFuelRecord);
    }
}

void CMcduBasePage::ShowFinalFuel(int32_t row)
{
    if (record != nullptr) {
        ShowFuelAndTime(McduColourCode::Cyan, row, record->FinalFuelRecord);
    }
}

void CMcduBasePage::ShowExtraFuel(int32_t row)
{
    if (record != nullptr) {
        ShowFuelAndTime(McduColourCode::Green, row, record->ExtraFuelRecord);
    }
}

void CMcduBasePage::ShowRouteReserve(int32_t row)
{
    if (record == nullptr) {
        return;
    }
    const double weight = record->RouteReserveFuel * WeightUnitFactor() / 1000.0;
    const double percent = record->RouteReservePercent;
    McduTextItem item = Item("", McduColourCode::Cyan, kCMcduBasePageShowFuelLarge, row, 0);
    // Either half can be missing by itself. With a factor of 1, 1200 kg and 5 percent give "
    // 1.2/5.0"; without the percentage the result is "  1.2/-.-".
    if (weight > 0.0 && percent > 0.0) {
        SendFormatted(item, "%5.1f/%3.1f", weight, percent);
    } else if (weight > 0.0) {
        SendFormatted(item, "%5.1f/-.-", weight);
    } else if (percent > 0.0) {
        SendFormatted(item, "---.-/%3.1f", percent);
    } else {
        SendFormatted(item, "---.-/-.-");
    }
}

void CMcduBasePage::ShowFob(const char* source, int32_t row, int32_t column)
{
    if (record == nullptr) {
        return;
    }
    const double tonnes = record->FuelOnBoard / 1000.0;
    McduTextItem item = Item("-----", McduColourCode::Green, kCMcduBasePageShowFuelLarge, row, column);
    // The limit applies before the unit factor, so 100 kg or less shows dashes in either unit.
    if (tonnes > 0.1) {
        FitFigure(item.Text, sizeof(item.Text), tonnes * WeightUnitFactor(), 5);
        SendText(item);
    } else {
        SendText(item);
    }
    McduTextItem text = Item("", McduColourCode::Green, kCMcduBasePageShowFuelLarge, row, column + 6);
    // Passed as an argument, not as the format, so a percent sign in the source prints as it is.
    // The figure fills five cells, the slash takes the sixth and the source follows.
    SendFormatted(text, "%s", source != nullptr ? source : "");
    SendText(Item("/", McduColourCode::White, kCMcduBasePageShowFuelLarge, row, column + 5));
}

void CMcduBasePage::ShowMinDestFob(int32_t row)
{
    if (record == nullptr) {
        return;
    }
    const double tonnes = (record->AlternateFuelRecord.Fuel + record->FinalFuelRecord.Fuel) / 1000.0;
    // Five cells from column 19 end at 23, just before the terminator cell, so a wider figure
    // would be refused.
    McduTextItem item = Item("", McduColourCode::Green, 0, row, 19);
    FitFigure(item.Text, sizeof(item.Text), tonnes * WeightUnitFactor(), 5);
    SendText(item);
}

void CMcduBasePage::ShowWaypointEfob(int32_t row, int32_t column, uint8_t labelLine, const waypoint& point)
{
    CWayPoint* const found = WayPointOf(point);
    if (found == nullptr) {
        return;
    }
    const double tonnes = found->GetEfob() / 1000.0 * WeightUnitFactor();
    const bool temporary = IsTemporaryWaypoint(point);
    uint8_t colour = McduColourCode::Green;
    // The order decides the colour: slot 1 is white even for a temporary waypoint, which still
    // shows dashes, and amber comes before the secondary plan's white.
    if (point.slot == 1) {
        colour = McduColourCode::White;
    } else if (temporary) {
        colour = McduColourCode::Amber;
    } else if (secondaryPlan != 0) {
        colour = McduColourCode::White;
    }
    McduTextItem item = Item("---.-", colour, 0, row, column, labelLine != 0 ? 1 : 0);
    if (temporary) {
        SendText(item);
        return;
    }
    // Nothing is written for a pseudo waypoint, so the cells keep what they held.
    if (IsPseudoWaypoint(point)) {
        return;
    }
    if (routeManager != nullptr && routeManager->IsBeyondDiscontinuity(point.slot)) {
        SendText(item);
        return;
    }
    // NaN is replaced first because clamp would let it through. Negative values show as 0.0 and
    // infinity is held at 999.9.
    const double shown = std::clamp(tonnes != tonnes ? 0.0 : tonnes, 0.0, 999.9);
    if (shown <= 9.9) {
        // Left-aligned and padded to five cells, so 4.2 gives "4.2  " and covers a longer figure
        // shown before. Values above 9.9 are shown without decimals.
        SendFormatted(item, "%-5.1f", shown);
    } else {
        SendFormatted(item, "%-5d", plat::SaturateToInt(shown));
    }
}
