#include "base/files/Ini_File_Reader.h"

#include "TextFileTest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <string>

namespace {
const char kIni[] =
    "Titleline = outside every section\n"
    "[FILES] the data files of the trainer\n"
    "  Main Picture =  C:\\Cockpit\\Main Panel.bmp  \n"
    "Tabbed\t=\tA\tB\n"
    "Equation = a = b\n"
    "FULL_UPDATE\n"
    "Flag1 = True\n"
    "Flag2 = 1\n"
    "Flag3 = 10\n"
    "Flag4 = yes\n"
    "Flag5 = false\n"
    "Flag6 = TRUE\n"
    "Word = 70000\n"
    "Minus = -1\n"
    "Count = 12abc\n"
    "NoDigits = abc\n"
    "Huge = 99999999999\n"
    "Tiny = -99999999999\n"
    "Ratio = 1.25\n"
    "Wide = 1e400\n"
    "Narrow = -1e-400\n"
    "Single = 1e300\n"
    ";Commented = 3\n"
    "Closing = x[y\n"
    "After = 5\n"
    "[OPTIONS]\n"
    "IterationRate = 20\n"
    "Rate in a note: see [SOUND] for the rest\n"
    "Volume = 7\n";

class IniFileReaderTest : public TextFileTest {
protected:
    void SetUp() override
    {
        path = WriteText("Plandor.ini", kIni);
        ASSERT_TRUE(reader.OpenFile(path)) << reader.GetErrorText();
    }

    std::string Text(const char* key, const char* item)
    {
        char value[Ini_File_Reader::kValueSize] = "unchanged";
        EXPECT_TRUE(reader.LookForValue(key, item, value)) << reader.GetFullError();
        return value;
    }

    std::string path;
    Ini_File_Reader reader;
};

TEST_P(IniFileReaderTest, TextFormKeepsInnerAndTrailingBlanks)
{
    EXPECT_EQ(Text("FILES", "MainPicture"), "C:\\Cockpit\\Main Panel.bmp  ");
    EXPECT_EQ(Text("FILES", "Tabbed"), "A B");
    EXPECT_EQ(Text("FILES", "Equation"), "a = b");
}

TEST_P(IniFileReaderTest, CompactFormRemovesEveryBlank)
{
    char value[Ini_File_Reader::kValueSize] = "";
    ASSERT_TRUE(reader.LookForValue("FILES", "MainPicture", value, true));
    EXPECT_STREQ(value, "C:\\Cockpit\\MainPanel.bmp");
    ASSERT_TRUE(reader.LookForValue("FILES", "Equation", value, false));
    EXPECT_STREQ(value, "a=b");
}

TEST_P(IniFileReaderTest, SectionLineIsAnyLineHoldingTheBracketedKey)
{
    EXPECT_EQ(Text("SOUND", "Volume"), "7");
    // Lookups rewind, so they come in any order.
    EXPECT_EQ(Text("OPTIONS", "IterationRate"), "20");
    EXPECT_EQ(Text("FILES", "Flag2"), "1");
}

TEST_P(IniFileReaderTest, MissingKeyNamesKeyAndFile)
{
    char value[Ini_File_Reader::kValueSize] = "unchanged";
    EXPECT_FALSE(reader.LookForValue("DIRECTORY_PATHS", "NavData", value));
    EXPECT_STREQ(value, "unchanged");
    EXPECT_EQ(reader.GetFullError(),
              "Ini_File_Reader::LookForValue\nDid not find Key [DIRECTORY_PATHS]\nin file \n" + path);
    // Keys and items are case-sensitive.
    EXPECT_FALSE(reader.LookForValue("files", "MainPicture", value));
}

TEST_P(IniFileReaderTest, MissingItemNamesItemKeyAndFile)
{
    int32_t value = 42;
    for (const char* item : {"Nothing", "mainpicture", "Commented", "Titleline", "IterationRate"}) {
        SCOPED_TRACE(item);
        EXPECT_FALSE(reader.LookForValue("FILES", item, value));
        EXPECT_EQ(value, 42);
        EXPECT_EQ(reader.GetFullError(), std::string("Ini_File_Reader::LookForValue\nDid not find Item <") + item +
                                             "> under Key [FILES]\nin file \n" + path);
    }
}

TEST_P(IniFileReaderTest, LineHoldingABracketEndsTheSection)
{
    // The line with "[" is itself examined before the search stops.
    EXPECT_EQ(Text("FILES", "Closing"), "x[y");
    int32_t value = 0;
    EXPECT_FALSE(reader.LookForValue("FILES", "After", value));
    EXPECT_FALSE(reader.LookForValue("OPTIONS", "Volume", value));
}

TEST_P(IniFileReaderTest, BoolIsTrueForTrueWordsAndAnyOne)
{
    const std::pair<const char*, bool> cases[] = {
        {"Flag1", true}, {"Flag2", true}, {"Flag3", true}, {"Flag4", false}, {"Flag5", false}, {"Flag6", true},
    };
    for (const auto& [item, expected] : cases) {
        SCOPED_TRACE(item);
        bool value = !expected;
        ASSERT_TRUE(reader.LookForValue("FILES", item, value));
        EXPECT_EQ(value, expected);
    }
}

TEST_P(IniFileReaderTest, IntegerForms)
{
    const std::pair<const char*, int32_t> cases[] = {
        {"Word", 70000}, {"Minus", -1},          {"Count", 12},         {"NoDigits", 0},
        {"Huge", INT32_MAX}, {"Tiny", INT32_MIN}, {"IterationRate", 20},
    };
    for (const auto& [item, expected] : cases) {
        SCOPED_TRACE(item);
        int32_t value = 0;
        ASSERT_TRUE(reader.LookForValue(item[0] == 'I' ? "OPTIONS" : "FILES", item, value));
        EXPECT_EQ(value, expected);
    }
    uint16_t word = 0;
    ASSERT_TRUE(reader.LookForValue("FILES", "Word", word));
    EXPECT_EQ(word, 4464);
    unsigned long wide = 0;
    ASSERT_TRUE(reader.LookForValue("FILES", "Minus", wide));
    EXPECT_EQ(wide, 4294967295UL);
    ASSERT_TRUE(reader.LookForValue("FILES", "Huge", wide));
    EXPECT_EQ(wide, 2147483647UL);
}

TEST_P(IniFileReaderTest, FloatingForms)
{
    double value = 0.0;
    ASSERT_TRUE(reader.LookForValue("FILES", "Ratio", value));
    EXPECT_EQ(value, 1.25);
    ASSERT_TRUE(reader.LookForValue("FILES", "NoDigits", value));
    EXPECT_EQ(value, 0.0);
    ASSERT_TRUE(reader.LookForValue("FILES", "Wide", value));
    EXPECT_EQ(value, HUGE_VAL);
    ASSERT_TRUE(reader.LookForValue("FILES", "Narrow", value));
    EXPECT_EQ(value, 0.0);
    float single = 0.0f;
    ASSERT_TRUE(reader.LookForValue("FILES", "Ratio", single));
    EXPECT_EQ(single, 1.25f);
    ASSERT_TRUE(reader.LookForValue("FILES", "Single", single));
    EXPECT_EQ(single, HUGE_VALF);
}

TEST_P(IniFileReaderTest, LookForItemMatchesABareWord)
{
    EXPECT_TRUE(reader.LookForItem("FILES", "FULL_UPDATE"));
    EXPECT_FALSE(reader.LookForItem("FILES", "Flag1"));
    EXPECT_FALSE(reader.LookForItem("NOWHERE", "FULL_UPDATE"));
}

INSTANTIATE_TEST_SUITE_P(LineEnds, IniFileReaderTest, ::testing::Values(LineEnds::Lf, LineEnds::Crlf),
                         [](const auto& info) { return LineEndsName(info.param); });

TEST(IniFileReader, MissingFileFailsToOpenAndEveryLookupFailsWithTheKeyError)
{
    TempFolder folder;
    const std::string path = folder.Path("Missing.ini");
    Ini_File_Reader reader;
    EXPECT_FALSE(reader.OpenFile(path));
    EXPECT_EQ(reader.GetFullError(), "SettingsFileClass::OpenFileForReading\nNo such file or directory\n" + path);
    double value = 0.0;
    EXPECT_FALSE(reader.LookForValue("FILES", "Ratio", value));
    EXPECT_EQ(reader.GetFullError(), "Ini_File_Reader::LookForValue\nDid not find Key [FILES]\nin file \n" + path);
}

TEST(IniFileReader, EmptyNameIsRefused)
{
    Ini_File_Reader reader;
    EXPECT_FALSE(reader.OpenFile(""));
    EXPECT_STREQ(reader.GetErrorText(), "Ini_File_Reader::OpenFile\nIni_File_Reader::OpenFile - File Name Given was NULL");
    int32_t value = 0;
    EXPECT_FALSE(reader.LookForValue("FILES", "X", value));
}

TEST(IniFileReader, EdgeFiles)
{
    TempFolder folder;
    // Lines are cut to 1023 characters: a longer value comes back cut, and the rest of its line
    // is not read as a line of its own.
    const std::string longLine = "Long = " + std::string(2000, 'x') + "\nNext = 1\n";
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"[FILES]", ""},
        {"[FILES]\nLast = end", "end"},
        {"[FILES]\n" + longLine, std::string(1023 - 7, 'x')},
    };
    for (const auto& [content, expected] : cases) {
        SCOPED_TRACE(content.substr(0, 20));
        Ini_File_Reader reader;
        ASSERT_TRUE(reader.OpenFile(folder.Write("Edge.ini", content)));
        char value[Ini_File_Reader::kValueSize] = "";
        const char* item = expected == "end" ? "Last" : "Long";
        EXPECT_EQ(reader.LookForValue("FILES", item, value), !expected.empty());
        EXPECT_EQ(value, expected);
    }
    Ini_File_Reader reader;
    ASSERT_TRUE(reader.OpenFile(folder.Write("Edge.ini", "[FILES]\n" + longLine)));
    int32_t next = 0;
    EXPECT_TRUE(reader.LookForValue("FILES", "Next", next));
    EXPECT_EQ(next, 1);
}
// The file is read once and looked up from memory: every first-match rule of the line-by-line
// search still holds.
TEST(IniFileReader, FirstMatchRulesHoldForEveryLookup)
{
    using namespace std::string_literals;
    const std::string twice = "[A]\nX = 1\n[B]\nY = 2\n[A]\nX = 3\nZ = 4\n";
    const std::string valueHoldsKey = "[A]\nX = see [B]\n[B]\nY = 1\n";
    const std::string bracketedName = "[A]\nK[1] = 5\nM = 6\n";
    // A line is read in pieces of 5119 characters: the rest of a longer one is read as a line.
    const std::string split = "[A]\nP = " + std::string(5115, 'x') + "R = 7\n";
    struct Case {
        std::string content;
        const char* key;
        const char* item;
        const char* expected;  // null: not found
    };
    const Case cases[] = {
        {twice, "A", "X", "1"},
        {twice, "A", "Z", nullptr},  // only under the second [A]
        {twice, "B", "Y", "2"},
        {"[A]\nX = 1\nX = 2\n", "A", "X", "1"},
        {"[A]\n\t X\tY  = v w\t\n", "A", "XY", "v w "},
        {"[A]\n\t X\tY  = v w\t\n", "A", "X Y", nullptr},
        {valueHoldsKey, "A", "X", "see [B]"},
        {valueHoldsKey, "B", "Y", nullptr},  // [B] is first in the value; the next "[" line ends it
        {bracketedName, "A", "K[1]", "5"},
        {bracketedName, "A", "M", nullptr},
        {"[A]\n = empty\n", "A", "", "empty"},
        {"[A]\nX = 1\0junk\nY = 2\n"s, "A", "X", "1"},
        {"[A]\nX = 1\0junk\nY = 2\n"s, "A", "Y", "2"},
        {split, "A", "R", "7"},
    };
    TempFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + "/" + c.item + " in " + c.content.substr(0, 30));
        Ini_File_Reader reader;
        ASSERT_TRUE(reader.OpenFile(folder.Write("Rules.ini", c.content)));
        char value[Ini_File_Reader::kValueSize] = "unchanged";
        EXPECT_EQ(reader.LookForValue(c.key, c.item, value), c.expected != nullptr);
        EXPECT_STREQ(value, c.expected != nullptr ? c.expected : "unchanged");
    }
}

TEST(IniFileReader, SeesTheFileRewrittenBetweenLookups)
{
    TempFolder folder;
    const std::string path = folder.Write("Changing.ini", "[A]\nX = 1\n");
    Ini_File_Reader reader;
    ASSERT_TRUE(reader.OpenFile(path));
    auto text = [&reader](const char* item) {
        char value[Ini_File_Reader::kValueSize] = "missing";
        reader.LookForValue("A", item, value);
        return std::string(value);
    };
    EXPECT_EQ(text("X"), "1");
    {
        SettingsFileClass file(path, SettingsFileClass::kWrite);
        file.WriteToSettingsFile("[A]\nX = 22\n");
    }
    EXPECT_EQ(text("X"), "22");
    {
        SettingsFileClass file(path, SettingsFileClass::kAppend);
        file.WriteIntEntry("Y", 3);
    }
    EXPECT_EQ(text("Y"), "3");
    // The same size again: the file's times tell the change, and those of two writes within one
    // tick of the system's clock can be alike, so this one is moved on by hand.
    const auto before = std::filesystem::last_write_time(path);
    {
        SettingsFileClass file(path, SettingsFileClass::kWrite);
        file.WriteToSettingsFile("[A]\nX = 44\nY = 5\n");
    }
    std::filesystem::last_write_time(path, before + std::chrono::seconds(10));
    EXPECT_EQ(text("X"), "44");
    EXPECT_EQ(text("Y"), "5");
}

TEST(IniFileReader, FilesBeyondTheIndexBoundsFailWithTheirOwnError)
{
    const std::string head = "[A]\nX = 1\n";
    const std::string fullLine = std::string(SettingsFileClass::kLineSize - 1, 'x') + "\n";
    std::string manyBytes = head;
    while (manyBytes.size() <= static_cast<size_t>(CIniFileIndex::kMaxBytes)) {
        manyBytes += fullLine;
    }
    const std::pair<std::string, bool> cases[] = {
        {head + std::string(CIniFileIndex::kMaxLines - 2, '\n'), true},
        {head + std::string(CIniFileIndex::kMaxLines - 1, '\n'), false},
        {manyBytes, false},
    };
    TempFolder folder;
    for (const auto& [content, indexed] : cases) {
        SCOPED_TRACE(content.size());
        const std::string path = folder.Write("Large.ini", content);
        Ini_File_Reader reader;
        ASSERT_TRUE(reader.OpenFile(path));
        int32_t value = 0;
        EXPECT_EQ(reader.LookForValue("A", "X", value), indexed);
        EXPECT_EQ(value, indexed ? 1 : 0);
        if (!indexed) {
            EXPECT_EQ(reader.GetFullError(), "Ini_File_Reader::LookForValue\nFile is larger than 4194304 bytes or 65536 "
                                             "lines\nin file \n" +
                                                 path);
            // Cut back below the bounds, the same reader finds the item again.
            folder.Write("Large.ini", head);
            EXPECT_TRUE(reader.LookForValue("A", "X", value));
        }
    }
}
} // namespace
