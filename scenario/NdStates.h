#pragma once
// The named ND states of the scenario: one side's ND block in a mode's layout with its common
// record, and the sample traffic and route that the feeds send frame by frame.
#include "scenario/IntruderFeed.h"
#include "scenario/RouteFeed.h"
#include "scenario/ScenarioRecord.h"

enum class NdState {
    ArcMap,     // map layout, heading 090: VOR1 TOU 12.3 NM at 120, ADF2 FR at 300, all traffic
    MagentaMap, // the same with the magenta navaid flag
    RoseVor,    // ROSE VOR layout, heading 271: VOR1 GAI 25 NM at 200, VOR2 BRY 5.0 NM at 10
    RoseIls,    // ROSE ILS layout, heading 271: ADF1 NV at 250, VOR2 LIM 655 NM at 90
};

// Clears the side's ND block and common record and writes the state into them.
void WriteNdState(ScenarioRecord& record, int side, NdState state);
const char* NdStateName(NdState state);
// Nine intruders: every threat level, altitudes above and below, climbing and descending,
// identifiers.
void AddNdTraffic(IntruderFeed& feed);
// A route of the given number of points (at most 250) eastward from Toulouse.
void AddNdRoute(RouteFeed& feed, int points);
