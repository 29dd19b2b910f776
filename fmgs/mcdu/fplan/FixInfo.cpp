// The FIX INFO page: the cycle, the reference fix and radial entries, the search results, the
// crossing predictions and their display, the insertions and the navigation-display items.
#include "fmgs/mcdu/fplan/FixInfo.h"

#include "base/numerics/GreatCircle.h"
#include "base/record/McduRecords.h"
#include "base/numerics/Limit.h"
#include "base/text/TextFunctions.h"
#include "fmgs/route/CBkgTask.h"
#include "fmgs/route/CRouteManager.h"
#include "fmgs/route/CWayPoint.h"
#include "navdata/CWayPointManager.h"
#include "platform/Saturate.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

constexpr int32_t kReferenceKey = 1;    // L1
constexpr int32_t kFirstRadialKey = 2;  // L2 to L4
constexpr int32_t kAbeamKey = 5;        // L5
// The radials use rows 1 to 3, so the abeam line takes the row after them.
constexpr int32_t kAbeamRow = 4;
constexpr int32_t kDescentPhase = 4;    // the waypoint phase of the descent
constexpr int32_t kApproachPhase = 5;
// Outside the range of -90 to 90 degrees, so it can never be mistaken for a computed position.
constexpr double kNoAbeamLatitude = -99.0;
constexpr double kHighestAltitude = 100000.0;  // m
// PredictCrossing divides by the speed; this floor keeps zero and near-zero speeds out of the
// division.
constexpr double kLowestSpeed = 1.0;           // m/s
constexpr double kShortestDistance = 1.0;      // m
constexpr int32_t kNameLetters = 3;             // of the reference ident, in a crossing's name
constexpr char kNoValue[] = "----";
constexpr char kNoReference[] = "@@@@@@@";

} // namespace

FixInfo::FixInfo()
    : CMcduBasePage("%Z% McduPages QX5106:01 FixInfoPage.cpp $Revision: 1.1 $",
                    "%Z% McduPages QX5106:02 FixInfoPage.h $Revision: 1.1 $")
{
    // The member initialiser leaves zeros, and 0 is a real database id, so the list has to be
    // filled with -1 to read as empty.
    std::fill(std::begin(candidates), std::end(candidates), -1);
}

// Clears only the page's own flags, for both sub-pages. The record's FIX INFO blocks, the display
// items, the current sub-page and tablesSet stay as they are.
void FixInfo::ResetPage()
{
    chosenCandidate = CChooseNavAidPage::kNoChoice;
    keyReleased = 1;
    chooserOpen = 0;
    std::memset(abeamFound, 0, sizeof(abeamFound));
    std::memset(radialFound, 0, sizeof(radialFound));
    std::memset(crossingInserted, 0, sizeof(crossingInserted));
    std::memset(abeamInserted, 0, sizeof(abeamInserted));
    std::memset(radialSet, 0, sizeof(radialSet));
}

// Runs from Update while tablesSet is 0. It closes an open chooser and hands it the record and the
// navaid database, which RunChooser relies on; the found, set and inserted flags are left alone.
void FixInfo::InitLsk()
{
    ClearKeyTables();
    std::fill(std::begin(fields), std::end(fields), McduFieldRef{});
    chosenCandidate = CChooseNavAidPage::kNoChoice;
    keyReleased = 1;
    chooserOpen = 0;
    tablesSet = 1;
    chooser.Initialise(sharedRecord, side, record, navAidManager);
}

// One cycle: draw from the state left by the last cycle, collect search results, then act on the
// key. The page never leaves by itself, so every path returns currentId.
uint32_t FixInfo::Update(uint32_t key, const char* scratchpadText, uint32_t currentId)
{
    if (!CanRun() || navAidManager == nullptr) {
        return currentId;
    }
    const int32_t k = KeyOf(key);
    if (tablesSet == 0) {
        InitLsk();
    }
    // Coming from another page starts at sub-page 1/2; while the page stays up, the chosen
    // sub-page is kept.
    if (GetPreviousPageId() != kOwnId) {
        subPage = 0;
    }
    // An open chooser owns the whole cycle. keyReleased stays 0 from the press that opened it, so
    // a key still held when the chooser closes does nothing here until it is released.
    if (chooserOpen != 0 && chosenCandidate == CChooseNavAidPage::kNoChoice) {
        RunChooser(k);
        return currentId;
    }
    // Refreshed each cycle, so the chooser has the current aircraft position as soon as it opens.
    chooser.SetReferencePosition(record->HostInputs.AircraftLatitude, record->HostInputs.AircraftLongitude);
    SendTitleAt(4, Item(subPage == 0 ? "FIX INFO     1/2" : "FIX INFO     2/2", McduColourCode::White, 0, 0, 0));
    SendPageArrow(subPage == 0 ? 1 : 0, McduColourCode::White);
    // Whole lines: the table clears what the cycle before drew (a star, a row no longer shown).
    static constexpr char kLabels[kLskCount][kTextSize] = {
        " REF FIX                ", "                        ", "                        ", "                        ",
        "                        ", "                        ", "                        ", "                        ",
        "                        ", "                        ", "                        ", "                        ",
    };
    SendLabels(kLabels, McduColourCode::White);
    // Drawing comes before DoCalculations, so a radial result collected in this cycle gets its
    // star in the next one. It also renews the Valid flags that the insertion keys below test.
    ShowData();
    DoCalculations();
    SetScratchPad(scratchpadText);
    if (keyReleased != 0) {
        if (k == kReferenceKey) {
            EnterReferenceFix();
        } else if (k >= kFirstRadialKey && k < kFirstRadialKey + kRadials) {
            // Turns the key into a radial index: L2 gives 0, L3 gives 1 and L4 gives 2.
            EnterRadial(k - kFirstRadialKey);
        } else if (k == kAbeamKey) {
            InsertAbeamPoint();
        } else if (k == kSlewLeft && subPage == 1) {
            subPage = 0;
        } else if (k == kSlewRight && subPage == 0) {
            subPage = 1;
        }
    }
    // Only a cycle without a key arms the next press, so a held key enters or inserts once.
    keyReleased = k == 0 ? 1 : 0;
    return currentId;
}

// Database ids start at 0 (navaid 0 is a real record): -1 keeps the chooser open, RETURN (-2) and
// any other negative answer close it without a reference fix.
bool FixInfo::RunChooser(int32_t key)
{
    const int32_t chosen = chooser.Update(key, navAidManager, candidates);
    if (chosen == CChooseNavAidPage::kNoChoice) {
        return true;
    }
    chooserOpen = 0;
    if (chosen >= 0) {
        chosenCandidate = chosen;
        // The ident was stored in the block before the search, so only the id and the position are
        // still to be filled in.
        SetReferenceFix(chosen);
    }
    return false;
}

// RefIdent may use all its bytes without a terminator. The copy is bounded by the field's size,
// and the output is one byte longer and zeroed first, so the result is always terminated.
void FixInfo::ReferenceIdent(char (&ident)[sizeof(FixInfoBlock::RefIdent) + 1]) const
{
    std::memset(ident, 0, sizeof(ident));
    const FixInfoBlock& block = Block();
    std::memcpy(ident, block.RefIdent, strnlen(block.RefIdent, sizeof(block.RefIdent)));
}

// ---- Reference fix ----

void FixInfo::EnterReferenceFix()
{
    if (scratchPad.Present == 0) {
        return;
    }
    FixInfoBlock& block = Block();
    // CLR on the reference line clears the whole sub-page, radials included, not just the ident.
    if (IsClr(scratchPad.Text)) {
        ClearSubPage();
        return;
    }
    AirportRecord airport{};
    // Airports are tried first, so an ident known both as an airport and as a navaid is taken as
    // the airport.
    if (airportDatabase.GetAirport(scratchPad.Text, &airport)) {
        block.RefLat = airport.Latitude;
        block.RefLong = airport.Longitude;
        SafeCopy(block.RefIdent, scratchPad.Text, sizeof(block.RefIdent));
        block.RefId = kAirportRefId;
        // The position must already be in the block here, because SetReferenceFix looks up no
        // coordinates for the airport id.
        SetReferenceFix(kAirportRefId);
        ResetReferenceItem();
        return;
    }
    SafeCopy(block.RefIdent, scratchPad.Text, sizeof(block.RefIdent));
    // Old results must go first: the tests below tell none, one or several matches from where the
    // first -1 stands.
    std::fill(std::begin(candidates), std::end(candidates), -1);
    navAidManager->SearchByName(scratchPad.Text, candidates, CChooseNavAidPage::kCandidates);
    if (candidates[0] == -1) {
        SendNotInDataBase(scratchPad.Text);
        return;
    }
    // A single match is used at once. With two or more, the reference is set only after the
    // pilot's choice, in RunChooser.
    if (candidates[1] == -1) {
        SetReferenceFix(candidates[0]);
    } else {
        chooserOpen = 1;
        chosenCandidate = CChooseNavAidPage::kNoChoice;
    }
    ResetReferenceItem();
}

// Works on the current sub-page only; the other one keeps its fix, radials and flags. With RefSet
// at 0, ShowData stops after the reference line.
void FixInfo::ClearSubPage()
{
    FixInfoBlock& block = Block();
    chosenCandidate = CChooseNavAidPage::kNoChoice;
    chooserOpen = 0;
    abeamFound[subPage] = 0;
    abeamInserted[subPage] = 0;
    for (int32_t radial = 0; radial < kRadials; ++radial) {
        radialFound[subPage][radial] = 0;
        radialSet[subPage][radial] = 0;
        crossingInserted[subPage][radial] = 0;
        // The radial lines live in the record's display table, so each must be switched off there
        // as well as in the page's flags.
        RadialItem(radial).Item.Radial.Shown = 0;
    }
    block.RefSet = 0;
    std::memset(block.RefIdent, 0, sizeof(block.RefIdent));
}

// Makes the fix current and starts its abeam search by setting the state word to requested. An
// airport's coordinates must be in the block beforehand; a navaid's are read here by id, and if
// that read fails no search is requested.
void FixInfo::SetReferenceFix(int32_t id)
{
    FixInfoBlock& block = Block();
    block.RefId = id;
    block.RefSet = 1;
    // Marks the abeam point as not computed, so the position found for the former fix does not
    // pass for the new one's.
    block.AbeamPoint.Latitude = kNoAbeamLatitude;
    if (id == kAirportRefId) {
        block.AbeamState = CBkgTask::kRequested;
    } else {
        NavAidRecord fix{};
        if (navAidManager->GetById(id, &fix)) {
            block.RefLat = fix.Latitude;
            block.RefLong = fix.Longitude;
            block.AbeamState = CBkgTask::kRequested;
        } else {
            block.AbeamState = CBkgTask::kIdle;
        }
    }
    // A new fix has a new abeam point, which may be inserted again and is predicted from its leg
    // until then.
    abeamInserted[subPage] = 0;
}

// Wipes the entry, including Shown and the ids of inserted waypoints, and restores only its index,
// 1 or 2. Shown stays 0 until an insertion calls FillReferenceItem.
void FixInfo::ResetReferenceItem()
{
    PseudoWayPointEntry& item = ReferenceItem();
    std::memset(&item, 0, sizeof(item));
    item.Kind = static_cast<uint8_t>(ReferenceItemIndex(subPage));
}

// ---- Radials ----

void FixInfo::EnterRadial(int32_t radial)
{
    FixInfoBlock& block = Block();
    // CLR must be tested before the empty-scratchpad and number tests, which would otherwise treat
    // the text as an entry.
    if (IsClr(scratchPad.Text)) {
        radialSet[subPage][radial] = 0;
        radialFound[subPage][radial] = 0;
        crossingInserted[subPage][radial] = 0;
        RadialItem(radial).Item.Radial.Shown = 0;
        return;
    }
    // With nothing typed the key means insert, and only a crossing with a valid prediction is
    // accepted.
    if (scratchPad.Present == 0) {
        if (block.Radial[radial].Valid != 0) {
            InsertRadialCrossing(radial);
        }
        return;
    }
    // Text that is not a number reads as 0; 0 and values above 360 are ignored without a message.
    int32_t value = 0;
    if (!GetIntegerField(scratchPad.Text, &value, 0) || value < 1 || value > 360) {
        return;
    }
    block.RadialEntered[radial] = value;
    // A new value replaces the old radial: its star is withheld until the new search reports, and
    // its crossing may be inserted again.
    radialSet[subPage][radial] = 1;
    radialFound[subPage][radial] = 0;
    crossingInserted[subPage][radial] = 0;
    int32_t magnetic = 0;
    if (!GetRadial(scratchPad.Text, &magnetic)) {
        return;
    }
    // The pilot enters a magnetic radial, while the search and the display line work with true
    // bearings. The conversion is made for the position of the reference fix.
    const double trueRadial = terrain.MagneticToTrue(magnetic, block.RefLat, block.RefLong);
    block.RadialState[radial] = CBkgTask::kRequested;
    // The whole-number bearing goes into the waypoint's name; Bearing below keeps the fraction.
    block.RadialTrue[radial] = plat::SaturateToInt(trueRadial);
    block.Radial[radial].Bearing = trueRadial;

    PseudoRadialLine& line = RadialItem(radial).Item.Radial;
    RadialItem(radial).Kind = static_cast<uint8_t>(RadialItemIndex(subPage, radial));
    line.Shown = 1;
    // The display item carries the radial as typed, not the true bearing used for the line's end
    // point.
    line.EnteredRadial = value;
    line.ReferenceLongitude = static_cast<float>(block.RefLong);
    line.ReferenceLatitude = static_cast<float>(block.RefLat);
    char ident[sizeof(block.RefIdent) + 1];
    ReferenceIdent(ident);
    std::memset(line.Ident, 0, sizeof(line.Ident));
    // Copies no more than the field holds; an ident that fills it has no terminator, so readers
    // must bound their reads.
    std::memcpy(line.Ident, ident, strnlen(ident, sizeof(line.Ident)));
    line.reserved11 = 0;
    GeoPoint end{};
    // GeoPoint takes the longitude first. The line runs 100000 m, about 54 NM, from the fix along
    // the true radial.
    if (PositionFromCourseAndDistance(GeoPoint{block.RefLong, block.RefLat}, trueRadial, kRadialLineLength, end)) {
        line.EndLongitude = static_cast<float>(end.Longitude);
        line.EndLatitude = static_cast<float>(end.Latitude);
    }
}

// Adds a computed waypoint behind the leg's waypoint. The new point takes its speed from that
// waypoint, and its position and altitude from the caller's prediction. Every failure returns -1,
// which callers must test before storing the id.
int32_t FixInfo::InsertCrossing(int32_t legId, const char* name, const FixInfoPoint& at, double altitude)
{
    CWayPoint* const leg = routeManager->AcquireWayPoint(legId);
    if (leg == nullptr) {
        return -1;
    }
    CRouteManager::NamedPointEntry entry{};
    SafeCopy(entry.Ident, name, sizeof(entry.Ident));
    entry.Latitude = at.Latitude;
    entry.Longitude = at.Longitude;
    entry.TargetSpeed = leg->GetTgtVtas();
    entry.TargetAltitude = altitude;
    // A leg waypoint in slot 6 puts the crossing in slot 7.
    const int32_t slot = leg->GetSlot() + 1;
    if (routeManager->InsertComputedWayPoint(slot, entry) < 0) {
        return -1;
    }
    waypoint inserted{};
    // The insertion call gives no unique id to keep, so the slot is read back to obtain it. Later
    // cycles find the waypoint by this id, since slots shift as the plan changes.
    return routeManager->GetWayPointData(slot, inserted) ? inserted.unique_id : -1;
}

// Cuts the ident to three characters so that the name fits its 10 bytes: TOUX with 45 gives
// TOU045, and the abeam format gives ABTOU. The abeam format has no place for the number, so its
// caller passes 0.
void FixInfo::CrossingName(char (&name)[kCrossingNameSize], const char* format, int32_t number) const
{
    char ident[sizeof(FixInfoBlock::RefIdent) + 1];
    ReferenceIdent(ident);
    ident[kNameLetters] = '\0';
    SafeSprintf(name, sizeof(name), format, ident, number);
}

// Inserts each crossing at most once. The flag is set only after success, so a failed insertion
// can be tried again with the next press.
void FixInfo::InsertRadialCrossing(int32_t radial)
{
    FixInfoBlock& block = Block();
    if (crossingInserted[subPage][radial] != 0) {
        return;
    }
    char name[kCrossingNameSize];
    CrossingName(name, "%s%03d", block.RadialTrue[radial]);
    const int32_t id = InsertCrossing(block.Radial[radial].LegWayPointId, name, block.RadialPoint[radial],
                                      block.Radial[radial].Alt);
    if (id < 0) {
        return;
    }
    // The id and the flag belong together: once the flag is set, PredictCrossing looks the
    // waypoint up by this id instead of using the leg.
    block.Radial[radial].InsertedId = id;
    crossingInserted[subPage][radial] = 1;
    FillReferenceItem();
    ReferenceItem().Item.Reference.RadialWayPointIds[radial] = static_cast<uint16_t>(id);
}

// Needs a valid prediction, which ShowData renewed earlier in the same cycle, and refuses a second
// insertion until the fix is set again or cleared.
void FixInfo::InsertAbeamPoint()
{
    FixInfoBlock& block = Block();
    if (block.Abeam.Valid == 0 || abeamInserted[subPage] != 0) {
        return;
    }
    char name[kCrossingNameSize];
    CrossingName(name, "AB%s", 0);
    const int32_t id = InsertCrossing(block.Abeam.LegWayPointId, name, block.AbeamPoint, block.Abeam.Alt);
    if (id < 0) {
        return;
    }
    block.Abeam.InsertedId = id;
    abeamInserted[subPage] = 1;
    // Fills in the fix itself; the line after it adds the inserted waypoint's id, which
    // FillReferenceItem does not touch.
    FillReferenceItem();
    ReferenceItem().Item.Reference.AbeamWayPointId = static_cast<uint16_t>(id);
}

// Leaves the stored waypoint ids alone, so those from earlier insertions remain when another
// crossing is added. ResetReferenceItem is what clears them.
void FixInfo::FillReferenceItem()
{
    const FixInfoBlock& block = Block();
    PseudoWayPointEntry& entry = ReferenceItem();
    PseudoReferencePoint& point = entry.Item.Reference;
    entry.Kind = static_cast<uint8_t>(ReferenceItemIndex(subPage));
    point.Shown = 1;
    point.Latitude = static_cast<float>(block.RefLat);
    point.Longitude = static_cast<float>(block.RefLong);
    // Airports (-1000) and anything below the database ids are drawn with the airport symbol.
    const int32_t type = block.RefId >= -999 ? navAidManager->GetTypeById(block.RefId) : kAirportNavaidType;
    point.NavaidType = static_cast<uint8_t>(type);
    char ident[sizeof(block.RefIdent) + 1];
    ReferenceIdent(ident);
    std::memset(point.Ident, 0, sizeof(point.Ident));
    std::memcpy(point.Ident, ident, strnlen(ident, sizeof(point.Ident)));
}

// ---- Results and predictions ----

void FixInfo::DoCalculations()
{
    // The result words are in the record, so without it there is nothing to collect.
    if (record == nullptr) {
        return;
    }
    FixInfoBlock& block = Block();
    // Consumes a finished search once. A failed state of 4 shows the message, clears the flag and
    // becomes 5; the next cycle sees 5 and does not repeat the message. A state of requested
    // passes through untouched.
    const auto take = [this](int32_t& state, uint8_t& found) {
        if (state == CBkgTask::kFound) {
            found = 1;
            state = CBkgTask::kIdle;
        } else if (state == CBkgTask::kFailed) {
            SetMessage("NO INTERSECTION FOUND");
            found = 0;
            state = CBkgTask::kIdle;
        }
    };
    // Only the current sub-page is collected. Results for the other wait in its block until it is
    // shown, so each lands in the flags of its own sub-page.
    take(block.AbeamState, abeamFound[subPage]);
    for (int32_t radial = 0; radial < kRadials; ++radial) {
        take(block.RadialState[radial], radialFound[subPage][radial]);
    }
}

// Renews time, distance and altitude each cycle. An inserted crossing is a waypoint with
// predictions of its own, which are copied. Otherwise the values are extrapolated from the leg's
// waypoint over the distance to the crossing. Valid is 0 whenever no prediction can be made.
void FixInfo::PredictCrossing(FixInfoCrossing& crossing, bool inserted)
{
    CWayPoint* const point = routeManager->AcquireWayPoint(inserted ? crossing.InsertedId : crossing.LegWayPointId);
    const double speed = point != nullptr ? point->GetTgtVtas() : 0.0;
    // Written as a negated comparison so that a speed that is not a number is rejected too.
    if (point == nullptr || !(speed >= kLowestSpeed)) {
        crossing.Valid = 0;
        return;
    }
    if (inserted) {
        crossing.Time = point->GetEta();
        crossing.Dtg = point->GetDistToGo();
        crossing.Alt = point->GetPredAlt();
        crossing.Valid = 1;
        return;
    }
    if (!(crossing.Distance >= kShortestDistance)) {
        crossing.Valid = 0;
        return;
    }
    // 20000 m at 200 m/s gives 100 s. With a vertical speed of -5 m/s and a predicted altitude of
    // 3000 m at the waypoint, the altitude becomes 2500 m.
    const int32_t dt = plat::SaturateToInt(crossing.Distance / speed);
    const double altitude = dt * point->GetVertSpeed() + point->GetPredAlt();
    // The target altitude bounds the extrapolation from the side being approached: a floor in
    // descent, a ceiling in other phases. With a descent target of 2600 m, the 2500 m above
    // becomes 2600 m.
    crossing.Alt = point->GetPhase() == kDescentPhase ? Limit(point->GetTgtAlt(), altitude, kHighestAltitude)
                                                      : Limit(0.0, altitude, point->GetTgtAlt());
    crossing.Time = plat::SaturatingAdd(point->GetEta(), dt);
    // The crossing lies beyond the leg's waypoint, so its distance is added to that waypoint's
    // distance to go.
    crossing.Dtg = point->GetDistToGo() + crossing.Distance;
    crossing.Phase = point->GetPhase();
    crossing.Valid = 1;
}

// ---- Display ----

void FixInfo::ShowData()
{
    if (record == nullptr || routeManager == nullptr) {
        return;
    }
    FixInfoBlock& block = Block();
    McduTextItem reference = Item("", McduColourCode::Green, 1, 0, 0);
    if (block.RefSet != 0) {
        FmgsTextField field{};
        field.Entered = block.RefSet;
        SafeCopy(field.Text, block.RefIdent, sizeof(field.Text));
        SendTextEntry(&field, reference, kNoReference);
        // SendTextEntry works on the local field, so its Entered flag is taken back into the
        // block. This is why RefSet is tested again below.
        block.RefSet = field.Entered;
    } else {
        SafeCopy(reference.Text, kNoReference, sizeof(reference.Text));
        SendText(reference);
    }
    if (block.RefSet == 0) {
        return;
    }
    SendText(Item(" RADIAL   UTC  DTG  ALT", McduColourCode::White, 0, 1, 0, 1));

    // The prediction must come first: the star and the values drawn below depend on the Valid flag
    // it sets.
    PredictCrossing(block.Abeam, abeamInserted[subPage] != 0);
    SendText(Item("ABEAM", McduColourCode::White, 0, kAbeamRow, 1, 1));
    SendText(Item("090", McduColourCode::Green, 1, kAbeamRow, 1));
    if (block.Abeam.Valid != 0 && abeamInserted[subPage] == 0) {
        SendText(Item("*", McduColourCode::Cyan, 1, kAbeamRow, 0));
    }
    ShowCrossing(kAbeamRow, block.Abeam);

    // All radials are predicted before any row is drawn, since the second and third rows also read
    // the Valid flag of the radial above.
    for (int32_t radial = 0; radial < kRadials; ++radial) {
        PredictCrossing(block.Radial[radial], crossingInserted[subPage][radial] != 0);
    }
    for (int32_t radial = 0; radial < kRadials; ++radial) {
        ShowRadialRow(radial);
    }
}

void FixInfo::ShowRadialRow(int32_t radial)
{
    const FixInfoBlock& block = Block();
    const int32_t row = radial + 1;
    // Entry fields open one after another: with only the first radial set, row 2 offers brackets
    // and row 3 stays blank. A row whose display line is still on is drawn as well.
    const bool drawn = radial == 0 || radialSet[subPage][radial - 1] != 0 || RadialItem(radial).Item.Radial.Shown != 0;
    if (drawn) {
        if (radialSet[subPage][radial] != 0) {
            McduTextItem value = Item("", McduColourCode::Cyan, 1, row, 1);
            SendFormatted(value, "%3d", block.RadialEntered[radial]);
            // The star offers the insertion, so it needs a finished search and disappears once the
            // crossing is in the plan.
            if (radialFound[subPage][radial] != 0 && crossingInserted[subPage][radial] == 0) {
                SendText(Item("*", McduColourCode::Cyan, 1, row, 0));
            }
        } else {
            SendText(Item("[  ]", McduColourCode::Cyan, 1, row, 1));
        }
    }
    // The first row always has its prediction columns, dashes included; a later one gets them only
    // when the crossing above is valid.
    if (radial == 0 || block.Radial[radial - 1].Valid != 0) {
        ShowCrossing(row, block.Radial[radial]);
    }
}

// Writes time, distance and altitude at columns 9, 14 and 19. An invalid crossing still writes
// dashes to all three.
void FixInfo::ShowCrossing(int32_t row, const FixInfoCrossing& crossing)
{
    const bool valid = crossing.Valid != 0;
    McduTextItem time = Item(valid ? FormatHoursMinutes(crossing.Time) : kNoValue, McduColourCode::Green, 0, row, 9);
    SendText(time);
    McduTextItem distance = Item(kNoValue, McduColourCode::Green, 0, row, 14);
    McduTextItem altitude = Item(kNoValue, McduColourCode::Green, 0, row, 19);
    if (!valid) {
        SendText(distance);
        SendText(altitude);
        return;
    }
    // A prediction that is no number shows as none, not as 0.
    if (std::isfinite(crossing.Dtg)) {
        // Dtg is held in metres and shown in whole nautical miles: 185200 m appears as 100.
        SendFormatted(distance, "%4d", plat::SaturateToInt(crossing.Dtg * kMetresToNm));
    } else {
        SendText(distance);
    }
    // Phases 4 and 5 use the approach transition altitude, every other phase the take-off one.
    const double transition = crossing.Phase == kDescentPhase || crossing.Phase == kApproachPhase
                                  ? record->ApproachTransitionAltitude
                                  : record->TakeOffTransitionAltitude;
    FormatAltitude(altitude.Text, sizeof(altitude.Text), crossing.Alt, transition);
    SendText(altitude);
}
