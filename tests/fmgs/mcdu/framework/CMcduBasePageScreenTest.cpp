// The page base's screen writers, fillers and standard lines, read back through the screen decoder.
#include "fmgs/mcdu/McduPageKit.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

namespace {

class CMcduBasePageScreenTest : public McduPageKit {
protected:
    static McduTextItem Text(const char* text, int32_t row, int32_t column, uint8_t colour = McduColourCode::Green,
                             uint8_t large = 1, uint8_t smallLine = 0)
    {
        McduTextItem item{};
        // Up to 25 characters: a 25-character text fills the field without a terminator.
        std::memcpy(item.Text, text, strnlen(text, sizeof(item.Text)));
        item.Colour = colour;
        item.Large = large;
        item.Row = row;
        item.Column = column;
        item.SmallLine = smallLine;
        return item;
    }
    std::vector<uint8_t> Block(int side = 0) const
    {
        const uint8_t* begin = reinterpret_cast<const uint8_t*>(&shared->cockpit.McduScreen[side]);
        return std::vector<uint8_t>(begin, begin + sizeof(McduScreenBlock));
    }
    std::string Error() { return page.GetErrorText(); }
};

TEST_F(CMcduBasePageScreenTest, TextsAreWrittenOnlyWithinTheTwentyFourColumnsAndSixRows)
{
    const std::string full = "ABCDEFGHIJKLMNOPQRSTUVWX";
    ASSERT_TRUE(page.SendText(Text(full.c_str(), 2, 0)));
    McduDecodedScreen screen = Screen();
    EXPECT_EQ(screen.Data[2].Text(), full);
    EXPECT_EQ(screen.Data[2].ColourAt(0), McduColourCode::Green);
    EXPECT_TRUE(screen.Data[2].LargeAt(23));
    EXPECT_TRUE(screen.DataTerminated[2] && screen.LabelTerminated[2]);

    struct Case {
        McduTextItem item;
        const char* error;
    } const refused[] = {
        {Text(full.c_str(), 1, 1), "String too Far over to right"},
        {Text("ABC", 1, -1), "String starts past left side"},
        {Text((full + "Y").c_str(), 1, 0), "String too Far over to right"},
        // The item holds at most 25 characters, so at column -1 the left side is what fails.
        {Text((full + "Y").c_str(), 1, -1), "String starts past left side"},
        {Text("ABC", 6, 0), "Invalid Row"},
        {Text("ABC", -1, 0), "Negative Row"},
        {Text("ABC", 0, INT32_MAX), "String too Far over to right"},
    };
    for (const Case& c : refused) {
        const std::vector<uint8_t> before = Block();
        EXPECT_FALSE(page.SendText(c.item)) << c.error;
        EXPECT_NE(Error().find(c.error), std::string::npos) << Error();
        EXPECT_NE(Error().find("CMcduBasePage::SendText"), std::string::npos);
        EXPECT_EQ(Block(), before) << c.error;
    }
    page.SendText(Text("ABC", 6, 0));
    EXPECT_NE(Error().find(">6<"), std::string::npos) << Error();
    page.SendText(Text("ABC", -1, 0));
    EXPECT_NE(Error().find(">-1<"), std::string::npos) << Error();
}

TEST_F(CMcduBasePageScreenTest, LabelLinesAndAttributes)
{
    ASSERT_TRUE(page.SendText(Text("LABEL", 3, 2, McduColourCode::Cyan, 0, 1)));
    McduDecodedScreen screen = Screen();
    EXPECT_EQ(screen.Labels[3].Text(2, 5), "LABEL");
    EXPECT_EQ(screen.Labels[3].ColourAt(2), McduColourCode::Cyan);
    EXPECT_FALSE(screen.Labels[3].LargeAt(2));
    EXPECT_EQ(page.currentAttribute, McduColourCode::Cyan);
    EXPECT_EQ(screen.Data[3].Text(), std::string(24, ' '));
}

TEST_F(CMcduBasePageScreenTest, TitlesAreClearedAndCentred)
{
    const std::string title25 = "ABCDEFGHIJKLMNOPQRSTUVWXY";
    ASSERT_TRUE(page.SendTitle(Text(title25.c_str(), 0, 0, McduColourCode::White)));
    McduDecodedScreen screen = Screen();
    EXPECT_EQ(screen.Title.Text(), title25.substr(0, 24));
    EXPECT_TRUE(screen.TitleTerminated);
    EXPECT_TRUE(screen.Title.Cells[0].Title);
    EXPECT_FALSE(screen.Title.LargeAt(0));
    ASSERT_TRUE(page.SendTitle(Text("HELLO", 0, 0, McduColourCode::White)));
    screen = Screen();
    EXPECT_EQ(screen.Title.Text(), "          HELLO         ");
    EXPECT_EQ(screen.Title.ColourAt(0), McduColourCode::White);

    ASSERT_TRUE(page.SendTitleAt(20, Text("0123456789", 0, 0, McduColourCode::Cyan)));
    screen = Screen();
    EXPECT_EQ(screen.Title.Text(), std::string(20, ' ') + "0123");
    EXPECT_EQ(shared->cockpit.McduScreen[0].Title[24].Character, 0);  // column 24 stays the terminator
    ASSERT_TRUE(page.SendTitleAt(-3, Text("ABCDE", 0, 0, McduColourCode::Cyan)));
    EXPECT_EQ(Screen().Title.Text(0, 3), "DE ");

    McduTextItem add = Text("XY", 0, 22, McduColourCode::Amber, 1);
    ASSERT_TRUE(page.AddToTitle(add));
    screen = Screen();
    EXPECT_EQ(screen.Title.Text(20, 4), "  XY");
    EXPECT_TRUE(screen.Title.LargeAt(22));
    EXPECT_EQ(screen.Title.ColourAt(22), McduColourCode::Amber);
    add.Column = 1000;
    const std::vector<uint8_t> before = Block();
    EXPECT_TRUE(page.AddToTitle(add));
    EXPECT_EQ(Block(), before);
}

TEST_F(CMcduBasePageScreenTest, PageArrowsAndSlewArrows)
{
    EXPECT_TRUE(page.SendPageArrow(1, McduColourCode::White));
    McduDecodedScreen screen = Screen();
    EXPECT_EQ(screen.Title.Cells[23].Character, '}');
    EXPECT_TRUE(screen.Title.Cells[23].Title);
    EXPECT_EQ(screen.SlewArrows, 0);
    EXPECT_TRUE(page.SendPageArrow(0, McduColourCode::White));
    EXPECT_EQ(Screen().Title.Cells[23].Character, '{');
    const std::vector<uint8_t> before = Block();
    EXPECT_FALSE(page.SendPageArrow(2, McduColourCode::White));
    screen = Screen();
    EXPECT_EQ(screen.SlewArrows, 1);
    EXPECT_EQ(screen.Title.Cells[23].Character, '{');
    EXPECT_FALSE(page.SendPageArrow(4, McduColourCode::White));
    std::vector<uint8_t> after = Block();
    after[offsetof(McduScreenBlock, ScrollArrows)] = 0;
    EXPECT_EQ(after, before);
}

TEST_F(CMcduBasePageScreenTest, FillersShowValuesOrPlaceholders)
{
    FmgsTextField text{};
    McduTextItem item = Text("", 1, 0, McduColourCode::Amber);
    EXPECT_TRUE(page.SendTextOrBoxes(&text, item, 5));
    EXPECT_EQ(Screen().Data[1].Text(0, 6), "@@@@@ ");
    item.Dashes = 1;
    EXPECT_TRUE(page.SendTextOrBoxes(&text, item, 5));
    EXPECT_EQ(Screen().Data[1].Text(0, 6), "----- ");
    EXPECT_FALSE(page.SendTextOrBoxes(&text, item, 25));
    text.Entered = 1;
    HeapSimRecord::SetText(text.Text, "KLMNOPQ");
    EXPECT_TRUE(page.SendTextOrBoxes(&text, item, 3));
    EXPECT_EQ(Screen().Data[1].Text(0, 6), "KLM-- ");
    text.Text[0] = '\0';
    EXPECT_FALSE(page.SendTextOrBoxes(&text, item, 4));
    EXPECT_EQ(Screen().Data[1].Text(0, 5), "@@@@-");
    EXPECT_EQ(text.Entered, 0);
    EXPECT_EQ(text.Changed, 1);

    FmgsTextField entry{};
    entry.Entered = 1;
    McduTextItem row2 = Text("", 2, 0);
    EXPECT_FALSE(page.SendTextEntry(&entry, row2, "NONE"));
    EXPECT_EQ(Screen().Data[2].Text(0, 4), "NONE");
    EXPECT_EQ(entry.Entered, 0);
    EXPECT_EQ(entry.Changed, 1);
    EXPECT_TRUE(page.SendTextEntry(&entry, row2, "DFLT"));
    EXPECT_EQ(Screen().Data[2].Text(0, 4), "DFLT");
}

TEST_F(CMcduBasePageScreenTest, NumberFillersFollowTheirFormatTables)
{
    FmgsNumericField number{};
    number.Entered = 1;
    number.IntValue = 42;
    McduTextItem item = Text("", 3, 0);
    EXPECT_TRUE(page.SendIntegerOrBoxes(&number, item, 4));
    EXPECT_EQ(Screen().Data[3].Text(0, 4), "  42");
    EXPECT_TRUE(page.SendIntegerOrBoxes(&number, item, 0));
    EXPECT_EQ(Screen().Data[3].Text(0, 7), "     42");
    item.Column = 20;
    EXPECT_FALSE(page.SendIntegerOrBoxes(&number, item, 0));
    EXPECT_NE(Error().find("String too Far over to right"), std::string::npos);

    number.RealValue = 3.14159;
    item.Column = 0;
    EXPECT_TRUE(page.SendDecimalOrBoxes(&number, item, 5, 4));
    EXPECT_EQ(Screen().Data[3].Text(0, 6), "3.1416");
    EXPECT_TRUE(page.SendDecimalOrBoxes(&number, item, 5, 9));
    EXPECT_EQ(Screen().Data[3].Text(0, 6), "3.1416");
    EXPECT_TRUE(page.SendDecimalOrBoxes(&number, item, 2, 1));
    EXPECT_EQ(Screen().Data[3].Text(0, 6), "3.1416");
    page.SendText(Text("      ", 3, 0));
    EXPECT_TRUE(page.SendDecimalOrBoxes(&number, item, 2, 1));
    EXPECT_EQ(Screen().Data[3].Text(0, 4), "3.1 ");
    EXPECT_TRUE(page.SendDecimalOrBoxes(&number, item, 6, 1));
    EXPECT_EQ(Screen().Data[3].Text(0, 2), "-.");
    EXPECT_FALSE(page.SendDecimalOrBoxes(&number, item, -1, 1));
    number.Entered = 0;
    item.Dashes = 1;
    EXPECT_TRUE(page.SendDecimalOrBoxes(&number, item, 3, 1));
    EXPECT_EQ(Screen().Data[3].Text(0, 3), "---");
}

TEST_F(CMcduBasePageScreenTest, LabelTablesWriteBothLinesOfEveryRow)
{
    char table[CMcduBasePage::kLskCount][CMcduBasePage::kTextSize]{};
    for (int i = 0; i < CMcduBasePage::kLskCount; ++i) {
        std::snprintf(table[i], sizeof(table[i]), "LINE %02d", i);
    }
    std::memset(table[11], ' ', 24);
    ASSERT_TRUE(page.SendLabelsTwoColours(table, McduColourCode::White, McduColourCode::Cyan));
    const McduDecodedScreen screen = Screen();
    for (int r = 0; r < 6; ++r) {
        EXPECT_EQ(screen.Labels[r].Text(0, 7), std::string("LINE ") + char('0' + (2 * r) / 10) + char('0' + (2 * r) % 10));
        EXPECT_EQ(screen.Labels[r].ColourAt(0), McduColourCode::White);
        EXPECT_FALSE(screen.Labels[r].LargeAt(0));
        EXPECT_EQ(screen.Data[r].ColourAt(0), McduColourCode::Cyan);
        EXPECT_TRUE(screen.Data[r].LargeAt(0));
    }
    EXPECT_EQ(screen.Data[5].Text(), std::string(24, ' '));
    EXPECT_EQ(screen.Data[5].ColourAt(3), McduColourCode::Cyan);
    ASSERT_TRUE(page.SendGreenText(4, 10, "GREEN"));
    EXPECT_EQ(Screen().Data[4].ColourAt(10), McduColourCode::Green);
}

TEST_F(CMcduBasePageScreenTest, StandardLines)
{
    page.ShowReturnInsert();
    EXPECT_EQ(Screen().Data[5].Text(), "<RETURN          INSERT*");
    page.ShowEraseInsert();
    EXPECT_EQ(Screen().Data[5].ColourAt(0), McduColourCode::Amber);
    page.ShowReturnAndInsert();
    McduDecodedScreen screen = Screen();
    EXPECT_EQ(screen.Data[5].ColourAt(0), McduColourCode::White);
    EXPECT_EQ(screen.Data[5].ColourAt(17), McduColourCode::Amber);
    page.ShowErasePrompt();
    EXPECT_EQ(Screen().Data[5].Text(0, 6), "{ERASE");
    page.ShowFixInfoPrompt();
    EXPECT_EQ(Screen().Data[0].Text(15, 9), "FIX INFO>");
    page.ShowDestHeader(4);
    EXPECT_EQ(Screen().Labels[4].Text(), "DEST    TIME  DIST  EFOB");
    EXPECT_FALSE(page.ShowEnableAltn());
    record->AlternateInserted = 1;
    EXPECT_TRUE(page.ShowEnableAltn());
    screen = Screen();
    EXPECT_EQ(screen.Labels[3].Text(1, 6), "ENABLE");
    EXPECT_EQ(screen.Data[3].Text(0, 5), "{ALTN");
    EXPECT_EQ(screen.Data[3].ColourAt(0), McduColourCode::Cyan);

    page.ShowFlightLevel(1, 2, 35000 * CMcduBasePage::kFeetToMetres);
    EXPECT_EQ(Screen().Data[1].Text(2, 5), "FL350");
    page.ShowFlightLevel(1, 2, std::nan(""));
    EXPECT_EQ(Screen().Data[1].Text(2, 5), "-----");
    page.ShowFlightLevel(1, 2, 1e300);
    EXPECT_EQ(Screen().Data[1].Text(2, 5), "-----");

    record->CharacteristicSpeeds[1][0] = 180.4 * CMcduBasePage::kKnotsToMs;
    record->CharacteristicSpeeds[1][2] = 0.2;
    EXPECT_TRUE(page.ShowFSpeed(1));
    EXPECT_TRUE(page.ShowGreenDotSpeed(1));
    EXPECT_FALSE(page.ShowSSpeed(3));
    screen = Screen();
    EXPECT_EQ(screen.Data[0].Text(9, 3), "180");
    EXPECT_EQ(screen.Data[2].Text(9, 3), "   ");
    // A speed its three digits cannot hold is no speed: blank, never the digits of an overflow.
    for (const double metresPerSecond : {1e30, std::numeric_limits<double>::infinity(), 1000.0 * CMcduBasePage::kKnotsToMs}) {
        record->CharacteristicSpeeds[1][0] = metresPerSecond;
        EXPECT_TRUE(page.ShowFSpeed(1));
        EXPECT_EQ(Screen().Data[0].Text(9, 3), "   ") << metresPerSecond;
    }
}

TEST_F(CMcduBasePageScreenTest, ASecondaryPagePlaceholdersAndNoFixInfo)
{
    CTestPage secondary;
    ASSERT_TRUE(secondary.Initialise(shared.Get(), InitRecord(0, true)));
    EXPECT_FALSE(secondary.ShowFixInfoPrompt());
    secondary.ShowZfw(1, 0);
    secondary.ShowGwCg(2, 5, McduColourCode::Green);
    page.ShowZfwCg(3, 0);
    McduDecodedScreen screen = Screen();
    EXPECT_EQ(screen.Data[1].Text(0, 5), "[   ]");
    EXPECT_EQ(screen.Data[2].Text(5, 5), "/[  ]");
    EXPECT_EQ(screen.Data[3].Text(0, 4), "@@.@");
    EXPECT_EQ(screen.Data[3].ColourAt(0), McduColourCode::Amber);
    WeightsEntered(*record) = 1;
    Zfw(*record) = 62.5;
    CgEntered(*record) = 1;
    ZfwCg(*record) = 25.0;
    record->GrossWeight = 70000.0;
    record->GrossWeightLarge = 0;
    CMcduBasePage::SetWeightUnitFactor(kPoundsPerKilogram);
    page.ShowZfw(1, 0);
    page.ShowZfwCg(3, 0);
    page.ShowGw(4, 0, McduColourCode::Green);
    screen = Screen();
    // Pounds from 100 on keep to the five characters of the boxes they replace.
    EXPECT_EQ(screen.Data[1].Text(0, 6), "137.8 ");
    EXPECT_EQ(screen.Data[3].Text(0, 5), "25.0 ") << "in the four columns of its boxes";
    EXPECT_EQ(screen.Data[4].Text(0, 6), "154.3 ");
    EXPECT_FALSE(screen.Data[4].LargeAt(0));
}

TEST_F(CMcduBasePageScreenTest, ApproachLineNamesColoursAndLabels)
{
    RunwayRecord runway{};
    HeapSimRecord::SetText(runway.Designator, "27L");
    HeapSimRecord::SetText(runway.IlsIdentifier, "ILL");
    runway.IlsFrequency = 109.5;
    runway.Length = 3902.0;
    runway.Course = 270.2;
    EXPECT_STREQ(page.ShowApproachLine(runway, "ILS 27L", 1), "ILS27L");
    McduDecodedScreen screen = Screen();
    EXPECT_EQ(screen.Data[1].Text(0, 14), "{ILS27L  3902m");
    EXPECT_EQ(screen.Data[1].ColourAt(0), McduColourCode::Green);
    EXPECT_EQ(screen.Labels[2].Text(3, 17), "270    ILL/109.50");
    EXPECT_EQ(screen.Labels[2].ColourAt(3), McduColourCode::Cyan);
    EXPECT_STREQ(page.ShowApproachLine(runway, nullptr, 1), "ILS27L");
    EXPECT_EQ(Screen().Data[1].ColourAt(0), McduColourCode::Cyan);
    runway.IlsFrequency = 0.0;
    HeapSimRecord::SetText(runway.IlsIdentifier, "RNV");
    EXPECT_STREQ(page.ShowApproachLine(runway, "X", 5), "RNV27L");
    HeapSimRecord::FillText(runway.IlsIdentifier, 'Z');
    HeapSimRecord::FillText(runway.Designator, 'D');
    EXPECT_STREQ(page.ShowApproachLine(runway, "X", 0), "DDD");
}

TEST_F(CMcduBasePageScreenTest, CrossingAndAlternateLines)
{
    page.ShowLlCrossing(2);
    EXPECT_EQ(Screen().Data[2].Text(8, 15), "[   ]^/[ ]^/[ ]");
    HeapSimRecord::SetText(record->XingStartText, "N50");
    record->XingStep = 5;
    record->XingCount = 3;
    page.ShowLlCrossing(2);
    const McduDecodedScreen screen = Screen();
    EXPECT_EQ(screen.Data[2].Text(9, 5), "N50^/");
    EXPECT_EQ(screen.Data[2].Text(15, 8), "05^/03  ");
    EXPECT_EQ(screen.Data[2].ColourAt(9), McduColourCode::Cyan);
    page.ShowAltnIdent(1, "EG");
    EXPECT_EQ(Screen().Data[3].Text(18, 6), "[    ]");
    page.ShowAltnIdent(1, "LFPG");
    EXPECT_EQ(Screen().Data[3].Text(18, 4), "LFPG");
    EXPECT_EQ(Screen().Data[3].ColourAt(18), McduColourCode::Green);
    page.ShowAltnOrBrackets(4, "EDDF");
    EXPECT_EQ(Screen().Data[4].Text(19, 4), "EDDF");
    page.ShowAltnOrBrackets(5, "");
    EXPECT_EQ(Screen().Data[5].Text(17, 7), "[     ]");
}

TEST_F(CMcduBasePageScreenTest, NoSharedRecordOrACentreSideWritesNothing)
{
    CTestPage lone;
    EXPECT_FALSE(lone.SendText(Text("A", 0, 0)));
    EXPECT_NE(std::string(lone.GetErrorText()).find("Shared Memory Not Yet Set"), std::string::npos);
    EXPECT_FALSE(lone.SendTitle(Text("A", 0, 0)));
    EXPECT_FALSE(lone.SendPageArrow(0, 4));
    EXPECT_FALSE(lone.ShowReturnPrompt());

    CTestPage centre;
    ASSERT_TRUE(centre.Initialise(shared.Get(), InitRecord(2)));
    const std::vector<uint8_t> before(shared.Bytes(), shared.Bytes() + GenericSimSharedMemory::kSize);
    EXPECT_FALSE(centre.SendText(Text("A", 0, 0)));
    EXPECT_FALSE(centre.SendTitle(Text("A", 0, 0)));
    EXPECT_FALSE(centre.AddToTitle(Text("A", 0, 0)));
    EXPECT_FALSE(centre.SendPageArrow(3, 4));
    EXPECT_FALSE(centre.ShowReturnPrompt());
    centre.SetScreenFlag(1, 1);
    centre.ClearScreenFlag(0);
    centre.ResetClr();
    centre.SendNotInDataBase("EGLL");
    centre.SetColourMessage("RNWY MISMATCH", 0);
    const std::vector<uint8_t> after(shared.Bytes(), shared.Bytes() + GenericSimSharedMemory::kSize);
    EXPECT_EQ(after, before);
}

} // namespace
