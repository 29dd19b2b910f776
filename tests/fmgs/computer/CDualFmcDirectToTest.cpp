// DIR TO at the captain's MCDU of a whole flight-management computer, in the preflight and in
// cruise: the leg from the turning point to the chosen waypoint reads "DIRECT" on F-PLN in both.
#include "CrewSessionKit.h"

#include "fmgs/records/McduPageIds.h"

namespace {

class CDualFmcDirectToTest : public CrewSessionKit {
protected:
    int32_t AircraftType() const override { return kA320; }
};

TEST_F(CDualFmcDirectToTest, TheLegFromTheTurningPointReadsDirectInEveryPhase)
{
    PageKey(McduPageKeyCode::Init);
    Key(R(1), "EGLL/LFPG");
    ASSERT_EQ(Page(), McduPageId::CRouteSelectionPage);
    Key(R(6));
    Frames(16);
    ClrMessage();
    for (const FmgsState state : {FmgsState::FmgsPreflight, FmgsState::FmgsCruise}) {
        SCOPED_TRACE(FmgsStateName(state));
        WriteFmgsState(*shared.Get(), state);
        Frames(8);
        PageKey(McduPageKeyCode::Dir);
        ASSERT_EQ(Page(), McduPageId::CDirPage);
        Key(L(1), state == FmgsState::FmgsPreflight ? "DVR" : "PON");
        Frames(8);
        Key(L(1));
        Frames(8);
        ASSERT_EQ(Page(), McduPageId::FlightPlanPage);
        EXPECT_EQ(Data(0).substr(0, 4), "T.P ");
        EXPECT_EQ(Label(1), "DIRECT                  ") << Dump();
    }
}

} // namespace
