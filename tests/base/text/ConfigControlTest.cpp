/*
 * Checks how a revision string is split into product, part number, file name and revision, and how
 * registering such strings writes rows to a report file. The parsed fields and the open report
 * live outside the fixture, which is why it resets the registry before and after each test. Tests
 * that compare a report keep to one order: open, register, close, and only then read the file
 * back.
 */
#include "base/text/ConfigControl.h"

#include "base/text/CRevisionGroup.h"
#include "base/text/TextFunctions.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

class ConfigControlTest : public ::testing::Test {
protected:
    // Resetting on both sides keeps registrations from leaking into a test or out of it.
    void SetUp() override { ResetRevisionRegistry(); }
    void TearDown() override { ResetRevisionRegistry(); }
    TempFolder folder;
};

const char* const kGroupStrings[] = {"%Z% Widget QX9999:01 Widget.cpp $Revision: 4.2 $"};
CRevisionGroup g_group("Widget", kGroupStrings);

std::string ReadFile(const std::string& path)
{
    // Binary mode keeps the line ends untranslated, which a byte-for-byte comparison needs.
    std::ifstream in(path, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}

// The report's lines after the header, the title row and the two rulers.
std::string Rows(const std::string& report)
{
    size_t position = 0;
    // Five line ends are passed: the header, the empty line after it, a ruler, the titles and a
    // ruler. Running out of them earlier leaves npos and gives an empty result.
    for (int line = 0; line < 5 && position != std::string::npos; ++line) {
        position = report.find('\n', position);
        position = position == std::string::npos ? position : position + 1;
    }
    return position == std::string::npos ? "" : report.substr(position);
}

} // namespace

TEST_F(ConfigControlTest, ParsesTokensAndRevision)
{
    // The revision is the word after the $Revision: marker; the closing $ is not part of it, and
    // the double blank does not produce an empty word.
    ParseRevisionString("%z% TextFunctions QX3102  Formats $Revision: 1.10 $");
    EXPECT_STREQ(GetConfigProduct(), "TextFunctions");
    EXPECT_STREQ(GetConfigPartNumber(), "QX3102");
    EXPECT_STREQ(GetConfigFileName(), "Formats");
    EXPECT_STREQ(GetConfigRevision(), "1.10");
    // Without "$Revision" the fifth word is the revision.
    ParseRevisionString("%Z% A B C 7.7 x");
    EXPECT_STREQ(GetConfigRevision(), "7.7");
    // Two words set the product only.
    ParseRevisionString("%Z% Other");
    EXPECT_STREQ(GetConfigProduct(), "Other");
    // B and 7.7 are left over from the call before: a short string does not clear the fields it
    // has no words for.
    EXPECT_STREQ(GetConfigPartNumber(), "B");
    EXPECT_STREQ(GetConfigRevision(), "7.7");
}

TEST_F(ConfigControlTest, LongTokenIsCutToItsField)
{
    ParseRevisionString(("%Z% P " + std::string(40, '9') + " F $Revision: 1 $").c_str());
    // Of the 40 nines the field keeps 31, and the surplus does not spill into the words after it.
    EXPECT_EQ(std::string(GetConfigPartNumber()), std::string(31, '9'));
}

TEST_F(ConfigControlTest, ReportIsWrittenByteForByte)
{
    SetConfigReportCompany("ACME");
    const std::string path = folder.Path("config.txt");
    ASSERT_TRUE(OpenConfigReport(path.c_str()));
    g_group.Register();
    g_group.Register(); // a second construction writes nothing
    // A marker with no words after it still gets a line while the report is open: the notice that
    // ends the expected text.
    AddRevision("%Z%");
    CloseConfigReport();
    AddRevision("%Z%"); // closed: nothing
    CloseConfigReport();

    const std::string ruler(94, '=');
    const std::string expected =
        std::string(15, ' ') + "ACME Configuration Control[QX0103] Version 2.3  Report: \n\n" + ruler + "\n" +
        "         Product Name |               ACME P/N |                Component name |    Version |\n" + ruler +
        "\n" + "               Widget |              QX9999:01 |                    Widget.cpp |        4.2 | \n" +
        "Unrecongnisable Configuration string \n";
    EXPECT_EQ(ReadFile(path), expected);
}

TEST_F(ConfigControlTest, ConfigControlRegistersTheTextGroupFirst)
{
    const std::string path = folder.Path("config.txt");
    ASSERT_TRUE(OpenConfigReport(path.c_str()));
    // Rows come out in registration order, not sorted by part number: QX3102:02 follows QX3102:05,
    // and the text group's rows precede the two of ConfigControl.
    RegisterConfigControl();
    RegisterTextFunctionsRevision(); // already registered through the registry's group
    CloseConfigReport();
    const std::string expected =
        "        TextFunctions |              QX3102:01 |               TextFunctions.h |       1.10 | \n"
        "        TextFunctions |              QX3102:03 |                 Tokeniser.cpp |       1.10 | \n"
        "        TextFunctions |              QX3102:04 |             PathFunctions.cpp |       1.10 | \n"
        "        TextFunctions |              QX3102:05 |           FormatFunctions.cpp |       1.10 | \n"
        "        TextFunctions |              QX3102:02 |             TextFunctions.cpp |       1.10 | \n"
        "        ConfigControl |              QX3103:01 |               ConfigControl.h |        2.3 | \n"
        "        ConfigControl |              QX3103:02 |             ConfigControl.cpp |        2.3 | \n";
    EXPECT_EQ(Rows(ReadFile(path)), expected);
}

TEST_F(ConfigControlTest, OnlyTheFirst511CharactersAreRegistered)
{
    // "$Revision" beyond character 511 is cut off, so the fifth word is the revision.
    const std::string text = "%Z% P N F R5 " + std::string(500, ' ') + "$Revision: 9 $";
    // The words before the padding take 13 characters, so with 500 blanks the marker starts at
    // index 513.
    ParseRevisionString(text.c_str());
    EXPECT_STREQ(GetConfigRevision(), "R5");
}

TEST_F(ConfigControlTest, ReportThatCannotBeCreatedFails)
{
    // The folder is missing, so the file cannot be created, and no report may count as open
    // afterwards.
    EXPECT_FALSE(OpenConfigReport("/nonexistent-folder/x/report.txt"));
    EXPECT_FALSE(IsConfigReportOpen());
}
