// HISTORY WIND through the page manager: the winds it starts with, INSERT into the climb list,
// and the winds of the last descent handed on by the end-of-flight calls.
#include "fmgs/mcdu/WindKit.h"

#include "support/TempFolder.h"

#include <cstring>
#include <filesystem>

namespace {

using WindHistoryPageTest = WindKit;

TEST_F(WindHistoryPageTest, AfterConstructionThreeWindsShowAndInsertCopiesThemToTheClimbList)
{
    Show(McduPageId::WindHistoryPage);
    EXPECT_EQ(TitleLine(), "      HISTORY WIND      ");
    EXPECT_EQ(DataLine(0).substr(0, 14), "230^/020/FL050");
    EXPECT_EQ(DataLine(1).substr(0, 14), "235^/028/FL150");
    EXPECT_EQ(DataLine(2).substr(0, 14), "235^/033/FL250");
    EXPECT_FALSE(Screen().Data[0].LargeAt(0));
    EXPECT_EQ(DataLine(3), std::string(24, ' '));
    EXPECT_EQ(DataLine(5), "<CLIMB WIND      INSERT*");
    // The count is 2 although three winds are drawn, because the row whose index equals the count
    // is drawn too and shows its slot's wind when that is valid.
    EXPECT_EQ(record->WindCount[3], 2);

    const uint32_t changes = record->WindChangeCounter;
    Press(12);
    EXPECT_EQ(mcdu[0]->GetCurrentPageId(), McduPageId::WindClimbPage);
    // INSERT copies the whole list byte for byte and the count with it, so CLIMB WIND also shows
    // three winds and a blank fourth row. The change counter does not move, unlike after a typed
    // wind.
    EXPECT_EQ(std::memcmp(record->WindLists[0], record->WindLists[3], sizeof(record->WindLists[0])), 0);
    EXPECT_EQ(record->WindCount[0], 2);
    EXPECT_EQ(record->WindChangeCounter, changes);
    Idle();
    EXPECT_EQ(DataLine(2).substr(0, 14), "235^/033/FL250");
    EXPECT_EQ(DataLine(3), std::string(24, ' '));
}

TEST_F(WindHistoryPageTest, TheLastDescentsWindsBecomeTheHistory)
{
    Fill(2, {3000, 8000, 12000, 20000});
    TempFolder logs;
    // The log path must be set before the reports are written, so that EndFltReport.txt lands in
    // the temporary folder.
    HeapSimRecord::SetText(shared->control.LogFilePath, logs.Root().c_str());
    mcdu[0]->WritePrintReports();
    EXPECT_TRUE(std::filesystem::exists(logs.Path("EndFltReport.txt")));
    // Clearing the record between the two calls proves that the descent winds are kept outside it.
    // The help text pointer belongs to the record and is set again before the page is used.
    ClearFmgsRecord(*record);
    record->HelpTextBuffer = helpText;
    mcdu[0]->StoreHistoryWind();
    EXPECT_EQ(record->WindCount[3], 4);
    EXPECT_DOUBLE_EQ(Wind(3, 3).Altitude, Feet(20000));

    Show(McduPageId::WindHistoryPage);
    EXPECT_EQ(DataLine(3).substr(0, 14), "270^/050/FL200");
    EXPECT_TRUE(Screen().Data[3].LargeAt(0));
    EXPECT_EQ(DataLine(4).substr(0, 12), "[ ] /[ ]/[ ]");
    // 6L back to CLIMB WIND.
    Press(6);
    EXPECT_EQ(mcdu[0]->GetCurrentPageId(), McduPageId::WindClimbPage);
}

} // namespace
