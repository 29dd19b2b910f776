/*
 * Answers runway and ILS questions from one process-wide table reached through navdata::Runways(),
 * so a CRunwayManager object keeps only its own errors and bad-line details. Searches scan the
 * table in stored order and hand back indices, which GetRunway turns into record copies. The list
 * queries run through Collect, which passes over runways with an invalid course, whereas
 * FindRunway and the airport look-ups do not test the course. Reciprocal look-ups build a second
 * key and send it through FindRunway. Queries find nothing until the table is loaded, and
 * ClearTable makes indices obtained earlier meaningless.
 */
#include "navdata/CRunwayManager.h"

#include "base/text/CRevisionGroup.h"
#include "base/text/TextFunctions.h"
#include "navdata/NavDataText.h"
#include "navdata/RunwayTable.h"

#include <cmath>
#include <cstring>

namespace {
const char* const kRevisions[] = {
    "%Z% NavData QX3403:01 RunwayManager.cpp $Revision: 1.3 $",
    "%Z% NavData QX3403:02 RunwayManager.h $Revision: 1.3 $",
    "%Z% NavData QX3403:03 ReadRwyData.cpp $Revision: 1.2 $",
};
CRevisionGroup g_revisions(nullptr, kRevisions);

constexpr double kRadiansToDegrees = 57.29577951308232;
constexpr double kIlsRange = 70000.0;            // metres
constexpr double kNearFrequencyBox = 2.0;        // degrees of latitude and of longitude
constexpr double kFrequencyTolerance = 0.01;     // MHz
constexpr double kNoAirportPosition = -99.0;

const CRecordTable<RunwayRecord, CRunwayManager::kCapacity>& Table()
{
    return navdata::Runways().table;
}

// The runway number on the other end: 1..17 and 19..36 differ by 18, 18 pairs with 36; -1 for a
// number that no runway carries.
int32_t ReciprocalNumber(int32_t number)
{
    if (number < 1 || number > 36) {
        return -1;
    }
    return number <= 18 ? number + 18 : number - 18;
}

// The reciprocal key: the airport's four characters, the number with two digits, the suffix.
void MakeKey(char* key, int32_t size, const char* airport, int32_t number, const char* suffix)
{
    // "%.4s" stops after the airport, which lets GetRunwayPair pass its whole key: "EGLL27L" with
    // 9 and "R" gives "EGLL09R". "%02d" keeps the number two digits wide, as the stored
    // designators are compared as text.
    SafeSprintf(key, size, "%.4s%02d%s", airport, number, suffix);
}
} // namespace

navdata::RunwayState& navdata::Runways()
{
    // Built on the first call, so static objects elsewhere can use the table whatever the order of
    // their initialisation.
    static RunwayState state;
    return state;
}

// The zeroed text makes GetLastBadLine answer an empty string before any read. Creating an object
// leaves the shared table alone.
CRunwayManager::CRunwayManager() : badLineCount(0), lastBadLine{} {}

CRunwayManager::~CRunwayManager() = default;

void CRunwayManager::RegisterRevision()
{
    g_revisions.Register();
}

int32_t CRunwayManager::GetNumberOfRunways() const
{
    return Table().GetCount();
}

// On false the caller's record is untouched. On true it is a copy, which stays usable after
// ClearTable.
bool CRunwayManager::GetRunway(int32_t index, RunwayRecord* copy) const
{
    if (!Table().IsStored(index) || copy == nullptr) {
        return false;
    }
    *copy = Table().At(index);
    return true;
}

bool CRunwayManager::IsRunwayValid(int32_t index) const
{
    if (!Table().IsStored(index)) {
        return false;
    }
    const double course = Table().At(index).Course;
    // Both ends count as valid, and a course that is not a number fails both comparisons.
    return course >= 0.0 && course <= 360.0;
}

// The template body lives in this source file, so the queries that use it belong here too. A
// result equal to n may mean that more runways matched, because the scan stops once out is full; n
// of zero or less writes nothing.
template <typename Test>
int32_t CRunwayManager::Collect(int32_t out[], int32_t n, Test test) const
{
    int32_t written = 0;
    if (out == nullptr) {
        return 0;
    }
    for (int32_t i = 0; i < Table().GetCount() && written < n; ++i) {
        if (IsRunwayValid(i) && test(Table().At(i))) {
            out[written++] = i;
        }
    }
    return written;
}

int32_t CRunwayManager::GetRunwaysForAirport(const char* airport, int32_t out[], int32_t n) const
{
    return Collect(out, n, [airport](const RunwayRecord& r) { return navtext::Contains(r.AirportIdentifier, airport); });
}

int32_t CRunwayManager::FindRunway(const char* key) const
{
    if (!navtext::HasText(key)) {
        return -1;
    }
    char airport[5] = {};
    SafeCopy(airport, key, sizeof(airport));
    char designator[4] = {};
    // key + 4 lies inside the text only for a key longer than four characters. A bare "EGLL"
    // leaves the designator empty, and the airport's first runway is the answer.
    if (strlen(key) > 4) {
        SafeCopy(designator, key + 4, sizeof(designator));
    }
    for (int32_t i = 0; i < Table().GetCount(); ++i) {
        const RunwayRecord& runway = Table().At(i);
        // The designator matches as a substring, so "EGLL27" finds 27L or 27R, whichever was
        // stored first.
        if (navtext::Contains(runway.AirportIdentifier, airport) &&
            (designator[0] == '\0' || strstr(runway.Designator, designator) != nullptr)) {
            return i;
        }
    }
    return -1;
}

// Works from the key's text: for "EGLL27L" the digits give 27, the reciprocal number is 9, and the
// second search is for "EGLL09R". The pair is written only after both runways are found, so a
// false return leaves it as it was.
bool CRunwayManager::GetRunwayPair(const char* key, RunwayPair* pair) const
{
    RunwayRecord first;
    const int32_t firstIndex = FindRunway(key);
    if (firstIndex < 0 || pair == nullptr || !GetRunway(firstIndex, &first) || strlen(key) < 6) {
        return false;
    }
    const char tens = key[4];
    const char units = key[5];
    if (tens < '0' || tens > '9' || units < '0' || units > '9') {
        return false;
    }
    const int32_t number = ReciprocalNumber((tens - '0') * 10 + (units - '0'));
    if (number < 0) {
        return false;
    }
    const char* suffix = "";
    // Left and right swap when seen from the other end. The length test above guarantees at least
    // six characters, so key[6] is at worst the terminator and takes the default, an empty suffix.
    switch (key[6]) {
    case 'L': suffix = "R"; break;
    case 'R': suffix = "L"; break;
    case 'C': suffix = "C"; break;
    case 'B': suffix = "B"; break;
    default: break;
    }
    char reciprocalKey[16];
    MakeKey(reciprocalKey, sizeof(reciprocalKey), key, number, suffix);
    RunwayRecord reciprocal;
    const int32_t reciprocalIndex = FindRunway(reciprocalKey);
    if (reciprocalIndex < 0 || !GetRunway(reciprocalIndex, &reciprocal)) {
        return false;
    }
    pair->First = RunwayPosition{first.Longitude, first.Latitude, first.Elevation};
    pair->Reciprocal = RunwayPosition{reciprocal.Longitude, reciprocal.Latitude, reciprocal.Elevation};
    pair->FirstIndex = firstIndex;
    pair->ReciprocalIndex = reciprocalIndex;
    const GeoPosition from{first.Longitude, first.Latitude, 0.0};
    const GeoPosition to{reciprocal.Longitude, reciprocal.Latitude, 0.0};
    pair->Course = GreatCircleCourse(from, to) * kRadiansToDegrees;
    return true;
}

// Starts from a record rather than a key, so the runway passed in need not be stored itself; only
// its reciprocal must be. A null copy ends in false through GetRunway.
bool CRunwayManager::GetReciprocalRunway(const RunwayRecord* runway, RunwayRecord* copy) const
{
    if (runway == nullptr) {
        return false;
    }
    const int32_t number = ReciprocalNumber(navtext::ReadWholeNumber(runway->Designator, 0));
    if (number < 0) {
        return false;
    }
    const char* suffix = "";
    if (strchr(runway->Designator, 'L') != nullptr) {
        suffix = "R";
    } else if (strchr(runway->Designator, 'R') != nullptr) {
        suffix = "L";
    } else if (strchr(runway->Designator, 'C') != nullptr) {
        suffix = "C";
    }
    char key[16];
    MakeKey(key, sizeof(key), runway->AirportIdentifier, number, suffix);
    const int32_t index = FindRunway(key);
    return index >= 0 && GetRunway(index, copy);
}

int32_t CRunwayManager::GetIlsByIdent(const char* ident, int32_t out[], int32_t n) const
{
    if (!navtext::HasText(ident)) {
        return 0;
    }
    return Collect(out, n, [ident](const RunwayRecord& r) { return IsEqualIgnoringSpaces(r.IlsIdentifier, ident); });
}

int32_t CRunwayManager::GetIlsByFrequency(double megahertz, int32_t out[], int32_t n) const
{
    return Collect(out, n, [megahertz](const RunwayRecord& r) {
        // ILS channels lie 0.05 MHz apart, so this tolerance absorbs rounding without reaching a
        // neighbour: 110.305 matches 110.30, 110.35 does not.
        return std::fabs(r.IlsFrequency - megahertz) < kFrequencyTolerance;
    });
}

int32_t CRunwayManager::GetIlsByFrequencyNear(double megahertz, int32_t out[], int32_t n,
                                              const double position[2]) const
{
    if (position == nullptr) {
        return 0;
    }
    const double longitude = position[0];
    const double latitude = position[1];
    // A coarse box, not a range test: two degrees of latitude are about 222 km, against the 70 km
    // of IsWithinRange.
    return Collect(out, n, [=](const RunwayRecord& r) {
        return std::fabs(r.IlsFrequency - megahertz) < kFrequencyTolerance &&
               std::fabs(r.Latitude - latitude) <= kNearFrequencyBox &&
               std::fabs(r.Longitude - longitude) <= kNearFrequencyBox;
    });
}

bool CRunwayManager::IsWithinRange(const RunwayRecord* runway, const GeoPosition& position) const
{
    if (runway == nullptr) {
        return false;
    }
    const GeoPosition at{runway->Longitude, runway->Latitude, 0.0};
    return GreatCircleDistance(position, at) < kIlsRange;
}

double CRunwayManager::GetIlsFrequency(int32_t index) const
{
    // 0.0 stands for an index that is not stored, so check the index first where that matters.
    return Table().IsStored(index) ? Table().At(index).IlsFrequency : 0.0;
}

int32_t CRunwayManager::FindFirstRunwayOfAirport(const char* airport) const
{
    for (int32_t i = 0; i < Table().GetCount(); ++i) {
        if (navtext::Contains(Table().At(i).AirportIdentifier, airport)) {
            return i;
        }
    }
    return -1;
}

// The position is that of the airport's first stored runway, not of the airport as a whole. The
// not-found value, -99, lies outside the range of latitudes.
double CRunwayManager::GetAirportLatitude(const char* airport) const
{
    const int32_t index = FindFirstRunwayOfAirport(airport);
    return index >= 0 ? Table().At(index).Latitude : kNoAirportPosition;
}

double CRunwayManager::GetAirportLongitude(const char* airport) const
{
    const int32_t index = FindFirstRunwayOfAirport(airport);
    return index >= 0 ? Table().At(index).Longitude : kNoAirportPosition;
}

double CRunwayManager::GetAirportElevation(const char* airport) const
{
    // An unknown airport passes -1 on, which GetElevationAt answers with 0.0, the same value as a
    // runway at sea level.
    return GetElevationAt(FindFirstRunwayOfAirport(airport));
}

double CRunwayManager::GetElevationAt(int32_t index) const
{
    return Table().IsStored(index) ? Table().At(index).Elevation : 0.0;
}

void CRunwayManager::ClearTable()
{
    navdata::Runways().table.Clear();
    // Without this reset ReadRunwayFile would return true at once and leave the table empty.
    navdata::Runways().loaded = false;
}

bool CRunwayManager::IsTableFull()
{
    return Table().IsFull();
}

int32_t CRunwayManager::GetNumberOfDroppedLines()
{
    return Table().GetDropped();
}
