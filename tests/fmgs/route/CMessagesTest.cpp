// The scratchpad message queue: Type I messages, the queue of five, CLR, the initialisation checks
// and the centre side that has no blocks in the record.
#include "MessagesKit.h"

#include "support/LogCapture.h"

#include <cstring>
#include <vector>

namespace {

// Each row breaks one precondition and leaves the others valid, so the error text can only come
// from that check. Initialisation must return false and name both the method and the cause.
TEST_F(MessagesKit, InitialisationRefusesBadSidesAndMissingRecords)
{
    struct Case {
        int32_t side;
        bool withShared;
        bool withRecord;
        const char* error;
    };
    const Case cases[] = {
        {-1, true, true, "Side Less than zero"},
        {3, true, true, "Side > CENTER"},
        {0, false, true, "Shared Memory pointer is NULL"},
        {1, true, false, "Route Page data pointer is NULL"},
    };
    for (const Case& c : cases) {
        CMessages m;
        EXPECT_FALSE(m.InitialiseMcduManager(c.withShared ? shared.Get() : nullptr, c.withRecord ? record.get() : nullptr,
                                             c.side));
        const std::string text = m.GetErrorText();
        EXPECT_NE(text.find("CMessages::InitialiseMcduManager"), std::string::npos) << text;
        EXPECT_NE(text.find(c.error), std::string::npos) << text;
        // The rejected number is expected only for a side outside 0 to 2. The null-pointer rows
        // use valid sides, and their texts need not mention one.
        if (c.side < 0 || c.side > 2) {
            EXPECT_NE(text.find(std::to_string(c.side)), std::string::npos) << text;
        }
    }
}

// Without a successful initialisation, both SetMessage forms, AddMessage, DoMessages and CLR must
// return without using the pointers the object was never given.
TEST_F(MessagesKit, UninitialisedQueueDoesNothing)
{
    CMessages m;
    m.SetMessage("FORMAT ERROR", 0);
    m.SetMessage("HELLO");
    m.AddMessage(MessageDefinition(kMsgMoreDrag));
    m.DoMessages();
    m.SendClrPressedNow();
    EXPECT_EQ(m.GetQueueCount(), 0);
    // An add normally lowers the definition's DelayCount. It still being 0 shows that AddMessage
    // gave up before touching the shared definition table.
    EXPECT_EQ(MessageDefinition(kMsgMoreDrag).DelayCount, 0);
}

// Side 2 passes initialisation and keeps a working queue, but the record holds no scratchpad line
// for it. The test therefore compares the whole record byte for byte around the centre calls.
TEST_F(MessagesKit, CentreSideIsAcceptedAndWritesNothingIntoTheRecord)
{
    CMessages centre;
    ASSERT_TRUE(centre.InitialiseMcduManager(shared.Get(), record.get(), 2));
    record->DisplayedPageId[0] = 12;
    record->HostInputs.GroundSpeed = 50.0f;
    record->StepDeleted = 0;
    // The snapshot is taken after the three inputs are set, so a difference found later can only
    // come from the centre object.
    std::vector<uint8_t> before(sizeof(RoutePageInterface));
    std::memcpy(before.data(), record.get(), before.size());

    centre.SetMessage("CLR");
    centre.SetMessage("PAGE TEXT");
    centre.SetMessage("FORMAT ERROR", 0);
    centre.SetMessage("TIME TO EXIT", 1);
    centre.SetMessage("COLOURED", 3);
    for (int i = 0; i < 30; ++i) {
        centre.DoMessages();
    }
    // None of the texts set above may reach this queue through the record. The single entry comes
    // from the checks that DoMessages runs, and the CLR below has to remove it.
    EXPECT_EQ(centre.GetQueueCount(), 1) << "the centre queue still runs its checks";
    centre.SendClrPressedNow();
    centre.ReSetMessage();

    EXPECT_EQ(std::memcmp(before.data(), record.get(), before.size()), 0);
    EXPECT_EQ(centre.GetQueueCount(), 0);
}

// The queue refuses an add when five entries are present, and the caller has to add again later.
// Removal closes the gap so that entries stay contiguous from slot 0.
TEST_F(MessagesKit, FiveEntriesAreQueuedAndTheSixthWaitsForAFreeOne)
{
    const MessageDefinitionIndex six[] = {kMsgFormatError, kMsgEntryOutOfRange, kMsgNotAllowed,
                                          kMsgMoreDrag,    kMsgSetHoldSpeed,    kMsgSetManagedSpeed};
    for (const MessageDefinitionIndex index : six) {
        left.AddMessage(MessageDefinition(index));
    }
    EXPECT_EQ(left.GetQueueCount(), 5);
    EXPECT_EQ(QueueText(left, 0), "FORMAT ERROR");
    EXPECT_EQ(QueueText(left, 4), "SET HOLD SPD");

    // NOT ALLOWED sits in slot 2. Taking it out moves MORE DRAG from 3 to 2 and SET HOLD SPD from
    // 4 to 3, which leaves slot 4 empty with Id -1.
    left.RemoveMessage(MessageDefinition(kMsgNotAllowed));
    EXPECT_EQ(left.GetQueueCount(), 4);
    EXPECT_EQ(QueueText(left, 2), "MORE DRAG");
    EXPECT_EQ(left.GetQueueEntry(4).Id, -1);
    // The refused sixth add left nothing behind, so the message has to be offered again. It then
    // takes the freed slot 4.
    left.AddMessage(MessageDefinition(kMsgSetManagedSpeed));
    EXPECT_EQ(left.GetQueueCount(), 5);
    EXPECT_EQ(QueueText(left, 4), "SET MNGD SPD");
}

// With another entry waiting, the next DoMessages pass shows it. Removing the last entry clears
// the line at once, before any further pass.
TEST_F(MessagesKit, RemovingTheShownMessageShowsTheNextAndThenClearsTheScratchpad)
{
    left.AddMessage(MessageDefinition(kMsgTimeToExit));  // amber
    left.AddMessage(MessageDefinition(kMsgMoreDrag));    // white
    left.DoMessages();
    EXPECT_EQ(Scratchpad(0), "TIME TO EXIT");
    EXPECT_EQ(ScratchpadColour(0), 1u);
    EXPECT_EQ(left.GetShownId(), 1025);

    left.RemoveMessage(MessageDefinition(kMsgTimeToExit));
    left.DoMessages();
    EXPECT_EQ(Scratchpad(0), "MORE DRAG");
    EXPECT_EQ(ScratchpadColour(0), 0u);

    // The flag is lowered by hand so that the check after the removal proves RemoveMessage raised
    // it again, and not the earlier display.
    record->MessageRecord[0].NewMessage = 0;
    left.RemoveMessage(MessageDefinition(kMsgMoreDrag));
    // "@" is what the line holds once it has been cleared. The shown id is checked only after the
    // following DoMessages, where it becomes -1.
    EXPECT_EQ(Scratchpad(0), "@");
    EXPECT_EQ(record->MessageRecord[0].NewMessage, 1);
    left.DoMessages();
    EXPECT_EQ(left.GetShownId(), -1);
    EXPECT_EQ(Scratchpad(1), "") << "the other side's line is untouched";
}

// CLR acts on the message being shown, and the next one appears without a DoMessages pass. Inhibit
// is set from InhibitAfterClr: A/C POSITION INVALID has 1 there and becomes inhibited, MORE DRAG
// does not.
TEST_F(MessagesKit, ClrRemovesTheShownTypeTwoMessageAndInhibitsItWhenItsDefinitionSaysSo)
{
    left.AddMessage(MessageDefinition(kMsgPositionInvalid));
    left.AddMessage(MessageDefinition(kMsgMoreDrag));
    left.DoMessages();
    left.SendClrPressedNow();
    EXPECT_EQ(Scratchpad(0), "MORE DRAG");
    EXPECT_EQ(left.GetLastClearedId(), 1001);
    EXPECT_EQ(MessageDefinition(kMsgPositionInvalid).Inhibit, 1);

    left.SendClrPressedNow();
    EXPECT_EQ(Scratchpad(0), "@");
    EXPECT_EQ(left.GetQueueCount(), 0);
    EXPECT_EQ(MessageDefinition(kMsgMoreDrag).Inhibit, 0);
    left.SendClrPressedNow();  // an empty queue: nothing
    // A CLR on an empty queue keeps the last cleared id, here still that of MORE DRAG.
    EXPECT_EQ(left.GetLastClearedId(), 1021);
}

// A CLR on a direct (Type I) message takes only that message away: the queued message it
// covered shows again, and the next CLR removes that one.
TEST_F(MessagesKit, ClrOnADirectMessageShowsTheCoveredQueuedMessageAgain)
{
    left.AddMessage(MessageDefinition(kMsgMoreDrag));
    left.DoMessages();
    EXPECT_EQ(Scratchpad(0), "MORE DRAG");
    // With colour 1 this text goes straight to the scratchpad without a DoMessages pass. MORE DRAG
    // stays in the queue underneath.
    left.SetMessage("NAV ACCUR DOWNGRAD", 1);
    EXPECT_EQ(Scratchpad(0), "NAV ACCUR DOWNGRAD");
    EXPECT_EQ(ScratchpadColour(0), 1u);
    // The flag is read through the class and not through an object, so there is one direct-message
    // state for the program and not one per side.
    EXPECT_TRUE(CMessages::IsType1Showing());

    // DoMessages looks at this copy of the scratchpad text to decide whether the direct message is
    // still standing. While it holds text, the pass must not bring the queued message back.
    std::strcpy(record->ScratchpadCopy, "NAV ACCUR DOWNGRAD");
    left.DoMessages();
    EXPECT_TRUE(CMessages::IsType1Showing()) << "held while the scratch pad holds text";
    left.SendClrPressedNow();
    EXPECT_FALSE(CMessages::IsType1Showing());
    // The CLR was spent on the direct message, so the queue still has its entry and the next pass
    // can show it.
    EXPECT_EQ(left.GetQueueCount(), 1);
    left.DoMessages();
    EXPECT_EQ(Scratchpad(0), "MORE DRAG");
    left.SendClrPressedNow();
    EXPECT_EQ(left.GetQueueCount(), 0);
}

// The direct message also ends without a CLR: when DoMessages finds the scratchpad copy empty, it
// drops the state.
TEST_F(MessagesKit, ScratchpadEmptiedEndsTheDirectMessage)
{
    left.SetMessage("NAV ACCUR DOWNGRAD", 1);
    EXPECT_TRUE(CMessages::IsType1Showing());
    record->ScratchpadCopy[0] = '\0';
    left.DoMessages();
    EXPECT_FALSE(CMessages::IsType1Showing());
}

// An empty or blank text is no message: queued, it would hold every later message back.
TEST_F(MessagesKit, EmptyTextIsNoMessageAndLaterMessagesShow)
{
    // Both routes are tried, the page message without a colour and the direct message with colour
    // 1. Neither may leave a queue entry or the direct-message state behind.
    for (const char* text : {"", "   "}) {
        left.SetMessage(text);
        left.SetMessage(text, 1);
        left.DoMessages();
        EXPECT_EQ(left.GetQueueCount(), 0) << '"' << text << '"';
        EXPECT_FALSE(CMessages::IsType1Showing());
    }
    // A real message shown straight afterwards proves that the blank ones left nothing in front of
    // it.
    left.SetMessage("FORMAT ERROR", 0);
    left.DoMessages();
    EXPECT_EQ(Scratchpad(0), "FORMAT ERROR");
}

// An entry error only raises a request for its side. That side's next DoMessages turns the request
// into a queue entry and shows it, so the line stays empty until then.
TEST_F(MessagesKit, EntryErrorsTravelThroughTheQueueOfTheirSide)
{
    struct Case {
        const char* text;
        const char* queued;
    };
    // The queued text comes from the definition and not from the caller: OUT OF RANGE becomes
    // ENTRY OUT OF RANGE, and a leading blank does not prevent the match.
    const Case cases[] = {
        {"FORMAT ERROR", "FORMAT ERROR"},
        {"OUT OF RANGE", "ENTRY OUT OF RANGE"},
        {" ENTRY OUT OF RANGE", "ENTRY OUT OF RANGE"},
        {"NOT ALLOWED", "NOT ALLOWED"},
    };
    for (const Case& c : cases) {
        // The fixture is set up again for each case, because a queue entry or flag from the
        // previous text would spoil the counts.
        SetUp();
        right.SetMessage(c.text, 0);
        EXPECT_EQ(Scratchpad(1), "") << c.text;
        // The left side runs first on purpose. If it consumed the flag of side 1, the right queue
        // would stay empty in the next check.
        left.DoMessages();
        EXPECT_EQ(left.GetQueueCount(), 0) << "side 0 never takes side 1's flags: " << c.text;
        right.DoMessages();
        ASSERT_EQ(right.GetQueueCount(), 1) << c.text;
        EXPECT_EQ(QueueText(right, 0), c.queued);
        EXPECT_EQ(Scratchpad(1), c.queued);
        EXPECT_EQ(ScratchpadColour(1), 0u);
    }
}

TEST_F(MessagesKit, EntryErrorsAndPageMessagesShowAheadOfWaitingMessages)
{
    // A message the crew has not cleared (here NEW CRZ ALT's kind, MORE DRAG) must not hold up
    // the answer to the key just pressed.
    left.AddMessage(MessageDefinition(kMsgMoreDrag));
    left.DoMessages();
    ASSERT_EQ(Scratchpad(0), "MORE DRAG");

    left.SetMessage("FORMAT ERROR", 0);
    left.DoMessages();
    EXPECT_EQ(Scratchpad(0), "FORMAT ERROR");
    left.RemoveMessage(MessageDefinition(kMsgFormatError));
    left.DoMessages();
    EXPECT_EQ(Scratchpad(0), "MORE DRAG") << "the waiting message shows again";

    left.SetMessage("CHECK DEST");
    left.DoMessages();
    EXPECT_EQ(Scratchpad(0), "CHECK DEST");

    // A full queue keeps the newest answer and drops the last waiting message.
    for (const MessageDefinitionIndex index : {kMsgSetHoldSpeed, kMsgSetManagedSpeed, kMsgNotAllowed}) {
        left.AddMessage(MessageDefinition(index));
    }
    ASSERT_EQ(left.GetQueueCount(), 5);
    // The queue now holds CHECK DEST and MORE DRAG, then SET HOLD SPD, SET MNGD SPD and NOT
    // ALLOWED. The new error goes in at slot 0 and pushes the rest back by one, so NOT ALLOWED
    // falls off the end and SET MNGD SPD lands in slot 4.
    left.SetMessage("OUT OF RANGE", 0);
    left.DoMessages();
    EXPECT_EQ(left.GetQueueCount(), 5);
    EXPECT_EQ(QueueText(left, 0), "ENTRY OUT OF RANGE");
    EXPECT_EQ(Scratchpad(0), "ENTRY OUT OF RANGE");
    EXPECT_EQ(QueueText(left, 4), "SET MNGD SPD");
}

TEST_F(MessagesKit, ClrTextAndTimeToExitAreShownAtOnce)
{
    // The text is recognised despite its blanks but shown with them. It must not leave a pending
    // page request, or the next pass would queue it as an ordinary message.
    left.SetMessage(" CLR ");
    EXPECT_EQ(Scratchpad(0), " CLR ");
    EXPECT_EQ(ScratchpadColour(0), 0u);
    EXPECT_EQ(record->TypeOneRequests[0].TypeOnePending, 0);

    // This text is queued inside SetMessage, with no DoMessages pass and no request flag left set.
    // Its colour 1 comes from the definition, not from the 0 passed in.
    left.SetMessage("TIME TO EXIT", 0);
    EXPECT_EQ(left.GetQueueCount(), 1);
    EXPECT_EQ(QueueText(left, 0), "TIME TO EXIT");
    EXPECT_EQ(left.GetQueueEntry(0).Colour, 1u);
    EXPECT_EQ(record->TypeOneRequests[0].TypeOneTimeToExit, 0);
}

// A page text waits in the record until DoMessages copies it into the shared page definition and
// queues that definition.
TEST_F(MessagesKit, PageMessageGoesThroughDefinitionNineteenOnce)
{
    left.SetMessage("CHECK DEST");
    EXPECT_EQ(record->TypeOneRequests[0].TypeOnePending, 1);
    left.DoMessages();
    EXPECT_EQ(Scratchpad(0), "CHECK DEST");

    // The second text overwrites the definition, but an entry with that id is already queued, so
    // no second one is added. The queue keeps its own copy of the text, which is why it still
    // reads CHECK DEST.
    left.SetMessage("A MUCH LONGER PAGE MESSAGE TEXT");
    left.DoMessages();
    EXPECT_EQ(left.GetQueueCount(), 1);
    EXPECT_EQ(QueueText(left, 0), "CHECK DEST");
    EXPECT_STREQ(MessageDefinition(kMsgPageMessage).Text, "A MUCH LONGER PAGE MESSA") << "24 characters kept";
}

TEST_F(MessagesKit, PendingTextWithoutTerminatorIsReadWithinItsField)
{
    // Filling the whole field leaves no terminator in it, so the reader has to stop at the field's
    // size. The queue entry then holds 25 characters, while the scratchpad line shows 24.
    std::memset(record->TypeOneRequests[0].TypeOnePendingText, 'Q', sizeof(record->TypeOneRequests[0].TypeOnePendingText));
    record->TypeOneRequests[0].TypeOnePending = 1;
    left.DoMessages();
    EXPECT_EQ(QueueText(left, 0), std::string(25, 'Q'));
    EXPECT_EQ(Scratchpad(0), std::string(24, 'Q'));
}

TEST_F(MessagesKit, QueueTextWithAControlCharacterIsNeverShown)
{
    // The hex escape ends before the T, which is no hex digit, so the first text contains
    // character 1. The second contains '|', which is 124, one above the highest character shown.
    // Both are queued but never reach the scratchpad.
    for (const char* text : {"BAD\x01TEXT", "BAD|TEXT"}) {
        SetUp();
        left.SetMessage(text);
        left.DoMessages();
        EXPECT_EQ(left.GetQueueCount(), 1) << text;
        EXPECT_EQ(Scratchpad(0), "") << text;
        EXPECT_EQ(left.GetShownId(), -1) << text;
    }
    SetUp();
    left.SetMessage("EDGE{TEXT");  // '{' is 123, still shown
    left.DoMessages();
    EXPECT_EQ(Scratchpad(0), "EDGE{TEXT");
}

// Reset is not a way to empty the queue; a new initialisation is. An emptied slot reads Id -1 and
// colour 2.
TEST_F(MessagesKit, ResetKeepsTheQueueAndInitialisationEmptiesIt)
{
    left.AddMessage(MessageDefinition(kMsgMoreDrag));
    left.Reset();
    EXPECT_EQ(left.GetQueueCount(), 1);
    ASSERT_TRUE(left.InitialiseMcduManager(shared.Get(), record.get(), 0));
    EXPECT_EQ(left.GetQueueCount(), 0);
    EXPECT_EQ(left.GetQueueEntry(0).Id, -1);
    EXPECT_EQ(left.GetQueueEntry(0).Colour, 2u);
    EXPECT_EQ(left.GetShownId(), -1);
}

TEST_F(MessagesKit, DelayNeedsThatManyAddsAfterARemoval)
{
    // This has to be a reference, because the countdown lives in the table entry and carries over
    // from one add to the next.
    MessageEntry& position = MessageDefinition(kMsgPositionInvalid);
    left.AddMessage(position);
    EXPECT_EQ(left.GetQueueCount(), 1) << "a delay count of 0 queues on the first add";
    left.RemoveMessage(position);
    // The removal reloads the countdown with the definition's delay of 10. Nine adds bring it down
    // to 1 and queue nothing, and the tenth reaches 0 and queues the message.
    for (int add = 1; add <= 9; ++add) {
        left.AddMessage(position);
        EXPECT_EQ(left.GetQueueCount(), 0) << add;
    }
    left.AddMessage(position);
    EXPECT_EQ(left.GetQueueCount(), 1);
}

TEST_F(MessagesKit, DelayCountStopsAtItsLowestValueUnderAPersistentCondition)
{
    MessageEntry& drag = MessageDefinition(kMsgMoreDrag);
    // Each add lowers the 16-bit count even while the message is queued. From 0, 40000 adds would
    // pass -32768 and wrap round to 25536, and the message would then wait for thousands of adds.
    // The count has to stop at the minimum instead.
    for (int add = 0; add < 40000; ++add) {
        left.AddMessage(drag);
    }
    EXPECT_EQ(drag.DelayCount, INT16_MIN);
    left.DoMessages();
    left.SendClrPressedNow();
    EXPECT_EQ(left.GetQueueCount(), 0);
    left.AddMessage(drag);
    EXPECT_EQ(left.GetQueueCount(), 1) << "the message comes back after CLR";
}

TEST_F(MessagesKit, LogsTheQueueSteps)
{
    // The capture has to exist before the first call, since the lines are collected while it is
    // alive.
    LogCapture log;
    left.AddMessage(MessageDefinition(kMsgFormatError));
    left.SetMessage("PAGE TEXT");
    left.SetMessage("OTHER", 3);
    left.ReSetMessage();
    left.RemoveMessage(MessageDefinition(kMsgFormatError));
    const std::string text = log.Text();
    for (const char* line : {"CMessages::AddMessage-->TypeII message Added to Q 0 FORMAT ERROR",
                             "CMessages::SetMessage-->Set Type1 message PAGE TEXT",
                             "CMessages::SetMessage(Color)-->Set Type1 message OTHER",
                             "CMessages::ReSetMessage-->Set Type1/2 message",
                             "CMessages::RemoveMessage-->TypeII message Q is now empty, clearing scratchpad"}) {
        EXPECT_NE(text.find(line), std::string::npos) << line;
    }
}

TEST(MessageDefinitions, TableHoldsTheCrewTextsIdsAndDelays)
{
    // This test has no fixture to prepare the table. The definitions are shared and changeable,
    // and earlier tests may have left delay counts, inhibits or a page text in them.
    ResetMessageDefinitions();
    struct Row {
        MessageDefinitionIndex index;
        const char* text;
        uint32_t colour;
        int32_t id;
        int16_t delay;
        uint8_t inhibitAfterClr;
    };
    // The index identifies a row, not the id: NO INTERSECTION FOUND and STEP DELETED both carry
    // 1015. The texts are compared character for character, including the trailing tab of NEW CRZ
    // ALT.
    const Row rows[] = {
        {kMsgPositionInvalid, "A/C POSITION INVALID", 1, 1001, 10, 1},
        {kMsgCheckTakeOff, "CHECK TAKEOFF DATA", 0, 1006, 10, 0},
        {kMsgProgramPin, "UNKOWN PROGRAM PIN", 0, 1007, 10, 0},
        {kMsgNewCruiseAltitude, "NEW CRZ ALT\t", 0, 1009, 0, 0},
        {kMsgCruiseAboveMax, "CRZ FL ABOVE MAX FL", 0, 1010, 30, 0},
        {kMsgEnterDestData, "ENTER DEST DATA", 1, 1011, 10, 1},
        {kMsgNoIntersection, "NO INTERSECTION FOUND", 0, 1015, 100, 0},
        {kMsgStepDeleted, "STEP DELETED", 0, 1015, 100, 0},
        {kMsgResetIrs, "RESET IRS TO NAV", 1, 1016, 100, 1},
        {kMsgPageMessage, "XXX XXX XXX", 0, 1020, 0, 0},
        {kMsgSetGreenDotSpeed, "SET GREEEN DOT SPD", 0, 1024, 0, 0},
        {kMsgTimeToExit, "TIME TO EXIT", 1, 1025, 0, 0},
    };
    for (const Row& r : rows) {
        const MessageEntry& e = MessageDefinition(r.index);
        EXPECT_STREQ(e.Text, r.text);
        EXPECT_EQ(e.Colour, r.colour) << r.text;
        EXPECT_EQ(e.Id, r.id) << r.text;
        EXPECT_EQ(e.Delay, r.delay) << r.text;
        EXPECT_EQ(e.InhibitAfterClr, r.inhibitAfterClr) << r.text;
        EXPECT_EQ(e.Inhibit, 0) << r.text;
        EXPECT_EQ(e.DelayCount, 0) << r.text;
        // The pointer leads back to the table row itself, so a copy of the row can still reach the
        // shared definition.
        EXPECT_EQ(e.Definition, &e);
    }
    for (int i = 0; i < kMessageDefinitionCount; ++i) {
        EXPECT_NE(MessageDefinitions()[i].Id, 1005);
    }
}

} // namespace
