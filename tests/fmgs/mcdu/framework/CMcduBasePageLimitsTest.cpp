// The entry limit tables, the help text and log, and the cruise flight level, cruise temperature
// and tropopause entries.
#include "fmgs/mcdu/McduPageKit.h"

#include "support/LogCapture.h"

#include <cmath>

namespace {

// Checks the static limit tables that the fuel and weight parsers refuse against, the help buffer
// and log, and the cruise and tropopause entries written to the shared record. Limits start at
// zero, and for the A320 family a type must be set before its limits are loaded. Entries with a
// slash are handled as two independent halves, and an entered cruise temperature holds against the
// first computation after it.
class CMcduBasePageLimitsTest : public McduPageKit {};

TEST_F(CMcduBasePageLimitsTest, EveryLimitIsZeroUntilATypeIsSet)
{
    const EntryLimitTable& limits = CMcduBasePage::EntryLimits();
    // Walks the table as an array, which relies on MaxZfw being the first member and on sixteen
    // doubles lying one after the other. A field of another type among them would break the loop.
    const double* values = &limits.MaxZfw;
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(values[i], 0.0) << i;
    }
    double tonnes = -1.0;
    EXPECT_FALSE(page.GetZeroFuelWeight("60.0", &tonnes));
    // The bounds are inclusive: with minimum and maximum both at zero, 0.0 is still accepted.
    EXPECT_TRUE(page.GetZeroFuelWeight("0.0", &tonnes));
}

TEST_F(CMcduBasePageLimitsTest, TheFamilyColumnsByType)
{
    struct Case {
        int32_t type;
        double maxFuel;
        double maxTaxi;
        double maxReserve;
    } const cases[] = {
        {10, 21.0, 4.490564462691974, 11.0}, {13, 21.0, 4.490564462691974, 11.0}, {11, 21.0, 4.082331329719976, 11.0},
        {12, 14.0, 9.0, 10.0},                {0, 21.0, 4.082331329719976, 11.0},
    };
    for (const Case& c : cases) {
        CMcduBasePage::SetMcduAircraftType(c.type);
        // Loading follows the type set just before, and a type outside the family's own, such as
        // 0, gets the same values here as type 11.
        CMcduBasePage::SetA320FamilyLimits();
        const EntryLimitTable& limits = CMcduBasePage::EntryLimits();
        EXPECT_EQ(limits.MaxFuel, c.maxFuel) << c.type;
        EXPECT_NEAR(limits.MaxTaxi, c.maxTaxi, 1e-12) << c.type;
        EXPECT_EQ(limits.MaxRouteReserve, c.maxReserve) << c.type;
        EXPECT_EQ(limits.MinGrossWeight, limits.MinZfw);
        EXPECT_EQ(limits.MaxGrossWeight, 99.9);
        EXPECT_EQ(limits.MaxAltn, 7.0);
    }
    CMcduBasePage::SetA330Limits();
    EXPECT_EQ(CMcduBasePage::EntryLimits().MaxZfw, 182.0);
    EXPECT_EQ(CMcduBasePage::EntryLimits().MinFuel, 5.0);
    EXPECT_EQ(CMcduBasePage::EntryLimits().MaxTaxi, 4.0);
    // Resets the limits so that the A340 check cannot pass on values left by the A330.
    ResetMcduPageGlobals();
    CMcduBasePage::SetA340Limits();
    EXPECT_EQ(CMcduBasePage::EntryLimits().MaxGrossWeight, 251.0);
}

TEST_F(CMcduBasePageLimitsTest, BlockAndAlternateFuelByAircraft)
{
    double tonnes = 0.0;
    CMcduBasePage::SetMcduAircraftType(12);
    CMcduBasePage::SetA320FamilyLimits();
    EXPECT_FALSE(page.GetBlockFuel("15.0", &tonnes));
    EXPECT_EQ(HelpText(), "  15.00 Beyond Max Fuel Load of   14.00");
    // Type 13 allows 21.0 t where type 12 stops at 14.0, so the same 15.0 now passes once the
    // limits are reloaded.
    CMcduBasePage::SetMcduAircraftType(13);
    CMcduBasePage::SetA320FamilyLimits();
    EXPECT_TRUE(page.GetBlockFuel("15.0", &tonnes));
    CMcduBasePage::SetA330Limits();
    // 8.0 is above the family's 7.0 alternate maximum, so passing shows that the A330 limits took
    // effect.
    EXPECT_TRUE(page.GetAltnFuel("8.0", &tonnes));
    EXPECT_FALSE(page.GetAltnFuel("10.5", &tonnes));
    EXPECT_EQ(tonnes, 8.0);
}

TEST_F(CMcduBasePageLimitsTest, HelpTextsAreCutDroppedWithoutABufferAndLogged)
{
    LogCapture capture;
    const std::string long600(600, 'H');
    page.SetHelpText(long600.c_str());
    EXPECT_EQ(HelpText(), long600.substr(0, 499));
    // The byte just behind the text is a flag that is set whenever a text is stored. It is put
    // back to 0 by hand so that the formatted text can be seen to set it again.
    EXPECT_EQ(helpText[CMcduBasePage::kHelpTextSize], 1);
    helpText[CMcduBasePage::kHelpTextSize] = 0;
    page.FormatHelpText("%s and %d", long600.c_str(), 5);
    EXPECT_EQ(HelpText(), long600.substr(0, 499));
    EXPECT_EQ(helpText[CMcduBasePage::kHelpTextSize], 1);
    page.Log("CMcduBasePage::Test->line %d", 7);
    page.LogText(nullptr);
    const std::string text = capture.Text();
    EXPECT_NE(text.find(long600.substr(0, 499)), std::string::npos);
    EXPECT_NE(text.find("CMcduBasePage::Test->line 7"), std::string::npos);

    // Only the record's pointer is removed; the test's own buffer remains and would show any
    // write.
    record->HelpTextBuffer = nullptr;
    ClearHelp();
    page.SetHelpText("dropped");
    page.FormatHelpText("dropped %d", 1);
    EXPECT_EQ(HelpText(), "");
}

TEST_F(CMcduBasePageLimitsTest, CruiseFlightLevelAndTemperatureEntries)
{
    page.EnterCruiseFlightLevel("FL350/-50");
    EXPECT_NEAR(record->CruiseAltitude, 10668.0, 1e-6);
    EXPECT_STREQ(CruiseFlText(*record), "FL350");
    EXPECT_EQ(CruiseFlEntered(*record), 1);
    EXPECT_EQ(CruiseTempValue(*record), -50);
    EXPECT_EQ(CruiseTempLarge(*record), 1);

    // A temperature without a sign is taken as negative, and an entry that begins with a slash
    // leaves the level as it was.
    page.EnterCruiseFlightLevel("/48");
    EXPECT_EQ(CruiseTempValue(*record), -48);
    EXPECT_STREQ(CruiseFlText(*record), "FL350");

    // The halves are stored separately: a bad temperature does not undo the good level, and in the
    // next entry a refused level does not stop the temperature.
    page.EnterCruiseFlightLevel("FL310/ABC");
    EXPECT_STREQ(CruiseFlText(*record), "FL310");
    EXPECT_EQ(CruiseTempValue(*record), -48);
    EXPECT_EQ(TakeMessage(), "FORMAT ERROR");

    page.EnterCruiseFlightLevel("FL040/-50");
    EXPECT_STREQ(CruiseFlText(*record), "FL310");
    EXPECT_EQ(CruiseTempValue(*record), -50);
    EXPECT_EQ(TakeMessage(), "OUT OF RANGE");

    page.SetCruiseAltitude(37000 * CMcduBasePage::kFeetToMetres);
    EXPECT_STREQ(CruiseFlText(*record), "FL370");
}

TEST_F(CMcduBasePageLimitsTest, FlightLevelTextsTruncate)
{
    char text[8];
    // 10667.9 m is 34999.7 ft, which is cut to FL349. The exact product for 35000 ft must still
    // read FL350 and not lose a level to rounding.
    ASSERT_TRUE(CMcduBasePage::FormatFlightLevel(text, sizeof(text), 10667.9));
    EXPECT_STREQ(text, "FL349");
    ASSERT_TRUE(CMcduBasePage::FormatFlightLevel(text, sizeof(text), 35000 * CMcduBasePage::kFeetToMetres));
    EXPECT_STREQ(text, "FL350");
    // No number is no level: the dashed form.
    EXPECT_FALSE(CMcduBasePage::FormatFlightLevel(text, sizeof(text), std::nan("")));
    EXPECT_STREQ(text, "-----");
    // Four bytes hold three characters and the terminator; the cut text still counts as success.
    ASSERT_TRUE(CMcduBasePage::FormatFlightLevel(text, 4, 10668.1));
    EXPECT_STREQ(text, "FL3");
    text[0] = 'x';
    EXPECT_FALSE(CMcduBasePage::FormatFlightLevel(text, 0, 10668.1));
    EXPECT_EQ(text[0], 'x');
}

TEST_F(CMcduBasePageLimitsTest, AnEnteredCruiseTemperatureSurvivesOneComputation)
{
    record->CruiseAltitude = 35000 * CMcduBasePage::kFeetToMetres;
    page.EnterCruiseFlightLevel("/40");
    // The first computation keeps the entered -40 and only drops the large print. The second
    // replaces it with the standard atmosphere: 15 - 0.0065 * 10668 is about -54.3, shown as -54.
    page.ComputeCruiseTemperature();
    EXPECT_EQ(CruiseTempValue(*record), -40);
    EXPECT_EQ(CruiseTempLarge(*record), 0);
    page.ComputeCruiseTemperature();
    EXPECT_NEAR(record->CruiseTemperature, -54.3, 0.2);
    EXPECT_EQ(CruiseTempValue(*record), -54);
    EXPECT_EQ(CruiseTempEntered(*record), 1);
}

TEST_F(CMcduBasePageLimitsTest, TropopauseEntries)
{
    page.EnterTropopause("39000");
    EXPECT_EQ(Tropopause(*record), 39000);
    EXPECT_EQ(TropoEntered(*record) + TropoLarge(*record), 2);
    // Rounded to the nearest ten feet, 36089 becomes 36090; the refused 60001 then leaves that
    // value in place.
    page.EnterTropopause("36089");
    EXPECT_EQ(Tropopause(*record), 36090);
    page.EnterTropopause("60001");
    EXPECT_EQ(Tropopause(*record), 36090);
    EXPECT_EQ(TakeMessage(), "OUT OF RANGE");
}

} // namespace
