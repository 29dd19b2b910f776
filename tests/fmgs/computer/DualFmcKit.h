#pragma once
// The computer's fixture: a heap shared record whose data-file paths point at the sample
// navigation data of assets/navdata and whose log-file folder is the test's own, and one CDualFmc
// made on the heap over it. Frames run with a fixed step; the host's inputs are written into the
// record's input block as the host writes them.
#include "fmgs/computer/CDualFmc.h"
#include "fmgs/mcdu/framework/McduPageGlobals.h"
#include "fmgs/route/MessageDefinitions.h"
#include "navdata/CAirportManager.h"
#include "navdata/CFixManager.h"
#include "navdata/CNavAidManager.h"
#include "support/BuildPaths.h"
#include "support/HeapRecord.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

class DualFmcKit : public ::testing::Test {
protected:
    static constexpr double kDt = 0.25;

    void SetUp() override
    {
        ClearTables();
        ResetMcduPageGlobals();
        ResetMessageDefinitions();
        CMessages::ResetType1Showing();
        // The airport table is the process's: read for each test and emptied after it, since other
        // suites read other tables into it or empty it.
        CAirportManager table;
        ASSERT_TRUE(table.ReadDataBase((Folder() + "/Airports.dat").c_str()));
        SetPaths((Folder() + "/Fixes.dat").c_str(), Folder().c_str());
        // The end-of-flight report is written there.
        HeapSimRecord::SetText(shared->control.LogFilePath, logFolder.Root().c_str());
    }
    void TearDown() override
    {
        fmc.reset();
        ClearTables();
        ResetMcduPageGlobals();
        ResetMessageDefinitions();
        CMessages::ResetType1Showing();
    }

    static std::string Folder() { return std::string(buildpaths::SourceFolder()) + "/assets/navdata"; }
    static void ClearTables()
    {
        CFixManager::ClearTable();
        CNavAidManager().ClearTable();
        CAirportManager::ClearTable();
    }
    void SetPaths(const char* fixFile, const char* navFolder)
    {
        HeapSimRecord::SetText(shared->control.FixDataFile, fixFile);
        HeapSimRecord::SetText(shared->control.NavDataPath, navFolder);
    }
    CDualFmc& Make()
    {
        fmc = std::make_unique<CDualFmc>(shared.Get(), 0);
        return *fmc;
    }

    FmgsHostInputs& In() { return shared->cockpit.FmgsIn; }
    void Power(bool on)
    {
        In().McduPower[0] = on ? 1 : 0;
        In().McduPower[1] = on ? 1 : 0;
    }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            fmc->DoModel(kDt);
        }
    }
    // Powered on and run until the first powered frame has run (three frames of 0.25 s).
    void PowerUp()
    {
        Power(true);
        Frames(3);
    }
    // Runs frames until the next frame runs the given schedule step.
    void RunUntilBefore(int32_t step)
    {
        while ((fmc->GetScheduleStep() + 1) % CDualFmc::kScheduleSteps != step) {
            Frames(1);
        }
    }
    // Appends a waypoint of the given kind at the given place (degrees) after the last slot.
    static CWayPoint* Append(CRouteManager& route, const char* ident, int32_t kind, double lat, double lon)
    {
        waypoint r{};
        HeapSimRecord::SetText(r.ident, ident);
        r.type = kind;
        r.lat = r.orig_lat = lat;
        r.lon = r.orig_lon = lon;
        r.database_id = -1;
        CWayPoint* point = route.CreateNewWayPoint(r);
        EXPECT_NE(point, nullptr);
        route.SetSlot(route.GetWayPointCount(), point);
        route.IncrementWayPointIndex();
        return point;
    }
    // The same, 0.1 degree north of the one before on the meridian 1 E.
    static CWayPoint* Append(CRouteManager& route, const char* ident, int32_t kind)
    {
        return Append(route, ident, kind, 51.0 + 0.1 * route.GetWayPointCount(), 1.0);
    }
    // A file of the log-file folder, "" when there is none.
    std::string LogFolderFile(const char* name) const
    {
        std::ifstream in(logFolder.Path(name));
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static int Count(const std::string& text, const std::string& part)
    {
        int n = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
            ++n;
        }
        return n;
    }

    TempFolder logFolder;
    HeapSimRecord shared;
    std::unique_ptr<CDualFmc> fmc;
};
