// What the program ini reader says in words on standard error, beside the texts it leaves in the
// start-up record: the file and the entry that failed, every warning box, an entry outside its
// range, and a file beyond what the reader holds.
#include "base/startup/CIniRead.h"

#include "IniFileTest.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class CIniReadReportTest : public IniFileTest {
protected:
    CIniReadReportTest() { MarkFields(); }
    // Reads the file with the front end's flags; standard error of the read into errors.
    bool Read(const std::string& path)
    {
        CIniRead reader(heap.Get(), path);
        testing::internal::CaptureStderr();
        const bool read = reader.ReadIniFile(0x5);
        errors = testing::internal::GetCapturedStderr();
        problem = reader.GetProblemText();
        return read;
    }
    bool Said(const std::string& text) const { return errors.find(text) != std::string::npos; }

    std::string errors;
    std::string problem;
};

TEST_F(CIniReadReportTest, AMissingEntryWithoutABoxIsNamedWithItsFile)
{
    const std::string path = WriteIni({"Airways"});
    ASSERT_TRUE(Read(path));
    EXPECT_TRUE(Said(path + ": Tag >Airways< not found under Title >FILES<")) << errors;
    EXPECT_TRUE(Said("the program goes on without it")) << errors;
}

TEST_F(CIniReadReportTest, EveryWarningBoxIsAlsoALineInWords)
{
    const std::string path = WriteIni({"HelpFile", "IterationRate"});
    ASSERT_TRUE(Read(path));
    EXPECT_EQ(Boxes(), 2u);
    EXPECT_TRUE(Said(path + ": warning: help file not identified in the Ini file")) << errors;
    EXPECT_TRUE(Said(path + ": warning: Iteration rate no specified")) << errors;
}

// The warning gives the value as written, however long, and the rate the program then runs at.
TEST_F(CIniReadReportTest, AnIterationRateNoLoopCanRunIsNotGivenAndSaysSo)
{
    const struct {
        const char* value;
        uint32_t rate;
        bool warned;
    } cases[] = {{"-2147483649", 0, true}, {"0", 0, true},    {"1001", 0, true}, {"99999999999", 0, true},
                 {"nan", 0, true},         {"1", 1, false},   {"1000", 1000, false}, {"1e308", 0, true},
                 {"20fps", 0, true},       {"2.5", 0, true},  {"+20", 20, false}};
    for (const auto& c : cases) {
        heap.Poke<uint32_t>(kIterationRate, 99);
        ASSERT_TRUE(Read(WriteIni({}, {{"IterationRate", c.value}}))) << c.value;
        EXPECT_EQ(heap.At<uint32_t>(kIterationRate), c.rate) << c.value;
        EXPECT_EQ(Said(std::string("holds >") + c.value + "<, outside 1 to 1000 frames a second: none is given (0) and "
                       "the program runs at 1 frames a second"),
                  c.warned)
            << c.value << errors;
    }
    // A program that runs at a rate of its own when none is given says that rate.
    CIniRead reader(heap.Get(), WriteIni({}, {{"IterationRate", "-2147483649"}}));
    reader.SetOwnFrameRate(20);
    testing::internal::CaptureStderr();
    ASSERT_TRUE(reader.ReadIniFile(0x5));
    errors = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(Said("holds >-2147483649<, outside 1 to 1000 frames a second: none is given (0) and the program runs "
                     "at 20 frames a second"))
        << errors;
}

// A font size outside what a display draws (1 to 1000 tenths of a point) takes the word's nominal
// size, the id of the font made from it (213 for LargeFont, 240 for TapeFont), and is said with
// the value as written.
TEST_F(CIniReadReportTest, AFontSizeNoDisplayCanDrawTakesItsNominalSizeAndSaysSo)
{
    const struct {
        const char* value;
        int32_t size;
    } cases[] = {{"2147483647", 0}, {"12345678901", 0}, {"0", 0},     {"-90", 0},  {"1001", 0},  {"nan", 0},
                 {"9.5", 0},        {"big", 0},         {"1e3", 0},   {"1", 1},    {"1000", 1000}, {"90", 90},
                 {"+120", 120},     {"000000012345", 12}};  // the number is read from the first nine characters
    const struct {
        const char* key;
        int word;
        int32_t nominal;
    } fonts[] = {{"LargeFont", 0, 213}, {"SmallFont", 1, 160},    {"EcamFont", 2, 200},    {"TitleFont", 3, 266},
                 {"FmcLargeFont", 4, 193}, {"FmcSmallFont", 5, 140}, {"TapeFont", 6, 240}};
    for (const auto& font : fonts) {
        for (const auto& c : cases) {
            ASSERT_TRUE(Read(WriteIni({}, {{font.key, c.value}}))) << font.key << " " << c.value;
            const bool refused = c.size == 0;
            EXPECT_EQ(heap.At<int32_t>(kFontSizes + 4 * font.word), refused ? font.nominal : c.size)
                << font.key << " " << c.value;
            EXPECT_EQ(Said(std::string("Tag >") + font.key + "< under Title >OPTIONS< holds >" + c.value +
                           "<, outside 1 to 1000 tenths of a point: its nominal size " + std::to_string(font.nominal) +
                           " is used"),
                      refused)
                << font.key << " " << c.value << errors;
        }
    }
}

TEST_F(CIniReadReportTest, AFileBeyondTheIndexBoundsSaysSo)
{
    std::string text = "[DIRECTORY_PATHS]\n";
    text.append(70000, '\n');
    const std::string path = folder.Write("Large.ini", text);
    EXPECT_FALSE(Read(path));
    // The caller names the file with this problem text (the front end on standard error).
    EXPECT_NE(problem.find("the file holds more than 4194304 bytes or 65536 lines"), std::string::npos) << problem;
}

} // namespace
