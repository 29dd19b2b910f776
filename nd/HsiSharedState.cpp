#include "nd/HsiSharedState.h"

#include <cstring>

HsiSharedState& HsiSharedState::Instance()
{
    static HsiSharedState state;
    return state;
}

void HsiSharedState::Reset()
{
    ClearRoute();
    TerrainRecord = nullptr;
    RoutePointCount = 0;
    memset(ExtraReceive, 0, sizeof(ExtraReceive));
    memset(ExtraDrawing, 0, sizeof(ExtraDrawing));
    LastExtraObjectIndex = 0;
    memset(CommonFlags, 0, sizeof(CommonFlags));
    memset(CommonTcas, 0, sizeof(CommonTcas));
    memset(CommonEgpws, 0, sizeof(CommonEgpws));
    LateralManaged = 0;
    InterceptColour = 0;
    DecelColour = 0;
    TodColour = 0;
}

void HsiSharedState::ClearRoute()
{
    SharedRecord = nullptr;
    memset(DrawingTable, 0, sizeof(DrawingTable));
    memset(WorkingTable, 0, sizeof(WorkingTable));
    CrossTrackError = 0.0;
}
