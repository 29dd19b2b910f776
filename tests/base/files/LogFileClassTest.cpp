#include "base/files/LogFileClass.h"

#include "TextFileTest.h"

#include <gtest/gtest.h>

#include <string>

namespace {
const std::string kBanner = "//////////////////////////// OPENING LOG FILE /////////////////////////////\n";

// The log is process-wide: every test starts and ends with it closed and disabled.
class LogFileTest : public ::testing::Test {
protected:
    void SetUp() override { LogFileClass::Reset(); }
    void TearDown() override { LogFileClass::Reset(); }

    // The log's contents once it has been closed (closing flushes it).
    std::string CloseAndRead(LogFileClass& owner)
    {
        EXPECT_TRUE(owner.CloseLogFile());
        return ReadWholeFile(path);
    }

    TempFolder folder;
    std::string path = folder.Path("Plandor.log");
};

TEST_F(LogFileTest, BannerWhenEnabledBeforeTheFileIsCreated)
{
    LogFileClass::EnableLogging(true);
    LogFileClass log(path.c_str());
    ASSERT_TRUE(LogFileClass::IsLogOpen()) << log.GetErrorText();
    EXPECT_STREQ(LogFileClass::GetLogFileName(), path.c_str());
    EXPECT_TRUE(log.Log("%d", 5));
    const std::string text = CloseAndRead(log);
    // The time line in the C library's form, e.g. "Wed Dec 16 16:43:34 2026\n".
    const size_t timeStart = kBanner.size() + 1;
    const std::string time = text.substr(timeStart, 25);
    EXPECT_EQ(time.substr(13, 1) + time.substr(16, 1) + time.substr(24), "::\n") << time;
    EXPECT_EQ(text.substr(0, timeStart) + text.substr(timeStart + time.size()),
              kBanner + "\n" + "\n\n" + kBanner + "\n5\n");
}

TEST_F(LogFileTest, NoBannerAndNoLinesWhileDisabled)
{
    LogFileClass log;
    ASSERT_TRUE(log.OpenLogFile(path.c_str()));
    EXPECT_FALSE(log.Log("%d", 5));
    EXPECT_FALSE(log.Write("line"));
    LogFileClass::EnableLogging(true);
    EXPECT_TRUE(log.Write("line"));
    EXPECT_EQ(CloseAndRead(log), "line\n");
}

TEST_F(LogFileTest, NothingIsWrittenBeforeALogIsOpen)
{
    LogFileClass::EnableLogging(true);
    LogFileClass log;
    EXPECT_FALSE(log.Log("x"));
    EXPECT_FALSE(log.OpenLogFile());
    // Ids are not used up while there is no log.
    EXPECT_FALSE(log.LogOnce("once"));
    ASSERT_TRUE(log.OpenLogFile(path.c_str()));
    LogFileClass::Reset();
    ASSERT_TRUE(log.OpenLogFile(path.c_str()));
    LogFileClass::EnableLogging(true);
    EXPECT_TRUE(log.LogOnce("once"));
    EXPECT_EQ(CloseAndRead(log), "once\n");
}

TEST_F(LogFileTest, WritesEachFormOfText)
{
    LogFileClass log(path.c_str());
    LogFileClass::EnableLogging(true);
    EXPECT_TRUE(log.WriteRaw("raw "));
    EXPECT_TRUE(log.WriteChars("chars", 3));
    EXPECT_TRUE(log.WriteChars("ab", 99));
    EXPECT_TRUE(log.Write(""));
    EXPECT_TRUE(log.LogLine("first %s\nsecond", "half"));
    EXPECT_TRUE(log.WriteString(std::string(1500, 's')));
    EXPECT_TRUE(log.Log("%s", std::string(1500, 'f').c_str()));
    EXPECT_EQ(CloseAndRead(log),
              "raw chaab\nfirst half\n" + std::string(1023, 's') + "\n" + std::string(1024, 'f') + "\n");
}

TEST_F(LogFileTest, MessagesWithAnIdAreWrittenOncePerObject)
{
    LogFileClass log(path.c_str());
    LogFileClass other;
    LogFileClass::EnableLogging(true);
    EXPECT_TRUE(log.LogOnce("Unable to get %s", "Hold"));
    EXPECT_FALSE(log.LogOnce("Unable to get %s", "Hold"));
    // "ab" and "ba" add up to the same sum, so they are the same message.
    EXPECT_TRUE(log.LogOnce("ab"));
    EXPECT_FALSE(log.LogOnce("ba"));
    EXPECT_TRUE(other.LogOnce("ba"));
    EXPECT_TRUE(log.WriteOnce(std::string("id 7"), 7));
    EXPECT_FALSE(log.WriteOnce("id 7 again", 7));
    EXPECT_EQ(CloseAndRead(log), "Unable to get Hold\nab\nba\nid 7\n");
}

TEST_F(LogFileTest, PastFiftyIdsEachNewIdWritesTheOverflowLineAndItsMessage)
{
    LogFileClass log(path.c_str());
    LogFileClass::EnableLogging(true);
    for (uint32_t id = 0; id < 50; ++id) {
        ASSERT_FALSE(log.HasBeenWritten(id));
    }
    EXPECT_TRUE(log.HasBeenWritten(49));
    EXPECT_TRUE(log.WriteOnce("fifty-first", 50));
    EXPECT_TRUE(log.WriteOnce("fifty-first again", 50));
    const std::string overflow = "LogFileClass::HasBeenWritten->Exceeded Number of unique Errors\n";
    EXPECT_EQ(CloseAndRead(log), overflow + "fifty-first\n" + overflow + "fifty-first again\n");
}

TEST_F(LogFileTest, OneLogAtATimeClosedOnlyByItsOpener)
{
    LogFileClass owner(path.c_str());
    LogFileClass::EnableLogging(true);
    LogFileClass second(folder.Path("Second.log").c_str());
    EXPECT_STREQ(LogFileClass::GetLogFileName(), path.c_str());
    EXPECT_FALSE(second.CloseLogFile());
    EXPECT_TRUE(LogFileClass::IsLogOpen());
    EXPECT_TRUE(second.Write("through the other object"));
    EXPECT_EQ(CloseAndRead(owner), "through the other object\n");
    EXPECT_FALSE(LogFileClass::IsLogOpen());
    EXPECT_FALSE(owner.CloseLogFile());

    // The file outlives the object that opened it.
    {
        LogFileClass gone(folder.Path("Second.log").c_str());
    }
    EXPECT_TRUE(LogFileClass::IsLogOpen());
    EXPECT_TRUE(owner.Write("still open"));
}

TEST_F(LogFileTest, FailedCreateNamesTheOpenAndTheFile)
{
    const std::string missing = folder.Path("NoFolder/Plandor.log");
    LogFileClass log(missing.c_str());
    EXPECT_FALSE(LogFileClass::IsLogOpen());
    EXPECT_EQ(log.GetFullError(), "InputFileClass::OpenInputFile\nNo such file or directory\n" + missing);
    EXPECT_FALSE(log.CloseLogFile());
}
} // namespace
