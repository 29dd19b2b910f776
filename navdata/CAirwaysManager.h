#pragma once
// One airway at a time, read on demand from the airways data file into a record of up to 200
// points: an airway by name (in any or in one region), the airway through a point, the airway
// between two points with the stretch between them in flying order, and the list of regions an
// airway exists in. Every read opens and scans the whole file again; nothing is cached beyond the
// current record and the region list.
//
// The file: a first line that is always skipped, then one point per line, ',' separated (a run
// of ',' counts as one): region text, airway, sequence number, point, latitude, longitude (decimal
// degrees), three fields not read, and a level text whose first character 'h' marks a high-level
// point. Lines with fewer than ten fields are passed over. The lines of one airway lie together in
// flying order; the same airway may appear in several regions as separate runs.
#include "base/text/QX_ErrorReport.h"

#include <cstdint>

struct AirwayPoint {
    int32_t SequenceNumber; // -1 in a cleared record
    char Name[12];          // at most 9 characters
    double Latitude;        // degrees, north positive
    double Longitude;       // degrees, east positive
    uint8_t Flag;           // 1 for a high-level point
};

struct AirwayRecord {
    int32_t LastPoint;  // index of the last point stored, -1 when there is none
    int32_t RegionCode; // 1 to 10, 11 for none
    char Name[16];      // at most 9 characters
    AirwayPoint Points[200];
};

struct AirwayRegionRequest {
    const char* Path;
    const char* AirwayName;
    int32_t RegionCode;
};

struct AirwayPointRequest {
    const char* Path;
    char* AirwayName;        // the airway asked for; receives the name as the file writes it
    int32_t AirwayNameSize;  // bytes of AirwayName that may be written
    const char* PointName;
};

struct AirwaySegmentRequest {
    const char* Path;
    const char* AirwayName;
    const char* EntryPoint;
    const char* ExitPoint;
};

struct AirwayRegionEntry {
    int32_t RegionCode;
    char AirwayName[12];
};

class CDataFileReader;
enum class FileCheck : uint8_t;

class CAirwaysManager : public QX_ErrorReport {
public:
    static constexpr int32_t kMaxPoints = 200;
    static constexpr int32_t kMaxRegions = 10;
    // Region codes: 1 USA, 2 EUR, 3 SPA, 4 AFR, 5 CAN, 6 PAC, 7 EEU, 8 MES, 9 LAM, 10 SAM.
    static constexpr int32_t kNoRegion = 11;
    static constexpr int32_t kMaxPathLength = 1024;
    static constexpr int32_t kTextSize = 1024;
    static constexpr int32_t kLineSize = 1024;
    static constexpr int32_t kFieldCount = 10;
    static constexpr int32_t kNameLength = 9;

    CAirwaysManager();
    ~CAirwaysManager();
    CAirwaysManager(const CAirwaysManager&) = delete;
    CAirwaysManager& operator=(const CAirwaysManager&) = delete;

    static void RegisterRevision();

    // Every line of the airway, from every region, in file order (the code is only recorded).
    bool ReadAirwayInRegion(const AirwayRegionRequest& request);
    // Only the lines whose region text holds the code's region name.
    bool ReadAirwayOfRegion(const char* path, const char* airwayName, int32_t regionCode);
    // The whole run of the airway that holds the point; the request's name receives the name
    // as the file writes it (first 9 characters, within AirwayNameSize).
    bool ReadAirwayWith(const AirwayPointRequest& request);
    // The airway up to the later of the two points, with their positions as entry and exit.
    bool ReadAirwayBetween(const AirwaySegmentRequest& request);
    // One record per region the airway exists in (at most ten); the number of entries filled.
    int32_t ReadAirwayRegions(const char* path, const char* airwayName);
    // One pass over the whole file that keeps nothing: a line with every field and a named point
    // on the globe counts as a record, any other as a skipped line, reported once.
    FileCheck CheckFile(const char* path);

    void GetAirwayRecord(AirwayRecord* copy) const;
    const char* GetAirwayName();
    int32_t GetAirwayRegion() const { return current.RegionCode; }
    int32_t GetNumberOfPoints() const { return pointCount; }
    int32_t GetEntryIndex() const { return entryIndex; }
    int32_t GetExitIndex() const { return exitIndex; }
    // The points from the entry towards the exit of the last ReadAirwayBetween, the entry itself
    // only when asked, into the destination's first point slots; the number copied (0 when that
    // read did not find both points).
    int32_t GetSegmentPoints(AirwayRecord* destination, bool includeEntry) const;

    bool IsPointOnAirway(const char* pointName);
    bool IsPointOnRegionAirway(int32_t entry, const char* pointName) const;
    const AirwayRegionEntry& GetRegionListEntry(int32_t entry) const;
    // The region name of a region-list entry's code ("" outside 0 to 9).
    const char* GetRegionListName(int32_t entry);

    void SetPath(const char* path);
    // False, with "File Path seems too small" or "File Path seems too big", for a path of length
    // 0 or longer than 1024 characters.
    bool CheckPath(const char* path);
    // The same check for any reader of the airway files, with the text left in report.
    static bool CheckFilePath(const char* path, QX_ErrorReport& report);
    // "USA" to "SAM" for codes 1 to 10, "" for any other code.
    const char* RegionName(int32_t code);
    // The code of the last region name, in code order, that the text holds; 11 for none.
    int32_t ParseRegion(const char* text);
    static int32_t RegionCodeOf(const char* text);
    static const char* RegionNameOf(int32_t code);
    void ClearAirway();
    void ClearAirwayForRegion(int32_t code);
    // The field cut to 9 characters, compared with the name with all blanks removed.
    static bool IsSameAirway(const char* field, const char* name);
    // Names compare with all blanks removed from both; a name without text never matches, so an
    // empty request cannot pick up a blank field.
    static bool IsSameName(const char* field, const char* name);

private:
    // Checks the path, opens the file and reads past its first line.
    bool OpenFile(const char* path, CDataFileReader& reader);
    // The next line split into fields; false at the end of the file.
    bool ReadFields(CDataFileReader& reader);
    bool HasAllFields() const { return fieldCount >= kFieldCount; }
    const char* Field(int32_t number) const { return fields[number - 1]; }
    // The current line's point at position of the record; false when the position is beyond 199.
    bool StorePoint(AirwayRecord& record, int32_t position) const;
    // The current line's point at the end of the current record; false when it is full.
    // The whole-file tally of the line just read: a record with every field and a position on the
    // globe, or a skipped line.
    void CountLine(CDataFileReader& reader) const;
    // The current line names its airway and point, and the point lies on the globe.
    bool IsPointInRange() const;
    bool AppendPoint();
    // After a read that found its airway: true, the airway cleared and the reason in the error
    // text, when a line of that airway was skipped (a point off the globe or without a name): an
    // airway missing a point is never given as whole.
    bool RefuseDamagedAirway(const char* airwayName);
    static void ClearRecord(AirwayRecord& record);
    bool ReadFilteredAirway(const char* filePath, const char* airwayName, int32_t code, const char* notFoundFormat);
    // Ends a run of ReadAirwayBetween: the points stay only when one of the two was found.
    void EndSegmentRun();
    void SetNotFound(const char* format, const char* a, const char* b, const char* c);

    char text[kTextSize];
    char regionName[8];
    int32_t regionCode;
    AirwayRecord current;
    AirwayRegionEntry regionList[kMaxRegions];
    AirwayRecord regionRecords[kMaxRegions];
    bool entryFound;
    int32_t entryIndex;
    bool exitFound;
    int32_t exitIndex;
    char path[kMaxPathLength + 1];
    bool lastResult;
    char regionFilter[8];
    int32_t pointCount;
    bool pointSkipped;  // a line of the airway being read was out of range
    char line[kLineSize];
    char* fields[kFieldCount + 1];
    int32_t fieldCount;
};
