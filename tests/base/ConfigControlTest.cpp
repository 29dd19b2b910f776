#include "base/ConfigControl.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

class ConfigControlTest : public ::testing::Test {
protected:
    void SetUp() override { ResetRevisionRegistry(); }
    void TearDown() override { ResetRevisionRegistry(); }
    TempFolder folder;
};

const char* const kGroupStrings[] = {"%Z% Widget QX9999:01 Widget.cpp $Revision: 4.2 $"};
CRevisionGroup g_group("Widget", kGroupStrings);

} // namespace

TEST_F(ConfigControlTest, ParsesTokensAndRevision)
{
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
    EXPECT_STREQ(GetConfigPartNumber(), "B");
    EXPECT_STREQ(GetConfigRevision(), "7.7");
}

TEST_F(ConfigControlTest, LongTokenIsCutToItsField)
{
    ParseRevisionString(("%Z% P " + std::string(40, '9') + " F $Revision: 1 $").c_str());
    EXPECT_EQ(std::string(GetConfigPartNumber()), std::string(31, '9'));
}

TEST_F(ConfigControlTest, ReportIsWrittenByteForByte)
{
    SetConfigReportCompany("ACME");
    const std::string path = folder.Path("config.txt");
    ASSERT_TRUE(OpenConfigReport(path.c_str()));
    g_group.Register();
    g_group.Register(); // a second construction writes nothing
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
    std::ifstream in(path, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    EXPECT_EQ(content.str(), expected);
}

TEST_F(ConfigControlTest, ReportThatCannotBeCreatedFails)
{
    EXPECT_FALSE(OpenConfigReport("/nonexistent-folder/x/report.txt"));
    EXPECT_FALSE(IsConfigReportOpen());
}
