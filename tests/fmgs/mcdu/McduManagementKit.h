#pragma once
// The fixture of the page-manager tests: both sides' managers set up as the flight-management
// computer sets them up (secondary plan, active record and manager for side 0 then side 1, type 8
// and the key records), over a heap shared record, the active and secondary data records with a
// real route and performance manager each, and the sample navigation data of assets/navdata. Keys
// go into the key records as the MCDU panel writes them; the screens are read back through the
// screen decoder. A page of a test's own runs on side 0 over the kit's own database lookups. The
// process-wide page state (page globals, the arrival pages' shared lists) starts and ends empty.
#include "base/text/ConfigControl.h"
#include "fmgs/mcdu/framework/McduPageGlobals.h"
#include "fmgs/mcdu/manager/CMcduManagement.h"
#include "fmgs/mcdu/procedures/ArrivalTopPage.h"
#include "fmgs/perf/PerformanceManagerFixture.h"
#include "fmgs/route/CMessages.h"
#include "fmgs/route/MessageDefinitions.h"
#include "fmgs/route/WaypointVocabulary.h"
#include "navdata/CAirportManager.h"
#include "navdata/CRunwayManager.h"
#include "navdata/CWayPointManager.h"
#include "support/HeapRecord.h"
#include "support/McduScreenDecoder.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

class McduManagementKit : public PerformanceManagerFixture {
protected:
    void SetUp() override
    {
        PerformanceManagerFixture::SetUp();
        ResetMcduPageGlobals();
        ArrivalTopPage::ResetShared();
        ResetMessageDefinitions();
        CMessages::ResetType1Showing();
        LoadAirports();
        shared->environment.OptUnitsKg = 1;
        // The reports the print page writes go into the case's own folder.
        HeapSimRecord::SetText(shared->control.LogFilePath, logs.Root().c_str());
        ClearFmgsRecord(*secRecord);
        ClearRoutePerf(*secPerf);
        secPair = CRouteManager::RecordPair{secRecord.get(), secPerf.get()};
        ASSERT_TRUE(secManager->InitialiseRouteManagement(&secPair)) << secManager->GetErrorText();
        secRecord->HelpTextBuffer = secHelpText;
        secInit = CPerformanceManager::InitRecord{secManager.get(), secPerf.get(), secRecord.get()};
        ASSERT_TRUE(secPerformance->Initialise(&secInit)) << secPerformance->GetErrorText();
        for (int side = 0; side < 2; ++side) {
            mcdu[side] = MakeManager(side);
            ASSERT_TRUE(mcdu[side] != nullptr);
        }
        record->FmgcAvailable[0] = 1;
        record->FmgcAvailable[1] = 1;
    }
    void TearDown() override
    {
        ResetMcduPageGlobals();
        ArrivalTopPage::ResetShared();
        ResetMessageDefinitions();
        CMessages::ResetType1Showing();
        PerformanceManagerFixture::TearDown();
    }

    // A manager set up as the computer sets one up; null when a step fails.
    std::unique_ptr<CMcduManagement> MakeManager(int side)
    {
        auto made = std::make_unique<CMcduManagement>();
        made->SetSecFmcRecord(secRecord.get());
        made->SetFmcRecord(record.get());
        if (!made->InitialiseSecFltPlan(secManager.get(), secPerformance.get()) ||
            !made->InitialiseMcduManager(shared.Get(), manager.get(), performance.get(), side)) {
            ADD_FAILURE() << made->GetErrorText();
            return nullptr;
        }
        made->SetA330Type(8);
        made->SetKeyRecord(0, &shared->cockpit.McduKeys[0]);
        made->SetKeyRecord(1, &shared->cockpit.McduKeys[1]);
        return made;
    }

    // The process's airport table, read again when a test before emptied it.
    static void LoadAirports()
    {
        CAirportManager airportTable;
        AirportRecord heathrow{};
        if (airportTable.GetAirport("EGLL", &heathrow)) {
            return;
        }
        ASSERT_TRUE(airportTable.ReadDataBase(
            (std::string(buildpaths::SourceFolder()) + "/assets/navdata/Airports.dat").c_str()));
    }

    McduKeyRecord& Keys(int side = 0) { return shared->cockpit.McduKeys[side]; }

    // One cycle of one side with the key record as the panel holds it.
    void Cycle(int side, uint32_t key, uint32_t pageKey = 0, const char* scratchpad = "")
    {
        McduKeyRecord& keys = Keys(side);
        keys.KeyCode = key;
        keys.PageKeyCode = pageKey;
        HeapSimRecord::SetText(keys.ScratchPad, scratchpad);
        mcdu[side]->UpdateMcdu();
    }
    void Idle(int side = 0, int cycles = 1)
    {
        for (int i = 0; i < cycles; ++i) {
            Cycle(side, 0);
        }
    }
    // A press and its release, as two cycles.
    void Press(uint32_t key, const char* scratchpad = "", int side = 0)
    {
        Cycle(side, key, 0, scratchpad);
        Cycle(side, 0);
    }
    void PressPageKey(uint32_t pageKey, int side = 0)
    {
        Cycle(side, 0, pageKey);
        Cycle(side, 0);
    }
    // Opens a page by id and runs one cycle on it.
    void Show(uint32_t id, int side = 0)
    {
        mcdu[side]->SetCurrentPageId(id);
        Idle(side);
    }

    // The plan's waypoint names ("DISC" and "END" for those kinds), each followed by a blank.
    static std::string PlanNames(CRouteManager& route)
    {
        std::string names;
        for (int32_t slot = 0; slot < route.GetWayPointCount(); ++slot) {
            const int32_t kind = route.GetWayPoint(slot)->GetType();
            names += kind == DISC_WAYPOINT          ? "DISC"
                     : kind == END_OF_ROUTE_WAYPOINT ? "END"
                                                     : route.GetWayPointName(slot);
            names += " ";
        }
        return names;
    }

    // The init record of a page of the test's own on side 0, beside the managers' pages: over the
    // active plan's records or the secondary plan's, with the kit's own database lookups.
    McduPageInitRecord InitRecord(bool secondary = false)
    {
        if (secondary) {
            return McduPageInitRecord{0, 1, secRecord.get(), &navAids, &airports, &runways, secManager.get(),
                                      secPerformance.get()};
        }
        return McduPageInitRecord{0, 0, record.get(), &navAids, &airports, &runways, manager.get(), performance.get()};
    }

    // Side 0's page set listed into a configuration report of its own, and the report's text. The
    // revision registry is reset before and after, so that no other case sees what the list set.
    std::string PageRevisionReport()
    {
        ResetRevisionRegistry();
        TempFolder folder;
        const std::string path = folder.Path("revisions.txt");
        EXPECT_TRUE(OpenConfigReport(path.c_str()));
        mcdu[0]->ListPageRevisions();
        CloseConfigReport();
        ResetRevisionRegistry();
        std::ifstream in(path);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    McduDecodedScreen Screen(int side = 0) const { return DecodeMcduScreen(*shared.Get(), side); }
    std::string DataLine(int row, int side = 0) const { return Screen(side).Data[row].Text(); }
    std::string LabelLine(int row, int side = 0) const { return Screen(side).Labels[row].Text(); }
    std::string TitleLine(int side = 0) const { return Screen(side).Title.Text(); }

    HeapSimRecord shared;
    TempFolder logs;
    std::unique_ptr<RoutePageInterface> secRecord = std::make_unique<RoutePageInterface>();
    std::unique_ptr<RoutePerfInterface> secPerf = std::make_unique<RoutePerfInterface>();
    CRouteManager::RecordPair secPair{};
    std::unique_ptr<CRouteManager> secManager = std::make_unique<CRouteManager>();
    CPerformanceManager::InitRecord secInit{};
    std::unique_ptr<CPerformanceManager> secPerformance = std::make_unique<CPerformanceManager>();
    char secHelpText[CPerformanceManager::kHelpTextFlagByte + 1]{};
    CWayPointManager navAids;
    CAirportManager airports;
    CRunwayManager runways;
    std::unique_ptr<CMcduManagement> mcdu[2];
};
