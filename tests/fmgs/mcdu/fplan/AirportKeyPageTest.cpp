// The AIRPORT key page's order alternate, destination, origin over a plan with the destination at
// slot 12 and the alternate at slot 15.
#include "fmgs/mcdu/McduPlanKit.h"

#include "fmgs/mcdu/fplan/AirportKeyPage.h"
#include "fmgs/mcdu/fplan/FlightPlanPage.h"
#include "support/McduPageStepper.h"

#include <cstdio>
#include <vector>

namespace {

// The page is a member, so its place in the order carries over from one Presses call to the next
// within a test.
class AirportKeyPageTest : public McduPlanKit {
protected:
    void SetUp() override
    {
        McduPlanKit::SetUp();
        ASSERT_TRUE(airport.Initialise(shared.Get(), InitRecord(0))) << airport.GetErrorText();
    }
    void Plan(bool withAlternate)
    {
        for (int slot = 0; slot < 16; ++slot) {
            char name[8];
            std::snprintf(name, sizeof(name), "P%d", slot);
            const int32_t kind = slot == 12 ? END_WAYPOINT : slot == 15 && withAlternate ? ALTERNATE_WAYPOINT
                                                                                          : STANDARD_WAYPOINT;
            Add(name, kind);
        }
    }
    // Each Update stands for one press of the key: the page hands straight over to the flight plan
    // page, and the slot it chose is read afterwards.
    std::vector<int32_t> Presses(int count)
    {
        std::vector<int32_t> seen;
        for (int i = 0; i < count; ++i) {
            EXPECT_EQ(airport.Update(0, "", 66), AirportKeyPage::kFlightPlanId);
            seen.push_back(airport.GetSelection());
        }
        return seen;
    }

    AirportKeyPage airport;
};

TEST_F(AirportKeyPageTest, PressesGoAlternateDestinationOriginAndRoundAgain)
{
    Plan(true);
    EXPECT_EQ(Presses(4), (std::vector<int32_t>{15, 12, 0, 15}));
    // The order carries on across visits and page resets of the side.
    EXPECT_EQ(Presses(1), (std::vector<int32_t>{12}));
    // After 12 the origin at slot 0 would be next; the reset starts the order again, so the
    // alternate at 15 comes up.
    airport.ResetPage();
    EXPECT_EQ(Presses(1), (std::vector<int32_t>{15}));
}

TEST_F(AirportKeyPageTest, WithoutAnAlternateTheFlightPlanPageKeepsItsPosition)
{
    Plan(false);
    FlightPlanPage fpln;
    ASSERT_TRUE(fpln.Initialise(shared.Get(), InitRecord(0))) << fpln.GetErrorText();
    McduPageStepper<FlightPlanPage> stepper{fpln, *record, 0, 26};
    stepper.ComeFrom(26);
    stepper.Press(14);
    stepper.Press(14);
    stepper.Press(14);
    ASSERT_EQ(fpln.GetScrollIndex(), 3);
    // With no alternate the selection is -1, yet the press still uses up that turn: the next one
    // gives the destination.
    EXPECT_EQ(Presses(1), (std::vector<int32_t>{-1}));
    // Handing over -1 must leave the scroll at 3 when the page is entered from the key page, while
    // 12 below puts that slot on the first line.
    fpln.SetScrollPosition(airport.GetSelection());
    stepper.ComeFrom(66);
    stepper.Step();
    EXPECT_EQ(fpln.GetScrollIndex(), 3);
    EXPECT_EQ(Presses(1), (std::vector<int32_t>{12}));
    fpln.SetScrollPosition(airport.GetSelection());
    stepper.ComeFrom(66);
    stepper.Step();
    EXPECT_EQ(fpln.GetLineSlot(0), 12);
}

} // namespace
