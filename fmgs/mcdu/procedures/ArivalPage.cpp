// The ARRIVAL page: the approach list.
#include "fmgs/mcdu/procedures/ArivalPage.h"

#include "base/numerics/Limit.h"
#include "base/record/McduRecords.h"
#include "base/text/TextFunctions.h"
#include "fmgs/mcdu/framework/McduEntryText.h"
#include "platform/Saturate.h"

#include <cmath>
#include <cstring>

namespace {

// Builds the list of approaches from the destination's runways and stores the one picked.
// ArrivalRunwayIndex in the record leads from a list entry to a runway, and rowTable leads from a
// screen row to a list entry. Update therefore fills the list on a fresh start, sets the scroll,
// draws the rows and only then looks at the key. A pick on the active plan goes on to the ILS
// check, which either requests the tuning or reports a mismatch with a manually tuned ILS.
constexpr int32_t kOwnId = 54;
constexpr int32_t kSecOwnId = 83;
constexpr int32_t kArrivalKind = 0;
constexpr int32_t kApproachItem = 0;
constexpr int32_t kTransitionItem = 3;
constexpr uint8_t kSmallLine = 1;
constexpr int32_t kIlsApproach = 1;
constexpr int32_t kRnavApproach = 3;
// A runway of this ILS frequency (MHz) or above also gets an RNAV approach.
constexpr double kRnavCopyFrequency = 107.0;
// A manually tuned ILS further off the approach's frequency than this (MHz) is another runway's.
constexpr double kMismatchFrequency = 0.5;
constexpr double kTunedFrequencyFloor = 100.0;
constexpr double kMinRunwayParameter = 0.1;
constexpr double kMaxRunwayParameter = 9.0;

} // namespace

ArivalPage::ArivalPage()
    : ArrivalTopPage("%Z% McduPages QX5121:01 ArivalPage.cpp $Revision: 1.1 $",
                     "%Z% McduPages QX5121:02 ArivalPage.h $Revision: 1.1 $")
{
}

void ArivalPage::ResetPage()
{
    approachCount = 0;
    for (int32_t& row : rowTable) {
        row = kNoSelection;
    }
    std::memset(approachText, 0, sizeof(approachText));
    if (record != nullptr) {
        for (const int32_t entry : {kApproachItem, 2, kTransitionItem}) {
            record->ArrivalProcedureNames[entry].Entered = 0;
            record->ArrivalProcedureNames[entry].Changed = 0;
        }
        record->ArrivalInserted.Inserted = 0;
    }
    ClearSelection();
}

uint32_t ArivalPage::Update(uint32_t key, const char* scratchpadText, uint32_t currentId)
{
    if (!HasPlan()) {
        return currentId;
    }
    const int32_t k = KeyOf(key);
    const bool fresh = StartCycle(kOwnId, kSecOwnId, true);
    Shared().SelectedStar = kNoSelection;
    Shared().SelectedTransition = kNoSelection;
    // The side is tested first because it indexes the array. Clearing the flag makes the reset run
    // once for each new destination.
    if ((side == 0 || side == 1) && record->NewDestinationApplied[side] != 0) {
        ResetPage();
        record->NewDestinationApplied[side] = 0;
    }
    ShowArrivalLabels();
    ShowArrivalTitle();
    ShowReturnPrompt();
    ShowArrivalPrompts();
    ShowArrivalSelections();
    ShowTransSelection();
    if (fresh) {
        LoadSelection(kArrivalKind, &record->ArrivalInserted);
        GetApproaches();
    }
    // Needs the count from GetApproaches, and has to come before ShowApproaches, which starts at
    // the first entry shown.
    SetUpScroll(k, 0, approachCount, kShownRows);
    ShowApproaches();
    SelectApproach(k);
    SetScratchPad(scratchpadText);
    return EndCycle(k, HandleArrivalPromptKeys(k, NextArrivalPage(k, static_cast<int32_t>(currentId))));
}

int32_t ArivalPage::GetApproaches()
{
    approachCount = 0;
    if (record == nullptr || runwayManager == nullptr) {
        return 0;
    }
    RoutePageInterface& r = *record;
    // Emptied first, so that entries beyond the new list do not keep runways of an earlier
    // destination.
    for (int32_t& index : r.ArrivalRunwayIndex) {
        index = kNoSelection;
    }
    const EntryText destination(r.DestinationIdent, sizeof(r.DestinationIdent));
    int32_t found[kFmgsArrivalRunways]{};
    const int32_t listed = runwayManager->GetRunwaysForAirport(destination.Get(), found, kFmgsArrivalRunways);
    int32_t runways = 0;
    int32_t ilsRunways[kFmgsArrivalRunways]{};
    int32_t ilsCount = 0;
    // The second bound keeps the loop inside found even if the reported count is larger than the
    // array.
    for (int32_t i = 0; i < listed && i < kFmgsArrivalRunways; ++i) {
        RunwayRecord runway{};
        if (!runwayManager->GetRunway(found[i], &runway)) {
            LogText("CDeparturePage::GetRunways -> Unable to acquire runway");
            // A runway that cannot be read is skipped without leaving a gap, since runways
            // advances only on success.
            continue;
        }
        r.ArrivalRunwayIndex[runways++] = found[i];
        // The test is strict: a runway at 109.5 gets a second entry, one at exactly 107.0 does
        // not.
        if (runway.IlsFrequency > kRnavCopyFrequency && ilsCount < kMaxApproaches) {
            ilsRunways[ilsCount++] = found[i];
        }
    }
    // Later copies replace one another in the last entry.
    for (int32_t copy = 0; copy < ilsCount; ++copy) {
        // The copies follow the runways: with four runways, two of them copied, entries 0 to 3 are
        // the runways, 4 and 5 the copies, and the count is 6. Copies that would go beyond index
        // kMaxApproaches share that slot, which the capped count below keeps out of the list.
        const int32_t entry = runways + copy < kMaxApproaches ? runways + copy : kMaxApproaches;
        r.ArrivalRunwayIndex[entry] = ilsRunways[copy];
    }
    approachCount = runways + ilsCount < kMaxApproaches ? runways + ilsCount : kMaxApproaches;
    r.NoApproach = approachCount < 1 ? 1 : 0;
    return approachCount;
}

void ArivalPage::ShowApproaches()
{
    SendText(Item(" APPR     AVAILBLE", McduColourCode::White, 0, kFirstListRow, 0, kSmallLine));
    const SelectionEntry& approach = record->ArrivalSelection[kApproachItem];
    const EntryText selected(approach.Name, kSelectionNameLength);
    const int32_t first = FirstShown();
    for (int32_t row = 0; row < kShownRows; ++row) {
        // Cleared before the lookup, so a row that stays blank cannot select what it showed in an
        // earlier cycle.
        rowTable[row] = kNoSelection;
        const int32_t entry = first + row;
        RunwayRecord runway{};
        if (entry >= approachCount || !GetArrivalRunway(entry, runway)) {
            continue;
        }
        ShowApproachLine(runway, approach.Active != 0 ? selected.Get() : nullptr, kFirstListRow + row);
        entryEnabled[kLsk3L + row] = 1;
        rowTable[row] = entry;
    }
}

void ArivalPage::SelectApproach(int32_t key)
{
    if (key < kLsk3L || key > kLsk5L) {
        return;
    }
    // Reads the row as just drawn: if the list is scrolled to entry 2, the second row holds entry
    // 3, and its key selects 3.
    const int32_t entry = rowTable[key - kLsk3L];
    RunwayRecord runway{};
    if (entry < 0 || !GetArrivalRunway(entry, runway)) {
        return;
    }
    RoutePageInterface& r = *record;
    // Has to be set before CheckApproachIls, which finds its runway through it.
    r.ChosenApproach = entry;
    entryEnabled[key] = 1;
    char name[sizeof(runway.Designator)];
    SafeCopy(name, runway.Designator, sizeof(name));
    const bool ils = runway.IlsFrequency > 1.0;
    // The width of 3 pads a short name on the left, so runway 09 gives "ILS 09" and the name stays
    // in the last three columns.
    SafeSprintf(approachText, sizeof(approachText), ils ? "ILS%3s" : "RNV%3s", name);
    r.IlsApproach = ils ? kIlsApproach : kRnavApproach;
    r.ApproachCourse = plat::SaturateToInt(runway.Course);
    SetArrivalText(kApproachItem, approachText);
    if (secondaryPlan == 0) {
        CheckApproachIls();
    }
    SelectItem(kArrivalKind, kApproachItem, approachText);
    // Kept within 0.1 to 9.0, so a runway value of 0 is stored as 0.1.
    r.ApproachRunwayParameter = Limit(kMinRunwayParameter, runway.TenthValue, kMaxRunwayParameter);
}

void ArivalPage::CheckApproachIls()
{
    RunwayRecord runway{};
    if (!HasPlan() || !GetArrivalRunway(record->ChosenApproach, runway)) {
        return;
    }
    // Stands before the exits below, so a runway without an ILS and a mismatch pass through it
    // too.
    ClearApproachTuning();
    if (runway.IlsFrequency < 1.0) {
        ilsApproach = 0;
        return;
    }
    ilsApproach = 1;
    const IlsGroup& tuned = record->Ils;
    if (tuned.IlsManual != 0) {
        const EntryText ident(tuned.IlsIdent, sizeof(tuned.IlsIdent));
        char trimmed[kEntryTextSize];
        SafeCopy(trimmed, ident.Get(), sizeof(trimmed));
        RemoveSpaces(trimmed);
        char runwayIdent[sizeof(runway.IlsIdentifier)];
        SafeCopy(runwayIdent, runway.IlsIdentifier, sizeof(runwayIdent));
        // Frequencies decide only when the manual ident has fewer than two characters: 110.3
        // against 109.5 differs by 0.8 and is a mismatch, 109.9 differs by 0.4 and passes. With a
        // longer ident only the idents are compared.
        const bool otherFrequency = std::strlen(trimmed) < 2 && tuned.IlsFrequency > kTunedFrequencyFloor &&
                                    std::fabs(tuned.IlsFrequency - runway.IlsFrequency) > kMismatchFrequency;
        const bool otherIdent = std::strlen(trimmed) >= 2 && !IsEqualIgnoringSpaces(trimmed, runwayIdent);
        if (otherFrequency || otherIdent) {
            SetColourMessage("RNWY MISMATCH", McduMessageColour::White);
            // Leaves without a tuning request, with ilsApproach already set to 1.
            return;
        }
    }
    const int32_t index = record->ArrivalRunwayIndex[record->ChosenApproach];
    IlsGroup request{};
    request.IlsRunwayId = index;
    request.IlsTuned = 1;
    request.IlsManual = 0;
    SafeCopy(request.IlsIdent, EntryText(runway.IlsIdentifier, sizeof(runway.IlsIdentifier)).Get(),
             sizeof(request.IlsIdent));
    request.IlsFrequency = runway.IlsFrequency;
    // The request starts zeroed, so the departure runway has to be carried over or it would be
    // sent as 0.
    request.DepartureIlsRunway = tuned.DepartureIlsRunway;
    request.ArrivalIlsRunway = index;
    request.IlsCourse = plat::SaturateRound<uint16_t>(GetMagneticCourse(runway));
    SetApproachTuning(request);
}
