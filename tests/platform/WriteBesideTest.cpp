// The two writers built on WriteBeside: WriteNewFile never replaces a file, ReplaceFile replaces one
// only once the new text is written whole.
#include "platform/ReplaceFile.h"
#include "platform/WriteNewFile.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>

namespace {

std::string Contents(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

mode_t ModeOf(const std::string& path)
{
    struct stat info {};
    return stat(path.c_str(), &info) == 0 ? (info.st_mode & 07777) : 0;
}

size_t EntriesIn(const std::string& folder)
{
    size_t count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) {
        ++count;
    }
    return count;
}

// A writer that puts text into the new file and says whether it succeeded (false: the disk filled
// half way).
std::function<bool(const char*)> Writer(const std::string& text, bool succeeds, std::string* seen = nullptr)
{
    return [text, succeeds, seen](const char* newFile) {
        if (seen != nullptr) {
            *seen = newFile;
        }
        std::ofstream(newFile, std::ios::binary) << text;
        return succeeds;
    };
}

} // namespace

TEST(WriteNewFile, WritesBesideAndTakesTheModeOfTheUmask)
{
    TempFolder folder;
    for (const mode_t mask : {mode_t{022}, mode_t{027}, mode_t{077}}) {
        const mode_t before = umask(mask);
        const std::string path = folder.Path("New" + std::to_string(mask) + ".flp");
        std::string seen;
        int error = -1;
        const bool written = plat::WriteNewFile(path.c_str(), Writer("new", true, &seen), error);
        umask(before);
        ASSERT_TRUE(written);
        EXPECT_EQ(error, 0);
        EXPECT_EQ(Contents(path), "new");
        EXPECT_EQ(ModeOf(path), 0666 & ~mask);
        EXPECT_EQ(std::filesystem::path(seen).parent_path(), std::filesystem::path(path).parent_path());
        EXPECT_NE(seen, path);
    }
    EXPECT_EQ(EntriesIn(folder.Root()), 3U);
}

TEST(WriteNewFile, AFileThatHasTheNameIsNeverReplaced)
{
    TempFolder folder;
    const std::string path = folder.Write("EGLL_LFPG_RTE1.Flp", "company route");
    ASSERT_EQ(chmod(path.c_str(), 0640), 0);
    int error = 0;
    EXPECT_FALSE(plat::WriteNewFile(path.c_str(), Writer("saved plan", true), error));
    EXPECT_EQ(error, EEXIST);
    EXPECT_EQ(Contents(path), "company route");
    EXPECT_EQ(ModeOf(path), mode_t{0640});
    EXPECT_EQ(EntriesIn(folder.Root()), 1U);
}

TEST(WriteNewFile, AFailedWriteLeavesNothing)
{
    TempFolder folder;
    const std::string path = folder.Path("Plan.flp");
    int error = -1;
    EXPECT_FALSE(plat::WriteNewFile(path.c_str(), Writer("half", false), error));
    EXPECT_EQ(error, 0);
    EXPECT_EQ(EntriesIn(folder.Root()), 0U);
}

TEST(WriteNewFile, SystemFailuresGiveTheirErrorNumber)
{
    TempFolder folder;
    bool called = false;
    const auto write = [&called](const char*) { return called = true; };
    int error = 0;
    // No folder to write beside: the writer is never called.
    EXPECT_FALSE(plat::WriteNewFile(folder.Path("Missing/Plan.flp").c_str(), write, error));
    EXPECT_EQ(error, ENOENT);
    EXPECT_FALSE(called);
    // A folder in the file's place: the name is taken, the new file is removed.
    std::filesystem::create_directories(folder.Path("Taken/Inside"));
    EXPECT_FALSE(plat::WriteNewFile(folder.Path("Taken").c_str(), write, error));
    EXPECT_TRUE(called);
    EXPECT_EQ(error, EEXIST);
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path("Taken")));
    EXPECT_EQ(EntriesIn(folder.Root()), 1U);
}

// A good write takes the old file's place whole and keeps its mode; a new name gets the mode of
// the umask.
TEST(ReplaceFile, ReplacesTheOldFileWholeAndKeepsItsMode)
{
    TempFolder folder;
    const std::string path = folder.Write("plans.qxf", "the snapshot before, longer than the new one");
    ASSERT_EQ(chmod(path.c_str(), 0640), 0);
    int error = -1;
    ASSERT_TRUE(plat::ReplaceFile(path.c_str(), Writer("new", true), error));
    EXPECT_EQ(error, 0);
    EXPECT_EQ(Contents(path), "new");
    EXPECT_EQ(ModeOf(path), mode_t{0640});

    const mode_t before = umask(027);
    const std::string fresh = folder.Path("fresh.qxf");
    const bool written = plat::ReplaceFile(fresh.c_str(), Writer("fresh", true), error);
    umask(before);
    ASSERT_TRUE(written);
    EXPECT_EQ(Contents(fresh), "fresh");
    EXPECT_EQ(ModeOf(fresh), mode_t{0640});
    EXPECT_EQ(EntriesIn(folder.Root()), 2U);
}

// A write that fails half way leaves the old file as it was and nothing beside it.
TEST(ReplaceFile, AFailedWriteLeavesTheOldFileAsItWas)
{
    TempFolder folder;
    const std::string path = folder.Write("plans.qxf", "the snapshot before");
    int error = -1;
    EXPECT_FALSE(plat::ReplaceFile(path.c_str(), Writer("half", false), error));
    EXPECT_EQ(error, 0);
    EXPECT_EQ(Contents(path), "the snapshot before");
    EXPECT_EQ(EntriesIn(folder.Root()), 1U);
}

// A folder at the name is never replaced and the writer is not called; no folder to write beside
// gives the system's error number.
TEST(ReplaceFile, ANameThatIsNoRegularFileOrNoFolderIsRefused)
{
    TempFolder folder;
    bool called = false;
    const auto write = [&called](const char*) { return called = true; };
    std::filesystem::create_directories(folder.Path("Taken/Inside"));
    int error = 0;
    EXPECT_FALSE(plat::ReplaceFile(folder.Path("Taken").c_str(), write, error));
    EXPECT_EQ(error, EEXIST);
    EXPECT_FALSE(called);
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path("Taken/Inside")));
    EXPECT_FALSE(plat::ReplaceFile(folder.Path("Missing/plans.qxf").c_str(), write, error));
    EXPECT_EQ(error, ENOENT);
    EXPECT_FALSE(called);
    EXPECT_EQ(EntriesIn(folder.Root()), 1U);
}

// A symbolic link at the name is replaced by the file; the file it pointed to is left alone.
TEST(ReplaceFile, ALinkAtTheNameIsReplacedNotFollowed)
{
    TempFolder folder;
    const std::string target = folder.Write("elsewhere.qxf", "kept");
    const std::string path = folder.Path("plans.qxf");
    std::filesystem::create_symlink(target, path);
    int error = -1;
    ASSERT_TRUE(plat::ReplaceFile(path.c_str(), Writer("new", true), error));
    EXPECT_FALSE(std::filesystem::is_symlink(path));
    EXPECT_EQ(Contents(path), "new");
    EXPECT_EQ(Contents(target), "kept");
}
