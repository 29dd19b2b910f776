/*
 * Checks that helper programs are looked for in the folder of the running program, and that a
 * failed start reports what was tried and why.
 */
#include "base/startup/ProgramStart.h"
#include "base/startup/QX_ShellOpenFile.h"
#include "base/startup/ViewInitialise.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {
std::string OwnFolder()
{
    return std::filesystem::canonical("/proc/self/exe").parent_path().string();
}

TEST(ProgramStartTest, ProgramsOfTheOwnFolderAreNamedThere)
{
    char path[1024];
    ASSERT_TRUE(ProgramInOwnFolder("Quindle", path, sizeof(path)));
    EXPECT_EQ(std::string(path), OwnFolder() + "/Quindle");

    // The buffer starts with text so that the result shows it is emptied, not filled with a cut
    // path.
    char small[4] = "abc";
    EXPECT_FALSE(ProgramInOwnFolder("Quindle", small, sizeof(small)));
    EXPECT_STREQ(small, "");
}

TEST(ProgramStartTest, AViewerThatIsNotThereFailsWithItsTexts)
{
    ASSERT_FALSE(std::filesystem::exists(OwnFolder() + "/Startscope"));
    QX_ShellOpenFile help;
    EXPECT_FALSE(help.ShowHelpFile());
    const std::string& error = help.GetFullError();
    // The report's first line names the failing method and its last line the program; the system's
    // reason is in the text too.
    EXPECT_EQ(error.substr(0, error.find('\n')), "QX_ShellOpenFile::ShowHelpFile");
    EXPECT_NE(error.find("No such file or directory"), std::string::npos);
    EXPECT_EQ(error.substr(error.rfind('\n') + 1), "Startscope");

    ViewInitialise viewer;
    EXPECT_FALSE(viewer.StartViewer());
    EXPECT_NE(viewer.GetFullError().find(OwnFolder() + "/Startscope"), std::string::npos);
}
} // namespace
