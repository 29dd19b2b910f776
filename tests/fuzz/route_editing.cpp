// Sequences of flight-plan edits on a route manager over heap data records and a small navigation
// database: the bytes choose each operation and its slot, id, kind, count, position, bearing,
// distance and name text (names without a terminator). After every edit the plan's own rules hold:
// the waypoint index 0..249, no waypoint from the count on, FROM and TO in the plan or null, every
// unique id once.
#include "FuzzFolder.h"

#include "fmgs/records/FmgsRecords.h"
#include "fmgs/route/CRouteManager.h"
#include "navdata/CAirportManager.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>

namespace {

// A few airports, fixes and navaids in the formats of assets/navdata.
void WriteDatabase(const std::string& folder)
{
    // Each stream is a temporary that closes at the end of its statement, so the file is complete
    // before anything reads it.
    std::ofstream(folder + "/Airports.dat")
        << "Airports: identifier|latitude|longitude|elevation ft|magnetic variation degrees|name\n"
           "; $Version$ = 1\nEGLL|51.4706|-0.4619|83|-0.5|LONDON HEATHROW\n"
           "LFPG|49.0097|2.5479|392|1.6|PARIS CHARLES DE GAULLE\n";
    std::ofstream(folder + "/Fixes.dat") << "Fixes: identifier|latitude|longitude\n"
                                             "KONAN|51.3308|2.0000\nMOPAR|49.5486|2.6156\nLOGAN|51.7483|1.6117\n";
    std::ofstream(folder + "/qztvor.dat") << "VOR stations\n;AIRAC cycle: 2401\nBIG 51.3308 0.0325 115.10 ;BIGGIN\n"
                                              "DVR 51.1625 1.3597 114.95 ;DOVER\nDET 51.3040 0.5972 117.30 ;DETLING\n";
    std::ofstream(folder + "/qztndb.dat") << "NDB stations\n;AIRAC cycle: 2401\nEPM 51.3194 -0.3717 316.0 ;EPSOM\n";
}

// Writes the sample files and reads the airports once per process, on the first call; later calls
// return the same folder. The fix and navaid files are read again for each new route manager in
// the entry function.
const std::string& DataFolder()
{
    static const std::string folder = [] {
        const std::string path = FuzzFolder::Instance().Get();
        WriteDatabase(path);
        CAirportManager airports;
        airports.ReadDataBase((path + "/Airports.dat").c_str());
        return path;
    }();
    return folder;
}

// A forward cursor over the input. Reads past the end give zero, so an edit that starts on the
// last byte still gets defined values for all its arguments.
class Bytes {
public:
    Bytes(const uint8_t* data, size_t size) : data(data), size(size) {}

    bool Empty() const { return at >= size; }

    uint8_t U8() { return at < size ? data[at++] : 0; }

    int32_t I32()
    {
        // The first byte is the most significant: 00 00 4E 20 gives 20000. Shifting an unsigned
        // value keeps a set top bit well defined.
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i) {
            v = (v << 8) | U8();
        }
        return static_cast<int32_t>(v);
    }

    // Mostly the slots of a plan, sometimes any value.
    int32_t Slot()
    {
        // Bytes 0 to 254 give slots -2 to 252, which covers the plan and a few positions outside
        // it at both ends. Byte 255 draws four more bytes for any 32-bit value.
        const uint8_t b = U8();
        return b == 255 ? I32() : static_cast<int32_t>(b) - 2;
    }

    // A raw double (NaN, infinities) or a value of a few hundred with two decimals.
    double Real()
    {
        // One selector byte in four takes the raw path, where any bit pattern may come out.
        if (U8() % 4 == 0) {
            uint64_t bits = 0;
            for (int i = 0; i < 8; ++i) {
                bits = (bits << 8) | U8();
            }
            double v = 0.0;
            memcpy(&v, &bits, sizeof(v));
            return v;
        }
        // Two bytes form a signed number of hundredths: 30 39 is 12345 and gives 123.45. The range
        // is -327.68 to 327.67.
        const int16_t v = static_cast<int16_t>((U8() << 8) | U8());
        return v / 100.0;
    }

    // A latitude or longitude near the sample data, or anything.
    double Coordinate(double centre) { return U8() % 8 == 0 ? Real() : centre + Real() / 100.0; }

    // Bytes without a terminator.
    template <size_t N>
    void Text(char (&out)[N])
    {
        // All N characters are filled, so a terminator is present only if the input holds a zero
        // byte or has run out.
        for (size_t i = 0; i < N; ++i) {
            out[i] = static_cast<char>(U8());
        }
    }

private:
    // The bytes are borrowed from the caller and must outlive this object.
    const uint8_t* data;
    size_t size;
    // Never moves past size, because U8 advances it only while bytes remain.
    size_t at = 0;
};

// Builds a waypoint with arbitrary names and id. Its kind, pof and constraint are reduced to small
// ranges so that many inputs reach the values the route code tells apart.
waypoint Record(Bytes& in)
{
    waypoint r{};
    in.Text(r.ident);
    in.Text(r.airway);
    r.type = in.U8() % 50;
    r.pof = in.U8() % 10;
    r.alt_constraint = in.U8() % 13;
    // Current and original position start equal. With Real on its two-decimal path, the near
    // branch of Coordinate stays within about 3.28 degrees of the centre.
    r.lat = r.orig_lat = in.Coordinate(51.0);
    r.lon = r.orig_lon = in.Coordinate(1.0);
    r.tgt_alt = in.Real();
    r.database_id = in.I32();
    return r;
}

// Builds the entry used for both SID and STAR insertions. The factor of ten widens the two-decimal
// altitude range to about 3277 either way.
CRouteManager::ProcedureEntry Procedure(Bytes& in)
{
    CRouteManager::ProcedureEntry e{};
    e.Slot = in.Slot();
    in.Text(e.Ident);
    e.DataBaseId = in.I32();
    e.Latitude = in.Coordinate(51.0);
    e.Longitude = in.Coordinate(1.0);
    e.Altitude = in.Real() * 10.0;
    e.Speed = in.Real();
    e.Constraint = in.U8() % 13;
    return e;
}

// Builds the labelled point shared by the temporary, computed, ILS and deceleration insertions,
// with both texts possibly unterminated.
CRouteManager::NamedPointEntry Named(Bytes& in)
{
    CRouteManager::NamedPointEntry e{};
    in.Text(e.Label);
    in.Text(e.Ident);
    e.Latitude = in.Coordinate(51.0);
    e.Longitude = in.Coordinate(1.0);
    e.TargetSpeed = in.Real();
    e.TargetAltitude = in.Real() * 10.0;
    return e;
}

// Builds the entry for the pseudo waypoint, top of climb and top of descent insertions.
CRouteManager::PseudoPointEntry Pseudo(Bytes& in)
{
    CRouteManager::PseudoPointEntry e{};
    e.Slot = in.Slot();
    e.Latitude = in.Coordinate(51.0);
    e.Longitude = in.Coordinate(1.0);
    e.Altitude = in.Real() * 10.0;
    e.Speed = in.Real();
    return e;
}

// Decodes and runs one edit. The first byte modulo 37 picks the operation, so byte 40 gives case
// 3, and remainder 36 falls to the default. Apart from the name lengths in case 31 nothing is
// checked here; the caller checks the plan afterwards.
void Edit(CRouteManager& m, RoutePageInterface& record, Bytes& in)
{
    char name[10];
    switch (in.U8() % 37) {
    case 0: {
        // Drawn in its own statement, so its bytes are taken before the slot's; C++ does not fix
        // the order in which the arguments of one call are evaluated.
        waypoint r = Record(in);
        m.InsertWayPoint(r, in.Slot());
        break;
    }
    // The remainder keeps the sign of the drawn number, so the id lies in -20009 to 20009, or in
    // -9 to 40009 when 20000 is added.
    case 1: m.InsertWayPoint(in.Slot(), in.I32() % 20010 + 20000 * (in.U8() % 2)); break;
    case 2: m.InsertWayPoint(in.Slot(), in.I32(), in.U8()); break;
    // The ids are 0 to 5 or 20000 to 20003, low numbers in two ranges, so that some can match the
    // few entries of the sample database.
    case 3: m.AddWayPoint(in.Slot(), in.U8() % 2 == 0 ? in.U8() % 6 : 20000 + in.U8() % 4); break;
    case 4: m.InsertSidWayPoint(Procedure(in)); break;
    case 5: m.InsertStarWayPoint(Procedure(in)); break;
    case 6: m.CreateDiscontinuity(in.Slot(), in.U8() % 2 == 0); break;
    case 7: m.InsertEndOfRoute(in.Slot()); break;
    case 8: m.InsertTempWayPoint(in.Slot(), Named(in)); break;
    case 9: m.InsertComputedWayPoint(in.Slot(), Named(in)); break;
    // The source may be a null pointer, as the test in case 34 shows, and source and target may be
    // the same slot.
    case 10: m.CopyWayPoint(m.GetWayPoint(in.Slot()), in.Slot()); break;
    case 11: {
        waypoint r = Record(in);
        m.InsertThisWayPoint(r, in.Slot());
        break;
    }
    case 12: {
        std::string text;
        // Up to 63 characters. A zero byte among them ends the text early for the callee, which
        // receives a C string.
        for (int n = in.U8() % 64; n > 0; --n) {
            text.push_back(static_cast<char>(in.U8()));
        }
        m.InsertRestoredWayPoint(in.Slot(), text.c_str());
        break;
    }
    case 13:
        // Moves the present position first, so that the FROM waypoint is inserted from a changed
        // latitude.
        m.GetPresentPositionWayPoint()->SetLat(in.Coordinate(51.0));
        m.InsertFromWayPoint();
        break;
    case 14: m.CutBetween(in.Slot(), in.Slot()); break;
    case 15: m.DeleteWayPoint(in.Slot()); break;
    // Half the draws take the id of a real slot, because a random 32-bit number would hardly ever
    // match a waypoint.
    case 16: m.DeleteThisWayPoint(in.U8() % 2 == 0 ? m.GetSlotUniqueId(in.Slot()) : in.I32()); break;
    case 17: m.DeleteWayPointsOfType(in.U8()); break;
    case 18: m.EraseTemporaryFlightPlan(); break;
    case 19: m.DeleteAllOfKind(in.U8() % 50); break;
    case 20: m.ClearFlightPlan(); break;
    case 21: m.ClearDiscontinuitiesFrom(in.Slot()); break;
    case 22: m.RemoveDoubleDiscontinuities(); break;
    case 23:
        switch (in.U8() % 4) {
        case 0: m.InsertTemporaryFlightPlan(); break;
        case 1: m.InsertTempSid(); break;
        case 2: m.InsertTempStar(); break;
        default: m.CloseTempSid(); break;
        }
        break;
    case 24:
        // Random text rarely names an airport, so one draw in three replaces it with one from the
        // sample file. The five bytes copied include the terminator.
        in.Text(name);
        if (in.U8() % 3 == 0) {
            memcpy(name, in.U8() % 2 == 0 ? "EGLL" : "LFPG", 5);
        }
        if (in.U8() % 2 == 0) {
            m.AddOriginWayPoint(name);
        } else {
            m.AddDestinationWayPoint(name, in.Slot());
        }
        break;
    case 25: {
        const double start = in.Real();
        const double increment = in.Real();
        // The signed cast also yields negative counts: byte 200 becomes -56.
        const int32_t count = static_cast<int8_t>(in.U8());
        m.InsertXingPoints(start, increment, count, in.U8() % 2 == 0, in.U8() % 2 == 0);
        break;
    }
    case 26:
        in.Text(name);
        // The manager was initialised with a pointer to this record, so the cruise altitude is set
        // before the insertion that follows.
        record.CruiseAltitudeEcho = in.Real() * 10.0;
        switch (in.U8() % 3) {
        case 0: m.InsertPesudoWaypint(name, in.U8(), Pseudo(in)); break;
        case 1: m.InsertTopOfClimb(Pseudo(in)); break;
        default: m.InsertTopOfDescent(Pseudo(in)); break;
        }
        break;
    case 27:
        if (in.U8() % 2 == 0) {
            m.DeleteTopOfClimb();
        } else {
            m.DeleteTopOfDescent();
        }
        break;
    case 28:
        // Set first, so the ILS and deceleration insertions run against a fresh elevation, which
        // may be NaN or infinite.
        record.DestinationElevation = in.Real();
        if (in.U8() % 2 == 0) {
            m.InsertIlsWayPoint(Named(in), in.U8() % 2 == 0);
        } else {
            m.InsertILSDecelWaypint(Named(in), in.Slot());
        }
        break;
    case 29: {
        CRouteManager::RunwayEntry e{};
        e.Slot = in.Slot();
        in.Text(e.Ident);
        e.DataBaseId = in.I32();
        e.Altitude = in.Real() * 10.0;
        e.Course = in.Real();
        e.Speed = in.Real();
        m.InsertV2Waypoint(e, in.Real() * 100.0);
        break;
    }
    case 30: {
        in.Text(name);
        // Slot, bearing and distance are drawn once, in separate statements, and shared by the
        // three ways of placing a point below.
        const int32_t slot = in.Slot();
        const double bearing = in.Real();
        const double distance = in.Real() * 100.0;
        switch (in.U8() % 3) {
        // The id is 0 to 7 or 19998 to 20005, so it falls on both sides of 20000.
        case 0: m.InsertPdWayPointById(slot, name, in.U8() % 8 + 19998 * (in.U8() % 2), bearing, distance, in.U8() % 2); break;
        case 1: {
            CRouteManager::PlaceBearingEntry e{};
            e.Slot = slot;
            in.Text(e.Name);
            e.Bearing = bearing;
            e.Distance = distance;
            e.Latitude = in.Coordinate(51.0);
            e.Longitude = in.Coordinate(1.0);
            e.Temporary = in.U8();
            m.InsertPdWayPointFromEntry(e);
            break;
        }
        default: {
            PbdEntry e{};
            in.Text(e.Place);
            if (in.U8() % 2 == 0) {
                // Uses the name of a waypoint in the plan as the place, which random text would
                // seldom hit. Ten bytes are copied whatever the length, so GetWayPointName must
                // return at least ten readable bytes for any slot.
                memcpy(e.Place, m.GetWayPointName(in.Slot()), 10);
            }
            e.Distance = distance;
            m.InsertPdWaypint(slot, name, e, in.U8() % 2 == 0);
            break;
        }
        }
        break;
    }
    case 31:
        switch (in.U8() % 4) {
        case 0: m.RecalculateRoute(); break;
        case 1: m.DumpWayPoints(); break;
        case 2: m.DeletePseudoWayPoints(); break;
        default:
            // A length below 25 means that the name and its terminator fit in 25 characters, also
            // for slots outside the plan.
            FuzzFolder::Require(strlen(m.GetWayPointName(in.Slot())) < 25);
            FuzzFolder::Require(strlen(m.GetWayPointKindName(in.Slot())) < 25);
            FuzzFolder::Require(strlen(m.GetFromWayPointKindName()) < 25);
            break;
        }
        break;
    case 32: {
        // The one record serves all four operations on the start and end waypoints.
        waypoint r = Record(in);
        switch (in.U8() % 4) {
        case 0: m.UpdateStartWayPoint(r); break;
        case 1: m.UpdateEndWayPoint(r); break;
        case 2: m.SetStartWayPoint(r); break;
        default: m.SetEndWayPoint(r); break;
        }
        break;
    }
    case 33:
        // Up to 255 plain waypoints at the end: the full plan is reached in one edit.
        for (int32_t n = in.U8(); n > 0; --n) {
            waypoint r{};
            memcpy(r.ident, "FILL", 5);
            r.type = STANDARD_WAYPOINT;
            // Each waypoint gets its own latitude, from 53.55 at n = 255 down to 51.01 at n = 1,
            // so neighbours do not coincide.
            r.lat = r.orig_lat = 51.0 + n * 0.01;
            r.lon = r.orig_lon = 1.0;
            // The count is read again for every insertion, so each point goes to the current end.
            // Once the plan is full, the remaining calls test how the manager handles an insertion
            // without room.
            m.InsertWayPoint(r, m.GetWayPointCount());
        }
        break;
    case 34: {
        // Predicted altitudes on some waypoints, then a speed-limit or deceleration operation.
        for (int n = in.U8() % 8; n > 0; --n) {
            // The slot may lie outside the plan, so the pointer is tested before use.
            if (CWayPoint* point = m.GetWayPoint(in.Slot())) {
                point->SetPredAlt(in.Real() * 10.0);
            }
        }
        // Limits and approach kind are written to the record before the operation is chosen, so
        // that inserting, deleting and updating all meet changed values.
        record.DescentSpeedLimitAltitude = in.Real() * 10.0;
        record.ClimbSpeedLimitAltitude = in.Real() * 10.0;
        record.DescentSpeedLimitSpeed = in.Real();
        record.ClimbSpeedLimitSpeed = in.Real();
        record.ApproachKind = in.U8() % 2 == 0 ? 1 : 3;
        switch (in.U8() % 6) {
        case 0: m.InsertDescentSpdLim(); break;
        case 1: m.InsertClbSpdLim(); break;
        case 2: m.DeleteDescentSpdLim(); break;
        case 3: m.DeleteClbSpdLim(); break;
        case 4: m.UpdateSpdLimWayPoints(); break;
        default: m.UpdateIlsDecelWayPoint(); break;
        }
        break;
    }
    case 35: {
        // A FIX INFO request of any kind, then a few rounds of the background searches.
        FixInfoBlock& block = record.FixInfo[in.U8() % 2];
        // Reference position and states are set together before any search round runs. The states
        // go from 0 to 6.
        block.RefLat = in.Coordinate(51.0);
        block.RefLong = in.Coordinate(1.0);
        block.AbeamState = in.U8() % 7;
        for (int32_t radial = 0; radial < 3; ++radial) {
            block.RadialState[radial] = in.U8() % 7;
            block.Radial[radial].Bearing = in.Real();
        }
        // Up to 255 rounds, so that a search spread over several calls can advance; zero rounds
        // leave the request pending for a later edit.
        for (int n = in.U8(); n > 0; --n) {
            m.RunBackgroundTasks();
        }
        break;
    }
    default:
        if (in.U8() % 2 == 0) {
            // On the two-decimal path the factor of 100 gives altitudes from -32768 to 32767.
            m.SetCruiseWayPointAltitudes(in.Real() * 100.0);
        } else {
            m.MarkWayPoint(in.I32());
        }
        break;
    }
}

} // namespace

// Builds a cleared record pair and a new route manager for every input, so no plan carries over
// from one input to the next, then applies edits until the bytes run out or 300 are done.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string& folder = DataFolder();
    auto record = std::make_unique<RoutePageInterface>();
    auto perf = std::make_unique<RoutePerfInterface>();
    ClearFmgsRecord(*record);
    ClearRoutePerf(*perf);
    // One byte longer than the size the manager works with. The buffer is attached to the record
    // before initialisation, so help text has a destination from the start.
    char help[CRouteManager::kHelpTextSize + 1] = {};
    record->HelpTextBuffer = help;
    CRouteManager::RecordPair pair{record.get(), perf.get()};
    // Declared after the records and the help buffer, so it is destroyed before the memory it
    // points to.
    auto manager = std::make_unique<CRouteManager>();
    FuzzFolder::Require(manager->InitialiseRouteManagement(&pair));
    manager->ReadFixDataBase((folder + "/Fixes.dat").c_str());
    manager->ReadNavDataBase(folder.c_str());

    Bytes in(data, size);
    // The cap bounds the time spent on a long input, as a single edit can add 255 waypoints or run
    // 255 search rounds.
    for (int32_t edits = 0; edits < 300 && !in.Empty(); ++edits) {
        Edit(*manager, *record, in);
        // Checked after each edit rather than at the end, so a broken plan is reported at the edit
        // that caused it.
        FuzzFolder::Require(manager->IsPlanConsistent());
        FuzzFolder::Require(manager->GetWayPointCount() >= 0 && manager->GetWayPointCount() <= 249);
        // The last byte within the stated size must remain zero, so a text that fills the buffer
        // still ends inside it.
        FuzzFolder::Require(help[CRouteManager::kHelpTextSize - 1] == '\0');
    }
    return 0;
}
