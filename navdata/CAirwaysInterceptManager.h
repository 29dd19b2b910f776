#pragma once
// Where two airways cross. First from the airways-intercept data file, whose lines list
// precomputed crossing points; a version 2 file lists up to ten candidates per airway pair and
// region, of which the one nearest the aircraft wins. Failing that, geometrically from the legs of
// the two airways as read by CAirwaysManager.
//
// The file: a version line ("Version=2": the one character after the first '='), then lines of
// '|' separated fields (a run of '|' counts as one); lines starting with ';' are comments.
//   version 0 and 1: airway|-|-|crossing airway|-|point|latitude|longitude
//   version 2:       airway|region|-|crossing airway|-|point|latitude|longitude[|point|lat|long]...
#include "base/text/QX_ErrorReport.h"
#include "navdata/CFixManager.h"

#include <cstdint>

struct AirwayRecord;
class CDataFileReader;
enum class FileCheck : uint8_t;

struct InterceptRequest {
    const char* Path;
    const char* AirwayName;
    const char* OtherAirwayName; // the airway it is to cross
    int32_t RegionCode;          // as CAirwaysManager, 11 for none
    FixRecord* Result;           // receives the crossing point
};

struct AirwayLegEnd {
    char Name[12]; // at most 9 characters
    int32_t Index; // the point's index within its airway
    double Latitude;
    double Longitude;
};

struct AirwayIntercept {
    double Latitude;
    double Longitude;
    AirwayLegEnd FirstStart;
    AirwayLegEnd FirstEnd;
    AirwayLegEnd SecondStart;
    AirwayLegEnd SecondEnd;
};

class CAirwaysInterceptManager : public QX_ErrorReport {
public:
    static constexpr int32_t kMaxCandidates = 10;
    static constexpr int32_t kLineSize = 1024;
    // The reference position before SetPosition: below -90, so "no position".
    static constexpr double kNoPosition = -99.0;
    // Leg ends closer in longitude than this (degrees, about 0.1 mm) lie on one meridian.
    static constexpr double kSameMeridian = 1e-9;

    CAirwaysInterceptManager();
    ~CAirwaysInterceptManager();
    CAirwaysInterceptManager(const CAirwaysInterceptManager&) = delete;
    CAirwaysInterceptManager& operator=(const CAirwaysInterceptManager&) = delete;

    static void RegisterRevision();

    // The aircraft's position, degrees: the nearest candidate is measured from it.
    void SetPosition(double latitude, double longitude);

    // The crossing of the two airways from the file into request->Result. False when the file
    // gives none (the path and open failures leave their text).
    bool FindIntercepts(const InterceptRequest* request);
    // The whole file read once, keeping nothing: its count of lines a look-up can use (every
    // airway and point named, every point on the globe, a version 2 line of whole candidates) and
    // of lines skipped, told on standard error as the other readers tell theirs.
    FileCheck CheckFile(const char* path);
    int32_t GetVersion() const { return version; }
    int32_t GetNumberOfCandidates() const { return candidateCount; }

    // The first pair of legs, in the order of the first airway's legs and then the second's,
    // that cross at a point inside both; the result holds the crossing and the two legs.
    bool FindInterceptOnAirway(const AirwayRecord* first, const AirwayRecord* second);
    void GetIntercept(AirwayIntercept* copy) const;
    double GetInterceptLatitude() const { return intercept.Latitude; }
    double GetInterceptLongitude() const { return intercept.Longitude; }

    void SetPath(const char* path);
    // The digit after the first '=' of the version line: "Version=2.1" gives 2, "Version=12"
    // gives 1; a line without '=' (or without a digit there) gives 0.
    static int32_t ParseVersion(const char* line);
    int32_t ParseRegion(const char* text);
    void StoreCandidate(int32_t k, const char* name, const char* latitude, const char* longitude);
    // The candidate nearest the reference position (the first of equal distances).
    // A position on the globe; any other is a data error, named on standard error.
    bool IsOnGlobe(const FixRecord& point) const;
    int32_t NearestCandidate() const;
    // Tests the first airway's leg held in the result against every leg of the second airway.
    bool FindInterceptWithLeg(const AirwayRecord& second);
    // The two legs of the result, taken as straight lines in latitude and longitude, cross at a
    // point strictly inside both; the crossing becomes the result's position. Legs that only
    // touch (a shared end, an end on the other leg) and parallel legs do not cross.
    bool LegsIntersect();

    // One leg (its two ends) as the line latitude = slope x longitude + offset, in degrees. The
    // geometric search above tests legs by their turns instead and uses none of these.
    // The slope; false, slope unchanged, for a leg along a meridian (its ends less than
    // kSameMeridian degrees apart in longitude), which has no such line.
    static bool LegSlope(const AirwayLegEnd& start, const AirwayLegEnd& end, double& slope);
    // The offset of the line of that slope through the point.
    static double LegOffset(const AirwayLegEnd& point, double slope);
    // A point on the leg's line lies strictly between the leg's ends: by latitude, or by
    // longitude for a leg that runs further east-west than north-south (its ends may share a
    // latitude). An end itself is not within.
    static bool IsWithinLeg(const AirwayLegEnd& start, const AirwayLegEnd& end, double latitude, double longitude);

private:
    bool SearchVersion01(CDataFileReader& reader, const InterceptRequest& request);
    bool SearchVersion2(CDataFileReader& reader, const InterceptRequest& request);
    // The next line that is not a comment, split into at most limit fields; false at the end.
    bool ReadFields(CDataFileReader& reader, int32_t limit);
    // A version 2 line of the request's airway pair in the request's region.
    bool IsPairLine(const InterceptRequest& request);
    // The line just read is one a look-up of its version can use.
    bool IsUsableLine() const;
    static void StoreLegEnd(AirwayLegEnd& end, const AirwayRecord& airway, int32_t index);

    AirwayIntercept intercept;
    double referenceLongitude;
    double referenceLatitude;
    int32_t candidateCount;
    FixRecord candidates[kMaxCandidates];
    char path[1025];
    char line[kLineSize];
    char* fields[36];
    int32_t fieldCount;
    int32_t version;
    int32_t regionCode;
};
