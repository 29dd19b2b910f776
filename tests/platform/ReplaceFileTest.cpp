#include "platform/ReplaceFile.h"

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

// A writer that puts text into the new file and says whether it succeeded.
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

TEST(ReplaceFile, KeepsTheOldFilesModeAndWritesBesideIt)
{
    TempFolder folder;
    for (const mode_t mode : {mode_t{0640}, mode_t{0600}, mode_t{0755}}) {
        const std::string path = folder.Write("Plan.flp", "old");
        ASSERT_EQ(chmod(path.c_str(), mode), 0);
        std::string seen;
        int error = -1;
        ASSERT_TRUE(plat::ReplaceFile(path.c_str(), Writer("new", true, &seen), error));
        EXPECT_EQ(error, 0);
        EXPECT_EQ(Contents(path), "new");
        EXPECT_EQ(ModeOf(path), mode);
        EXPECT_EQ(std::filesystem::path(seen).parent_path(), std::filesystem::path(path).parent_path());
        EXPECT_EQ(EntriesIn(folder.Root()), 1U);
    }
}

TEST(ReplaceFile, ANewFileTakesTheModeOfTheUmask)
{
    TempFolder folder;
    const mode_t before = umask(027);
    const std::string path = folder.Path("New.flp");
    int error = -1;
    const bool replaced = plat::ReplaceFile(path.c_str(), Writer("new", true), error);
    umask(before);
    ASSERT_TRUE(replaced);
    EXPECT_EQ(Contents(path), "new");
    EXPECT_EQ(ModeOf(path), mode_t{0640});
}

TEST(ReplaceFile, AFailedWriteLeavesTheOldFileAndNothingBeside)
{
    TempFolder folder;
    const std::string path = folder.Write("Plan.flp", "old");
    int error = -1;
    EXPECT_FALSE(plat::ReplaceFile(path.c_str(), Writer("half", false), error));
    EXPECT_EQ(error, 0);
    EXPECT_EQ(Contents(path), "old");
    EXPECT_EQ(EntriesIn(folder.Root()), 1U);
}

TEST(ReplaceFile, SystemFailuresGiveTheirErrorNumber)
{
    TempFolder folder;
    bool called = false;
    const auto write = [&called](const char*) { return called = true; };
    int error = 0;
    // No folder to write beside: the writer is never called.
    EXPECT_FALSE(plat::ReplaceFile(folder.Path("Missing/Plan.flp").c_str(), write, error));
    EXPECT_EQ(error, ENOENT);
    EXPECT_FALSE(called);
    // A folder in the file's place: the rename fails and the new file is removed.
    std::filesystem::create_directories(folder.Path("Taken/Inside"));
    EXPECT_FALSE(plat::ReplaceFile(folder.Path("Taken").c_str(), write, error));
    EXPECT_TRUE(called);
    EXPECT_NE(error, 0);
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path("Taken")));
    EXPECT_EQ(EntriesIn(folder.Root()), 1U);
}
