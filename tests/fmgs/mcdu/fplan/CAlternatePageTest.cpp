// The ALTERNATE page through the page manager: the alternate requested on INIT A or reached from
// the LAT REV page at the destination, taken over and inserted once per new request on the first
// cycle without a key, the return to the calling page, and the secondary plan's copy.
#include "fmgs/mcdu/McduManagedPageKit.h"

#include "base/text/TextFunctions.h"
#include "fmgs/mcdu/fplan/CAlternatePage.h"
#include "fmgs/records/McduPageIds.h"
#include "fmgs/route/WaypointVocabulary.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <string>
#include <vector>

namespace {

constexpr uint32_t kInitA = 2;
constexpr uint32_t kDestLatRev = 36;
constexpr uint32_t kAlternate = 69;
constexpr const char* kInsertLine = "CAlternatePage::PerformInsert->Starting Addition of the Selected Alternate";

class CAlternatePageTest : public McduManagedPageKit {
protected:
    void SetUp() override
    {
        McduManagedPageKit::SetUp();
        record->HostInputs.FlightPhase = 1;
        secRecord->HostInputs.FlightPhase = 1;
    }
    // A city pair on INIT A (origin, discontinuity, destination and END_OF_ROUTE) and a route
    // cycle, which makes the destination the route's end waypoint.
    void CityPair(uint32_t initId = kInitA, const char* pair = "EGLL/LFPG")
    {
        Show(initId);
        Enter(7, pair);
        // INIT A looks the city pair up on its next cycle.
        Show(initId);
        (initId == kInitA ? manager : secManager)->DoRouteUpdate();
    }
    // The alternate entered on INIT A's 3R: the ALTERNATE page runs on the release cycle.
    void RequestOnInitA(const char* ident, uint32_t initId = kInitA)
    {
        Show(initId);
        Enter(8, ident);
    }
    static std::vector<std::string> Kinds(CRouteManager& route)
    {
        std::vector<std::string> kinds;
        for (int32_t slot = 0; slot < route.GetWayPointCount(); ++slot) {
            const waypoint& point = route.GetWayPoint(slot)->Record();
            const int32_t kind = point.type;
            const char* const name = kind == ALTN_ORIGIN_WAYPOINT ? "ORIGIN " : kind == ALTERNATE_WAYPOINT ? "ALTN "
                                   : kind == END_OF_ALTN_RTE_WPT                          ? "END "
                                                                                          : nullptr;
            if (name != nullptr) {
                kinds.push_back(name + std::string(point.ident, strnlen(point.ident, sizeof(point.ident))));
            }
        }
        return kinds;
    }
    // The ALTERNATE waypoint of the plan, "" without one.
    static std::string AlternateWaypoint(CRouteManager& route)
    {
        for (const std::string& kind : Kinds(route)) {
            if (kind.rfind("ALTN ", 0) == 0) {
                return kind;
            }
        }
        return "";
    }
    static size_t Count(const std::string& text, const std::string& part)
    {
        size_t n = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
            ++n;
        }
        return n;
    }
    static std::string Text(const char (&field)[5]) { return std::string(field, strnlen(field, sizeof(field))); }
};

TEST_F(CAlternatePageTest, AnAlternateFromInitAIsTakenOverAndInsertedOnTheFirstCycle)
{
    CityPair();
    LogCapture log;
    RequestOnInitA("LFPO");
    ASSERT_EQ(mcdu[0]->GetCurrentPageId(), kAlternate);
    EXPECT_EQ(Text(record->AlternateIdent), "LFPO");
    EXPECT_EQ(Text(record->AlternateFromIdent), "LFPG");
    EXPECT_EQ(Kinds(*manager), (std::vector<std::string>{"ORIGIN LFPG", "ALTN LFPO", "END -- END OF"}));
    // The other alternate from the airport database, and the alternate in use as entry 0.
    const AlternateEntry& other = record->AlternateList[CAlternatePage::kOtherAlternate];
    EXPECT_EQ(Text(other.Ident), "LFPO");
    EXPECT_EQ(other.AirportIndex, 6);
    EXPECT_EQ(other.Distance, 18);
    EXPECT_DOUBLE_EQ(other.ExtraFuel, 35.0 * 18);
    EXPECT_EQ(Text(record->AlternateList[0].Ident), "LFPO");
    EXPECT_EQ(record->AlternateList[0].AirportIndex, 6);
    EXPECT_EQ(record->AlternateInserted, 1);
    EXPECT_EQ(record->AlternateStatus, CAlternatePage::kInserted);

    const McduDecodedScreen s = Screen();
    EXPECT_EQ(s.Title.Text(), "        LFPG/LFPO       ");
    EXPECT_EQ(s.Title.ColourAt(8), McduColourCode::Cyan);
    EXPECT_EQ(s.Data[0].Text(), "NONE           ALTN RTE>");
    EXPECT_EQ(s.Data[0].ColourAt(0), McduColourCode::Green);
    EXPECT_EQ(s.Data[5].Text(), "<RETURN                 ");
    for (int row = 0; row < 6; ++row) {
        EXPECT_EQ(s.Labels[row].Text(), std::string(24, ' ')) << row;
    }
    EXPECT_EQ(Count(log.Text(), kInsertLine), 1U);
}

TEST_F(CAlternatePageTest, TheSameAlternateAgainInsertsNothingNewBlanksIgnored)
{
    CityPair();
    RequestOnInitA("LFPO");
    const int32_t uid = manager->GetSlotUniqueId(manager->GetAlternateSlot());
    LogCapture log;
    Press(6);
    ASSERT_EQ(mcdu[0]->GetCurrentPageId(), kInitA);
    RequestOnInitA("LFPO");
    ASSERT_EQ(mcdu[0]->GetCurrentPageId(), kAlternate);
    // The alternate in use with a blank in it is the same alternate.
    std::memcpy(record->AlternateIdent, "LF PO", 5);
    Idle(0, 3);
    EXPECT_EQ(Count(log.Text(), kInsertLine), 0U);
    EXPECT_EQ(manager->GetSlotUniqueId(manager->GetAlternateSlot()), uid);
    EXPECT_EQ(Text(record->AlternateIdent), "LF PO");
}

TEST_F(CAlternatePageTest, AKeyInTheCycleOfANewRequestDelaysTheInsertionByOneCycle)
{
    CityPair();
    RequestOnInitA("LFPO");
    LogCapture log;
    HeapSimRecord::SetText(record->RequestedAlternate, "EGKK");
    Cycle(0, 1);
    EXPECT_EQ(Text(record->AlternateIdent), "EGKK");
    EXPECT_EQ(AlternateWaypoint(*manager), "ALTN LFPO");
    // No "NONE" and no return prompt in a cycle with a key.
    EXPECT_EQ(Trimmed(DataLine(0)), "");
    EXPECT_EQ(Trimmed(DataLine(5)), "");
    Cycle(0, 0);
    EXPECT_EQ(Kinds(*manager), (std::vector<std::string>{"ORIGIN LFPG", "ALTN EGKK", "END -- END OF"}));
    EXPECT_EQ(Trimmed(DataLine(0)), "NONE           ALTN RTE>");
    Idle(0, 2);
    EXPECT_EQ(Count(log.Text(), kInsertLine), 1U);
}

TEST_F(CAlternatePageTest, WithTwoListedAlternatesTheIdentEntryIsSkippedButTheRouteStillInserted)
{
    CityPair();
    RequestOnInitA("LFPO");
    record->AlternateCount = 2;
    HeapSimRecord::SetText(record->RequestedAlternate, "EGKK");
    Idle();
    // Entry 6 keeps LFPO: it is the inserted alternate waypoint, EGKK the alternate in use.
    EXPECT_EQ(Text(record->AlternateList[CAlternatePage::kOtherAlternate].Ident), "LFPO");
    EXPECT_EQ(AlternateWaypoint(*manager), "ALTN LFPO");
    EXPECT_EQ(Text(record->AlternateList[0].Ident), "EGKK");
    EXPECT_EQ(Text(record->AlternateIdent), "EGKK");
}

TEST_F(CAlternatePageTest, IdentsOfThreeOrFiveCharactersLeaveTheOtherAlternate)
{
    CityPair();
    // LFPO as the other alternate, and five characters (no terminator) in both ident fields: the
    // same alternate, entered as it stands on the page's first cycle.
    AlternateEntry& other = record->AlternateList[CAlternatePage::kOtherAlternate];
    HeapSimRecord::SetText(other.Ident, "LFPO");
    other.AirportIndex = 6;
    other.Latitude = 48.7233;
    other.Longitude = 2.3794;
    other.Distance = 99;
    std::memcpy(record->RequestedAlternate, "EGKKX", 5);
    std::memcpy(record->AlternateIdent, "EGKKX", 5);
    record->AlternatePageInitialised = 1;
    Show(kAlternate);
    EXPECT_EQ(std::string(record->AlternateIdent, 5), "EGKKX");
    EXPECT_EQ(other.Distance, 99);
    EXPECT_EQ(AlternateWaypoint(*manager), "ALTN LFPO");
    // Three characters: taken over, not entered.
    HeapSimRecord::SetText(record->RequestedAlternate, "EGK");
    Idle();
    EXPECT_EQ(Text(record->AlternateIdent), "EGK");
    EXPECT_EQ(Text(other.Ident), "LFPO");
    EXPECT_EQ(other.Distance, 99);
    EXPECT_EQ(Text(record->AlternateList[0].Ident), "EGK");
}

TEST_F(CAlternatePageTest, ReturnLeadsBackToThePageItWasEnteredFrom)
{
    CityPair();
    RequestOnInitA("LFPO");
    Press(6);
    EXPECT_EQ(mcdu[0]->GetCurrentPageId(), kInitA);

    Show(kDestLatRev);
    Press(5);
    ASSERT_EQ(mcdu[0]->GetCurrentPageId(), kAlternate);
    Idle();
    // The alternate route selection page is no caller: the return page stays.
    Show(McduPageId::CAltnRteSelPage);
    Show(kAlternate);
    Press(6);
    EXPECT_EQ(mcdu[0]->GetCurrentPageId(), kDestLatRev);
}

TEST_F(CAlternatePageTest, TheFirstCycleEmptiesEveryListIndexAndAirportZeroIsAnAlternate)
{
    // A record written with zeros: index 0 would be the first airport of the database.
    for (AlternateEntry& entry : record->AlternateList) {
        entry.AirportIndex = 0;
    }
    record->AlternateTemp.AirportIndex = 0;
    record->AlternateSave.Entry.AirportIndex = 0;
    record->AlternatePageInitialised = 0;
    // Without a flight plan the from ident is empty.
    HeapSimRecord::SetText(record->AlternateFromIdent, "XXXX");
    HeapSimRecord::SetText(record->RequestedAlternate, "LFPO");
    Show(kAlternate);
    EXPECT_EQ(record->AlternatePageInitialised, 1);
    EXPECT_EQ(Text(record->AlternateFromIdent), "");
    EXPECT_EQ(Text(record->AlternateIdent), "LFPO");
    EXPECT_EQ(Trimmed(TitleLine()), std::string(10, ' ') + "/LFPO");
    EXPECT_EQ(record->AlternateList[CAlternatePage::kOtherAlternate].AirportIndex, 6);
    for (int i = 0; i < CAlternatePage::kOtherAlternate; ++i) {
        EXPECT_EQ(record->AlternateList[i].AirportIndex, -1) << i;
    }
    EXPECT_EQ(record->AlternateSave.Entry.AirportIndex, -1);
    EXPECT_EQ(record->AlternateStatus, CAlternatePage::kInserted);

    // EGLL, airport 0 of the sample file, as the alternate of a plan EGKK/LFPG.
    CityPair(kInitA, "EGKK/LFPG");
    RequestOnInitA("EGLL");
    const AlternateEntry& other = record->AlternateList[CAlternatePage::kOtherAlternate];
    EXPECT_EQ(other.AirportIndex, 0);
    EXPECT_EQ(other.Distance, 187);
    EXPECT_EQ(record->AlternateList[0].AirportIndex, 0);
    EXPECT_EQ(AlternateWaypoint(*manager), "ALTN EGLL");
}

TEST_F(CAlternatePageTest, TheSecondaryPageWorksOnTheSecondaryPlan)
{
    CityPair(McduPageId::SecCInitPage);
    RequestOnInitA("LFPO", McduPageId::SecCInitPage);
    ASSERT_EQ(mcdu[0]->GetCurrentPageId(), McduPageId::SecCAlternatePage);
    EXPECT_EQ(Text(secRecord->AlternateIdent), "LFPO");
    EXPECT_EQ(AlternateWaypoint(*secManager), "ALTN LFPO");
    EXPECT_TRUE(Kinds(*manager).empty());
    EXPECT_EQ(record->AlternatePageInitialised, 0);
    Press(6);
    EXPECT_EQ(mcdu[0]->GetCurrentPageId(), McduPageId::SecCInitPage);
    EXPECT_EQ(DataLine(0).find("ALTN RTE>"), std::string::npos);  // no alternate route selection for SEC
}

// ALTN RTE> on R1 opens ALTN RTE SEL for the destination and alternate; the route chosen there
// with INSERT* becomes the alternate part of the plan once back on ALTERNATE.
TEST_F(CAlternatePageTest, AltnRteLeadsToTheAlternateRoutesAndTheChoiceIsInserted)
{
    TempFolder routes;
    routes.Write("LFPG_LFPO_ALT1.Flp",
                 "<Start Of Flight Plan>\nFormat=2\nSummary=LFPG|LFPO|ALT1|\nOrigin=LFPG\nDestination=LFPO\n"
                 "CrzAlt=FL100\nFltNumber=QXP22\nCostIndex=30\n"
                 "Name=PON|Index=130000|Lat=49.096500|Long=2.032800|Airway=DCT\n<End Of Flight Plan>\n");
    std::string folder = routes.Path("");
    folder.pop_back();
    SafeCopy(shared->control.CompanyRoutesPath, folder.c_str(), sizeof(shared->control.CompanyRoutesPath));
    CityPair();
    RequestOnInitA("LFPO");
    ASSERT_EQ(mcdu[0]->GetCurrentPageId(), kAlternate);
    Press(7);
    ASSERT_EQ(mcdu[0]->GetCurrentPageId(), McduPageId::CAltnRteSelPage);
    Show(McduPageId::CAltnRteSelPage);
    EXPECT_EQ(DataLine(0).substr(0, 4), "ALT1");
    Press(12);
    EXPECT_EQ(mcdu[0]->GetCurrentPageId(), kAlternate);
    Show(kAlternate);
    EXPECT_EQ(record->AlternateRouteRequested, 0);
    bool pon = false;
    for (int32_t slot = 0; slot < manager->GetWayPointCount(); ++slot) {
        const waypoint& point = manager->GetWayPoint(slot)->Record();
        pon = pon || (point.type == ALTNRTE && std::string(point.ident, strnlen(point.ident, sizeof(point.ident))) == "PON");
    }
    EXPECT_TRUE(pon) << PlanNames(*manager) << record->MessageRecord[0].Text;
}

} // namespace
