// The STATUS page: the line list and its 21-line limit, the procedure and information masks, the
// cancelled cautions, the INOP SYS column with its lead line and arrow, the record copies, and
// bounded host texts.
#include "EcamContextFixture.h"

#include "ecam/pages/DisplayStatus.h"
#include "platform/qt/QtDc.h"

#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

using plat::DcOp;

class DisplayStatusTest : public EcamContextFixture {
protected:
    DisplayStatusTest()
    {
        page.Initialise(context);
        dc.Clear();
    }
    // One frame with the left column's record, one with the INOP SYS record, each sent in turn.
    void SendStatus()
    {
        view.Kind = SdStatusView::kStatusKind;
        std::memcpy(static_cast<void*>(&view.Status), &status, sizeof(status));
        page.Update();
    }
    void SendInop()
    {
        view.Kind = SdStatusView::kInopKind;
        std::memcpy(static_cast<void*>(&view.Inop), &inop, sizeof(inop));
        page.Update();
    }
    // Both records, then one frame drawn from the copies alone.
    void Frame()
    {
        SendInop();
        SendStatus();
        view.Kind = 2;
        dc.Clear();
        page.Update();
    }
    static void SetText(char* field, size_t size, const char* text) { std::memcpy(field, text, strnlen(text, size)); }
    void ShowEntry(int i, const char* text)
    {
        inop.Count = static_cast<uint16_t>(i + 1 > inop.Count ? i + 1 : inop.Count);
        if (i == StatusInopRecord::kEntries - 1) {
            inop.LastShown = 1;
            SetText(inop.LastText, sizeof(inop.LastText), text);
        } else {
            inop.Entries[i].Shown = 1;
            SetText(inop.Entries[i].Text, sizeof(inop.Entries[i].Text), text);
        }
    }
    // The texts on line item k (dots of the leaders left out), in draw order.
    std::vector<std::string> LineTexts(int k) const
    {
        std::vector<std::string> found;
        const int32_t top = page.GetLine(k).GetRect().top;
        for (const plat::DcRecord& t : Texts()) {
            if (t.from.y == top && t.from.x < 560 && std::strcmp(t.text, ".") != 0) {
                found.emplace_back(t.text);
            }
        }
        return found;
    }
    std::string LineText(int k) const
    {
        std::string all;
        for (const std::string& t : LineTexts(k)) {
            all += all.empty() ? t : "|" + t;
        }
        return all;
    }
    // The texts of every line item.
    std::vector<std::string> List() const
    {
        std::vector<std::string> found;
        for (int k = 0; k < DisplayStatus::kLineItems; ++k) {
            found.push_back(LineText(k));
        }
        return found;
    }
    // The text drawn at INOP SYS row i, "" when none.
    std::string RowText(int i) const
    {
        for (const plat::DcRecord& t : Texts()) {
            if (t.from == page.GetRow(i)) {
                return t.text;
            }
        }
        return "";
    }
    bool ArrowDrawn() const { return HasLine(page.GetStem().X1, page.GetStem().Y1, page.GetStem().X2, page.GetStem().Y2); }

    SdStatusView& view = heap->cockpit.SdPageData.Status;
    StatusInopRecord inop{};
    StatusRecord status{};
    DisplayStatus page;
};

TEST_F(DisplayStatusTest, TheLayoutFollowsTheSeparator)
{
    int32_t ends[4];
    page.GetSeparator().GetEndPoints(ends);
    EXPECT_EQ(ends[0], 570);
    EXPECT_EQ(ends[1], 100);
    EXPECT_EQ(ends[2], 570);
    EXPECT_EQ(ends[3], 700);
    const int32_t h = display.GetTextHeight(213, "ABCDE12349");
    EXPECT_EQ(page.GetHeadingPoint(), (plat::Point{595, 75}));
    EXPECT_EQ(page.GetUnderline().Y1, 75 + h);
    EXPECT_EQ(page.GetUnderline().X2 - page.GetUnderline().X1, Width(213, "INOP SYS"));
    for (int i : {0, 15}) {
        EXPECT_EQ(page.GetRow(i), (plat::Point{580, 100 + (i + 1) * h})) << i;
    }
    // The first line at 7 %, the last one (3.5 % high) ending on the lower area's top edge (88 %).
    for (const auto& [k, top] : {std::pair{0, 56}, std::pair{21, 676}}) {
        EXPECT_EQ(page.GetLine(k).GetRect().left, 16) << k;
        EXPECT_EQ(page.GetLine(k).GetRect().top, top) << k;
        EXPECT_EQ(page.GetLine(k).GetMaxChars(), 24) << k;
    }
    EXPECT_EQ(page.GetArrow().GetRect().left, static_cast<int32_t>(69.75 * 8.0));
    EXPECT_EQ(page.GetStem().X1, 570);
    EXPECT_EQ(page.GetStem().Y1 - page.GetStem().Y2, 20);
    EXPECT_EQ(page.GetPenWidth(), 15);
}

TEST_F(DisplayStatusTest, NormalShowsOnLineOneUnlessAnEntryIsDrawn)
{
    status.ProcedureCode = 1;
    Frame();
    EXPECT_EQ(LineText(0), "");
    EXPECT_EQ(LineText(1), " NORMAL ");
    EXPECT_EQ(Text(" NORMAL ").textColour, EcamGreen);
    EXPECT_TRUE(HasText("STATUS"));
    EXPECT_TRUE(HasText("INOP SYS"));
    EXPECT_FALSE(HasText("APP_PROC"));

    ShowEntry(0, "HYD G");
    Frame();
    EXPECT_TRUE(page.WasEntryDrawn());
    EXPECT_FALSE(HasText(" NORMAL "));
    EXPECT_EQ(RowText(0), "HYD G");
    EXPECT_EQ(Text("HYD G").textColour, EcamAmber);
}

TEST_F(DisplayStatusTest, AnotherKindCopiesNothing)
{
    status.ProcedureCode = 14;
    ShowEntry(0, "HYD G");
    Frame();
    ASSERT_TRUE(HasText("HYD G"));
    std::memset(static_cast<void*>(&view), 0xFF, sizeof(view));
    view.Kind = 2;
    dc.Clear();
    page.Update();
    EXPECT_TRUE(HasText("HYD G"));
    EXPECT_TRUE(HasText("APP_PROC"));
    EXPECT_EQ(page.GetStatusCopy().ProcedureCode, 14);
}

TEST_F(DisplayStatusTest, HiddenEntriesLeaveTheirRowsEmptyAndTheLeadLineShiftsThem)
{
    ShowEntry(0, "ENTRY A");
    ShowEntry(2, "ENTRY C");
    inop.Count = 3;
    Frame();
    EXPECT_EQ(RowText(0), "ENTRY A");
    EXPECT_EQ(RowText(1), "");
    EXPECT_EQ(RowText(2), "ENTRY C");

    inop.LeadPresent = 1;
    SetText(inop.LeadText, sizeof(inop.LeadText), "LEAD");
    inop.LeadColour = 1;
    Frame();
    EXPECT_EQ(RowText(0), "LEAD");
    EXPECT_EQ(Text("LEAD").textColour, EcamRed);
    EXPECT_EQ(RowText(1), "ENTRY A");
    EXPECT_EQ(RowText(2), "");
    EXPECT_EQ(RowText(3), "ENTRY C");

    // On a further page the lead line is not drawn, but the entries keep their rows.
    inop.Page = 1;
    inop.LastPage = 1;
    Frame();
    EXPECT_FALSE(HasText("LEAD"));
    EXPECT_EQ(RowText(1), "ENTRY A");
}

TEST_F(DisplayStatusTest, TheLeadColourAndTheRowLimit)
{
    const struct {
        uint32_t code;
        plat::Colour colour;
    } cases[] = {{1, EcamRed}, {2, EcamAmber}, {3, EcamCyan}, {0, EcamCyan}, {99, EcamCyan}};
    inop.LeadPresent = 1;
    SetText(inop.LeadText, sizeof(inop.LeadText), "LEAD");
    for (const auto& c : cases) {
        inop.LeadColour = c.code;
        Frame();
        EXPECT_EQ(Text("LEAD").textColour, c.colour) << c.code;
    }
    // With the lead line, entry 15 would take row 16: not drawn, but it counts as drawn.
    ShowEntry(15, "LAST");
    Frame();
    EXPECT_FALSE(HasText("LAST"));
    EXPECT_TRUE(page.WasEntryDrawn());
}

TEST_F(DisplayStatusTest, TheArrowNeedsAFurtherPageACountAndADrawnEntry)
{
    const struct {
        uint16_t pageShown, lastPage, count;
        bool entry, arrow;
    } cases[] = {
        {1, 1, 3, true, false}, {0, 1, 3, true, true}, {0, 1, 3, false, false}, {0, 1, 0, true, false},
    };
    for (const auto& c : cases) {
        inop = StatusInopRecord{};
        if (c.entry) {
            ShowEntry(1, "ENTRY B");
        }
        inop.Count = c.count;
        inop.Page = c.pageShown;
        inop.LastPage = c.lastPage;
        Frame();
        EXPECT_EQ(ArrowDrawn(), c.arrow) << c.pageShown << " " << c.lastPage << " " << c.count;
    }
}

TEST_F(DisplayStatusTest, EntriesAreReadBoundedByTheirFields)
{
    std::memset(inop.Entries[0].Text, 'A', sizeof(inop.Entries[0].Text));
    inop.Entries[0].Shown = 1;
    std::memset(inop.LastText, 'Z', sizeof(inop.LastText));
    inop.LastShown = 1;
    std::memset(inop.LeadText, 'L', sizeof(inop.LeadText));
    inop.LeadPresent = 0;
    inop.Count = 60000; // at most the 16 entries
    Frame();
    EXPECT_EQ(RowText(0), std::string(20, 'A'));
    EXPECT_EQ(RowText(15), std::string(16, 'Z'));
    inop.LeadPresent = 1;
    inop.LastShown = 0;
    Frame();
    EXPECT_EQ(RowText(0), std::string(16, 'L'));
}

TEST_F(DisplayStatusTest, NoLimitationStartsTheProceduresOnLineOne)
{
    status.ProcedureCode = 14;
    Frame();
    EXPECT_EQ(LineText(0), "");
    const std::vector<std::string> first = LineTexts(1);
    ASSERT_GE(first.size(), 2u);
    EXPECT_EQ(first[0], "APP_PROC");
    EXPECT_EQ(first[1], "HYD G LO PR");
    EXPECT_EQ(Text("HYD G LO PR").textColour, EcamAmber);
    EXPECT_EQ(Text("HYD G LO PR").from.x, page.GetLine(1).GetColumn(9).x);
    EXPECT_EQ(Text("APP_PROC").textColour, EcamWhite);
    EXPECT_EQ(LineText(2), "L/G|GRVTY EXT");
    EXPECT_EQ(LineText(3), "LDG DIST PROC | APPLY");
    EXPECT_EQ(LineText(4), "");
}

TEST_F(DisplayStatusTest, TheProcedureMaskHoldsOnlyForItsOwnCode)
{
    status.ProcedureCode = 30;
    status.MaskValid = 1;
    status.MaskCode = 29;
    Frame();
    EXPECT_TRUE(HasText("DUAL HYD LO PR"));
    EXPECT_TRUE(HasText("APPP SPD"));
    status.MaskCode = 30;
    status.ProcedureMask[1] = 1;
    Frame();
    EXPECT_FALSE(HasText("DUAL HYD LO PR"));
    // "APP_PROC" stays, and the first line shown shares its item.
    EXPECT_EQ(LineText(1), "APP_PROC|IF GREEN OVHT OUT :");
    EXPECT_EQ(LineText(2), "");
    // Without the valid byte, every slot again.
    status.MaskValid = 0;
    Frame();
    EXPECT_TRUE(HasText("DUAL HYD LO PR"));
}

TEST_F(DisplayStatusTest, ProcedureTwentyTwoWithAndWithoutItsMask)
{
    status.ProcedureCode = 22;
    status.MaskCode = 22;
    status.MaskValid = 1;
    status.ProcedureMask[0] = status.ProcedureMask[1] = status.ProcedureMask[8] = 1;
    Frame();
    // Slot 0 ("~9 ") starts the procedure after the heading with a blank.
    EXPECT_EQ(LineText(1), "APP_PROC| ");
    EXPECT_EQ(LineText(2), "FOR LANDING|FLAP 3");
    EXPECT_EQ(Texts()[0].text, std::string("STATUS"));
    EXPECT_EQ(LineText(3), "LDG DIST PROC | APPLY");
    EXPECT_EQ(LineText(4), "");
    status.MaskCode = 21;
    Frame();
    // Slot 0 ("~9 ") adds nothing; the seven others follow.
    EXPECT_EQ(LineText(8), "LDG DIST PROC | APPLY");
    EXPECT_EQ(LineText(9), "");
}

TEST_F(DisplayStatusTest, TheCabinAltitudeTableOfProcedureSeventeen)
{
    status.ProcedureCode = 17;
    Frame();
    EXPECT_FALSE(HasText("APP_PROC"));
    EXPECT_EQ(LineText(1), "A/C FL      CAN ALT TGT");
    EXPECT_EQ(LineText(2), " 410          8000 ");
    EXPECT_EQ(Text(" 410          8000 ").textColour, EcamCyan);
    EXPECT_EQ(LineText(6), "<200             0 ");
    EXPECT_EQ(LineText(7), "DURING FINAL APP ");
    EXPECT_EQ(LineText(8), "MAN V/S CTL | UP ");
    status.ProcedureCode = 24;
    Frame();
    EXPECT_EQ(LineText(2), " 390          8000 ");
    EXPECT_EQ(LineText(3), " 350          6500 ");
}

TEST_F(DisplayStatusTest, LimitationCodesTwelveFifteenAndTwenty)
{
    status.LimitationCode = 12;
    Frame();
    EXPECT_EQ(LineText(0), "MAN.CAB.PRESS.CTL");
    EXPECT_EQ(Text("MAN.CAB.PRESS.CTL").textColour, EcamAmber);
    EXPECT_EQ(LineText(1), "TGT V/S: ");
    EXPECT_EQ(Text("CLIMB 500 FT/MIN").from.x, page.GetLine(2).GetColumn(1).x);
    EXPECT_EQ(Text("DESC  300 FT/MIN").textColour, EcamCyan);
    EXPECT_EQ(LineText(4), "");
    status.LimitationCode = 15;
    Frame();
    EXPECT_EQ(LineText(0), "ONE PACK ONLY IF WAI ON");
    EXPECT_EQ(LineText(1), "");
    status.LimitationCode = 20;
    status.ProcedureCode = 18;
    Frame();
    EXPECT_EQ(LineText(0), "");
    EXPECT_EQ(LineText(1), "L/G|GRVTY EXTN");
    status.LimitationCode = 4;
    Frame();
    EXPECT_EQ(LineText(0), "SPD BRAKE| DO NOT USE");
    EXPECT_EQ(Text(" DO NOT USE").textColour, EcamCyan);
    status.LimitationCode = 30;
    Frame();
    EXPECT_EQ(LineText(0), "MAX SPD  | 177 KTS");
}

TEST_F(DisplayStatusTest, TheInformationMaskAndTheLawLines)
{
    status.InformationCode = 3;
    status.InformationMask[1] = status.InformationMask[3] = 1;
    Frame();
    EXPECT_EQ(LineText(2), "PACK 2 AT FIXED TEMP");
    EXPECT_EQ(LineText(3), "PACKS  AT FIXED TEMP");
    EXPECT_EQ(LineText(4), "");
    std::memset(status.InformationMask, 0, sizeof(status.InformationMask));
    Frame();
    EXPECT_EQ(LineText(2), "");

    status.InformationCode = 14;
    status.AlternateLaw = 1;
    status.ProtectionsLost = 1;
    Frame();
    EXPECT_EQ(List()[2], "ALTN LAW : PROT LOST");
    EXPECT_EQ(List()[3], "WHEN L/G DN:DIRECT LAW");
    EXPECT_EQ(List()[4], "ALTN LAW : PROT LOST");
    EXPECT_EQ(List()[5], "WHEN L/G DN:DIRECT LAW");
    status.ProtectionsLost = 0;
    status.InformationCode = 0;
    Frame();
    EXPECT_EQ(List()[2], "ALTN LAW : REDUCED PROT");
}

TEST_F(DisplayStatusTest, TheApproachCapabilities)
{
    const char* const expected[] = {"", "CAT 1 ONLY", "CAT 2 ONLY", "CAT 3 SINGLE ONLY", ""};
    for (uint32_t capability = 0; capability <= 4; ++capability) {
        status.ApproachCapability = capability;
        Frame();
        EXPECT_EQ(LineText(2), expected[capability]) << capability;
        if (expected[capability][0] != '\0') {
            EXPECT_EQ(Text(expected[capability]).textColour, EcamGreen);
        }
    }
}

TEST_F(DisplayStatusTest, AnEmptyFirstCautionDrawsNoHeading)
{
    SetText(status.Cautions[1], sizeof(status.Cautions[1]), "ENG 1 FIRE");
    Frame();
    EXPECT_FALSE(HasText("CANCELLED CAUTION"));
    EXPECT_FALSE(HasText("ENG 1 FIRE"));
    SetText(status.Cautions[0], sizeof(status.Cautions[0]), "HYD B LO PR");
    Frame();
    EXPECT_EQ(LineText(3), "CANCELLED CAUTION");
    EXPECT_EQ(Text("CANCELLED CAUTION").textColour, EcamWhite);
    EXPECT_EQ(LineText(4), "HYD B LO PR");
    EXPECT_EQ(LineText(5), "ENG 1 FIRE");
    EXPECT_EQ(page.GetLineCount(), 3 + 6);
}

// Limitation 33 (five lines), procedure 31 (eleven), information 16 (four), the approach and law
// lines fill the list past 21.
TEST_F(DisplayStatusTest, LinesBeyondTwentyOneAreDropped)
{
    status.LimitationCode = 33;
    status.ProcedureCode = 31;
    status.InformationCode = 16;
    status.ApproachCapability = 3;
    status.AlternateLaw = 1;
    SetText(status.Cautions[0], sizeof(status.Cautions[0]), "FIRST CAUTION");
    Frame();
    // 5 + 1 + 11 + 1 = 18, then three of the seven information lines.
    EXPECT_EQ(LineText(20), "FUEL CONSUMPT INCRSD");
    EXPECT_EQ(LineText(21), "");
    EXPECT_FALSE(HasText("CANCELLED CAUTION"));
    EXPECT_FALSE(HasText("FIRST CAUTION"));
    EXPECT_EQ(page.GetLineCount(), 22);

    // Exactly 21 before the cautions: the heading takes item 21, the texts are dropped.
    status.ApproachCapability = 0;
    status.AlternateLaw = 0;
    status.InformationCode = 15; // two lines: 18 + 2 + blank = 21
    Frame();
    EXPECT_EQ(LineText(21), "CANCELLED CAUTION");
    EXPECT_FALSE(HasText("FIRST CAUTION"));
    EXPECT_EQ(page.GetLineCount(), 22);
}

// A tab is measured and drawn like any character: the leader of "GREEN ENG\t1 PUMP ...ON" starts
// after the tab's own width.
TEST_F(DisplayStatusTest, ATabIsDrawnAsACharacter)
{
    status.ProcedureCode = 31;
    Frame();
    const plat::DcRecord left = Text("GREEN ENG\t1 PUMP ");
    EXPECT_EQ(left.from.x, page.GetLine(2).GetColumn(0).x);
    int32_t firstDot = -1;
    for (const plat::DcRecord& t : Texts()) {
        if (t.from.y == left.from.y && std::strcmp(t.text, ".") == 0 && firstDot < 0) {
            firstDot = t.from.x;
        }
    }
    EXPECT_EQ(firstDot, left.from.x + Width(200, "GREEN ENG\t1 PUMP ") + 25);
    EXPECT_GT(Width(200, "\t"), 0);
}

// Random blocks of both kinds in turn (texts without terminators, every code and count) and now
// and then another kind word: never more than 22 line items, no text longer than its field.
void ScrambleStatusBlock(std::mt19937& random, SdStatusView& view, int frame)
{
    auto* bytes = reinterpret_cast<uint8_t*>(&view);
    for (size_t i = 0; i < sizeof(view); ++i) {
        bytes[i] = static_cast<uint8_t>(random() % 3 == 0 ? 0 : random());
    }
    view.Kind = frame % 7 == 6 ? static_cast<uint32_t>(random()) : static_cast<uint32_t>(frame % 2);
    if (view.Kind == SdStatusView::kStatusKind) {
        StatusRecord& s = view.Status;
        s.LimitationCode = static_cast<int32_t>(random() % 40) - 3;
        s.ProcedureCode = static_cast<int32_t>(random() % 40) - 3;
        s.InformationCode = static_cast<int32_t>(random() % 30) - 3;
        s.MaskCode = frame % 3 == 0 ? s.ProcedureCode : s.MaskCode;
        s.ApproachCapability = static_cast<uint32_t>(random() % 6);
    }
}

TEST_F(DisplayStatusTest, RandomBlocksOnTheRecordingSurface)
{
    std::mt19937 random(20261217);
    for (int frame = 0; frame < 3000; ++frame) {
        ScrambleStatusBlock(random, view, frame);
        dc.Clear();
        page.Update();
        ASSERT_LE(page.GetLineCount(), DisplayStatus::kLineItems) << frame;
        for (const plat::DcRecord& t : Texts()) {
            ASSERT_LE(t.textLength, EcamLineRecord::kTextSize - 1) << frame << " " << t.text;
        }
    }
}

TEST(DisplayStatusOnQt, RandomBlocksOnTheQtSurface)
{
    BaseDisplay::ResetRotatedFonts();
    HeapSimRecord heap;
    plat::Bitmap bitmap;
    bitmap.Create(800, 800, EcamBlack);
    auto dc = std::make_unique<plat::QtDc>(bitmap);
    BaseDisplay display;
    display.SetInitialised();
    display.SetDC(dc.get());
    display.SetScale(1.0);
    DisplayContext context;
    context.Scale = 1.0;
    context.Right = 800;
    context.Bottom = 800;
    context.Surface = &display;
    context.SharedRecord = heap.Get();
    {
        DisplayStatus page;
        page.Initialise(context);
        std::mt19937 random(777);
        for (int frame = 0; frame < 300; ++frame) {
            ScrambleStatusBlock(random, heap->cockpit.SdPageData.Status, frame);
            page.Update();
            ASSERT_LE(page.GetLineCount(), DisplayStatus::kLineItems) << frame;
        }
    }
    display.SetDC(nullptr);
    dc.reset();
    BaseDisplay::ResetRotatedFonts();
    BaseDisplayHead::ResetSharedRecord();
}

} // namespace
