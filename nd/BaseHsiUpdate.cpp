#include "nd/BaseHsi.h"

#include "base/record/GenericSimSharedMemory.h"
#include "nd/HsiSharedState.h"
#include "nd/NdDrawableBlock.h"

#include <cstring>

namespace {
constexpr double kKnotsPerMetrePerSecond = 1.94384;
constexpr double kNauticalMilesPerMetre = 0.0005400722438832728;
constexpr uint32_t kToWaypointFirst = 73944;

const uint8_t* BytesAt(const GenericSimSharedMemory& record, uint32_t offset)
{
    return reinterpret_cast<const uint8_t*>(&record) + offset;
}
} // namespace

void BaseHsi::Update(const GenericSimSharedMemory* record)
{
    if (record == nullptr) {
        return;
    }
    HsiSharedState& shared = HsiSharedState::Instance();
    const NdCommonBlock& common = record->cockpit.NdCommonData[Side];
    const NdDataBlock& nd = record->cockpit.NdData[Side];
    const FmgsRouteForNdBlock& route = record->cockpit.FmgsRouteForNd;

    // +120 on: the time text, the notices and the flags after them.
    memcpy(shared.CommonFlags, reinterpret_cast<const uint8_t*>(&common) + offsetof(NdCommonBlock, TimeText),
           sizeof(shared.CommonFlags));
    memcpy(shared.CommonTcas, common.ExtraObject, sizeof(shared.CommonTcas));
    memcpy(shared.CommonEgpws, common.EgpwsInputRecord, sizeof(shared.CommonEgpws));
    ReadNdValues(NdDrawableBlock(nd));
    memcpy(ToWaypointArea, BytesAt(*record, kToWaypointFirst), sizeof(ToWaypointArea));
    StreamRoute(*record);
    shared.RoutePointCount = route.NdWayPointCount;
    shared.TodColour = route.NdPseudoPointAFlag;
    shared.CrossTrackError = route.NdOffsetDistance * kNauticalMilesPerMetre;
    ReceiveFmgsSymbol(route.NdPseudoWayPoint);
    LevelPoint[0] = route.NdEnergyPoint[0];
    LevelPoint[1] = route.NdEnergyPoint[1];
    InterceptPoint[0] = route.NdDeviationPoint[0];
    InterceptPoint[1] = route.NdDeviationPoint[1];
    LevelOffLatitude = route.NdLevelPoint[0];
    LevelOffLongitude = route.NdLevelPoint[1];
    LevelOffKind = route.NdLevelPointKind;
    shared.LateralManaged = nd.Modes.Map.LateralManaged;
    shared.InterceptColour = nd.Modes.Map.InterceptColourFlag;
    shared.DecelColour = nd.Modes.Map.DecelColourFlag;
    CrossTrackForm = common.CrossTrackFormFlag;
    memcpy(FmgsCopy, BytesAt(*record, kFmgsCopyFirst), sizeof(FmgsCopy));
    memcpy(CommonCopy, shared.CommonEgpws, sizeof(CommonCopy));
    ReadTcasOptions(record);
}

void BaseHsi::ReadNdValues(const NdDataBlock& nd)
{
    RawHeading = nd.Heading;
    Heading = nd.HeadingStatus != 0 ? kHeadingInvalid : nd.Heading;
    SelectedHeading = nd.SelectedHeadingStatus != 0 ? kHeadingInvalid : nd.SelectedHeading;
    Track = nd.TrackStatus != 0 ? kHeadingInvalid : nd.Track;
    GroundSpeed = nd.GroundSpeed * kKnotsPerMetrePerSecond;
    GroundSpeedStatus = nd.GroundSpeedStatus;
    TrueAirspeed = nd.TrueAirspeed * kKnotsPerMetrePerSecond;
    TrueAirspeedStatus = nd.TrueAirspeedStatus;
}

// A change of the counter publishes the route streamed so far, before this frame's record is
// stored: the record of the frame of a change is drawn from the next change on.
void BaseHsi::StreamRoute(const GenericSimSharedMemory& record)
{
    HsiSharedState& shared = HsiSharedState::Instance();
    const FmgsRouteForNdBlock& route = record.cockpit.FmgsRouteForNd;
    const uint32_t counter = route.NdRouteChangeCounter;
    if (counter != LastChangeCounter) {
        LastChangeCounter = counter;
        memcpy(shared.DrawingTable, shared.WorkingTable, sizeof(shared.DrawingTable));
    }
    CurrentRoutePoint = route.NdMail;
    if (CurrentRoutePoint.Index < kRoutePoints) {
        shared.WorkingTable[CurrentRoutePoint.Index] = CurrentRoutePoint;
    }
}

void BaseHsi::ReceiveFmgsSymbol(const FmgsSymbolRecord& record)
{
    const uint8_t type = record.Type;
    if (type == 1 || type == 2) {
        memcpy(ReferencePoints[type - 1], record.Data, kReferencePointSize);
        return;
    }
    switch (type) {
    case 5: case 6: case 7: case 9: case 10: case 11: case 13: case 14: case 15: case 17: case 18: case 19:
        memcpy(ReferenceLines[type], record.Data, kReferenceLineSize);
        break;
    default:
        break;
    }
}

void BaseHsi::ReadTcasOptions(const GenericSimSharedMemory* record)
{
    if (record == nullptr) {
        return;
    }
    const NdTcasPart& tcas = record->cockpit.NdCommonData[Side].Tcas;
    memset(TcasOptions, 0, sizeof(TcasOptions));
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(&tcas);
    memcpy(TcasOptions + 2, bytes + 2, 7);
    memcpy(TcasOptions + offsetof(NdTcasPart, TrafficDisplayMode), &tcas.TrafficDisplayMode, sizeof(int32_t));
}
