/*
 * Shows the positions of the waypoints that share the ident typed on 1L. RunCycle calls ShowData
 * and then LookUp, which fills the results in the data record and keeps their number in foundCount
 * for the next drawing. Both do nothing with the results while no ident is entered.
 */
#include "fmgs/mcdu/data/WayPointData.h"

#include "base/record/GenericSimSharedMemory.h"

namespace {

constexpr int32_t kWayPointDataFieldTypes[CMcduBasePage::kLskCount] = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

const char kWayPointDataLabels[CMcduBasePage::kLskCount][CMcduBasePage::kTextSize] = {
    " IDENT                  ", "                        ",
    "                        ", "                        ",
    "                        ", "                        ",
    "                        ", "                        ",
    "                        ", "                        ",
    "                        ", "                        ",
};

} // namespace

WayPointData::WayPointData()
    : StoredDataPage("%Z% McduPages QX5285:01 WayPointData.cpp $Revision: 1.1 $",
                     "%Z% McduPages QX5285:02 WayPointData.h $Revision: 1.1 $", kWayPointDataFieldTypes)
{
}

void WayPointData::InitLsk()
{
    PointKeysAt(record != nullptr ? &record->WaypointIdentField : nullptr, nullptr);
}

void WayPointData::ShowData()
{
    if (record == nullptr || !ShowIdent(record->WaypointIdentField, "@@@@@@@", 1)) {
        return;
    }
    for (int32_t i = 0; i < foundCount && i < kMaxResults; ++i) {
        ShowLatLong(1 + i, record->WaypointResults[i].Latitude, record->WaypointResults[i].Longitude);
    }
}

void WayPointData::LookUp()
{
    if (record->WaypointIdentField.Entered != 0) {
        // A refused name returns 0, which also drops the old results. The last argument leaves out
        // the station values, as this page draws positions only.
        foundCount = LookUpNamesakes(record->WaypointIdentField, foundIds, record->WaypointResults, false);
    }
}

int32_t WayPointData::Update(int32_t key, const char* scratchpadText, int32_t pageId)
{
    RunCycle(key, scratchpadText, pageId, "WAYPOINT", kWayPointDataLabels);
    return pageId;
}
