/*
 * Fills one side's ND records with a fixed picture and appends sample traffic and route points to
 * the feeds. A state is written by zeroing both records, setting what the states share, then
 * adding the heading, navaids and map values of the chosen one. Traffic and route are separate
 * calls, since they go into feeds and not into the records.
 */
#include "scenario/NdStates.h"

#include "base/text/TextFunctions.h"
#include "scenario/NdSetters.h"

#include <cstring>

namespace {
NdSetters Clear(ScenarioRecord& record, int side)
{
    // Side 1 selects the second pair of records; any other value selects the first.
    const int s = side == 1 ? 1 : 0;
    NdDataBlock& block = record.Get()->cockpit.NdData[s];
    NdCommonBlock& common = record.Get()->cockpit.NdCommonData[s];
    memset(static_cast<void*>(&block), 0, sizeof(block));
    memset(static_cast<void*>(&common), 0, sizeof(common));
    return NdSetters(block, common);
}
} // namespace

void WriteNdState(ScenarioRecord& record, int side, NdState state)
{
    // The mode word stays 0 after the clear, because no state sets it.
    NdSetters nd = Clear(record, side);
    nd.MapAvailable(true).Traffic(0, true).GroundSpeed(280).TrueAirspeed(300);
    switch (state) {
    case NdState::MagentaMap:
        nd.NavaidMagenta(true);
        [[fallthrough]];
    case NdState::ArcMap:
        nd.Heading(90).Track(92).SelectedHeading(95).Range(40).Position(43.63, 1.37).LateralManaged(true, true);
        // The braces follow NavaidSetting's member order: kind, ident, mark, distance, bearing,
        // valid, frequency.
        nd.Navaid(NdNavaidLayout::Map, 1, {1, "TOU", 'D', 12.34, 120.0, true, 117.7f});
        nd.Navaid(NdNavaidLayout::Map, 2, {2, "FR", ' ', 0.0, 300.0, true, 415.0f});
        break;
    case NdState::RoseVor:
        nd.Heading(271).Track(270);
        nd.Navaid(NdNavaidLayout::RoseVor, 1, {1, "GAI", 'D', 25.0, 200.0, true, 115.8f});
        nd.Navaid(NdNavaidLayout::RoseVor, 2, {1, "BRY", ' ', 5.0, 10.0, true, 114.1f});
        break;
    case NdState::RoseIls:
        nd.Heading(271).Track(270);
        nd.Navaid(NdNavaidLayout::RoseIls, 1, {2, "NV", ' ', 0.0, 250.0, true, 380.0f});
        nd.Navaid(NdNavaidLayout::RoseIls, 2, {1, "LIM", 'D', 399.99, 90.0, true, 114.5f});
        break;
    }
}

const char* NdStateName(NdState state)
{
    switch (state) {
    case NdState::ArcMap: return "ArcMap";
    case NdState::MagentaMap: return "MagentaMap";
    case NdState::RoseVor: return "RoseVor";
    case NdState::RoseIls: return "RoseIls";
    }
    return "?";
}

void AddNdTraffic(IntruderFeed& feed)
{
    const IntruderSetting traffic[] = {
        {0, 12, false, true, "AFR123"},  {1, -3, true, false, "BAW45"},   {2, 0, false, false, "DLH9"},
        {3, -12, false, true, "EZY77"},  {3, 5, true, true, "RYR4321"},   {2, -25, true, false, "IBE02"},
        {1, 31, false, false, "KLM1001"}, {0, -1, false, false, "SWR8"},  {3, 99, false, true, "N123456AB"},
    };
    for (const IntruderSetting& intruder : traffic) {
        feed.Add(intruder);
    }
}

void AddNdRoute(RouteFeed& feed, int points)
{
    // Zero or negative points add nothing.
    for (int i = 0; i < points && i < RouteFeed::kMaxPoints; ++i) {
        char ident[8];
        SafeSprintf(ident, sizeof(ident), "WP%03d", i);
        RoutePointSetting point;
        point.Ident = ident;
        // Latitude climbs in steps of 0.01 and restarts every seven points, giving a sawtooth
        // track: point 10 lies at 43.66, 1.87.
        point.Latitude = 43.63 + 0.01 * (i % 7);
        point.Longitude = 1.37 + 0.05 * i;
        point.Kind = i == 0 ? 3 : 0; // FIRST, then plain waypoints
        feed.Add(point);
    }
}
