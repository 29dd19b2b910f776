// The PROG page.
#include "fmgs/mcdu/prog/ProgressPage.h"

#include "base/numerics/GreatCircle.h"
#include "base/record/McduRecords.h"
#include "base/text/TextFunctions.h"
#include "fmgs/mcdu/framework/McduEntryText.h"
#include "fmgs/mcdu/manager/CMcduManagement.h"
#include "fmgs/route/CRouteManager.h"
#include "navdata/CWayPointManager.h"
#include "platform/Saturate.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>

namespace {

constexpr int32_t kCrzFlKey = 1;
constexpr int32_t kUpdateAtKey = 3;
constexpr int32_t kAccuracyKey = 6;
constexpr int32_t kConfirmKey = 9;
constexpr int32_t kBearingKey = 10;
constexpr int32_t kReportKey = 2;
constexpr int32_t kFixType = 20;
constexpr double kLowestAccuracy = 0.1;   // NM
constexpr double kHighestAccuracy = 99.0; // NM
constexpr int32_t kDeviationLimit = 9999; // ft
// A predicted T/C has to lie more than this below the entered cruise level before FlownLevel
// reports it; a difference of 50 ft or less keeps the crew's level.
constexpr double kLevelTolerance = 15.24;  // m (50 ft)
constexpr const char* kInvalidPlace = "Waypoint entered appears not to be valid in the Nav Data base";

const char* PhaseText(uint32_t phase)
{
    switch (phase) {
    case FmgsPhase::Preflight:
    case FmgsPhase::TakeOff:
    case FmgsPhase::Done:
        return "TO ";
    case FmgsPhase::Climb:
        return "CLB";
    case FmgsPhase::Cruise:
        return "CRZ";
    case FmgsPhase::Descent:
        return "DES";
    case FmgsPhase::Approach:
        return "APP";
    case FmgsPhase::GoAround:
        return "GA";
    default:
        return "";
    }
}

const char* PlaceName(const NavAidRecord& place)
{
    return place.Type == kFixType ? place.Name : place.Identifier;
}

} // namespace

ProgressPage::ProgressPage()
    : CMcduBasePage("%Z% McduPages QX5204:01 ProgressPage.cpp $Revision: 1.1 $", CMcduManagement::kHeaderIdent)
{
    // -1 marks an empty slot: SearchPlace reads slot 0 below zero as no match and slot 1 below
    // zero as a single match.
    std::fill(std::begin(candidates), std::end(candidates), -1);
}

// Zeroes both key tables, then gives one key a job: REPORT with its target page. Update runs this
// once, after its test of record, because the chooser is handed record here as well; tablesSet
// keeps it from running on every call.
void ProgressPage::InitLsk()
{
    std::fill(std::begin(fieldTypes), std::end(fieldTypes), 0);
    std::fill(std::begin(targets), std::end(targets), 0);
    fieldTypes[FieldTypeIndex(kReportKey)] = FieldGoToPageAlways;
    entryEnabled[kReportKey] = 1;
    targets[kReportKey] = kReportPageId;
    tablesSet = 1;
    chooser.Initialise(sharedRecord, side, record, navAidManager);
}

// Besides emptying the list this puts chosenId back to kNoChoice, the value that makes Update hand
// control to the chooser. SearchPlace starts with it, so a choice opened afterwards begins
// undecided instead of with an old answer.
void ProgressPage::ResetCandidates()
{
    std::fill(std::begin(candidates), std::end(candidates), -1);
    chosenId = CChooseNavAidPage::kNoChoice;
}

// CLR: the side's flag with a scratchpad copy, or for the field that allows it the flag alone.
bool ProgressPage::IsClrEntry(bool flagAlone) const
{
    if ((side != 0 && side != 1) || record->ClrPressed[side] == 0) {
        return false;
    }
    return scratchPad.Text[0] != '\0' || flagAlone;
}

void ProgressPage::ClearField()
{
    ResetCandidates();
    ResetClr();
}

// Runs one cycle and returns the page to show next. An open choice of duplicates takes the whole
// call; otherwise the page is drawn first, then the UPDATE AT, confirm and bearing entries are
// handled, then the page keys, CRZ FL and accuracy. What an entry changes is therefore seen on the
// next call.
int32_t ProgressPage::Update(int32_t key, const char* scratchpadText, int32_t pageId)
{
    if (record == nullptr) {
        return pageId;
    }
    if (tablesSet == 0) {
        InitLsk();
    }
    // While the choice is open the chooser gets the key and keyReleased is left alone. It was
    // cleared when the entry key opened the choice, so the key that picks a name cannot also act
    // on this page: a call with no key must come first.
    if (choicePending != 0 && chosenId == CChooseNavAidPage::kNoChoice) {
        chosenId = chooser.Update(key, navAidManager, candidates);
        return pageId;
    }
    if (choicePending != 0 && chosenId >= 0) {
        // Both references are bound before choiceForBearing is cleared, so the place still lands
        // in the field that asked. The valid flag is raised only after a successful read; a failed
        // one is logged and leaves the flag as it was.
        NavAidRecord& place = choiceForBearing != 0 ? bearingPlace : updatePlace;
        uint8_t& valid = choiceForBearing != 0 ? bearingPlaceValid : updatePlaceValid;
        choiceForBearing = 0;
        if (routeManager != nullptr && routeManager->GetNavDataById(chosenId, place)) {
            valid = 1;
        } else {
            LogText(kInvalidPlace);
        }
        choicePending = 0;
        chosenId = CChooseNavAidPage::kNoChoice;
        return pageId;
    }
    // Reached only with a negative answer other than kNoChoice. Unlike a stored choice, which
    // returns, this goes on and draws the page in the same call.
    if (choicePending != 0) {
        // The crew left DUPLICATE NAMES without a choice: the choice ends and nothing is stored.
        choicePending = 0;
        choiceForBearing = 0;
        chosenId = CChooseNavAidPage::kNoChoice;
    }
    const RoutePageInterface& r = *record;
    chooser.SetReferencePosition(r.HostInputs.AircraftLatitude, r.HostInputs.AircraftLongitude);
    ShowTitle();
    SendText(Item(" CRZ     OPT    REC MAX ", McduColourCode::White, 0, 0, 0, 1));
    SendText(Item("<REPORT", McduColourCode::White, 1, 1, 0));
    SendText(Item("  BRG / DIST", McduColourCode::White, 0, 3, 0, 1));
    SendText(Item("TO", McduColourCode::White, 1, 3, 13));
    SendText(Item(" PREDICTIVE", McduColourCode::White, 0, 4, 0, 1));
    SendText(Item("<GPS         GPS PRIMARY", McduColourCode::White, 1, 4, 0));
    SendText(Item("REQUIRED ACCUR ESTIMATED", McduColourCode::White, 0, 5, 0, 1));
    ShowData();
    if (CruiseFlEntered(r) != 0) {
        ComputeCruiseTemperature();
    }
    int32_t next = pageId;
    // A held key acts once, on the first call that sees it. These three entries come before
    // SetScratchPad and so read the text taken over on an earlier call, while CRZ FL and accuracy
    // further down read this call's text.
    if (keyReleased != 0) {
        if (key == kUpdateAtKey) {
            EnterUpdateAt();
        } else if (key == kConfirmKey) {
            ConfirmUpdate();
        } else if (key == kBearingKey) {
            EnterBearingPlace();
        }
    }
    // Follows the entries so that a place just stored gets its own figures before ShowBearing next
    // draws it, and runs on every drawn cycle so they follow the aircraft.
    UpdateBearing();
    SetScratchPad(scratchpadText);
    if (keyReleased != 0) {
        next = HandleKey(key, fields, targets, pageId);
        if (key == kCrzFlKey && scratchPad.Present != 0) {
            EnterCruiseFlightLevel(scratchPad.Text);
            if (routeManager != nullptr) {
                routeManager->UpdateToWayPointCrzAlt();
            }
        } else if (key == kAccuracyKey && scratchPad.Present != 0) {
            EnterRequiredAccuracy();
        }
    }
    keyReleased = key == 0 ? 1 : 0;
    return next;
}

// Masks the number, tests it and passes it on as text to the same routine as a typed CRZ FL. For
// example 0x10172 becomes 0x0172, which is 370, and enters "370"; 99 and 411 are dropped without a
// message.
void ProgressPage::EnterFcuFlightLevel(uint32_t level)
{
    const uint32_t flightLevel = level & 0xFFFFU;
    if (flightLevel < 100 || flightLevel > 410) {
        return;
    }
    char text[8];
    SafeSprintf(text, sizeof(text), "%3u", flightLevel);
    EnterCruiseFlightLevel(text);
}

// ---- Entries ----

bool ProgressPage::SearchPlace(const char* text, NavAidRecord& place, uint8_t& valid)
{
    // The list is emptied first because the tests below read it even when navAidManager is null
    // and no search ran.
    ResetCandidates();
    const EntryText name(text);
    if (navAidManager != nullptr) {
        navAidManager->SearchByName(name.Get(), candidates, CChooseNavAidPage::kCandidates);
    }
    if (candidates[0] < 0) {
        if (FindPlace(name.Get(), &place)) {
            valid = 1;
        } else {
            valid = 0;
            SendNotInDataBase(name.Get());
        }
        return false;
    }
    if (candidates[1] < 0) {
        if (routeManager != nullptr && routeManager->GetNavDataById(candidates[0], place)) {
            valid = 1;
            choicePending = 0;
        } else {
            valid = 0;
            SetHelpText(kInvalidPlace);
        }
        return false;
    }
    // With several matches the place and its flag are untouched. The caller opens the choice, and
    // an earlier bearing place stays in use until the crew pick another.
    return true;
}

// First of two steps: this only stores the place, and no update request reaches the record until
// ConfirmUpdate. The screen switches to CONFIRM UPDATE AT once updatePlaceValid is set.
void ProgressPage::EnterUpdateAt()
{
    if (IsClrEntry(false)) {
        choicePending = 0;
        updatePlaceValid = 0;
        ClearField();
        return;
    }
    // A place waiting for confirmation takes no new entry.
    if (updatePlaceValid != 0 || scratchPad.Text[0] == '\0') {
        return;
    }
    if (SearchPlace(scratchPad.Text, updatePlace, updatePlaceValid)) {
        choicePending = 1;
        choiceForBearing = 0;
    }
}

void ProgressPage::ConfirmUpdate()
{
    if (IsClrEntry(false)) {
        choicePending = 0;
        updatePlaceValid = 0;
        ClearField();
        return;
    }
    if (updatePlaceValid == 0) {
        return;
    }
    // The request flag and the position go into the record for its reader. Clearing
    // updatePlaceValid afterwards brings the UPDATE AT prompt back, so another press sends nothing
    // until a new place is stored.
    RoutePageInterface& r = *record;
    r.PositionUpdateRequest = 1;
    PositionUpdateLatitude(r) = updatePlace.Latitude;
    PositionUpdateLongitude(r) = updatePlace.Longitude;
    updatePlaceValid = 0;
}

void ProgressPage::EnterBearingPlace()
{
    if (IsClrEntry(true)) {
        choicePending = 0;
        choiceForBearing = 0;
        bearingPlaceValid = 0;
        ClearField();
        return;
    }
    if (scratchPad.Text[0] == '\0') {
        return;
    }
    if (SearchPlace(scratchPad.Text, bearingPlace, bearingPlaceValid)) {
        choicePending = 1;
        choiceForBearing = 1;
    }
}

void ProgressPage::EnterRequiredAccuracy()
{
    double value = 0.0;
    if (!GetDecimal(scratchPad.Text, &value)) {
        SetHelpText("Distance entry expected to be N.N,  eg 1.0 or 0.5");
        return;
    }
    // Written as a negated range test so that a NaN fails as well. Both ends are accepted: 0.1 and
    // 99.0 pass, 99.5 is refused, and a refused entry leaves the earlier value in the record.
    if (!(value >= kLowestAccuracy && value <= kHighestAccuracy)) {
        SetHelpText("Distance entry to between 0.1 and 99.0");
        SetColourMessage("OUT OF RANGE", McduMessageColour::White);
        return;
    }
    record->RequiredAccuracy = value;
    record->RequiredAccuracyEntered = 1;
}

void ProgressPage::UpdateBearing()
{
    // Without a valid place the last figures stay in bearing and distance; ShowBearing draws
    // dashes then, and users of GetBearing or GetDistance need IsBearingPlaceValid to tell.
    if (bearingPlaceValid == 0) {
        return;
    }
    const RoutePageInterface& r = *record;
    const GeoPosition aircraft{r.HostInputs.AircraftLongitude, r.HostInputs.AircraftLatitude, 0.0};
    const GeoPosition place{bearingPlace.Longitude, bearingPlace.Latitude, 0.0};
    distance = GreatCircleDistance(place, aircraft);
    bearing = GreatCircleCourse(aircraft, place);
}

// ---- Screen ----

void ProgressPage::ShowTitle()
{
    const RoutePageInterface& r = *record;
    SendTitle(Item(PhaseText(r.HostInputs.FlightPhase), McduColourCode::Green, 0, 0, 0));
    char number[sizeof(r.FlightNumberField.Text)];
    SafeCopy(number, r.FlightNumberField.Text, sizeof(number));
    AddToTitle(Item(number, McduColourCode::White, 0, 0, 14));
}

void ProgressPage::ShowData()
{
    if (record == nullptr) {
        return;
    }
    const uint32_t phase = record->HostInputs.FlightPhase;
    const bool descent = phase == FmgsPhase::Descent || phase == FmgsPhase::Approach;
    // Relies on preflight having the lowest phase value and done the highest. With a phase outside
    // that range only the bearing line is filled.
    if (phase >= FmgsPhase::Preflight && phase <= FmgsPhase::Done) {
        ShowFlightLevels(descent);
        if (!descent && phase != FmgsPhase::Cruise) {
            ShowUpdateAt();
        }
        ShowAccuracy();
        if (phase == FmgsPhase::Descent) {
            ShowVerticalDeviation();
        }
    }
    ShowBearing();
}

void ProgressPage::ShowFlightLevels(bool descent)
{
    const RoutePageInterface& r = *record;
    char text[8];
    if (descent) {
        SendText(Item("----    -----", McduColourCode::Cyan, 0, 0, 2));
    } else {
        const int32_t flown = FlownLevel();
        if (flown > 0) {
            SafeSprintf(text, sizeof(text), "FL%03d", flown);
        } else if (CruiseFlEntered(r) != 0) {
            SafeCopy(text, CruiseFlText(r), 7);
        } else {
            SafeCopy(text, "----", sizeof(text));
        }
        SendText(Item(text, McduColourCode::Cyan, 1, 0, 0));
        if (BlockFuelEntered(r) != 0) {
            SafeSprintf(text, sizeof(text), "FL%3d", r.OptimumFl);
        } else {
            SafeCopy(text, "----", sizeof(text));
        }
        SendText(Item(text, McduColourCode::Green, 1, 0, 8));
    }
    if (BlockFuelEntered(r) != 0) {
        SafeSprintf(text, sizeof(text), "FL%3d", r.RecMaxFl);
    } else {
        SafeCopy(text, "----", sizeof(text));
    }
    SendText(Item(text, McduColourCode::Magenta, 1, 0, 18));
}

// The level of T/C when the predictions fly below the entered cruise level (a plan too short for
// it, or a level above REC MAX), else 0: the page shows the level the aircraft will fly.
int32_t ProgressPage::FlownLevel() const
{
    if (routeManager == nullptr || CruiseFlEntered(*record) == 0) {
        return 0;
    }
    const int32_t slot = routeManager->GetTopOfClimbSlot();
    const CWayPoint* const toc = slot > 0 ? routeManager->GetWayPoint(slot) : nullptr;
    // The negated comparison also returns 0 for a NaN prediction. With FL370 entered (11277.6 m)
    // and a T/C predicted at 10058.4 m, the level counts as below and the result is 330.
    if (toc == nullptr || !(toc->GetPredAlt() < record->CruiseAltitude - kLevelTolerance)) {
        return 0;
    }
    return plat::SaturateToInt(std::round(toc->GetPredAlt() * kMetresToFeet / 100.0));
}

void ProgressPage::ShowUpdateAt()
{
    if (updatePlaceValid == 0) {
        SendText(Item("   UPDATE AT", McduColourCode::White, 0, 2, 0, 1));
        SendText(Item("*[     ]", McduColourCode::Cyan, 0, 2, 0));
        return;
    }
    SendText(Item("   CONFIRM UPDATE AT", McduColourCode::White, 0, 2, 0, 1));
    char latitude[kLatLongTextSize];
    char longitude[kLatLongTextSize];
    FormatLatLong(latitude, updatePlace.Latitude, 0);
    FormatLatLong(longitude, updatePlace.Longitude, 1);
    char text[kTextSize];
    SafeSprintf(text, sizeof(text), "%s/%s %s*", latitude, longitude, PlaceName(updatePlace));
    SendText(Item(text, McduColourCode::Green, 0, 2, 0));
}

void ProgressPage::ShowBearing()
{
    if (bearingPlaceValid == 0) {
        SendText(Item(" --- / ----", McduColourCode::Cyan, 0, 3, 0));
        SendText(Item("[     ]", McduColourCode::Cyan, 0, 3, 16));
        return;
    }
    char text[kTextSize];
    SafeSprintf(text, sizeof(text), "%d/%5.1f", plat::SaturateToInt(bearing * 180.0 / std::numbers::pi),
                distance * kMetresToNm);
    SendText(Item(text, McduColourCode::Green, 1, 3, 3));
    char name[8];
    SafeCopy(name, PlaceName(bearingPlace), sizeof(name));
    SendText(Item(name, McduColourCode::Green, 1, 3, 17));
}

void ProgressPage::ShowAccuracy()
{
    const RoutePageInterface& r = *record;
    char text[kTextSize];
    SafeSprintf(text, sizeof(text), "%3.1f", r.RequiredAccuracy);
    // Large figures mark a value the crew entered, small ones the value already in the record.
    SendText(Item(text, McduColourCode::Cyan, r.RequiredAccuracyEntered != 0 ? 1 : 0, 5, 0));
    SendText(Item("NM", McduColourCode::White, 0, 5, 4));
    char accuracy[sizeof(r.AccuracyText)];
    SafeCopy(accuracy, r.AccuracyText, sizeof(accuracy));
    SendText(Item(accuracy, McduColourCode::Green, 1, 5, 9));
    // The size of 5 cuts the text to four characters: 0.28 stays "0.28" and 12.34 becomes "12.3".
    SafeSprintf(text, 5, "%4.2f", r.EstimatedAccuracy);
    SendText(Item(text, McduColourCode::Green, 1, 5, 17));
    SendText(Item("NM", McduColourCode::White, 0, 5, 22));
}

void ProgressPage::ShowVerticalDeviation()
{
    const RoutePageInterface& r = *record;
    SendText(Item("VDEV ", McduColourCode::White, 0, 1, 10));
    char text[8];
    if (r.VerticalDeviationValid != 0) {
        const double feet = r.VerticalDeviation * kMetresToFeet;
        // Works in steps of 50 ft: 500 ft gives 500.5 / 50, so 10 steps and "+500". The first
        // clamp keeps a saturated step count from overflowing when multiplied by 50; the second
        // limits what is shown, so 12000 ft reads "+9999".
        const int64_t steps = plat::SaturateToInt<int64_t>((feet + 0.5) / 50.0);
        const int64_t rounded = std::clamp<int64_t>(steps, -kDeviationLimit, kDeviationLimit) * 50;
        // Signed, four wide: the blank flag of the traditional "%+ 4d" has no effect beside '+'.
        SafeSprintf(text, sizeof(text), "%+4d",
                    static_cast<int32_t>(std::clamp<int64_t>(rounded, -kDeviationLimit, kDeviationLimit)));
    } else {
        SafeCopy(text, "----", sizeof(text));
    }
    SendText(Item(text, McduColourCode::Cyan, 1, 1, 16));
    SendText(Item("FT", McduColourCode::White, 0, 1, 21));
}
