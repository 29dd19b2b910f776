#pragma once
// The runway and ILS database of the whole process: up to 40 000 runways read once from the
// runway data file, and the look-ups of the departure and arrival pages, the SID/STAR reader and
// the RADIO NAV page. Every CRunwayManager object sees the same table.
//
// Index results are table indices from 0 up; -1 means not found.
#include "base/numerics/GreatCircle.h"
#include "base/text/QX_ErrorReport.h"

#include <cstdint>

struct RunwayRecord {
    char AirportIdentifier[5]; // at most 4 characters
    char Designator[4];        // at most 3 characters, e.g. 27L
    char IlsIdentifier[5];     // at most 4 characters; empty without an ILS
    double Length;             // metres
    double IlsFrequency;       // MHz
    double Course;             // degrees true; a runway is valid with a course from 0 to 360
    double TenthValue;         // the file line's tenth field, kept as read
    double Latitude;           // degrees, north positive: the reference point of the runway
    double Longitude;          // degrees, east positive
    double Elevation;          // metres
};

struct RunwayPosition {
    double Longitude;
    double Latitude;
    double Elevation;
};

struct RunwayPair {
    RunwayPosition First;
    RunwayPosition Reciprocal;
    int32_t FirstIndex;
    int32_t ReciprocalIndex;
    double Course; // degrees 0..360, from the first position to the reciprocal's
};

class CRunwayManager : public QX_ErrorReport {
public:
    static constexpr int32_t kCapacity = 40000;
    static constexpr int32_t kLineSize = 256;

    CRunwayManager();
    ~CRunwayManager();
    CRunwayManager(const CRunwayManager&) = delete;
    CRunwayManager& operator=(const CRunwayManager&) = delete;

    static void RegisterRevision();

    bool ReadDataBase(const char* path);
    bool ReadRunwayFile(const char* path);
    // One runway line (changed in place); true with the record filled.
    static bool ParseRunwayLine(char* line, RunwayRecord* record);

    int32_t GetNumberOfRunways() const;
    bool GetRunway(int32_t index, RunwayRecord* copy) const;
    bool IsRunwayValid(int32_t index) const;
    int32_t GetRunwaysForAirport(const char* airport, int32_t out[], int32_t n) const;
    // key: airport identifier of four characters and a designator of up to three (EGLL27L).
    int32_t FindRunway(const char* key) const;
    bool GetRunwayPair(const char* key, RunwayPair* pair) const;
    int32_t GetIlsByIdent(const char* ident, int32_t out[], int32_t n) const;
    int32_t GetIlsByFrequency(double megahertz, int32_t out[], int32_t n) const;
    // position: {longitude, latitude} in degrees.
    int32_t GetIlsByFrequencyNear(double megahertz, int32_t out[], int32_t n, const double position[2]) const;
    bool IsWithinRange(const RunwayRecord* runway, const GeoPosition& position) const;
    double GetIlsFrequency(int32_t index) const;
    int32_t FindFirstRunwayOfAirport(const char* airport) const;
    double GetAirportLatitude(const char* airport) const;
    double GetAirportLongitude(const char* airport) const;
    double GetAirportElevation(const char* airport) const;
    double GetElevationAt(int32_t index) const;
    bool GetReciprocalRunway(const RunwayRecord* runway, RunwayRecord* copy) const;

    static void ClearTable();
    int32_t GetNumberOfBadLines() const { return badLineCount; }
    const char* GetLastBadLine() const { return lastBadLine; }
    static bool IsTableFull();
    // Runway lines left out because the table was full.
    static int32_t GetNumberOfDroppedLines();

private:
    // Writes to out, in table order, every valid runway the test accepts, at most n; the count.
    template <typename Test>
    int32_t Collect(int32_t out[], int32_t n, Test test) const;

    int32_t badLineCount;
    char lastBadLine[kLineSize];
};
