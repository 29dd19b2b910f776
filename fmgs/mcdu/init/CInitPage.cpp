// The INIT A page: the cycle, the layout, the company-route state machine, the city pair, the
// alternate request and the LAT/LONG slew of the alignment position.
#include "fmgs/mcdu/init/CInitPage.h"

#include "base/record/GenericSimSharedMemory.h"
#include "base/text/TextFunctions.h"
#include "fmgs/mcdu/framework/McduEntryText.h"
#include "fmgs/route/CRouteManager.h"
#include "platform/Saturate.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

// Runs one cycle of the INIT A page per Update call: it draws the screen from the shared data
// record, advances the company-route load by one step, checks the cruise temperature and the city
// pair, and then applies the key. CoRouteState lives in the record, so a load carries on from one
// call to the next, while the page object keeps its display and slew flags. The order inside a
// cycle matters, because the drawing step decides whether the ALIGN IRS prompt is there and the
// slew and key steps rely on that answer. After ResetPage the default values return with the next
// Update.
constexpr int32_t kIdentSize = 5;
constexpr int32_t kCoRouteSize = 12;
constexpr int32_t kPathSize = 1100;

// Field types of 1L, 1R, 2L, 2R, ... 6R.
constexpr int32_t kFieldTypes[CMcduBasePage::kLskCount] = {1, 10, 1, 1, 1, 12, 2, 3, 4, 7, 0, 0};

// Two entries per screen row, the label line and then the data line. The data lines are blank here
// because the Show methods write them afterwards, and each text fills the 24 columns.
constexpr char kCInitPageLabels[CMcduBasePage::kLskCount][CMcduBasePage::kTextSize] = {
    "CO ROUTE         FROM/TO", "                        ",
    "ALTN ROUTE          ALTN", "                        ",
    "FLT NBR                 ", "                        ",
    "LAT                 LONG", "                        ",
    "COST INDEX              ", "                   WIND>",
    "CRZ FL/TEMP        TROPO", "                        ",
};

// A char[5] ident of the data record (not always terminated), terminated.
struct Ident {
    // At most five characters are read, so a full field without a terminator is not overrun; the
    // sixth, zeroed byte ends the copy.
    explicit Ident(const char* text) { std::memcpy(Value, text, strnlen(text, kIdentSize)); }
    char Value[kIdentSize + 1]{};
};

} // namespace

CInitPage::CInitPage()
    : CMcduBasePage("%Z% McduPages QX5232:01 InitPage.cpp $Revision: 1.1 $",
                    "%Z% McduPages QX5232:02 InitPage.h $Revision: 1.1 $")
{
}

// The tables are indexed by key number: 1 to 6 are the left line keys and 7 to 12 the right ones.
// Keys without a field here, such as 5 (cost index), 6 (cruise level) and 12 (tropopause), are
// served by PageAction. Without a record both tables stay cleared, so no field pointer is formed
// from null.
void CInitPage::InitLsk()
{
    std::memcpy(fieldTypes, kFieldTypes, sizeof(fieldTypes));
    std::fill(std::begin(fields), std::end(fields), McduFieldRef{});
    std::fill(std::begin(targets), std::end(targets), 0);
    if (record == nullptr) {
        return;
    }
    fields[1] = &record->CoRouteField;
    fields[2] = &record->AltnRouteField;
    fields[3] = &record->FlightNumberField;
    fields[4] = &record->LatitudeField;
    fields[7] = &record->CityPairField;
    fields[8] = &record->AltnField;
    fields[10] = &record->LongitudeField;
    targets[11] = 61;  // CLIMB WIND, also from the SEC page
    targets[16] = PlanId(17, 79);
}

void CInitPage::ResetPage()
{
    CMcduBasePage::ResetPage();
    // Makes the next Update rebuild the key tables and run SetResetValues; nothing on the page
    // goes back to its default before that.
    tablesSet = 0;
}

void CInitPage::SetDefaultTropopause()
{
    // The default counts as entered, so its value is displayed instead of boxes, and the cleared
    // large flag tells it apart from a crew entry by size.
    Tropopause(*record) = kDefaultTropopause;
    TropoEntered(*record) = 1;
    TropoLarge(*record) = 0;
}

// Clearing lastCruiseFlText matters as much as clearing the temperature: CheckCruiseTemperature
// then sees any level still in the record as new and computes its temperature again.
void CInitPage::SetResetValues()
{
    SetDefaultTropopause();
    CruiseTempEntered(*record) = 0;
    CruiseTempLarge(*record) = 0;
    CruiseTempValue(*record) = 0;
    alignPromptAvailable = 0;
    slewLatitude = 0;
    coRouteHidden = 0;
    std::memset(lastCruiseFlText, 0, sizeof(lastCruiseFlText));
    promptShown = 0;
}

int32_t CInitPage::Update(int32_t key, const char* scratchpadText, int32_t currentId)
{
    if (!CanRun()) {
        return currentId;
    }
    // A city pair without a company route hides the CO ROUTE field and halts CompanyRouteStep. The
    // flag is taken before the keys are handled, so an entry made in this cycle counts from the
    // next one.
    coRouteHidden = record->CoRouteField.Entered == 0 && CityPairEntered(*record) != 0 ? 1 : 0;
    const FmgsMessageRecord& message = record->MessageRecord[side];
    const EntryText shown(message.Text, sizeof(message.Text));
    if (std::strstr(shown.Get(), "ALIGN") != nullptr) {
        ReSetMessage();
    }
    if (tablesSet == 0) {
        InitialiseKeysAndSelection();
        SetResetValues();
        tablesSet = 1;
    }
    const uint32_t phase = record->HostInputs.FlightPhase;
    // Handed over before anything is drawn or any key is used. The range test needs the phases
    // from TakeOff to GoAround to stay contiguous in FmgsPhase.
    if (phase >= FmgsPhase::TakeOff && phase <= FmgsPhase::GoAround) {
        return kFuelPredictionId;
    }
    // Has to come before ShowSlewMark and PageAction: it sets alignPromptAvailable and
    // promptShown, which both of them read in the same cycle.
    ShowPage();
    CompanyRouteStep();
    CheckCruiseTemperature();
    CheckCityPair();
    ShowSlewMark();
    SetScratchPad(scratchpadText);
    int32_t next = currentId;
    if (keyReleased != 0) {
        next = HandleKey(key, fields, targets, currentId);
    }
    // Stands outside the keyReleased test, so a slew key held down moves the position by one step
    // in each cycle.
    next = PageAction(key, next);
    if (promptShown == 0) {
        // An alignment request does not outlive its prompt: once the conditions in ShowAlignPrompt
        // fail, it is withdrawn in the same cycle.
        record->PositionUpdateRequest = 0;
    }
    keyReleased = key == 0 ? 1 : 0;
    return next;
}

// ---- Layout ----

void CInitPage::ShowPage()
{
    SendTitle(Item(secondaryPlan != 0 ? "SEC INIT" : "INIT", McduColourCode::White, 0, 0, 0));
    SendPageArrow(1, McduColourCode::White);
    SendLabels(kCInitPageLabels, McduColourCode::White);
    ShowCoRoute();
    ShowCityPair();
    ShowEntries();
    ShowPosition();
    ShowAlignPrompt();
}

void CInitPage::ShowCoRoute()
{
    if (coRouteHidden != 0) {
        return;
    }
    FmgsTextField* const field = &record->CoRouteField;
    if (secondaryPlan != 0) {
        McduTextItem item = Item("", McduColourCode::Cyan, 1, 0, 0);
        SendTextEntry(field, item, "[        ]");
        return;
    }
    McduTextItem item = Item("", field->Entered != 0 ? McduColourCode::Cyan : McduColourCode::Amber, 1, 0, 0);
    SendTextOrBoxes(field, item, kCoRouteSize);
}

void CInitPage::ShowCityPair()
{
    const bool entered = CityPairEntered(*record) != 0;
    // Amber marks a city pair still to be entered on the primary plan; the secondary plan shows
    // cyan brackets instead, since amber is left out there.
    const uint8_t colour = secondaryPlan != 0 || entered ? McduColourCode::Cyan : McduColourCode::Amber;
    McduTextItem item = Item("", colour, 1, 0, 15);
    SendTextEntry(&record->CityPairField, item, secondaryPlan != 0 ? "[  ]/[  ]" : "@@@@/@@@@");
}

void CInitPage::ShowEntries()
{
    McduTextItem altnRoute = Item("", McduColourCode::Cyan, 1, 1, 0);
    altnRoute.Dashes = 1;
    SendTextOrBoxes(&record->AltnRouteField, altnRoute, 6);
    const Ident alternate(record->AlternateIdent);
    // Only an ident of exactly four characters is shown; an empty or partly filled one reads NONE.
    SendText(Item(std::strlen(alternate.Value) == 4 ? alternate.Value : "NONE", McduColourCode::Cyan, 1, 1, 19));

    FmgsTextField* const flight = &record->FlightNumberField;
    if (secondaryPlan != 0) {
        McduTextItem item = Item("", McduColourCode::Cyan, 1, 2, 0);
        SendTextEntry(flight, item, "[  ]");
    } else {
        McduTextItem item = Item("", flight->Entered != 0 ? McduColourCode::Cyan : McduColourCode::Amber, 1, 2, 0);
        SendTextOrBoxes(flight, item, 8);
    }

    // The integer entries are shown through a numeric field of their value.
    FmgsNumericField cost{CostIndexEntered(*record), 0, CostIndex(*record), 0.0};
    // The same rule as for the flight number: amber while missing on the primary plan, cyan once
    // entered or on the secondary plan.
    const uint8_t costColour = secondaryPlan != 0 || cost.Entered != 0 ? McduColourCode::Cyan : McduColourCode::Amber;
    McduTextItem costItem = Item("", costColour, 1, 4, 0);
    SendIntegerOrBoxes(&cost, costItem, 3);

    McduTextItem level = Item("", McduColourCode::Cyan, 1, 5, 0);
    level.Dashes = 1;
    SendTextOrBoxes(&record->CruiseFlField, level, 5);
    if (CruiseFlEntered(*record) != 0) {
        McduTextItem temperature = Item("", McduColourCode::Cyan, CruiseTempLarge(*record) != 0 ? 1 : 0, 5, 6);
        SendFormatted(temperature, "/%d", CruiseTempValue(*record));
    }
    FmgsNumericField tropo{TropoEntered(*record), 0, Tropopause(*record), 0.0};
    McduTextItem tropoItem = Item("", McduColourCode::Cyan, TropoLarge(*record) != 0 ? 1 : 0, 5, 18);
    SendIntegerOrBoxes(&tropo, tropoItem, 6);
}

void CInitPage::ShowPosition()
{
    // The dashes remain when the position is not valid, so a stale latitude or longitude never
    // reaches the screen.
    char latitude[kLatLongTextSize] = "--------";
    char longitude[kLatLongTextSize] = "--------";
    if (PositionValid(*record) != 0) {
        FormatLatLong(latitude, PositionUpdateLatitude(*record), 0);
        FormatLatLong(longitude, PositionUpdateLongitude(*record), 1);
    }
    SendText(Item(latitude, McduColourCode::Cyan, 0, 3, 0));
    SendText(Item(longitude, McduColourCode::Cyan, 0, 3, 15));
}

void CInitPage::ShowAlignPrompt()
{
    const FmgsIrsRecord (&irs)[3] = sharedRecord->cockpit.FmgsIn.Irs;
    const bool aligning =
        std::any_of(std::begin(irs), std::end(irs), [](const FmgsIrsRecord& r) { return r.Aligning != 0; });
    // One IRS of the three in alignment is enough, but the position must be both valid and marked
    // as a reference, in preflight and on the primary plan. The result is kept twice:
    // alignPromptAvailable opens the slew, promptShown lets key 9 raise the request.
    const bool available = secondaryPlan == 0 && PositionValid(*record) != 0 && PositionReference(*record) != 0 &&
                           record->HostInputs.FlightPhase == FmgsPhase::Preflight && aligning;
    alignPromptAvailable = available ? 1 : 0;
    promptShown = alignPromptAvailable;
    if (available) {
        SendText(Item("ALIGN IRS>", McduColourCode::Magenta, 0, 2, 14));
    }
}

// ---- Company route ----

void CInitPage::CompanyRouteStep()
{
    // With the field hidden the state stays where it is, and the stored previous text is left
    // alone too.
    if (coRouteHidden != 0) {
        return;
    }
    std::memset(record->CoRouteText, 0, sizeof(record->CoRouteText));
    std::memcpy(record->CoRouteText, record->CoRouteField.Text,
                strnlen(record->CoRouteField.Text, sizeof(record->CoRouteText) - 1));
    char previous[sizeof(record->CoRoutePreviousText) + 1]{};
    std::memcpy(previous, record->CoRoutePreviousText, strnlen(record->CoRoutePreviousText, sizeof(previous) - 1));
    // Any change of the text other than in its spaces restarts the steps at 1, even halfway
    // through a load. The text is saved just after this test; saved before it, a new name would be
    // compared with itself and never noticed.
    if (!IsEqualIgnoringSpaces(record->CoRouteText, previous)) {
        LogText("CInitPage::DoCompanyRoute -> New Company route entered");
        record->CoRouteState = 1;
    }
    std::memcpy(record->CoRoutePreviousText, record->CoRouteText, sizeof(record->CoRoutePreviousText));
    switch (record->CoRouteState) {
    case 1:
        // Text alone does not start a load: the state waits here until the field is marked as
        // entered.
        record->CoRouteState = record->CoRouteField.Entered != 0 ? 2 : 1;
        break;
    case 2:
        // The whole file is read in this one step. On failure the field is emptied, so the same
        // name is not tried again in every cycle.
        if (LoadCompanyRoute()) {
            record->CoRouteState = 3;
        } else {
            record->CoRouteField.Entered = 0;
            std::memset(record->CoRouteField.Text, 0, sizeof(record->CoRouteField.Text));
            record->CoRouteState = 1;
        }
        break;
    case 3:
        // Builds the frame of the plan from the idents LoadCompanyRoute has just brought up to
        // date. The loaded route goes in one cycle later, in state 4, and so finds origin,
        // destination and end of route in place.
        routeManager->AddOriginWayPoint(Ident(record->OriginIdent).Value);
        routeManager->AddDestinationAirport(Ident(record->DestinationIdent).Value);
        routeManager->InsertEndOfRoute(2);
        routeManager->RecalculateRoute();
        record->CoRouteState = 4;
        break;
    case 4:
        fltPlanAccess.InsertLoadedRoute(*routeManager, *record);
        routeManager->RecalculateRoute();
        record->CoRouteState = 5;
        break;
    case 5: {
        routeManager->InsertDiscontinuity(1);
        routeManager->RecalculateRoute();
        // Copied into a buffer one byte longer than the field, so the level is terminated even
        // when it fills the field, and then entered in the same way as a crew entry.
        char level[sizeof(CruiseFlText(*record)) + 1]{};
        std::memcpy(level, CruiseFlText(*record), strnlen(CruiseFlText(*record), sizeof(level) - 1));
        EnterCruiseFlightLevel(level);
        record->CoRouteState = 6;
        break;
    }
    // The load is complete. The state rests here until the route text changes or a new city pair
    // sets it back to 1.
    case 6:
        break;
    default:
        record->CoRouteState = 1;
        break;
    }
}

bool CInitPage::LoadCompanyRoute()
{
    // Set for the duration of the load and cleared before the return. There is no early return in
    // between; one added here would leave the byte set.
    SetScreenByte(side, 1);
    const RoutesFolder folder = CompanyRoutesFolder();
    companyRoute.SetDirectory(folder.Path);
    // The path is built from the listing's file title, never from the crew's text.
    const char* const title = FindCompanyRouteTitle();
    char path[kPathSize]{};
    // The tests run from left to right and stop at the first failure, so no path is built from a
    // missing title and no file is opened on a failed path. Whichever test fails, the crew sees
    // the same NOT FOUND message.
    const bool loaded = title != nullptr && title[0] != '\0' &&
                        fltPlanAccess.MakeCompanyRoutePath(folder.Path, title, path, sizeof(path)) &&
                        fltPlanAccess.LoadFlightPlan(path, *routeManager);
    if (loaded) {
        const char* const origin = fltPlanAccess.GetOrigin();
        const char* const destination = fltPlanAccess.GetDestination();
        // The count stops at 5, so a longer ident gives 5 and is refused like a short one. The
        // previous city pair then stays, though the route still counts as loaded.
        if (strnlen(origin, kIdentSize) == 4 && strnlen(destination, kIdentSize) == 4) {
            CityPairEntered(*record) = 1;
            SafeSprintf(record->CityPairField.Text, sizeof(record->CityPairField.Text), "%s/%s", origin, destination);
            // The next step builds the plan from the idents: they follow the new city pair.
            SetCityPairIdents();
        }
    } else {
        char text[kTextSize]{};
        SafeSprintf(text, sizeof(text), "%s NOT FOUND", record->CoRouteText);
        SetMessage(text);
    }
    SetScreenByte(side, 0);
    return loaded;
}

const char* CInitPage::FindCompanyRouteTitle()
{
    // A route name may be used again for other city pairs: the route of the entered city pair
    // comes first, then the first route of that name.
    if (CityPairEntered(*record) != 0) {
        const Ident origin(record->OriginIdent);
        const Ident destination(record->DestinationIdent);
        const char* const title = companyRoute.FindCityPairRoute(record->CoRouteText, origin.Value, destination.Value);
        // An empty title means that no route of this name exists for the city pair, and the search
        // goes on by name alone.
        if (title[0] != '\0') {
            return title;
        }
    }
    return companyRoute.FindRoute(record->CoRouteText);
}

// ---- Checks ----

void CInitPage::CheckCruiseTemperature()
{
    if (CruiseFlEntered(*record) == 0) {
        return;
    }
    char level[sizeof(CruiseFlText(*record)) + 1]{};
    std::memcpy(level, CruiseFlText(*record), strnlen(CruiseFlText(*record), sizeof(level) - 1));
    // The temperature is computed once per level. Without this test an entered temperature would
    // be overwritten in every cycle; with it, changing FL350 to FL370 computes a new one while a
    // repeated FL350 does not.
    if (IsEqualIgnoringSpaces(level, lastCruiseFlText)) {
        return;
    }
    ComputeCruiseTemperature();
    SafeCopy(lastCruiseFlText, level, sizeof(lastCruiseFlText));
    if (CityPairEntered(*record) != 0) {
        SetCityPairIdents();
    }
}

// ---- LAT/LONG slew ----

void CInitPage::ShowSlewMark()
{
    if (alignPromptAvailable == 0) {
        return;
    }
    // The mark sits on the label line above the value being slewed: column 4 over the latitude,
    // column 18 over the longitude.
    SendText(Item("?", McduColourCode::White, 0, 3, slewLatitude != 0 ? 4 : 18, 1));
}

void CInitPage::Slew(int32_t key)
{
    // Tests the flag set by this cycle's ShowAlignPrompt, so the position cannot be moved once
    // alignment has ended or the page is on the secondary plan.
    if (alignPromptAvailable == 0 || (key != kSlewUp && key != kSlewDown)) {
        return;
    }
    const double step = key == kSlewUp ? kSlewStep : -kSlewStep;
    // The alignment position goes to the IRS: it stays a position on the Earth.
    if (slewLatitude != 0) {
        // Latitude stops at the pole: from 89.999 one step up would give about 90.0007 and is held
        // at 90.
        PositionUpdateLatitude(*record) = std::clamp(PositionUpdateLatitude(*record) + step, -90.0, 90.0);
        return;
    }
    // Longitude wraps where latitude stops: 179.999 plus one step is about 180.0007, which becomes
    // -179.9993. A single correction is enough because a step is far smaller than a full turn.
    // Exactly 180 and -180 are both left as they are.
    double longitude = PositionUpdateLongitude(*record) + step;
    if (longitude > 180.0) {
        longitude -= 360.0;
    } else if (longitude < -180.0) {
        longitude += 360.0;
    }
    PositionUpdateLongitude(*record) = longitude;
}

// ---- Page actions ----

int32_t CInitPage::PageAction(int32_t key, int32_t next)
{
    switch (key) {
    case 4:
        // Key 4 (LAT) and key 10 (LONG) only choose which coordinate the slew keys move; after a
        // reset it is the longitude.
        slewLatitude = 1;
        break;
    case 5:
        EnterCostIndex();
        break;
    case 6:
        EnterCruiseFlightLevel(scratchPad.Text);
        break;
    case 7:
        if (CityPairEntered(*record) != 0) {
            return NewCityPair(next);
        }
        break;
    case 8:
        return AlternateRequest(next);
    case 9:
        // The request is raised only while the prompt is on the screen, so pressing 3R on a blank
        // line does nothing.
        if (promptShown != 0 && secondaryPlan == 0) {
            record->PositionUpdateRequest = 1;
        }
        break;
    case 10:
        slewLatitude = 0;
        break;
    case 12:
        // CLR brings the default back, as a reset leaves it.
        if (IsScratchPadClr(scratchPad.Text)) {
            SetDefaultTropopause();
        } else {
            EnterTropopause(scratchPad.Text);
        }
        break;
    case kSlewUp:
    case kSlewDown:
        Slew(key);
        break;
    default:
        break;
    }
    return next;
}

void CInitPage::EnterCostIndex()
{
    // 0 to 999 as on PERF CLB and CRZ: letters are a FORMAT ERROR and a figure outside the range is
    // refused with OUT OF RANGE, never stored as 999.
    int32_t value = 0;
    if (scratchPad.Present == 0 || !GetIntegerUpTo999(scratchPad.Text, &value)) {
        return;
    }
    // Value and entered flag are written together and only after the figure was accepted; a
    // refused entry leaves the former cost index in force.
    CostIndex(*record) = value;
    CostIndexEntered(*record) = 1;
}

int32_t CInitPage::NewCityPair(int32_t next)
{
    if (scratchPad.Present != 0) {
        char origin[kIdentSize]{};
        char destination[kIdentSize]{};
        GetTextField(scratchPad.Text, origin, kIdentSize, 0);
        GetTextField(scratchPad.Text, destination, kIdentSize, 1);
        // Only a complete four-character ident can count as a change, and it is compared with the
        // idents stored for the previous pair. SetCityPairIdents therefore has to stay below this
        // test. Entering the same pair again keeps the plan and the company route.
        const bool originChanged =
            std::strlen(origin) == 4 && !IsEqualIgnoringSpaces(origin, Ident(record->OriginIdent).Value);
        const bool destinationChanged =
            std::strlen(destination) == 4 && !IsEqualIgnoringSpaces(destination, Ident(record->DestinationIdent).Value);
        if (originChanged || destinationChanged) {
            routeManager->ClearFlightPlan();
            // The company route went with the plan: the same route chosen again loads afresh.
            record->CoRouteField.Entered = 0;
            std::memset(record->CoRouteField.Text, 0, sizeof(record->CoRouteField.Text));
            std::memset(record->CoRoutePreviousText, 0, sizeof(record->CoRoutePreviousText));
            record->CoRouteState = 1;
            ResetPage();
            routeManager->ClearOriginEntered();
            // Asks for a reset of the pages that depend on the city pair, on both sides; the flags
            // of this side are taken back further down once the new plan has been started.
            std::fill(std::begin(record->CityPairResetFlags), std::end(record->CityPairResetFlags), uint8_t{1});
        }
    }
    SetCityPairIdents();
    const Ident origin(record->OriginIdent);
    const Ident destination(record->DestinationIdent);
    for (const char* ident : {origin.Value, destination.Value}) {
        if (!airportDatabase.FindAirport(ident)) {
            SendNotInDataBase(ident);
            SetScreenFlag(1, 1);
            // Withdrawing the pair also blocks the two steps below: the page does not change to
            // route selection, and no plan is started with an unknown airport. The loop ends at
            // the first ident not found, so only one is reported.
            CityPairEntered(*record) = 0;
            record->CoRouteField.Entered = 0;
            SetHelpText("Airport is not in our Airport Data Base");
            break;
        }
    }
    if (CityPairEntered(*record) != 0) {
        // A valid pair leads on to the route selection page, 46 on the primary plan and 77 on the
        // secondary.
        next = PlanId(46, 77);
    }
    // A plan is started by hand only when the route manager has no origin and no company route is
    // entered; with a company route, CompanyRouteStep builds it. The order is origin, destination,
    // end of route and then the discontinuity at position 1, right after the origin.
    if (!routeManager->IsOriginEntered() && record->CoRouteField.Entered == 0 && CityPairEntered(*record) != 0) {
        if (origin.Value[0] != '\0') {
            SetCityPairIdents();
        }
        routeManager->AddOriginWayPoint(Ident(record->OriginIdent).Value);
        routeManager->AddDestinationAirport(Ident(record->DestinationIdent).Value);
        routeManager->InsertEndOfRoute(2);
        routeManager->InsertDiscontinuity(1);
        // This side's own pages were reset here already; the other side's stay requested.
        record->CityPairResetFlags[2 * side] = 0;
        // Two flags belong to each side: side 0 clears flags 0 and 1, side 1 clears flags 2 and 3.
        record->CityPairResetFlags[2 * side + 1] = 0;
    }
    return next;
}

int32_t CInitPage::AlternateRequest(int32_t next)
{
    if (scratchPad.Present == 0) {
        return next;
    }
    if (CityPairEntered(*record) == 0) {
        SetColourMessage("NOT ALLOWED", 0);
        return next;
    }
    // Airport 0 is a real record: below 0 is none.
    const int32_t index = GetAirport(scratchPad.Text);
    // The index is stored in 16 bits. One above 32767 is reported as not found, since the cast
    // would otherwise turn it into a different airport.
    if (index < 0 || index > std::numeric_limits<int16_t>::max()) {
        SetMessage("NOT IN DATA BASE");
        return next;
    }
    record->AlternateAirportIndex = static_cast<int16_t>(index);
    std::memset(record->RequestedAlternate, 0, sizeof(record->RequestedAlternate));
    // At most four characters are copied into the field zeroed just before, so nothing of a longer
    // earlier ident remains.
    std::memcpy(record->RequestedAlternate, scratchPad.Text, strnlen(scratchPad.Text, 4));
    return PlanId(69, 99);
}
