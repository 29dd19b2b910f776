#pragma once
// The shared fixture of the MCDU page tests: a small test page derived from the page base, set up
// over a heap shared record and the data record of a route manager (the route-manager fixture),
// with the sample airports, runways, fixes and navaids of assets/navdata, a 501-byte help-text
// buffer, and the process-wide page values, message table and Type I flag put back before each
// case. The page follows the documented Update pattern; the tests read the screen back through
// the screen decoder.
#include "fmgs/mcdu/framework/CMcduBasePage.h"
#include "fmgs/mcdu/framework/McduPageGlobals.h"
#include "fmgs/perf/CPerformanceManager.h"
#include "fmgs/route/MessageDefinitions.h"
#include "fmgs/route/RouteManagerFixture.h"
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

// A page with a key table of its own, as every page class has.
class CTestPage : public CMcduBasePage {
public:
    static constexpr int32_t kOwnId = 26;
    static constexpr int32_t kFieldTypes[kLskCount] = {1, 5, 8, 7, 4, 6, 9, 15, 11, 12, 0, 0};

    CTestPage()
        : CMcduBasePage("%Z% McduPages QX5299:01 TestPage.cpp $Revision: 1.1 $",
                        "%Z% McduPages QX5299:02 TestPage.h $Revision: 1.1 $")
    {
    }

    void InitLsk() override
    {
        std::memcpy(fieldTypes, kFieldTypes, sizeof(fieldTypes));
        ++initLskCalls;
    }
    void ClearSelection() override { ++clearSelectionCalls; }

    // The page pattern: entry reset, tables once, screen, scratchpad, keys, next id.
    int32_t Update(int32_t key, const char* scratchpadText, int32_t currentId)
    {
        if (GetPreviousPageId() != kOwnId) {
            ++entries;
        }
        if (tablesSet == 0) {
            InitialiseKeysAndSelection();
            tablesSet = 1;
        }
        static const char kLabels[kLskCount][kTextSize] = {
            " TEST LABEL 1", "<DATA 1", "", "", "", "", "", "", "", "", "", "",
        };
        SendLabels(kLabels, McduColourCode::White);
        ShowData();
        ShowReturnPrompt();
        SetScratchPad(scratchpadText);
        return HandleKey(key, fields, targets, currentId);
    }

    using CMcduBasePage::currentAttribute;
    using CMcduBasePage::entryEnabled;
    using CMcduBasePage::fields;
    using CMcduBasePage::fieldTypes;
    using CMcduBasePage::Item;
    using CMcduBasePage::keyLatch;
    using CMcduBasePage::navigationEnabled;
    using CMcduBasePage::scratchPad;
    using CMcduBasePage::tablesSet;
    using CMcduBasePage::targets;

    int32_t entries = 0;
    int32_t initLskCalls = 0;
    int32_t clearSelectionCalls = 0;
};

class McduPageKit : public RouteManagerFixture {
protected:
    void SetUp() override
    {
        RouteManagerFixture::SetUp();
        ResetMcduPageGlobals();
        ResetMessageDefinitions();
        CMessages::ResetType1Showing();
        record->HelpTextBuffer = helpText;
        shared->environment.OptUnitsKg = 1;
        LoadDatabases();
        ASSERT_TRUE(page.Initialise(shared.Get(), InitRecord(0))) << page.GetErrorText();
    }
    void TearDown() override
    {
        ResetMcduPageGlobals();
        ResetMessageDefinitions();
        CMessages::ResetType1Showing();
    }

    // The init record of a page of the side over the kit's records, on the secondary plan when asked.
    McduPageInitRecord InitRecord(int32_t side, bool secondary = false)
    {
        McduPageInitRecord init{side, 0, record.get(), navAids.get(), airports.get(), runways.get(), manager.get(),
                                performance.get()};
        init.SecondaryPlan = secondary ? 1 : 0;
        return init;
    }
    // The page initialised on side 0, on the secondary plan when asked.
    template <typename Page>
    void InitialisePage(Page& page, bool secondary = false)
    {
        ASSERT_TRUE(page.Initialise(shared.Get(), InitRecord(0, secondary))) << page.GetErrorText();
    }

    static std::string Folder() { return std::string(buildpaths::SourceFolder()) + "/assets/navdata"; }

    void LoadDatabases()
    {
        // The airport table is the process's: a test of another suite may have emptied it since
        // (a loaded table is not read again).
        ASSERT_TRUE(airports->ReadDataBase((Folder() + "/Airports.dat").c_str())) << airports->GetErrorText();
        ASSERT_TRUE(navAids->ReadFixDataBase((Folder() + "/Fixes.dat").c_str())) << navAids->GetErrorText();
        ASSERT_TRUE(navAids->ReadNavAidDataBase(Folder().c_str())) << navAids->GetErrorText();
    }

    McduDecodedScreen Screen(int side = 0) const { return DecodeMcduScreen(*shared.Get(), side); }
    // Side 0's screen block zeroed, so that what the next cycle draws stands alone.
    void ClearScreen() { std::memset(&shared->cockpit.McduScreen[0], 0, sizeof(shared->cockpit.McduScreen[0])); }
    std::string HelpText() const { return std::string(helpText, strnlen(helpText, CMcduBasePage::kHelpTextSize)); }
    void ClearHelp() { std::memset(helpText, 0, sizeof(helpText)); }

    // The Type I requests of side 0 and its pending text.
    const TypeOneRequestBlock& Requests(int side = 0) const { return record->TypeOneRequests[side]; }
    std::string PendingText(int side = 0) const
    {
        const TypeOneRequestBlock& r = record->TypeOneRequests[side];
        return std::string(r.TypeOnePendingText, strnlen(r.TypeOnePendingText, sizeof(r.TypeOnePendingText)));
    }
    std::string ShownMessage(int side = 0) const
    {
        const FmgsMessageRecord& line = record->MessageRecord[side];
        return std::string(line.Text, strnlen(line.Text, sizeof(line.Text)));
    }
    // Which of the three parser messages was raised: "FORMAT ERROR", "OUT OF RANGE" (also ENTRY
    // OUT OF RANGE), "NOT ALLOWED" or "" for none; the flags are cleared for the next entry.
    std::string TakeMessage(int side = 0)
    {
        TypeOneRequestBlock& r = record->TypeOneRequests[side];
        std::string shown = r.TypeOneFormatError ? "FORMAT ERROR" : r.TypeOneOutOfRange ? "OUT OF RANGE"
                                                 : r.TypeOneNotAllowed ? "NOT ALLOWED" : "";
        r.TypeOneFormatError = r.TypeOneOutOfRange = r.TypeOneNotAllowed = 0;
        return shown;
    }

    HeapSimRecord shared;
    std::unique_ptr<CWayPointManager> navAids = std::make_unique<CWayPointManager>();
    std::unique_ptr<CAirportManager> airports = std::make_unique<CAirportManager>();
    std::unique_ptr<CRunwayManager> runways = std::make_unique<CRunwayManager>();
    std::unique_ptr<CPerformanceManager> performance = std::make_unique<CPerformanceManager>();
    char helpText[CMcduBasePage::kHelpTextSize + 1]{};
    CTestPage page;
};
