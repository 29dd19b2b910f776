// The FUEL PRED page of the A330 layout: the cycle, the screen and the slot writers.
#include "fmgs/mcdu/fuelpred/FuelPred.h"

#include "base/record/GenericSimSharedMemory.h"
#include "base/text/TextFunctions.h"
#include "fmgs/mcdu/fplan/CAlternatePage.h"
#include "fmgs/mcdu/framework/McduPageGlobals.h"
#include "fmgs/mcdu/manager/CMcduManagement.h"
#include "fmgs/route/CRouteManager.h"
#include "fmgs/route/CWayPoint.h"
#include "platform/Saturate.h"

#include <cstring>
#include <iterator>

namespace {

// Above this total fuel flow (kg/h) the engines run, unless INIT entries stay allowed after start.
constexpr float kEnginesRunningFuelFlow = 200.0F;

// Indexed by fobSource, so the order must stay 0, 1, 2 as there. Each text is five characters
// wide, like the five dashes after the slash in the FOB placeholder.
const char* const kFobSourceTexts[3] = {"FF+FQ", "FF   ", "FQ   "};

// The slot writers' columns follow these labels: UTC starts at column 9, where the times go, and
// EFOB ends at 23, the last cell of a "%5.1f" value written from 19. Moving a label means moving
// the column in its writer too.
const char kFuelPredLabels[CMcduBasePage::kLskCount][CMcduBasePage::kTextSize] = {
    " AT      UTC        EFOB", "                        ",
    "                        ", "                        ",
    "GW  /CG       FOB       ", "                        ",
    "RTE REV    CRZTEMP/TROPO", "                        ",
    "FINAL/TIME              ", "                        ",
    "EXTRA/TIME              ", "                        ",
};

} // namespace

FuelPred::FuelPred()
    : FuelPred("%Z% McduPages QX5234:01 FuelPred.cpp $Revision: 1.1 $", CMcduManagement::kHeaderIdent, false)
{
}

// The A320-family page comes in here with a320Layout true; the flag only decides whether
// ShowPlaceholders writes the FOB dashes.
FuelPred::FuelPred(const char* sourceIdent, const char* headerIdent, bool a320Layout)
    : CMcduBasePage(sourceIdent, headerIdent), usesA320Layout(a320Layout)
{
}

void FuelPred::InitLsk()
{
    // No line-select key leads to a generic field entry or to another page.
    std::fill(std::begin(fields), std::end(fields), McduFieldRef{});
    std::fill(std::begin(targets), std::end(targets), 0);
    // Keeps BeginCycle from filling the tables again in later cycles.
    tablesSet = 1;
}

// Both layouts call this before drawing. It reads sharedRecord without a test, so Update must have
// checked the pointer first.
void FuelPred::BeginCycle()
{
    // The factor is shared by the pages of both sides, so it is set again each cycle before a
    // weight is converted.
    SetWeightUnitFactor(sharedRecord->environment.OptUnitsKg != 0 ? 1.0 : kPoundsPerKilogram);
    if (tablesSet == 0) {
        InitLsk();
    }
}

// True in the phases Unknown, Preflight and Done while the engines do not count as running. In
// Preflight, a flow of 250 kg/h gives false when OptInitEngines is 0, but true when it is set;
// exactly 200 kg/h is not yet running.
bool FuelPred::IsPreflight() const
{
    const uint32_t phase = record->HostInputs.FlightPhase;
    const bool enginesRunning =
        record->HostInputs.TotalFuelFlow > kEnginesRunningFuelFlow && sharedRecord->environment.OptInitEngines == 0;
    const bool outOfFlight = phase == FmgsPhase::Unknown || phase == FmgsPhase::Preflight || phase == FmgsPhase::Done;
    return outOfFlight && !enginesRunning;
}

// Closes the cycle for both layouts. The result of HandleKey is not used: the page id goes back as
// it came in.
int32_t FuelPred::EndCycle(int32_t key, const char* scratchpadText, int32_t pageId)
{
    SetScratchPad(scratchpadText);
    if (keyReleased != 0) {
        HandleKey(key, fields, targets, pageId);
    }
    // Set again only by a cycle with key 0, so a key held over ten cycles reaches HandleKey once.
    keyReleased = key == 0 ? 1 : 0;
    return pageId;
}

// The qualified FuelPred:: calls bypass the virtual slots, so this cycle draws the A330 layout;
// A320FuelPred has its own Update, which calls its own versions. Entries are handled before
// ShowData, so the screen is drawn after the entry has taken effect.
int32_t FuelPred::Update(int32_t key, const char* scratchpadText, int32_t pageId)
{
    if (sharedRecord == nullptr || record == nullptr) {
        return pageId;
    }
    BeginCycle();
    FuelPred::ShowTitle();
    FuelPred::ShowLabels();
    if (IsPreflight()) {
        FuelPred::ShowPlaceholders();
        ShowCruiseTemperatureAndTropo();
    } else {
        HandleEntry(key, scratchpadText);
        FuelPred::ShowData();
    }
    return EndCycle(key, scratchpadText, pageId);
}

void FuelPred::ShowTitle()
{
    SendTitle(Item("FUEL PRED", McduColourCode::White, 0, 0, 0));
}

void FuelPred::ShowLabels()
{
    SendLabels(kFuelPredLabels, McduColourCode::White);
}

void FuelPred::ShowPlaceholders()
{
    SendText(Item("---.-/--.-", McduColourCode::Cyan, 0, 2, 0));
    for (int32_t row = 3; row <= 5; ++row) {
        SendText(Item("-.-/-.-", McduColourCode::Cyan, 0, row, 0));
    }
    // On the A320 layout row 2, column 13 is the place of the ZFW.
    if (!usesA320Layout) {
        // Below the FOB label, where the FOB shows with a destination.
        SendText(Item("--.--/-----", McduColourCode::Cyan, 0, 2, 13));
    }
}

// Each value shows only once entered, before engine start as well. "-56/" from column 15 puts its
// slash at 18, under the slash of the label, and the tropopause follows at 19.
void FuelPred::ShowCruiseTemperatureAndTropo()
{
    if (CruiseFlEntered(*record) != 0) {
        McduTextItem item = Item("", McduColourCode::Cyan, 0, 3, 15);
        SendFormatted(item, "%d/", plat::SaturateToInt(record->CruiseTemperature));
    }
    if (TropoEntered(*record) != 0) {
        McduTextItem item = Item("", McduColourCode::Cyan, 0, 3, 19);
        SendFormatted(item, "%d", Tropopause(*record));
    }
}

// Must run before the time and EFOB writers, which read the members set here. On a null result
// destinationEta keeps its earlier value, so callers test the result before showing a time.
CWayPoint* FuelPred::RefreshPredictions()
{
    // A source outside 0..2 falls back to "FF+FQ" rather than indexing past the table.
    const int32_t source = fobSource >= 0 && fobSource < 3 ? fobSource : 0;
    SafeCopy(fobSourceText, kFobSourceTexts[source], sizeof(fobSourceText));
    CWayPoint* const destination = routeManager != nullptr ? routeManager->GetDestinationWayPoint() : nullptr;
    // Beyond a DISC neither a time nor an EFOB: the dashes.
    const bool predicted = DestinationPredicted();
    // Kilograms to tonnes: 5400 becomes 5.4. The 0.0 of an unpredicted destination makes
    // ShowWeight write dashes.
    destinationEfobTonnes = predicted ? record->DestinationEfob / 1000.0 : 0.0;
    if (destination != nullptr) {
        destinationEta = predicted ? static_cast<uint32_t>(destination->GetEta()) : 0U;
    }
    return destination;
}

void FuelPred::ShowData()
{
    // Without a destination, FOB and gross weight still show. They come after the placeholders
    // because they use the same places, (2, 13) and (2, 0).
    if (RefreshPredictions() == nullptr) {
        FuelPred::ShowPlaceholders();
        ShowFob(fobSourceText, 2, 13);
        ShowGw(2, 0, McduColourCode::Cyan);
        return;
    }
    FuelPred::ShowDestination();
    FuelPred::ShowDestinationUtc();
    FuelPred::ShowWeight(1, 19, 0);
    ShowCruiseTemperatureAndTropo();
    ShowGwCg(2, 6, McduColourCode::Cyan);
    ShowGw(2, 0, McduColourCode::Cyan);
    ShowFob(fobSourceText, 2, 13);
    ShowRouteReserve(3);
    ShowFinalFuel(4);
    ShowExtraFuel(5);
    if (HasAlternate()) {
        FuelPred::ShowAlternateIdent();
        FuelPred::ShowAlternateUtc();
        FuelPred::ShowWeight(2, 19, 1);
    }
}

void FuelPred::ShowDestination()
{
    waypoint end{};
    if (routeManager != nullptr && routeManager->GetEndWayPoint(end)) {
        McduTextItem item = Item("", McduColourCode::Green, 1, 0, 0);
        // The length is bounded by the array, so an ident that fills it without a terminator is
        // not read past its end.
        SendFormatted(item, "%.*s", static_cast<int>(strnlen(end.ident, sizeof(end.ident))), end.ident);
    }
}

void FuelPred::ShowDestinationUtc()
{
    McduTextItem item = Item("-----", McduColourCode::Green, 1, 0, 9);
    if (destinationEta != 0) {
        // Size 6 is five characters and the terminator, the width of the dashes replaced.
        FormatTime(item.Text, 6, destinationEta);
    }
    SendText(item);
}

void FuelPred::ShowAlternateIdent()
{
    McduTextItem item = Item("", McduColourCode::Green, 1, 1, 0);
    SendFormatted(item, "%.*s", static_cast<int>(strnlen(record->AlternateIdent, sizeof(record->AlternateIdent))),
                  record->AlternateIdent);
}

void FuelPred::ShowAlternateUtc()
{
    if (destinationEta == 0) {
        SendText(Item("-----", McduColourCode::Green, 1, 1, 9));
        return;
    }
    // Seconds, added in 64 bits so that the sum cannot wrap at 32: 36000 (10:00) plus 1500 gives
    // 37500 (10:25).
    const int64_t time = static_cast<int64_t>(destinationEta) + record->AlternateTime;
    SendText(Item(FormatClockTime(&time), McduColourCode::Green, 1, 1, 9));
}

bool FuelPred::HasAlternate() const
{
    return record->AlternateStatus == CAlternatePage::kInserted || record->AlternateStatus == CAlternatePage::kTemporary;
}

// Lines count from 1 but rows from 0, hence line - 1. With 5.4 t at the destination and 1.2 t of
// alternate fuel, the alternate has 4.2 t, shown as 4.2, or as 9.3 in thousands of pounds. Zero or
// less leaves the dashes.
void FuelPred::ShowWeight(int32_t line, int32_t column, int32_t alternate)
{
    const double tonnes = alternate != 0 ? destinationEfobTonnes - record->AlternateFuel : destinationEfobTonnes;
    McduTextItem item = Item("---", McduColourCode::Green, 1, line - 1, column);
    if (tonnes > 0.0) {
        // "%5.1f" is "% 5.1f" for every positive value below 100, and keeps the sign's blank off
        // a three-digit value, which would run past the line at column 19.
        SendFormatted(item, "%5.1f", tonnes * WeightUnitFactor());
    } else {
        SendText(item);
    }
}
