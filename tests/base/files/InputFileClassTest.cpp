#include "base/files/InputFileClass.h"

#include "TextFileTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {
class InputFileTest : public TextFileTest {};

TEST_P(InputFileTest, CountsEveryReadIncludingTheOneThatFindsTheEnd)
{
    const std::pair<std::string, int32_t> cases[] = {
        {"", 1},
        {"one\ntwo\nthree\n", 4},
        {"one\ntwo", 3},
        {std::string(1500, 'x') + "\n", 3},
    };
    for (const auto& [content, expected] : cases) {
        SCOPED_TRACE(content.substr(0, 16));
        InputFileClass file;
        ASSERT_TRUE(file.OpenInputFile(WriteText("Lines.dat", content)));
        EXPECT_EQ(file.GetNumberOfLines(), expected);
        // The count leaves the file at its start.
        char line[1024] = "";
        EXPECT_EQ(file.ReadFromInputFile(line), !content.empty());
    }
}

TEST_P(InputFileTest, ReadsLinesAndKeepsTheBufferAtTheEnd)
{
    InputFileClass file(WriteText("Vor.dat", "ABC 113.10\n" + std::string(1500, 'y') + "\nlast"));
    ASSERT_TRUE(file.IsValid());
    char line[1024];
    ASSERT_TRUE(file.ReadFromInputFile(line));
    EXPECT_STREQ(line, "ABC 113.10\n");
    // A line longer than the buffer comes in pieces of 1023 characters.
    ASSERT_TRUE(file.ReadFromInputFile(line));
    EXPECT_EQ(std::string(line), std::string(1023, 'y'));
    std::string text;
    ASSERT_TRUE(file.ReadFromInputFile(text));
    EXPECT_EQ(text, std::string(477, 'y') + "\n");
    ASSERT_TRUE(file.ReadFromInputFile(line));
    EXPECT_STREQ(line, "last");
    EXPECT_FALSE(file.ReadFromInputFile(line));
    EXPECT_STREQ(line, "last");
    EXPECT_FALSE(file.ReadFromInputFile(text));
    EXPECT_EQ(text, std::string(477, 'y') + "\n");
    ASSERT_TRUE(file.Rewind());
    ASSERT_TRUE(file.ReadFromInputFile(line));
    EXPECT_STREQ(line, "ABC 113.10\n");
}

INSTANTIATE_TEST_SUITE_P(LineEnds, InputFileTest, ::testing::Values(LineEnds::Lf, LineEnds::Crlf),
                         [](const auto& info) { return LineEndsName(info.param); });

TEST(InputFile, MissingFileAndEmptyName)
{
    TempFolder folder;
    const std::string path = folder.Path("qztvor.dat");
    InputFileClass file;
    EXPECT_FALSE(file.OpenInputFile(path));
    EXPECT_FALSE(file.IsValid());
    EXPECT_EQ(file.GetFullError(), "InputFileClass::OpenInputFile\nNo such file or directory\n" + path);
    EXPECT_STREQ(file.GetFileName(), path.c_str());

    EXPECT_FALSE(file.OpenInputFile(std::string()));
    EXPECT_STREQ(file.GetErrorText(), "InputFileClass::OpenInputFile\nNo valid File name given :>\n");
    InputFileClass unnamed("");
    EXPECT_FALSE(unnamed.OpenInputFile());
    EXPECT_STREQ(unnamed.GetErrorText(), "InputFileClass::OpenInputFile\nNo valid File name given :>\n");
}

TEST(InputFile, ReadingOrCountingBeforeAnOpenFails)
{
    InputFileClass file;
    char line[1024] = "kept";
    EXPECT_FALSE(file.ReadFromInputFile(line));
    EXPECT_STREQ(line, "kept");
    EXPECT_STREQ(file.GetErrorText(), "InputFileClass::ReadFromInputFile\nTrying to read before file is opened\n");
    // Set once per object: a later error stays in place.
    file.SetErrorText("other");
    EXPECT_FALSE(file.ReadFromInputFile(line));
    EXPECT_STREQ(file.GetErrorText(), "other");

    EXPECT_EQ(file.GetNumberOfLines(), 0);
    EXPECT_STREQ(file.GetErrorText(), "InputFileClass::GetNumberOfLines\nFile not opened yet");
    EXPECT_FALSE(file.Rewind());
}

int CountOpenFiles()
{
    int count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        ++count;
    }
    return count;
}

TEST(InputFile, EachObjectClosesItsOwnFile)
{
    TempFolder folder;
    const std::string first = folder.Write("Apt.dat", "EGLL\n");
    const std::string second = folder.Write("Rwy.dat", "27L\n");
    const int before = CountOpenFiles();
    for (const std::string& path : {first, second}) {
        InputFileClass file;
        ASSERT_TRUE(file.OpenInputFile(path));
        EXPECT_EQ(CountOpenFiles(), before + 1);
    }
    EXPECT_EQ(CountOpenFiles(), before);

    // One reader going away leaves another reader's file open.
    InputFileClass reading(first);
    {
        InputFileClass other(second);
    }
    char line[1024];
    EXPECT_TRUE(reading.ReadFromInputFile(line));
    EXPECT_STREQ(line, "EGLL\n");
    reading.CloseInputFile();
    EXPECT_FALSE(reading.ReadFromInputFile(line));
    EXPECT_EQ(CountOpenFiles(), before);
}
} // namespace
