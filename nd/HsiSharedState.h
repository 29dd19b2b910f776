#pragma once
// What every map base of the program shares (one copy per process): the shared-record pointers,
// the route that is drawn and the one being streamed, the TCAS intruders that are drawn and the
// ones being received, and the copies of the side's ND blocks that the most recent update of any
// map made. Instance() is the one owner; Reset() empties it between tests.
#include "base/record/FmgsNdBlocks.h"

#include <cstdint>

struct GenericSimSharedMemory;
struct TrnShmSpace;

class HsiSharedState {
public:
    static constexpr int kRoutePoints = 250;
    static constexpr int kExtraObjects = 9;
    static constexpr int kExtraObjectSize = 48;
    static constexpr int kCommonFlagsSize = 19; // NdCommonData +120..+138
    static constexpr int kCommonTcasSize = 68;  // +52..+119
    static constexpr int kCommonEgpwsSize = 44; // +8..+51

    static HsiSharedState& Instance();
    // Everything back to zero.
    void Reset();
    // What every map base's construction clears: the record pointer, both route tables and the
    // cross-track error.
    void ClearRoute();

    GenericSimSharedMemory* SharedRecord = nullptr;
    TrnShmSpace* TerrainRecord = nullptr;
    RoutePointRecord DrawingTable[kRoutePoints] = {};
    RoutePointRecord WorkingTable[kRoutePoints] = {};
    uint16_t RoutePointCount = 0; // as the host wrote it
    uint8_t ExtraReceive[kExtraObjects][kExtraObjectSize] = {};
    uint8_t ExtraDrawing[kExtraObjects][kExtraObjectSize] = {};
    int32_t LastExtraObjectIndex = 0;
    double CrossTrackError = 0.0; // NM
    uint8_t CommonFlags[kCommonFlagsSize] = {};
    uint8_t CommonTcas[kCommonTcasSize] = {};
    uint8_t CommonEgpws[kCommonEgpwsSize] = {};
    uint8_t LateralManaged = 0;
    uint8_t InterceptColour = 0;
    uint8_t DecelColour = 0;
    uint8_t TodColour = 0;

private:
    HsiSharedState() = default;
};
