// The MCDU page base's flight-plan operations: the city-pair check of the INIT A and F-PLN pages,
// the new-destination entry of the lateral revision pages, the magnetic course of a runway, the
// approach tuning request, the aircraft-type test, the temporary alternate and the height of a
// runway above its airport. The record's idents are char[5] that may be unterminated, so each is
// read bounded by its array.
#include "fmgs/mcdu/framework/CMcduBasePage.h"

#include "base/numerics/AngleNormalisation.h"
#include "base/numerics/GreatCircle.h"
#include "base/record/GenericSimSharedMemory.h"
#include "base/text/TextFunctions.h"
#include "fmgs/mcdu/framework/McduEntryText.h"
#include "fmgs/route/CRouteManager.h"
#include "navdata/CRunwayManager.h"
#include "platform/Saturate.h"

#include <cmath>
#include <cstring>

namespace {

constexpr int32_t kCMcduBasePageFlightPlanAirportIdentSize = 5;
constexpr double kOctantBand = 2.0;        // degrees
constexpr double kVariationLimit = 99.0;   // degrees; beyond: none in the database

// Copies a char[5] ident, terminated or not, into another one.
void CopyIdentField(char (&target)[kCMcduBasePageFlightPlanAirportIdentSize], const char (&source)[kCMcduBasePageFlightPlanAirportIdentSize])
{
    const EntryText t(source, kCMcduBasePageFlightPlanAirportIdentSize);
    SafeCopy(target, t.Get(), kCMcduBasePageFlightPlanAirportIdentSize);
}

bool SameIdent(const char (&a)[kCMcduBasePageFlightPlanAirportIdentSize], const char (&b)[kCMcduBasePageFlightPlanAirportIdentSize])
{
    const EntryText x(a, kCMcduBasePageFlightPlanAirportIdentSize);
    const EntryText y(b, kCMcduBasePageFlightPlanAirportIdentSize);
    return IsEqualIgnoringSpaces(x.Get(), y.Get());
}

// The compass octant from origin to destination, 0 north .. 7 north-west.
uint32_t Octant(const AirportRecord& origin, const AirportRecord& destination)
{
    const bool north = origin.Latitude <= destination.Latitude;
    const bool east = origin.Longitude <= destination.Longitude;
    uint32_t code = north ? (east ? 1U : 7U) : (east ? 3U : 5U);
    if (std::fabs(origin.Latitude - destination.Latitude) < kOctantBand) {
        code = east ? 2U : 6U;
    }
    if (std::fabs(origin.Longitude - destination.Longitude) < kOctantBand) {
        code = north ? 0U : 4U;
    }
    return code;
}

} // namespace

void CMcduBasePage::RefuseCityPairAirport(const char* ident)
{
    SendNotInDataBase(ident);
    CityPairEntered(*record) = 0;
    SetScreenFlag(1, 1);
    record->CoRouteField.Entered = 0;
}

void CMcduBasePage::CheckCityPair()
{
    if (record == nullptr) {
        return;
    }
    const bool changed = !SameIdent(record->OriginIdent, record->LastOriginIdent) ||
                         !SameIdent(record->DestinationIdent, record->LastDestinationIdent);
    CopyIdentField(record->LastOriginIdent, record->OriginIdent);
    CopyIdentField(record->LastDestinationIdent, record->DestinationIdent);
    if (!changed) {
        return;
    }
    const EntryText originIdent(record->OriginIdent, kCMcduBasePageFlightPlanAirportIdentSize);
    const EntryText destinationIdent(record->DestinationIdent, kCMcduBasePageFlightPlanAirportIdentSize);
    AirportRecord origin{};
    AirportRecord destination{};
    if (CityPairEntered(*record) != 0) {
        if (airportDatabase.GetAirport(originIdent.Get(), &origin)) {
            PositionUpdateLatitude(*record) = origin.Latitude;
            PositionUpdateLongitude(*record) = origin.Longitude;
            PositionValid(*record) = 1;
            PositionReference(*record) = 1;
            record->OriginElevation = origin.Elevation;
        } else {
            RefuseCityPairAirport(originIdent.Get());
            SetHelpText("Airport is not in the data base of this version of the Kestrune");
        }
    }
    const bool destinationFound =
        CityPairEntered(*record) != 0 && airportDatabase.GetAirport(destinationIdent.Get(), &destination);
    if (CityPairEntered(*record) != 0 && !destinationFound) {
        RefuseCityPairAirport(destinationIdent.Get());
    }
    if (CityPairEntered(*record) == 0) {
        record->OriginElevationValid = 0;
        return;
    }
    record->OriginElevationValid = 1;
    record->OriginAirportIndex = airportDatabase.SearchAirportIdent(originIdent.Get());
    record->DestinationAirportIndex = airportDatabase.SearchAirportIdent(destinationIdent.Get());
    record->CityPairDistance = GreatCircleDistance(GeoPosition{origin.Longitude, origin.Latitude, 0.0},
                                                   GeoPosition{destination.Longitude, destination.Latitude, 0.0});
    record->DestinationElevation = destination.Elevation;
    record->CityPairDirection = Octant(origin, destination);
}

void CMcduBasePage::FollowLateralRevision()
{
    const int32_t id = record->LateralRevisionId;
    if (id <= 0 || routeManager == nullptr) {
        return;
    }
    const int32_t slot = routeManager->FindSlotByUniqueId(id);
    if (routeManager->GetSlotUniqueId(slot) == id) {
        record->LateralRevisionSlot = slot;
    }
}

bool CMcduBasePage::NewDestinationEntry(const char* ident)
{
    const EntryText name(ident, kCMcduBasePageFlightPlanAirportIdentSize - 1);
    if (record == nullptr || name.Length() == 0) {
        return false;
    }
    // Index 0 is a real airport; below 0 is none.
    const int32_t index = GetAirport(name.Get());
    if (index < 0) {
        SetMessage("NOT IN DATA BASE");
        return false;
    }
    AirportRecord airport{};
    if (!airportDatabase.GetAirportRecord(index, &airport)) {
        Log("CMcduBasePage::NewDestinationEntry->Could acquire Airport dat for %d", index);
        return false;
    }
    const double distance = DistanceFromAircraft(airport.Longitude, airport.Latitude);
    const int32_t revision = record->LateralRevisionSlot;
    const int32_t id =
        routeManager != nullptr ? routeManager->CreateDiscontinuity(plat::SaturatingAdd(revision, 1), true) : -1;
    if (id < 0) {
        return false;
    }
    record->NewDestinationDiscontinuity = static_cast<uint32_t>(id);
    SafeCopy(record->NewDestinationIdent, name.Get(), kCMcduBasePageFlightPlanAirportIdentSize);
    record->NewDestinationAirportIndex = index;
    record->NewDestinationPending = 1;
    record->NewDestinationSlot = plat::SaturatingAdd(revision, 2);
    record->NewDestinationDistanceNm = plat::SaturateToInt(distance * kMetresToNm);
    record->NewDestinationLatitude = airport.Latitude;
    record->NewDestinationLongitude = airport.Longitude;
    record->NewDestinationElevation = airport.Elevation;
    return true;
}

double CMcduBasePage::GetMagneticCourse(const RunwayRecord& runway)
{
    const EntryText ident(runway.AirportIdentifier, kCMcduBasePageFlightPlanAirportIdentSize);
    AirportRecord airport{};
    const bool known = airportDatabase.GetAirport(ident.Get(), &airport);
    if (known && airport.MagneticVariation > -kVariationLimit && airport.MagneticVariation < kVariationLimit) {
        magneticVariation = airport.MagneticVariation;
    } else {
        magneticVariation = terrain.GetMagVar(runway.Latitude, runway.Longitude);
    }
    return Normalise360(runway.Course - magneticVariation);
}

void CMcduBasePage::SetApproachTuning(const IlsGroup& ils)
{
    if (record != nullptr) {
        record->ApproachTuningRequest = ils;
    }
}

void CMcduBasePage::ClearApproachTuning()
{
    if (record != nullptr) {
        std::memset(&record->ApproachTuningRequest, 0, sizeof(record->ApproachTuningRequest));
    }
}

bool CMcduBasePage::IsA320OrA321() const
{
    if (sharedRecord == nullptr) {
        return false;
    }
    const int32_t type = sharedRecord->environment.OptAircraft;
    return type == 10 || type == 11 || type == 13;
}

bool CMcduBasePage::EnableAlternate(int32_t slot)
{
    if (record == nullptr || routeManager == nullptr || record->AlternateInserted == 0) {
        return false;
    }
    routeManager->SelectTempAlternate(slot);
    record->AlternateEnabled = 1;
    return true;
}

void CMcduBasePage::ClearAlternate()
{
    if (record == nullptr) {
        return;
    }
    record->AlternateSavedIndex = 0;
    record->AlternateSelected = 0;
    record->AlternateInserted = 0;
    record->AlternateStatus = 1;
    record->AlternateCount = 0;
    // Airport index -1 is "none": index 0 is a real airport.
    for (AlternateEntry& entry : record->AlternateList) {
        entry.Selectable = 0;
        entry.AirportIndex = -1;
    }
    SafeCopy(record->AlternateIdent, "NONE", sizeof(record->AlternateIdent));
    // The rest of the selection state: the pending diversion and the temporary choice.
    record->AlternateEnabled = 0;
    record->AlternateSave = AlternateSaveRecord{};
    record->AlternateSave.Entry.AirportIndex = -1;
    record->AlternateTemp = AlternateEntry{};
    record->AlternateTemp.AirportIndex = -1;
    record->AlternateTempIndex = 0;
    if (routeManager != nullptr) {
        routeManager->ApplyTempAlternateRoute();
        routeManager->ApplyTempAlternateDestination();
        routeManager->RecalculateRoute();
    }
}

double CMcduBasePage::GetHeightAboveElevation(const RunwayRecord& runway)
{
    const EntryText ident(runway.AirportIdentifier, kCMcduBasePageFlightPlanAirportIdentSize);
    AirportRecord airport{};
    if (airportDatabase.GetAirport(ident.Get(), &airport)) {
        return runway.Elevation - airport.Elevation;
    }
    return runway.Elevation - terrain.GetNearestAirportElevation(runway.Latitude, runway.Longitude);
}
