/*
 * Checks QuindleIf, which passes start-up progress to a separate banner program through a block of
 * the heap record and starts that program. The setters write texts, flags and a percentage at
 * fixed offsets, and do nothing without a record. StartBanner clears the flags and the percentage,
 * then starts the program and returns without waiting for it. To observe this the tests run a
 * shell script as the banner, and the two sides signal each other through files in a temporary
 * folder.
 */
#include "base/startup/QuindleIf.h"

#include "StartUpTest.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

namespace {
// The block is packed: 50 bytes of item text end at 3858, 1024 bytes of message end at 4882, where
// three one-byte flags follow. The percentage is a four-byte integer at the next multiple of four.
constexpr uint32_t kItemText = 3808;
constexpr uint32_t kMessageText = 3858;
constexpr uint32_t kDone = 4882;
constexpr uint32_t kWarning = 4883;
constexpr uint32_t kError = 4884;
constexpr uint32_t kPercent = 4888;

bool WaitFor(const std::string& path)
{
    // Polls for up to 400 * 25 ms = 10 seconds, since the banner runs in its own process and its
    // files appear at no fixed time.
    for (int i = 0; i < 400; ++i) {
        if (std::filesystem::exists(path)) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    return false;
}

class QuindleIfTest : public StartUpTest {
protected:
    // A stand-in banner that says it runs, then waits for the test's release before it ends, so
    // a StartBanner that waited for its program would be seen.
    std::string WriteBanner(const std::string& name)
    {
        // The script changes to its own folder first, so its marker files land where the test
        // looks. It gives up waiting after 200 rounds of 0.05 seconds, so a test that fails before
        // the release leaves no process behind for long.
        const std::string path = folder.Write(name,
                                              "#!/bin/sh\n"
                                              "cd \"$(dirname \"$0\")\"\n"
                                              ": > running\n"
                                              "n=0\n"
                                              "while [ ! -e release ] && [ $n -lt 200 ]; do sleep 0.05; n=$((n+1)); done\n"
                                              ": > finished\n");
        // The file needs the execute permission to be started as a program.
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
        return path;
    }

    TempFolder folder;
};

TEST_F(QuindleIfTest, WritesTheBannerBlockAtItsOffsetsWithoutPausing)
{
    QuindleIf banner(heap.Get());
    banner.SetLoadingText("QX-P-0026 v1.1");
    banner.SetMessageText("Unable to load Nav Data");
    // SetProgress replaces the value and AddProgress adds to it: 5 + 10 + 10 gives the 25 expected
    // below.
    banner.SetProgress(5);
    banner.AddProgress(10);
    banner.AddProgress(10);
    EXPECT_EQ(heap.Text(kItemText, 50), "QX-P-0026 v1.1");
    EXPECT_EQ(heap.Text(kMessageText, 1024), "Unable to load Nav Data");
    EXPECT_EQ(heap.At<int32_t>(kPercent), 25);

    banner.SetWarningFlag();
    EXPECT_EQ(heap.At<uint8_t>(kWarning), 1);
    EXPECT_EQ(heap.At<uint8_t>(kDone), 0);
    banner.SetDoneFlag();
    banner.SetErrorFlag();
    EXPECT_EQ(heap.At<uint8_t>(kDone), 1);
    EXPECT_EQ(heap.At<uint8_t>(kError), 1);
}

TEST_F(QuindleIfTest, LoadingTextIsCutToItsField)
{
    QuindleIf banner(heap.Get());
    banner.SetLoadingText(std::string(60, 'x').c_str());
    EXPECT_EQ(heap.Text(kItemText, 50), std::string(49, 'x'));
    EXPECT_EQ(heap.At<uint8_t>(kItemText + 49), 0);
    banner.SetMessageText(std::string(1100, 'm').c_str());
    EXPECT_EQ(heap.Text(kMessageText, 1024), std::string(1023, 'm'));
}

TEST_F(QuindleIfTest, NullRecordWritesNothingAndStillStartsTheBanner)
{
    QuindleIf banner(nullptr);
    banner.SetProgress(5);
    banner.AddProgress(5);
    banner.SetLoadingText("x");
    banner.SetMessageText("x");
    banner.SetDoneFlag();
    banner.SetWarningFlag();
    banner.SetErrorFlag();
    ASSERT_TRUE(banner.SetBannerProgram(WriteBanner("Quindle").c_str()));
    EXPECT_TRUE(banner.StartBanner()) << banner.GetErrorText();
    EXPECT_TRUE(WaitFor(folder.Path("running")));
    folder.Write("release", "");
    EXPECT_TRUE(WaitFor(folder.Path("finished")));
}

TEST_F(QuindleIfTest, StartBannerClearsTheOutcomeFirstAndStartsThatExactFileWithoutAShell)
{
    // Values of an earlier run are put in place first, so that the zeros checked later must come
    // from StartBanner.
    heap.Poke<uint8_t>(kDone, 1);
    heap.Poke<uint8_t>(kWarning, 1);
    heap.Poke<uint8_t>(kError, 1);
    heap.Poke<int32_t>(kPercent, 70);
    // A shell would split this name at its blanks and semicolon and run $(id); started directly,
    // it is just one file name.
    const std::string name = "my \"banner\"; touch injected $(id) 'x'";
    QuindleIf banner(heap.Get());
    ASSERT_TRUE(banner.SetBannerProgram(WriteBanner(name).c_str()));

    ASSERT_TRUE(banner.StartBanner()) << banner.GetErrorText();
    // Back at once: the banner is still waiting for its release.
    EXPECT_FALSE(std::filesystem::exists(folder.Path("finished")));
    EXPECT_EQ(heap.At<uint8_t>(kDone), 0);
    EXPECT_EQ(heap.At<uint8_t>(kWarning), 0);
    EXPECT_EQ(heap.At<uint8_t>(kError), 0);
    EXPECT_EQ(heap.At<int32_t>(kPercent), 0);

    EXPECT_TRUE(WaitFor(folder.Path("running")));
    folder.Write("release", "");
    // Waiting for the end keeps the temporary folder in place until the script has written its
    // last file.
    EXPECT_TRUE(WaitFor(folder.Path("finished")));
    EXPECT_FALSE(std::filesystem::exists(folder.Path("injected")));
}

TEST_F(QuindleIfTest, ABannerThatCannotStartIsReportedAndTheFlagsAreStillCleared)
{
    heap.Poke<uint8_t>(kDone, 1);
    QuindleIf banner(heap.Get());
    ASSERT_TRUE(banner.SetBannerProgram(folder.Path("no such banner").c_str()));
    EXPECT_FALSE(banner.StartBanner());
    EXPECT_NE(banner.GetFullError().find("QuindleIf::StartBanner"), std::string::npos);
    EXPECT_NE(banner.GetFullError().find("no such banner"), std::string::npos);
    // The flags are cleared even when the start fails, so a done flag from before cannot be taken
    // for this run's.
    EXPECT_EQ(heap.At<uint8_t>(kDone), 0);
}

TEST_F(QuindleIfTest, TheBannerDefaultsToQuindleInTheProgramsFolder)
{
    QuindleIf banner(heap.Get());
    const std::string expected = std::filesystem::canonical("/proc/self/exe").parent_path().string() + "/Quindle";
    EXPECT_EQ(std::string(banner.GetBannerProgram()), expected);
    EXPECT_FALSE(banner.SetBannerProgram(""));
    // A path of kPathSize characters leaves no room for the terminator. Like the empty path it is
    // refused, and the earlier path stays.
    EXPECT_FALSE(banner.SetBannerProgram(std::string(QuindleIf::kPathSize, 'p').c_str()));
    EXPECT_EQ(std::string(banner.GetBannerProgram()), expected);
}
} // namespace
