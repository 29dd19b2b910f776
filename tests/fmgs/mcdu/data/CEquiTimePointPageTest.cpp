// EQUI-TIME POINT through the page manager: the references, their refusals, the values by phase,
// the location offset and the failure flag's counter.
#include "fmgs/mcdu/WindKit.h"

#include "fmgs/route/WaypointVocabulary.h"

namespace {

class CEquiTimePointPageTest : public WindKit {
protected:
    void PlaceRoute()
    {
        PlacePlan({
            {"AAA", STANDARD_WAYPOINT, 0, POF_CLIMB, NO_CSTR, 0, 0, 0},
            {"BBB", STANDARD_WAYPOINT, 1e5, POF_CRUISE, NO_CSTR, 0, 0, 0},
            {"CCC", STANDARD_WAYPOINT, 1e5, POF_CRUISE, NO_CSTR, 0, 0, 0},
            {"DDD", STANDARD_WAYPOINT, 1e5, POF_CRUISE, NO_CSTR, 0, 0, 0},
        });
    }
};

TEST_F(CEquiTimePointPageTest, WithoutReferencesTheBracketsAndDashesShow)
{
    Show(McduPageId::CEquiTimePointPage);
    EXPECT_EQ(TitleLine(), "     EQUI-TIME POINT    ");
    for (int row : {0, 2}) {
        EXPECT_EQ(DataLine(row), "[    ]  ----  ---- ---- ") << row;
        EXPECT_EQ(Screen().Data[row].ColourAt(0), McduColourCode::Cyan);
        EXPECT_EQ(LabelLine(row + 1), std::string(24, ' ')) << row;
    }
    EXPECT_EQ(LabelLine(0), "A/C TO  BRG   DIST  UTC ");
    EXPECT_EQ(LabelLine(5), "              DIST  UTC ");
}

TEST_F(CEquiTimePointPageTest, ReferencesMustBeFlightPlanWaypointsInOrder)
{
    PlaceRoute();
    record->HostInputs.FlightPhase = 2;
    Show(McduPageId::CEquiTimePointPage);
    Press(1, "CCC");
    EXPECT_EQ(record->EtpReferences[0].Valid, 1);
    EXPECT_EQ(record->EtpReferences[0].Slot, 2);
    EXPECT_EQ(DataLine(0).substr(0, 3), "CCC");
    EXPECT_EQ(LabelLine(1), "TRU WIND ETP TO CCC     ");
    // Outside the cruise the times are dashes, bearing and distance are shown.
    EXPECT_EQ(DataLine(0).substr(19, 4), "----");
    EXPECT_NE(DataLine(0).substr(8, 4), "----");
    EXPECT_EQ(DataLine(0).find('^'), DataLine(0).find_first_not_of("0123456789", 8));

    Press(3, "BBB");
    EXPECT_EQ(Help(), "Waypoint BBB behind Ref 1 ");
    EXPECT_EQ(record->EtpReferences[1].Valid, 0);
    Press(3, "XYZ");
    EXPECT_EQ(Help(), "Waypoint XYZ not in flight plan");
    EXPECT_EQ(record->EtpReferences[1].Valid, 0);
    EXPECT_EQ(TakeMessage(), "");

    // The same reference again: the removed flag is cleared and the point computed anew.
    record->EtpRemoved = 1;
    Press(1, "CCC");
    EXPECT_EQ(record->EtpRemoved, 0);
    EXPECT_EQ(record->EtpReferences[0].Valid, 1);
}

TEST_F(CEquiTimePointPageTest, ThePointsLocationOffsetIsShownNegated)
{
    Show(McduPageId::CEquiTimePointPage);
    record->EtpComputed = 1;
    HeapSimRecord::SetText(record->EtpLocationIdent, "BBB");
    for (double nm : {123.4, -123.4}) {
        record->EtpLocationOffset = nm * CMcduBasePage::kNmToMetres;
        Idle();
        EXPECT_EQ(DataLine(4).substr(9, 3), "BBB");
        EXPECT_EQ(DataLine(4).substr(17, 7), nm > 0 ? "/-123.4" : "/+123.4") << nm;
    }
    EXPECT_EQ(DataLine(5).substr(0, 5), "(ETP)");
    EXPECT_EQ(LabelLine(5).substr(0, 6), "A/C TO");
    EXPECT_EQ(LabelLine(4).substr(10, 12), "ETP LOCATION");
    EXPECT_EQ(DataLine(5).substr(19, 4), "----");
}

TEST_F(CEquiTimePointPageTest, AFailedComputationIsClearedByTheCounter)
{
    PlaceRoute();
    Show(McduPageId::CEquiTimePointPage);
    Press(1, "BBB");
    Press(3, "DDD");
    ASSERT_EQ(record->EtpFailed, 1);
    EXPECT_EQ(record->EtpComputed, 0);
    Idle(0, CEquiTimePointPage::kFailureCycles);
    EXPECT_EQ(record->EtpFailed, 0);
    // The counter is never reset: a later failure is cleared in the first cycle that sees it.
    record->EtpFailed = 1;
    Idle();
    EXPECT_EQ(record->EtpFailed, 0);
}

} // namespace
