// The MCDU scratchpad entry parsers under any crew text. Byte 0 picks the parser family, byte 1
// its variant (units option, second-field flag, sizes, limits), and up to 30 further bytes of any
// value are the scratchpad text, with or without a terminator, handed over through SetScratchPad
// as a page does. No parser may write outside its outputs, the side's message blocks, the cruise
// and tropopause fields of the cruise entries, and the 501-byte help-text buffer; a refusal leaves
// the outputs as they were, except where a parser writes first (the Mach or speed of a speed
// constraint, the speed entry's value, the weight and fuel readers' 0.0, GetIntegerUpTo999's 0,
// the FOB sensor choice, the gross weight of a refused gross-weight/CG pair, the constraint flags).
//
// Two families need more than a parser. The crossing-point entry runs over a plan of six
// waypoints on a route manager with records of its own; it may write the crossing fields, and a
// refusal leaves the plan and the step and count as they were. The route summary takes bytes 1 to
// 3 as first row, end row and first line (signed) and up to 4096 bytes of text after them; the
// lines are written into the side's screen block only, and a refused row range writes nothing.
#include "FuzzFolder.h"

#include "base/record/GenericSimSharedMemory.h"
#include "base/text/TextFunctions.h"
#include "fmgs/mcdu/framework/CMcduBasePage.h"
#include "fmgs/mcdu/framework/McduPageGlobals.h"
#include "fmgs/perf/CPerformanceManager.h"
#include "fmgs/records/FmgsRecords.h"
#include "fmgs/route/CRouteManager.h"
#include "fmgs/route/MessageDefinitions.h"
#include "fmgs/route/WaypointVocabulary.h"
#include "navdata/CAirportManager.h"
#include "navdata/CRunwayManager.h"
#include "navdata/CWayPointManager.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// Gives the harness access to the page's own scratchPad entry. Some parsers take the entry itself
// and put their result into it, so the text alone would not be enough to check them.
class CFuzzPage : public CMcduBasePage {
public:
    // Returns a reference, not a copy: a sentinel written to RealValue or IntValue through it is
    // the value the parser finds and may replace.
    McduScratchPadEntry& Entry() { return scratchPad; }
};

// A half-open span of bytes, from up to but not including from + size, counted from the start of
// the route page record.
struct Range {
    size_t from;
    size_t size;
};

// Turns a field into its byte span by subtracting addresses, so the field has to be a member of
// the very record passed in. A 4-byte field at offset 100 gives {100, 4}, which covers bytes 100
// to 103.
template <typename T>
Range RangeOf(const RoutePageInterface& record, const T& field)
{
    return Range{static_cast<size_t>(reinterpret_cast<const uint8_t*>(&field) - reinterpret_cast<const uint8_t*>(&record)),
                 sizeof(T)};
}

// Tells whether a byte offset lies in one of the spans. The list is scanned linearly, which is
// cheap enough because the caller asks only about bytes that have changed.
bool InAny(size_t at, const std::vector<Range>& ranges)
{
    for (const Range& r : ranges) {
        if (at >= r.from && at < r.from + r.size) {
            return true;
        }
    }
    return false;
}

// Stored in an output before a parser runs and compared with == afterwards. Exact comparison is
// right here, since an untouched double keeps its bits.
constexpr double kSentinel = -98765.4321;
constexpr int32_t kIntSentinel = -987654;
// Number of 0xA5 bytes kept behind an output buffer. A write past the end shows up as a changed
// byte, unless it writes 0xA5 itself or lands beyond the guard.
constexpr size_t kGuard = 64;

// A double output that must keep its sentinel on a refusal.
void RequireDouble(bool accepted, double value, bool mayChange = false)
{
    // A refusal must leave the sentinel unless mayChange is set. NaN never equals the sentinel, so
    // a refused parser that wrote NaN fails here too.
    FuzzFolder::Require(accepted || mayChange || value == kSentinel);
    FuzzFolder::Require(!accepted || !std::isnan(value));
}

// Checks refusals only: an accepted integer may have any value, and a caller that knows a range
// tests it itself.
void RequireInt(bool accepted, int32_t value)
{
    FuzzFolder::Require(accepted || value == kIntSentinel);
}

// A text output of size bytes inside a guarded buffer: terminated within size, nothing after it.
void RequireText(const char* buffer, int32_t size, const uint8_t* guardStart, size_t guardSize)
{
    // With size 0 there is no room even for a terminator, so only the guard is checked. Callers
    // also pass 0 on purpose when they want just the guard comparison.
    if (size > 0) {
        FuzzFolder::Require(std::memchr(buffer, '\0', static_cast<size_t>(size)) != nullptr);
    }
    for (size_t i = 0; i < guardSize; ++i) {
        FuzzFolder::Require(guardStart[i] == 0xA5);
    }
}

// The waypoint position entries: a refused PbdEntry keeps every byte, its flag byte included.
void RunPositionParsers(CFuzzPage& page, const char* text)
{
    // Runs first, on the same text as the parsers below. The type is one of 0 to 6, and 5 is never
    // an answer.
    const int32_t kind = page.GetEntryType(text);
    FuzzFolder::Require(kind >= 0 && kind <= 6 && kind != 5);
    double d = kSentinel;
    double e = kSentinel;
    bool ok = page.GetLatLong(text, &d, &e);
    RequireDouble(ok, d);
    RequireDouble(ok, e);
    // Both limits are strict and apply only to an accepted pair; a refused one still holds the
    // sentinels, far outside them.
    FuzzFolder::Require(!ok || (std::fabs(d) < 90.0 && std::fabs(e) < 190.0));
    d = kSentinel;
    RequireDouble(page.GetLatitude(&d, text), d);
    d = kSentinel;
    RequireDouble(page.GetLongitude(&d, text), d);
    d = kSentinel;
    // The offset comes back in metres with a sign, so the 50 nautical mile limit is converted and
    // compared with the absolute value.
    ok = page.GetOffset(text, &d);
    RequireDouble(ok, d);
    FuzzFolder::Require(!ok || std::fabs(d) <= 50.0 * CMcduBasePage::kNmToMetres);
    // Pass 0 tries GetPbd and pass 1 GetPd, each on a freshly filled entry, so nothing from the
    // first can hide a write by the second.
    for (int pass = 0; pass < 2; ++pass) {
        PbdEntry entry;
        // Fills the whole object, padding included, so that the memcmp after a refusal compares
        // known bytes. The copy is made with memcpy for the same reason: a plain assignment need
        // not carry padding over.
        std::memset(&entry, 0xA5, sizeof(entry));
        PbdEntry before;
        std::memcpy(&before, &entry, sizeof(before));
        ok = pass == 0 ? page.GetPbd(&entry, text) : page.GetPd(&entry, text);
        // Checked before looking at ok: even an accepted entry must leave Flag alone.
        FuzzFolder::Require(entry.Flag == before.Flag);
        if (ok) {
            FuzzFolder::Require(std::memchr(entry.Place, '\0', sizeof(entry.Place)) != nullptr);
            FuzzFolder::Require(std::fabs(entry.Distance) <= 999.0 * CMcduBasePage::kNmToMetres);
        } else {
            FuzzFolder::Require(std::memcmp(&entry, &before, sizeof(entry)) == 0);
        }
    }
}

// The page of the crossing-point family and its route manager, whose records are its own.
struct CrossingPlan {
    // Both records are cleared before the pair hands them to the route manager. They are declared
    // ahead of the manager, so they are also destroyed after it.
    CrossingPlan()
    {
        ClearFmgsRecord(*routeRecord);
        ClearRoutePerf(*routePerf);
        pair = CRouteManager::RecordPair{routeRecord.get(), routePerf.get()};
        FuzzFolder::Require(manager->InitialiseRouteManagement(&pair));
    }
    // Six waypoints from 40 N 30 W to 70 N 30 E: latitude and longitude crossings on the way.
    void Build()
    {
        // The plan object lives for the whole run, so points left by an earlier input have to go
        // before the six are added again.
        manager->ClearFlightPlan();
        // The gap between the third and fourth points is wide on purpose of the checks: the whole
        // degrees 45 to 65 lie in it, 21 latitudes, one more than the 20 points RunCrossingPoints
        // allows in XingCount.
        const double latitudes[] = {40.0, 41.0, 44.0, 66.0, 68.0, 70.0};
        const double longitudes[] = {-30.0, -20.0, -5.0, 5.0, 20.0, 30.0};
        for (int32_t i = 0; i < 6; ++i) {
            waypoint r{};
            SafeCopy(r.ident, ("M" + std::to_string(i)).c_str(), sizeof(r.ident));
            r.type = STANDARD_WAYPOINT;
            r.lat = r.orig_lat = latitudes[i];
            r.lon = r.orig_lon = longitudes[i];
            r.database_id = -1;
            CWayPoint* const point = manager->CreateNewWayPoint(r);
            FuzzFolder::Require(point != nullptr);
            // The current count is the first free slot, so the point is stored there before the
            // count is advanced. In the other order it would land one slot too far.
            manager->SetSlot(manager->GetWayPointCount(), point);
            manager->IncrementWayPointIndex();
        }
        // Done once, after all six points are in their slots, so that the route is worked out over
        // the complete plan.
        manager->RecalculateRoute();
    }
    // Lists the unique ids in slot order. Comparing two lists reveals an inserted, removed,
    // replaced or reordered waypoint, but not a change inside a waypoint that keeps its id.
    std::vector<int32_t> Ids()
    {
        std::vector<int32_t> ids;
        for (int32_t slot = 0; slot < manager->GetWayPointCount(); ++slot) {
            ids.push_back(manager->GetSlotUniqueId(slot));
        }
        return ids;
    }

    std::unique_ptr<RoutePageInterface> routeRecord = std::make_unique<RoutePageInterface>();
    std::unique_ptr<RoutePerfInterface> routePerf = std::make_unique<RoutePerfInterface>();
    CRouteManager::RecordPair pair{};
    std::unique_ptr<CRouteManager> manager = std::make_unique<CRouteManager>();
    std::unique_ptr<CWayPointManager> navAids = std::make_unique<CWayPointManager>();
    std::unique_ptr<CAirportManager> airports = std::make_unique<CAirportManager>();
    std::unique_ptr<CRunwayManager> runways = std::make_unique<CRunwayManager>();
    std::unique_ptr<CPerformanceManager> performance = std::make_unique<CPerformanceManager>();
};

// Needs a page initialised with this plan's route manager, which the entry point does for family
// 25 only; otherwise the page would not be working on the plan checked here.
void RunCrossingPoints(CFuzzPage& page, CrossingPlan& plan, RoutePageInterface& record, uint8_t variant)
{
    plan.Build();
    // With an earlier entry kept, the new points replace its points.
    record.XingStep = (variant & 8) != 0 ? 5 : 0;
    record.XingCount = (variant & 8) != 0 ? 4 : 0;
    // Kept aside because the call may overwrite both fields, and a refusal is judged against the
    // values set just above, 5 and 4 or 0 and 0.
    const int32_t step = record.XingStep;
    const int32_t count = record.XingCount;
    // Taken after Build, since the rebuilt plan is the one a refusal must leave in place.
    const std::vector<int32_t> before = plan.Ids();
    const bool ok = page.EnterCrossingPoints(page.Entry().Text);
    // Holds for accepted and refused entries alike, so it stands before the early return.
    FuzzFolder::Require(std::memchr(record.XingStartText, '\0', sizeof(record.XingStartText)) != nullptr);
    if (!ok) {
        FuzzFolder::Require(plan.Ids() == before);
        FuzzFolder::Require(record.XingStep == step && record.XingCount == count);
        return;
    }
    FuzzFolder::Require(record.XingStep >= -20 && record.XingStep <= 20);
    FuzzFolder::Require(record.XingCount >= 0 && record.XingCount <= 20);
    // An upper bound, not an equality: starting from six points, an XingCount of 4 allows at most
    // ten waypoints.
    FuzzFolder::Require(plan.manager->GetWayPointCount() <= static_cast<int32_t>(before.size()) + record.XingCount);
}

// Splits the text into lines, checks their number and length, then shows a range of them. That no
// byte outside the screen block changes is checked by the entry point afterwards.
void RunSummary(CFuzzPage& page, GenericSimSharedMemory& shared, const uint8_t* data, size_t size)
{
    // Byte 0 chose the family and bytes 1 to 3 are the row arguments, so the text starts at byte 4
    // and may be empty.
    if (size < 4) {
        return;
    }
    // The cast to int8_t makes negative arguments reachable: byte 0xFF becomes -1 and byte 200
    // becomes -56.
    const int32_t first = static_cast<int8_t>(data[1]);
    const int32_t end = static_cast<int8_t>(data[2]);
    const int32_t line = static_cast<int8_t>(data[3]);
    const size_t length = size - 4 < 4096 ? size - 4 : 4096;
    std::vector<char> text(data + 4, data + 4 + length);
    // The splitter gets no length, so the copy needs its own terminator. The copy is also
    // writable, which the fuzzer's input is not.
    text.push_back('\0');
    page.SplitSummaryLines(text.data());
    const int32_t lines = page.GetSummaryCount();
    FuzzFolder::Require(lines >= 0 && lines <= CMcduBasePage::kSummaryLineCount);
    for (int32_t i = 0; i < lines; ++i) {
        FuzzFolder::Require(std::strlen(page.GetSummaryLine(i)) <= 24);
    }
    // Copied after the split, so the comparison below concerns ShowSummaryLines alone.
    std::vector<uint8_t> screen(sizeof(shared.cockpit.McduScreen[0]));
    std::memcpy(screen.data(), &shared.cockpit.McduScreen[0], screen.size());
    page.ShowSummaryLines(first, end, line);
    // These are the refused ranges: rows 2 to 1 or an end row of 6 must leave the screen
    // untouched, while 0 to 5 may write. Equal first and end rows are not counted as a refusal.
    if (first < 0 || first > end || end > 5 || line < 0) {
        FuzzFolder::Require(std::memcmp(screen.data(), &shared.cockpit.McduScreen[0], screen.size()) == 0);
    }
}

// Runs one parser family on the page's scratchpad text and checks its outputs against the
// sentinels. Writes into the records and the help buffer are checked by the caller, so a parser
// without a testable result is still worth calling here.
void RunParser(CFuzzPage& page, uint8_t family, uint8_t variant)
{
    McduScratchPadEntry& entry = page.Entry();
    const char* text = entry.Text;
    double d = kSentinel;
    double e = kSentinel;
    int32_t n = kIntSentinel;
    bool ok = false;
    switch (family % 25) {
    case 0: ok = page.GetAltitude(text, &d, (variant & 1) != 0); RequireDouble(ok, d); break;
    case 1: ok = page.GetDecisionHeight(text, &d); RequireDouble(ok, d); break;
    case 2:
        ok = page.GetFlightLevel(text, &d);
        RequireDouble(ok, d);
        // This form returns its value inside the entry, so the sentinel has to be placed there
        // rather than in a local variable.
        entry.RealValue = kSentinel;
        ok = page.GetScratchPadFlightLevel(&entry);
        RequireDouble(ok, entry.RealValue);
        break;
    case 3: ok = page.GetSpeedOrMach(text, &n); RequireInt(ok, n); break;
    case 4: ok = page.GetQnh(text, &n); RequireInt(ok, n); break;
    case 5: ok = page.GetTemp(text, &n); RequireInt(ok, n); break;
    case 6: ok = page.GetRadial(text, &n); RequireInt(ok, n); break;
    case 7: {
        // All five fields start from the sentinel, but only TotalSeconds is compared. The second
        // call is the overload that delivers a single integer.
        TimeEntry time{kIntSentinel, kIntSentinel, kIntSentinel, kIntSentinel, kIntSentinel};
        ok = page.GetTime(text, &time);
        RequireInt(ok, time.TotalSeconds);
        ok = page.GetTime(text, &n);
        RequireInt(ok, n);
        break;
    }
    case 8: ok = page.GetWind(text, &d, &e); RequireDouble(ok, d); RequireDouble(ok, e); break;
    case 9: ok = page.GetWindComponent(text, &d); RequireDouble(ok, d); break;
    case 10: {
        // A byte cannot hold the integer sentinel, so 7 takes its place; a refusal must leave both
        // outputs at 7.
        uint8_t d1 = 7;
        uint8_t d2 = 7;
        ok = page.GetDerate(text, &d1, &d2);
        FuzzFolder::Require(ok || (d1 == 7 && d2 == 7));
        break;
    }
    case 11: ok = page.GetCabinRate(text, &d); RequireDouble(ok, d); break;
    // The variant byte is read as signed and scaled, giving arguments from -128000 to 127000;
    // variant 200 passes -56000.
    case 12: ok = page.GetSlashNumber(text, &n, static_cast<int8_t>(variant) * 1000); RequireInt(ok, n); break;
    case 13: ok = page.GetAltnFuel(text, &d); RequireDouble(ok, d); break;
    case 14: ok = page.GetFinalFuelOrTime(text, &d); RequireDouble(ok, d); break;
    // Only the quantity is checked; n may change even on a refusal, because the sensor choice is
    // written first.
    case 15: ok = page.GetFobEntry(text, &n, &d); RequireDouble(ok, d); break;
    case 16: {
        // Bit 4 of the variant is the second-field flag while the remainder by 12 picks the
        // parser, so both settings are reachable: variant 2 gives case 2 with false, variant 26
        // gives case 2 with true.
        const bool second = (variant & 16) != 0;
        switch (variant % 12) {
        case 0: ok = page.GetZfw(second, text, &d); RequireDouble(ok, d); break;
        case 1: ok = page.GetZeroFuelWeight(text, &d); RequireDouble(ok, d); break;
        case 2: ok = page.GetZfwCg(second, text, &d); RequireDouble(ok, d); break;
        case 3: ok = page.GetCg(text, &d); RequireDouble(ok, d); break;
        case 4: ok = page.GetZfwAndCg(text, &d, &e); RequireDouble(ok, d); RequireDouble(ok, e); break;
        case 5: ok = page.GetCgAndZfw(text, &d, &e); RequireDouble(ok, d); RequireDouble(ok, e); break;
        // The second output may already have been written when the pair is refused, hence
        // mayChange; the first must still hold its sentinel.
        case 6: ok = page.GetGrossWeightAndCg(text, &d, &e); RequireDouble(ok, d); RequireDouble(ok, e, true); break;
        case 7: ok = page.GetGrossWeight(text, &d); RequireDouble(ok, d); break;
        case 8: ok = page.GetSlashCg(text, &d); RequireDouble(ok, d); break;
        case 9: ok = page.GetTaxiFuel(text, &d); RequireDouble(ok, d); break;
        case 10: ok = page.GetBlockFuel(text, &d); RequireDouble(ok, d); break;
        default: ok = page.GetRouteReserve(text, &d); RequireDouble(ok, d); break;
        }
        break;
    }
    case 17:
        ok = page.GetInteger(text, &n);
        RequireInt(ok, n);
        // An accepted GetInteger leaves its number in n, which would make a proper refusal by the
        // next parser look like a stray write.
        n = kIntSentinel;
        ok = page.GetIntegerOrZero(text, &n);
        RequireInt(ok, n);
        // No new sentinel is needed, because this reader sets n to 0 when it refuses.
        ok = page.GetIntegerUpTo999(text, &n);
        FuzzFolder::Require(ok ? (n >= 0 && n <= 999) : n == 0);
        break;
    case 18: ok = page.GetDecimal(text, &d); RequireDouble(ok, d); break;
    case 19: {
        // Sizes 0 to 15 into guarded buffers.
        const int32_t size = variant & 15;
        // The low four bits give the size and the high four the field index, from -2 to 13, so
        // negative and far too large indexes are tried. Variant 0x35 means size 5 and index 1.
        const int32_t index = (variant >> 4) - 2;
        // Sixteen bytes for the text plus the guard. At the largest size, 15, the guarded stretch
        // ends at byte 78, still inside the 80-byte buffer.
        uint8_t first[16 + kGuard];
        uint8_t second[16 + kGuard];
        std::memset(first, 0xA5, sizeof(first));
        std::memset(second, 0xA5, sizeof(second));
        char* const a = reinterpret_cast<char*>(first);
        char* const b = reinterpret_cast<char*>(second);
        ok = CMcduBasePage::GetIntegerField(text, &n, index);
        RequireInt(ok, n);
        ok = CMcduBasePage::GetDecimalField(text, &d, index);
        RequireDouble(ok, d);
        if (CMcduBasePage::GetTextField(text, a, size, index)) {
            RequireText(a, size, first + size, kGuard);
        } else {
            // A refused field must not touch the buffer at all, so all of it is compared with the
            // fill.
            RequireText(a, 0, first, sizeof(first));
        }
        // Filled again because the call before may have written text, which would fail the guard
        // check of a smaller or untouched result.
        std::memset(first, 0xA5, sizeof(first));
        if (CMcduBasePage::GetSlashPart(a, text, size, (variant & 1) != 0)) {
            RequireText(a, size, first + size, kGuard);
        }
        std::memset(first, 0xA5, sizeof(first));
        // The two buffers share 15 bytes between them: size 5 leaves 10 for the second part, and
        // size 0 or 15 gives one of them no room.
        const int32_t parts = CMcduBasePage::SplitSlashEntry(text, a, size, b, 15 - size);
        FuzzFolder::Require(parts >= 0 && parts <= 2);
        // Size 0 is passed because a missing part need not be terminated; only the bytes behind
        // each buffer are checked.
        RequireText(a, 0, first + size, kGuard);
        RequireText(b, 0, second + (15 - size), kGuard);
        break;
    }
    case 20: {
        ok = page.GetSpeedConstraint(&entry, &d);
        // A refused speed constraint may already have written d, so only an accepted value is
        // tested.
        FuzzFolder::Require(!ok || !std::isnan(d));
        AltitudeConstraintEntry constraint{&entry, kSentinel, 0, 0};
        ok = page.GetAltitudeConstraint(&constraint);
        RequireDouble(ok, constraint.Altitude);
        // A second, fresh constraint is used so that the altitude accepted by the previous parser
        // cannot be mistaken for a write by this one. Its pointer to the scratchpad entry must
        // survive the call.
        AltitudeConstraintEntry combined{&entry, kSentinel, 0, 0};
        e = kSentinel;
        ok = page.GetSpeedAltitudeConstraint(&entry, &e, &combined);
        RequireDouble(ok, combined.Altitude);
        FuzzFolder::Require(combined.Entry == &entry);
        break;
    }
    // Returns nothing to test here; the caller checks which record bytes changed and that the
    // cruise level text is terminated.
    case 21: page.EnterCruiseFlightLevel(text); break;
    case 24: RunPositionParsers(page, text); break;
    case 22: page.EnterTropopause(text); break;
    // Reached by family 23, the one number below 25 without a case of its own.
    default: {
        ok = page.GetVapp(text, &n);
        RequireInt(ok, n);
        entry.IntValue = kIntSentinel;
        ok = page.GetScratchPadInteger(&entry);
        RequireInt(ok, entry.IntValue);
        entry.RealValue = kSentinel;
        ok = page.GetScratchPadDecimal(&entry);
        RequireDouble(ok, entry.RealValue);
        // The results of these calls are not compared, as the speed, weight and fuel readers may
        // write before refusing. They run for the record and help-buffer checks that follow.
        page.GetScratchPadSpeed(&entry);
        page.GetScratchPadWeight(&entry);
        page.GetScratchPadFuel(&entry);
        CMcduBasePage::GetScratchPadCityPair(&entry);
        CMcduBasePage::IsScratchPadClr(text);
        break;
    }
    }
}

} // namespace

// Sets up records and page from the first two bytes, takes a snapshot of both records, runs one
// family and then compares every byte. The order matters: whatever the set-up writes must come
// before the snapshot, or it would be blamed on the parser.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The records outlive an input. The route page record is cleared each time, while of this one
    // only the units option and side 0's screen block are put back.
    static auto shared = std::make_unique<GenericSimSharedMemory>();
    static auto record = std::make_unique<RoutePageInterface>();
    static std::vector<uint8_t> recordBefore(sizeof(RoutePageInterface));
    static std::vector<uint8_t> sharedBefore(sizeof(GenericSimSharedMemory));
    static uint8_t help[CMcduBasePage::kHelpTextSize + 1 + kGuard];
    static CrossingPlan plan;

    // Family and variant are both needed; an empty text after them is a valid input.
    if (size < 2) {
        return 0;
    }
    // 0 to 24 the parsers, 25 the crossing points, 26 the route summary.
    const uint8_t family = data[0] % 27;
    // For the route summary this same byte is also the first row, so the row chosen there fixes
    // the set-up options below as well.
    const uint8_t variant = data[1];
    ClearFmgsRecord(*record);
    std::memset(help, 0xA5, sizeof(help));
    // Bit 6 takes the help buffer away, so the parsers are also run with a null pointer.
    record->HelpTextBuffer = (variant & 64) != 0 ? nullptr : reinterpret_cast<char*>(help);
    shared->environment.OptUnitsKg = (variant & 32) != 0 ? 0 : 1;
    // These three resets clear state held outside the page and the records, so that an input's
    // result does not depend on the inputs run before it.
    ResetMcduPageGlobals();
    ResetMessageDefinitions();
    CMessages::ResetType1Showing();
    // Types 10 to 13 come from the two low bits, while the limits come from bit 7, so every type
    // meets both sets of limits.
    CMcduBasePage::SetMcduAircraftType(10 + (variant & 3));
    if ((variant & 128) != 0) {
        CMcduBasePage::SetA330Limits();
    } else {
        CMcduBasePage::SetA320FamilyLimits();
    }

    // A new page for each input, so no scratchpad content or summary lines held in it carry over.
    CFuzzPage page;
    const McduPageInitRecord init{0, 0, record.get(), plan.navAids.get(), plan.airports.get(), plan.runways.get(),
                                  plan.manager.get(), plan.performance.get()};
    // Only the crossing points need the route manager and databases; the other families use the
    // short form with just the two records.
    FuzzFolder::Require(family == 25 ? page.Initialise(shared.get(), init) : page.Initialise(shared.get(), 0, record.get()));
    // Up to 30 bytes of text; with variant bit 2 the 30 bytes carry no terminator.
    char text[31];
    const size_t length = size - 2 < 30 ? size - 2 : 30;
    std::memset(text, (variant & 4) != 0 ? 'X' : 0, sizeof(text));
    // Copied over the fill, so a zero byte in the input ends the text early even when the rest is
    // filled with X.
    std::memcpy(text, data + 2, length);
    page.SetScratchPad(text);
    // Whatever was handed over, the page's own copy must be terminated, since the parsers read it
    // without a length.
    FuzzFolder::Require(std::memchr(page.Entry().Text, '\0', sizeof(page.Entry().Text)) != nullptr);

    // Taken after Initialise and SetScratchPad, so their writes are part of the starting state.
    std::memcpy(recordBefore.data(), record.get(), recordBefore.size());
    std::memcpy(sharedBefore.data(), shared.get(), sharedBefore.size());
    if (family == 25) {
        RunCrossingPoints(page, plan, *record, variant);
    } else if (family == 26) {
        RunSummary(page, *shared, data, size);
    } else {
        RunParser(page, family, variant);
    }

    // The record fields a parser may change, the same list for every family. A parser that starts
    // to write another field needs that field added here, or the byte comparison below stops the
    // run.
    const std::vector<Range> allowed = {
        RangeOf(*record, record->MessageRecord), RangeOf(*record, record->TypeOneRequests),
        RangeOf(*record, record->CruiseFlField), RangeOf(*record, record->CruiseTempEntry),
        RangeOf(*record, record->CruiseAltitude), RangeOf(*record, record->TropoEntry),
        RangeOf(*record, record->XingStartText), RangeOf(*record, record->XingStep),
        RangeOf(*record, record->XingCount)};
    const uint8_t* after = reinterpret_cast<const uint8_t*>(record.get());
    for (size_t at = 0; at < recordBefore.size(); ++at) {
        // The spans are searched only when a byte differs, which keeps the walk over the whole
        // record cheap.
        FuzzFolder::Require(after[at] == recordBefore[at] || InAny(at, allowed));
    }
    // The summary lines go into side 0's screen block; nothing else of the shared record changes.
    const uint8_t* const sharedAfter = reinterpret_cast<const uint8_t*>(shared.get());
    const size_t screenFrom = static_cast<size_t>(reinterpret_cast<const uint8_t*>(&shared->cockpit.McduScreen[0]) -
                                                  sharedAfter);
    // For every family but the summary the window is empty, so the two comparisons below meet at
    // screenFrom and together cover the whole shared record.
    const size_t screenEnd = family == 26 ? screenFrom + sizeof(shared->cockpit.McduScreen[0]) : screenFrom;
    FuzzFolder::Require(std::memcmp(sharedAfter, sharedBefore.data(), screenFrom) == 0);
    FuzzFolder::Require(std::memcmp(sharedAfter + screenEnd, sharedBefore.data() + screenEnd,
                                    sharedBefore.size() - screenEnd) == 0);
    // Cleared only after the comparisons, so that the next input starts with an empty screen
    // block.
    std::memset(&shared->cockpit.McduScreen[0], 0, sizeof(shared->cockpit.McduScreen[0]));
    FuzzFolder::Require(std::memchr(CruiseFlText(*record), '\0', sizeof(record->CruiseFlField.Text)) != nullptr);
    // The byte at index kHelpTextSize belongs to the buffer and may change, so the guard begins
    // one byte later.
    for (size_t i = CMcduBasePage::kHelpTextSize + 1; i < sizeof(help); ++i) {
        FuzzFolder::Require(help[i] == 0xA5);
    }
    // That last byte reads 1 when a help text has been written, and the text must then end within
    // the kHelpTextSize bytes before it. With the fill value still there no text was set, and
    // there is nothing to check.
    if (record->HelpTextBuffer != nullptr && help[CMcduBasePage::kHelpTextSize] == 1) {
        FuzzFolder::Require(std::memchr(help, '\0', CMcduBasePage::kHelpTextSize) != nullptr);
    }
    return 0;
}
