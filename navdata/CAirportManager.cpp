#include "navdata/CAirportManager.h"

#include "base/text/CRevisionGroup.h"
#include "base/numerics/GreatCircle.h"
#include "base/text/TextFunctions.h"
#include "navdata/AirportTable.h"
#include "navdata/AreaBox.h"
#include "navdata/NavDataText.h"

#include <cstring>

namespace {
const char* const kRevisions[] = {
    "%Z% NavData QX3401:01 AirportManager.cpp $Revision: 1.4 $",
    "%Z% NavData QX3401:02 AirportManager.h $Revision: 1.4 $",
    "%Z% NavData QX3401:03 ReadAirportData.cpp $Revision: 1.3 $",
};
CRevisionGroup g_revisions("AirportManager", kRevisions);

constexpr double kFeetToMetres = 0.3048000000012192;
constexpr double kDefaultTransitionAltitude = 1219.2; // 4000 ft
constexpr double kBoxHalfWidth = 2.0;                 // degrees
constexpr double kLatitudeLimit = 84.0;
constexpr double kLongitudeLimit = 174.0;
constexpr double kUnusedDistance = 1e7;               // metres; marks a taken candidate
constexpr double kNearbyRange = 250000.0;             // metres
constexpr int32_t kScanStep = 50;
constexpr int32_t kLastScanPosition = 19951;

int32_t ClampIndex(int32_t index)
{
    return index < 0 ? 0 : (index >= CAirportManager::kCapacity ? CAirportManager::kCapacity - 1 : index);
}

bool IsInTable(int32_t index)
{
    return index >= 0 && index < CAirportManager::kCapacity;
}

bool IsSearchable(double latitude, double longitude)
{
    return latitude >= -kLatitudeLimit && latitude <= kLatitudeLimit && longitude >= -kLongitudeLimit &&
           longitude <= kLongitudeLimit;
}

void MakeBox(double latitude, double longitude, double box[4])
{
    box[0] = latitude + kBoxHalfWidth;
    box[1] = latitude - kBoxHalfWidth;
    box[2] = longitude - kBoxHalfWidth;
    box[3] = longitude + kBoxHalfWidth;
}

// Moves the nearest entries of from (count of them) into to, nearest first and of equal distances
// the first, at most limit; every entry taken gets the unused distance. Returns how many moved.
int32_t SelectNearest(NearbyAirport* from, int32_t count, NearbyAirport* to, int32_t limit)
{
    int32_t written = 0;
    for (int32_t k = 0; k < count; ++k) {
        int32_t best = -1;
        double bestDistance = kUnusedDistance;
        for (int32_t i = 0; i < count; ++i) {
            if (from[i].Distance < bestDistance) {
                bestDistance = from[i].Distance;
                best = i;
            }
        }
        if (best < 0) {
            break;
        }
        if (written < limit) {
            to[written++] = from[best];
        }
        from[best].Distance = kUnusedDistance;
    }
    return written;
}
} // namespace

navdata::AirportState& navdata::Airports()
{
    static AirportState state;
    return state;
}

CAirportManager::CAirportManager()
    : textBuffer{}, collected{}, collectedCount(0), sorted{}, scanPosition(0), currentIndex(0)
{
    RegisterRevision();
    for (NearbyAirport& entry : sorted) {
        entry.Index = -1;
    }
    ClearReaderState();
}

CAirportManager::~CAirportManager() = default;

void CAirportManager::RegisterRevision()
{
    g_revisions.Register();
}

void CAirportManager::ClearReaderState()
{
    versionSeen = false;
    version = 0;
    rejectedCount = 0;
    memset(rejectedLines, 0, sizeof(rejectedLines));
}

int32_t CAirportManager::GetNumberOfAirports() const
{
    return navdata::Airports().table.GetCount();
}

bool CAirportManager::IsValidAirport(int32_t index) const
{
    const auto& table = navdata::Airports().table;
    const int32_t slot = ClampIndex(index);
    return table.IsStored(slot) && table.At(slot).Latitude >= -90.0;
}

bool CAirportManager::CopyRecord(int32_t index, AirportRecord* copy, bool metres) const
{
    if (!IsInTable(index) || copy == nullptr) {
        return false;
    }
    const AirportRecord& slot = navdata::Airports().table.At(index);
    *copy = slot;
    if (!(slot.TransitionAltitude > 1.0)) {
        copy->TransitionAltitude = kDefaultTransitionAltitude;
    }
    if (metres) {
        copy->Elevation = slot.Elevation * kFeetToMetres;
    }
    return true;
}

bool CAirportManager::GetAirportRecord(int32_t index, AirportRecord* copy) const
{
    return CopyRecord(index, copy, true);
}

bool CAirportManager::GetAirportRecordRaw(int32_t index, AirportRecord* copy) const
{
    return CopyRecord(index, copy, false);
}

const char* CAirportManager::CopyIdent(int32_t index)
{
    SafeCopy(textBuffer, navdata::Airports().table.At(ClampIndex(index)).Identifier, sizeof(textBuffer));
    return textBuffer;
}

const char* CAirportManager::CopyName(int32_t index)
{
    SafeCopy(textBuffer, navdata::Airports().table.At(ClampIndex(index)).Name, sizeof(textBuffer));
    return textBuffer;
}

double CAirportManager::GetElevation(int32_t index) const
{
    return IsInTable(index) ? navdata::Airports().table.At(index).Elevation : 0.0;
}

double CAirportManager::GetMagneticVariation(int32_t index) const
{
    return IsInTable(index) ? navdata::Airports().table.At(index).MagneticVariation : 0.0;
}

double CAirportManager::GetTransitionAltitudeAt(int32_t index) const
{
    return IsInTable(index) ? navdata::Airports().table.At(index).TransitionAltitude : 0.0;
}

void CAirportManager::SetElevation(int32_t index, double elevationFeet)
{
    auto& table = navdata::Airports().table;
    if (table.IsStored(index)) {
        table.At(index).Elevation = elevationFeet;
    }
}

void CAirportManager::CopyTable(void* destination, int64_t byteCount) const
{
    navdata::Airports().table.CopyBytes(destination, byteCount);
}

void CAirportManager::ClearTable()
{
    navdata::AirportState& state = navdata::Airports();
    state.table.Clear();
    state.loaded = false;
}

bool CAirportManager::FindAirport(const char* identifier)
{
    if (!navtext::HasText(identifier)) {
        return false;
    }
    const auto& table = navdata::Airports().table;
    // The first character that is not a blank: a cheap first test before the full comparison.
    const char first = *SkipLeadingSpaces(identifier);
    bool found = false;
    for (int32_t i = 0; i < table.GetCount(); ++i) {
        const char* slot = table.At(i).Identifier;
        if (*SkipLeadingSpaces(slot) == first && IsEqualIgnoringSpaces(slot, identifier)) {
            currentIndex = i;
            found = true;
        }
    }
    return found && IsValidAirport(currentIndex);
}

bool CAirportManager::GetAirport(const char* identifier, AirportRecord* copy)
{
    return FindAirport(identifier) && GetAirportRecord(currentIndex, copy);
}

bool CAirportManager::GetAirportRaw(const char* identifier, AirportRecord* copy)
{
    return FindAirport(identifier) && GetAirportRecordRaw(currentIndex, copy);
}

int32_t CAirportManager::SearchText(const char* text, bool inName)
{
    const auto& table = navdata::Airports().table;
    bool lastValid = false;
    for (int32_t i = 0; i < table.GetCount(); ++i) {
        const AirportRecord& slot = table.At(i);
        if (navtext::Contains(inName ? slot.Name : slot.Identifier, text)) {
            currentIndex = i;
            lastValid = IsValidAirport(i);
        }
    }
    return lastValid ? currentIndex : -1;
}

int32_t CAirportManager::SearchAirportIdent(const char* text)
{
    return SearchText(text, false);
}

int32_t CAirportManager::SearchAirportName(const char* text)
{
    return SearchText(text, true);
}

double CAirportManager::GetElevationByIdent(const char* text)
{
    const int32_t index = SearchAirportIdent(text);
    return index >= 0 ? GetElevation(index) : 0.0;
}

bool CAirportManager::IsAirportInArea(const double box[4], int32_t index, AirportRecord* copy) const
{
    if (box == nullptr) {
        return false;
    }
    const int32_t slot = ClampIndex(index);
    const AirportRecord& airport = navdata::Airports().table.At(slot);
    return navdata::IsInsideBox(box, airport.Latitude, airport.Longitude) && IsValidAirport(slot) &&
           GetAirportRecord(slot, copy);
}

NearbyAirport CAirportManager::MakeNearby(int32_t index, double latitude, double longitude)
{
    const AirportRecord& airport = navdata::Airports().table.At(index);
    const GeoPosition from{longitude, latitude, 0.0};
    const GeoPosition to{airport.Longitude, airport.Latitude, 0.0};
    return NearbyAirport{index, GreatCircleDistance(from, to), GreatCircleCourse(from, to)};
}

int32_t CAirportManager::FindNearestAirports(double latitude, double longitude, NearbyAirport* out, int32_t n) const
{
    if (!IsSearchable(latitude, longitude) || out == nullptr || n <= 0) {
        return 0;
    }
    double box[4];
    MakeBox(latitude, longitude, box);
    NearbyAirport candidates[kMaxNearest];
    int32_t count = 0;
    AirportRecord copy;
    const int32_t stored = GetNumberOfAirports();
    for (int32_t i = 0; i < stored && count < kMaxNearest; ++i) {
        if (IsAirportInArea(box, i, &copy)) {
            candidates[count++] = MakeNearby(i, latitude, longitude);
        }
    }
    return SelectNearest(candidates, count, out, n < kMaxNearest ? n : kMaxNearest);
}

bool CAirportManager::UpdateNearbyAirports(double latitude, double longitude)
{
    if (scanPosition > kLastScanPosition || collectedCount >= kNearbyCapacity) {
        SortNearbyList();
        collectedCount = 0;
        scanPosition = 0;
        return true;
    }
    if (scanPosition < 0) {
        scanPosition = 0;
    }
    if (!IsSearchable(latitude, longitude)) {
        return false;
    }
    double box[4];
    MakeBox(latitude, longitude, box);
    AirportRecord copy;
    for (int32_t i = scanPosition; i < scanPosition + kScanStep && i < kCapacity; ++i) {
        if (!IsAirportInArea(box, i, &copy)) {
            continue;
        }
        const NearbyAirport entry = MakeNearby(i, latitude, longitude);
        if (entry.Distance < kNearbyRange && collectedCount < kNearbyCapacity) {
            collected[collectedCount++] = entry;
        }
    }
    scanPosition += kScanStep;
    return false;
}

void CAirportManager::SortNearbyList()
{
    SelectNearest(collected, collectedCount, sorted, kNearbyCapacity);
}

double CAirportManager::GetNearbyDistance(int32_t n) const
{
    return n >= 0 && n < kNearbyCapacity ? sorted[n].Distance : 0.0;
}

void CAirportManager::CopyNearbyList(NearbyAirport* out, int32_t n) const
{
    if (out == nullptr || n <= 0) {
        return;
    }
    memcpy(out, sorted, sizeof(NearbyAirport) * static_cast<size_t>(n < kNearbyCapacity ? n : kNearbyCapacity));
}
