#pragma once
// The VOR and NDB database of the whole process: up to 15 000 stations read from the VOR file
// qztvor.dat and the NDB file qztndb.dat of one folder, sorted by descending latitude and
// indexed by latitude bands, with the AIRAC cycle named in the files' comments. Every
// CNavAidManager object sees the same table.
#include "base/text/QX_ErrorReport.h"

#include <cstdint>

struct NavAidRecord {
    char Name[27];       // at most 25 characters
    char Identifier[5];  // at most 4 characters
    int32_t Type;        // 3 VOR, 1 NDB (20 for a fix handed out by the waypoint look-up)
    double Latitude;     // degrees, north positive
    double Longitude;    // degrees, east positive
    int32_t Spare1;
    int32_t Frequency;   // the file's frequency x 100, truncated (113.60 MHz gives 11360)
    int32_t Spare2;
    int32_t Range;       // nautical miles; copies hand it out limited to 60..500
    int32_t Spare3;
    int32_t RecordIndex; // the entry's own index in the sorted table
};

// One station as read, before the sort.
struct NavAidStationRecord {
    char Identifier[5];
    double Latitude;
    double Longitude;
    double Frequency; // as read
    char Name[27];
    int32_t Type;
};

enum class StationLineResult { Accepted, TooFewFields, OutOfRange };

class CNavAidManager : public QX_ErrorReport {
public:
    static constexpr int32_t kCapacity = 15000;
    static constexpr int32_t kVor = 3;
    static constexpr int32_t kNdb = 1;
    static constexpr int32_t kLineSize = 256;
    static constexpr int32_t kAiracSize = 50;

    CNavAidManager();
    ~CNavAidManager();
    CNavAidManager(const CNavAidManager&) = delete;
    CNavAidManager& operator=(const CNavAidManager&) = delete;

    static void RegisterRevision();

    bool ReadDataBase(const char* folder);
    bool ReadNavAidFile(const char* path, int32_t type);
    bool ReadNavAidFileByName(const char* path, int32_t type) { return ReadNavAidFile(path, type); }
    // One station line (changed in place); the record is filled when accepted.
    static StationLineResult ParseStationLine(char* line, NavAidStationRecord* record);
    void ReadAiracLine(const char* line);
    static const char* GetAiracCycle();
    int32_t ReadHeaderComments(const char* path, char* buffer, int32_t maximumLines, int32_t lineLength);

    void SortByLatitude();
    void StoreNavAid(int32_t readIndex);
    static int32_t GetNumberOfNavAids();
    static bool IsSorted();
    static void SetLatitudeBands();
    static int32_t GetBandStart(double latitude);
    static int32_t GetBandEnd(double latitude);

    // Exact identifier searches (keys of up to five characters; a five-character key matches the
    // identifier of its first four).
    bool IsNavAidKnown(const char* identifier) const;
    bool FindNavAids(const char* identifier, int32_t out[], int32_t n) const;
    bool SearchNavAids(const char* identifier, int32_t out[], int32_t n) const { return FindNavAids(identifier, out, n); }
    int32_t FindFirstNavAid(const char* identifier) const;

    // Box {maximum latitude, minimum latitude, minimum longitude, maximum longitude}, degrees.
    bool IsVorInArea(const double box[4], int32_t index, NavAidRecord* copy) const;
    bool IsNdbInArea(const double box[4], int32_t index, NavAidRecord* copy) const;
    bool GetNavAid(int32_t index, NavAidRecord* copy) const;
    static const NavAidRecord* GetRecordPointer(int32_t index);

    int32_t GetNumberOfVors() const { return vorCount; }
    int32_t GetNumberOfNdbs() const { return ndbCount; }
    int32_t GetNumberOfBadLines() const { return badLineCount; }
    // Station lines left out because 15 000 stations had been read.
    static int32_t GetNumberOfDroppedLines();

    // Empties the tables and this object's counters; the next ReadDataBase reads the files again.
    void ClearTable();
    void CopyTable(void* destination, int64_t byteCount) const;
    void CopyReadTable(void* destination, int64_t byteCount) const;

private:
    // The file that did not open, with the reader's reason, on standard error.
    void ReportUnopened(const char* path);
    bool IsTypeInArea(int32_t type, const double box[4], int32_t index, NavAidRecord* copy) const;
    // Calls onMatch(index) for every station, in table order, whose identifier matches the key;
    // false for a key that can match nothing.
    template <typename OnMatch>
    bool ScanIdentifier(const char* identifier, OnMatch onMatch) const;

    int32_t storedByThis;
    int32_t vorCount;
    int32_t ndbCount;
    int32_t badLineCount;
    int32_t rangePosition;
};
