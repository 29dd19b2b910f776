// Moving between pages leaves nothing of the page before: from every page id, each line, slew and
// page key that leads to another page shows that page alone, in both fits, over empty plans and
// over both plans loaded with a company route (the revision pages, the arrival pages and ROUTE
// SELECTION open only with a plan or a city pair). A cell of the second page's first screen that
// the page does not draw again on a blanked screen, and that holds what the first page showed
// there, is a cell left over. The screen is never blanked before a move: each move starts from
// what the real cycle left.
#include "fmgs/mcdu/McduManagementKit.h"

#include "base/text/TextFunctions.h"
#include "fmgs/records/McduPageIds.h"

#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct CleanScreenCase {
    const char* Name;
    bool A320Family;
    bool Loaded;
};

class CMcduManagementCleanScreenTest : public McduManagementKit,
                                       public ::testing::WithParamInterface<CleanScreenCase> {
protected:
    void SetUp() override
    {
        McduManagementKit::SetUp();
        // The PRINT page's reports go to the log folder: a folder of the test's own, not the
        // folder the test runs in.
        HeapSimRecord::SetText(shared->control.LogFilePath, logs.Root().c_str());
        for (auto& side : mcdu) {
            if (GetParam().A320Family) {
                side->SetA320FamilyType(13);
            }
        }
        if (GetParam().Loaded) {
            // The runways give the ARRIVAL page its approaches.
            ASSERT_TRUE(CRunwayManager().ReadDataBase(
                (std::string(buildpaths::SourceFolder()) + "/assets/navdata/Runways.dat").c_str()));
            const std::string routes = std::string(buildpaths::SourceFolder()) + "/assets/Routes";
            SafeCopy(shared->control.CompanyRoutesPath, routes.c_str(), sizeof(shared->control.CompanyRoutesPath));
            record->HostInputs.FlightPhase = 1;
            secRecord->HostInputs.FlightPhase = 1;
            LoadRoute(McduPageId::CInitPage);
            LoadRoute(McduPageId::SecCInitPage);
            ASSERT_NE(PlanNames(*manager).find("MOPAR"), std::string::npos) << PlanNames(*manager);
            ASSERT_NE(PlanNames(*secManager).find("MOPAR"), std::string::npos) << PlanNames(*secManager);
            // The aircraft position is known (DIR TO draws only then).
            record->HostInputs.Irs[0].NavValid = 1;
            secRecord->HostInputs.Irs[0].NavValid = 1;
        }
    }
    void TearDown() override
    {
        CRunwayManager::ClearTable();
        McduManagementKit::TearDown();
    }
    // The approach has a via: APPROACH VIAS draws only then (without one it hands over to the
    // transitions at once). The arrival pages of the walk choose and erase approaches.
    void GiveTheApproachAVia()
    {
        for (RoutePageInterface* plan : {record.get(), secRecord.get()}) {
            plan->ApproachViaCount = 1;
            SafeCopy(plan->ApproachVias[0], "VIA1", sizeof(plan->ApproachVias[0]));
        }
    }
    // The city pair on R1 of INIT A (or SEC INIT), then its first route taken on R6.
    void LoadRoute(uint32_t initPage)
    {
        Show(initPage);
        Press(McduKeyCode::LskR1, "EGLL/LFPG");
        Press(McduKeyCode::LskR6);
        Idle(0, 8);
    }

    TempFolder logs;
};

bool SameCell(const McduDecodedCell& a, const McduDecodedCell& b)
{
    return a.Character == b.Character && a.Colour == b.Colour && a.Large == b.Large;
}

bool IsEmpty(const McduDecodedCell& cell)
{
    return cell.Character == ' ';
}

// The lines of a screen in one order: title, then label and data line of each row.
std::vector<const McduDecodedLine*> Lines(const McduDecodedScreen& screen)
{
    std::vector<const McduDecodedLine*> lines{&screen.Title};
    for (int row = 0; row < kMcduRows; ++row) {
        lines.push_back(&screen.Labels[row]);
        lines.push_back(&screen.Data[row]);
    }
    return lines;
}

// "line:column" of every cell left from `before` on `after`, which `redrawn` leaves empty.
std::string LeftOver(const McduDecodedScreen& before, const McduDecodedScreen& after, const McduDecodedScreen& redrawn)
{
    const std::vector<const McduDecodedLine*> b = Lines(before);
    const std::vector<const McduDecodedLine*> a = Lines(after);
    const std::vector<const McduDecodedLine*> r = Lines(redrawn);
    std::ostringstream cells;
    for (size_t line = 0; line < a.size(); ++line) {
        for (int column = 0; column < kMcduShownColumns; ++column) {
            const McduDecodedCell& shown = a[line]->Cells[column];
            if (!IsEmpty(shown) && IsEmpty(r[line]->Cells[column]) && SameCell(shown, b[line]->Cells[column])) {
                cells << ' ' << line << ':' << column;
            }
        }
    }
    return cells.str();
}

// Ids that are no page of their own: the previous-page request, the ids that run the default
// page or share another id's page, the PERF keys, which open the page of the flight phase, the
// ARRIVAL ids, which open the approaches, and the AIRPORT key's id, which opens F-PLN at the
// destination.
bool IsPageOfItsOwn(uint32_t id)
{
    static const std::set<uint32_t> notPages = {McduPageId::Back,
                                                5,
                                                6,
                                                7,
                                                McduPageId::McduPageLast,
                                                McduPageId::NotYetDonePageAlias,
                                                McduPageId::NoFunctionPageAlias,
                                                McduPageId::UnassignedPage,
                                                McduPageId::PerformancePage,
                                                McduPageId::SecPerformancePage,
                                                McduPageId::ArrivalTopPage,
                                                McduPageId::SecArrivalTopPage,
                                                McduPageId::AirportKeyPage};
    return notPages.count(id) == 0;
}

TEST_P(CMcduManagementCleanScreenTest, EveryPageReachedInOneKeyShowsNothingOfThePageBefore)
{
    struct Key {
        uint32_t line;
        uint32_t page;
        const char* text;
    };
    std::vector<Key> keys;
    for (uint32_t k = McduKeyCode::LskL1; k <= McduKeyCode::SlewRight; ++k) {
        keys.push_back({k, 0, ""});
    }
    for (uint32_t k = 1; k <= McduPageKeyCode::Last; ++k) {
        keys.push_back({0, k, ""});
    }
    // A city pair on R1 of INIT A opens ROUTE SELECTION.
    keys.push_back({McduKeyCode::LskR1, 0, "EGLL/LFPG"});
    int moves = 0;
    std::set<uint32_t> drawn;
    for (uint32_t from = 0; from <= McduPageId::Last; ++from) {
        for (const Key& key : keys) {
            if (GetParam().Loaded) {
                GiveTheApproachAVia();
            }
            Show(from);
            Idle();
            const uint32_t shownId = mcdu[0]->GetCurrentPageId();
            drawn.insert(shownId);
            const McduDecodedScreen before = Screen();
            Cycle(0, key.line, key.page, key.text);
            Cycle(0, 0);
            const uint32_t to = mcdu[0]->GetCurrentPageId();
            if (to == shownId) {
                continue;
            }
            ++moves;
            drawn.insert(to);
            const McduDecodedScreen after = Screen();
            shared->cockpit.McduScreen[0] = McduScreenBlock{};
            Idle();
            EXPECT_EQ(LeftOver(before, after, Screen()), "") << "page " << shownId << " (opened as " << from
                                                               << ") to page " << to << " by key " << key.line
                                                               << " / page key " << key.page << " '" << key.text << "'";
        }
    }
    EXPECT_GT(moves, 1000) << "the table moved between pages";
    if (!GetParam().Loaded) {
        return;  // DIR TO and APPROACH VIAS draw only with a position and a plan
    }
    std::string missing;
    for (uint32_t id = 0; id <= McduPageId::Last; ++id) {
        if (IsPageOfItsOwn(id) && drawn.count(id) == 0) {
            missing += " " + std::to_string(id);
        }
    }
    EXPECT_EQ(missing, "") << "pages the table never drew";
}

INSTANTIATE_TEST_SUITE_P(Fits, CMcduManagementCleanScreenTest,
                         ::testing::Values(CleanScreenCase{"A330EmptyPlans", false, false},
                                           CleanScreenCase{"A330LoadedPlans", false, true},
                                           CleanScreenCase{"A320EmptyPlans", true, false},
                                           CleanScreenCase{"A320LoadedPlans", true, true}),
                         [](const ::testing::TestParamInfo<CleanScreenCase>& info) { return info.param.Name; });

} // namespace
