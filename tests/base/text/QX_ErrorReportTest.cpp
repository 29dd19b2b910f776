/*
 * Checks how an error report joins function, message and detail into one text, cuts long parts and
 * suppresses repeats by id. Setting an error replaces the previous text. The calls that report
 * once share one list of ids per report object, so each test builds its own object.
 */
#include "base/text/QX_ErrorReport.h"

#include <gtest/gtest.h>

#include <string>

TEST(ErrorReport, FreshObjectIsEmpty)
{
    QX_ErrorReport report;
    EXPECT_STREQ(report.GetErrorText(), "");
}

TEST(ErrorReport, JoinsPartsWithNewlines)
{
    QX_ErrorReport report;
    report.SetError("AirportManager::ReadDataBase", "Unable to read Airport file");
    EXPECT_STREQ(report.GetErrorText(), "AirportManager::ReadDataBase\nUnable to read Airport file");
    report.SetErrorValue("F", "M", -3);
    EXPECT_STREQ(report.GetErrorText(), "F\nM\n>-3<");
}

TEST(ErrorReport, HandsOutAtMost255Characters)
{
    QX_ErrorReport report;
    report.SetErrorText(std::string(300, 'x'));
    EXPECT_EQ(std::string(report.GetErrorText()), std::string(255, 'x'));
}

TEST(ErrorReport, PartsOver1024CharactersAreCutTo1023)
{
    QX_ErrorReport report;
    // The cut is not even: 1024 characters pass whole, but one more brings a part down to 1023.
    // The full text is read here because GetErrorText() would stop at 255.
    for (const auto& [length, kept] : {std::pair{1025, 1023}, std::pair{1024, 1024}, std::pair{5000, 1023}}) {
        SCOPED_TRACE(length);
        report.SetError("F", std::string(length, 'm').c_str(), std::string(length, 'd').c_str());
        EXPECT_EQ(report.GetFullError(), "F\n" + std::string(kept, 'm') + "\n" + std::string(kept, 'd'));
    }
}

TEST(ErrorReport, OnceSetsOnlyTheFirstTime)
{
    QX_ErrorReport report;
    report.SetErrorOnce("F", "first", 7);
    EXPECT_STREQ(report.GetErrorText(), "F\nfirst");
    report.SetErrorText("between");
    report.SetErrorOnce("F", "second", 7);
    EXPECT_STREQ(report.GetErrorText(), "between");
}

TEST(ErrorReport, IdListHoldsFifty)
{
    QX_ErrorReport report;
    // Asking is enough to record an id: the first question answers false and, as the last loop
    // shows, later ones answer true.
    for (uint32_t id = 1; id <= 50; ++id) {
        EXPECT_FALSE(report.HasBeenReported(id));
    }
    // With fifty ids stored there is no room for 51, so it is never remembered and SetErrorOnce
    // sets its text both times.
    EXPECT_FALSE(report.HasBeenReported(51));
    EXPECT_FALSE(report.HasBeenReported(51));
    report.SetErrorOnce("F", "a", 51);
    report.SetErrorOnce("F", "b", 51);
    EXPECT_STREQ(report.GetErrorText(), "F\nb");
    for (uint32_t id = 1; id <= 50; ++id) {
        EXPECT_TRUE(report.HasBeenReported(id));
    }
}

TEST(ErrorReport, OnceVariantsShareTheIdList)
{
    QX_ErrorReport report;
    // The id comes last: 12 is the value shown and 3 the id that blocks the two calls after it.
    report.SetErrorValueOnce("F", "M", 12, 3);
    EXPECT_STREQ(report.GetErrorText(), "F\nM\n>12<");
    report.SetErrorTextOnce("other", 3);
    report.SetErrorOnce("F", "M", "D", 3);
    EXPECT_STREQ(report.GetErrorText(), "F\nM\n>12<");
    report.SetErrorTextOnce("other", 4);
    EXPECT_STREQ(report.GetErrorText(), "other");
}

TEST(ErrorReport, MissingTextsCountAsEmpty)
{
    QX_ErrorReport report;
    report.SetError(nullptr, "M", nullptr);
    // The newlines between parts stay even when a part is empty.
    EXPECT_STREQ(report.GetErrorText(), "\nM\n");
    report.SetErrorText(static_cast<const char*>(nullptr));
    EXPECT_STREQ(report.GetErrorText(), "");
}
