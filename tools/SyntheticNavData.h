#pragma once
// Writes a synthetic navigation data set of capacity size in the formats the navigation databases
// read: Airports.dat (format 1), Runways.dat, Fixes.dat (north to south), qztvor.dat, qztndb.dat,
// Airways.dat and AirwaysIntercept.dat (version 2), all into one folder. The contents are made up
// but valid and repeatable (a fixed pseudo-random sequence); they exist to measure loading and
// searching. Used by the generator tool and by the navigation-data benchmark.
#include "tools/FileWriter.h"
#include "tools/ScratchFolder.h"
#include "tools/Sequence.h"

#include <cstdint>
#include <cstdio>
#include <string>

namespace synthetic {

struct NavDataSizes {
    int32_t Airports = 20000; // two runways each
    int32_t Fixes = 290000;
    int32_t Vors = 9000;
    int32_t Ndbs = 6000;
    int32_t AirwayLines = 150000;   // kAirwayPoints points per airway
    int32_t InterceptLines = 50000;
};

// The n-th name of upper-case letters of the given length (n below 26^length).
inline std::string Letters(int64_t n, int length)
{
    std::string name(static_cast<size_t>(length), 'A');
    for (int i = length - 1; i >= 0; --i) {
        name[static_cast<size_t>(i)] = static_cast<char>('A' + n % 26);
        n /= 26;
    }
    return name;
}

// Airports spread over the populated latitudes, each with a runway pair 09/27 with an ILS.
inline bool WriteAirportsAndRunways(const std::string& folder, int32_t count)
{
    FileWriter airports(folder + "/Airports.dat", "Synthetic airports");
    FileWriter runways(folder + "/Runways.dat", "Synthetic runways");
    if (airports.Get() == nullptr || runways.Get() == nullptr) {
        return false;
    }
    fprintf(airports.Get(), "; $Version$ = 1\n");
    Sequence random(12);
    for (int32_t i = 0; i < count; ++i) {
        const std::string ident = Letters(i + 26 * 26 * 26, 4);
        const double latitude = random.Next(-60.0, 70.0);
        const double longitude = random.Next(-170.0, 170.0);
        const int elevation = static_cast<int>(random.Next(0.0, 8000.0));
        fprintf(airports.Get(), "%s|%.5f|%.5f|%d|%.1f|SYNTHETIC AIRPORT %d\n", ident.c_str(), latitude, longitude,
                elevation, random.Next(-20.0, 20.0), i);
        const double megahertz = 108.1 + 0.05 * (i % 80);
        // Appended, not concatenated to a literal: g++ 12 at -O3 cannot bound the overlap check of
        // that copy and reports -Wrestrict.
        std::string ils(1, 'I');
        ils += Letters(i % (26 * 26 * 26), 3);
        const double metres = elevation * 0.3048;
        fprintf(runways.Get(), "%s,09,%s,3000,%.2f,90.0,%.5f,%.5f,%.0f,3.0\n", ident.c_str(), ils.c_str(), megahertz,
                latitude, longitude - 0.02, metres);
        fprintf(runways.Get(), "%s,27, ,3000,0,270.0,%.5f,%.5f,%.0f,0\n", ident.c_str(), latitude, longitude + 0.02,
                metres);
    }
    return airports.Close() && runways.Close();
}

// Fixes evenly from 80 degrees north to 80 degrees south, as the file must be sorted.
inline bool WriteFixes(const std::string& folder, int32_t count)
{
    FileWriter fixes(folder + "/Fixes.dat", "Synthetic fixes, north to south");
    if (fixes.Get() == nullptr) {
        return false;
    }
    Sequence random(34);
    for (int32_t i = 0; i < count; ++i) {
        const double latitude = 80.0 - 160.0 * i / (count > 1 ? count - 1 : 1);
        fprintf(fixes.Get(), "%s|%.5f|%.5f\n", Letters(i * 37LL, 5).c_str(), latitude, random.Next(-180.0, 180.0));
    }
    return fixes.Close();
}

// Stations with three-letter identifiers, unique over both files.
inline bool WriteStations(const std::string& folder, int32_t vors, int32_t ndbs)
{
    FileWriter vor(folder + "/qztvor.dat", "Synthetic VOR stations");
    FileWriter ndb(folder + "/qztndb.dat", "Synthetic NDB stations");
    if (vor.Get() == nullptr || ndb.Get() == nullptr) {
        return false;
    }
    fprintf(vor.Get(), ";AIRAC cycle: 9999 (synthetic)\n");
    Sequence random(56);
    for (int32_t i = 0; i < vors + ndbs; ++i) {
        const bool isVor = i < vors;
        const double frequency = isVor ? 108.0 + 0.05 * (i % 200) : 200.0 + (i % 800);
        fprintf(isVor ? vor.Get() : ndb.Get(), "%s %.5f %.5f %.2f ;SYNTHETIC STATION %d\n",
                Letters(i, 3).c_str(), random.Next(-70.0, 75.0), random.Next(-180.0, 180.0), frequency, i);
    }
    return vor.Close() && ndb.Close();
}

// The synthetic airways: airway n has kAirwayPoints points named AirwayPointName(n, k), in the
// region kRegions[n % 10]; the first airway of every ten has a second run of its points, in the
// next region, after the tenth.
constexpr int32_t kAirwayPoints = 30;
constexpr const char* kRegions[] = {"USA", "EUR", "SPA", "AFR", "CAN", "PAC", "EEU", "MES", "LAM", "SAM"};
constexpr int32_t kRegionCount = 10;

inline std::string AirwayName(int32_t n)
{
    static const char* const prefixes[] = {"UL", "UN", "UM", "UT", "J", "V", "A", "B", "G", "R", "Y"};
    return prefixes[n % 11] + std::to_string(n / 11 + 1);
}

inline std::string AirwayPointName(int32_t n, int32_t k)
{
    return Letters(static_cast<int64_t>(n) * kAirwayPoints + k, 5);
}

// How many airways a file of that many lines holds (the second runs included in the lines).
inline int32_t AirwayCount(int32_t lines)
{
    // Every ten airways take eleven runs of kAirwayPoints lines.
    return lines / (kAirwayPoints * 11) * 10;
}

// One run of airway n's points in region r, from a start position heading roughly east.
inline void WriteAirwayRun(FILE* file, int32_t n, int32_t region, Sequence& random)
{
    double latitude = -60.0 + 130.0 * ((n * 7919) % 1000) / 1000.0;
    double longitude = -170.0 + 340.0 * ((n * 104729) % 1000) / 1000.0;
    const std::string name = AirwayName(n);
    const bool high = name[0] == 'U';
    for (int32_t k = 0; k < kAirwayPoints; ++k) {
        fprintf(file, "%s,%s,%d,%s,%.5f,%.5f,%s,FL460,F,%s\n", kRegions[region], name.c_str(), 10 * (k + 1),
                AirwayPointName(n, k).c_str(), latitude, longitude, high ? "FL245" : "FL070", high ? "high" : "low");
        latitude += random.Next(-0.3, 0.3);
        longitude += random.Next(0.2, 0.6);
    }
}

inline bool WriteAirways(const std::string& folder, int32_t lines)
{
    FileWriter airways(folder + "/Airways.dat", "Synthetic airways");
    if (airways.Get() == nullptr) {
        return false;
    }
    Sequence random(78);
    const int32_t count = AirwayCount(lines);
    for (int32_t n = 0; n < count; ++n) {
        WriteAirwayRun(airways.Get(), n, n % kRegionCount, random);
        // The second region of the group's first airway, nine airways further down the file.
        if (n % 10 == 9) {
            WriteAirwayRun(airways.Get(), n - 9, (n - 8) % kRegionCount, random);
        }
    }
    return airways.Close();
}

// The airway pair of intercept line i: every line names another pair, so the pair of the last
// line is found only at the end of the file.
inline void InterceptPair(int32_t i, int32_t airways, int32_t* first, int32_t* second)
{
    *first = i % (airways - 1);
    *second = (*first + 1 + i / (airways - 1)) % airways;
    if (*second == *first) {
        *second = (*first + 1) % airways;
    }
}

// Version 2 lines, one per airway pair, with one to four candidates (every hundredth line ten)
// on the first airway's points.
inline bool WriteAirwayIntercepts(const std::string& folder, int32_t lines, int32_t airways)
{
    FileWriter intercepts(folder + "/AirwaysIntercept.dat", "Version=2");
    if (intercepts.Get() == nullptr || airways < 2) {
        return intercepts.Close();
    }
    fprintf(intercepts.Get(), "; Synthetic airway intercepts\n");
    Sequence random(90);
    for (int32_t i = 0; i < lines; ++i) {
        int32_t n = 0;
        int32_t other = 0;
        InterceptPair(i, airways, &n, &other);
        const int32_t candidates = i % 100 == 99 ? 10 : 1 + i % 4;
        fprintf(intercepts.Get(), "%s|%s|%d|%s|%d", AirwayName(n).c_str(), kRegions[n % kRegionCount], 10,
                AirwayName(other).c_str(), 10);
        for (int32_t k = 0; k < candidates; ++k) {
            fprintf(intercepts.Get(), "|%s|%.5f|%.5f", AirwayPointName(n, k).c_str(), random.Next(-60.0, 70.0),
                    random.Next(-170.0, 170.0));
        }
        fprintf(intercepts.Get(), "\n");
    }
    return intercepts.Close();
}

inline bool WriteNavDataSet(const std::string& folder, const NavDataSizes& sizes)
{
    return WriteAirportsAndRunways(folder, sizes.Airports) && WriteFixes(folder, sizes.Fixes) &&
           WriteStations(folder, sizes.Vors, sizes.Ndbs) && WriteAirways(folder, sizes.AirwayLines) &&
           WriteAirwayIntercepts(folder, sizes.InterceptLines, AirwayCount(sizes.AirwayLines));
}

} // namespace synthetic
