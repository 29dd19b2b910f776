#pragma once
// The flight-plan editing tests: the route plans of the geometry kit on a route manager that has read
// the sample fixes, navaids and airports of assets/navdata, a help-text buffer in the data record,
// database ids by name, and the plan read back as kinds and names.
#include "RoutePlanKit.h"

#include "navdata/CAirportManager.h"
#include "navdata/CWayPointManager.h"
#include "support/BuildPaths.h"

#include <string>
#include <vector>

class RouteEditingKit : public RoutePlanKit {
protected:
    void SetUp() override
    {
        RoutePlanKit::SetUp();
        CAirportManager airports;
        ASSERT_TRUE(airports.ReadDataBase((Folder() + "/Airports.dat").c_str())) << airports.GetErrorText();
        LoadDatabases(*manager);
        record->HelpTextBuffer = helpText;
    }

    static std::string Folder() { return std::string(buildpaths::SourceFolder()) + "/assets/navdata"; }

    static void LoadDatabases(CRouteManager& target)
    {
        ASSERT_TRUE(target.ReadFixDataBase((Folder() + "/Fixes.dat").c_str())) << target.GetErrorText();
        ASSERT_TRUE(target.ReadNavDataBase(Folder().c_str())) << target.GetErrorText();
    }

    // The navigation-database id of a sample navaid or fix.
    static int32_t IdOf(const char* name)
    {
        static CWayPointManager* database = [] {
            auto* loaded = new CWayPointManager();
            loaded->ReadFixDataBase((Folder() + "/Fixes.dat").c_str());
            loaded->ReadNavAidDataBase(Folder().c_str());
            return loaded;
        }();
        return database->GetFirstIdByName(name);
    }

    std::vector<int32_t> Kinds()
    {
        std::vector<int32_t> kinds;
        for (int32_t slot = 0; slot < manager->GetWayPointCount(); ++slot) {
            CWayPoint* point = manager->GetWayPoint(slot);
            kinds.push_back(point != nullptr ? point->GetType() : -1);
        }
        return kinds;
    }

    std::vector<std::string> Names()
    {
        std::vector<std::string> names;
        for (int32_t slot = 0; slot < manager->GetWayPointCount(); ++slot) {
            names.push_back(NameAt(slot));
        }
        return names;
    }

    // A plan of 249 waypoints: the list is full.
    void FillPlan()
    {
        while (manager->GetWayPointCount() < CRouteManager::kLastSlot) {
            Append("FILL", STANDARD_WAYPOINT);
        }
    }

    std::string HelpText() const { return helpText; }

    char helpText[CRouteManager::kHelpTextSize + 1]{};
};
