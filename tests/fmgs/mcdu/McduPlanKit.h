#pragma once
// The page kit with a flight plan built slot by slot from waypoint records the test fills in
// (predictions, constraints, kinds), and the screen read back by row and column.
#include "McduPageKit.h"

#include "fmgs/route/WaypointVocabulary.h"
#include "navdata/CFixManager.h"
#include "navdata/CNavAidManager.h"
#include "support/TempFolder.h"

#include <fstream>
#include <sstream>
#include <string>

class McduPlanKit : public McduPageKit {
protected:
    void TearDown() override
    {
        if (duplicatesLoaded) {
            // The next case's kit loads the sample data again.
            CFixManager::ClearTable();
            CNavAidManager().ClearTable();
        }
        McduPageKit::TearDown();
    }

    // The sample fixes and navaids with three fixes "TWINS" (52.9N to 53.1N, 1E) and two VORs
    // "DUP" (50.5N and 10S, 1E; the southern one is navaid 0) added; the process-wide tables hold
    // them until the case ends.
    void LoadDuplicateNavData()
    {
        CFixManager::ClearTable();
        CNavAidManager().ClearTable();
        duplicatesLoaded = true;
        std::string fixes = Read(Folder() + "/Fixes.dat");
        const size_t body = fixes.find('\n') + 1;
        fixes.insert(body, "TWINS|53.1|1.0\nTWINS|53.0|1.0\nTWINS|52.9|1.0\n");
        navFolder.Write("Fixes.dat", fixes);
        navFolder.Write("qztvor.dat", Read(Folder() + "/qztvor.dat") + "DUP 50.5 1.0 112.10 ;DUP ONE\nDUP -10.0 1.0 116.20 ;DUP TWO\n");
        navFolder.Write("qztndb.dat", Read(Folder() + "/qztndb.dat"));
        ASSERT_TRUE(navAids->ReadFixDataBase(navFolder.Path("Fixes.dat").c_str())) << navAids->GetErrorText();
        std::string root = navFolder.Path("");
        root.pop_back();
        ASSERT_TRUE(navAids->ReadNavAidDataBase(root.c_str())) << navAids->GetErrorText();
    }
    static std::string Read(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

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
    // W0 to W3, then EGLL as the end waypoint.
    void AddPlanToEgll()
    {
        for (const char* name : {"W0", "W1", "W2", "W3"}) {
            Add(name);
        }
        Add("EGLL", END_WAYPOINT);
    }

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

    TempFolder navFolder;
    bool duplicatesLoaded = false;
};
