// The ARRIVAL family base: the entry ids, INSERT and ERASE of the whole arrival, the inserted
// block and its round trip.
#include "fmgs/mcdu/McduArrivalKit.h"

#include "base/numerics/GreatCircle.h"
#include "fmgs/route/WaypointVocabulary.h"

#include <algorithm>

namespace {

class ArrivalTopPageTest : public McduArrivalKit {
protected:
    int32_t SlotOf(const char* ident)
    {
        const std::vector<std::string> plan = Plan();
        for (size_t i = 0; i < plan.size(); ++i) {
            if (plan[i].rfind(std::string(ident) + ":", 0) == 0) {
                return static_cast<int32_t>(i);
            }
        }
        return -1;
    }
    std::string Inserted(int i) const
    {
        return std::string(record->ArrivalInserted.Names[i], strnlen(record->ArrivalInserted.Names[i], 7));
    }
};

TEST_F(ArrivalTopPageTest, TheEntryIdsOpenThePageOfTheStage)
{
    const struct {
        uint32_t stage;
        uint32_t active;
        uint32_t secondary;
    } cases[] = {{0, 54, 83}, {1, 55, 84}, {2, 56, 85}, {3, 57, 97}, {7, 54, 83}};
    for (const auto& c : cases) {
        record->ArrivalPageState = c.stage;
        EXPECT_EQ(top.Update(0, "", 34), c.active) << c.stage;
    }
    MakeSecondary();
    for (const auto& c : cases) {
        record->ArrivalPageState = c.stage;
        EXPECT_EQ(top.Update(0, "", 98), c.secondary) << c.stage;
    }
}

TEST_F(ArrivalTopPageTest, InsertWithAnIlsApproachPutsTheRunwayTheFinalApproachPointAndTheMissedApproach)
{
    // WILLO1 has one transition: the transition page puts it in at once, as "NONE".
    EXPECT_EQ(Choose(3, 4), 57u);
    EXPECT_EQ(CountOfKind(TEMP_STAR_WAYPOINT), 1);
    EXPECT_STREQ(record->ArrivalSelection[3].Name, "NONE");
    EXPECT_STREQ(record->ArrivalSelection[1].Name, "NONE");
    EXPECT_EQ(transStep.Press(12), 26u);

    EXPECT_EQ(record->ArrivalPageState, 0u);
    EXPECT_EQ(record->ApproachKind, 1u);
    EXPECT_DOUBLE_EQ(record->GlidePathAngle, 3.0);
    EXPECT_EQ(CountOfKind(TEMP_STAR_WAYPOINT), 0);
    ASSERT_NE(Find("WILLO"), nullptr);
    EXPECT_EQ(Find("WILLO")->GetType(), STAR_WAYPOINT);
    EXPECT_STREQ(Find("WILLO")->Record().airway, "WILLO1");
    // The runway is the end waypoint, the CF point lies 14000 m before its threshold on its course.
    EXPECT_STREQ(manager->GetEndWayPointName(), "EGKK26L");
    // Its runway values: the far end 3316 m along the course, then the threshold.
    waypoint end{};
    ASSERT_TRUE(manager->GetEndWayPoint(end));
    EXPECT_DOUBLE_EQ(end.tail.RunwayValues[2], -0.16231);
    EXPECT_DOUBLE_EQ(end.tail.RunwayValues[3], 51.15090);
    EXPECT_GT(GreatCircleDistance(GeoPoint{end.tail.RunwayValues[2], end.tail.RunwayValues[3]},
                                  GeoPoint{end.tail.RunwayValues[0], end.tail.RunwayValues[1]}),
              1000.0);
    CWayPoint* cf = Find("CF26L");
    ASSERT_NE(cf, nullptr);
    EXPECT_EQ(cf->GetType(), ILS_INCPT_WAYPOINT);
    const GeoPoint threshold{-0.16231, 51.15090};
    GeoPoint expected{};
    ASSERT_TRUE(PositionFromCourseAndDistance(threshold, 257.6, -14000.0, expected));
    EXPECT_NEAR(cf->Record().lat, expected.Latitude, 1e-9);
    EXPECT_NEAR(cf->Record().lon, expected.Longitude, 1e-9);
    EXPECT_NEAR(GreatCircleDistance(threshold, GeoPoint{cf->Record().lon, cf->Record().lat}), 14000.0, 70.0);
    // Approach, destination runway, then the missed approach of the MAPP file.
    EXPECT_LT(SlotOf("WILLO"), SlotOf("CF26L"));
    EXPECT_EQ(SlotOf("EGKK26L"), SlotOf("CF26L") + 1);
    EXPECT_EQ(SlotOf("KKMAP"), SlotOf("EGKK26L") + 1);
    // The inserted block: approach, STAR, via, transition.
    EXPECT_EQ(record->ArrivalInserted.Inserted, 1);
    EXPECT_EQ(Inserted(0), "ILS26L");
    EXPECT_EQ(Inserted(1), "WILLO1");
    EXPECT_EQ(Inserted(2), "NONE");
    EXPECT_EQ(Inserted(3), "NONE");
    for (const SelectionEntry& item : record->ArrivalSelection) {
        EXPECT_EQ(item.Active, 1);
        EXPECT_EQ(item.Temporary, 0);
    }
}

TEST_F(ArrivalTopPageTest, InsertWithAnRnavApproachNamesTheFinalApproachFix)
{
    Choose(5, 4);
    EXPECT_EQ(transStep.Press(12), 26u);
    EXPECT_NE(Find("FAF26L"), nullptr);
    EXPECT_EQ(Find("CF26L"), nullptr);
    EXPECT_EQ(record->ApproachKind, 3u);
    EXPECT_DOUBLE_EQ(record->GlidePathAngle, 0.0);
    EXPECT_EQ(Inserted(0), "RNV26L");
}

TEST_F(ArrivalTopPageTest, EraseAfterAStarRemovesItsWaypointsAndTheUninsertedItems)
{
    Choose(3, 3, 10);
    EXPECT_EQ(CountOfKind(TEMP_STAR_WAYPOINT), 2);
    ASSERT_NE(Find("OCK"), nullptr);
    EXPECT_EQ(transStep.Press(6), 36u);
    EXPECT_EQ(CountOfKind(TEMP_STAR_WAYPOINT), 0);
    EXPECT_EQ(Find("CF26L"), nullptr);
    for (const SelectionEntry& item : record->ArrivalSelection) {
        EXPECT_EQ(item.Temporary, 0);
        EXPECT_EQ(item.Name[0], '\0');
    }
    EXPECT_EQ(record->ChosenStar, -1);
    EXPECT_EQ(record->ApproachViaCount, -1);
    EXPECT_EQ(record->IlsApproach, 0);
    EXPECT_EQ(ArrivalTopPage::Shared().SelectedStar, -1);
    // With nothing temporary left the pages offer RETURN again.
    arrivalStep.ComeFrom(36);
    arrivalStep.Step();
    EXPECT_EQ(DataText(5, 0, 24), "<RETURN                 ");
}

TEST_F(ArrivalTopPageTest, EraseKeepsTheInsertedArrival)
{
    Choose(3, 4);
    transStep.Press(12);
    // A new STAR chosen over the inserted arrival, then erased.
    starStep.ComeFrom(54);
    starStep.Step();
    starStep.Press(3);
    EXPECT_EQ(starStep.Press(6), 36u);
    EXPECT_STREQ(record->ArrivalSelection[0].Name, "ILS26L");
    EXPECT_EQ(record->ArrivalSelection[0].Active, 1);
    EXPECT_EQ(record->ArrivalSelection[2].Name[0], '\0');
    EXPECT_NE(Find("EGKK26L"), nullptr);
}

TEST_F(ArrivalTopPageTest, ReturnOnTheSecondaryPlanInsertsAndOpensTheSecondaryFlightPlan)
{
    MakeSecondary();
    arrivalStep.ComeFrom(96);
    arrivalStep.Step();
    EXPECT_EQ(arrivalStep.Press(3), 84u);
    EXPECT_EQ(arrivalStep.Press(6), 78u);
    EXPECT_EQ(record->ArrivalInserted.Inserted, 1);
    EXPECT_EQ(record->ApproachKind, 1u);
    EXPECT_STREQ(manager->GetEndWayPointName(), "EGKK26L");
}

TEST_F(ArrivalTopPageTest, TheInsertedArrivalLoadsBackOnEveryPage)
{
    Choose(3, 4);
    transStep.Press(12);
    // Lost from the selection table, read back from the inserted block on entry.
    arrival.ClearSelection();
    arrivalStep.ComeFrom(26);
    arrivalStep.Step();
    arrivalStep.Step();
    EXPECT_EQ(DataText(0, 0, 6), "ILS26L");
    EXPECT_EQ(DataText(0, 11, 4), "NONE");
    EXPECT_EQ(DataText(0, 18, 6), "WILLO1");
    EXPECT_EQ(DataText(1, 20, 4), "NONE");
    for (const int column : {0, 11, 18}) {
        EXPECT_EQ(DataColour(0, column), McduColourCode::Green) << column;
    }
    EXPECT_EQ(DataColour(1, 20), McduColourCode::Green);
    // The approach row of the inserted approach is green.
    EXPECT_EQ(DataColour(2, 1), McduColourCode::Green);
    EXPECT_EQ(DataColour(3, 1), McduColourCode::Cyan);
    EXPECT_EQ(DataText(5, 0, 7), "<RETURN");
}

} // namespace
