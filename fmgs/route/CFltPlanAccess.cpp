/*
 * Saves the route manager's flight plan as a text file and reads such files back, in the saved
 * layout and two older or simpler ones told apart by their second line. Reading is in stages: the
 * format check, the keyed header lines by position, then the waypoint lines, which collect in
 * Loaded. Nothing reaches the route until InsertLoadedRoute or InsertLoadedAlternate is called,
 * and these use whatever the last read left in the object. A read with any bad waypoint line
 * leaves no points, while a save reports its reason through LastSaveFailure.
 */
#include "fmgs/route/CFltPlanAccess.h"

#include "base/files/SettingsFileClass.h"
#include "base/text/CRevisionGroup.h"
#include "base/text/FixedText.h"
#include "base/text/TextFunctions.h"
#include "base/text/ValueConversion.h"
#include "fmgs/records/FmgsRecords.h"
#include "fmgs/route/CRouteManager.h"
#include "navdata/CCompanyRoute.h"
#include "navdata/CDataFileReader.h"
#include "navdata/NavDataRanges.h"
#include "platform/Paths.h"
#include "platform/WriteNewFile.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string>

namespace {
const char* const kRevisions[] = {
    "%Z% RouteManager QX4210:40 FltPlanAccess.cpp $Revision: 1.4 $",
    "%Z% RouteManager QX4210:41 FltPlanAccess.h $Revision: 1.2 $",
};
CRevisionGroup g_revisions("FltPlanAcess", kRevisions);

constexpr double kFeetToMetres = 0.3048000000012192;
constexpr int32_t kMaxFields = 5;
constexpr int32_t kMaxCruiseLength = 5;
// The data record's width: a flight number saved comes back whole.
constexpr int32_t kMaxFlightNumberLength = 7;

// The text after the first '=', or null without one.
const char* AfterEquals(const char* line)
{
    // The result points into the line itself, so it is good only until the next line is read into
    // that buffer.
    const char* equals = std::strchr(line, '=');
    return equals != nullptr ? equals + 1 : nullptr;
}

// A whole number at the start of the text after blanks, saturated to int32; 0 without one.
int32_t WholeNumber(const char* text)
{
    return ValueToInt32(SkipLeadingSpaces(text));
}

// A finite decimal number of the whole text after blanks and a '+', read with '.'; false for none.
bool DecimalValue(const char* text, double& value)
{
    while (*text == ' ' || *text == '\t') {
        ++text;
    }
    // The '+' is stepped over by hand because from_chars does not accept one.
    if (*text == '+') {
        ++text;
    }
    const char* const end = text + std::strlen(text);
    double parsed = 0.0;
    const auto result = std::from_chars(text, end, parsed);
    // from_chars stops at the first character that is no part of the number, so "51.5 N" reads as
    // 51.5. It also accepts "inf" and "nan", which the finite test turns away. On failure the
    // caller's value is left untouched, and ParseCoordinate relies on that for its seconds.
    if (result.ec != std::errc() || result.ptr == text || !std::isfinite(parsed)) {
        return false;
    }
    value = parsed;
    return true;
}

// The digits at 1-based positions first..last of the text; positions past its end read as absent.
double DigitsAt(const char* text, int32_t length, int32_t first, int32_t last)
{
    double value = 0.0;
    for (int32_t position = first; position <= last && position <= length; ++position) {
        const char c = text[position - 1];
        // Other characters are passed over without ending the number, so a blank-padded "5 " reads
        // as 5.
        if (c >= '0' && c <= '9') {
            value = value * 10.0 + (c - '0');
        }
    }
    return value;
}

// Writes a number with six decimals and '.' whatever the locale.
std::string Fixed6(double value)
{
    // Six decimals of a degree are about 0.1 m of latitude, so a saved position comes back
    // practically unmoved.
    return FixedText(value).c_str();
}

// One field of a waypoint line: whether it holds '=', and its value up to any second '='.
struct LineField {
    // Tells a key with an empty value, "Airway=", from a key with no '=' at all; Value is empty
    // for both.
    bool HasEquals = false;
    std::string Value;
};

LineField FieldValue(const std::string& field)
{
    LineField out;
    const size_t equals = field.find('=');
    if (equals == std::string::npos) {
        return out;
    }
    out.HasEquals = true;
    const size_t second = field.find('=', equals + 1);
    out.Value = field.substr(equals + 1, second == std::string::npos ? std::string::npos : second - equals - 1);
    return out;
}

// A loaded waypoint given by its position: name, airway as its leg label, latitude, longitude.
CRouteManager::NamedPointEntry PositionEntry(const LoadedWaypoint& point)
{
    CRouteManager::NamedPointEntry entry{};
    SafeCopy(entry.Label, point.Airway, sizeof(entry.Label));
    SafeCopy(entry.Ident, point.Name, sizeof(entry.Ident));
    entry.Latitude = point.Latitude;
    entry.Longitude = point.Longitude;
    return entry;
}
} // namespace

void CFltPlanAccess::RegisterRevision()
{
    g_revisions.Register();
    CSidStarReader::RegisterRevision();
    CCompanyRoute::RegisterRevision();
}

CFltPlanAccess::CFltPlanAccess()
{
    RegisterRevision();
}

CFltPlanAccess::~CFltPlanAccess() = default;

const LoadedWaypoint* CFltPlanAccess::GetLoadedWaypoint(int32_t n) const
{
    return n >= 0 && n < LoadedCount ? &Loaded[n] : nullptr;
}

// ---- Paths ---------------------------------------------------------------------------------------

bool CFltPlanAccess::IsSafeFileName(const char* name, const char* function)
{
    // The scan stops one character past the limit, so an overlong name is refused without being
    // read to its end, and null counts as length 0.
    const size_t length = name != nullptr ? strnlen(name, kRouteNameSize + 1) : 0;
    bool safe = length >= 1 && length <= static_cast<size_t>(kRouteNameSize);
    for (size_t i = 0; safe && i < length; ++i) {
        const unsigned char c = static_cast<unsigned char>(name[i]);
        // Control characters, bytes from 0x7f up and both slashes are refused, so the name adds no
        // folder level to the path it is joined into.
        safe = c >= 0x20 && c < 0x7f && c != '/' && c != '\\';
    }
    if (!safe) {
        LastSaveFailure = SaveFailure::NameRefused;
        ErrorReport.SetError(function, "Invalid route name");
        Log.LogLine("%s --> Invalid route name", function);
    }
    return safe;
}

bool CFltPlanAccess::JoinPath(const char* function, char* out, int32_t size, const char* folder, int32_t folderSize,
                              const char* separator, const char* name)
{
    std::string path;
    if (folder != nullptr) {
        // The folder may fill its field without a terminator, hence the bounded length.
        path.assign(folder, strnlen(folder, static_cast<size_t>(folderSize)));
    }
    path.append(separator).append(name).append(".Flp");
    // Equal length is refused as well, because the terminator needs one more byte: a 260 byte
    // buffer takes a path of at most 259 characters.
    if (out == nullptr || size <= 0 || path.size() >= static_cast<size_t>(size)) {
        LastSaveFailure = SaveFailure::NameRefused;
        ErrorReport.SetError(function, "Path too long", path.c_str());
        return false;
    }
    std::memcpy(out, path.c_str(), path.size() + 1);
    return true;
}

bool CFltPlanAccess::MakeSavePath(const char* saveFolder, const char* routeName, char* out, int32_t size)
{
    static const char* const kFunction = "CFltPlanAccess::MakeSavePath";
    // The name is checked before it is joined, so JoinPath can append it as it is. A route named
    // EGLLKJFK becomes the save folder followed by \Routes\EGLLKJFK.Flp.
    return IsSafeFileName(routeName, kFunction)
           && JoinPath(kFunction, out, size, saveFolder, kSaveFolderSize, "\\Routes\\", routeName);
}

bool CFltPlanAccess::MakeCompanyRoutePath(const char* routesFolder, const char* fileTitle, char* out, int32_t size)
{
    static const char* const kFunction = "CFltPlanAccess::MakeCompanyRoutePath";
    return IsSafeFileName(fileTitle, kFunction)
           && JoinPath(kFunction, out, size, routesFolder, kRoutesPathSize, "\\", fileTitle);
}

// ---- Saving --------------------------------------------------------------------------------------

namespace {
const char* const kSaveFunction = "CFltPlanAccess::SaveFlightPlan";

// An airport ident for the file: the data record's, else the first four characters of the plan's
// end point (a runway chosen makes it EGLL27R).
std::string AirportIdent(const char* recordIdent, size_t size, const char* pointName)
{
    const std::string ident(recordIdent, strnlen(recordIdent, size));
    return !ident.empty() ? ident : std::string(pointName).substr(0, 4);
}

std::string TextOf(const char* text, size_t size)
{
    return std::string(text, strnlen(text, size));
}
} // namespace

// Records one reason in three places, LastSaveFailure, the error report and the log, and returns
// false so that a caller can refuse and leave in one statement.
bool CFltPlanAccess::Refuse(SaveFailure failure, const char* message, const char* detail)
{
    LastSaveFailure = failure;
    if (detail != nullptr) {
        ErrorReport.SetError(kSaveFunction, message, detail);
    } else {
        ErrorReport.SetError(kSaveFunction, message);
    }
    Log.LogLine("%s --> %s", kSaveFunction, ErrorReport.GetErrorText());
    return false;
}

// Runs as the callback of WriteNewFile and sees only the path it is handed, not the final name.
// The whole text is built in memory first and written in one call.
bool CFltPlanAccess::WriteRoute(const char* temporaryPath, CRouteManager& route, const RoutePageInterface& record,
                                const char* name)
{
    SettingsFileClass file(temporaryPath, SettingsFileClass::kWrite);
    if (!file.IsOpen()) {
        return Refuse(SaveFailure::NotWritten, file.GetErrorText());
    }
    const std::string origin = AirportIdent(record.OriginIdent, sizeof(record.OriginIdent), route.GetStartWayPointName());
    const std::string destination =
        AirportIdent(record.DestinationIdent, sizeof(record.DestinationIdent), route.GetEndWayPointName());
    // ReadKeyedLines takes these header lines by position, so their order and number must not
    // change. That is also why a key without a value still gets its line. "Format=2" has to stay
    // second, where OpenAndCheckFormat looks for it.
    std::string text = "<Start Of Flight Plan>\nFormat=2\n";
    text.append("Summary=").append(origin).append("|").append(destination).append("|").append(name).append("|\n");
    text.append("Origin=").append(origin).append("\n");
    text.append("Destination=").append(destination).append("\n");
    // A value the plan does not have is a key without one: the reader leaves it as it is.
    const std::string level = TextOf(CruiseFlText(record), sizeof(record.CruiseFlField.Text));
    text.append(CruiseFlEntered(record) != 0 && level.rfind("FL", 0) == 0 ? "CrzAlt=" + level : "CrzAlt").append("\n");
    // The leading :: picks the free function that reads the record; the plain name would be this
    // object's own member, filled by reading a file.
    const std::string flight = TextOf(::FlightNumber(record), sizeof(record.FlightNumberField.Text));
    text.append(record.FlightNumberField.Entered != 0 && !flight.empty() ? "FltNumber=" + flight : "FltNumber");
    text.append("\n");
    text.append(CostIndexEntered(record) != 0 ? "CostIndex=" + std::to_string(::CostIndex(record)) : "CostIndex");
    text.append("\n");
    int32_t saved = 0;
    const int32_t count = route.GetNumberOfWayPoints();
    for (int32_t slot = 0; slot < count; ++slot) {
        // Slots that give no data or hold another waypoint type are left out, so the saved count
        // can be lower than the number of slots.
        waypoint point{};
        // The origin's slot turned into the DIR TO's turning point is a plain waypoint, but it
        // keeps the airport's own id, which the loader would read as a database index.
        if (!route.GetWayPointData(slot, point) || point.type != STANDARD_WAYPOINT
            || point.database_id == CRouteManager::kOriginDataBaseId) {
            continue;
        }
        // One byte longer than the field and zeroed, so an ident that fills the whole field still
        // ends in a terminator.
        char ident[sizeof(point.ident) + 1]{};
        std::memcpy(ident, point.ident, sizeof(point.ident));
        text.append("Name=").append(ident).append("|Index=").append(std::to_string(point.database_id));
        // Such a point has no database entry to be found by, so its coordinates go into the line,
        // and ParseWaypointLine refuses it without them. A point with a database index needs only
        // its name and index.
        if (point.database_id == kPositionIndex) {
            // A leg label under three characters is kept behind a blank, as the format asks.
            std::string airway = TextOf(point.airway, sizeof(point.airway));
            if (airway.size() < 3) {
                airway.insert(0, " ");
            }
            text.append("|Lat=").append(Fixed6(point.lat)).append("|Long=").append(Fixed6(point.lon));
            text.append("|Airway=").append(airway);
        }
        text.append("\n");
        ++saved;
    }
    text.append("<End Of Flight Plan>\n");
    if (!file.WriteToSettingsFile(text.c_str())) {
        // The write's own error text is taken before the file is closed.
        Refuse(SaveFailure::NotWritten, file.GetErrorText());
        file.CloseSettingsFile();
        return false;
    }
    // A failed close counts as a failed save. SavedCount changes only after it, so a save that
    // fails keeps the earlier count.
    if (!file.CloseSettingsFile()) {
        return Refuse(SaveFailure::NotWritten, file.GetErrorText());
    }
    SavedCount = saved;
    return true;
}

bool CFltPlanAccess::SaveFlightPlan(const char* path, CRouteManager& route, const RoutePageInterface& record,
                                    const char* name)
{
    // Cleared first, so that a reason left by an earlier attempt is not taken for this one's.
    LastSaveFailure = SaveFailure::None;
    if (route.GetNumberOfWayPoints() <= 0) {
        return Refuse(SaveFailure::NothingToSave, "Nothing To save");
    }
    char target[kLineSize];
    if (path == nullptr || !plat::ResolvePath(path, target, sizeof(target))) {
        return Refuse(SaveFailure::NameRefused, "Path too long");
    }
    int error = 0;
    const bool saved = plat::WriteNewFile(
        target, [&](const char* newFile) { return WriteRoute(newFile, route, record, name != nullptr ? name : ""); },
        error);
    // EEXIST is kept apart from other errors so that the caller can tell a name already taken from
    // a file that could not be written.
    if (!saved && error == EEXIST) {
        return Refuse(SaveFailure::NameInUse, "A flight plan of that name exists", target);
    }
    // A failure with error 0 comes from WriteRoute, which has already recorded its reason; it
    // passes both tests and is returned as it stands.
    if (!saved && error != 0) {
        return Refuse(SaveFailure::NotWritten, std::strerror(error), target);
    }
    return saved;
}

// ---- Reading -------------------------------------------------------------------------------------

CFltPlanAccess::FileFormat CFltPlanAccess::FormatOfLine(const char* line)
{
    // The saved layout has its origin on the second line and no format number. Otherwise only the
    // number after a single '=' counts, whatever the key is called: "Format=2" gives Two,
    // "Format=2=1" gives None.
    if (std::strncmp(line, "Origin", 6) == 0) {
        return FileFormat::Saved;
    }
    const char* value = AfterEquals(line);
    if (value == nullptr || std::strchr(value, '=') != nullptr) {
        return FileFormat::None;
    }
    switch (WholeNumber(value)) {
    case 1:
        return FileFormat::One;
    case 2:
        return FileFormat::Two;
    default:
        return FileFormat::None;
    }
}

bool CFltPlanAccess::OpenAndCheckFormat(const char* path, CDataFileReader& file, FileFormat& format)
{
    static const char* const kFunction = "CFltPlanAccess::ReadFlightPlan";
    if (path == nullptr || !file.Open(path, ErrorReport)) {
        Log.LogLine("%s --> %s", kFunction, ErrorReport.GetErrorText());
        return false;
    }
    char line[kLineSize]{};
    // Both reads use the same buffer, so the second line is the one left for the format test, and
    // the file then stands at the third.
    const bool twoLines = file.ReadLine(line, kLineSize) && file.ReadLine(line, kLineSize);
    format = twoLines ? FormatOfLine(line) : FileFormat::None;
    if (format == FileFormat::None) {
        ErrorReport.SetError(kFunction, "Unknown flight plan format", path);
        Log.LogLine("%s --> Unknown flight plan format %s", kFunction, path);
        // Told once on standard error as well: the pages show only their own message.
        if (twoLines) {
            file.CountSkipped();
        }
        file.Report();
        return false;
    }
    if (format == FileFormat::Saved) {
        // The saver's second line is already the origin line.
        const char* value = AfterEquals(line);
        SafeCopy(Origin, value != nullptr ? value : "", sizeof(Origin));
    }
    return true;
}

void CFltPlanAccess::ReadKeyedLines(CDataFileReader& file, FileFormat format)
{
    char line[kLineSize]{};
    auto next = [&]() {
        // Emptied before each read so that the previous line's text cannot be parsed again when
        // there is no further line.
        line[0] = '\0';
        return file.ReadLine(line, kLineSize);
    };
    auto copyAfterEquals = [&](char* destination, int32_t size, const char* key) {
        const char* value = AfterEquals(line);
        // Without the key or the '=' the destination buffer keeps what it held.
        if ((key == nullptr || std::strstr(line, key) != nullptr) && value != nullptr) {
            SafeCopy(destination, value, size);
        }
    };
    // Origin was taken during the format check, which leaves only the destination line before the
    // waypoints.
    if (format == FileFormat::Saved) {
        if (next()) {
            copyAfterEquals(Destination, sizeof(Destination), nullptr);
        }
        return;
    }
    if (format == FileFormat::One) {
        // Format one goes straight to origin and destination, so fixed values stand in for cruise
        // level, flight number and cost index. They are marked as read so that InsertLoadedRoute
        // enters them like values from a file.
        SafeCopy(CruiseLevel, "FL290", sizeof(CruiseLevel));
        SafeCopy(FlightNumber, "QXP1", sizeof(FlightNumber));
        CostIndex = 30;
        CruiseLevelRead = FlightNumberRead = CostIndexRead = 1;
        if (next()) {
            copyAfterEquals(Origin, sizeof(Origin), nullptr);
        }
        if (next()) {
            copyAfterEquals(Destination, sizeof(Destination), nullptr);
        }
        return;
    }
    next();  // the summary line
    if (next()) {
        copyAfterEquals(Origin, sizeof(Origin), "Origin");
    }
    if (next()) {
        copyAfterEquals(Destination, sizeof(Destination), "Destination");
    }
    if (next()) {
        // The copy starts at "FL" and is limited to five characters, so "CrzAlt=FL350" gives
        // FL350. A bare "CrzAlt" has no "FL" and leaves the flag alone, so no level is entered.
        const char* level = std::strstr(line, "FL");
        if (std::strstr(line, "CrzAlt") != nullptr && level != nullptr) {
            SafeCopy(CruiseLevel, level, kMaxCruiseLength + 1);
            CruiseLevelRead = 1;
        }
    }
    // next() stands first in the condition so that the line is used up whatever it holds;
    // otherwise the cost index would be looked for one line too early.
    if (next() && std::strstr(line, "FltNumber") != nullptr && AfterEquals(line) != nullptr) {
        SafeCopy(FlightNumber, AfterEquals(line), kMaxFlightNumberLength + 1);
        FlightNumberRead = 1;
    }
    if (next() && std::strstr(line, "CostIndex") != nullptr && AfterEquals(line) != nullptr) {
        // An '=' with no number after it reads as 0 and still counts as a cost index.
        CostIndex = WholeNumber(AfterEquals(line));
        CostIndexRead = 1;
    }
}

// Fills Current from one line split at its bars, in the order name, index, latitude, longitude,
// airway. The fields are taken by position and their keys are not compared. Current may be partly
// overwritten when the result is false, so the caller must store it only on true.
bool CFltPlanAccess::ParseWaypointLine(const char* text, bool anyAirwayLength)
{
    const std::string line(text, strnlen(text, kWaypointLineSize));
    LineField fields[kMaxFields];
    int32_t count = 0;
    size_t start = 0;
    // Splitting ends after five fields, and anything behind a fifth bar is ignored.
    while (count < kMaxFields) {
        const size_t bar = line.find('|', start);
        fields[count++] = FieldValue(line.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos) {
            break;
        }
        start = bar + 1;
    }
    // Current is reused from line to line, so the mark of a preceding position point has to be
    // cleared.
    Current.HasPosition = 0;
    bool positioned = false;
    if (count > 3) {
        // A failure here does not reject the line yet, because the coordinates matter only if the
        // index turns out to be kPositionIndex.
        positioned = ParseLatitude(fields[2].Value.c_str(), Current.Latitude)
                     && ParseLongitude(fields[3].Value.c_str(), Current.Longitude);
    }
    if (count > 1) {
        const int32_t index = WholeNumber(fields[1].Value.c_str());
        // kPositionIndex is both the highest index accepted and the mark of a point given by its
        // position; anything below it is a database index.
        if (!fields[1].HasEquals || index < 0 || index > kPositionIndex) {
            return false;
        }
        Current.Index = index;
        Current.HasPosition = index == kPositionIndex ? 1 : 0;
    }
    // A point given by its position needs both coordinates on the globe: another line's would
    // put it where it does not lie.
    if (Current.HasPosition != 0 && !positioned) {
        return false;
    }
    if (!fields[0].HasEquals || fields[0].Value.size() < 3 || !navrange::IsIdent(fields[0].Value.c_str())) {
        return false;
    }
    SafeCopy(Current.Name, fields[0].Value.c_str(), sizeof(Current.Name));
    if (count > 4) {
        const std::string& airway = fields[4].Value;
        // Unless any length is allowed, a label under three characters needs a leading blank: "J5"
        // is refused, while " J5" passes and is stored as J5. A point saved without a label has a
        // single blank here, which passes and is stored as an empty label.
        if (!fields[4].HasEquals || (!anyAirwayLength && airway.size() < 3 && (airway.empty() || airway[0] != ' '))) {
            return false;
        }
        // The blank that lets a short label through is no part of it.
        SafeCopy(Current.Airway, airway.c_str() + std::min(airway.find_first_not_of(' '), airway.size()),
                 sizeof(Current.Airway));
    }
    return true;
}

bool CFltPlanAccess::ReadWaypointLines(CDataFileReader& file, bool anyAirwayLength)
{
    LoadedCount = 0;
    char line[kLineSize]{};
    while (file.ReadLine(line, kLineSize)) {
        // The end marker and blank lines are no waypoint lines, nor errors.
        if (line[0] == '<' || line[0] == '\0') {
            continue;
        }
        if (!ParseWaypointLine(line, anyAirwayLength)) {
            // Reading goes on after a bad line so that the report and the log give the full number
            // of them.
            file.CountSkipped();
            continue;
        }
        file.CountRecord();
        if (LoadedCount < kMaxLoaded) {
            Loaded[LoadedCount++] = Current;
        }
    }
    // A damaged route is told once on standard error; the pages keep their own messages.
    file.Report();
    if (file.GetLinesSkipped() == 0) {
        return true;
    }
    // Part of a route is no route: the legs either side of a lost point would join straight.
    LoadedCount = 0;
    // With the flags cleared as well, a later InsertLoadedRoute enters no cruise level, flight
    // number or cost index from the refused file.
    CruiseLevelRead = FlightNumberRead = CostIndexRead = 0;
    ErrorReport.SetError("CFltPlanAccess::ReadFlightPlan", "A line of the flight plan is no waypoint", file.GetPath());
    Log.LogLine("CFltPlanAccess::ReadFlightPlan --> %d lines are no waypoint in %s", file.GetLinesSkipped(),
                file.GetPath());
    return false;
}

bool CFltPlanAccess::ReadOpenedFile(CDataFileReader& file, FileFormat format)
{
    // The header has to be read first, as both steps take lines from the same open file and the
    // waypoint reader would count header lines as damaged.
    ReadKeyedLines(file, format);
    return ReadWaypointLines(file, format == FileFormat::Saved);
}

// Reads into this object only and leaves every route as it is; LoadFlightPlan is the variant that
// also empties one.
bool CFltPlanAccess::ReadFlightPlan(const char* path)
{
    CDataFileReader file;
    FileFormat format = FileFormat::None;
    return OpenAndCheckFormat(path, file, format) && ReadOpenedFile(file, format);
}

bool CFltPlanAccess::LoadFlightPlan(const char* path, CRouteManager& route)
{
    CDataFileReader file;
    FileFormat format = FileFormat::None;
    if (!OpenAndCheckFormat(path, file, format) || !ReadOpenedFile(file, format)) {
        return false;
    }
    // Cleared only once the whole file has been accepted, so a missing or damaged file leaves the
    // present plan in place. The loaded points are not inserted here; that takes a call to
    // InsertLoadedRoute.
    route.ClearFlightPlan();
    return true;
}

// ---- Positions -----------------------------------------------------------------------------------

bool CFltPlanAccess::ParseCoordinate(const char* text, double limit, char positive, char negative,
                                     int32_t degreeDigits, double& value)
{
    if (text == nullptr) {
        return false;
    }
    const int32_t length = static_cast<int32_t>(strnlen(text, kWaypointLineSize));
    // Under five characters is refused in either form, so "51.5" fails where "51.500" passes. The
    // six decimals the saver writes give at least eight characters.
    if (length < 5) {
        return false;
    }
    const char first = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    double parsed = 0.0;
    // For latitude, "N51 30 36" has its degrees at positions 2 and 3, minutes at 5 and 6 and
    // seconds from 8: 51 + 30/60 + 36/3600 = 51.51. Longitude has three degree digits, which moves
    // minutes and seconds one place on. What the separators are is not checked.
    if (first == positive || first == negative) {
        // Degrees from position 2, minutes after one separator, seconds after another.
        const int32_t minutesAt = 2 + degreeDigits + 1;
        const int32_t secondsAt = minutesAt + 3;
        double seconds = 0.0;
        if (secondsAt <= length) {
            DecimalValue(text + secondsAt - 1, seconds);
        }
        parsed = DigitsAt(text, length, 2, 1 + degreeDigits) + DigitsAt(text, length, minutesAt, minutesAt + 1) / 60.0
                 + seconds / 3600.0;
        // The sign is applied to the finished sum, so minutes and seconds count away from zero
        // along with the degrees: "W000 15 00" is -0.25.
        if (first == negative) {
            parsed = -parsed;
        }
    } else if (!DecimalValue(text, parsed)) {
        return false;
    }
    // Both limits are exclusive, so a latitude of exactly 90 or a longitude of exactly 180 is
    // refused. The caller's value is written only after this test.
    if (!std::isfinite(parsed) || parsed <= -limit || parsed >= limit) {
        return false;
    }
    value = parsed;
    return true;
}

bool CFltPlanAccess::ParseLatitude(const char* text, double& value)
{
    return ParseCoordinate(text, 90.0, 'N', 'S', 2, value);
}

bool CFltPlanAccess::ParseLongitude(const char* text, double& value)
{
    return ParseCoordinate(text, 180.0, 'E', 'W', 3, value);
}

// ---- Insertion -----------------------------------------------------------------------------------

void CFltPlanAccess::InsertLoadedAlternate(CRouteManager& route)
{
    // A negative slot means there is no place to insert at, and the alternate route stays as it
    // is.
    int32_t slot = route.GetAlternateSlot();
    if (slot < 0) {
        return;
    }
    for (int32_t n = 0; n < LoadedCount; ++n, ++slot) {
        const LoadedWaypoint& point = Loaded[n];
        // A point given by its position is handed over with its own name and coordinates, any
        // other by its database index alone.
        if (point.HasPosition != 0) {
            route.InsertAltRouteWayPoint(slot, PositionEntry(point));
        } else {
            route.InsertAltRouteWayPoint(slot, point.Index);
        }
    }
}

void CFltPlanAccess::InsertLoadedRoute(CRouteManager& route, RoutePageInterface& record)
{
    // Inserting at the destination's slot pushes the destination back, so the points end up before
    // it in file order. With the destination in slot 1 and three points of which the second is
    // unknown, the first goes to slot 1, the third to slot 2 and the destination ends in slot 3.
    int32_t slot = route.GetDestinationWaypointPlace();
    if (slot < 0) {
        return;
    }
    for (int32_t n = 0; n < LoadedCount; ++n) {
        const LoadedWaypoint& point = Loaded[n];
        // An index the database does not know inserts nothing, yet the route manager answers with
        // its count: only a waypoint that joined the plan moves the slot, or every later one
        // would land behind the destination.
        const int32_t before = route.GetWayPointCount();
        int32_t result = -1;
        if (point.HasPosition != 0) {
            result = route.InsertTempWayPoint(slot, PositionEntry(point));
        } else {
            result = route.InsertWayPoint(slot, point.Index);
        }
        if (result != -1 && route.GetWayPointCount() > before) {
            ++slot;
        } else {
            Log.LogLine("CFltPlanAccess::InsertLoadedRoute --> %s not inserted", point.Name);
        }
    }
    route.InsertTemporaryFlightPlan();
    // The flags keep values the file did not give from overwriting what the record already holds.
    if (CruiseLevelRead != 0) {
        SafeCopy(CruiseFlText(record), CruiseLevel, kMaxCruiseLength + 1);
        CruiseFlEntered(record) = 1;
    }
    if (FlightNumberRead != 0) {
        SafeCopy(::FlightNumber(record), FlightNumber, kMaxFlightNumberLength + 1);
        record.FlightNumberField.Entered = 1;
    }
    // The number from the file is limited to 0..kMaxCostIndex before it is entered, so -5 becomes
    // 0.
    if (CostIndexRead != 0) {
        ::CostIndex(record) = CostIndex < 0 ? 0 : (CostIndex > kMaxCostIndex ? kMaxCostIndex : CostIndex);
        CostIndexEntered(record) = 1;
    }
    if (CruiseLevelRead != 0) {
        // The digits behind "FL" are hundreds of feet and the record takes metres: FL350 gives 350
        // * 100 * 0.3048, about 10668 m. A bare "FL" gives 0.
        const int32_t level = std::strlen(CruiseLevel) > 2 ? WholeNumber(CruiseLevel + 2) : 0;
        // The level as an entered one: the cruise temperature and predictions are taken there.
        record.CruiseAltitude = level * 100.0 * kFeetToMetres;
        // Comes after the insertion so that the loaded points are already in the route when the
        // altitude is passed on.
        route.SetCruiseWayPointAltitudes(record.CruiseAltitude);
    }
}
