#include "fmgs/route/CSidStarReader.h"

#include "base/files/InputFileClass.h"
#include "base/numerics/AngleNormalisation.h"
#include "base/numerics/GreatCircle.h"
#include "base/text/CRevisionGroup.h"
#include "base/text/TextFunctions.h"
#include "base/text/ValueConversion.h"
#include "fmgs/route/CRouteManager.h"
#include "fmgs/route/WaypointVocabulary.h"
#include "navdata/ProcedureLines.h"

#include <cctype>
#include <cmath>
#include <cstring>

namespace {
const char* const kRevisions[] = {
    "%Z% RouteManager QX4210:42 SidStarReader.cpp $Revision: 1.6 $",
    "%Z% RouteManager QX4210:43 SidStarReader.h $Revision: 1.3 $",
};
CRevisionGroup g_revisions(nullptr, kRevisions);

constexpr double kFeetToMetres = 0.3048000000012192;
constexpr double kMetresToFeet = 3.280839895;
constexpr double kRadiansToDegrees = 57.29577951308232;
constexpr double kUnsetLatitude = 90.0;
constexpr double kMinimumClimbDistance = 1000.0;  // m
constexpr double kInterceptStart = 1000.0;        // m
constexpr double kHeadingLegLength = 5000.0;      // m
constexpr int32_t kTextSize = 20;                 // airport and runway texts are read within this

// The text copied within size - 1 characters with every blank removed.
void CopyWithoutBlanks(char* destination, int32_t size, const char* source)
{
    int32_t n = 0;
    for (; *source != '\0' && n < size - 1; ++source) {
        if (*source != ' ' && *source != '\t') {
            destination[n++] = *source;
        }
    }
    destination[n] = '\0';
}

double WrapError(double degrees)
{
    return std::remainder(degrees, 360.0);
}
} // namespace

void CSidStarReader::RegisterRevision()
{
    g_revisions.Register();
}

CSidStarReader::CSidStarReader() = default;

CSidStarReader::~CSidStarReader() = default;

const SidStarProcedure* CSidStarReader::GetProcedure(int32_t number) const
{
    return number >= 0 && number < kMaxProcedures ? &Procedures[number] : nullptr;
}

int32_t CSidStarReader::PathTerminatorCode(const char* text)
{
    static const char* const kCodes[] = {"IF", "TF", "RF", "CF", "DF", "FA", "FC", "FD", "FM", "CA", "CD", "CI",
                                         "CR", "AF", "VA", "VD", "VI", "VM", "VR", "PI", "HA", "HF", "HM"};
    for (int32_t code = 0; code < kUnknownTerminator; ++code) {
        if (text != nullptr && std::strcmp(text, kCodes[code]) == 0) {
            return code;
        }
    }
    return kUnknownTerminator;
}

// ---- Reading -------------------------------------------------------------------------------------

bool CSidStarReader::ReadSids(ProcedureRequest& request)
{
    Arrival = 0;
    const int32_t count = ReadProcedureFile(request, true);
    if (count < 0) {
        return false;
    }
    request.Found = count;
    return count > 0;
}

bool CSidStarReader::ReadStars(ProcedureRequest& request)
{
    Arrival = 1;
    const int32_t count = ReadProcedureFile(request, true);
    if (count < 0) {
        return false;
    }
    request.Found = count;
    return count > 0;
}

int32_t CSidStarReader::ReadMapp(ProcedureRequest& request)
{
    Arrival = 1;
    const int32_t count = ReadProcedureFile(request, false);
    return count > 0 ? count : 0;
}

int32_t CSidStarReader::ReadProcedureFile(ProcedureRequest& request, bool titleLine)
{
    std::memcpy(Path, request.Path, sizeof(Path));
    Path[sizeof(Path) - 1] = '\0';
    InputFileClass file;
    if (!file.OpenInputFile(Path)) {
        ErrorReport.SetErrorText(file.GetErrorText());
        Log.LogLine("CSidStarReader::ReadProcedureFile --> %s", file.GetErrorText());
        return -1;
    }
    if (titleLine) {
        ReadLine(file);
    }
    return ParseProcedures(file, request);
}

bool CSidStarReader::ReadLine(InputFileClass& file)
{
    char chunk[InputFileClass::kLineSize];
    if (!file.ReadFromInputFile(chunk)) {
        LineBuffer[0] = '\0';
        return false;
    }
    SafeCopy(LineBuffer, chunk, sizeof(LineBuffer));
    // The rest of a line longer than the reader's chunk is dropped, not read as a line.
    while (std::strchr(chunk, '\n') == nullptr && file.ReadFromInputFile(chunk)) {
    }
    LineBuffer[std::strcspn(LineBuffer, "\r\n")] = '\0';
    return true;
}

int32_t CSidStarReader::ParseProcedures(InputFileClass& file, ProcedureRequest& request)
{
    std::memset(List, 0, sizeof(List));
    EntryCount = 0;
    ProcedureCount = 0;
    for (SidStarProcedure& procedure : Procedures) {
        procedure.LegCount = 0;
    }
    char airport[kTextSize]{};
    char runway[kTextSize]{};
    if (request.Airport != nullptr) {
        std::memcpy(airport, request.Airport, strnlen(request.Airport, kTextSize - 1));
    }
    if (request.Runway != nullptr) {
        std::memcpy(runway, request.Runway, strnlen(request.Runway, kTextSize - 1));
    }
    const int32_t capacity = request.Capacity < 0 ? 0 : (request.Capacity > kMaxProcedures ? kMaxProcedures : request.Capacity);
    while (ReadLine(file)) {
        if (!procedure_lines::IsHeaderLine(LineBuffer)) {
            continue;
        }
        char* fields[procedure_lines::kHeaderFields]{};
        const int32_t count = procedure_lines::SplitCollapsed(LineBuffer, '/', fields, procedure_lines::kHeaderFields);
        if (count < 3 || airport[0] == '\0' || std::strstr(fields[0], airport) == nullptr
            || !RunwayMatches(fields[2], runway)) {
            continue;
        }
        char name[10]{};
        char transition[10]{};
        SafeCopy(name, fields[1], sizeof(name));
        ReplaceChar(name, ']', ' ');
        if (count > 3) {
            SafeCopy(transition, fields[3], sizeof(transition));
            CutAtChar(transition, ']');
        }
        SetReferencePoint(airport, runway);
        ParseLegs(ProcedureCount < kMaxProcedures ? &Procedures[ProcedureCount] : nullptr, file);
        if (ProcedureCount < capacity) {
            char* buffer = request.Names[ProcedureCount];
            if (buffer != nullptr) {
                std::memset(buffer, 0, 20);
                SafeCopy(buffer, name, 10);
                SafeCopy(buffer + 10, transition, 10);
            }
            AddToProcedureList(ProcedureCount, name, transition);
        }
        if (ProcedureCount < kMaxProcedures) {
            ++ProcedureCount;
        }
    }
    if (ProcedureCount == 0) {
        char text[64];
        SafeSprintf(text, sizeof(text), "No Sid Found for %.19s and %.19s", airport, runway);
        ErrorReport.SetErrorText(text);
        Log.LogLine("CSidStarReader::ParseProcedures --> %s", text);
    }
    return ProcedureCount;
}

bool CSidStarReader::RunwayMatches(const char* headerRunway, const char* runway)
{
    if (headerRunway == nullptr) {
        return false;
    }
    if (std::strstr(headerRunway, "ALL") != nullptr || std::strstr(headerRunway, "All") != nullptr
        || std::strstr(headerRunway, "all") != nullptr) {
        return true;
    }
    char digits[kTextSize]{};
    int32_t digitCount = 0;
    char suffix = '\0';
    for (int32_t i = 0; runway != nullptr && i < kTextSize - 1 && runway[i] != '\0'; ++i) {
        const char c = runway[i];
        if (c >= '0' && c <= '9') {
            digits[digitCount++] = c;
        } else if (digitCount >= 2 && std::strchr("CLRclr", c) != nullptr) {
            suffix = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            break;
        }
    }
    const size_t length = strnlen(headerRunway, 5);
    if (digitCount < 2 || length < 4 || headerRunway[2] != digits[0] || headerRunway[3] != digits[1]) {
        return false;
    }
    const char fifth = length > 4 ? static_cast<char>(std::toupper(static_cast<unsigned char>(headerRunway[4]))) : '\0';
    if (fifth == 'B' || (fifth != '\0' && fifth == suffix)) {
        return true;
    }
    return suffix == '\0';
}

void CSidStarReader::SetReferencePoint(const char* airport, const char* runway)
{
    Reference = GeoPoint{180.0, kUnsetLatitude};
    Runway = RunwayRecord{};
    char key[15];
    SafeSprintf(key, sizeof(key), "%s%s", airport, runway);
    const int32_t index = Runways.FindRunway(key);
    if (index < 0 || !Runways.GetRunway(index, &Runway)) {
        Runway = RunwayRecord{};
        return;
    }
    GeoPoint end{};
    if (PositionFromCourseAndDistance(GeoPoint{Runway.Longitude, Runway.Latitude}, Runway.Course, Runway.Length, end)) {
        Reference = end;
    }
}

void CSidStarReader::ParseLegs(SidStarProcedure* procedure, InputFileClass& file)
{
    InterceptPending = 0;
    Previous = Reference;
    LegIndex = 0;
    while (ReadLine(file) && std::strlen(LineBuffer) >= 2) {
        LegLine line{};
        line.Count = procedure_lines::SplitCollapsed(LineBuffer, ',', line.Fields, kMaxFields);
        if (line.Count < kMinLegFields) {
            continue;
        }
        char fix[kTextSize];
        CopyWithoutBlanks(fix, sizeof(fix), line.Fields[3]);
        // A value out of its range is a data error: the line is no leg, whatever else it holds.
        const procedure_lines::LegValues values = procedure_lines::JudgeLeg(line.Fields, line.Count);
        if (std::strncmp(fix, "RW", 2) == 0 || values == procedure_lines::LegValues::OutOfRange) {
            continue;
        }
        AltitudeFeet = procedure_lines::AltitudeFeet(line.Count > 17 ? line.Fields[17] : "0");
        const double lat = ValueToDouble(line.Fields[4]);
        const double lon = ValueToDouble(line.Fields[5]);
        const bool positioned = values == procedure_lines::LegValues::Positioned;
        Course = ValueToInt32(line.Fields[9]);
        MagVar = Terrain.GetMagVar(positioned ? lat : 0.0, positioned ? lon : 0.0);
        if (InterceptPending != 0 && procedure != nullptr && LegIndex == InterceptLeg + 1 && positioned) {
            ComputeIntercept(*procedure, GeoPoint{lon, lat}, InterceptLeg, InterceptCourse, Course);
        }
        InterceptPending = 0;
        ProcedureLeg leg{};
        leg.Latitude = lat;
        leg.Longitude = lon;
        leg.Kind = PathTerminatorCode(line.Fields[7]);
        CopyWithoutBlanks(leg.Ident, sizeof(leg.Ident), line.Fields[3]);
        if (!positioned && (Arrival != 0 || !PlaceSpecialLeg(leg, line))) {
            continue;
        }
        FillLeg(leg, line);
        if (procedure != nullptr && LegIndex < kMaxLegs) {
            procedure->Legs[LegIndex] = leg;
            procedure->LegCount = ++LegIndex;
        }
        if (std::fabs(leg.Latitude) <= 90.0 && std::fabs(leg.Longitude) <= 180.0) {
            Previous = GeoPoint{leg.Longitude, leg.Latitude};
        }
    }
}

void CSidStarReader::FillLeg(ProcedureLeg& leg, const LegLine& line)
{
    const char* turn = line.Fields[8];
    leg.Turn = std::strcmp(turn, "L") == 0 ? 0 : (std::strcmp(turn, "R") == 0 ? 1 : 2);
    leg.Altitude = AltitudeFeet * kFeetToMetres;
    const char sign = line.Fields[16][0];
    leg.Constraint = sign == '+' ? ABOVE_ALT : (sign == '-' ? BELOW_ALT : (leg.Altitude > 0.0 ? AT_ALT : NO_CSTR));
    if (leg.Kind >= kHoldToAltitude && leg.Kind <= kHoldToManual) {
        leg.Hold = 1;
        leg.HoldTurnsLeft = turn[0] == 'L' ? 1 : 0;
        leg.HoldInboundCourse = Course;
    }
    const int32_t value = line.Count > 17 ? ValueToInt32(line.Fields[17]) : 0;
    if (leg.Kind == kCourseToAltitude || leg.Kind == kHeadingToAltitude) {
        leg.AltTermination = 1;
        leg.AltTerminationValue = value;
    } else if (leg.Kind == kHeadingToManual) {
        leg.ManualTermination = 1;
        leg.ManualTerminationValue = value;
        leg.ManualTerminationMode = kManualMode;
    }
}

bool CSidStarReader::PlaceSpecialLeg(ProcedureLeg& leg, const LegLine& line)
{
    const GeoPoint start = LegIndex > 0 ? Previous : Reference;
    GeoPoint end{};
    switch (leg.Kind) {
    case kDirectToFix:
        // Flown to the next fix: no point of its own, never inserted.
        leg.Latitude = 99.0;
        leg.Longitude = 999.0;
        return true;
    case kCourseToAltitude:
    case kHeadingToAltitude: {
        const char* altitude = line.Count > 17 ? line.Fields[17] : "0";
        for (int32_t n = 0; n < 5 && *altitude == '0'; ++n) {
            ++altitude;
        }
        CopyWithoutBlanks(leg.Ident, sizeof(leg.Ident), altitude);
        const double course = LegIndex > 0 ? Normalise360(Course + MagVar) : Runway.Course;
        const double distance = 0.6 * Runway.Length + (AltitudeFeet - Runway.Elevation * kMetresToFeet);
        if (distance < kMinimumClimbDistance || start.Latitude >= kUnsetLatitude
            || !PositionFromCourseAndDistance(start, course, distance, end)) {
            return false;
        }
        break;
    }
    case kCourseToIntercept:
        SafeCopy(leg.Ident, "INTCPT", sizeof(leg.Ident));
        if (Previous.Latitude >= kUnsetLatitude
            || !PositionFromCourseAndDistance(Previous, Normalise360(Course), kInterceptStart, end)) {
            return false;
        }
        InterceptPending = 1;
        InterceptLeg = LegIndex;
        InterceptCourse = Course;
        break;
    case kHeadingToManual:
        SafeSprintf(leg.Ident, sizeof(leg.Ident), "HDG%s", line.Fields[9]);
        if (Previous.Latitude >= kUnsetLatitude
            || !PositionFromCourseAndDistance(Previous, Normalise360(Course + MagVar), kHeadingLegLength, end)) {
            return false;
        }
        break;
    default:
        return false;
    }
    leg.Latitude = end.Latitude;
    leg.Longitude = end.Longitude;
    return true;
}

void CSidStarReader::ComputeIntercept(SidStarProcedure& procedure, const GeoPoint& fix, int32_t interceptLeg,
                                      double interceptCourse, double inboundCourse)
{
    if (interceptLeg <= 0 || interceptLeg >= kMaxLegs) {
        return;
    }
    const double variation = Terrain.GetMagVar(fix.Latitude, fix.Longitude);
    const double trueIntercept = Normalise360(interceptCourse + variation);
    const double trueInbound = Normalise360(inboundCourse + variation);
    const ProcedureLeg& before = procedure.Legs[interceptLeg - 1];
    const GeoPoint start{before.Longitude, before.Latitude};
    ProcedureLeg& leg = procedure.Legs[interceptLeg];
    double distance = 500.0;
    for (int32_t step = 0; step < 10; ++step) {
        GeoPoint p{};
        if (!PositionFromCourseAndDistance(start, trueIntercept, distance, p)) {
            return;
        }
        const double c = InitialCourse(ToGeoPosition(p), ToGeoPosition(fix), 1) * kRadiansToDegrees;
        // Wrapped, so that courses either side of north give the small error between them.
        const double error = WrapError(trueInbound - c);
        distance += 500.0 * error;
        leg.Latitude = p.Latitude;
        leg.Longitude = p.Longitude;
        if (std::fabs(error) < 1.0) {
            return;
        }
    }
}

// ---- Inserting -----------------------------------------------------------------------------------

void CSidStarReader::MarkRepeatedFixes(SidStarProcedure& procedure)
{
    const char* previous = " ";
    for (int32_t n = 0; n < procedure.LegCount; ++n) {
        ProcedureLeg& leg = procedure.Legs[n];
        if (n > 0 && IsEqualIgnoringSpaces(leg.Ident, previous)) {
            if (leg.Constraint == NO_CSTR) {
                leg.Dropped = 1;
            } else {
                procedure.Legs[n - 1].Dropped = 1;
            }
        }
        previous = leg.Ident;
    }
}

bool CSidStarReader::InsertProcedure(int32_t kind, int32_t place, int32_t number, CRouteManager& route)
{
    if (number < 0 || number >= kMaxProcedures || (kind != kSid && kind != kStar && kind != kMissedApproach)) {
        ErrorReport.SetErrorValue("CSidStarReader::InsertProcedure", "No such procedure or kind", number);
        Log.LogLine("CSidStarReader::InsertProcedure --> procedure %d of kind %d refused", number, kind);
        return false;
    }
    SidStarProcedure& procedure = Procedures[number];
    MarkRepeatedFixes(procedure);
    for (int32_t n = 0; n < procedure.LegCount; ++n) {
        const ProcedureLeg& leg = procedure.Legs[n];
        if (leg.Dropped != 0 || !(leg.Latitude >= -90.0 && leg.Latitude <= 90.0)
            || !(leg.Longitude >= -180.0 && leg.Longitude <= 180.0)) {
            continue;
        }
        InsertLeg(kind, place, leg, route);
    }
    return true;
}

void CSidStarReader::InsertLeg(int32_t kind, int32_t& place, const ProcedureLeg& leg, CRouteManager& route)
{
    CRouteManager::ProcedureEntry entry{};
    entry.Slot = place;
    SafeCopy(entry.Ident, leg.Ident, sizeof(entry.Ident));
    entry.DataBaseId = kProcedureDataBaseId;
    entry.Latitude = leg.Latitude;
    entry.Longitude = leg.Longitude;
    entry.Altitude = leg.Altitude;
    entry.Speed = 0.0;
    entry.Constraint = leg.Constraint;
    if (kind == kSid) {
        const int32_t id = route.InsertSidWayPoint(entry);
        ++place;
        CWayPoint* point = id != -1 ? route.AcquireWayPoint(id) : nullptr;
        if (point != nullptr) {
            if (leg.AltTermination != 0) {
                point->SetAltTermination(leg.AltTerminationValue);
            }
            if (leg.ManualTermination != 0) {
                point->SetManualTermination(leg.ManualTerminationValue, leg.ManualTerminationMode);
            }
            if (leg.Kind == kDirectToFix && leg.Turn != 2) {
                point->SetLegTurnDirection(leg.Turn);
            }
        }
        return;
    }
    const int32_t id = route.InsertStarWayPoint(entry);
    ++place;
    if (leg.Hold != 0 && kind == kStar) {
        // The database hold goes in front of its fix: hold, fix.
        if (id != -1 && route.InsertHoldWayPoint(id, leg.HoldTurnsLeft != 0, leg.HoldInboundCourse, leg.Ident) >= 0) {
            ++place;
        }
        return;
    }
    if (leg.Hold != 0) {
        // The fix again behind it, the missed-approach fix the hold is left from; the hold goes in
        // front of that copy: fix, hold, MAPPFIX.
        entry.Slot = place;
        const int32_t copy = route.InsertStarWayPoint(entry);
        ++place;
        if (copy != -1) {
            route.SetWayPointType(copy, MAPPFIX);
            route.ClearWayPointTurns(copy);
            if (route.InsertHoldWayPoint(copy, leg.HoldTurnsLeft != 0, leg.HoldInboundCourse, leg.Ident) >= 0) {
                ++place;
            }
        }
        return;
    }
    CWayPoint* point = id != -1 ? route.AcquireWayPoint(id) : nullptr;
    if (kind == kMissedApproach && point != nullptr && leg.AltTermination != 0) {
        point->SetAltTermination(leg.AltTerminationValue);
        if (point->GetType() == MAPPWPT) {
            point->SetAirway(route.GetApproachRunwayText());
        }
    }
}

// ---- The procedure list --------------------------------------------------------------------------

void CSidStarReader::AddToProcedureList(int32_t number, const char* name, const char* transition)
{
    const int32_t searched = EntryCount < kSearchedEntries ? EntryCount : kSearchedEntries;
    for (int32_t n = 0; n < searched; ++n) {
        ProcedureListEntry& entry = List[n];
        if (IsEqualIgnoringSpaces(entry.Name, name)) {
            if (entry.TransitionCount < kMaxTransitions) {
                ProcedureTransition& added = entry.Transitions[entry.TransitionCount++];
                added.Procedure = number;
                SafeCopy(added.Name, transition, sizeof(added.Name));
                entry.Several = 1;
            }
            return;
        }
    }
    if (EntryCount >= kMaxListed) {
        return;
    }
    ProcedureListEntry& entry = List[EntryCount++];
    entry = ProcedureListEntry{};
    SafeCopy(entry.Name, name, sizeof(entry.Name));
    entry.TransitionCount = 1;
    entry.Transitions[0].Procedure = number;
    SafeCopy(entry.Transitions[0].Name, transition, sizeof(entry.Transitions[0].Name));
}

int32_t CSidStarReader::GetProcedureList(ProcedureListEntry* out, int32_t n) const
{
    const int32_t copied = out == nullptr || n < 0 ? 0 : (n > kMaxListed ? kMaxListed : n);
    for (int32_t i = 0; i < copied; ++i) {
        out[i] = List[i];
    }
    return EntryCount;
}
