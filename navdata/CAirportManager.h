#pragma once
// The airport database of the whole process: one table of up to 20 000 airports that the airport
// data file fills once, and the queries the displays, the route manager, the terrain model and
// the MCDU pages make on it. Every CAirportManager object sees the same table; each object keeps
// its own search index, nearby lists and the reader state of its last load.
//
// Index results are table indices from 0 (a real airport) up; -1 means not found.
#include "base/text/QX_ErrorReport.h"

#include <cstdint>

class CDataFileReader;

struct AirportRecord {
    char Identifier[5];          // ICAO code, at most 4 characters
    char Name[51];               // at most 49 characters
    double MagneticVariation;    // degrees; -999.9 when the file gave none
    double Latitude;             // degrees, north positive
    double Longitude;            // degrees, east positive
    double TransitionAltitude;   // metres
    double Elevation;            // feet in the table; the converting copies hand out metres
};

struct NearbyAirport {
    int32_t Index;    // table index
    double Distance;  // metres
    double Bearing;   // initial great-circle course from the reference position, radians 0..2 pi
};

class CAirportManager : public QX_ErrorReport {
public:
    static constexpr int32_t kCapacity = 20000;
    static constexpr int32_t kNearbyCapacity = 150;
    static constexpr int32_t kMaxNearest = 99;
    static constexpr int32_t kMaxRejectedKept = 100;
    static constexpr int32_t kLineSize = 256;
    static constexpr double kNoVariation = -999.9;

    CAirportManager();
    ~CAirportManager();
    CAirportManager(const CAirportManager&) = delete;
    CAirportManager& operator=(const CAirportManager&) = delete;

    static void RegisterRevision();

    // Counts and direct access.
    int32_t GetNumberOfAirports() const;
    int32_t GetCurrentIndex() const { return currentIndex; }
    // A stored airport: the index (clamped into the table) names a stored slot whose latitude is
    // -90 or more.
    bool IsValidAirport(int32_t index) const;
    // Copy with the elevation in metres and a transition altitude of 1219.2 m when none is stored.
    bool GetAirportRecord(int32_t index, AirportRecord* copy) const;
    // The same copy with the elevation left in feet.
    bool GetAirportRecordRaw(int32_t index, AirportRecord* copy) const;
    const char* CopyIdent(int32_t index);
    const char* CopyName(int32_t index);
    double GetElevation(int32_t index) const;
    double GetMagneticVariation(int32_t index) const;
    double GetTransitionAltitudeAt(int32_t index) const;
    void SetElevation(int32_t index, double elevationFeet);
    void CopyTable(void* destination, int64_t byteCount) const;
    // Empties the table so that the next ReadDataBase reads the file again.
    static void ClearTable();

    // Searches over the stored airports; a key without text matches nothing.
    bool FindAirport(const char* identifier);
    bool GetAirport(const char* identifier, AirportRecord* copy);
    bool GetAirportRaw(const char* identifier, AirportRecord* copy);
    int32_t SearchAirportIdent(const char* text);
    int32_t SearchAirportName(const char* text);
    double GetElevationByIdent(const char* text);

    // Box {maximum latitude, minimum latitude, minimum longitude, maximum longitude}, degrees.
    bool IsAirportInArea(const double box[4], int32_t index, AirportRecord* copy) const;

    // Nearby airports.
    int32_t FindNearestAirports(double latitude, double longitude, NearbyAirport* out, int32_t n) const;
    bool UpdateNearbyAirports(double latitude, double longitude);
    void SortNearbyList();
    int32_t GetNearestAirport() const { return sorted[0].Index; }
    double GetNearbyDistance(int32_t n) const;
    void CopyNearbyList(NearbyAirport* out, int32_t n) const;

    // Reading the airport data file (ReadAirportData.cpp).
    bool ReadDataBase(const char* path);
    bool ReadAirportFile(const char* path);
    bool ReadAirportListFile(const char* path);
    int32_t ReadHeaderComments(const char* path, char* buffer, int32_t maximumLines, int32_t lineLength);
    void ReadVersion(const char* line);
    static double GetTransitionAltitude(char first, char second);
    // Line parsers over one record line (changed in place); true with the record filled.
    static bool ParseAirportLineV1(char* line, AirportRecord* record);
    static bool ParseAirportLineV0(char* line, AirportRecord* record);
    static bool ParseAirportListLine(char* line, AirportRecord* record);
    void StoreRejectedLine(int32_t n, const char* text);
    int32_t GetNumberOfRejectedLines() const { return rejectedCount; }
    const char* GetRejectedLine(int32_t n) const;
    int32_t GetFileVersion() const { return version; }
    static bool IsTableFull();
    // Records left out because the table was full.
    static int32_t GetNumberOfDroppedLines();

private:
    using LineParser = bool (*)(char*, AirportRecord*);
    bool ReadRecords(const char* path, bool withVersions, LineParser listParser);
    void HandleRecordLine(CDataFileReader& reader, char* line, LineParser parser);
    int32_t SearchText(const char* text, bool inName);
    bool CopyRecord(int32_t index, AirportRecord* copy, bool metres) const;
    void ClearReaderState();
    // Collects {index, distance, bearing} for the stored airport at index.
    static NearbyAirport MakeNearby(int32_t index, double latitude, double longitude);

    char textBuffer[52];
    NearbyAirport collected[kNearbyCapacity];
    int32_t collectedCount;
    NearbyAirport sorted[kNearbyCapacity];
    int32_t scanPosition;
    int32_t currentIndex;

    bool versionSeen;
    int32_t version;
    int32_t rejectedCount;
    char rejectedLines[kMaxRejectedKept][kLineSize];
};
