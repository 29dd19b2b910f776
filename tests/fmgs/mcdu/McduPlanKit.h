#pragma once
// The page kit with a flight plan built slot by slot from waypoint records the test fills in
// (predictions, constraints, kinds), and the screen read back by row and column.
#include "McduPageKit.h"

#include "fmgs/route/WaypointVocabulary.h"

#include <string>

class McduPlanKit : public McduPageKit {
protected:
    // A waypoint record for the next slot, north along the 1E meridian, 10 NM legs.
    waypoint Next(const char* ident, int32_t kind = STANDARD_WAYPOINT)
    {
        waypoint r = Record(ident, kind, 51.0 + 0.2 * manager->GetWayPointCount(), 1.0);
        r.alt_constraint = NO_CSTR;
        r.dist_to_next = 10.0 * CMcduBasePage::kNmToMetres;
        return r;
    }
    // The record into the next slot; its slot number is written into the waypoint.
    CWayPoint* Add(waypoint r)
    {
        const int32_t slot = manager->GetWayPointCount();
        r.slot = static_cast<uint16_t>(slot);
        CWayPoint* point = manager->CreateNewWayPoint(r);
        EXPECT_NE(point, nullptr);
        manager->SetSlot(slot, point);
        manager->IncrementWayPointIndex();
        point->SetSlot(static_cast<uint16_t>(slot));
        return point;
    }
    CWayPoint* Add(const char* ident, int32_t kind = STANDARD_WAYPOINT) { return Add(Next(ident, kind)); }

    std::string DataText(int row, int column, int count, int side = 0) const
    {
        return Screen(side).Data[row].Text(column, count);
    }
    std::string LabelText(int line, int column, int count, int side = 0) const
    {
        return Screen(side).Labels[line].Text(column, count);
    }
    static std::string Trimmed(const std::string& text)
    {
        const size_t end = text.find_last_not_of(' ');
        return end == std::string::npos ? "" : text.substr(0, end + 1);
    }
};
