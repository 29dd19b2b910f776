// INIT B: entries, the fuel-planning exchange, the trip wind and the screen.
#include "fmgs/mcdu/init/Init2Page.h"

#include "base/numerics/AngleNormalisation.h"
#include "base/record/GenericSimSharedMemory.h"
#include "base/text/TextFunctions.h"
#include "fmgs/mcdu/framework/McduPageGlobals.h"
#include "fmgs/perf/CPerformanceManager.h"
#include "fmgs/records/McduPageIds.h"
#include "fmgs/route/CRouteManager.h"
#include "fmgs/route/CWayPoint.h"
#include "platform/Saturate.h"

#include <cmath>

namespace {

// FuelPlanningState.
constexpr uint32_t kPlanIdle = 0;
// The exchange runs through the shared record: this page writes requested and idle, while
// computing, done and failed are only read here.
constexpr uint32_t kPlanRequested = 1;
constexpr uint32_t kPlanComputing = 2;
constexpr uint32_t kPlanDone = 3;
constexpr uint32_t kPlanFailed = 4;

constexpr double kEnginesRunningFlow = 200.0;  // kg/h
constexpr double kMinTripFuel = 100.0;         // kg
constexpr uint8_t kLarge = 1;
constexpr uint8_t kSmall = 0;
constexpr uint8_t kLabelLine = 1;

// Label lines and (blank) data lines, rows 1 to 6.
const char kInit2PageLabels[CMcduBasePage::kLskCount][CMcduBasePage::kTextSize] = {
    "TAXI           ZFWCG/ZFW", "                        ",
    "TRIP/TIME               ", "                        ",
    "RTE RSV/%               ", "                        ",
    "ALTN TIME            TOW", "                        ",
    "FINAL TIME            LW", "                        ",
    "EXTRA TIME     TRIP WIND", "                        ",
};

// Chosen by pageState; the placeholder takes the prefix that InitLsk sets for the primary or
// secondary plan.
const char* const kTitles[] = {"%s INIT", "%s INIT FUEL PREDICTION", "%s INIT FUEL PLANING"};

} // namespace

Init2Page::Init2Page()
    : CMcduBasePage("%Z% McduPages QX5411:01 Init2Page.cpp $Revision: 1.1 $",
                    "%Z% McduPages QX5411:02 Init2Page.h $Revision: 1.1 $")
{
}

void Init2Page::InitLsk()
{
    ClearKeyTables();
    // No field is bound to a key, because HandleEntry reads and stores the entries itself.
    // HandleKey is left with the page change on the left slew key.
    for (McduFieldRef& field : fields) {
        field = McduFieldRef{};
    }
    targets[McduKeyCode::SlewLeft] =
        static_cast<int32_t>(IsSecondaryPlan() ? McduPageId::SecCInitPage : McduPageId::CInitPage);
    SafeCopy(titlePrefix, IsSecondaryPlan() ? "SEC" : " ", sizeof(titlePrefix));
    tablesSet = 1;
}

void Init2Page::ResetPage()
{
    if (record != nullptr) {
        // The page's own default; the performance manager learns of it with the next TAXI entry.
        TaxiFuelField(*record) = 0.2;
        TaxiFuelFieldEntered(*record) = 1;
    }
    InitLsk();
    taxiEnteredHere = 0;
    pageState = kStateInit;
    initialised = 1;
}

int32_t Init2Page::Update(int32_t key, const char* scratchpadText, int32_t pageId)
{
    // Set again in every cycle, so a change of the unit option shows at once. The record stays in
    // metric units; the factor is applied when a value is displayed.
    SetWeightUnitFactor(OptUnitsKg() ? 1.0 : kPoundsPerKilogram);
    if (initialised == 0) {
        ResetPage();
    }
    if (record == nullptr || sharedRecord == nullptr) {
        return pageId;
    }
    const uint32_t phase = record->HostInputs.FlightPhase;
    // Two ways off the page: the flight phase, or engines that are running. With a total flow of
    // 250 kg/h the page changes to FUEL PRED even before take-off, unless OptInitEngines is set.
    if ((phase >= FmgsPhase::TakeOff && phase <= FmgsPhase::GoAround) ||
        (record->HostInputs.TotalFuelFlow > kEnginesRunningFlow && sharedRecord->environment.OptInitEngines == 0)) {
        return static_cast<int32_t>(McduPageId::FuelPred);
    }
    // Worked out before the entry and the display, because key 9 and the prompt both depend on it.
    // Planning needs a ZFW and a route without a discontinuity.
    fuelPlanningAvailable =
        WeightsEntered(*record) != 0 && routeManager != nullptr && !routeManager->HasDiscontinuity() ? 1 : 0;

    McduTextItem title = Item("", McduColourCode::White, kLarge, 0, 0);
    // A state outside 0 to 2 falls back to the first title, so the table is never indexed out of
    // range.
    SafeSprintf(title.Text, sizeof(title.Text), kTitles[pageState >= 0 && pageState <= 2 ? pageState : 0],
                titlePrefix);
    SendTitle(title);
    SendPageArrow(0, McduColourCode::White);
    SendLabels(kInit2PageLabels, McduColourCode::White);

    // The entries read this cycle's text, cut as the scratchpad copy cuts it.
    char text[kTextSize + 1]{};
    SafeCopy(text, scratchpadText, sizeof(text));
    // Comes before ShowData so that an accepted value is on the screen in the same cycle.
    HandleEntry(key, text);
    ShowData();

    SetScratchPad(scratchpadText);
    int32_t next = pageId;
    if (keyReleased != 0) {
        next = HandleKey(key, fields, targets, pageId);
    }
    keyReleased = key == 0 ? 1 : 0;
    return next;
}

// ---- Entries ----

void Init2Page::HandleEntry(int32_t key, const char* text)
{
    CPerformanceManager* const perf = performanceManager;
    // Without a performance manager no entry is taken at all. The helpers called from here, such
    // as StoreZfw and EnterZfwAndCg, rely on this test and use the pointer unchecked.
    if (perf == nullptr) {
        return;
    }
    double value = 0.0;
    switch (key) {
    case 1:  // TAXI
        if (GetTaxiFuel(text, &value)) {
            perf->SetTaxiFuel(value);
            taxiEnteredHere = 1;
        }
        break;
    case 3:  // RTE RSV, "/n" a percentage of the trip fuel
        if (GetRouteReserve(text, &value)) {
            perf->SetRouteReserve(value, StartsWithSlash(text));
        }
        break;
    case 4:  // ALTN
        if (IsClr(text)) {
            perf->ClearAlternateFuel();
        } else if (GetAltnFuel(text, &value)) {
            perf->SetAlternateFuel(value);
        }
        break;
    case 5:  // FINAL, "/mm" a time
        if (GetFinalFuelOrTime(text, &value)) {
            perf->SetFinalReserve(value, StartsWithSlash(text));
        }
        break;
    case 7:
        EnterZfwAndCg(text);
        break;
    case 8:  // BLOCK, only once a ZFW exists
        // The test of WeightsEntered comes first, so the text is not even read without a ZFW. An
        // accepted block fuel also moves the page to its fuel prediction state.
        if (WeightsEntered(*record) != 0 && GetBlockFuel(text, &value)) {
            BlockFuel(*record) = value;
            BlockFuelEntered(*record) = 1;
            perf->SetBlockFuel(value);
            perf->SetWeightChanged();
            pageState = kStateFuelPrediction;
        }
        break;
    case 9:
        if (fuelPlanningAvailable != 0) {
            EnterFuelPlanning();
        }
        break;
    case 12:  // TRIP WIND
        // The value goes straight into the record and is marked as entered only when accepted. It
        // is then spread over the cruise legs at once.
        if (CityPairEntered(*record) != 0 && GetWindComponent(text, &TripWind(*record))) {
            TripWindEntered(*record) = 1;
            ApplyTripWind();
        }
        break;
    default:
        break;
    }
}

void Init2Page::StoreZfw(double tonnes)
{
    // Works in tonnes. The record serves the display and the entered flag, the performance manager
    // the calculation; both are updated here so that they cannot drift apart.
    Zfw(*record) = tonnes;
    WeightsEntered(*record) = 1;
    performanceManager->SetZfw(tonnes);
}

void Init2Page::StoreCg(double cg)
{
    ZfwCg(*record) = cg;
    CgEntered(*record) = 1;
    performanceManager->SetZfwCg(cg);
}

// The A320 and A321 take "ZFW/ZFWCG", every other type "ZFWCG/ZFW"; a slash first names the second
// field alone. A CG alone never counts as a weight change.
void Init2Page::EnterZfwAndCg(const char* text)
{
    const bool zfwFirst = IsA320OrA321();
    double cg = 0.0;
    double tonnes = 0.0;
    const bool slashFirst = StartsWithSlash(text);
    if (slashFirst || !HasSlash(text)) {
        // Without a slash the text is the first field, with a leading slash the second, and the
        // aircraft type decides which of them is the ZFW. On an A320 "60.5" is a ZFW and "/25.0" a
        // CG; on other types "25.0" is the CG and "/60.5" the ZFW.
        const bool zfwAlone = zfwFirst != slashFirst;
        if (zfwAlone) {
            if (GetZfw(slashFirst, text, &tonnes)) {
                StoreZfw(tonnes);
                performanceManager->SetWeightChanged();
            }
        } else if (GetZfwCg(slashFirst, text, &cg)) {
            StoreCg(cg);
        }
        return;
    }
    // Both values have to be accepted before either is stored, so a bad second half leaves the
    // former pair untouched.
    const bool accepted = zfwFirst ? GetZfwAndCg(text, &cg, &tonnes) : GetCgAndZfw(text, &cg, &tonnes);
    if (accepted) {
        StoreZfw(tonnes);
        StoreCg(cg);
        performanceManager->SetWeightChanged();
    }
}

void Init2Page::EnterFuelPlanning()
{
    uint32_t& state = record->FuelPlanningState;
    // The first press opens planning. Only an idle exchange is turned into a request; one already
    // requested, computing or done is taken up as it stands and not started again.
    if (pageState != kStateFuelPlanning) {
        if (state == kPlanIdle) {
            state = kPlanRequested;
        }
        pageState = state == kPlanFailed ? kStateFuelPrediction : kStateFuelPlanning;
        return;
    }
    switch (state) {
    case kPlanDone:
        // Confirms the proposal. The record holds kilograms and the performance manager takes
        // tonnes, so 12500 is passed on as 12.5. Going back to idle makes ShowBlockFuel show the
        // entered block fuel again instead of the proposal.
        record->BlockFuelKg = record->PlannedBlockFuel;
        state = kPlanIdle;
        BlockFuelEntered(*record) = 1;
        performanceManager->SetBlockFuel(record->BlockFuelKg / 1000.0);
        pageState = kStateFuelPrediction;
        break;
    case kPlanFailed:
        // Returning to idle lets the next press send a new request.
        state = kPlanIdle;
        pageState = kStateFuelPrediction;
        break;
    case kPlanIdle:
        pageState = kStateFuelPrediction;
        break;
    default:  // requested or computing: wait
        break;
    }
}

// Every cruise leg gets the trip wind as a pure head or tail component; entered wind lists win.
void Init2Page::ApplyTripWind()
{
    // One entered wind list, for climb, cruise or descent, is enough to leave all legs as they
    // are.
    if (routeManager == nullptr || ClimbWindListEntered(*record) != 0 || CruiseWindListEntered(*record) != 0 ||
        DescentWindListEntered(*record) != 0) {
        return;
    }
    const double wind = TripWind(*record);
    const int32_t count = routeManager->GetNumberOfWayPoints();
    for (int32_t slot = 0; slot < count; ++slot) {
        CWayPoint* const point = routeManager->GetWayPoint(slot);
        // Empty slots and points outside the cruise phase are passed over, so climb and descent
        // legs keep their winds.
        if (point == nullptr || point->GetPhase() != POF_CRUISE) {
            continue;
        }
        const double course = point->GetCourse();
        // The sign carries the direction and the speed handed over is never negative. On course
        // 270, a wind of -10 becomes speed 10 with angle 90, and +10 becomes speed 10 with angle
        // 270.
        if (wind <= 0.0) {
            point->SetWind(-wind, Normalise360(course - 180.0));
        } else {
            point->SetWind(wind, course);
        }
    }
}

// ---- Screen ----

void Init2Page::ShowData()
{
    if (record == nullptr) {
        return;
    }
    const double factor = WeightUnitFactor();
    if (WeightsEntered(*record) != 0) {
        ShowBlockFuel();
    }
    if (fuelPlanningAvailable != 0) {
        ShowPlanningPrompt();
    }
    // The small size marks a value not entered on this page since its last reset, the large size
    // one that was.
    McduTextItem taxi = Item("", McduColourCode::Cyan, taxiEnteredHere != 0 ? kLarge : kSmall, 0, 0);
    SendFormatted(taxi, "%3.1f", record->TaxiFuel / 1000.0 * factor);
    ShowFinalFuel(4);
    ShowExtraFuel(5);
    ShowRouteReserve(2);
    ShowAltnFuel(3);
    ShowTripAndTime();
    // The weights are asked for only once a ZFW exists; until then rows 3 and 4 keep the blank
    // right side left by the label table.
    if (WeightsEntered(*record) != 0 && performanceManager != nullptr) {
        ShowWeight(4, performanceManager->GetLandingWeight());
        ShowWeight(3, performanceManager->GetTakeOffWeight());
    }
    if (CityPairEntered(*record) != 0) {
        ShowTripWind();
    }
    ShowZfwAndCg();
}

void Init2Page::ShowBlockFuel()
{
    const double factor = WeightUnitFactor();
    SendText(Item("BLOCK", McduColourCode::White, kSmall, 1, 19, kLabelLine));
    const uint32_t state = record->FuelPlanningState;
    // While the computation runs, dashes replace the figure, so an old block fuel is not mistaken
    // for the result.
    if (state == kPlanComputing) {
        SendText(Item("---.-", McduColourCode::Cyan, kLarge, 1, 18));
        return;
    }
    if (state == kPlanDone) {
        // The proposal is shown small and stays out of the block fuel until it is confirmed with
        // key 9.
        McduTextItem proposal = Item("", McduColourCode::Cyan, kSmall, 1, 18);
        SendFormatted(proposal, "%5.1f", record->PlannedBlockFuel / 1000.0 * factor);
        return;
    }
    // The kilogram value is the source: the tonnes field is refreshed from it on each display that
    // gets this far, so a value written to the tonnes field alone would not last.
    BlockFuel(*record) = record->BlockFuelKg / 1000.0;
    // The limit is one tonne whatever unit is displayed, since the factor is applied only in the
    // formatting.
    if (BlockFuel(*record) >= 1.0) {
        McduTextItem block = Item("", McduColourCode::Cyan, kLarge, 1, 18);
        SendFormatted(block, "%5.1f", BlockFuel(*record) * factor);
    } else if (IsSecondaryPlan()) {
        SendText(Item("[   ]", McduColourCode::Cyan, kLarge, 1, 18));
    } else {
        SendText(Item("@@@.@", McduColourCode::Amber, kLarge, 1, 18));
    }
}

void Init2Page::ShowPlanningPrompt()
{
    // A finished computation changes the same key from a request into a confirmation. Each prompt
    // starts at a column that puts its last character in column 23, the right edge.
    if (record->FuelPlanningState == kPlanDone) {
        SendText(Item("  BLOCK", McduColourCode::Amber, kSmall, 2, 16, kLabelLine));
        SendText(Item("  CONFIRM*", McduColourCode::Amber, kLarge, 2, 14));
        return;
    }
    const uint8_t colour = pageState == kStateFuelPlanning ? McduColourCode::Green : McduColourCode::Amber;
    SendText(Item("  FUEL", colour, kSmall, 2, 17, kLabelLine));
    SendText(Item("  PLANNING}", colour, kLarge, 2, 13));
}

void Init2Page::ShowTripAndTime()
{
    McduTextItem trip = Item("", McduColourCode::Green, kSmall, 1, 0);
    // Written as a negated comparison so that a value that is not a number also ends in the
    // dashes; a plain "less than" would let it through.
    if (!(record->TripFuel >= kMinTripFuel)) {
        SendFormatted(trip, "%s", "---.-/-----");
        return;
    }
    const double tonnes = record->TripFuel / 1000.0 * WeightUnitFactor();
    const int32_t time = record->TripTime;
    // Four digits with leading zeros; any negative time takes the first form.
    const char* format = time < 10 ? "%4.1f/000%d" : time < 100 ? "%4.1f/00%d" : time < 1000 ? "%4.1f/0%d" : "%4.1f/%d";
    // The format chosen above pads the time to four digits: 7 gives 0007, 85 gives 0085 and 135
    // gives 0135.
    SafeSprintf(trip.Text, sizeof(trip.Text), format, tonnes, time);
    SendText(trip);
}

void Init2Page::ShowWeight(int32_t row, double kilograms)
{
    // Zero, a negative weight and a value that is not a number all show dashes.
    if (kilograms > 0.0) {
        McduTextItem weight = Item("", McduColourCode::Green, kSmall, row, 19);
        SendFormatted(weight, "%4.1f", kilograms / 1000.0 * WeightUnitFactor());
    } else {
        SendText(Item("--.-", McduColourCode::White, kSmall, row, 19));
    }
}

void Init2Page::ShowTripWind()
{
    const uint8_t entered = TripWindEntered(*record);
    McduTextItem wind = Item("HD000", McduColourCode::Cyan, entered != 0 ? kLarge : kSmall, 5, 19);
    // Until a wind is entered the line reads HD000 in small size, whatever the record holds.
    if (entered == 0) {
        SendText(wind);
        return;
    }
    const double knots = TripWind(*record) * kMsToKnots;
    // The sign is tested on the converted integer, and zero counts as a tailwind: 0 reads TL000
    // and -25 knots reads HD025. The headwind is negated as a double before the conversion,
    // because negating the smallest integer would overflow.
    const int32_t k = plat::SaturateToInt(knots);
    if (k >= 0) {
        SendFormatted(wind, "TL%03d", k);
    } else {
        SendFormatted(wind, "HD%03d", plat::SaturateToInt(-knots));
    }
}

void Init2Page::ShowZfwAndCg()
{
    if (IsA320OrA321()) {
        // Overwrites the ZFWCG/ZFW label that SendLabels has already placed in the same columns,
        // 15 to 23, so it must be sent later in the cycle.
        SendText(Item("ZFW/ZFWCG", McduColourCode::White, kSmall, 0, 15, kLabelLine));
        // The CG's four columns after the slash: from 19 the slash covered its boxes' first.
        ShowZfwCg(0, 20);
        ShowZfw(0, 14);
        SendText(Item("/", McduColourCode::White, kLarge, 0, 19));
    } else {
        // CG first on the other types: the CG starts at column 13, the slash stands at 17 and the
        // ZFW starts at 18, in line with the standard label.
        ShowZfwCg(0, 13);
        ShowZfw(0, 18);
        SendText(Item("/", McduColourCode::White, kLarge, 0, 17));
    }
}
