// The text readers, the scratchpad-entry readers and the airport and nav-aid checks.
#include "fmgs/mcdu/McduPageKit.h"

#include <climits>

namespace {

// The readers share one fixture page and report a refusal in two places, the message queue that
// TakeMessage empties and the help text, so the tests check both.
class CMcduBasePageTextReadTest : public McduPageKit {};

TEST_F(CMcduBasePageTextReadTest, IntegersAndDecimals)
{
    // Since -7 is no result of the entries below, finding it again after a refused entry shows
    // that GetInteger left its target alone.
    int32_t value = -7;
    EXPECT_FALSE(page.GetInteger("", &value));
    EXPECT_EQ(HelpText(), "");
    // The trailing blank makes the entry invalid. This refusal sets the help text but queues no
    // message, whereas the empty entry above is refused silently.
    EXPECT_FALSE(page.GetInteger("12 ", &value));
    EXPECT_EQ(HelpText(), "Expected an Integer Entry eg 123 or 5 or 2323");
    EXPECT_EQ(TakeMessage(), "");
    EXPECT_EQ(value, -7);
    // A number too large for 32 bits is accepted and clamped to INT32_MAX rather than wrapped or
    // refused.
    ASSERT_TRUE(page.GetInteger("99999999999", &value));
    EXPECT_EQ(value, INT32_MAX);
    ASSERT_TRUE(page.GetIntegerOrZero("", &value));
    EXPECT_EQ(value, 0);

    // The start value is put back because, unlike GetInteger, this reader writes 0 to its target
    // when it refuses the entry.
    value = -7;
    EXPECT_FALSE(page.GetIntegerUpTo999("-5", &value));
    EXPECT_EQ(value, 0);
    EXPECT_EQ(TakeMessage(), "OUT OF RANGE");
    EXPECT_EQ(HelpText(), "Expected an Integer Entry between 0 and 999");
    ASSERT_TRUE(page.GetIntegerUpTo999("+5", &value));
    EXPECT_EQ(value, 5);
    EXPECT_FALSE(page.GetIntegerUpTo999("12a", &value));
    EXPECT_EQ(TakeMessage(), "FORMAT ERROR");
    EXPECT_FALSE(page.GetIntegerUpTo999("1000", &value));
    EXPECT_EQ(TakeMessage(), "OUT OF RANGE");

    double real = -1.0;
    ASSERT_TRUE(page.GetDecimal("12.25", &real));
    EXPECT_DOUBLE_EQ(real, 12.25);
    // The range checks above left a help text behind; clearing it ties the next comparison to the
    // GetDecimal call.
    ClearHelp();
    EXPECT_FALSE(page.GetDecimal("1e5", &real));
    EXPECT_EQ(HelpText(), "Expected an decimal Entry, eg 123.4 or 1.23 or 5.0 or 2.323");
    EXPECT_DOUBLE_EQ(real, 12.25);
}

TEST_F(CMcduBasePageTextReadTest, SlashFieldsSkipEmptyFields)
{
    int32_t value = 0;
    double real = 0.0;
    char text[4] = "old";
    // The index counts from 0 over non-empty fields only: "A//12/3" splits into A, 12 and 3, so
    // index 1 is 12.
    EXPECT_TRUE(CMcduBasePage::GetIntegerField("A//12/3", &value, 1));
    EXPECT_EQ(value, 12);
    EXPECT_TRUE(CMcduBasePage::GetDecimalField("/2.5/", &real, 0));
    EXPECT_DOUBLE_EQ(real, 2.5);
    // The doubled slash adds no field, so A is 0, B is 1 and index 2 does not exist.
    EXPECT_FALSE(CMcduBasePage::GetIntegerField("A//B", &value, 2));
    // The four-byte buffer holds three characters and the terminator, so BCDEF is cut to BCD and
    // the call still succeeds.
    EXPECT_TRUE(CMcduBasePage::GetTextField("A//BCDEF", text, sizeof(text), 1));
    EXPECT_STREQ(text, "BCD");
    // A buffer size of 0 and a negative index are both refused instead of being used.
    EXPECT_FALSE(CMcduBasePage::GetTextField("A/B", text, 0, 0));
    EXPECT_FALSE(CMcduBasePage::GetTextField("A/B", text, sizeof(text), -1));
    EXPECT_TRUE(CMcduBasePage::HasOneSlash("EGLL/LFPG"));
    EXPECT_FALSE(CMcduBasePage::HasOneSlash("A/B/C"));
    EXPECT_TRUE(CMcduBasePage::IsCityPair("EGLL/LFPG"));
    EXPECT_FALSE(CMcduBasePage::IsCityPair("EGLL/LFP1"));
    EXPECT_FALSE(CMcduBasePage::IsCityPair("EGLLLFPG"));
}

TEST_F(CMcduBasePageTextReadTest, ScratchpadReaders)
{
    McduScratchPadEntry entry{};
    HeapSimRecord::SetText(entry.Text, "42");
    ASSERT_TRUE(page.GetScratchPadInteger(&entry));
    EXPECT_EQ(entry.IntValue, 42);
    HeapSimRecord::SetText(entry.Text, "4.5");
    ASSERT_TRUE(page.GetScratchPadDecimal(&entry));
    EXPECT_DOUBLE_EQ(entry.RealValue, 4.5);
    HeapSimRecord::SetText(entry.Text, "250");
    // The parsed 250 stays in IntValue although the speed is refused; the weight and fuel readers
    // below reset RealValue to 0.0 instead.
    EXPECT_FALSE(page.GetScratchPadSpeed(&entry));
    EXPECT_EQ(entry.IntValue, 250);
    EXPECT_EQ(HelpText(), "Value of 250 too high");
    // The weight and fuel limits depend on the aircraft set here, so both calls must come before
    // those readers. Under them 90.0 is refused and 60.0 accepted.
    CMcduBasePage::SetMcduAircraftType(13);
    CMcduBasePage::SetA320FamilyLimits();
    HeapSimRecord::SetText(entry.Text, "90.0");
    EXPECT_FALSE(page.GetScratchPadWeight(&entry));
    EXPECT_EQ(entry.RealValue, 0.0);
    HeapSimRecord::SetText(entry.Text, "60.0");
    ASSERT_TRUE(page.GetScratchPadWeight(&entry));
    EXPECT_DOUBLE_EQ(entry.RealValue, 60.0);
    HeapSimRecord::SetText(entry.Text, "25.0");
    EXPECT_FALSE(page.GetScratchPadFuel(&entry));
    EXPECT_EQ(entry.RealValue, 0.0);
    HeapSimRecord::SetText(entry.Text, "KIAD/EDDM");
    EXPECT_TRUE(CMcduBasePage::GetScratchPadCityPair(&entry));
    EXPECT_TRUE(CMcduBasePage::IsScratchPadClr("CLR"));
    EXPECT_FALSE(CMcduBasePage::IsScratchPadClr("CLR "));
    EXPECT_FALSE(CMcduBasePage::IsScratchPadClr("CL"));
    EXPECT_TRUE(CMcduBasePage::IsScratchPadEmpty(""));
    EXPECT_FALSE(CMcduBasePage::IsScratchPadEmpty(" "));
}

TEST_F(CMcduBasePageTextReadTest, NavAidsAndAirportsFromTheSampleData)
{
    McduScratchPadEntry entry{};
    HeapSimRecord::SetText(entry.Text, "BIG");
    EXPECT_TRUE(page.CheckNavAid(&entry));
    EXPECT_EQ(Screen().AnnunciatorRight, 0u);
    // An unknown ident queues a message and lights the right annunciator, which the successful
    // lookup above left at 0.
    HeapSimRecord::SetText(entry.Text, "ZZZZZ");
    EXPECT_FALSE(page.CheckNavAid(&entry));
    EXPECT_EQ(PendingText(), "ZZZZZ NOT IN DATA BASE");
    EXPECT_EQ(Screen().AnnunciatorRight, 1u);

    // The result is an index, so 0 counts as found and only a negative value means missing.
    EXPECT_GE(page.GetAirport("EGLL"), 0);
    EXPECT_LT(page.GetAirport("ZZZZ"), 0);
    EXPECT_EQ(HelpText(), "CMcduBasePage::GetAirport->Airport ZZZZ is not on the database");
}

TEST_F(CMcduBasePageTextReadTest, ApproachSpeeds)
{
    int32_t knots = 0;
    ASSERT_TRUE(page.GetVapp("135", &knots));
    EXPECT_EQ(knots, 135);
    EXPECT_FALSE(page.GetVapp("99", &knots));
    EXPECT_EQ(HelpText(), "VAPP entry too low at 99 knots");
    EXPECT_FALSE(page.GetVapp("351", &knots));
    EXPECT_EQ(HelpText(), "VAPP entry too high at 351 knots");
    // The help text still holds the 351 knots refusal. CLR is then refused without help or
    // message, and knots keeps the 135 of the last accepted entry.
    ClearHelp();
    EXPECT_FALSE(page.GetVapp("CLR", &knots));
    EXPECT_EQ(HelpText(), "");
    EXPECT_EQ(TakeMessage(), "");
    EXPECT_EQ(knots, 135);
}

} // namespace
