#include "base/files/SettingsFileClass.h"

#include "TextFileTest.h"

#include <gtest/gtest.h>

#include <string>

namespace {
TEST(SettingsFile, FailedOpenNamesTheModeReasonAndFile)
{
    TempFolder folder;
    const std::string missing = folder.Path("Missing.txt");
    const std::string noFolder = folder.Path("NoFolder/Out.txt");
    const std::pair<int32_t, std::string> cases[] = {
        {SettingsFileClass::kRead, "SettingsFileClass::OpenFileForReading\nNo such file or directory\n" + missing},
        {SettingsFileClass::kReadWrite, "SettingsFileClass::OpenFileForReadWrite\nNo such file or directory\n" + missing},
        {SettingsFileClass::kWrite, "SettingsFileClass::OpenFileForWriting\nNo such file or directory\n" + noFolder},
        {SettingsFileClass::kAppend, "SettingsFileClass::OpenFileForAppending\nNo such file or directory\n" + noFolder},
    };
    for (const auto& [mode, expected] : cases) {
        SCOPED_TRACE(mode);
        SettingsFileClass file(mode == SettingsFileClass::kWrite || mode == SettingsFileClass::kAppend ? noFolder : missing,
                               mode);
        EXPECT_FALSE(file.IsFileOpen());
        EXPECT_EQ(file.GetFullError(), expected);
    }
}

TEST(SettingsFile, EmptyNameOrUnknownModeStaysClosedWithoutError)
{
    TempFolder folder;
    const std::string path = folder.Write("Any.txt", "x\n");
    for (const auto& [name, mode] : {std::pair{std::string(), 0}, std::pair{path, 4}, std::pair{path, -1}}) {
        SettingsFileClass file(name, mode);
        EXPECT_FALSE(file.IsOpen());
        EXPECT_STREQ(file.GetErrorText(), "");
    }
}

TEST(SettingsFile, WritesEntriesAndLines)
{
    TempFolder folder;
    const std::string path = folder.Path("State.txt");
    {
        SettingsFileClass file(path, SettingsFileClass::kWrite);
        ASSERT_TRUE(file.IsOpen()) << file.GetErrorText();
        EXPECT_TRUE(file.WriteToSettingsFile("[COCKPIT]"));
        EXPECT_TRUE(file.WriteLineToSettingsFile(std::string()));
        EXPECT_TRUE(file.WriteBoolEntry("FULL", true));
        EXPECT_TRUE(file.WriteBoolEntry("HALF", false));
        EXPECT_TRUE(file.WriteIntEntry("Count", -12));
        EXPECT_TRUE(file.WriteDoubleEntry("Qnh", 1013.25));
        EXPECT_TRUE(file.PrintToSettingsFile("%s-%d", "A", 7));
        EXPECT_STREQ(file.GetFileName(), path.c_str());
    }
    const std::string written = "[COCKPIT]\nFULL = TRUE\nHALF = FALSE\nCount = -12\nQnh = 1013.250000\nA-7\n";
    EXPECT_EQ(ReadWholeFile(path), written);
    {
        SettingsFileClass file(path, SettingsFileClass::kAppend);
        EXPECT_TRUE(file.PrintToSettingsFile("%s", std::string(1500, 'p').c_str()));
    }
    // A formatted line is cut to its first 1024 characters.
    EXPECT_EQ(ReadWholeFile(path), written + std::string(1024, 'p') + "\n");
}

TEST(SettingsFile, ClosedFileRefusesReadsAndWrites)
{
    SettingsFileClass file;
    char line[16] = "kept";
    EXPECT_FALSE(file.ReadFromSettingsFile(line, sizeof(line)));
    EXPECT_STREQ(line, "");
    EXPECT_STREQ(file.GetErrorText(), "SettingsFileClass::ReadFromSettingsFile\nFile is not opened\n");
    EXPECT_FALSE(file.WriteLineToSettingsFile("x"));
    EXPECT_STREQ(file.GetErrorText(), "SettingsFileClass::ReadFromSettingsFile\nFile is not opened\n");
    EXPECT_FALSE(file.Rewind());
    EXPECT_TRUE(file.CloseSettingsFile());
}

// The text a write keeps in its buffer reaches the file only when it is closed: a close whose
// last write the system refused (a full disk; /dev/full refuses every write) is a failed write,
// or a file cut short would count as saved.
TEST(SettingsFile, CloseFailsWhenTheBufferedTextCannotBeWritten)
{
    SettingsFileClass file("/dev/full", SettingsFileClass::kWrite);
    ASSERT_TRUE(file.IsOpen()) << file.GetErrorText();
    EXPECT_TRUE(file.WriteLineToSettingsFile("Name=LON|Index=12"));
    EXPECT_FALSE(file.CloseSettingsFile());
    EXPECT_FALSE(file.IsOpen());
    EXPECT_STREQ(file.GetErrorText(), "SettingsFileClass::CloseSettingsFile\nNo space left on device\n/dev/full");
}

class SettingsFileReadTest : public TextFileTest {};

TEST_P(SettingsFileReadTest, ReadsLinesAndEmptiesTheDestinationAtTheEnd)
{
    const std::string path = WriteText("In.txt", "first\nsecond line\nlast");
    SettingsFileClass file(path.c_str(), SettingsFileClass::kRead);
    ASSERT_TRUE(file.IsOpen());
    char line[8];
    EXPECT_TRUE(file.ReadFromSettingsFile(line, sizeof(line)));
    EXPECT_STREQ(line, "first\n");
    // Cut to the destination; the rest of the line is dropped.
    EXPECT_TRUE(file.ReadFromSettingsFile(line, sizeof(line)));
    EXPECT_STREQ(line, "second ");
    EXPECT_TRUE(file.ReadFromSettingsFile(line, sizeof(line)));
    EXPECT_STREQ(line, "last");
    EXPECT_FALSE(file.ReadFromSettingsFile(line, sizeof(line)));
    EXPECT_STREQ(line, "");
    EXPECT_EQ(file.GetFullError(), "SettingsFileClass::ReadFromSettingsFile\nNULL read from file\n" + path);

    ASSERT_TRUE(file.Rewind());
    std::string text = "kept";
    EXPECT_TRUE(file.ReadFromSettingsFile(text));
    EXPECT_EQ(text, "first\n");
}

TEST_P(SettingsFileReadTest, DirectReadsLeaveTheRestForTheNextRead)
{
    const std::string path = WriteText("In.txt", "abcdefgh\n" + std::string(1500, 'z') + "\n");
    SettingsFileClass file(path, SettingsFileClass::kRead);
    char shortLine[4];
    EXPECT_TRUE(file.ReadFromSettingsFile(shortLine, sizeof(shortLine), SettingsFileClass::kDirect));
    EXPECT_STREQ(shortLine, "abc");
    EXPECT_TRUE(file.ReadFromSettingsFile(shortLine, sizeof(shortLine), SettingsFileClass::kDirect));
    EXPECT_STREQ(shortLine, "def");
    char line[1024];
    EXPECT_TRUE(file.ReadFromSettingsFile(line));
    EXPECT_STREQ(line, "gh\n");
    EXPECT_TRUE(file.ReadFromSettingsFile(line));
    EXPECT_EQ(std::string(line), std::string(1023, 'z'));
    EXPECT_TRUE(file.ReadFromSettingsFile(line));
    EXPECT_EQ(std::string(line), std::string(477, 'z') + "\n");
    EXPECT_FALSE(file.ReadFromSettingsFile(line));
    EXPECT_EQ(std::string(line), std::string(477, 'z') + "\n");
    std::string text = "kept";
    EXPECT_FALSE(file.ReadFromSettingsFile(text));
    EXPECT_EQ(text, "kept");
}

TEST_P(SettingsFileReadTest, ReadWriteModeUpdatesInPlace)
{
    const std::string path = WriteText("Rw.txt", "one\ntwo\n");
    {
        SettingsFileClass file(path, SettingsFileClass::kReadWrite);
        char line[16];
        ASSERT_TRUE(file.ReadFromSettingsFile(line, sizeof(line)));
        EXPECT_TRUE(file.WriteToSettingsFile("TW"));
        ASSERT_TRUE(file.Rewind());
        ASSERT_TRUE(file.ReadFromSettingsFile(line, sizeof(line)));
        EXPECT_STREQ(line, "one\n");
    }
    EXPECT_EQ(ReadWholeFile(path), WithLineEnds("one\n", GetParam()) + "TWo" + WithLineEnds("\n", GetParam()));
}

INSTANTIATE_TEST_SUITE_P(LineEnds, SettingsFileReadTest, ::testing::Values(LineEnds::Lf, LineEnds::Crlf),
                         [](const auto& info) { return LineEndsName(info.param); });

TEST(SettingsFile, OpensWindowsStyleNames)
{
    TempFolder folder;
    folder.Write("Data/Plandor.ini", "[FILES]\n");
    std::string windowsName = folder.Root() + "\\DATA\\plandor.INI";
    SettingsFileClass file(windowsName, SettingsFileClass::kRead);
    EXPECT_TRUE(file.IsOpen()) << file.GetErrorText();
}
} // namespace
