// EQUI-TIME POINT: the references, the values from the aircraft and from the point.
#include "fmgs/mcdu/data/CEquiTimePointPage.h"

#include "base/record/McduRecords.h"
#include "base/text/TextFunctions.h"
#include "fmgs/mcdu/framework/McduEntryText.h"
#include "fmgs/mcdu/manager/CMcduManagement.h"
#include "fmgs/route/CRouteManager.h"
#include "platform/Saturate.h"

namespace {

constexpr int32_t kFirstReferenceKey = 1;   // LSK 1L
constexpr int32_t kSecondReferenceKey = 3;  // LSK 3L
// Rows count from 0, so 5 is the bottom one. References take rows 0 and 2, the values from the
// point rows 1 and 3.
constexpr int32_t kPointRow = 5;
constexpr int32_t kLocationRow = 4;

// Two strings per row, the heading line first: index 0 heads row 0 and index 10 heads row 5. BRG,
// DIST and UTC stand over columns 8, 14 and 19 of ShowValues, so headings and values must be moved
// together.
const char kLabels[CMcduBasePage::kLskCount][CMcduBasePage::kTextSize] = {
    "A/C TO  BRG   DIST  UTC ", "                        ", "                        ", "                        ",
    "                        ", "                        ", "                        ", "                        ",
    "                        ", "                        ", "              DIST  UTC ", "                        ",
};

} // namespace

CEquiTimePointPage::CEquiTimePointPage()
    : CMcduBasePage("%Z% McduPages QX5247:01 EquiTimePointPage.cpp $Revision: 1.1 $", CMcduManagement::kHeaderIdent)
{
}

void CEquiTimePointPage::ShowTitle()
{
    SendTitle(Item("EQUI-TIME POINT", McduColourCode::White, 1, 0, 0));
}

void CEquiTimePointPage::ShowLabels()
{
    SendLabels(kLabels, McduColourCode::White);
}

// Reads record unchecked; it is reached through ShowData, which returns early when record is null.
bool CEquiTimePointPage::IsCruise() const
{
    return record->HostInputs.FlightPhase == FmgsPhase::Cruise;
}

// All checks come before the first write to the record, so a refused entry leaves both references
// and a point already found as they were.
void CEquiTimePointPage::UpdateRef(int32_t reference, const char* entry)
{
    if (reference != 0 && reference != 1) {
        Log("CEquiTimePointPage::UpdateRef -> Not valid Index %d ", reference);
        return;
    }
    const EntryText t(entry);
    if (t.Length() == 0) {
        Log("CEquiTimePointPage::UpdateRef -> Not valid entry %s ", t.Get());
        return;
    }
    if (record == nullptr || routeManager == nullptr) {
        return;
    }
    const int32_t slot = routeManager->FindSlotByName(t.Get());
    if (slot < 0) {
        FormatHelpText("Waypoint %s not in flight plan", t.Get());
        return;
    }
    // The second reference may share the first one's slot but not lie before it: with reference 0
    // at slot 5, slot 4 is refused while 5 and 6 pass.
    if (reference == 1 && slot < record->EtpReferences[0].Slot) {
        FormatHelpText("Waypoint %s behind Ref 1 ", t.Get());
        return;
    }
    record->EtpRemoved = 0;
    // Valid is cleared before the change and not set again in this method, so the test further
    // down passes only if SetReferenceWaypoint has marked the new reference valid.
    record->EtpReferences[reference].Valid = 0;
    routeManager->RemoveEtp();
    record->EtpReferences[reference].Slot = slot;
    routeManager->SetReferenceWaypoint(t.Get(), reference);
    if (record->EtpReferences[0].Valid != 0 && record->EtpReferences[1].Valid != 0) {
        routeManager->EstimateEtpDistance();
        if (!routeManager->ComputeEpt()) {
            // Raises the flag that ShowData counts down from; the references themselves stay set.
            record->EtpFailed = 1;
        }
    }
}

// An invalid reference gives dashes in all three columns. A valid one outside cruise still shows
// bearing and distance, with dashes for the time alone.
void CEquiTimePointPage::ShowValues(int32_t row, bool valid, double bearing, double metres, uint32_t time)
{
    char text[kTextSize];
    SafeSprintf(text, sizeof(text), "%d%c", plat::SaturateToInt(bearing), '^');
    SendText(Item(valid ? text : "----", McduColourCode::Green, 1, row, 8));
    SafeSprintf(text, sizeof(text), "%d", plat::SaturateToInt(metres * kMetresToNm));
    SendText(Item(valid ? text : "----", McduColourCode::Green, 1, row, 14));
    const bool timed = valid && IsCruise();
    SendText(Item(timed ? FormatHoursMinutes(time) : "----", McduColourCode::Green, 1, row, 19));
}

void CEquiTimePointPage::ShowReference(int32_t reference, int32_t row)
{
    const EtpReference& ref = record->EtpReferences[reference];
    const bool valid = ref.Valid != 0;
    // Ident may fill its whole field without a terminator, so the copy is bounded by the field
    // size and has one byte more for the terminator.
    char ident[sizeof(ref.Ident) + 1];
    SafeSprintf(ident, sizeof(ident), "%.*s", static_cast<int>(sizeof(ref.Ident)), ref.Ident);
    char brackets[kTextSize];
    SafeSprintf(brackets, sizeof(brackets), "%c    %c", '[', ']');
    SendText(Item(valid ? ident : brackets, McduColourCode::Cyan, 1, row, 0));
    // ref points into the record, so these calls must come before ShowValues for it to draw this
    // cycle's results. The flag false asks for values from the aircraft; ShowFromPoint passes true
    // and reads EtpToReference.
    routeManager->ComputeEtpRefBearing(reference, false);
    routeManager->ComputeEtpRefDistance(reference, false);
    routeManager->ComputeEtpRefTime(reference, false);
    ShowValues(row, valid, ref.Bearing, ref.Distance, ref.ArrivalTime);
    if (valid) {
        SendText(Item("TRU WIND ETP TO ", McduColourCode::White, 0, row + 1, 0, 1));
        // Column 16 follows directly on the 16 characters of the text before it, trailing blank
        // included.
        SendText(Item(ident, McduColourCode::Green, 0, row + 1, 16, 1));
    }
}

void CEquiTimePointPage::ShowFromPoint(int32_t reference, int32_t row)
{
    routeManager->ComputeEtpRefTime(reference, true);
    routeManager->ComputeEtpRefBearing(reference, true);
    routeManager->ComputeEtpRefDistance(reference, true);
    const EtpToReferenceRecord& from = record->EtpToReference[reference];
    ShowValues(row, record->EtpReferences[reference].Valid != 0, from.Bearing, from.Distance, from.ArrivalTime);
}

// Called only once EtpComputed is set. Distance and time to the point are each computed just
// before they are drawn.
void CEquiTimePointPage::ShowPoint()
{
    ShowFromPoint(0, 1);
    ShowFromPoint(1, 3);
    SendText(Item("A/C TO", McduColourCode::White, 0, kPointRow, 0, 1));
    SendText(Item("(ETP)", McduColourCode::Green, 1, kPointRow, 0));
    SendText(Item("ETP LOCATION", McduColourCode::White, 0, kLocationRow, 10, 1));
    char text[kTextSize];
    SafeSprintf(text, sizeof(text), "%.*s", static_cast<int>(sizeof(record->EtpLocationIdent)),
                record->EtpLocationIdent);
    SendText(Item(text, McduColourCode::White, 1, kLocationRow, 9));
    // The sign is turned round and always printed: an offset of 12.3 NM reads "/-12.3".
    // Subtracting from 0.0 makes a zero offset "+0.0", where a plain negation would print "-0.0".
    SafeSprintf(text, sizeof(text), "/%+5.1f", 0.0 - record->EtpLocationOffset * kMetresToNm);
    SendText(Item(text, McduColourCode::Green, 1, kLocationRow, 17));
    routeManager->ComputeEtpDistance();
    SafeSprintf(text, sizeof(text), "%d", plat::SaturateToInt(record->EtpDistance * kMetresToNm));
    SendText(Item(text, McduColourCode::Green, 1, kPointRow, 14));
    routeManager->ComputeEtpTime();
    SendText(Item(IsCruise() ? FormatHoursMinutes(record->EtpTime) : "----", McduColourCode::Green, 1, kPointRow, 19));
}

void CEquiTimePointPage::ShowData()
{
    if (record == nullptr || routeManager == nullptr) {
        return;
    }
    if (record->EtpFailed != 0) {
        // The flag survives 100 counted cycles and is cleared on the 101st. The count is not
        // reset, so a later failure is cleared in its first cycle; the saturating add keeps it
        // from overflowing on the way.
        failureCount = plat::SaturatingAdd(failureCount, 1);
        if (failureCount > kFailureCycles) {
            record->EtpFailed = 0;
        }
    }
    ShowReference(0, 0);
    ShowReference(1, 2);
    if (record->EtpComputed != 0) {
        ShowPoint();
    }
}

// Draws first and handles the key afterwards, so a reference entered now shows up with the next
// Update. The result is currentId in every case: this method does not leave the page.
int32_t CEquiTimePointPage::Update(int32_t key, const char* entry, int32_t currentId)
{
    ShowTitle();
    ShowLabels();
    ShowData();
    DoCalculations();
    SetScratchPad(entry);
    // HandleLsk runs once per press, as the latch is set again only in a cycle with key 0.
    if (pressLatch != 0 && key >= 0 && key <= kLskCount) {
        HandleLsk(key, McduFieldRef{});
    }
    pressLatch = key == 0 ? 1 : 0;
    if (key == kFirstReferenceKey) {
        UpdateRef(0, entry);
    } else if (key == kSecondReferenceKey) {
        UpdateRef(1, entry);
    }
    return currentId;
}
