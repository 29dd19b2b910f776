#include "platform/FolderSearch.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

namespace {

std::map<std::string, bool> List(const std::string& path, size_t nameSize = 256)
{
    plat::FolderSearch search;
    std::map<std::string, bool> entries;
    if (!search.Open(path.c_str())) {
        return entries;
    }
    char name[256];
    bool isFolder = false;
    while (search.Next(name, nameSize, isFolder)) {
        entries[name] = isFolder;
    }
    return entries;
}

TEST(FolderSearch, ListsFilesAndFoldersWithoutDotEntries)
{
    TempFolder folder;
    folder.Write("Routes/a.flp", "");
    folder.Write("Routes/Sub/b.flp", "");
    std::filesystem::create_symlink(folder.Path("Routes/Sub"), folder.Path("Routes/link"));
    const std::map<std::string, bool> expected = {{"a.flp", false}, {"Sub", true}, {"link", true}};
    EXPECT_EQ(List(folder.Path("Routes")), expected);
    // Backslashes and another case find the same folder.
    EXPECT_EQ(List(folder.Root() + "\\ROUTES"), expected);
}

TEST(FolderSearch, NamesThatDoNotFitArePassedOver)
{
    TempFolder folder;
    folder.Write("f/short", "");
    folder.Write("f/a-much-longer-name", "");
    EXPECT_EQ(List(folder.Path("f"), 8), (std::map<std::string, bool>{{"short", false}}));
}

TEST(FolderSearch, OpenFailsForWhatIsNotAFolder)
{
    TempFolder folder;
    const std::string file = folder.Write("file.txt", "");
    plat::FolderSearch search;
    EXPECT_FALSE(search.Open(file.c_str()));
    EXPECT_FALSE(search.Open(folder.Path("missing").c_str()));
    EXPECT_FALSE(search.Open(""));
    EXPECT_FALSE(search.Open(nullptr));
    char name[16];
    bool isFolder = false;
    EXPECT_FALSE(search.Next(name, sizeof(name), isFolder));
}

} // namespace
