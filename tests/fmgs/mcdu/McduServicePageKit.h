#pragma once
// The fixture of the INIT B, REPORT, monitor, index and menu page tests: a heap shared record, the
// data record of a real route manager over the sample plan EGLL - BIG - DET - DVR - LFPG and a real
// performance manager bound to it (the performance-manager fixture), the sample navigation data
// and a help-text buffer. Pages are initialised here as the page manager does it (overload 1 or
// 5), driven one cycle at a time with Cycle, and read back through the screen decoder. The host's
// input block is written into the shared record and copied into the data record as the computer
// does at the start of every frame (CopyHostInputs).
#include "fmgs/mcdu/framework/CMcduBasePage.h"
#include "fmgs/mcdu/framework/McduPageGlobals.h"
#include "fmgs/perf/PerformanceManagerFixture.h"
#include "fmgs/route/MessageDefinitions.h"
#include "navdata/CAirportManager.h"
#include "navdata/CRunwayManager.h"
#include "navdata/CWayPointManager.h"
#include "support/BuildPaths.h"
#include "support/HeapRecord.h"
#include "support/McduScreenDecoder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

class McduServicePageKit : public PerformanceManagerFixture {
protected:
    void SetUp() override
    {
        PerformanceManagerFixture::SetUp();
        ResetMcduPageGlobals();
        ResetMessageDefinitions();
        CMessages::ResetType1Showing();
        shared->environment.OptUnitsKg = 1;
        shared->environment.OptAircraft = 8;
        CMcduBasePage::SetA330Limits();
        // The airport table is the process's: read for each test and emptied after it, since other
        // suites read other tables into it or empty it.
        CAirportManager::ClearTable();
        CAirportManager table;
        ASSERT_TRUE(table.ReadDataBase((Folder() + "/Airports.dat").c_str()));
    }
    void TearDown() override
    {
        CAirportManager::ClearTable();
        ResetMcduPageGlobals();
        ResetMessageDefinitions();
        CMessages::ResetType1Showing();
        PerformanceManagerFixture::TearDown();
    }

    static std::string Folder() { return std::string(buildpaths::SourceFolder()) + "/assets/navdata"; }

    McduPageInitRecord InitRecord(int32_t side, bool secondary = false)
    {
        return McduPageInitRecord{side,          static_cast<uint8_t>(secondary ? 1 : 0),
                                  record.get(),  navAids.get(),
                                  airports.get(), runways.get(),
                                  manager.get(), performance.get()};
    }
    // As the page manager initialises the pages of the active or the secondary plan.
    void InitialiseFull(CMcduBasePage& page, bool secondary = false)
    {
        ASSERT_TRUE(page.Initialise(shared.Get(), InitRecord(0, secondary))) << page.GetErrorText();
    }
    // As the page manager initialises the pages that need only the records.
    void InitialiseBasic(CMcduBasePage& page)
    {
        ASSERT_TRUE(page.Initialise(shared.Get(), 0, record.get())) << page.GetErrorText();
    }

    // The computer's copy of the host's input block at the start of a frame.
    void CopyHostInputs() { record->HostInputs = shared->cockpit.FmgsIn; }
    FmgsHostInputs& HostIn() { return shared->cockpit.FmgsIn; }

    // One dispatch of a page as the page manager does it: the previous page id, the displayed id,
    // then the page's Update. The result is the page's next id.
    template <typename Page>
    int32_t Cycle(Page& page, int32_t id, int32_t key = 0, const char* scratchpad = "")
    {
        CopyHostInputs();
        CMcduBasePage::SetPreviousPageId(record->DisplayedPageId[0]);
        record->DisplayedPageId[0] = id;
        return page.Update(key, scratchpad, id);
    }
    // A press: the key for one cycle, then two cycles without it (the first re-arms the page's
    // key-released flag, the second the base's line-select latch), as a key held for a few frames
    // and let go reaches the pages through the page manager.
    template <typename Page>
    int32_t Press(Page& page, int32_t id, int32_t key, const char* scratchpad = "")
    {
        const int32_t next = Cycle(page, id, key, scratchpad);
        Cycle(page, id, 0, scratchpad);
        Cycle(page, id, 0, scratchpad);
        return next;
    }

    McduDecodedScreen Screen() const { return DecodeMcduScreen(*shared.Get(), 0); }
    static std::string Trimmed(const std::string& text)
    {
        const size_t first = text.find_first_not_of(' ');
        const size_t last = text.find_last_not_of(' ');
        return first == std::string::npos ? "" : text.substr(first, last - first + 1);
    }
    // The Type I request raised by the last entry ("FORMAT ERROR", "OUT OF RANGE", "NOT ALLOWED" or
    // ""); the flags are cleared for the next entry.
    std::string TakeMessage()
    {
        TypeOneRequestBlock& r = record->TypeOneRequests[0];
        std::string shown = r.TypeOneFormatError ? "FORMAT ERROR" : r.TypeOneOutOfRange ? "OUT OF RANGE"
                                                 : r.TypeOneNotAllowed ? "NOT ALLOWED" : "";
        r.TypeOneFormatError = r.TypeOneOutOfRange = r.TypeOneNotAllowed = 0;
        return shown;
    }

    HeapSimRecord shared;
    std::unique_ptr<CWayPointManager> navAids = std::make_unique<CWayPointManager>();
    std::unique_ptr<CAirportManager> airports = std::make_unique<CAirportManager>();
    std::unique_ptr<CRunwayManager> runways = std::make_unique<CRunwayManager>();
};
