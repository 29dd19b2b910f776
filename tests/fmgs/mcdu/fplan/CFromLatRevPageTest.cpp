// The LAT REV page of the FROM waypoint over a four-waypoint plan north along 1E (W0 at 51.0N, 12
// NM legs): title and position line before and after take-off, the targets of both plans, and
// the lateral offset through its states (pending, active, pending over an active one) with the
// route manager flying it.
#include "fmgs/mcdu/McduPlanKit.h"

#include "base/numerics/GreatCircle.h"
#include "fmgs/mcdu/fplan/CFromLatRevPage.h"
#include "fmgs/route/CWayPoint.h"
#include "support/LogCapture.h"
#include "support/McduPageStepper.h"

#include <cmath>
#include <string>

namespace {

constexpr uint32_t kOwnId = 44;
constexpr uint32_t kSecId = 103;
constexpr double kTenNm = 10.0 * CMcduBasePage::kNmToMetres;

class FromLatRevPageTest : public McduPlanKit {
protected:
    void SetUp() override
    {
        McduPlanKit::SetUp();
        AddPlanToEgll();
        manager->RecalculateRoute();
        record->LateralRevisionSlot = 0;
        record->HostInputs.FlightPhase = 4;
        InitialisePage(fromPage);
    }
    // In flight, the TO waypoint W1 the distance (m) ahead of the aircraft, by a route cycle.
    void ToWaypointAhead(double metres)
    {
        record->OnGround = 0;
        const CWayPoint* to = manager->GetWayPoint(1);
        record->HostInputs.AircraftLatitude = to->GetLat() - metres / kMetresPerDegree;
        record->HostInputs.AircraftLongitude = to->GetLong();
        manager->UpDateToFrom();
        manager->DoRouteUpdate();
        ASSERT_NEAR(manager->GetDistanceToNextWaypoint(), metres, 50.0);
    }
    // An offset entered on L2; the page's result.
    uint32_t EnterOffset(const char* text) { return stepper.Press(2, text); }
    std::string OffsetText() const { return std::string(record->OffsetText, strnlen(record->OffsetText, 4)); }
    std::string State() const
    {
        return std::to_string(record->OffsetActive) + std::to_string(record->OffsetPending) +
               std::to_string(record->OffsetWasActive);
    }

    // Metres per degree of latitude on the sphere of the great-circle distances.
    static constexpr double kMetresPerDegree = 6378137.0 * 3.14159265358979323846 / 180.0;

    CFromLatRevPage fromPage;
    McduPageStepper<CFromLatRevPage> stepper{fromPage, *record, 0, kOwnId};
};

TEST_F(FromLatRevPageTest, TitleAndPositionLineBeforeAndAfterTakeOff)
{
    // After take-off without a preflight visit: PPOS and no position line.
    stepper.Idle();
    const McduDecodedScreen flight = Screen();
    EXPECT_EQ(flight.Title.Text(), "     LAT REV FROM PPOS  ");
    EXPECT_EQ(flight.Title.ColourAt(18), McduColourCode::Green);
    EXPECT_EQ(Trimmed(LabelText(0, 0, 25)), "");

    record->HostInputs.FlightPhase = 1;
    record->LateralRevisionSlot = 1;
    ClearScreen();
    stepper.Idle();
    const McduDecodedScreen preflight = Screen();
    EXPECT_EQ(preflight.Title.Text(), "     LAT REV FROM W1    ");
    EXPECT_EQ(preflight.Title.ColourAt(18), McduColourCode::White);
    EXPECT_EQ(LabelText(0, 4, 16), "5112.0N 00100.0E");
    EXPECT_EQ(preflight.Labels[0].ColourAt(4), McduColourCode::Green);
    EXPECT_EQ(Trimmed(DataText(0, 0, 25)), "               FIX INFO>");
    EXPECT_EQ(Trimmed(LabelText(1, 0, 25)), "OFFSET   LL XING/INCR/NO");
    EXPECT_EQ(Trimmed(DataText(1, 0, 25)), " [  ]    [     ] /[]/[]");
    EXPECT_EQ(Trimmed(DataText(2, 0, 25)), "<HOLD");
    EXPECT_EQ(Trimmed(DataText(5, 0, 25)), "<RETURN");

    // In flight the last preflight position stays; the slot is no longer read.
    record->HostInputs.FlightPhase = 3;
    record->LateralRevisionSlot = 3;
    ClearScreen();
    stepper.Idle();
    EXPECT_EQ(Screen().Title.Text(), "     LAT REV FROM PPOS  ");
    EXPECT_EQ(LabelText(0, 4, 16), "5112.0N 00100.0E");
}

TEST_F(FromLatRevPageTest, TargetsOfBothPlans)
{
    EXPECT_EQ(stepper.Press(3), 67u);           // HOLD
    EXPECT_EQ(stepper.Press(7), 45u);           // FIX INFO
    EXPECT_EQ(stepper.Press(6), 26u);           // RETURN without a pending offset
    EXPECT_EQ(stepper.Press(12), kOwnId);       // INSERT without one
    EXPECT_EQ(stepper.Press(1), kOwnId);        // L1, R2 and the arrows take nothing
    EXPECT_EQ(stepper.Press(8, "N50/1/2"), kOwnId);
    EXPECT_EQ(stepper.Press(15), kOwnId);
    record->HoldData.RouteStateFlag = 1;        // in a hold HOLD stays
    EXPECT_EQ(stepper.Press(3), kOwnId);

    CFromLatRevPage secPage;
    InitialisePage(secPage, true);
    McduPageStepper<CFromLatRevPage> sec{secPage, *record, 0, kSecId};
    record->HoldData.RouteStateFlag = 0;
    ClearScreen();
    EXPECT_EQ(sec.Press(2, "L10"), kSecId);
    EXPECT_EQ(State(), "000");
    EXPECT_EQ(sec.Press(7), kSecId);
    EXPECT_EQ(sec.Press(3), 89u);
    EXPECT_EQ(sec.Press(6), 78u);
    EXPECT_EQ(sec.Press(12), kSecId);
    // The OFFSET label and its brackets are blanked.
    EXPECT_EQ(LabelText(1, 0, 9), "         ");
    EXPECT_EQ(DataText(1, 0, 9), "         ");
    EXPECT_EQ(Trimmed(DataText(1, 0, 25)), "         [     ] /[]/[]");
}

TEST_F(FromLatRevPageTest, TheOffsetMustBeShorterThanTheWayToTheToWaypoint)
{
    ToWaypointAhead(12.0 * CMcduBasePage::kNmToMetres);
    EXPECT_EQ(EnterOffset("L10"), kOwnId);
    EXPECT_EQ(State(), "010");
    EXPECT_DOUBLE_EQ(record->OffsetDistance, 18516.0413505);
    EXPECT_EQ(EnterOffset("10R"), kOwnId);
    EXPECT_DOUBLE_EQ(record->OffsetDistance, -18516.0413505);
    EXPECT_EQ(OffsetText(), "10R");

    ToWaypointAhead(8.0 * CMcduBasePage::kNmToMetres);
    ClearHelp();
    LogCapture log;
    EnterOffset("L10");
    EXPECT_EQ(State(), "000");
    EXPECT_EQ(TakeMessage(), "OUT OF RANGE");
    EXPECT_EQ(HelpText(), "Too close to the TO Waypoint to set the Offset");
    EXPECT_NE(log.Text().find("CFromLatRevPage::IsDoAble -> Too close to do Offset"), std::string::npos);
    EXPECT_FALSE(fromPage.IsDoAble(std::nan("")));

    // On the ground the distance does not count; the parser's own refusals end a pending entry.
    record->OnGround = 1;
    EnterOffset("L10");
    EXPECT_EQ(State(), "010");
    EnterOffset("L51");
    EXPECT_EQ(TakeMessage(), "OUT OF RANGE");
    EXPECT_EQ(State(), "000");
    EnterOffset("X10");
    EXPECT_EQ(TakeMessage(), "FORMAT ERROR");
    EXPECT_FALSE(fromPage.IsDoAble(0.5));
}

TEST_F(FromLatRevPageTest, InsertFliesThePendingOffsetAndClrRemovesIt)
{
    record->OnGround = 1;
    EnterOffset("L10");
    ClearScreen();
    stepper.Idle();
    EXPECT_EQ(DataText(5, 0, 24), "<-ERASE          INSERT*");
    EXPECT_EQ(DataText(1, 1, 6), " L10  ");
    EXPECT_EQ(Screen().Data[1].ColourAt(2), McduColourCode::Yellow);
    EXPECT_FALSE(manager->GetWayPoint(2)->IsOffset());

    EXPECT_EQ(stepper.Press(12), 26u);
    EXPECT_EQ(State(), "100");
    // Left of a northbound route is west, ten NM out.
    const CWayPoint* w2 = manager->GetWayPoint(2);
    ASSERT_TRUE(w2->IsOffset());
    const GeoPosition flown{w2->GetLong(), w2->GetLat(), 0.0};
    EXPECT_LT(w2->GetLong(), 1.0);
    EXPECT_NEAR(GreatCircleDistance(flown, GeoPosition{1.0, w2->Record().orig_lat, 0.0}), kTenNm, 0.01 * kTenNm);
    ClearScreen();
    stepper.Idle();
    EXPECT_EQ(DataText(1, 1, 6), " L10  ");
    EXPECT_EQ(Screen().Data[1].ColourAt(2), McduColourCode::Green);
    EXPECT_EQ(Trimmed(DataText(5, 0, 25)), "<RETURN");

    // CLR without an active offset is a refused entry; with one it removes it.
    record->ClrPressed[0] = 1;
    EXPECT_FALSE(performance->IsRouteChanged());
    EnterOffset("CLR");
    EXPECT_EQ(State(), "000");
    EXPECT_EQ(record->ClrPressed[0], 0);
    EXPECT_FALSE(manager->GetWayPoint(2)->IsOffset());
    EXPECT_TRUE(performance->IsRouteChanged());
}

TEST_F(FromLatRevPageTest, EraseBringsTheReplacedOffsetBack)
{
    record->OnGround = 1;
    EnterOffset("L10");
    stepper.Press(12);
    EnterOffset("R05");
    EXPECT_EQ(State(), "011");
    EXPECT_EQ(std::string(record->PreviousOffsetText), "L10");
    // While pending the route keeps flying the old offset.
    EXPECT_LT(manager->GetWayPoint(2)->GetLong(), 1.0);

    EXPECT_EQ(stepper.Press(6), kOwnId);
    EXPECT_EQ(State(), "100");
    EXPECT_EQ(OffsetText(), "L10");
    // The old distance too: waypoints inserted from now on take it.
    EXPECT_DOUBLE_EQ(record->OffsetDistance, kTenNm);
    EXPECT_EQ(stepper.Press(6), 26u);

    // Erasing a pending offset that replaced none leaves no offset.
    fromPage.ResetRevisionRequest();
    EnterOffset("L05");
    EXPECT_EQ(stepper.Press(6), kOwnId);
    EXPECT_EQ(State(), "000");
}

TEST_F(FromLatRevPageTest, ARefusedEntryOverAPendingReplacementKeepsTheFlownOffsetShown)
{
    record->OnGround = 1;
    EnterOffset("L10");
    stepper.Press(12);
    for (const char* refused : {"R99", "RRR"}) {
        EnterOffset("R05");
        EXPECT_EQ(State(), "011");
        EnterOffset(refused);
        EXPECT_EQ(State(), "100") << refused;
        EXPECT_EQ(OffsetText(), "L10");
        EXPECT_DOUBLE_EQ(record->OffsetDistance, kTenNm);
    }
    // And CLR can still remove it.
    record->ClrPressed[0] = 1;
    EnterOffset("CLR");
    EXPECT_EQ(State(), "000");
}

} // namespace
