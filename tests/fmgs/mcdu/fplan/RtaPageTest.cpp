#include "fmgs/mcdu/fplan/RtaPage.h"

#include "fmgs/mcdu/McduDataPagesKit.h"

#include "fmgs/route/CWayPoint.h"
#include "navdata/CAirportManager.h"
#include "navdata/CRunwayManager.h"
#include "navdata/CWayPointManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

namespace {

constexpr int32_t kDay = 86400;

class RtaPageTest : public McduDataPagesKit {
protected:
    void SetUp() override
    {
        McduDataPagesKit::SetUp();
        Show(McduPageId::RtaPage);
    }
    CWayPoint* Point(const char* ident) { return manager->GetWayPoint(manager->FindSlotByName(ident)); }
    // DET, 120 NM ahead, predicted at the given clock time, entered as the RTA waypoint.
    CWayPoint* EnterDetling(int32_t eta)
    {
        CWayPoint* point = Point("DET");
        point->SetEta(eta);
        point->SetDistToGo(120.5 * CMcduBasePage::kNmToMetres);
        Tap(McduKeyCode::LskL1, "DET");
        return point;
    }
    const RtaBlock& Rta() const { return record->Rta; }
    std::string Data(int row, int column, int count) const { return Screen().Data[row].Text(column, count); }
    std::string Label(int row, int column, int count) const { return Screen().Labels[row].Text(column, count); }
};

TEST_F(RtaPageTest, EmptyPageShowsItsFrameAndTheTakeOffTimeBrackets)
{
    const McduDecodedScreen s = Screen();
    EXPECT_EQ(Title(), "RTA");
    EXPECT_EQ(Trimmed(s.Labels[0].Text()), " AT");
    EXPECT_EQ(s.Data[0].Text(1, 7), "[     ]");
    EXPECT_EQ(s.Data[0].ColourAt(1), McduColourCode::Cyan);
    EXPECT_EQ(Trimmed(s.Data[0].Text(8, 16)), "");
    EXPECT_EQ(s.Labels[1].Text(0, 8), " MANAGED");
    EXPECT_EQ(s.Labels[2].Text(0, 12), " ACTUAL MODE");
    EXPECT_EQ(s.Data[2].Text(0, 8), "SELECTED");
    EXPECT_EQ(s.Data[5].Text(0, 7), "<RETURN");
    EXPECT_TRUE(s.Data[5].LargeAt(0));
    // Preflight: the estimated take-off time.
    EXPECT_EQ(s.Labels[5].Text(19, 3), "ETT");
    EXPECT_EQ(s.Data[5].Text(16, 8), "[     ]*");
}

struct SpeedCase {
    uint32_t Phase;
    const char* Shown;  // data line 2, columns 1 to 7
};

// The managed target of the phase: climb for preflight, take-off, climb and go-around, cruise,
// descent for descent and approach; no speed and Mach 0 otherwise.
TEST_F(RtaPageTest, SpeedTargetFollowsTheFlightPhase)
{
    record->ManagedClimbSpeed = 150.0;    // 291 kt
    record->ManagedClimbMach = 0.78;
    record->ManagedCruiseSpeed = 140.0;   // 272 kt
    record->ManagedCruiseMach = 0.815;
    record->DescentPredictionSpeed = 130.0;  // 252 kt
    record->ManagedDescentMach = 0.76;
    record->ManagedDescentSpeed = 200.0;  // not the page's
    const SpeedCase cases[] = {{1, "291/.78"}, {2, "291/.78"}, {3, "291/.78"}, {7, "291/.78"}, {4, "272/.81"},
                               {5, "252/.76"}, {6, "252/.76"}, {0, "    . 0"}, {8, "    . 0"}};
    for (const SpeedCase& c : cases) {
        record->HostInputs.FlightPhase = c.Phase;
        Idle();
        EXPECT_EQ(Data(1, 1, 7), c.Shown) << c.Phase;
        EXPECT_EQ(Screen().Data[1].ColourAt(5), McduColourCode::Cyan);
        EXPECT_FALSE(Screen().Data[1].LargeAt(5));
    }
    // Outside preflight the UTC clock replaces the take-off time.
    record->HostInputs.FlightPhase = 4;
    record->HostInputs.CurrentTime = 3 * kDay + 45296;
    record->HostInputs.SpeedManaged = 1;
    Idle();
    EXPECT_EQ(Label(5, 19, 3), "UTC");
    EXPECT_EQ(Data(5, 16, 8), "12:34:56");
    EXPECT_EQ(Data(2, 0, 7), "MANAGED");
}

TEST_F(RtaPageTest, WaypointThenTimeSetsTheRtaOnTheWaypointAndThePerformanceManager)
{
    CWayPoint* det = EnterDetling(10 * 3600);
    EXPECT_EQ(Rta().RtaWaypointSet, 1);
    EXPECT_EQ(Rta().RtaWaypointId, det->GetUniqueId());
    EXPECT_STREQ(Rta().RtaWaypointName, "DET");
    McduDecodedScreen s = Screen();
    EXPECT_EQ(s.Labels[0].Text(1, 21), "AT       DIST     RTA");
    EXPECT_EQ(s.Data[0].Text(1, 3), "DET");
    EXPECT_EQ(s.Data[0].Text(9, 5), "  120");
    EXPECT_EQ(s.Data[0].Text(16, 8), "[     ]*");
    EXPECT_EQ(s.Labels[1].Text(19, 3), "ETA");
    EXPECT_EQ(s.Data[1].Text(16, 8), "10:00:00");
    EXPECT_EQ(s.Data[1].ColourAt(16), McduColourCode::Green);
    EXPECT_FALSE(det->IsRtaSet());

    // 2 h late against the prediction: the error is shown limited to 59:19.
    Tap(McduKeyCode::LskR1, "+120000");
    EXPECT_EQ(Rta().RtaTimeEntered, 1);
    EXPECT_EQ(Rta().RtaKind, 4u);
    EXPECT_STREQ(Rta().RtaTimeText, "+12:00:00");
    EXPECT_EQ(Rta().RtaTime, 12u * 3600u);
    EXPECT_TRUE(det->IsRtaSet());
    EXPECT_EQ(det->GetRtaTime(), 12 * 3600);
    EXPECT_EQ(det->GetRtaKind(), CWayPoint::kRtaAtOrAfter);
    EXPECT_EQ(performance->GetRtaRequest().RtaWaypointId, det->GetUniqueId());
    EXPECT_EQ(performance->GetRtaRequest().RtaTime, 12u * 3600u);
    Idle();
    s = Screen();
    EXPECT_EQ(s.Data[0].Text(15, 9), "+12:00:00");
    EXPECT_EQ(s.Data[0].ColourAt(15), McduColourCode::Green);
    EXPECT_EQ(s.Labels[2].Text(15, 9), "RTA ERROR");
    EXPECT_EQ(s.Data[2].Text(17, 6), "+59:19");
    EXPECT_EQ(s.Data[2].ColourAt(17), McduColourCode::Amber);

    // At or before, and 2 h early: met, no error shown.
    Tap(McduKeyCode::LskR1, "-120000");
    EXPECT_EQ(Rta().RtaKind, 3u);
    EXPECT_STREQ(Rta().RtaTimeText, "-12:00:00");
    EXPECT_EQ(Label(2, 15, 9), "         ");
    // At, and 2 h late.
    det->SetEta(14 * 3600);
    Tap(McduKeyCode::LskR1, "120000");
    EXPECT_EQ(Rta().RtaKind, 2u);
    EXPECT_STREQ(Rta().RtaTimeText, " 12:00:00");
    EXPECT_EQ(Data(2, 17, 6), "-59:19");
}

// The entered time of day goes on the ETA's UTC day or the next, whichever is nearer; the host's
// time zone plays no part.
TEST_F(RtaPageTest, RtaTimeIsPlacedOnTheNearerDayWhateverTheTimeZone)
{
    struct DayCase {
        int32_t Eta;
        const char* Entry;
        uint32_t Rta;
    };
    const DayCase cases[] = {
        {kDay + 600, "235900", kDay + 86340},          // 00:10 the next day: 23 h 49 min after the ETA
        {11 * 3600, "120000", 12 * 3600},
        {23 * 3600, "003000", kDay + 1800},            // just after midnight: the next day
        {2 * kDay + 23 * 3600, "110000", 3 * kDay + 11 * 3600},  // 12 h either way: the later one
    };
    const char* const saved = std::getenv("TZ");
    const std::string before = saved != nullptr ? saved : "";
    for (const char* zone : {"UTC", "America/New_York", "Europe/Berlin"}) {
        setenv("TZ", zone, 1);
        tzset();
        for (const DayCase& c : cases) {
            EnterDetling(c.Eta);
            Tap(McduKeyCode::LskR1, c.Entry);
            EXPECT_EQ(Rta().RtaTime, c.Rta) << zone << " " << c.Entry;
        }
    }
    if (saved != nullptr) {
        setenv("TZ", before.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
}

TEST_F(RtaPageTest, SecondWaypointDeletesTheFirstRtaAndMovesTheBlock)
{
    CWayPoint* det = EnterDetling(10 * 3600);
    Tap(McduKeyCode::LskR1, "103000");
    ASSERT_TRUE(det->IsRtaSet());
    CWayPoint* dvr = Point("DVR");
    Tap(McduKeyCode::LskL1, "DVR");
    EXPECT_EQ(ShownMessage(), "RTA DELETED");
    EXPECT_FALSE(det->IsRtaSet());
    EXPECT_EQ(performance->GetRtaRequest().RtaWaypointSet, 0);
    EXPECT_STREQ(Rta().RtaWaypointName, "DVR");
    EXPECT_EQ(Rta().RtaWaypointId, dvr->GetUniqueId());
    EXPECT_EQ(Rta().RtaTimeEntered, 0);
    EXPECT_EQ(Rta().RtaTimeText[0], '\0');
    // The same waypoint again deletes its RTA all the same.
    Tap(McduKeyCode::LskR1, "110000");
    ASSERT_TRUE(dvr->IsRtaSet());
    record->MessageRecord[0].Text[0] = '\0';
    Tap(McduKeyCode::LskL1, "DVR");
    EXPECT_EQ(ShownMessage(), "RTA DELETED");
    EXPECT_FALSE(dvr->IsRtaSet());
    EXPECT_EQ(Rta().RtaWaypointSet, 1);
}

TEST_F(RtaPageTest, RefusedWaypointsAndIgnoredEntriesLeaveTheBlock)
{
    Tap(McduKeyCode::LskL1, "XYZ");
    EXPECT_EQ(HelpText(), "Waypoint >XYZ< not in the flight plan ");
    EXPECT_EQ(record->TypeOneRequests[0].TypeOneNotAllowed, 1);
    record->TypeOneRequests[0].TypeOneNotAllowed = 0;
    // The origin runway and the end of the route take no RTA.
    for (const char* ident : {"EGLL", "LFPG"}) {
        Tap(McduKeyCode::LskL1, ident);
        CWayPoint* point = Point(ident);
        EXPECT_EQ(HelpText(), std::string("Waypoint >") + ident + "< of type " + point->GetTypeName() +
                                  " not allowed for RTA");
        EXPECT_EQ(record->TypeOneRequests[0].TypeOneNotAllowed, 1) << ident;
        record->TypeOneRequests[0].TypeOneNotAllowed = 0;
    }
    EXPECT_EQ(Rta().RtaWaypointSet, 0);
    // A time without a waypoint is ignored silently.
    Tap(McduKeyCode::LskR1, "120000");
    EXPECT_EQ(Rta().RtaTimeEntered, 0);
    EXPECT_EQ(record->TypeOneRequests[0].TypeOneFormatError, 0);
    // A time that does not parse leaves the block as it was.
    EnterDetling(10 * 3600);
    Tap(McduKeyCode::LskR1, "12");
    EXPECT_EQ(record->TypeOneRequests[0].TypeOneFormatError, 1);
    Tap(McduKeyCode::LskR1, "250000");
    EXPECT_EQ(Rta().RtaTimeEntered, 0);
    EXPECT_EQ(Rta().RtaTime, 0u);
}

TEST_F(RtaPageTest, TakeOffTimeOnlyInPreflightOnTheClockDay)
{
    record->HostInputs.CurrentTime = 3 * kDay + 10 * 3600;
    Tap(McduKeyCode::LskR6, "113000");
    EXPECT_EQ(Rta().EttEntered, 1);
    EXPECT_EQ(Rta().EstimatedTakeOffTime, 3u * kDay + 41400u);
    EXPECT_STREQ(Rta().EttText, " 11:30:00");
    Idle();
    EXPECT_EQ(Data(5, 15, 9), " 11:30:00");
    EXPECT_EQ(Screen().Data[5].ColourAt(16), McduColourCode::Magenta);
    // An earlier time of the same day stays on that day (it lies within a day of the clock).
    Tap(McduKeyCode::LskR6, "013000");
    EXPECT_EQ(Rta().EstimatedTakeOffTime, 3u * kDay + 5400u);
    // Outside preflight the entry is ignored; the take-off time is kept through an RTA reset.
    record->HostInputs.FlightPhase = 2;
    Tap(McduKeyCode::LskR6, "120000");
    EXPECT_EQ(Rta().EstimatedTakeOffTime, 3u * kDay + 5400u);
    EnterDetling(10 * 3600);
    mcdu[0]->DeleteRta();
    EXPECT_EQ(Rta().EttEntered, 1);
    EXPECT_STREQ(Rta().EttText, " 01:30:00");
    record->HostInputs.FlightPhase = 1;
    // The day's first and last seconds on the clock: the entry stays on the clock's day.
    struct EdgeCase {
        uint32_t clock;
        const char* entry;
        uint32_t takeOff;
    };
    for (const EdgeCase& c : {EdgeCase{3u * kDay, "235959", 3u * kDay + kDay - 1u},
                              EdgeCase{3u * kDay + kDay - 1u, "000000", 3u * kDay}}) {
        record->HostInputs.CurrentTime = c.clock;
        Tap(McduKeyCode::LskR6, c.entry);
        EXPECT_EQ(Rta().EstimatedTakeOffTime, c.takeOff) << c.entry;
    }
}

TEST_F(RtaPageTest, ReturnLeadsToTheFlightPlanFromAnyState)
{
    for (int state = 0; state < 3; ++state) {
        Show(McduPageId::RtaPage);
        if (state >= 1) {
            EnterDetling(10 * 3600);
        }
        if (state >= 2) {
            Tap(McduKeyCode::LskR1, "103000");
        }
        Tap(McduKeyCode::LskL6);
        EXPECT_EQ(Page(), McduPageId::FlightPlanPage) << state;
    }
}

// An RTA cleared on the waypoint (as the F-PLN page does) empties the block on the next
// dispatch, whatever page is shown.
TEST_F(RtaPageTest, RtaClearedOnTheWaypointEmptiesTheBlockOnTheNextDispatch)
{
    CWayPoint* det = EnterDetling(10 * 3600);
    Tap(McduKeyCode::LskR1, "103000");
    Show(McduPageId::DataPage);
    ASSERT_EQ(Rta().RtaTimeEntered, 1);
    det->ClearRta();
    Idle();
    EXPECT_EQ(Rta().RtaWaypointSet, 0);
    EXPECT_EQ(Rta().RtaTimeEntered, 0);
    EXPECT_EQ(Rta().RtaWaypointId, -1);
    EXPECT_EQ(Rta().RtaKind, 2u);
    EXPECT_EQ(performance->GetRtaRequest().RtaWaypointSet, 0);
}

TEST_F(RtaPageTest, DeleteRtaThroughTheManager)
{
    CWayPoint* det = EnterDetling(10 * 3600);
    Tap(McduKeyCode::LskR1, "103000");
    ASSERT_TRUE(det->IsRtaSet());
    mcdu[0]->DeleteRta();
    EXPECT_FALSE(det->IsRtaSet());
    EXPECT_EQ(Rta().RtaWaypointSet, 0);
    EXPECT_EQ(Rta().RtaTimeEntered, 0);
    EXPECT_EQ(Rta().RtaTime, 0u);
    EXPECT_EQ(Rta().RtaWaypointId, -1);
    EXPECT_EQ(performance->GetRtaRequest().RtaWaypointSet, 0);
    Idle();
    EXPECT_EQ(Data(0, 1, 7), "[     ]");
    // Without an RTA it does nothing.
    record->Rta.RtaKind = 7;
    mcdu[0]->DeleteRta();
    EXPECT_EQ(Rta().RtaKind, 7u);
}

// A waypoint that has left the plan shows no distance and no ETA.
TEST_F(RtaPageTest, WaypointGoneFromThePlanShowsNoDistanceOrEta)
{
    EnterDetling(10 * 3600);
    record->Rta.RtaWaypointId = 999;
    Idle();
    const McduDecodedScreen s = Screen();
    EXPECT_EQ(s.Data[0].Text(1, 3), "DET");
    EXPECT_EQ(Trimmed(s.Data[0].Text(4, 11)), "");
    EXPECT_EQ(Trimmed(s.Labels[1].Text(16, 8)), "");
    EXPECT_EQ(Trimmed(s.Data[1].Text(16, 8)), "");
}

// ResendRta has no caller in the page set: a page of its own over the same records.
TEST_F(RtaPageTest, ResendRtaHandsTheEnteredRtaOverAgain)
{
    RtaPage page;
    ASSERT_TRUE(page.Initialise(shared.Get(), InitRecord())) << page.GetErrorText();
    CWayPoint* det = EnterDetling(10 * 3600);
    page.ResendRta();
    EXPECT_EQ(performance->GetRtaRequest().RtaWaypointSet, 0);  // no time yet
    Tap(McduKeyCode::LskR1, "103000");
    performance->ClearRta();
    page.ResendRta();
    EXPECT_EQ(performance->GetRtaRequest().RtaWaypointId, det->GetUniqueId());
    EXPECT_EQ(performance->GetRtaRequest().RtaTime, 10u * 3600u + 1800u);
    page.ResetRta();
    EXPECT_EQ(Rta().RtaWaypointId, -1);
    EXPECT_EQ(Rta().RtaTimeText[0], '\0');
}

} // namespace
