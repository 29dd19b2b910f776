/*
 * Checks that the program's folder is found, here by the build folder the test program runs from,
 * and that a path is cut in place at its last backslash.
 */
#include "base/text/TextFunctions.h"

#include <gtest/gtest.h>

#include <string>

TEST(PathFunctions, ProgramDirectoryIsTheFolderOfTheTestProgram)
{
    char folder[1024];
    ASSERT_TRUE(GetProgramDirectory(folder, sizeof(folder)));
    const std::string text = folder;
    EXPECT_EQ(text.substr(text.size() - 11), "/tests/base");

    // Filled beforehand, to show that a failed call empties the buffer.
    char small[4] = "abc";
    EXPECT_FALSE(GetProgramDirectory(small, sizeof(small)));
    EXPECT_STREQ(small, "");
    EXPECT_FALSE(GetProgramDirectory(nullptr, 16));
}

TEST(PathFunctions, CutAtLastBackslash)
{
    char path[] = "C:\\Plandor\\Bin\\Plandor.exe";
    EXPECT_STREQ(CutAtLastBackslash(path), "C:\\Plandor\\Bin");
    char plain[] = "Plandor";
    EXPECT_STREQ(CutAtLastBackslash(plain), "Plandor");
    EXPECT_EQ(CutAtLastBackslash(nullptr), nullptr);
}
