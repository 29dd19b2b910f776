// The SID/STAR selection helpers of the departure and arrival pages: the hierarchy of the four
// entries, the colours and columns of their names on the screen, the flight plan's names after an
// insertion and the stored procedure record.
#include "fmgs/mcdu/McduPageKit.h"

#include "base/text/TextFunctions.h"

#include <vector>

namespace {

constexpr int32_t kDeparture = 1;

class CMcduBasePageSidStarTest : public McduPageKit {
protected:
    void SetUp() override
    {
        McduPageKit::SetUp();
        ASSERT_TRUE(page.SelectProcedureRecords(kDeparture));
        page.InitSelectionLevels(kDeparture);
    }
    SelectionEntry& Entry(int32_t entry) { return record->DepartureSelection[entry]; }
    std::string Name(int32_t entry) { return std::string(Entry(entry).Name, strnlen(Entry(entry).Name, 10)); }
    // Runway, SID and transition as the departure page shows them.
    void ShowDeparture()
    {
        ClearScreen();
        page.ShowSelectionName(100, 0);
        page.ShowSelectionName(103, 2);
        page.ShowSelectionName(104, 3);
    }
};

TEST_F(CMcduBasePageSidStarTest, LevelsAndTheHierarchy)
{
    const int32_t levels[4] = {0, 3, 1, 4};
    for (int32_t i = 0; i < 4; ++i) {
        EXPECT_EQ(Entry(i).Level, levels[i]);
    }
    page.SelectItem(kDeparture, 2, "SID1");
    page.SelectItem(kDeparture, 1, "VIA");
    page.SelectItem(kDeparture, 3, "TRN");
    // A transition (level 4) clears nothing else.
    EXPECT_EQ(Name(2), "SID1");
    EXPECT_EQ(Name(1), "VIA");
    EXPECT_EQ(Entry(3).Temporary, 1);

    // A SID (level 1) clears the via and the transition.
    page.SelectItem(kDeparture, 2, "SID2");
    EXPECT_EQ(Name(2), "SID2");
    EXPECT_EQ(Name(1), "");
    EXPECT_EQ(Name(3), "");
    EXPECT_EQ(Entry(3).Temporary, 0);

    // A new runway (level 0) clears the three others; it shows yellow, they show dashes.
    page.SelectItem(kDeparture, 3, "TRN");
    page.SelectItem(kDeparture, 0, "27L");
    for (int32_t i = 1; i < 4; ++i) {
        EXPECT_EQ(Name(i), "") << i;
        EXPECT_EQ(Entry(i).Temporary, 0) << i;
    }
    EXPECT_EQ(Entry(0).Temporary, 1);
    EXPECT_EQ(Entry(0).Active, 0);
    ShowDeparture();
    const McduDecodedLine line = Screen().Data[0];
    EXPECT_EQ(line.Text(), "27L      ----      ---- ");
    EXPECT_EQ(line.ColourAt(0), McduColourCode::Yellow);
    EXPECT_TRUE(line.LargeAt(0));
    EXPECT_EQ(line.ColourAt(9), McduColourCode::Cyan);
    EXPECT_EQ(line.ColourAt(19), McduColourCode::Cyan);
}

TEST_F(CMcduBasePageSidStarTest, TheSameNameChangesNothing)
{
    page.SelectItem(kDeparture, 0, "27L");
    page.SelectItem(kDeparture, 2, "SID1");
    page.SetActiveName(0, "27L");
    const SelectionEntry before = Entry(0);
    // Blanks are ignored, and the entries below keep their names.
    page.SelectItem(kDeparture, 0, " 27L ");
    EXPECT_EQ(std::memcmp(&Entry(0), &before, sizeof(before)), 0);
    EXPECT_EQ(Name(2), "SID1");
    EXPECT_TRUE(page.IsSelectedName(0, "27 L"));
    EXPECT_FALSE(page.IsSelectedName(2, "SID1"));   // temporary, not active
}

TEST_F(CMcduBasePageSidStarTest, CopiedNamesTurnGreenUnderTheFlightPlansName)
{
    page.SelectItem(kDeparture, 0, "27L");
    page.SelectItem(kDeparture, 2, "SID1");
    SafeCopy(record->DepartureProcedureNames[0].Text, "27L", sizeof(record->DepartureProcedureNames[0].Text));
    SafeCopy(record->DepartureProcedureNames[2].Text, "SID1ABCDEF", sizeof(record->DepartureProcedureNames[2].Text));
    SafeCopy(record->DepartureProcedureNames[3].Text, "TRN", sizeof(record->DepartureProcedureNames[3].Text));
    ShowDeparture();
    EXPECT_EQ(Screen().Data[0].ColourAt(9), McduColourCode::Yellow);
    page.CopySelectionNames(kDeparture);
    EXPECT_EQ(Entry(2).Active, 1);
    EXPECT_EQ(Entry(2).Temporary, 0);
    // Not temporary: the transition takes no name.
    EXPECT_EQ(Name(3), "");
    EXPECT_EQ(Entry(3).Active, 0);
    ShowDeparture();
    const McduDecodedLine line = Screen().Data[0];
    // At most 7 characters are stored.
    EXPECT_EQ(line.Text(0, 16), "27L      SID1ABC");
    EXPECT_EQ(line.ColourAt(0), McduColourCode::Green);
    EXPECT_EQ(line.ColourAt(9), McduColourCode::Green);
    EXPECT_EQ(page.GetSelectionColour(3), McduColourCode::Cyan);
}

TEST_F(CMcduBasePageSidStarTest, NameColumnsByCode)
{
    const struct {
        int32_t code;
        const char* name;
        int32_t column;
    } cases[] = {{100, "ABC", 0}, {101, "ABC", 11}, {102, "ABC", 21}, {103, "ABC", 9}, {104, "KABCD", 19},
                 {104, "", 19},   {102, "", 19},    {105, "A", 23},   {0, "A", 23}};
    for (const auto& c : cases) {
        ClearScreen();
        page.SetActiveName(1, c.name);
        ASSERT_TRUE(page.ShowSelectionName(c.code, 1)) << c.code << " " << c.name;
        const std::string text = *c.name != '\0' ? c.name : "";
        const McduDecodedLine line = Screen().Data[0];
        EXPECT_EQ(line.Text(c.column, static_cast<int>(text.size())), text) << c.code << " " << c.name;
        EXPECT_EQ(line.ColourAt(c.column), *c.name != '\0' ? McduColourCode::Green : 0) << c.code;
    }
}

TEST_F(CMcduBasePageSidStarTest, TheStoredProcedureRecordActivatesAllFourNames)
{
    // The flag, then entries 0, 2, 1 and 3, 7 characters each; a full name has no terminator.
    ProcedureSelectionRecord stored{};
    std::memcpy(stored.Names[0], "27L", 3);
    std::memcpy(stored.Names[1], "SIDNAME", 7);
    std::memcpy(stored.Names[2], "VIA", 3);
    std::memcpy(stored.Names[3], "TRN", 3);
    page.LoadSelection(kDeparture, &stored);
    EXPECT_EQ(Name(0), "");   // flag 0: nothing loaded
    stored.Inserted = 1;
    page.LoadSelection(kDeparture, &stored);
    EXPECT_EQ(Name(0), "27L");
    EXPECT_EQ(Name(1), "VIA");
    EXPECT_EQ(Name(2), "SIDNAME");
    EXPECT_EQ(Name(3), "TRN");
    for (int32_t i = 0; i < 4; ++i) {
        EXPECT_EQ(Entry(i).Active, 1) << i;
        EXPECT_EQ(Entry(i).Temporary, 0) << i;
        EXPECT_EQ(page.GetSelectionColour(i), McduColourCode::Green) << i;
    }
    // The arrival tables are untouched.
    EXPECT_EQ(record->ArrivalSelection[0].Active, 0);
}

TEST_F(CMcduBasePageSidStarTest, KindsAndEntriesOutsideTheirRangeDoNothing)
{
    CTestPage fresh;
    ASSERT_TRUE(fresh.Initialise(shared.Get(), InitRecord(0)));
    page.SelectItem(kDeparture, 0, "27L");
    const auto before = std::make_unique<RoutePageInterface>(*record);
    ClearScreen();
    // Before SelectProcedureRecords a page has no chosen tables.
    EXPECT_FALSE(fresh.ShowSelectionName(100, 0));
    fresh.SetActiveName(0, "X");
    fresh.SetSelectionName(false, 0, "X");
    EXPECT_FALSE(fresh.IsSelectedName(0, "27L"));
    EXPECT_EQ(fresh.GetSelectionColour(0), McduColourCode::Cyan);
    // Kind 3 and entry 4.
    EXPECT_FALSE(page.SelectProcedureRecords(3));
    page.InitSelectionLevels(3);
    page.SelectItem(3, 0, "X");
    page.SelectItem(kDeparture, 4, "X");
    page.SelectItem(kDeparture, -1, "X");
    page.ClearSelectionEntry0(3);
    page.CopySelectionNames(-1);
    page.SetActiveName(4, "X");
    EXPECT_FALSE(page.ShowSelectionName(100, 4));
    EXPECT_FALSE(page.IsSelectedName(4, ""));
    EXPECT_EQ(page.GetSelectionColour(4), McduColourCode::Cyan);
    ProcedureSelectionRecord stored{1, {"A", "B", "C", "D"}};
    page.LoadSelection(3, &stored);
    page.LoadSelection(kDeparture, nullptr);
    EXPECT_EQ(std::memcmp(record.get(), before.get(), sizeof(RoutePageInterface)), 0);
    EXPECT_EQ(Screen().Data[0].Text(), std::string(24, ' '));
    // The page still works on the tables it chose.
    EXPECT_EQ(page.GetSelectionColour(0), McduColourCode::Yellow);
}

TEST_F(CMcduBasePageSidStarTest, EndOfListAndTheLineKeys)
{
    ASSERT_TRUE(page.ShowEndOfList(3));
    const McduDecodedLine line = Screen().Data[3];
    EXPECT_EQ(line.Text(11, 3), "END");
    EXPECT_EQ(line.ColourAt(11), McduColourCode::White);
    EXPECT_TRUE(line.LargeAt(11));
    page.DisableAllLskEntries();
    for (int32_t key = 0; key < CMcduBasePage::kKeyCount; ++key) {
        EXPECT_EQ(page.entryEnabled[key], key >= 1 && key <= 12 ? 0 : 1) << key;
    }
}

} // namespace
