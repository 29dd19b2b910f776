/*
 * Finds where two airways cross, by look-up in a data file or by testing their legs against each
 * other. FindIntercepts reads the version line, which selects the search: the older one takes the
 * first line naming the pair, the version 2 one also matches the region and picks the candidate
 * nearest the reference position. SetPosition therefore has to come first; without it a version 2
 * file is searched the older way. The current line and its fields are members that the next read
 * overwrites. The geometric search works on the intercept member, which holds the two legs under
 * test and receives their crossing.
 */
#include "navdata/CAirwaysInterceptManager.h"

#include "base/text/CRevisionGroup.h"
#include "base/numerics/GreatCircle.h"
#include "base/text/TextFunctions.h"
#include "navdata/CAirwaysManager.h"
#include "navdata/CDataFileReader.h"
#include "navdata/NavDataRanges.h"
#include "navdata/NavDataText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {
const char* const kRevisions[] = {
    "%Z% NavData QX3408:01 AirwaysInterceptManager.cpp $Revision: 1.3 $",
    "%Z% NavData QX3408:02 AirwaysInterceptManager.h $Revision: 1.2 $",
};
CRevisionGroup g_revisions("AirwaysInterceptManager", kRevisions);

// Fields a line needs: version 0/1 lines up to the crossing's longitude; version 2 lines up to
// the first candidate's latitude to be compared, then 3 per candidate after the first.
constexpr int32_t kVersion01Fields = 8;
constexpr int32_t kVersion2CompareFields = 7;
// Counted from 1, while the fields array is indexed from 0, so the first candidate's name is
// fields[5], its latitude fields[6] and its longitude fields[7].
constexpr int32_t kFirstCandidateField = 6;
constexpr int32_t kOneCandidateFields = 8;
constexpr int32_t kFieldsPerCandidate = 3;
// That is 5 + 3 * 10 = 35 fields, which must fit the fields array of 36 in the header. Raising
// kMaxCandidates means enlarging that array too.
constexpr int32_t kMaxVersion2Fields = kFirstCandidateField - 1 + kFieldsPerCandidate * CAirwaysInterceptManager::kMaxCandidates;
// The distance every candidate must beat, metres.
constexpr double kFarAway = 1e12;
constexpr int32_t kCAirwaysInterceptManagerNameLength = CAirwaysManager::kNameLength;

// The turn from a to b to c in the longitude-latitude plane: positive counter-clockwise,
// negative clockwise, zero when the three lie on one line.
double Turn(double aLong, double aLat, double bLong, double bLat, double cLong, double cLat)
{
    return (bLong - aLong) * (cLat - aLat) - (bLat - aLat) * (cLong - aLong);
}

// Strictly on opposite sides: neither is zero (on the line) and the signs differ.
bool OnOppositeSides(double a, double b)
{
    return (a > 0.0 && b < 0.0) || (a < 0.0 && b > 0.0);
}
} // namespace

// The reference latitude starts below -90, which SearchVersion2 takes as no position set. A
// candidateCount of -1 means that no candidates are stored.
CAirwaysInterceptManager::CAirwaysInterceptManager()
    : intercept{}, referenceLongitude(kNoPosition), referenceLatitude(kNoPosition), candidateCount(-1),
      candidates{}, path{}, line{}, fields{}, fieldCount(0), version(1), regionCode(CAirwaysManager::kNoRegion)
{
    RegisterRevision();
}

CAirwaysInterceptManager::~CAirwaysInterceptManager() = default;

void CAirwaysInterceptManager::RegisterRevision()
{
    g_revisions.Register();
}

void CAirwaysInterceptManager::SetPosition(double latitude, double longitude)
{
    referenceLatitude = latitude;
    referenceLongitude = longitude;
}

void CAirwaysInterceptManager::SetPath(const char* newPath)
{
    SafeCopy(path, newPath != nullptr ? newPath : "", sizeof(path));
}

int32_t CAirwaysInterceptManager::ParseVersion(const char* versionLine)
{
    const char* equals = versionLine != nullptr ? strchr(versionLine, '=') : nullptr;
    // The max turns a negative digit value into 0, so the version is never below 0.
    return equals != nullptr ? std::max(DigitValue(equals[1]), 0) : 0;
}

int32_t CAirwaysInterceptManager::ParseRegion(const char* text)
{
    regionCode = CAirwaysManager::RegionCodeOf(text);
    return regionCode;
}

// Fills slot k for NearestCandidate; an index outside the array is ignored. The slot is cleared
// first because the whole record is later copied to the caller, so nothing may carry over from an
// earlier line.
void CAirwaysInterceptManager::StoreCandidate(int32_t k, const char* name, const char* latitude,
                                              const char* longitude)
{
    if (k < 0 || k >= kMaxCandidates) {
        return;
    }
    FixRecord& candidate = candidates[k];
    memset(&candidate, 0, sizeof(candidate));
    SafeCopy(candidate.Identifier, name != nullptr ? name : "", kCAirwaysInterceptManagerNameLength + 1);
    candidate.Latitude = navtext::ReadValue(latitude);
    candidate.Longitude = navtext::ReadValue(longitude);
}

// The index returned can be used whatever the count: it is 0 for one candidate or none, without
// working out a distance, and also 0 when no distance beats kFarAway.
int32_t CAirwaysInterceptManager::NearestCandidate() const
{
    if (candidateCount <= 1) {
        return 0;
    }
    // The longitude goes first here, the reverse of the argument order of SetPosition.
    const GeoPosition reference{referenceLongitude, referenceLatitude, 0.0};
    int32_t nearest = 0;
    double best = kFarAway;
    for (int32_t k = 0; k < candidateCount && k < kMaxCandidates; ++k) {
        const GeoPosition at{candidates[k].Longitude, candidates[k].Latitude, 0.0};
        const double distance = GreatCircleDistance(reference, at);
        if (distance < best) {
            best = distance;
            nearest = k;
        }
    }
    return nearest;
}

// ---- File look-up ----

bool CAirwaysInterceptManager::ReadFields(CDataFileReader& reader, int32_t limit)
{
    // ';' is no separator, so a comment line still starts with it after the split.
    while (reader.ReadFields(line, sizeof(line), "|", fields, limit, fieldCount)) {
        if (line[0] != ';') {
            return true;
        }
    }
    return false;
}

bool CAirwaysInterceptManager::FindIntercepts(const InterceptRequest* request)
{
    // The path check writes its error text into this object, where the caller of this look-up can
    // read it.
    if (request == nullptr || !CAirwaysManager::CheckFilePath(request->Path, *this)) {
        return false;
    }
    SetPath(request->Path);
    CDataFileReader reader;
    if (!reader.Open(path, *this) || !reader.ReadLine(line, sizeof(line))) {
        return false;
    }
    // The version is stored before Result is tested, so a request without a Result returns false
    // but still leaves the file's version for GetVersion. Versions 3 to 9 have no search and end
    // in false as well.
    version = ParseVersion(line);
    if (request->Result == nullptr) {
        return false;
    }
    switch (version) {
    case 0:
    case 1:
        return SearchVersion01(reader, *request);
    case 2:
        return SearchVersion2(reader, *request);
    default:
        return false;
    }
}

// Shares its members with the look-ups, so path and version afterwards describe the file checked.
// A file without a first line goes straight to the report with nothing counted.
FileCheck CAirwaysInterceptManager::CheckFile(const char* filePath)
{
    if (!CAirwaysManager::CheckFilePath(filePath, *this)) {
        return FileCheck::NotOpened;
    }
    SetPath(filePath);
    CDataFileReader reader;
    if (!reader.Open(path, *this)) {
        return FileCheck::NotOpened;
    }
    if (reader.ReadLine(line, sizeof(line))) {
        version = ParseVersion(line);
        // Lines of a version above 2 are split like version 1 lines, but IsUsableLine refuses
        // them, so they count as skipped.
        while (ReadFields(reader, version == 2 ? kMaxVersion2Fields : kVersion01Fields)) {
            if (IsUsableLine()) {
                reader.CountRecord();
            } else {
                reader.CountSkipped();
            }
        }
    }
    return reader.Report() ? FileCheck::Readable : FileCheck::Unreadable;
}

bool CAirwaysInterceptManager::IsUsableLine() const
{
    const auto isPoint = [this](int32_t first) {
        return navrange::IsIdent(fields[first]) &&
               navrange::IsPosition(navtext::ReadValue(fields[first + 1]), navtext::ReadValue(fields[first + 2]));
    };
    if (version > 2 || fieldCount < kVersion01Fields || !navrange::IsIdent(fields[0]) ||
        !navrange::IsIdent(fields[3])) {
        return false;
    }
    // Fields beyond those of a one-candidate line. With 11 fields 3 are left, a whole second
    // candidate; with 9 or 10 fields 1 or 2 are left and a version 2 line is refused.
    const int32_t beyondFirst = fieldCount - kOneCandidateFields;
    if (version < 2) {
        return isPoint(kFirstCandidateField - 1);
    }
    if (beyondFirst % kFieldsPerCandidate != 0) {
        return false;
    }
    for (int32_t first = kFirstCandidateField - 1; first < fieldCount; first += kFieldsPerCandidate) {
        if (!isPoint(first)) {
            return false;
        }
    }
    return true;
}

// Takes the first long enough line that names both airways in the order asked, without comparing
// the region. SearchVersion2 also comes here when no position is set; the split then stops at 8
// fields, which leaves the first candidate.
bool CAirwaysInterceptManager::SearchVersion01(CDataFileReader& reader, const InterceptRequest& request)
{
    while (ReadFields(reader, kVersion01Fields)) {
        if (fieldCount >= kVersion01Fields && CAirwaysManager::IsSameName(fields[0], request.AirwayName) &&
            CAirwaysManager::IsSameName(fields[3], request.OtherAirwayName)) {
            // The three members are written before the globe test, so after false the result may
            // hold the refused point. Other members of the record keep what the caller had in
            // them.
            FixRecord& result = *request.Result;
            SafeCopy(result.Identifier, fields[5], kCAirwaysInterceptManagerNameLength + 1);
            result.Latitude = navtext::ReadValue(fields[6]);
            result.Longitude = navtext::ReadValue(fields[7]);
            return IsOnGlobe(result);
        }
    }
    return false;
}

bool CAirwaysInterceptManager::IsPairLine(const InterceptRequest& request)
{
    // The names are compared first, so ParseRegion, which overwrites regionCode, runs just for
    // lines of the pair. A region text without a known name gives kNoRegion and matches a request
    // for that code.
    return fieldCount >= kVersion2CompareFields && CAirwaysManager::IsSameName(fields[0], request.AirwayName) &&
           CAirwaysManager::IsSameName(fields[3], request.OtherAirwayName) && ParseRegion(fields[1]) == request.RegionCode;
}

bool CAirwaysInterceptManager::SearchVersion2(CDataFileReader& reader, const InterceptRequest& request)
{
    if (referenceLatitude < -90.0) {
        return SearchVersion01(reader, request);
    }
    candidateCount = -1;
    memset(candidates, 0, sizeof(candidates));
    // The first line of the pair ends the search, usable or not.
    bool matched = false;
    while (!matched && ReadFields(reader, kMaxVersion2Fields)) {
        matched = IsPairLine(request);
    }
    // A pair line can match with 7 fields, which gives -1 here and is refused for want of a
    // longitude. With 14 fields beyondFirst is 6, so there are 6 / 3 + 1 = 3 candidates.
    const int32_t beyondFirst = fieldCount - kOneCandidateFields;
    if (!matched || beyondFirst < 0 || beyondFirst % kFieldsPerCandidate != 0) {
        return false;
    }
    candidateCount = beyondFirst / kFieldsPerCandidate + 1;
    for (int32_t k = 0; k < candidateCount; ++k) {
        const int32_t first = kFirstCandidateField - 1 + kFieldsPerCandidate * k;
        StoreCandidate(k, fields[first], fields[first + 1], fields[first + 2]);
    }
    // One candidate off the globe refuses the whole line. The caller's result is written after
    // this loop, so it is untouched when the line is refused.
    for (int32_t k = 0; k < candidateCount && k < kMaxCandidates; ++k) {
        if (!IsOnGlobe(candidates[k])) {
            return false;
        }
    }
    *request.Result = candidates[NearestCandidate()];
    return true;
}

bool CAirwaysInterceptManager::IsOnGlobe(const FixRecord& point) const
{
    if (navrange::IsPosition(point.Latitude, point.Longitude)) {
        return true;
    }
    fprintf(stderr, "%s: intercept point %.20s at %g %g is off the globe: line skipped\n", path, point.Identifier,
            point.Latitude, point.Longitude);
    return false;
}

// ---- Geometric search ----

void CAirwaysInterceptManager::StoreLegEnd(AirwayLegEnd& end, const AirwayRecord& airway, int32_t index)
{
    // The point is copied, not pointed to, so the intercept stays valid after the airway record is
    // refilled or gone.
    const AirwayPoint& point = airway.Points[index];
    SafeCopy(end.Name, point.Name, kCAirwaysInterceptManagerNameLength + 1);
    end.Index = index;
    end.Latitude = point.Latitude;
    end.Longitude = point.Longitude;
}

bool CAirwaysInterceptManager::LegsIntersect()
{
    const AirwayLegEnd& a = intercept.FirstStart;
    const AirwayLegEnd& b = intercept.FirstEnd;
    const AirwayLegEnd& c = intercept.SecondStart;
    const AirwayLegEnd& d = intercept.SecondEnd;
    // Each pair of turns tells on which sides of one leg's line the ends of the other leg lie.
    // Example, as longitude, latitude: a 0,0 and b 4,4 with c 0,2 and d 2,0 give cSide 8, dSide
    // -8, aSide -4 and bSide 12, so the signs differ in both pairs.
    const double cSide = Turn(a.Longitude, a.Latitude, b.Longitude, b.Latitude, c.Longitude, c.Latitude);
    const double dSide = Turn(a.Longitude, a.Latitude, b.Longitude, b.Latitude, d.Longitude, d.Latitude);
    const double aSide = Turn(c.Longitude, c.Latitude, d.Longitude, d.Latitude, a.Longitude, a.Latitude);
    const double bSide = Turn(c.Longitude, c.Latitude, d.Longitude, d.Latitude, b.Longitude, b.Latitude);
    if (!OnOppositeSides(cSide, dSide) || !OnOppositeSides(aSide, bSide)) {
        return false;
    }
    // The share of the first leg, from its start, at which the second leg's line cuts it.
    const double along = aSide / (aSide - bSide);
    // With the numbers above, along is -4 / (-4 - 12) = 0.25, which puts the crossing at latitude
    // 1, longitude 1. The divisor cannot be zero, because the two turns have opposite signs by
    // now.
    intercept.Latitude = a.Latitude + along * (b.Latitude - a.Latitude);
    intercept.Longitude = a.Longitude + along * (b.Longitude - a.Longitude);
    return true;
}

bool CAirwaysInterceptManager::LegSlope(const AirwayLegEnd& start, const AirwayLegEnd& end, double& slope)
{
    const double run = start.Longitude - end.Longitude;
    // Written as a negated >= so that a run that is not a number also returns false instead of
    // giving a slope.
    if (!(std::fabs(run) >= kSameMeridian)) {
        return false;
    }
    slope = (start.Latitude - end.Latitude) / run;
    return true;
}

double CAirwaysInterceptManager::LegOffset(const AirwayLegEnd& point, double slope)
{
    // Example: a leg from longitude 10, latitude 50 to longitude 14, latitude 52 has the slope -2
    // / -4 = 0.5 and the offset 50 - 0.5 * 10 = 45; at the other end 0.5 * 14 + 45 gives 52 again.
    return point.Latitude - slope * point.Longitude;
}

namespace {
// Takes the bounds in either order, since a leg may run in either direction.
bool StrictlyBetween(double value, double a, double b) { return (a < value && value < b) || (b < value && value < a); }
} // namespace

bool CAirwaysInterceptManager::IsWithinLeg(const AirwayLegEnd& start, const AirwayLegEnd& end, double latitude,
                                           double longitude)
{
    // The longer extent is tested, because on the shorter one the ends may coincide and nothing
    // would lie strictly between them. Equal extents go by latitude.
    const bool eastWest = std::fabs(end.Longitude - start.Longitude) > std::fabs(end.Latitude - start.Latitude);
    return eastWest ? StrictlyBetween(longitude, start.Longitude, end.Longitude)
                    : StrictlyBetween(latitude, start.Latitude, end.Latitude);
}

namespace {
// The last point index that a record may be read to: its own, within the point array.
int32_t LastStoredPoint(const AirwayRecord& airway)
{
    // An empty record gives -1 and a single point 0; the leg loops start at 1, so neither yields a
    // leg. A LastPoint beyond the array is brought back to its last index.
    return std::clamp(airway.LastPoint, -1, CAirwaysManager::kMaxPoints - 1);
}
} // namespace

// Needs FirstStart and FirstEnd filled beforehand, as FindInterceptOnAirway does. It stops at the
// first crossing, which leaves SecondStart and SecondEnd holding the leg that was hit.
bool CAirwaysInterceptManager::FindInterceptWithLeg(const AirwayRecord& second)
{
    const int32_t last = LastStoredPoint(second);
    for (int32_t j = 1; j <= last; ++j) {
        StoreLegEnd(intercept.SecondStart, second, j - 1);
        StoreLegEnd(intercept.SecondEnd, second, j);
        if (LegsIntersect()) {
            return true;
        }
    }
    return false;
}

// The legs under test are written into the intercept as the search goes, so after false it may
// hold the last pair tried, which did not cross. Read the result after true.
bool CAirwaysInterceptManager::FindInterceptOnAirway(const AirwayRecord* first, const AirwayRecord* second)
{
    if (first == nullptr || second == nullptr) {
        return false;
    }
    const int32_t last = LastStoredPoint(*first);
    for (int32_t k = 1; k <= last; ++k) {
        StoreLegEnd(intercept.FirstStart, *first, k - 1);
        StoreLegEnd(intercept.FirstEnd, *first, k);
        if (FindInterceptWithLeg(*second)) {
            return true;
        }
    }
    return false;
}

void CAirwaysInterceptManager::GetIntercept(AirwayIntercept* copy) const
{
    if (copy != nullptr) {
        *copy = intercept;
    }
}
