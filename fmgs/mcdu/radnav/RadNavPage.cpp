// The RADIO NAV page: VOR, ILS and ADF tuning in the flight-management record.
#include "fmgs/mcdu/radnav/RadNavPage.h"

#include "base/numerics/GeoPosition.h"
#include "base/record/GenericSimSharedMemory.h"
#include "base/record/McduRecords.h"
#include "base/text/TextFunctions.h"
#include "fmgs/mcdu/framework/McduEntryText.h"
#include "fmgs/mcdu/manager/CMcduManagement.h"
#include "navdata/CNavAidManager.h"
#include "navdata/CRunwayManager.h"
#include "navdata/CWayPointManager.h"
#include "platform/Saturate.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <iterator>

namespace {

constexpr int32_t kVorType = 3;
constexpr int32_t kNdbType = 1;
// Lies outside 1 to 360, so IsShownCourse refuses it and the course field shows "[ ]".
constexpr uint16_t kNoCourse = 400;
constexpr double kLowestIls = 100.0;    // MHz
constexpr double kHighestIls = 114.0;   // MHz
constexpr double kSameFrequency = 0.01; // MHz
constexpr int32_t kFirstOffsetIlsId = 100000;

// The keys the page handles.
constexpr int32_t kVor1Key = 1;
constexpr int32_t kVor1CourseKey = 2;
constexpr int32_t kIlsKey = 3;
constexpr int32_t kIlsCourseKey = 4;
constexpr int32_t kAdf1Key = 5;
constexpr int32_t kVor2Key = 7;
constexpr int32_t kVor2CourseKey = 8;
constexpr int32_t kAdf2Key = 11;

// Decides between destination and origin for the ILS entry and its runway check. It relies on the
// phase values being numbered in flight order from climb to go-around.
bool IsArrivalPhase(uint32_t phase)
{
    return phase >= FmgsPhase::Climb && phase <= FmgsPhase::GoAround;
}

// Zero counts as no course, so north is shown only as 360.
bool IsShownCourse(uint8_t tuned, uint16_t course)
{
    return tuned != 0 && course != 0 && course < 361;
}

} // namespace

RadNavPage::RadNavPage()
    : CMcduBasePage("%Z% McduPages QX5221:01 RadNavPage.cpp $Revision: 1.1 $", CMcduManagement::kHeaderIdent)
{
    std::fill(std::begin(candidates), std::end(candidates), -1);
}

// Runs one cycle. An open choice of duplicates takes the whole call; a finished one is tuned, and
// then the page is drawn before a new key is handled, so an entry shows on the next call. The page
// id comes back unchanged: no key here leads to another page.
int32_t RadNavPage::Update(int32_t key, const char* scratchpadText, int32_t pageId)
{
    if (record == nullptr) {
        return pageId;
    }
    const RoutePageInterface& r = *record;
    if (chooserInitialised == 0) {
        chooser.Initialise(sharedRecord, side, record, navAidManager);
        chooserInitialised = 1;
    }
    // While the choice is open keyReleased keeps the 0 it got when the entry key opened it, so the
    // key that picks a navaid is not also taken as an entry afterwards.
    if (choicePending != 0 && chosenId == CChooseNavAidPage::kNoChoice) {
        chosenId = chooser.Update(key, navAidManager, candidates);
        return pageId;
    }
    // The chooser's answer goes to the radio remembered in pending. A cancel takes the same path:
    // SetRadio returns on a negative id and leaves the slot as it was.
    if (choicePending != 0) {
        // A cancel (-2) tunes nothing and ends the choice as a choice does.
        if (pending == PendingVor1 || pending == PendingVor2) {
            SetVor(pending == PendingVor1 ? 0 : 1, chosenId);
        } else if (pending == PendingAdf1 || pending == PendingAdf2) {
            SetAdf(pending == PendingAdf1 ? 0 : 1, chosenId);
        }
        choicePending = 0;
        chosenId = CChooseNavAidPage::kNoChoice;
    }
    chooser.SetReferencePosition(r.HostInputs.AircraftLatitude, r.HostInputs.AircraftLongitude);
    SendTitle(Item("RADIO NAV", McduColourCode::White, 0, 0, 0));
    ShowData();
    SetScratchPad(scratchpadText);
    if (keyReleased != 0 && key != 0 && scratchPad.Present != 0) {
        choicePending = HandleEntry(key) ? 1 : 0;
    }
    keyReleased = key == 0 ? 1 : 0;
    return pageId;
}

void RadNavPage::DoCalculations() {}

// Returns true only when SearchNavAids found several navaids of the wanted type, which opens the
// choice; every other key finishes its entry at once.
bool RadNavPage::HandleEntry(int32_t key)
{
    RoutePageInterface& r = *record;
    switch (key) {
    case kVor1Key:
        return SearchNavAids(kVorType, 0, scratchPad.Text);
    case kVor2Key:
        return SearchNavAids(kVorType, 1, scratchPad.Text);
    case kAdf1Key:
        return SearchNavAids(kNdbType, 0, scratchPad.Text);
    case kAdf2Key:
        return SearchNavAids(kNdbType, 1, scratchPad.Text);
    case kVor1CourseKey:
        EnterCourse(&r.VorRadio[0].Course);
        return false;
    case kVor2CourseKey:
        EnterCourse(&r.VorRadio[1].Course);
        return false;
    case kIlsCourseKey:
        EnterCourse(&r.Ils.IlsCourse);
        return false;
    case kIlsKey:
        EnterIls();
        return false;
    default:
        return false;
    }
}

void RadNavPage::EnterCourse(uint16_t* course)
{
    // Anything but an integer from 1 to 359 is ignored without a message of its own here. The
    // field is written whether or not the radio is tuned, but ShowCourse shows it only when it is.
    if (GetScratchPadInteger(&scratchPad) && scratchPad.IntValue >= 1 && scratchPad.IntValue <= 359) {
        *course = static_cast<uint16_t>(scratchPad.IntValue);
    }
}

// ---- VOR and ADF ----

void RadNavPage::SetRadio(NavRadioSlot& slot, int32_t id)
{
    NavAidRecord navAid{};
    // A negative id, a missing manager or a failed lookup leaves the radio as it was, since
    // nothing is written before this test.
    if (id < 0 || navAidManager == nullptr || !navAidManager->GetById(id, &navAid)) {
        return;
    }
    SafeCopy(slot.Ident, navAid.Identifier, sizeof(slot.Ident));
    // The navaid record holds hundredths: 11350 becomes 113.5.
    slot.Frequency = navAid.Frequency / 100.0;
    // Marks the crew's choice: AutoTuneNavaid keeps off a VOR with Manual set, and ShowRadio draws
    // it large.
    slot.Manual = 1;
    slot.Tuned = 1;
    slot.NavaidId = id;
}

void RadNavPage::SetVor(int32_t n, int32_t id)
{
    if (record != nullptr && (n == 0 || n == 1)) {
        SetRadio(record->VorRadio[n], id);
    }
}

void RadNavPage::SetAdf(int32_t n, int32_t id)
{
    if (record != nullptr && (n == 0 || n == 1)) {
        SetRadio(record->AdfRadio[n], id);
    }
}

// Takes a crew entry for one radio: CLR, then a check of the text, then a search by name narrowed
// to one navaid type. True means several were left and candidates and pending are ready for the
// chooser; with one left it is tuned here, with none the radio stays as it was.
bool RadNavPage::SearchNavAids(int32_t kind, int32_t n, const char* text)
{
    if (record == nullptr || navAidManager == nullptr || (n != 0 && n != 1)) {
        return false;
    }
    const bool vor = kind == kVorType;
    NavRadioSlot& slot = vor ? record->VorRadio[n] : record->AdfRadio[n];
    // Clearing Manual along with Tuned gives a VOR back to AutoTuneNavaid. Ident and frequency
    // stay in the slot, but ShowRadio draws dashes while Tuned is 0.
    if (IsClr(text)) {
        slot.Tuned = 0;
        slot.Manual = 0;
        if (vor) {
            slot.Course = kNoCourse;
        }
        return false;
    }
    McduScratchPadEntry entry{};
    SafeCopy(entry.Text, text, sizeof(entry.Text));
    entry.Present = entry.Text[0] != '\0' ? 1 : 0;
    if (!CheckNavAid(&entry)) {
        return false;
    }
    int32_t found[CChooseNavAidPage::kCandidates];
    const EntryText name(text);
    const int32_t count = std::clamp(navAidManager->FindByName(name.Get(), found, CChooseNavAidPage::kCandidates), 0,
                                     CChooseNavAidPage::kCandidates);
    // Emptied before refilling, so ids of an earlier, longer search cannot follow the ones kept
    // now.
    std::fill(std::begin(candidates), std::end(candidates), -1);
    int32_t kept = 0;
    for (int32_t i = 0; i < count; ++i) {
        NavAidRecord navAid{};
        // The type filter comes before the count: if a name belongs to one VOR and two NDBs, a VOR
        // entry keeps one id and tunes it without asking.
        if (navAidManager->GetById(found[i], &navAid) && navAid.Type == kind) {
            candidates[kept++] = found[i];
        }
    }
    if (kept > 1) {
        pending = vor ? (n == 0 ? PendingVor1 : PendingVor2) : (n == 0 ? PendingAdf1 : PendingAdf2);
        return true;
    }
    if (kept == 1) {
        SetRadio(slot, candidates[0]);
    }
    return false;
}

void RadNavPage::AutoTuneNavaid(int32_t n)
{
    if (record == nullptr) {
        return;
    }
    if (n != 0 && n != 1) {
        if (badSideLogged == 0) {
            Log("RadNavPage::AutoTuneNavaid: radio side %d is neither 0 nor 1", n);
            badSideLogged = 1;
        }
        return;
    }
    RoutePageInterface& r = *record;
    // A VOR tuned by the crew wins until CLR clears Manual.
    if (r.VorRadio[n].Manual != 0) {
        return;
    }
    const int32_t id = r.HostInputs.AutoTunedNavaidId[n];
    r.VorRadio[n].NavaidId = id;
    NavAidRecord navAid{};
    if (navAidManager == nullptr || !navAidManager->GetById(id, &navAid)) {
        return;
    }
    NavRadioSlot& slot = navAid.Type == kVorType ? r.VorRadio[n] : r.AdfRadio[n];
    // Manual is not touched, so an auto-tuned VOR is drawn small and can be retuned by the next
    // call.
    slot.Tuned = 1;
    SafeCopy(slot.Ident, navAid.Identifier, sizeof(slot.Ident));
    slot.Frequency = navAid.Frequency / 100.0;
}

// ---- ILS ----

void RadNavPage::ResetIlsTuning(int32_t which)
{
    if (record == nullptr || which < kDeparture || which > kBoth) {
        return;
    }
    IlsGroup& ils = record->Ils;
    // A crew-tuned ILS survives the reset; the runway indices below are cleared either way, and at
    // -1 they leave CheckIlsRunway nothing to compare.
    if (ils.IlsManual == 0) {
        ils.IlsTuned = 0;
        ils.IlsFrequency = 0.0;
        ils.IlsRunwayId = -1;
        std::memset(ils.IlsIdent, 0, sizeof(ils.IlsIdent));
    }
    if (which != kArrival) {
        ils.DepartureIlsRunway = -1;
    }
    if (which != kDeparture) {
        ils.ArrivalIlsRunway = -1;
    }
}

// vsnprintf cuts the text at kMessageLength and terminates it, so a long ident or airport cannot
// overrun the buffer.
void RadNavPage::SendCutMessage(uint32_t colour, const char* format, ...)
{
    char text[kMessageLength + 1];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof(text), format, arguments);
    va_end(arguments);
    SetColourMessage(text, colour);
}

bool RadNavPage::ReadIlsFrequency(const char* text, double* frequency)
{
    double f = 0.0;
    // Both ends are accepted, and the negated test also refuses a NaN. The message is sent here,
    // so callers only have to return, and *frequency is written only on success.
    if (!GetDecimal(text, &f) || !(f >= kLowestIls && f <= kHighestIls)) {
        SendFormatError();
        return false;
    }
    *frequency = f;
    return true;
}

// Accepts CLR, an ident, "/frequency" or "ident/frequency". "ABCD" goes to EnterIlsIdent,
// "/110.30" to EnterIlsFrequency, "ABCD/110.30" to EnterIlsIdentAndFrequency; "ABCD/" and a lone
// ident longer than four characters are format errors. CheckIlsRunway follows each search, whether
// or not it tuned anything.
void RadNavPage::EnterIls()
{
    RoutePageInterface& r = *record;
    IlsGroup& ils = r.Ils;
    // A raw frequency from an earlier entry is withdrawn first; only EnterIlsFrequency sets it
    // again, when no runway matches.
    if (sharedRecord != nullptr) {
        sharedRecord->cockpit.ManualIlsFrequency = 0.0;
        sharedRecord->cockpit.ManualIlsFrequencyValid = 0;
    }
    const bool arrival = IsArrivalPhase(r.HostInputs.FlightPhase);
    const char* airport = arrival ? r.DestinationIdent : r.OriginIdent;
    char airportIdent[sizeof(r.OriginIdent)];
    SafeCopy(airportIdent, airport, sizeof(airportIdent));
    if (IsClr(scratchPad.Text) && ils.IlsTuned != 0) {
        ils.IlsTuned = 0;
        ils.IlsManual = 0;
        ils.IlsFrequency = 0.0;
        ils.IlsCourse = kNoCourse;
        ils.IlsRunwayId = -1;
        std::memset(ils.IlsIdent, 0, sizeof(ils.IlsIdent));
        return;
    }
    char before[kEntryTextSize]{};
    char after[kEntryTextSize]{};
    const bool split = HasOneSlash(scratchPad.Text);
    if (split) {
        SplitSlashEntry(scratchPad.Text, before, sizeof(before), after, sizeof(after));
        if (after[0] == '\0') {
            SendFormatError();
            return;
        }
    } else if (EntryText(scratchPad.Text).Length() > 4) {
        SendFormatError();
        return;
    }
    // The approach-guidance reminder reads the flag of the ident entry before this one.
    if (arrival && identFound != 0 && r.ApproachKind == 3) {
        SetColourMessage("CHECK APPR GUIDANCE", McduMessageColour::White);
    }
    if (!split) {
        EnterIlsIdent(scratchPad.Text, airportIdent);
    } else {
        double frequency = 0.0;
        if (!ReadIlsFrequency(after, &frequency)) {
            return;
        }
        if (before[0] == '\0') {
            EnterIlsFrequency(frequency);
        } else {
            EnterIlsIdentAndFrequency(before, after, frequency);
        }
    }
    CheckIlsRunway(arrival);
}

void RadNavPage::CheckIlsRunway(bool arrival)
{
    const IlsGroup& ils = record->Ils;
    const int32_t expected = arrival ? ils.ArrivalIlsRunway : ils.DepartureIlsRunway;
    // Runway index 0 is a real runway; below 0 there is none.
    if (expected < 0) {
        return;
    }
    bool mismatch = false;
    // Without a runway id only frequencies can be compared, and only for a manual tuning: 110.30
    // against a runway's 109.50 gives the message. With no runway manager the runway side is 0.0,
    // so a manual frequency counts as a mismatch.
    if (ils.IlsRunwayId == -1) {
        const double runwayFrequency = runwayManager != nullptr ? runwayManager->GetIlsFrequency(expected) : 0.0;
        mismatch = ils.IlsManual != 0 && std::fabs(ils.IlsFrequency - runwayFrequency) > kSameFrequency;
    } else {
        mismatch = ils.IlsRunwayId != expected;
    }
    if (mismatch) {
        SetColourMessage("RWY-ILS MISMATCH", McduMessageColour::Amber);
    }
}

// Common end of the three ways to enter an ILS. Frequency and ident are passed beside the runway
// because the callers differ: an ident entry keeps the typed ident with the runway's frequency,
// the two frequency entries keep the typed frequency with the runway's ident.
void RadNavPage::TuneIls(const RunwayRecord& runway, int32_t id, double frequency, const char* ident)
{
    IlsGroup& ils = record->Ils;
    identFound = 1;
    ilsCourseDegrees = GetMagneticCourse(runway);
    ils.IlsRunwayId = id;
    ils.IlsFrequency = frequency;
    // Rounded and held to 0 to 360 before the cast, so a value out of range cannot wrap in 16
    // bits; 359.6 is stored as 360.
    ils.IlsCourse = static_cast<uint16_t>(std::clamp(plat::SaturateRound(ilsCourseDegrees), 0, 360));
    ils.IlsTuned = 1;
    ils.IlsManual = 1;
    std::memset(ils.IlsIdent, 0, sizeof(ils.IlsIdent));
    SafeCopy(ils.IlsIdent, ident, sizeof(ils.IlsIdent));
}

bool RadNavPage::EnterIlsIdent(const char* ident, const char* airport)
{
    identFound = 0;
    if (runwayManager == nullptr) {
        return false;
    }
    const EntryText text(ident);
    int32_t found[kIlsCandidates];
    const int32_t count = std::clamp(runwayManager->GetIlsByIdent(text.Get(), found, kIlsCandidates), 0, kIlsCandidates);
    if (count == 0) {
        SendCutMessage(McduMessageColour::White, "%s NOT IN DBASE", text.Get());
        return false;
    }
    const RoutePageInterface& r = *record;
    const GeoPosition aircraft{r.HostInputs.AircraftLongitude, r.HostInputs.AircraftLatitude, 0.0};
    // The first candidate at the given airport or within range wins, so the order of the search
    // result counts.
    for (int32_t i = 0; i < count; ++i) {
        RunwayRecord runway{};
        if (runwayManager->GetRunway(found[i], &runway) &&
            (IsEqualIgnoringSpaces(runway.AirportIdentifier, airport) ||
             runwayManager->IsWithinRange(&runway, aircraft))) {
            TuneIls(runway, found[i], runway.IlsFrequency, text.Get());
            return true;
        }
    }
    // Offset approaches are tried only after every runway candidate has failed.
    const int32_t offsetId =
        offsetIlsTable.FindByIdent(r.HostInputs.AircraftLatitude, r.HostInputs.AircraftLongitude, text.Get());
    OffsetIlsApproachData approach{};
    if (offsetId >= kFirstOffsetIlsId && offsetIlsTable.GetApproach(offsetId, &approach)) {
        // The approach is copied into a runway record so that TuneIls can work out the course and
        // tune it the same way as a runway's own ILS.
        RunwayRecord runway{};
        SafeCopy(runway.AirportIdentifier, approach.AirportIdentifier, sizeof(runway.AirportIdentifier));
        SafeCopy(runway.Designator, approach.RunwayDesignator, sizeof(runway.Designator));
        SafeCopy(runway.IlsIdentifier, approach.IlsIdentifier, sizeof(runway.IlsIdentifier));
        runway.IlsFrequency = approach.Frequency;
        runway.Course = approach.Course;
        runway.Latitude = approach.LocaliserLatitude;
        runway.Longitude = approach.LocaliserLongitude;
        runway.Elevation = approach.Elevation;
        TuneIls(runway, offsetId, runway.IlsFrequency, text.Get());
        return true;
    }
    SendCutMessage(McduMessageColour::White, "ILS OUT OF RANGE %s %s", text.Get(), airport);
    return false;
}

void RadNavPage::EnterIlsFrequency(double frequency)
{
    RoutePageInterface& r = *record;
    if (runwayManager != nullptr) {
        const double position[2] = {r.HostInputs.AircraftLongitude, r.HostInputs.AircraftLatitude};
        const GeoPosition aircraft{position[0], position[1], 0.0};
        int32_t found[kNearCandidates];
        const int32_t count = std::clamp(runwayManager->GetIlsByFrequencyNear(frequency, found, kNearCandidates, position),
                                         0, kNearCandidates);
        for (int32_t i = 0; i < count; ++i) {
            RunwayRecord runway{};
            if (runwayManager->GetRunway(found[i], &runway) && runwayManager->IsWithinRange(&runway, aircraft)) {
                TuneIls(runway, found[i], frequency, runway.IlsIdentifier);
                return;
            }
        }
    }
    // No runway of that frequency nearby: the raw frequency, without ident, course or runway.
    if (sharedRecord != nullptr) {
        sharedRecord->cockpit.ManualIlsFrequency = frequency;
        sharedRecord->cockpit.ManualIlsFrequencyValid = 1;
    }
    IlsGroup& ils = r.Ils;
    // Tuned but without an ident: ShowIls then sends the blanks stored below rather than the "---"
    // of an untuned ILS. Manual protects the frequency from ResetIlsTuning.
    ils.IlsTuned = 1;
    ils.IlsManual = 1;
    ils.IlsFrequency = frequency;
    std::memset(ils.IlsIdent, 0, sizeof(ils.IlsIdent));
    SafeCopy(ils.IlsIdent, "     ", sizeof(ils.IlsIdent));
}

void RadNavPage::EnterIlsIdentAndFrequency(const char* ident, const char* frequencyText, double frequency)
{
    if (runwayManager == nullptr) {
        return;
    }
    const EntryText text(ident);
    int32_t found[kIlsCandidates];
    const int32_t count = std::clamp(runwayManager->GetIlsByIdent(text.Get(), found, kIlsCandidates), 0, kIlsCandidates);
    if (count == 0) {
        SendCutMessage(McduMessageColour::White, "%s %s NOT IN DBASE", text.Get(), frequencyText);
        return;
    }
    for (int32_t i = 0; i < count; ++i) {
        RunwayRecord runway{};
        if (runwayManager->GetRunway(found[i], &runway) && std::fabs(runway.IlsFrequency - frequency) <= kSameFrequency) {
            TuneIls(runway, found[i], frequency, runway.IlsIdentifier);
            return;
        }
    }
    SendCutMessage(McduMessageColour::White, "DBASE ERROR %s %s", text.Get(), frequencyText);
}

// ---- Screen ----

void RadNavPage::ShowCourse(uint8_t tuned, uint8_t manual, uint16_t course, int32_t row, int32_t column)
{
    if (!IsShownCourse(tuned, course)) {
        SendText(Item("[ ]", McduColourCode::Cyan, 1, row, column));
        return;
    }
    char text[4];
    SafeSprintf(text, sizeof(text), "%3d", course);
    SendText(Item(text, McduColourCode::Cyan, manual != 0 ? 1 : 0, row, column));
}

// A VOR or ADF line: ident, "/" and frequency on the left; frequency, "/" and ident on the right.
void RadNavPage::ShowRadio(const NavRadioSlot& slot, int32_t row, bool right, uint8_t slashColour)
{
    // The right side mirrors the left: frequency in columns 13 to 18, slash at 19, ident from 20,
    // so "113.50" ends just before the slash.
    const int32_t identColumn = right ? 20 : 0;
    const int32_t slashColumn = right ? 19 : 4;
    const int32_t frequencyColumn = right ? 13 : 5;
    const uint8_t large = slot.Manual != 0 ? 1 : 0;
    if (slot.Tuned != 0) {
        char ident[5];
        SafeCopy(ident, slot.Ident, sizeof(ident));
        char frequency[8];
        SafeSprintf(frequency, sizeof(frequency), "%5.2f", slot.Frequency);
        SendText(Item(ident, McduColourCode::Cyan, large, row, identColumn));
        SendText(Item(frequency, McduColourCode::Cyan, large, row, frequencyColumn));
    } else {
        SendText(Item("---", McduColourCode::Cyan, 1, row, identColumn));
        SendText(Item("---.--", McduColourCode::Cyan, 1, row, frequencyColumn));
    }
    SendText(Item("/", slashColour, 1, row, slashColumn));
}

void RadNavPage::ShowIls()
{
    const IlsGroup& ils = record->Ils;
    const uint8_t large = ils.IlsManual != 0 ? 1 : 0;
    if (ils.IlsTuned != 0) {
        char ident[5];
        SafeCopy(ident, ils.IlsIdent, sizeof(ident));
        SendText(Item(ident, McduColourCode::Cyan, large, 2, 0));
    } else {
        SendText(Item("---", McduColourCode::Cyan, 1, 2, 0));
    }
    if (ils.IlsTuned != 0 && ils.IlsFrequency > kLowestIls) {
        char frequency[8];
        SafeSprintf(frequency, sizeof(frequency), "%5.2f", ils.IlsFrequency);
        SendText(Item(frequency, McduColourCode::Cyan, large, 2, 5));
    } else {
        SendText(Item("---.--", McduColourCode::Cyan, 1, 2, 5));
    }
    SendText(Item("/", McduColourCode::Cyan, 1, 2, 4));
    ShowCourse(ils.IlsTuned, ils.IlsManual, ils.IlsCourse, 3, 0);
}

void RadNavPage::ShowData()
{
    if (record == nullptr) {
        return;
    }
    const RoutePageInterface& r = *record;
    SendText(Item("VOR1/FREQ      FREQ/VOR2", McduColourCode::White, 0, 0, 0, 1));
    SendText(Item("CRS                  CRS", McduColourCode::White, 0, 1, 0, 1));
    SendText(Item("ILS FREQ", McduColourCode::White, 0, 2, 0, 1));
    SendText(Item("CRS", McduColourCode::White, 0, 3, 0, 1));
    SendText(Item("ADF1/FREQ      FREQ/ADF2", McduColourCode::White, 0, 4, 0, 1));
    const uint8_t* hidden = r.HostInputs.RadioSideHidden;
    // The side is tested before it indexes hidden. The ADF lines depend on this page's own side as
    // well as on the radio's, the VOR lines on the radio's alone.
    const bool ownSideShown = (side == 0 || side == 1) && hidden[side] == 0;
    for (int32_t n = 0; n < 2; ++n) {
        if (hidden[n] != 0) {
            continue;
        }
        const bool right = n == 1;
        const NavRadioSlot& vor = r.VorRadio[n];
        ShowRadio(vor, 0, right, McduColourCode::Cyan);
        ShowCourse(vor.Tuned, vor.Manual, vor.Course, 1, right ? 20 : 0);
        if (ownSideShown) {
            ShowRadio(r.AdfRadio[n], 4, right, McduColourCode::White);
        }
    }
    // The ILS needs both sides shown. The labels above are sent in any case, so a hidden radio
    // leaves its headings without figures.
    if (hidden[0] == 0 && hidden[1] == 0) {
        ShowIls();
    }
}
