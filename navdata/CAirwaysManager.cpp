/*
 * Reads airways from a comma separated data file and keeps their points for later questions. The
 * reads differ in how they choose lines: by airway name and region text, by a run of lines holding
 * a given point, by a run holding an entry and an exit point, or split into one record per region
 * entry. Lines are split into a shared field array, and StorePoint turns them into points and
 * refuses those out of range. The first three reads fill the current record and fail as a whole
 * when a point of the airway was refused. The entry and exit indexes let GetSegmentPoints cut out
 * the part between them.
 */
#include "navdata/CAirwaysManager.h"

#include "base/text/CRevisionGroup.h"
#include "base/text/TextFunctions.h"
#include "navdata/CDataFileReader.h"
#include "navdata/NavDataRanges.h"
#include "navdata/NavDataText.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {
// The airways unit registers under the header identification of the airport unit it grew from.
const char* const kRevisions[] = {
    "%Z% NavData QX3407:01 AirwaysManager.cpp $Revision: 1.6 $",
    "%Z% NavData QX3404:02 AirportManager.h $Revision: 1.4 $",
    "%Z% NavData QX3407:03 CheckingAirways.cpp $Revision: 1.2 $",
};
CRevisionGroup g_revisions("AirwaysManager", kRevisions);

// The position in this list fixes the code: USA is 1, EUR is 2, and so on to SAM, 10. A name
// inserted in the middle would shift the codes after it.
const char* const kRegionNames[] = {"USA", "EUR", "SPA", "AFR", "CAN", "PAC", "EEU", "MES", "LAM", "SAM"};
constexpr int32_t kRegionCount = sizeof(kRegionNames) / sizeof(kRegionNames[0]);

const char* OrEmpty(const char* text)
{
    return text != nullptr ? text : "";
}
} // namespace

CAirwaysManager::CAirwaysManager()
    : text{}, regionName{}, regionCode(kNoRegion), current{}, regionList{}, regionRecords{}, entryFound(false),
      entryIndex(0), exitFound(false), exitIndex(0), path{}, lastResult(false), regionFilter{}, pointCount(0),
      pointSkipped(false), line{}, fields{}, fieldCount(0)
{
    RegisterRevision();
    // ClearRecord sets LastPoint to -1, as 0 would mean that one point is stored.
    ClearRecord(current);
    for (int32_t i = 0; i < kMaxRegions; ++i) {
        regionList[i].RegionCode = kNoRegion;
        ClearRecord(regionRecords[i]);
    }
}

CAirwaysManager::~CAirwaysManager() = default;

void CAirwaysManager::RegisterRevision()
{
    g_revisions.Register();
}

// ---- Regions, paths and records ----

int32_t CAirwaysManager::RegionCodeOf(const char* regionText)
{
    // The loop does not stop at a match, so the name furthest down the list wins: a text holding
    // both USA and CAN gives 5, in whatever order they stand. Case matters, and a null text gives
    // kNoRegion.
    int32_t code = kNoRegion;
    for (int32_t i = 0; regionText != nullptr && i < kRegionCount; ++i) {
        if (strstr(regionText, kRegionNames[i]) != nullptr) {
            code = i + 1;
        }
    }
    return code;
}

const char* CAirwaysManager::RegionNameOf(int32_t code)
{
    return code >= 1 && code <= kRegionCount ? kRegionNames[code - 1] : "";
}

int32_t CAirwaysManager::ParseRegion(const char* regionText)
{
    regionCode = RegionCodeOf(regionText);
    return regionCode;
}

// The name is returned in a member buffer that the next call overwrites, including calls made by
// GetRegionListName and by a read that reports an airway as not found.
const char* CAirwaysManager::RegionName(int32_t code)
{
    SafeCopy(regionName, RegionNameOf(code), sizeof(regionName));
    return regionName;
}

void CAirwaysManager::SetPath(const char* newPath)
{
    SafeCopy(path, OrEmpty(newPath), sizeof(path));
}

// The report is passed in, so that CAirwaysInterceptManager can apply the same limits and get the
// error text in its own object.
bool CAirwaysManager::CheckFilePath(const char* candidate, QX_ErrorReport& report)
{
    const int32_t length = BoundedLength(candidate);
    if (length == 0) {
        report.SetErrorText("File Path seems too small");
        return false;
    }
    if (length > kMaxPathLength) {
        report.SetErrorText("File Path seems too big");
        return false;
    }
    return true;
}

bool CAirwaysManager::CheckPath(const char* candidate)
{
    return CheckFilePath(candidate, *this);
}

// Names and coordinates stay as they were. LastPoint at -1 is what marks the record empty, so
// readers must go by LastPoint and not by the contents of the points.
void CAirwaysManager::ClearRecord(AirwayRecord& record)
{
    record.LastPoint = -1;
    for (AirwayPoint& point : record.Points) {
        point.SequenceNumber = -1;
    }
}

// Empties the points, their count and the region filter; entryFound, exitFound and pointSkipped
// keep their values.
void CAirwaysManager::ClearAirway()
{
    ClearRecord(current);
    pointCount = 0;
    regionFilter[0] = '\0';
}

void CAirwaysManager::ClearAirwayForRegion(int32_t code)
{
    // The clear has to come first, because it also empties the filter that the next line sets.
    ClearAirway();
    SafeCopy(regionFilter, RegionNameOf(code), sizeof(regionFilter));
}

// A wanted name without text matches nothing, so a request with an empty name cannot pick up lines
// whose field is empty too.
bool CAirwaysManager::IsSameName(const char* field, const char* name)
{
    return navtext::HasText(name) && IsEqualIgnoringSpaces(field, name);
}

// The field is cut to the length of stored names, so a name handed back by an earlier read still
// finds the longer field it was cut from. The wanted name itself is not cut.
bool CAirwaysManager::IsSameAirway(const char* field, const char* name)
{
    char cut[kNameLength + 1];
    SafeCopy(cut, OrEmpty(field), sizeof(cut));
    return IsSameName(cut, name);
}

// ---- Lines and points ----

bool CAirwaysManager::OpenFile(const char* newPath, CDataFileReader& reader)
{
    if (!CheckPath(newPath)) {
        return false;
    }
    SetPath(newPath);
    // Reset with each opening, so the flag covers exactly one read of one file.
    pointSkipped = false;
    // The title line is consumed here, so the caller's first ReadFields gets a data line. A file
    // without even that line gives false.
    return reader.Open(path, *this) && reader.ReadLine(line, sizeof(line));
}

bool CAirwaysManager::ReadFields(CDataFileReader& reader)
{
    // The fields used below are 1 the region text, 2 the airway, 3 the sequence number, 4 the
    // point name, 5 the latitude, 6 the longitude and 10 the flag.
    return reader.ReadFields(line, sizeof(line), ",", fields, kFieldCount, fieldCount);
}

// Writes the current line as the point at this position. Positions must be given out without gaps,
// because LastPoint follows them and readers take the points up to it as filled. False means a
// position outside the array, without a message, or a bad point, with one.
bool CAirwaysManager::StorePoint(AirwayRecord& record, int32_t position) const
{
    if (position < 0 || position >= kMaxPoints) {
        return false;
    }
    // A point outside the globe or without a name is a data error, never a point of a route.
    if (!IsPointInRange()) {
        fprintf(stderr, "%s: airway %.20s point %.20s at %.20s %.20s is out of range: line skipped\n", path,
                Field(2), Field(4), Field(5), Field(6));
        return false;
    }
    const double latitude = navtext::ReadValue(Field(5));
    const double longitude = navtext::ReadValue(Field(6));
    AirwayPoint& point = record.Points[position];
    SafeCopy(point.Name, Field(4), kNameLength + 1);
    point.SequenceNumber = navtext::ReadWholeNumber(Field(3), 0);
    // The reads test HasAllFields before they store a point, so field 10 is there to be read.
    point.Flag = Field(10)[0] == 'h' ? 1 : 0;
    point.Latitude = latitude;
    point.Longitude = longitude;
    record.LastPoint = position;
    return true;
}

bool CAirwaysManager::IsPointInRange() const
{
    return navrange::IsIdent(Field(2)) && navrange::IsIdent(Field(4))
           && navrange::IsPosition(navtext::ReadValue(Field(5)), navtext::ReadValue(Field(6)));
}

// Judges the line whatever airway it belongs to, so the counts describe the file and not the
// request.
void CAirwaysManager::CountLine(CDataFileReader& reader) const
{
    if (HasAllFields() && IsPointInRange()) {
        reader.CountRecord();
    } else {
        reader.CountSkipped();
    }
}

// A full array and a bad point both give false, but a full array alone does not set pointSkipped.
// An airway longer than kMaxPoints thus keeps its first kMaxPoints points and is not refused for
// its length.
bool CAirwaysManager::AppendPoint()
{
    if (!StorePoint(current, pointCount)) {
        pointSkipped = pointSkipped || !IsPointInRange();
        return false;
    }
    ++pointCount;
    return true;
}

// True means refused. A skipped point leaves no gap in the indexes, so its neighbours would look
// directly joined; the whole airway is dropped instead. With both flags cleared, GetSegmentPoints
// copies nothing.
bool CAirwaysManager::RefuseDamagedAirway(const char* airwayName)
{
    if (!pointSkipped) {
        return false;
    }
    ClearAirway();
    entryFound = false;
    exitFound = false;
    SetNotFound("Airways %s in data file has a point out of range: the airway is not used", airwayName, nullptr,
                nullptr);
    return true;
}

void CAirwaysManager::SetNotFound(const char* format, const char* a, const char* b, const char* c)
{
    char message[kTextSize];
    // The formats are this file's own; each takes up to three names.
    SafeSprintf(message, sizeof(message), format, OrEmpty(a), OrEmpty(b), OrEmpty(c));
    SetErrorText(message);
}

// ---- Reads ----

// The lines of the airway whose region text holds the filter set by the caller's clear; the
// not-found format takes the airway name and the region name of the code.
bool CAirwaysManager::ReadFilteredAirway(const char* filePath, const char* airwayName, int32_t code,
                                         const char* notFoundFormat)
{
    CDataFileReader reader;
    if (!OpenFile(filePath, reader)) {
        return false;
    }
    bool found = false;
    // Reads on to the end of the file after a match, because the airway's lines need not be
    // consecutive here and the report is to count the whole file.
    while (ReadFields(reader)) {
        CountLine(reader);
        // An empty filter, as ClearAirway leaves it, is found in every region text and so lets
        // lines of any region through.
        if (!HasAllFields() || !IsSameName(Field(2), airwayName) || strstr(Field(1), regionFilter) == nullptr) {
            continue;
        }
        // Set before the point is stored, so an airway whose points are all out of range counts as
        // found and fails with the damaged-airway text, not the not-found one.
        if (!found) {
            SafeCopy(current.Name, Field(2), kNameLength + 1);
            current.RegionCode = code;
            found = true;
        }
        AppendPoint();
    }
    reader.Report();
    if (!found) {
        SetNotFound(notFoundFormat, airwayName, RegionName(code), nullptr);
    }
    return found && !RefuseDamagedAirway(airwayName);
}

bool CAirwaysManager::ReadAirwayInRegion(const AirwayRegionRequest& request)
{
    // This clear leaves the region filter empty, so the airway's lines are taken whatever their
    // region. The requested code goes into the record and the not-found message.
    ClearAirway();
    return ReadFilteredAirway(request.Path, request.AirwayName, request.RegionCode,
                              "Airways %s in %s was not found in data file");
}

bool CAirwaysManager::ReadAirwayOfRegion(const char* filePath, const char* airwayName, int32_t code)
{
    // The filter becomes the name belonging to the code: with code 2, lines count whose region
    // text holds EUR.
    ClearAirwayForRegion(code);
    return ReadFilteredAirway(filePath, airwayName, code, "Airways %s was not found in data file");
}

// Opens the file without OpenFile, so that a file that cannot be opened is told apart from one
// that has no lines. The current airway is left as it is.
FileCheck CAirwaysManager::CheckFile(const char* filePath)
{
    CDataFileReader reader;
    if (!CheckPath(filePath)) {
        return FileCheck::NotOpened;
    }
    SetPath(filePath);
    if (!reader.Open(path, *this)) {
        return FileCheck::NotOpened;
    }
    reader.ReadLine(line, sizeof(line));  // the title line
    while (ReadFields(reader)) {
        CountLine(reader);
    }
    return reader.Report() ? FileCheck::Readable : FileCheck::Unreadable;
}

// A run is the block of consecutive lines of the airway; a line with fewer than ten fields inside
// it is passed over and does not end it.
bool CAirwaysManager::ReadAirwayWith(const AirwayPointRequest& request)
{
    ClearAirway();
    // The caller's buffer is both the name asked for and the name handed back, so the key is
    // taken before anything is written to it.
    char key[kTextSize];
    SafeCopy(key, OrEmpty(request.AirwayName), sizeof(key));
    RemoveSpaces(key);
    CDataFileReader reader;
    if (!OpenFile(request.Path, reader)) {
        return false;
    }
    bool inRun = false;
    bool found = false;
    while (ReadFields(reader)) {
        if (!HasAllFields()) {
            continue;
        }
        const bool sameAirway = IsSameName(Field(2), key);
        // Example: looking for P3 in the lines A P1, A P2, B P1, A P3, A P4, the B line drops P1
        // and P2, and the second run of A gives P3 and P4 with entryIndex 0. After a match,
        // reading goes on to the end of the run, so the points behind it are kept too.
        if (inRun && !sameAirway) {
            if (found) {
                break;
            }
            ClearAirway();
            inRun = false;
        }
        if (!sameAirway) {
            continue;
        }
        inRun = true;
        // Taken before AppendPoint, which moves pointCount on.
        const int32_t position = pointCount;
        if (AppendPoint() && IsSameName(Field(4), request.PointName)) {
            if (request.AirwayName != nullptr && request.AirwayNameSize > 0) {
                SafeCopy(request.AirwayName, Field(2), std::min(request.AirwayNameSize, kNameLength + 1));
            }
            current.RegionCode = ParseRegion(Field(1));
            entryFound = true;
            entryIndex = position;
            found = true;
        }
    }
    if (!found) {
        ClearAirway();
        // The caller's buffer is written on a match alone, so here it still holds the name that
        // was asked for.
        SetNotFound("Airways %s with %s was not found in data file", request.AirwayName, request.PointName, nullptr);
    }
    // pointSkipped covers all runs read so far, so a bad point in a run that was dropped refuses
    // the airway as well.
    return found && !RefuseDamagedAirway(key);
}

// A run that held one of the two points is kept, and the next run is appended behind it: after a
// kept run of 3 points the next point gets position 3.
void CAirwaysManager::EndSegmentRun()
{
    if (!entryFound && !exitFound) {
        ClearAirway();
    }
}

bool CAirwaysManager::ReadAirwayBetween(const AirwaySegmentRequest& request)
{
    ClearAirway();
    entryFound = false;
    exitFound = false;
    CDataFileReader reader;
    if (!OpenFile(request.Path, reader)) {
        return false;
    }
    bool inRun = false;
    // Stops once both points are known, in whichever order they come, so the points behind the
    // later one are not read.
    while (!(entryFound && exitFound) && ReadFields(reader)) {
        if (!HasAllFields()) {
            continue;
        }
        const bool sameAirway = IsSameAirway(Field(2), request.AirwayName);
        if (inRun && !sameAirway) {
            EndSegmentRun();
            inRun = false;
        }
        if (!sameAirway) {
            continue;
        }
        if (!inRun) {
            // A later run of the airway (another region) starts its own search; points kept
            // from a run that held one of the two stay in front of it.
            entryFound = false;
            exitFound = false;
            inRun = true;
        }
        const int32_t position = pointCount;
        if (!AppendPoint()) {
            continue;
        }
        if (IsSameName(Field(4), request.EntryPoint)) {
            SafeCopy(current.Name, Field(2), kNameLength + 1);
            current.RegionCode = ParseRegion(Field(1));
            entryFound = true;
            entryIndex = position;
        }
        // Tested separately from the entry, so the same name for both sets both indexes to one
        // position.
        if (IsSameName(Field(4), request.ExitPoint)) {
            exitFound = true;
            exitIndex = position;
        }
    }
    // A run that the end of the file cuts off is treated like one ended by another airway.
    if (inRun && !(entryFound && exitFound)) {
        EndSegmentRun();
    }
    if (entryFound && exitFound) {
        return !RefuseDamagedAirway(request.AirwayName);
    }
    SetNotFound("Airways %s with %s and %s was not found in data file", request.AirwayName, request.EntryPoint,
                request.ExitPoint);
    return false;
}

// Returns the number of entries filled. A change of region code opens a new entry even if that
// code was seen before: USA, EUR, USA gives three.
int32_t CAirwaysManager::ReadAirwayRegions(const char* filePath, const char* airwayName)
{
    for (int32_t i = 0; i < kMaxRegions; ++i) {
        regionList[i].RegionCode = kNoRegion;
        regionList[i].AirwayName[0] = '\0';
        ClearRecord(regionRecords[i]);
    }
    CDataFileReader reader;
    if (!OpenFile(filePath, reader)) {
        return 0;
    }
    int32_t entries = 0;
    int32_t entry = -1;
    // No region has the code -1, so the airway's first line always opens an entry.
    int32_t previousCode = -1;
    int32_t position = 0;
    while (ReadFields(reader)) {
        if (!HasAllFields()) {
            continue;
        }
        if (!IsSameName(Field(2), airwayName)) {
            position = 0;
            continue;
        }
        const int32_t code = ParseRegion(Field(1));
        if (code != previousCode) {
            previousCode = code;
            // Each region's record starts at its first point, also when the runs of two regions
            // follow each other without another airway between them.
            position = 0;
            // Once the list is full, entry is -1: the points of further regions are passed over
            // and the count stays at kMaxRegions.
            entry = entries < kMaxRegions ? entries++ : -1;
            if (entry >= 0) {
                regionList[entry].RegionCode = code;
                SafeCopy(regionList[entry].AirwayName, Field(2), kNameLength + 1);
                SafeCopy(regionRecords[entry].Name, Field(2), kNameLength + 1);
                regionRecords[entry].RegionCode = code;
            }
        }
        // Stores without AppendPoint, so a bad point is left out but does not refuse the airway.
        // The position moves on after a stored point alone, which keeps the record free of gaps.
        if (entry >= 0 && StorePoint(regionRecords[entry], position)) {
            ++position;
        }
    }
    return entries;
}

// ---- Results ----

void CAirwaysManager::GetAirwayRecord(AirwayRecord* copy) const
{
    if (copy != nullptr) {
        *copy = current;
    }
}

// Returns a copy held in a member, which stays the same when the airway is read anew and changes
// with the next call.
const char* CAirwaysManager::GetAirwayName()
{
    SafeCopy(text, current.Name, sizeof(text));
    return text;
}

// Copies the points in the order from entry to exit, also against the file's order, and returns
// how many. Just the Points of the destination are filled, so the caller has to use the returned
// count.
int32_t CAirwaysManager::GetSegmentPoints(AirwayRecord* destination, bool includeEntry) const
{
    // ClearAirway sets pointCount to 0 but leaves the two flags, so it is the index tests that
    // refuse a segment whose points were cleared.
    const bool valid = entryFound && exitFound && entryIndex >= 0 && entryIndex < pointCount && exitIndex >= 0 &&
                       exitIndex < pointCount;
    if (destination == nullptr || !valid) {
        return 0;
    }
    const int32_t skip = includeEntry ? 0 : 1;
    const int32_t step = entryIndex >= exitIndex ? -1 : 1;
    int32_t copied = 0;
    // Example: entry 5 and exit 2 without the entry start at 4 and copy 4, 3 and 2, so 3 points.
    // With entry and exit at the same index, one point is copied with the entry and none without
    // it.
    for (int32_t i = entryIndex + step * skip; step < 0 ? i >= exitIndex : i <= exitIndex; i += step) {
        destination->Points[copied++] = current.Points[i];
    }
    return copied;
}

namespace {
// For an empty record last is -1, so the loop does not run and the answer is false.
bool HoldsPoint(const AirwayRecord& record, int32_t last, const char* pointName)
{
    for (int32_t i = 0; i <= last && i < CAirwaysManager::kMaxPoints; ++i) {
        if (CAirwaysManager::IsSameName(record.Points[i].Name, pointName)) {
            return true;
        }
    }
    return false;
}
} // namespace

bool CAirwaysManager::IsPointOnAirway(const char* pointName)
{
    lastResult = HoldsPoint(current, pointCount - 1, pointName);
    return lastResult;
}

bool CAirwaysManager::IsPointOnRegionAirway(int32_t entry, const char* pointName) const
{
    // pointCount belongs to the current airway, so a region's record goes by its own LastPoint.
    return entry >= 0 && entry < kMaxRegions && HoldsPoint(regionRecords[entry], regionRecords[entry].LastPoint, pointName);
}

// An index outside the list gives a shared entry with kNoRegion, so the caller always has
// something to refer to. A reference into the list shows new contents after the next
// ReadAirwayRegions.
const AirwayRegionEntry& CAirwaysManager::GetRegionListEntry(int32_t entry) const
{
    static const AirwayRegionEntry kNone = {kNoRegion, ""};
    return entry >= 0 && entry < kMaxRegions ? regionList[entry] : kNone;
}

const char* CAirwaysManager::GetRegionListName(int32_t entry)
{
    // The names share one buffer, so copy the first before asking for a second.
    return RegionName(GetRegionListEntry(entry).RegionCode);
}
