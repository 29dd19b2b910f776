// The scratchpad entry parsers: each row gives the text, the result, the output, the message and
// the help text; a refused entry leaves its output untouched.
#include "fmgs/mcdu/McduPageKit.h"

#include <climits>
#include <functional>

namespace {

// Drives the page base's entry parsers with typed text and pins, row by row, acceptance, the value
// written, the message and the help text. A test hands Check a table and a small lambda; Check
// resets message and help, runs the parser on a sentinel value and compares. CheckInt adapts
// integer parsers to the same loop, and parsers with several outputs are also called directly.
// Results are in stored units, such as metres for levels and metres per second for winds. Fuel
// limits depend on static settings, so the fuel test selects an aircraft type first.
constexpr double kCMcduBasePageDataFormatTestFt = CMcduBasePage::kFeetToMetres;
constexpr double kKt = CMcduBasePage::kKnotsToMs;
// Compared for exact equality after a refusal, so it must stay a value that no row expects as a
// result; otherwise a stray write could go unnoticed.
constexpr double kUntouched = -12345.0;

struct ParserCase {
    const char* text;
    bool accepted;
    double output;        // kUntouched for a refusal
    const char* message;  // "", "FORMAT ERROR", "OUT OF RANGE" (also ENTRY OUT OF RANGE)
    const char* help;     // the help text, or its beginning
};

class CMcduBasePageDataFormatTest : public McduPageKit {
protected:
    // Runs each row through a parser that writes one double.
    void Check(const std::vector<ParserCase>& cases, const std::function<bool(const char*, double*)>& parse)
    {
        for (const ParserCase& c : cases) {
            // Message and help text outlive a single entry. Without this reset an accepted row
            // would report what the refused row before it left behind.
            ClearHelp();
            TakeMessage();
            double out = kUntouched;
            EXPECT_EQ(parse(c.text, &out), c.accepted) << c.text;
            if (c.accepted) {
                EXPECT_NEAR(out, c.output, 1e-6) << c.text;
            } else {
                EXPECT_EQ(out, kUntouched) << c.text;
            }
            EXPECT_EQ(TakeMessage(), c.message) << c.text;
            // Only the first strlen(c.help) characters are compared, so a row may give just the
            // beginning. An empty help string therefore matches whatever the help text holds and
            // does not prove that none was written.
            EXPECT_EQ(HelpText().substr(0, std::strlen(c.help)), c.help) << c.text << ": " << HelpText();
        }
    }
    // The same for parsers that write an i32.
    void CheckInt(const std::vector<ParserCase>& cases, const std::function<bool(const char*, int32_t*)>& parse)
    {
        // Wraps the integer parser as a double parser so that Check does the comparing; an int32
        // converts to double without loss.
        Check(cases, [&](const char* text, double* out) {
            int32_t value = INT32_MIN;
            const bool ok = parse(text, &value);
            // INT32_MIN stands for "not written". A refused parser that still stored a number
            // copies it to out here, and Check then fails the row because out no longer equals
            // kUntouched.
            if (value != INT32_MIN) {
                *out = value;
            }
            return ok;
        });
    }
};

TEST_F(CMcduBasePageDataFormatTest, FlightLevels)
{
    // The number of digits decides the unit. Three digits are hundreds of feet, so 350 gives 35000
    // ft, while 3500 and 12000 are read as feet: the first is below the minimum, the second is
    // accepted. An empty entry is refused silently, without message or help.
    Check({
              {"FL040", false, kUntouched, "OUT OF RANGE", "Flight Level entry Min is FL040"},
              {"040", false, kUntouched, "OUT OF RANGE", "Flight Level entry Min is FL040"},
              {"FL050", true, 5000 * kCMcduBasePageDataFormatTestFt, "", ""},
              {"FL410", true, 41000 * kCMcduBasePageDataFormatTestFt, "", ""},
              {"FL411", false, kUntouched, "OUT OF RANGE", "Flight Level entry Max is FL410"},
              {"3500", false, kUntouched, "OUT OF RANGE", "Flight Level entry Min is FL040"},
              {"350", true, 35000 * kCMcduBasePageDataFormatTestFt, "", ""},
              {"12000", true, 12000 * kCMcduBasePageDataFormatTestFt, "", ""},
              {"FL", false, kUntouched, "FORMAT ERROR", "Flight Level entry expected to be FLNNN"},
              {"F350", false, kUntouched, "FORMAT ERROR", "Flight Level entry expected"},
              {"FL3L0", false, kUntouched, "FORMAT ERROR", "Flight Level entry expected"},
              {"FL123456", false, kUntouched, "FORMAT ERROR", "Flight Level entry expected"},
              {"", false, kUntouched, "", ""},
          },
          [&](const char* t, double* m) { return page.GetFlightLevel(t, m); });
}

TEST_F(CMcduBasePageDataFormatTest, AltitudesAndDecisionHeights)
{
    // The range is checked before the value is rounded to the nearest ten feet: 12345 becomes
    // 12350, and 41001 just passes and is stored as 41000. Six digits fail on format before any
    // range check.
    Check({
              {"12345", true, 12350 * kCMcduBasePageDataFormatTestFt, "", ""},
              {"41001", true, 41000 * kCMcduBasePageDataFormatTestFt, "", ""},
              {"41002", false, kUntouched, "OUT OF RANGE", "Beyond Max value of 41001.000000"},
              {"123456", false, kUntouched, "FORMAT ERROR", "Altitude entry expected to be NNNN"},
              {"12A", false, kUntouched, "FORMAT ERROR", "Altitude entry expected"},
              {"0", true, 0.0, "", ""},
          },
          [&](const char* t, double* m) { return page.GetAltitude(t, m); });
    // The third argument selects a higher ceiling: 41002, refused above, is now accepted and
    // rounded to 41000, and 60001 is the refused value.
    Check({{"41002", true, 41000 * kCMcduBasePageDataFormatTestFt, "", ""}, {"60001", false, kUntouched, "OUT OF RANGE", "Beyond Max"}},
          [&](const char* t, double* m) { return page.GetAltitude(t, m, true); });
    // An entry beginning with NO means no decision height and gives 0.0; the letters after it are
    // not examined, as NOPE shows.
    Check({
              {"NO", true, 0.0, "", ""},
              {"NOPE", true, 0.0, "", ""},
              {"700", true, 700 * kCMcduBasePageDataFormatTestFt, "", ""},
              {"710", false, kUntouched, "OUT OF RANGE", "Beyond Max value of 700.000000"},
              {"", false, kUntouched, "", ""},
          },
          [&](const char* t, double* m) { return page.GetDecisionHeight(t, m); });
}

TEST_F(CMcduBasePageDataFormatTest, SpeedsAndMach)
{
    // A leading point selects Mach, returned in thousandths (.86 gives 860), and plain digits
    // select a speed from 100 to 350. Both arrive in the same int32, so the caller gets no
    // separate sign of which form was typed.
    CheckInt({
                 {".86", true, 860, "", ""},
                 {".78", true, 780, "", ""},
                 {".861", true, 861, "", ""},
                 {".87", false, kUntouched, "OUT OF RANGE", "Speed entry invalid, expect .NN between 0.4 and 0.82"},
                 {".3", false, kUntouched, "OUT OF RANGE", "Speed entry invalid, expect .NN"},
                 {".8A", false, kUntouched, "FORMAT ERROR", "Speed entry invalid, expect .NN"},
                 {"99", false, kUntouched, "OUT OF RANGE", "Speed entry invalid, expect NNN between 100 and 350"},
                 {"351", false, kUntouched, "OUT OF RANGE", "Speed entry invalid, expect NNN"},
                 {"250", true, 250, "", ""},
                 {"25O", false, kUntouched, "FORMAT ERROR", "Speed entry invalid, expect NNN"},
             },
             [&](const char* t, int32_t* v) { return page.GetSpeedOrMach(t, v); });
}

TEST_F(CMcduBasePageDataFormatTest, QnhTemperatureAndRadial)
{
    // An entry with a decimal point is inches of mercury and is converted to whole hectopascals:
    // 29.92 gives 1013. Plain digits are taken as hectopascals, from 950 to 1050.
    CheckInt({
                 {"29.92", true, 1013, "", ""},
                 {"1013", true, 1013, "", ""},
                 {"980", true, 980, "", ""},
                 {"1051", false, kUntouched, "OUT OF RANGE", "Beyond Max QNH of 1050, 31.01"},
                 {"949", false, kUntouched, "OUT OF RANGE", "Below Min QNH of 950, 28.06"},
                 {"10134", false, kUntouched, "FORMAT ERROR", "QNH entry expected to be NNNN"},
                 {"AB", false, kUntouched, "FORMAT ERROR", "QNH entry expected"},
                 {"ABC", false, kUntouched, "OUT OF RANGE", "Below Min QNH"},
             },
             [&](const char* t, int32_t* v) { return page.GetQnh(t, v); });
    // The sign is optional and an unsigned number is positive, so 5 gives 5. A sign without digits
    // is a format error, not zero.
    CheckInt({
                 {"+10", true, 10, "", ""},
                 {"-23", true, -23, "", ""},
                 {"5", true, 5, "", ""},
                 {"-100", false, kUntouched, "OUT OF RANGE", "below Min value of -99.000000"},
                 {"12345", false, kUntouched, "FORMAT ERROR", "QNH entry expected to be +/- NN"},
                 {"-", false, kUntouched, "FORMAT ERROR", "QNH entry expected to be +/- NN"},
                 {"1A", false, kUntouched, "FORMAT ERROR", "QNH entry expected to be +/- NN"},
             },
             [&](const char* t, int32_t* v) { return page.GetTemp(t, v); });
    // An empty radial is accepted as 0, unlike the empty level, altitude or time entries, which
    // are refused. Digits too many for an int32 must still end as out of range and not wrap round
    // to a valid radial.
    CheckInt({
                 {"230", true, 230, "", ""},
                 {"", true, 0, "", ""},
                 {"361", false, kUntouched, "OUT OF RANGE", "Beyond Max value of 360.000000"},
                 {"99999999999", false, kUntouched, "OUT OF RANGE", "Beyond Max value of 360.000000"},
                 {"-5", false, kUntouched, "FORMAT ERROR", "Radial entry expected to be 000 - 360"},
             },
             [&](const char* t, int32_t* v) { return page.GetRadial(t, v); });
}

TEST_F(CMcduBasePageDataFormatTest, Times)
{
    TimeEntry time{};
    ASSERT_TRUE(page.GetTime("235959", &time));
    // 23 * 3600 + 59 * 60 + 59 = 86399, the last second of the day. Sign stays 0 when no sign was
    // typed.
    EXPECT_EQ(time.TotalSeconds, 86399);
    EXPECT_EQ(time.Sign, 0);
    ASSERT_TRUE(page.GetTime("-0130", &time));
    EXPECT_EQ(time.Sign, -1);
    // In the TimeEntry form the seconds stay positive and the direction is held in Sign alone: 1 h
    // 30 min is 5400 with Sign -1.
    EXPECT_EQ(time.TotalSeconds, 5400);
    // The int32 overload folds the sign into the number, so -0130 gives -5400. Four digits are
    // valid only after a sign: 1234 alone is a format error. With five digits the last one is the
    // seconds, so 12345 reads as 12:34:05. Minutes of 60 are out of range.
    CheckInt({
                 {"235959", true, 86399, "", ""},
                 {"-0130", true, -5400, "", ""},
                 {"+013000", true, 5400, "", ""},
                 {"12345", true, 12 * 3600 + 34 * 60 + 5, "", ""},
                 {"240000", false, kUntouched, "OUT OF RANGE", "Expected +/- HHMMS  range 0-235959"},
                 {"126000", false, kUntouched, "OUT OF RANGE", "Expected +/- HHMMS"},
                 {"1234", false, kUntouched, "FORMAT ERROR", "Expected HHMMSS, or +HHMMSS or -HHMMSS"},
                 {"", false, kUntouched, "", ""},
             },
             [&](const char* t, int32_t* v) { return page.GetTime(t, v); });
}

TEST_F(CMcduBasePageDataFormatTest, Winds)
{
    double direction = kUntouched;
    double speed = kUntouched;
    // The direction stays in degrees while the speed goes from knots to metres per second: 15 kt
    // is about 7.717 m/s.
    ASSERT_TRUE(page.GetWind("240/15", &direction, &speed));
    EXPECT_DOUBLE_EQ(direction, 240.0);
    EXPECT_NEAR(speed, 7.7166845, 1e-7);
    ASSERT_TRUE(page.GetWind(" CLR", &direction, &speed));
    // Both outputs still hold the wind parsed above, so a zero sum shows that CLR overwrote them.
    // The blank in front of CLR is tolerated.
    EXPECT_EQ(direction + speed, 0.0);
    // Exactly one slash is required; none or two count as out of range, not as a format error. A
    // missing speed, as in 240/, is refused without message or help.
    Check({
              {"240/15", true, 7.716684500781957, "", ""},
              {"240", false, kUntouched, "OUT OF RANGE", "Wind Entry expected to be NNN/NNN"},
              {"240/15/5", false, kUntouched, "OUT OF RANGE", "Wind Entry expected to be NNN/NNN"},
              {"361/10", false, kUntouched, "OUT OF RANGE", "scratch pad entry was >361/10< Wind Entry"},
              {"240/201", false, kUntouched, "OUT OF RANGE", "scratch pad entry was >240/201< Wind Entry"},
              {"240/", false, kUntouched, "", ""},
              {"F/L", true, 0.0, "", ""},
          },
          [&](const char* t, double* s) {
              // Check compares a single double, so the direction goes to a local that is dropped
              // and the table covers the speed only.
              double d = 0.0;
              return page.GetWind(t, &d, s);
          });
    // HD and minus are headwinds and come out negative; TL, T and plus are tailwinds and come out
    // positive. The format allows three digits at most, so +1000 fails there, while T201 passes
    // the format and fails the 200 kt limit.
    Check({
              {"HD10", true, -10 * kKt, "", ""},
              {"-10", true, -10 * kKt, "", ""},
              {"TL10", true, 10 * kKt, "", ""},
              {"+10", true, 10 * kKt, "", ""},
              {"T200", true, 200 * kKt, "", ""},
              {"T201", false, kUntouched, "OUT OF RANGE", "scratch pad entry was >T201< Wind Entry expected to be between"},
              {"X10", false, kUntouched, "FORMAT ERROR", "scratch pad entry was >X10< Wind Entry expected to be -XXX"},
              {"H1D", false, kUntouched, "FORMAT ERROR", "scratch pad entry was >H1D<"},
              {"HD1000", false, kUntouched, "FORMAT ERROR", "scratch pad entry was >HD1000<"},
              {"+1000", false, kUntouched, "FORMAT ERROR", "scratch pad entry was >+1000<"},
          },
          [&](const char* t, double* s) { return page.GetWindComponent(t, s); });
}

TEST_F(CMcduBasePageDataFormatTest, DerateCabinRateAndSlashNumbers)
{
    // Starting at 9 makes an output that was never written visible in the sums below.
    uint8_t d1 = 9;
    uint8_t d2 = 9;
    ASSERT_TRUE(page.GetDerate("D 2", &d1, &d2));
    // Each flag has its own decimal place, so one comparison checks both: 01 means only the second
    // derate is set, 10 only the first. The blank in "D 2" is ignored.
    EXPECT_EQ(d1 * 10 + d2, 1);
    ASSERT_TRUE(page.GetDerate("D1", &d1, &d2));
    EXPECT_EQ(d1 * 10 + d2, 10);
    ASSERT_TRUE(page.GetDerate("CLR", &d1, &d2));
    EXPECT_EQ(d1 + d2, 0);
    EXPECT_FALSE(page.GetDerate("D3", &d1, &d2));
    EXPECT_EQ(TakeMessage(), "FORMAT ERROR");
    EXPECT_EQ(HelpText(), "Expected D1 or D2 or CLR");
    // The rate is stored as typed, in feet per minute, without conversion to metric units.
    Check({
              {"500", true, 500.0, "", ""},
              {"99", false, kUntouched, "OUT OF RANGE", "Cabin Rate entry Min is 100 ft/min"},
              {"1000", false, kUntouched, "OUT OF RANGE", "Cabin Rate entry Max is 999 ft/min"},
              {"5A0", false, kUntouched, "FORMAT ERROR", "scratch pad entry was >5A0< Cabin Rate expected"},
          },
          [&](const char* t, double* r) { return page.GetCabinRate(t, r); });
    // The last argument of GetSlashNumber is the upper limit. The first character is skipped
    // whatever it is, so x45 gives 45, and of 99999999999 the remaining ten digits still exceed an
    // int32 and are refused.
    CheckInt({
                 {"/45", true, 45, "", ""},
                 {"/0", true, 0, "", ""},
                 {"x45", true, 45, "", ""},
                 {"/91", false, kUntouched, "OUT OF RANGE", "Expected /1 to /90 as entry"},
                 {"/-1", false, kUntouched, "FORMAT ERROR", "Expected /1 to /90 as entry"},
                 {"99999999999", false, kUntouched, "OUT OF RANGE", "Expected /1 to /90 as entry"},
             },
             [&](const char* t, int32_t* n) { return page.GetSlashNumber(t, n, 90); });
}

TEST_F(CMcduBasePageDataFormatTest, FuelEntriesAgainstTheLimits)
{
    // The type has to be set before the family limits are loaded, because the loader picks its
    // column by type.
    CMcduBasePage::SetMcduAircraftType(13);
    CMcduBasePage::SetA320FamilyLimits();
    // One double carries either quantity: /45 is minutes and comes back as 45 / 60 = 0.75 hours,
    // 2.5 is a fuel load and comes back unchanged. Giving both is refused.
    Check({
              {"/45", true, 0.75, "", ""},
              {"/91", false, kUntouched, "OUT OF RANGE", "Expected /1 to /90"},
              {"1.5/30", false, kUntouched, "FORMAT ERROR", "Only a Fuel Load OR time can be entered not both"},
              {"2.5", true, 2.5, "", ""},
              {"5.1", false, kUntouched, "OUT OF RANGE", "Beyond Max value of 5.000000"},
          },
          [&](const char* t, double* v) { return page.GetFinalFuelOrTime(t, v); });
    // The alternate fuel is not format-checked: only decimal forms read as numbers, so "nan",
    // "inf" and hexadecimal read 0.0 and never pass a range check as NaN.
    Check({{"7.0", true, 7.0, "", ""},
           {"7.5", false, kUntouched, "OUT OF RANGE", "Beyond Max value of 7.000000"},
           {"nan", true, 0.0, "", ""},
           {"inf", true, 0.0, "", ""},
           {"0x7", true, 0.0, "", ""},
           {"1e9", false, kUntouched, "OUT OF RANGE", "Beyond Max value of 7.000000"}},
          [&](const char* t, double* v) { return page.GetAltnFuel(t, v); });
    int32_t sensors = -1;
    double tonnes = kUntouched;
    const struct {
        const char* text;
        int32_t sensors;
    } sources[] = {{"/FF+FQ", 0}, {"/FQ+FF", 0}, {"/FQ", 2}, {"/FF", 1}};
    for (const auto& s : sources) {
        // A sensor selection returns false because it carries no quantity, yet it does write the
        // sensor code. A caller cannot take false alone as a refusal.
        EXPECT_FALSE(page.GetFobEntry(s.text, &sensors, &tonnes));
        EXPECT_EQ(sensors, s.sensors) << s.text;
    }
    // No message was taken inside the loop, so this one check covers all four selections.
    EXPECT_EQ(TakeMessage(), "");
    EXPECT_FALSE(page.GetFobEntry("/FX", &sensors, &tonnes));
    EXPECT_EQ(TakeMessage(), "FORMAT ERROR");
    EXPECT_FALSE(page.GetFobEntry("1A", &sensors, &tonnes));
    EXPECT_EQ(HelpText(), "Expected NN.N as entry");
    EXPECT_TRUE(page.GetFobEntry("12.5", &sensors, &tonnes));
    EXPECT_DOUBLE_EQ(tonnes, 12.5);
    // Drops the format error left by 1A, so that the next check sees only the message of the 21.5
    // entry.
    TakeMessage();
    EXPECT_FALSE(page.GetFobEntry("21.5", &sensors, &tonnes));
    EXPECT_EQ(TakeMessage(), "OUT OF RANGE");
    // The refused 21.5 leaves the 12.5 accepted before it in place.
    EXPECT_DOUBLE_EQ(tonnes, 12.5);
}

TEST_F(CMcduBasePageDataFormatTest, TextTestsAndSplitting)
{
    EXPECT_TRUE(CMcduBasePage::IsDecimalText("12.5"));
    EXPECT_FALSE(CMcduBasePage::IsDecimalText(""));
    EXPECT_FALSE(CMcduBasePage::IsDecimalText("-1"));
    // An empty string passes IsAllDigits but fails IsDecimalText, so a caller of the former must
    // test for an empty entry itself.
    EXPECT_TRUE(CMcduBasePage::IsAllDigits(""));
    EXPECT_FALSE(CMcduBasePage::IsAllDigits("1-"));
    EXPECT_TRUE(CMcduBasePage::IsSignedDigits("-12"));
    EXPECT_TRUE(CMcduBasePage::HasSlash("A/B"));
    EXPECT_TRUE(CMcduBasePage::HasMinus("A-B"));
    EXPECT_TRUE(CMcduBasePage::StartsWithSlash("/5"));
    EXPECT_FALSE(CMcduBasePage::StartsWithSlash(nullptr));

    char part[4] = "old";
    // Without a slash there is no part to copy, and the buffer keeps its old text.
    EXPECT_FALSE(CMcduBasePage::GetSlashPart(part, "ABC", sizeof(part), true));
    EXPECT_STREQ(part, "old");
    // The last argument chooses the side: true is the text before the slash, false the text after
    // it. The size counts the terminator, so EGLL is cut to EGL in four bytes and the call still
    // succeeds.
    EXPECT_TRUE(CMcduBasePage::GetSlashPart(part, "EGLL/LFPG", sizeof(part), true));
    EXPECT_STREQ(part, "EGL");
    EXPECT_TRUE(CMcduBasePage::GetSlashPart(part, "EGLL/LF", sizeof(part), false));
    EXPECT_STREQ(part, "LF");
    EXPECT_FALSE(CMcduBasePage::GetSlashPart(part, "A/B", 0, true));

    struct Case {
        const char* text;
        // The number of sides filled around a slash, and 0 without one, although ABC is then still
        // copied to the first buffer. Both /25 and FL350/ give 1, so the caller has to look at the
        // buffers to tell them apart.
        int32_t result;
        const char* first;
        const char* second;
    } const cases[] = {
        {"", 0, "-", "-"}, {"ABC", 0, "ABC", "-"}, {"/25", 1, "-", "25"},
        {"FL350/", 1, "FL350", "-"}, {"FL350/-50", 2, "FL350", "-50"}, {"ABCDEFGH/IJ", 2, "ABCDE", "IJ"},
    };
    for (const Case& c : cases) {
        // The dash marks a buffer the call did not touch; an absent side is left alone, not
        // emptied.
        char first[6] = "-";
        char second[6] = "-";
        EXPECT_EQ(CMcduBasePage::SplitSlashEntry(c.text, first, sizeof(first), second, sizeof(second)), c.result)
            << c.text;
        EXPECT_STREQ(first, c.first) << c.text;
        EXPECT_STREQ(second, c.second) << c.text;
    }
    char untouched[2] = "x";
    // With zero sizes nothing may be written, not even a terminator, but the result still reports
    // both sides.
    EXPECT_EQ(CMcduBasePage::SplitSlashEntry("A/B", untouched, 0, untouched, 0), 2);
    EXPECT_STREQ(untouched, "x");
}

} // namespace
