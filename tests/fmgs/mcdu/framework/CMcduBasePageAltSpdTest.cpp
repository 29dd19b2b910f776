// Speed and altitude constraints of a flight-plan waypoint and the speed and altitude texts.
#include "fmgs/mcdu/McduPageKit.h"

#include "fmgs/route/WaypointVocabulary.h"

#include <cmath>
#include <limits>

namespace {

constexpr double kFt = CMcduBasePage::kFeetToMetres;

class CMcduBasePageAltSpdTest : public McduPageKit {
protected:
    McduScratchPadEntry Entry(const char* text)
    {
        McduScratchPadEntry entry{};
        HeapSimRecord::SetText(entry.Text, text);
        return entry;
    }
};

TEST_F(CMcduBasePageAltSpdTest, SpeedConstraints)
{
    struct Case {
        const char* text;
        bool accepted;
        double value;  // NAN: untouched
        const char* message;
    } const cases[] = {
        {"250", true, 128.6114083, ""},
        {"100", false, 100 * CMcduBasePage::kKnotsToMs, "OUT OF RANGE"},
        {"350", false, 350 * CMcduBasePage::kKnotsToMs, "OUT OF RANGE"},
        {".78", true, 0.78, ""},
        {".9", false, 0.9, "OUT OF RANGE"},
        {".785", true, 0.78, ""},
        {"25", false, NAN, "OUT OF RANGE"},
        {".7855", false, NAN, "OUT OF RANGE"},
        {"2X0", false, NAN, ""},
    };
    for (const Case& c : cases) {
        ClearHelp();
        const McduScratchPadEntry entry = Entry(c.text);
        double value = NAN;
        EXPECT_EQ(page.GetSpeedConstraint(&entry, &value), c.accepted) << c.text;
        if (std::isnan(c.value)) {
            EXPECT_TRUE(std::isnan(value)) << c.text;
        } else {
            EXPECT_NEAR(value, c.value, 1e-6) << c.text;
        }
        EXPECT_EQ(TakeMessage(), c.message) << c.text;
    }
    EXPECT_EQ(HelpText(), "Unable to decipher 2X0 as a speed or Mach");
}

TEST_F(CMcduBasePageAltSpdTest, AltitudeConstraints)
{
    struct Case {
        const char* text;
        bool accepted;
        double feet;
        uint8_t above;
        uint8_t below;
    } const cases[] = {
        {"/FL100", true, 10000, 0, 0}, {"/+100", true, 10000, 1, 0}, {"/-5000", true, 5000, 0, 1},
        {"/12345", true, 12340, 0, 0}, {"/41000", false, 0, 0, 0},   {"/40000", true, 40000, 0, 0},
        {"/12", false, 0, 0, 0},       {"FL100", false, 0, 0, 0},    {"/+F", false, 0, 1, 0},
    };
    for (const Case& c : cases) {
        const McduScratchPadEntry entry = Entry(c.text);
        AltitudeConstraintEntry constraint{&entry, -1.0, 9, 9};
        EXPECT_EQ(page.GetAltitudeConstraint(&constraint), c.accepted) << c.text;
        EXPECT_NEAR(constraint.Altitude, c.accepted ? c.feet * kFt : -1.0, 1e-6) << c.text;
        if (c.text[0] == '/') {
            EXPECT_EQ(constraint.AtOrAbove, c.above) << c.text;
            EXPECT_EQ(constraint.AtOrBelow, c.below) << c.text;
        }
    }
    const McduScratchPadEntry high = Entry("/41000");
    AltitudeConstraintEntry constraint{&high, 0.0, 0, 0};
    TakeMessage();
    EXPECT_FALSE(page.GetAltitudeConstraint(&constraint));
    EXPECT_EQ(TakeMessage(), "OUT OF RANGE");
    EXPECT_EQ(HelpText(), "Altitude entry above max alt (40000.0)");

    const McduScratchPadEntry both = Entry("250/FL100");
    double speed = 0.0;
    AltitudeConstraintEntry combined{&both, 0.0, 0, 0};
    ASSERT_TRUE(page.GetSpeedAltitudeConstraint(&both, &speed, &combined));
    EXPECT_NEAR(speed, 128.6114083, 1e-6);
    EXPECT_NEAR(combined.Altitude, 3048.0, 1e-6);
    EXPECT_EQ(combined.Entry, &both);
}

TEST_F(CMcduBasePageAltSpdTest, EnterConstraintSetsTheAltitudeBeforeTheSpeed)
{
    BuildPlan({STANDARD_WAYPOINT, STANDARD_WAYPOINT, STANDARD_WAYPOINT});
    page.SetScratchPad("250/FL100");
    ASSERT_TRUE(page.EnterConstraint(&page.GetScratchPad(), 2));
    CWayPoint* point = manager->GetWayPoint(2);
    ASSERT_NE(point, nullptr);
    // The speed after the altitude turns AT ALT into SPD AT ALT; the other order would leave AT ALT.
    EXPECT_EQ(point->Record().alt_constraint, SPD_AT_ALT);
    EXPECT_NEAR(point->GetConstraintAlt(), 3048.0, 1e-6);
    page.SetScratchPad("/+5000");
    ASSERT_TRUE(page.EnterConstraint(&page.GetScratchPad(), 1));
    EXPECT_EQ(manager->GetWayPoint(1)->Record().alt_constraint, ABOVE_ALT);
    page.SetScratchPad("350");
    EXPECT_FALSE(page.EnterConstraint(&page.GetScratchPad(), 1));

    CTestPage unrouted;
    ASSERT_TRUE(unrouted.Initialise(shared.Get(), 0, record.get()));
    unrouted.SetScratchPad("/FL100");
    EXPECT_FALSE(unrouted.EnterConstraint(&unrouted.GetScratchPad(), 1));
    EXPECT_STREQ(unrouted.FormatWaypointAltitudeDefault(point->Record()), "----");
}

TEST_F(CMcduBasePageAltSpdTest, FeetAndAltitudeTexts)
{
    const struct {
        int32_t feet;
        const char* text;
    } feet[] = {{99999, "99990"}, {120000, "99990"}, {350, "  350"}, {5000, " 5000"}, {0, "    0"},
                {12345, "12340"}, {-500, "    0"}, {INT32_MIN, "    0"}};
    char text[8];
    for (const auto& f : feet) {
        ASSERT_TRUE(CMcduBasePage::FormatFeet(text, sizeof(text), f.feet));
        EXPECT_STREQ(text, f.text) << f.feet;
    }
    text[0] = 'x';
    EXPECT_FALSE(CMcduBasePage::FormatFeet(text, 0, 100));
    EXPECT_FALSE(CMcduBasePage::FormatAltitude(text, 0, 100.0, 0.0));
    EXPECT_EQ(text[0], 'x');
    ASSERT_TRUE(CMcduBasePage::FormatAltitude(text, sizeof(text), 3048.0, 1828.8));
    EXPECT_STREQ(text, "FL100");
    ASSERT_TRUE(CMcduBasePage::FormatAltitude(text, sizeof(text), 3048.0, 3048.0));
    EXPECT_STREQ(text, "10000");
    // No number, no altitude: the empty form, never "FL000"; the same for a flight level, on
    // its own and as PERF CLB and DES draw one, and a cruise level is left as it was.
    record->CruiseAltitude = 9144.0;
    for (const double wrong : {std::nan(""), std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()}) {
        EXPECT_FALSE(CMcduBasePage::FormatAltitude(text, sizeof(text), wrong, 0.0));
        EXPECT_STREQ(text, "-----");
        EXPECT_FALSE(CMcduBasePage::FormatFlightLevel(text, sizeof(text), wrong));
        EXPECT_STREQ(text, "-----");
        page.ShowFlightLevel(1, 19, wrong);
        EXPECT_EQ(Screen().Data[1].Text().substr(19), "-----");
        page.SetCruiseAltitude(wrong);
        EXPECT_EQ(record->CruiseAltitude, 9144.0);
    }
    // A level its three digits cannot hold, or below FL000, is no level either: dashes, never the
    // digits of an overflow ("FL2147483647") nor their first three ("FL214").
    for (const double wrong : {1e300, -1e300, 1e30, 30500.0, -30.48, -3048.0}) {
        EXPECT_FALSE(CMcduBasePage::FormatFlightLevel(text, sizeof(text), wrong)) << wrong;
        EXPECT_STREQ(text, "-----") << wrong;
        EXPECT_FALSE(CMcduBasePage::FormatAltitude(text, sizeof(text), wrong, -std::numeric_limits<double>::infinity())) << wrong;
        EXPECT_STREQ(text, "-----") << wrong;
        page.ShowFlightLevel(1, 19, wrong);
        EXPECT_EQ(Screen().Data[1].Text().substr(19), "-----") << wrong;
    }
    // The highest level the field holds.
    ASSERT_TRUE(CMcduBasePage::FormatFlightLevel(text, sizeof(text), 99900.0 * CMcduBasePage::kFeetToMetres));
    EXPECT_STREQ(text, "FL999");
    record->TakeOffTransitionAltitude = 1828.8;
    ASSERT_TRUE(page.FormatAltitudeOrFl(text, sizeof(text), 1000.0));
    EXPECT_STREQ(text, " 3280");
}

TEST_F(CMcduBasePageAltSpdTest, WaypointAltitudeTakesTheConstraintOrThePrediction)
{
    BuildPlan({STANDARD_WAYPOINT, STANDARD_WAYPOINT, STANDARD_WAYPOINT});
    record->TakeOffTransitionAltitude = 1828.8;
    manager->SetTgtAltConstraint(2, 11000 * kFt, false, false);
    CWayPoint* point = manager->GetWayPoint(2);
    EXPECT_STREQ(page.FormatWaypointAltitudeDefault(point->Record()), "FL110");
    EXPECT_STREQ(page.FormatWaypointAltitude(point->Record(), 5000.0), "11000");
    EXPECT_TRUE(page.IsAtConstraintAltitude(point->Record(), 11000 * kFt + 0.5));
    EXPECT_FALSE(page.IsAtConstraintAltitude(point->Record(), 11000 * kFt + 1.0));
    waypoint missing{};
    missing.unique_id = 60000;
    EXPECT_STREQ(page.FormatWaypointAltitudeDefault(missing), "----");
    waypoint atZero{};
    EXPECT_FALSE(page.IsAtConstraintAltitude(atZero, 0.0));
}

TEST_F(CMcduBasePageAltSpdTest, SpeedOrMachTexts)
{
    EXPECT_STREQ(page.FormatSpeedOrMach(0.78, 11000.0), ".78");
    EXPECT_STREQ(page.FormatSpeedOrMach(250 * CMcduBasePage::kKnotsToMs, 0.0), "250");
    EXPECT_STREQ(page.FormatSpeedOrMach(100 * CMcduBasePage::kKnotsToMs, 0.0), "100");
    EXPECT_EQ(std::strlen(page.FormatSpeedOrMach(1e300, 0.0)), 3u);
    EXPECT_EQ(std::strlen(page.FormatSpeedOrMach(std::nan(""), 9000.0)), 3u);
}

} // namespace
