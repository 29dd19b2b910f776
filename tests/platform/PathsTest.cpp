#include "platform/Paths.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

TEST(Paths, BackslashesAndCaseResolve)
{
    TempFolder folder;
    folder.Write("Data/Navaids/qztvor.dat", "x");
    char out[1024];
    const std::string asWritten = folder.Root() + "\\DATA\\navaids\\QZTVOR.DAT";
    ASSERT_TRUE(plat::ResolvePath(asWritten.c_str(), out, sizeof(out)));
    EXPECT_EQ(std::string(out), folder.Root() + "/Data/Navaids/qztvor.dat");
    EXPECT_TRUE(plat::PathExists(asWritten.c_str()));
    FILE* f = plat::OpenFile(asWritten.c_str(), "r");
    ASSERT_NE(f, nullptr);
    fclose(f);
}

TEST(Paths, MissingComponentKeepsTheRestAsWritten)
{
    TempFolder folder;
    folder.Write("Data/a.txt", "x");
    char out[1024];
    const std::string asWritten = folder.Root() + "/data/Nope/New.txt";
    ASSERT_TRUE(plat::ResolvePath(asWritten.c_str(), out, sizeof(out)));
    EXPECT_EQ(std::string(out), folder.Root() + "/Data/Nope/New.txt");
    EXPECT_FALSE(plat::PathExists(asWritten.c_str()));
    // A new file in a folder written in another case is created in the real folder.
    FILE* f = plat::OpenFile((folder.Root() + "\\DATA\\b.txt").c_str(), "w");
    ASSERT_NE(f, nullptr);
    fclose(f);
    EXPECT_TRUE(plat::PathExists((folder.Root() + "/Data/b.txt").c_str()));
}

TEST(Paths, ResultThatDoesNotFitIsRefused)
{
    char out[8];
    EXPECT_FALSE(plat::ResolvePath("/tmp/abcdefgh", out, sizeof(out)));
    EXPECT_STREQ(out, "");
    EXPECT_TRUE(plat::ResolvePath("/a/b", out, sizeof(out)));
}

TEST(Paths, ProgramFolderHasNoTrailingSlash)
{
    char out[1024];
    ASSERT_TRUE(plat::GetProgramFolder(out, sizeof(out)));
    EXPECT_NE(out[strlen(out) - 1], '/');
    EXPECT_TRUE(plat::PathExists(out));
    char tiny[2];
    EXPECT_FALSE(plat::GetProgramFolder(tiny, sizeof(tiny)));
}

TEST(Paths, CarriageReturnBeforeNewlineIsDropped)
{
    struct Case { const char* in; const char* out; };
    for (const Case& c : {Case{"abc\r\n", "abc\n"}, Case{"abc\n", "abc\n"}, Case{"abc\r", "abc"}, Case{"", ""},
                          Case{"a\rb\n", "a\rb\n"}}) {
        char line[16];
        strcpy(line, c.in);
        EXPECT_STREQ(plat::StripCarriageReturn(line), c.out);
    }
}
