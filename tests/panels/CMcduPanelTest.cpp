#include "PanelRecordFixture.h"

#include "app/BaseDisplay.h"
#include "app/DisplayContext.h"
#include "panels/CMcduPanel.h"
#include "platform/RecordingDc.h"
#include "support/LogCapture.h"

#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int32_t kCMcduPanelTestOriginX = 770;
constexpr int32_t kCMcduPanelTestOriginY = 2580;
constexpr int32_t kL3 = 2;
constexpr int32_t kR1 = 6;
constexpr int32_t kSlewUp = 13;
constexpr int32_t kSlewDown = 15;
constexpr int32_t kPerf = 2;
constexpr int32_t kOverfly = CMcduPanel::kOverflyPosition;
constexpr int32_t kNowhere = -1000;

int32_t AlphaOf(char c)
{
    if (c >= 'A' && c <= 'Z') {
        return c - 'A';
    }
    switch (c) {
    case '-':
        return 26;
    case '+':
        return 27;
    case '.':
        return 38;
    case '0':
        return 39;
    case '/':
        return 40;
    default:
        return 28 + (c - '0');
    }
}

class CMcduPanelTest : public PanelRecordFixture {
protected:
    void SetUp() override { WriteMcduBitmaps(); }

    bool Start(int32_t type = 13, int32_t side = 0)
    {
        panel.SetAircraftType(type);
        return panel.Initialise(Folder(), kCMcduPanelTestOriginY, kCMcduPanelTestOriginX, side);
    }
    void Begin(int32_t type = 13, int32_t side = 0)
    {
        ASSERT_TRUE(Start(type, side)) << panel.GetErrorText();
        Idle();
    }

    void Turn(int32_t code)
    {
        mouse.type = static_cast<uint32_t>(code);
        panel.Update(&mouse);
    }
    void Idle()
    {
        PointAt(kNowhere, kNowhere);
        Turn(kMouseReleased);
    }
    void PointAtKey(const CButtonClass& key)
    {
        PanelRect rect;
        key.GetRect(rect);
        PointAt(rect.left + 3, rect.top + 3);
    }
    // Held for the given turns, then released on the key.
    void Hold(const CButtonClass& key, int32_t turns)
    {
        PointAtKey(key);
        for (int32_t i = 0; i < turns; ++i) {
            Turn(kMouseLeftDown);
        }
        Turn(kMouseReleased);
    }
    void Click(const CButtonClass& key) { Hold(key, 1); }
    void Type(const char* text)
    {
        for (const char* c = text; *c != '\0'; ++c) {
            Click(panel.GetAlphaKey(AlphaOf(*c)));
        }
    }

    McduKeyRecord& Keys(int32_t side = 0) { return record->a320Cockpit.McduKeysA320[side]; }
    McduScreenBlock& Screen(int32_t side = 0) { return record->a320Cockpit.McduScreenCopy[side]; }
    std::string Pad() const { return panel.GetScratchPad(); }
    std::string KeyPad(int32_t side = 0) { return std::string(Keys(side).ScratchPad, strnlen(Keys(side).ScratchPad, 25)); }
    void PostMessage(const char* text, uint32_t colour)
    {
        memset(Screen().Message, 0, sizeof(Screen().Message));
        memcpy(Screen().Message, text, strnlen(text, sizeof(Screen().Message)));
        Screen().MessageColour = colour;
        panel.CopyScreen();
    }

    // Gives the panel its screen at left on the recording surface.
    void ShowScreen(CMcduPanel& mcdu, int32_t left)
    {
        surface.SetDC(&dc);
        surface.SetScale(0.4);
        DisplayContext context;
        context.Surface = &surface;
        context.SharedRecord = record.get();
        context.Left = left;
        context.Top = 2630;
        context.Right = left + 215;
        context.Bottom = 2800;
        mcdu.InitialiseDisplay(context);
    }

    CockpitMouseEvent mouse{};
    CMcduPanel panel;
    plat::RecordingDc dc;
    BaseDisplay surface;
};

TEST_F(CMcduPanelTest, PlacesFollowTheFitAndSide)
{
    struct Case {
        int32_t Type;
        int32_t Side;
        uint32_t Keys;
        uint32_t Screen;
    } const cases[] = {
        {13, 0, 130824, 126728}, {13, 1, 130912, 127428}, {9, 0, 76228, 71944}, {9, 1, 76316, 72644}, {7, 0, 76228, 71944},
    };
    for (const Case& c : cases) {
        CMcduPanel one;
        one.SetAircraftType(c.Type);
        ASSERT_TRUE(one.Initialise(Folder(), kCMcduPanelTestOriginY, kCMcduPanelTestOriginX, c.Side)) << one.GetErrorText();
        EXPECT_EQ(reinterpret_cast<const uint8_t*>(one.GetKeyRecord()) - Bytes(), c.Keys) << c.Type;
        EXPECT_EQ(reinterpret_cast<const uint8_t*>(one.GetScreenBlock()) - Bytes(), c.Screen) << c.Type;
    }
}

TEST_F(CMcduPanelTest, TypedTextGoesWithTheLineSelectKey)
{
    Begin();
    Type("ABC");
    EXPECT_EQ(KeyPad(), "ABC");
    PointAtKey(panel.GetLskKey(kL3));
    Turn(kMouseLeftDown);
    EXPECT_EQ(Keys().KeyCode, 3u);
    EXPECT_EQ(KeyPad(), "ABC");
    EXPECT_EQ(Pad(), "");
    for (int32_t i = 0; i < 5; ++i) {
        Turn(kMouseLeftDown);
    }
    EXPECT_EQ(Keys().KeyCode, 3u) << "held: the code stays";
    Idle();
    EXPECT_EQ(Keys().KeyCode, 0u);
    EXPECT_EQ(Keys(1).KeyCode, 0u) << "side 1 untouched";
}

TEST_F(CMcduPanelTest, HeldLineSelectKeyIsSentOncePerPress)
{
    Begin();
    std::vector<uint32_t> codes;
    PointAtKey(panel.GetLskKey(kR1));
    for (int32_t i = 0; i < 4; ++i) {
        Turn(kMouseLeftDown);
        codes.push_back(Keys().KeyCode);
        Keys().KeyCode = 0; // the reader's view: a new write shows as non-zero again
    }
    Turn(kMouseReleased);
    PointAtKey(panel.GetLskKey(kR1));
    Turn(kMouseLeftDown);
    EXPECT_EQ(codes, (std::vector<uint32_t>{7, 0, 0, 0}));
    EXPECT_EQ(Keys().KeyCode, 7u) << "a new press sends again";
}

TEST_F(CMcduPanelTest, PageKeyHoldsItsCodeAndReleasesBetweenPresses)
{
    Begin();
    PointAtKey(panel.GetPageKey(kPerf));
    for (int32_t i = 0; i < 3; ++i) {
        Turn(kMouseLeftDown);
        EXPECT_EQ(Keys().PageKeyCode, 3u);
    }
    Turn(kMouseReleased);
    EXPECT_EQ(Keys().PageKeyCode, 0u);
    PointAtKey(panel.GetPageKey(kPerf));
    Turn(kMouseLeftDown);
    EXPECT_EQ(Keys().PageKeyCode, 3u);
}

TEST_F(CMcduPanelTest, CharacterKeys)
{
    Begin();
    Hold(panel.GetAlphaKey(AlphaOf('A')), 10);
    EXPECT_EQ(Pad(), "A") << "a held key types once";
    Click(panel.GetAlphaKey(kOverfly));
    EXPECT_EQ(Pad(), "A") << "overfly only into an empty scratch pad";
    Hold(panel.GetClearKey(), 1);
    Click(panel.GetAlphaKey(kOverfly));
    EXPECT_EQ(Pad(), ";");
    Type("123456789012345678901234567");
    EXPECT_EQ(Pad().size(), 25u) << "a 26th character is dropped";
    EXPECT_EQ(KeyPad().size(), 24u);
    EXPECT_EQ(KeyPad(), Pad().substr(0, 24));
}

TEST_F(CMcduPanelTest, SlewArrowsFollowTheSwap)
{
    Begin();
    PointAtKey(panel.GetLskKey(kSlewUp));
    Turn(kMouseLeftDown);
    EXPECT_EQ(Keys().KeyCode, 14u);
    Turn(kMouseReleased);
    PointAtKey(panel.GetLskKey(kSlewDown));
    Turn(kMouseLeftDown);
    EXPECT_EQ(Keys().KeyCode, 13u);
    Turn(kMouseReleased);
    panel.SetNormalSlewDirection();
    PointAtKey(panel.GetLskKey(kSlewUp));
    Turn(kMouseLeftDown);
    EXPECT_EQ(Keys().KeyCode, 13u);
}

TEST_F(CMcduPanelTest, ClearRemovesOneCharacterThenAllWhenHeld)
{
    Begin();
    panel.SetHoldDownTimer(6);
    Type("ABC");
    PointAtKey(panel.GetClearKey());
    Turn(kMouseLeftDown);
    EXPECT_EQ(Pad(), "AB");
    EXPECT_EQ(KeyPad(), "AB");
    EXPECT_EQ(Keys().ClrPressed, 1);
    EXPECT_EQ(Keys().ClrRequest, 0);
    for (int32_t turn = 2; turn <= 9; ++turn) {
        Turn(kMouseLeftDown);
        EXPECT_EQ(Pad().empty(), turn == 9) << turn;
    }
    Turn(kMouseReleased);
    EXPECT_EQ(Keys().ClrPressed, 0);
}

TEST_F(CMcduPanelTest, ClearOnAnEmptyScratchPadRequestsTheClearCommand)
{
    LogCapture log;
    Begin();
    PointAtKey(panel.GetClearKey());
    Turn(kMouseLeftDown);
    Turn(kMouseLeftDown);
    EXPECT_EQ(Keys().ClrRequest, 1);
    EXPECT_EQ(Keys().ClrPressed, 0);
    Turn(kMouseReleased);
    EXPECT_EQ(Keys().ClrRequest, 0);
    EXPECT_EQ(Keys().ClrPressed, 0);
    const std::string text = log.Text();
    EXPECT_NE(text.find("Request a CLR cmd to MCDU"), std::string::npos);
    EXPECT_EQ(text.find("Clear Cancel Ack from MCDU"), std::string::npos);
}

TEST_F(CMcduPanelTest, MessageReplacesTheScratchPadAndIsAcknowledgedForFourTurns)
{
    Begin();
    Type("AB");
    PostMessage("NOT ALLOWED", 1);
    EXPECT_EQ(Pad(), "NOT ALLOWED");
    EXPECT_TRUE(panel.IsMessageShown());
    EXPECT_EQ(Screen().Message[0], '\0');
    std::vector<int> acks;
    for (int32_t i = 0; i < 5; ++i) {
        acks.push_back(Keys().MessageAck);
        Idle();
    }
    acks.push_back(Keys().MessageAck);
    EXPECT_EQ(acks, (std::vector<int>{1, 1, 1, 1, 1, 0}));
    PointAtKey(panel.GetLskKey(kL3));
    Turn(kMouseLeftDown);
    EXPECT_EQ(Pad(), "NOT ALLOWED") << "a line-select press leaves a message";
}

TEST_F(CMcduPanelTest, MessageSpecialTexts)
{
    Begin();
    PostMessage(" CLR", 0);
    EXPECT_EQ(Pad(), " CLR");
    EXPECT_FALSE(panel.IsMessageShown());
    PostMessage("@", 0);
    EXPECT_EQ(Pad(), "");
    // A field filled to its last byte is read no further than the field.
    memset(Screen().Message, 'X', sizeof(Screen().Message));
    Screen().MessageColour = 0;
    panel.CopyScreen();
    EXPECT_EQ(Pad(), std::string(25, 'X'));
}

TEST_F(CMcduPanelTest, TakenMessageIsNotTakenTwice)
{
    Begin();
    PostMessage("NOT ALLOWED", 1);
    Idle();
    Type("Q");
    panel.TakeScratchPadMessage();
    EXPECT_EQ(Pad(), "Q");
}

// A message is never part of an entry, and never takes the entry away: a key typed over it goes
// onto the entry under it and tells the computer the message is cleared (+0 while the key is
// held); CLR takes the message away and leaves the entry; a line key leaves it shown but sends no
// text.
TEST_F(CMcduPanelTest, KeyTypedOverAMessageGoesOntoTheEntryUnderIt)
{
    Begin();
    Type("AB");
    PostMessage("FORMAT ERROR", 1);
    EXPECT_EQ(KeyPad(), "AB") << "the entry waits under the message";
    PointAtKey(panel.GetAlphaKey(AlphaOf('E')));
    Turn(kMouseLeftDown);
    EXPECT_EQ(Pad(), "ABE");
    EXPECT_EQ(KeyPad(), "ABE");
    EXPECT_FALSE(panel.IsMessageShown());
    EXPECT_EQ(Keys().ClrPressed, 1) << "the computer takes the message away";
    Turn(kMouseReleased);
    Idle();
    EXPECT_EQ(Keys().ClrPressed, 0);
    Type("GLL");
    EXPECT_EQ(KeyPad(), "ABEGLL");
    // The computer's answer to the cleared message ("@": nothing left to show) keeps the entry.
    PostMessage("@", 0);
    EXPECT_EQ(Pad(), "ABEGLL");
}

// The computer's queue: each cleared message makes way for the next (descent: ENTER DEST DATA,
// CHECK GW, ...). Every key typed while a message shows goes onto the entry, whichever message
// it takes away; messages that follow each other keep the entry the first one covered, and it
// comes back whole when the last goes (by CLR, or by the computer's "@").
TEST_F(CMcduPanelTest, TypingOverQueuedMessagesKeepsEveryCharacter)
{
    Begin();
    const char* const queue[] = {"ENTER DEST DATA", "CHECK GW", "DEST EFOB BELOW MIN", "CHECK GW", "ENTER DEST DATA"};
    size_t next = 0;
    // Types the text, the computer answering each cleared message with the next in its queue.
    auto typeOverQueue = [&](const std::string& text) {
        for (const char c : text) {
            Click(panel.GetAlphaKey(AlphaOf(c)));
            if (next < std::size(queue)) {
                PostMessage(queue[next++], 1);
            }
            Idle();
        }
    };
    Type("FL");
    PostMessage(queue[next++], 1);
    PostMessage(queue[next++], 1);
    typeOverQueue("360");
    EXPECT_EQ(KeyPad(), "FL360");
    ASSERT_TRUE(panel.IsMessageShown()) << "the queue is not empty yet";
    // The last message taken away by the computer: the entry is back whole.
    PostMessage("@", 0);
    EXPECT_EQ(Pad(), "FL360");
    typeOverQueue("/");
    PostMessage("CHECK GW", 1);
    typeOverQueue("1");
    PostMessage("ENTER DEST DATA", 1);
    PostMessage("CHECK GW", 1);
    // The last one taken away by CLR.
    Click(panel.GetClearKey());
    Idle();
    EXPECT_EQ(Pad(), "FL360/1");
    EXPECT_EQ(KeyPad(), "FL360/1");
    EXPECT_FALSE(panel.ShowsComputerText());
}

TEST_F(CMcduPanelTest, ClrOnAMessageTakesItAwayAndLeavesTheEntry)
{
    Begin();
    Type("EGL/LFPG");
    PostMessage("NOT IN DATA BASE", 1);
    EXPECT_EQ(Pad(), "NOT IN DATA BASE");
    PointAtKey(panel.GetClearKey());
    Turn(kMouseLeftDown);
    EXPECT_EQ(Pad(), "EGL/LFPG");
    EXPECT_EQ(KeyPad(), "EGL/LFPG");
    EXPECT_EQ(Keys().ClrPressed, 1);
    EXPECT_EQ(Keys().ClrRequest, 0) << "not a CLR request on an empty scratch pad";
    Turn(kMouseReleased);
    Idle();
    EXPECT_EQ(Keys().ClrPressed, 0);
    EXPECT_EQ(Pad(), "EGL/LFPG") << "the press took the message, not a character";
    // The next CLR is the entry's own: its last character.
    Click(panel.GetClearKey());
    Idle();
    EXPECT_EQ(KeyPad(), "EGL/LFP");
    // A message over an empty scratch pad: CLR leaves it empty, and no CLR request goes out.
    Hold(panel.GetClearKey(), panel.GetHoldDownCount() + 4);
    Idle();
    ASSERT_EQ(KeyPad(), "");
    PostMessage("NOT ALLOWED", 1);
    PointAtKey(panel.GetClearKey());
    Turn(kMouseLeftDown);
    EXPECT_EQ(Pad(), "");
    EXPECT_EQ(Keys().ClrRequest, 0);
    Turn(kMouseReleased);
    Idle();
}

// Typed by the crew, "CLR" is an entry like any other: only the computer's prompt is its text.
TEST_F(CMcduPanelTest, ATypedClrIsTheCrewsEntry)
{
    Begin();
    Type("CLR");
    Type("1");
    EXPECT_EQ(KeyPad(), "CLR1");
    EXPECT_EQ(Keys().ClrPressed, 0);
}

TEST_F(CMcduPanelTest, LineKeyUnderAMessageSendsNoEntry)
{
    Begin();
    Type("CHECK");
    PostMessage("CHECK GW", 1);
    PointAtKey(panel.GetLskKey(kL3));
    Turn(kMouseLeftDown);
    EXPECT_EQ(Keys().KeyCode, 3U);
    EXPECT_EQ(KeyPad(), "");
    EXPECT_EQ(Pad(), "CHECK GW");
}

// A message the screen cannot draw in its colour (an unknown colour code) or at all (a character
// no font holds) is still a message once drawn in white: a line key under it sends no text, the
// crew's entry waits under it, comes back with CLR and goes with the next line key.
TEST_F(CMcduPanelTest, LineKeyUnderAMessageDrawnInWhiteSendsNoEntry)
{
    Begin();
    ShowScreen(panel, 820);
    Screen().Powered = 1;
    struct Case {
        const char* Message;
        uint32_t Colour;
    } const cases[] = {{"CHECK GW", 1}, {"CHECK GW", 4}, {"CHECK GW", 0xFFFFFFFFU}, {"CHECK\x7fGW", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Colour);
        Type("FL350");
        PostMessage(c.Message, c.Colour);
        // Both drawing turns: one of them draws side 0.
        panel.DrawScreen();
        panel.DrawScreen();
        PointAtKey(panel.GetLskKey(kL3));
        Turn(kMouseLeftDown);
        EXPECT_EQ(Keys().KeyCode, 3U);
        EXPECT_EQ(KeyPad(), "") << "the message is never the entry";
        EXPECT_EQ(Pad(), c.Message);
        Turn(kMouseReleased);
        Idle();
        Click(panel.GetClearKey());
        Idle();
        EXPECT_EQ(Pad(), "FL350");
        PointAtKey(panel.GetLskKey(kL3));
        Turn(kMouseLeftDown);
        EXPECT_EQ(KeyPad(), "FL350");
        EXPECT_EQ(Pad(), "");
        Turn(kMouseReleased);
        Idle();
    }
}

TEST_F(CMcduPanelTest, ClrPromptIsSentButTypedOver)
{
    Begin();
    PostMessage("CLR", 0);
    PointAtKey(panel.GetLskKey(kL3));
    Turn(kMouseLeftDown);
    EXPECT_EQ(KeyPad(), "CLR") << "CLR then a line key deletes";
    Turn(kMouseReleased);
    Idle();
    PostMessage("CLR", 0);
    Type("Q");
    EXPECT_EQ(Pad(), "Q");
    // CLR on the prompt takes the prompt away, and only the prompt.
    PostMessage("CLR", 0);
    Click(panel.GetClearKey());
    EXPECT_EQ(Pad(), "Q");
}

TEST_F(CMcduPanelTest, LampsFollowTheLeftCode)
{
    LogCapture log;
    Begin();
    struct Step {
        uint32_t Code;
        bool TopLeft;
        bool BottomLeft;
    } const steps[] = {{1, true, false}, {3, true, true}, {2, false, true}, {0, false, false}};
    for (const Step& step : steps) {
        Screen().LeftLampCode = step.Code;
        Idle();
        EXPECT_EQ(panel.IsLampOn(0), step.TopLeft) << step.Code;
        EXPECT_EQ(panel.IsLampOn(2), step.BottomLeft) << step.Code;
        EXPECT_FALSE(panel.IsLampOn(1));
    }
    const std::string text = log.Text();
    for (const char* line : {"Top Left Light Requested On", "Top Left Light Requested Off",
                             "Bottom Left Light Requested On", "Bottom Left Light Requested Off"}) {
        const size_t first = text.find(line);
        EXPECT_NE(first, std::string::npos) << line;
        EXPECT_EQ(text.find(line, first + 1), std::string::npos) << line;
    }
}

TEST_F(CMcduPanelTest, ClearSwitchesRequestedLampsOffUntilTheRequestReturns)
{
    Begin();
    Screen().RightLampCode = 1;
    Idle();
    ASSERT_TRUE(panel.IsLampOn(1));
    Click(panel.GetClearKey());
    Idle();
    EXPECT_FALSE(panel.IsLampOn(1));
    Screen().RightLampCode = 0;
    Idle();
    Screen().RightLampCode = 1;
    Idle();
    EXPECT_TRUE(panel.IsLampOn(1));
}

TEST_F(CMcduPanelTest, HoldDownTimer)
{
    struct Case {
        int32_t Value;
        int32_t Expected;
    } const cases[] = {{2, 4}, {101, CMcduPanel::kDefaultHoldDown}, {6, 6}, {-1, CMcduPanel::kDefaultHoldDown}, {100, 100}};
    for (const Case& c : cases) {
        CMcduPanel one;
        one.SetHoldDownTimer(c.Value);
        EXPECT_EQ(one.GetHoldDownCount(), c.Expected) << c.Value;
    }
    CMcduPanel timed;
    timed.InitialisePanelTimer(0.05);
    EXPECT_EQ(timed.GetHoldDownCount(), 40);
    timed.InitialisePanelTimer(0.0);
    EXPECT_EQ(timed.GetHoldDownCount(), 4);
}

TEST_F(CMcduPanelTest, EntryPointsWithoutTheMouse)
{
    Begin();
    Type("AB");
    panel.SendKey(5);
    EXPECT_EQ(Keys().KeyCode, 5u);
    EXPECT_EQ(KeyPad(), "AB");
    panel.SendPageKey(3);
    EXPECT_EQ(Keys().PageKeyCode, 3u);
    panel.EnterCharacter('Z');
    EXPECT_EQ(Pad(), "ABZ");
    panel.EnterCharacter('&');
    EXPECT_EQ(Pad(), "AB") << "one CLR-hold step";
}

TEST_F(CMcduPanelTest, DisabledKeysEndTheTurnAfterTheLamps)
{
    Begin();
    panel.DisableKeys();
    Screen().LeftLampCode = 1;
    Click(panel.GetAlphaKey(AlphaOf('A')));
    EXPECT_EQ(Pad(), "");
    EXPECT_TRUE(panel.IsLampOn(0));
}

TEST_F(CMcduPanelTest, DisplayToggleOncePerPressWhenEnabled)
{
    Begin();
    DisplayContext context;
    context.Left = 820;
    context.Top = 2630;
    context.Right = 1035;
    context.Bottom = 2800;
    panel.InitialiseDisplay(context);
    PointAt(820 + 215, 2630 + 185);
    Turn(kMouseLeftDown);
    EXPECT_TRUE(panel.IsDisplayOn()) << "not enabled";
    Turn(kMouseReleased);
    panel.EnableDisplayToggle();
    Turn(kMouseLeftDown);
    Turn(kMouseLeftDown);
    EXPECT_FALSE(panel.IsDisplayOn());
    Turn(kMouseReleased);
    Turn(kMouseLeftDown);
    EXPECT_TRUE(panel.IsDisplayOn());
}

TEST_F(CMcduPanelTest, InitialiseErrors)
{
    struct Case {
        int32_t Type;
        int32_t Side;
        const char* Text;
    } const cases[] = {
        {5, 0, "CMcduPanel::Initialise --> Incorrect aircraft fit"},
        {14, 0, "CMcduPanel::Initialise --> Incorrect aircraft fit"},
        {13, 2, "CMcduPanel::Initialise --> Incorrect side"},
        {13, -1, "CMcduPanel::Initialise --> Incorrect side"},
    };
    for (const Case& c : cases) {
        CMcduPanel one;
        one.SetAircraftType(c.Type);
        EXPECT_FALSE(one.Initialise(Folder(), kCMcduPanelTestOriginY, kCMcduPanelTestOriginX, c.Side));
        EXPECT_STREQ(one.GetErrorText(), c.Text);
    }
    CBasePanel::SetSharedRecord(nullptr);
    CMcduPanel none;
    none.SetAircraftType(13);
    EXPECT_FALSE(none.Initialise(Folder(), kCMcduPanelTestOriginY, kCMcduPanelTestOriginX, 0));
    EXPECT_STREQ(none.GetErrorText(), "CMcduPanel::Initialise --> SharedMemory ptr not set");
}

class CMcduPanelMissingBitmapTest : public PanelRecordFixture {};

TEST_F(CMcduPanelMissingBitmapTest, MissingKeyBitmapFailsWithThatKey)
{
    WriteMcduBitmaps("Buttons\\McduOvfy\\OnIn.bmp");
    CMcduPanel panel;
    panel.SetAircraftType(13);
    EXPECT_FALSE(panel.Initialise(Folder(), kCMcduPanelTestOriginY, kCMcduPanelTestOriginX, 0));
    EXPECT_NE(std::string(panel.GetErrorText()).find("McduOvfy"), std::string::npos) << panel.GetErrorText();
}

// Random bytes in every block the panel reads or writes, random clicks anywhere: the panel writes
// only its own key-record fields and the message byte it empties.
TEST_F(CMcduPanelTest, HostileRecordBytes)
{
    Begin(13, 0);
    CMcduPanel other;
    other.SetAircraftType(13);
    ASSERT_TRUE(other.Initialise(Folder(), kCMcduPanelTestOriginY, kCMcduPanelTestOriginX + 760, 1));
    for (CMcduPanel* mcdu : {&panel, &other}) {
        mcdu->SetDefaultRowPositions();
        ShowScreen(*mcdu, mcdu == &panel ? 820 : 1580);
    }
    std::mt19937 random(21);
    uint8_t* first = reinterpret_cast<uint8_t*>(&record->a320Cockpit.McduScreenCopy[0]);
    uint8_t* keys = reinterpret_cast<uint8_t*>(&record->a320Cockpit.McduKeysA320[0]);
    for (int32_t turn = 0; turn < 3000; ++turn) {
        if (turn % 50 == 0) {
            for (size_t i = 0; i < 2 * sizeof(McduScreenBlock); ++i) {
                first[i] = static_cast<uint8_t>(random());
            }
            for (size_t i = 0; i < 2 * sizeof(McduKeyRecord); ++i) {
                keys[i] = static_cast<uint8_t>(random());
            }
        }
        std::vector<uint8_t> before(Bytes(), Bytes() + sizeof(GenericSimSharedMemory));
        PointAt(kCMcduPanelTestOriginX + static_cast<int32_t>(random() % 320), kCMcduPanelTestOriginY + static_cast<int32_t>(random() % 500));
        mouse.type = static_cast<uint32_t>(random() % 3);
        panel.Update(&mouse);
        other.Update(&mouse);
        panel.CopyScreen();
        other.CopyScreen();
        dc.Clear();
        panel.DrawScreen();
        other.DrawScreen();
        for (size_t i = 0; i < before.size(); ++i) {
            if (before[i] == Bytes()[i]) {
                continue;
            }
            const size_t keyField = (i - 130824) % 88;
            const bool keyRecord = i >= 130824 && i < 131000 && keyField != 3 && keyField < 37;
            const bool message = (i == 126728 + 371 || i == 127428 + 371) && Bytes()[i] == 0;
            ASSERT_TRUE(keyRecord || message) << "byte " << i << " written";
        }
    }
}

} // namespace
