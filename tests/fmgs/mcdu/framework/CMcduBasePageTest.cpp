// The page base's set-up, key tables, field types and process-wide values, through the test page.
#include "fmgs/mcdu/McduPageKit.h"

#include "fmgs/records/McduEntryCounters.h"

#include <climits>

namespace {

class CMcduBasePageTest : public McduPageKit {
protected:
    // The page reaches these through the pointers a test puts into page.fields. Each test gets a
    // new fixture, so both start zeroed.
    FmgsTextField textField{};
    FmgsNumericField numberField{};
};

// Each of the first four overloads takes one more manager than the one before, and the fifth takes
// them from the init record. A new page is used each time, so flags set by an earlier overload
// cannot hide a missing one. Key 0 counts among the seventeen.
TEST_F(CMcduBasePageTest, EveryInitialiseEnablesAllSeventeenKeys)
{
    for (int overload = 1; overload <= 5; ++overload) {
        CTestPage fresh;
        bool ok = false;
        switch (overload) {
        case 1: ok = fresh.Initialise(shared.Get(), 1, record.get()); break;
        case 2: ok = fresh.Initialise(shared.Get(), 1, record.get(), navAids.get()); break;
        case 3: ok = fresh.Initialise(shared.Get(), 1, record.get(), navAids.get(), airports.get()); break;
        case 4: ok = fresh.Initialise(shared.Get(), 1, record.get(), navAids.get(), airports.get(), runways.get()); break;
        default: ok = fresh.Initialise(shared.Get(), InitRecord(1)); break;
        }
        ASSERT_TRUE(ok) << overload << fresh.GetErrorText();
        EXPECT_FALSE(fresh.IsNotInitialised());
        for (int key = 0; key < CMcduBasePage::kKeyCount; ++key) {
            EXPECT_EQ(fresh.navigationEnabled[key], 1) << overload << " key " << key;
            EXPECT_EQ(fresh.entryEnabled[key], 1) << overload << " key " << key;
        }
    }
}

TEST_F(CMcduBasePageTest, InitialiseReportsTheFirstBadArgumentInOrder)
{
    // The shared memory pointer is kept apart from the init record because every overload takes it
    // separately. Overloads 1 to 4 get their single arguments out of the same record, so one table
    // serves all five.
    struct Case {
        int overload;
        GenericSimSharedMemory* sharedRecord;
        McduPageInitRecord init;
        const char* text;
    };
    McduPageInitRecord good = InitRecord(0);
    // Works on a copy, so a change made for one case does not reach the next.
    auto with = [&](auto change) {
        McduPageInitRecord r = good;
        change(r);
        return r;
    };
    // Rows with two bad arguments fix the order of the checks. Overload 1 reports the missing
    // shared memory before side -1, while overload 5 reports side 3 before the missing shared
    // memory.
    const Case cases[] = {
        {1, nullptr, with([](auto& r) { r.Side = -1; }), "Shared Memory is NULL"},
        {1, shared.Get(), with([](auto& r) { r.Side = -1; }), "Side Negative "},
        {1, shared.Get(), with([](auto& r) { r.Side = 3; }), "Side Invalide "},
        {1, shared.Get(), with([](auto& r) { r.DataRecord = nullptr; }), "FMC Shared pointer NULL"},
        {2, shared.Get(), with([](auto& r) { r.NavAidManager = nullptr; }), "Nav Aid Manager ptr is NULL"},
        {3, shared.Get(), with([](auto& r) { r.AirportManager = nullptr; }), "Airport Manager ptr is NULL"},
        {4, shared.Get(), with([](auto& r) { r.RunwayManager = nullptr; }), "Runway Manager ptr is NULL"},
        {5, nullptr, with([](auto& r) { r.Side = 3; }), "Side Invalide "},
        {5, nullptr, good, "Shared Memory is NULL"},
        {5, shared.Get(), with([](auto& r) { r.DataRecord = nullptr; r.RouteManager = nullptr; }), "FMC Shared pointer NULL"},
        {5, shared.Get(), with([](auto& r) { r.RouteManager = nullptr; r.PerformanceManager = nullptr; }),
         "Route Manager ptr is NULL"},
        {5, shared.Get(), with([](auto& r) { r.PerformanceManager = nullptr; }), "Performance Manager ptr is NULL"},
    };
    for (const Case& c : cases) {
        CTestPage fresh;
        const McduPageInitRecord& r = c.init;
        bool ok = true;
        switch (c.overload) {
        case 1: ok = fresh.Initialise(c.sharedRecord, r.Side, r.DataRecord); break;
        case 2: ok = fresh.Initialise(c.sharedRecord, r.Side, r.DataRecord, r.NavAidManager); break;
        case 3: ok = fresh.Initialise(c.sharedRecord, r.Side, r.DataRecord, r.NavAidManager, r.AirportManager); break;
        case 4:
            ok = fresh.Initialise(c.sharedRecord, r.Side, r.DataRecord, r.NavAidManager, r.AirportManager, r.RunwayManager);
            break;
        default: ok = fresh.Initialise(c.sharedRecord, r); break;
        }
        EXPECT_FALSE(ok) << c.text;
        const std::string error = fresh.GetErrorText();
        // The text is searched, not compared whole, so the message may carry more around the
        // method name and the reason.
        EXPECT_NE(error.find("CMcduBasePage::Initialise"), std::string::npos) << error;
        EXPECT_NE(error.find(c.text), std::string::npos) << c.overload << ": " << error;
        EXPECT_TRUE(fresh.IsNotInitialised());
    }
    // For a side out of range the message also quotes the refused value between angle brackets.
    CTestPage third;
    EXPECT_FALSE(third.Initialise(shared.Get(), 3, record.get()));
    EXPECT_NE(std::string(third.GetErrorText()).find(">3<"), std::string::npos) << third.GetErrorText();
}

// Side 2 is valid here although side 3 is refused. SetSide reports no error: a value out of range,
// such as 5, falls back to side 0.
TEST_F(CMcduBasePageTest, TheFifthInitialiseSetsTheSecondaryPlanAndSideTwoIsAccepted)
{
    CTestPage secondary;
    ASSERT_TRUE(secondary.Initialise(shared.Get(), InitRecord(2, true))) << secondary.GetErrorText();
    EXPECT_TRUE(secondary.IsSecondaryPlan());
    EXPECT_EQ(secondary.GetSide(), 2);
    secondary.SetSide(5);
    EXPECT_EQ(secondary.GetSide(), 0);
}

TEST_F(CMcduBasePageTest, KeyTablesMapLineSelectKeysToFieldTypeEntries)
{
    // Left keys 1 to 6 take the even entries and right keys 7 to 12 the odd ones, so the two keys
    // of a row are neighbours: 2L is key 2 and entry 2, 2R is key 8 and entry 3. Keys 0 and 13
    // have no field type and give -1.
    const int32_t expected[] = {-1, 0, 2, 4, 6, 8, 10, 1, 3, 5, 7, 9, 11, -1};
    for (int key = 0; key <= 13; ++key) {
        EXPECT_EQ(CMcduBasePage::FieldTypeIndex(key), expected[key]) << key;
    }
}

TEST_F(CMcduBasePageTest, UpdateFillsTheTablesOnceAndDrawsThePage)
{
    // Update does not store the page's own id as the previous one, so both calls count as entering
    // the page, while the key tables are filled only by the first. Once the previous id equals
    // kOwnId, the third call adds no entry.
    page.Update(0, "", CTestPage::kOwnId);
    page.Update(0, "", CTestPage::kOwnId);
    EXPECT_EQ(page.initLskCalls, 1);
    EXPECT_EQ(page.clearSelectionCalls, 1);
    EXPECT_EQ(page.tablesSet, 1);
    EXPECT_EQ(page.entries, 2);
    CMcduBasePage::SetPreviousPageId(CTestPage::kOwnId);
    page.Update(0, "", CTestPage::kOwnId);
    EXPECT_EQ(page.entries, 2);
    const McduDecodedScreen screen = Screen();
    EXPECT_EQ(screen.Labels[0].Text(), " TEST LABEL 1           ");
    EXPECT_EQ(screen.Data[0].Text(0, 7), "<DATA 1");
    EXPECT_TRUE(screen.Data[0].LargeAt(0));
    EXPECT_EQ(screen.Data[5].Text(0, 7), "<RETURN");
}

TEST_F(CMcduBasePageTest, ASecondPressWithoutAKeylessCycleIsIgnored)
{
    page.fields[1] = &textField;
    page.Update(1, "FIRST", CTestPage::kOwnId);
    EXPECT_STREQ(textField.Text, "FIRST");
    // The key still counts as held from the call before, so SECOND is not stored. Only an update
    // with key 0 releases it, after which the same press is taken.
    page.Update(1, "SECOND", CTestPage::kOwnId);
    EXPECT_STREQ(textField.Text, "FIRST");
    page.Update(0, "SECOND", CTestPage::kOwnId);
    page.Update(1, "SECOND", CTestPage::kOwnId);
    EXPECT_STREQ(textField.Text, "SECOND");
}

TEST_F(CMcduBasePageTest, GoToPageKeysFollowTheirTargetAndFlags)
{
    page.Update(0, "", CTestPage::kOwnId);
    // 2L has field type 8: its target even with the navigation flag off; target 0 stays.
    EXPECT_EQ(page.Update(0, "", 30), 30);
    // The third argument is the page to stay on, and it comes back unchanged when the key leads
    // nowhere.
    EXPECT_EQ(page.Update(2, "", 30), 30);
    // Releases the key; without this the next press of 2L would be ignored and the new target not
    // tried.
    page.Update(0, "", 30);
    page.targets[2] = 40;
    page.navigationEnabled[2] = 0;
    EXPECT_EQ(page.Update(2, "", 30), 40);
    // 2R has field type 7: its target only with the flag set.
    page.Update(0, "", 30);
    page.targets[8] = 41;
    page.navigationEnabled[8] = 0;
    EXPECT_EQ(page.Update(8, "", 30), 30);
    page.Update(0, "", 30);
    page.navigationEnabled[8] = 1;
    EXPECT_EQ(page.Update(8, "", 30), 41);
    // Slew up: target 0 stays; a target with the flag leads there; key 17 and above stay.
    EXPECT_EQ(page.Update(13, "", 30), 30);
    page.targets[13] = 42;
    // No keyless cycle lies between these presses of key 13, yet each is acted on, unlike a
    // repeated line select key.
    EXPECT_EQ(page.Update(13, "", 30), 42);
    page.navigationEnabled[13] = 0;
    EXPECT_EQ(page.Update(13, "", 30), 30);
    // The key tables have entries 0 to 16. Keys outside them must return the given page without
    // being used as an index.
    EXPECT_EQ(page.Update(17, "", 30), 30);
    EXPECT_EQ(page.Update(-4, "", 30), 30);
    EXPECT_EQ(page.Update(INT32_MAX, "", 30), 30);
}

// The press copies the field into the scratchpad message and stores nothing, so Changed stays 0
// and the text is kept.
TEST_F(CMcduBasePageTest, TextFieldWithAnEmptyScratchpadShowsTheFieldAsAMessage)
{
    page.fields[1] = &textField;
    textField.Entered = 1;
    HeapSimRecord::SetText(textField.Text, "EGLL/LFPG");
    page.Update(1, "", CTestPage::kOwnId);
    EXPECT_EQ(PendingText(), "EGLL/LFPG");
    EXPECT_STREQ(textField.Text, "EGLL/LFPG");
    EXPECT_EQ(textField.Changed, 0);
}

TEST_F(CMcduBasePageTest, SpeedFieldTakesOneHundredToTwoHundredTen)
{
    page.Update(0, "", CTestPage::kOwnId);
    // 99 and 211 lie just outside the limits and get a help text naming the side they miss. Text
    // that is not a whole number gets the format help instead, even when it starts with digits as
    // 15A does.
    struct Case {
        const char* text;
        bool stored;
        const char* help;
        const char* message;
    } const cases[] = {
        {"150", true, "", ""},
        {"99", false, "Value of 99 too low", "OUT OF RANGE"},
        {"211", false, "Value of 211 too high", "OUT OF RANGE"},
        {"15A", false, "Expected an Integer Entry NNN eg 123 or 156", "FORMAT ERROR"},
        {"ABC", false, "Expected an Integer Entry NNN eg 123 or 156", "FORMAT ERROR"},
    };
    for (const Case& c : cases) {
        // Without the reset, the 150 accepted in the first row would leave Entered at 1 and make
        // the refused rows fail.
        numberField = {};
        ClearHelp();
        page.fields[7] = &numberField;  // 1R: field type 5
        page.Update(0, c.text, CTestPage::kOwnId);
        page.Update(7, c.text, CTestPage::kOwnId);
        EXPECT_EQ(numberField.Entered, c.stored ? 1 : 0) << c.text;
        EXPECT_EQ(HelpText(), c.help) << c.text;
        EXPECT_EQ(TakeMessage(), c.message) << c.text;
    }
    // Releases key 7, so the press below is a new one and its silence is not due to a held key.
    EXPECT_EQ(page.Update(0, "", CTestPage::kOwnId), CTestPage::kOwnId);
    // In flight phase 2 the same 99 that was refused above raises neither help nor message.
    record->HostInputs.FlightPhase = 2;
    ClearHelp();
    page.Update(7, "99", CTestPage::kOwnId);
    EXPECT_EQ(HelpText(), "");
    EXPECT_EQ(TakeMessage(), "");
}

TEST_F(CMcduBasePageTest, FieldTypesStoreIntoTheirFields)
{
    FmgsNumericField tempField{};
    // Cleared so that the check below shows that a temperature entry sets Entered but leaves
    // Changed alone.
    tempField.Changed = 0;
    page.Update(0, "", CTestPage::kOwnId);
    struct Case {
        int key;
        const char* text;
    };
    page.fields[3] = &numberField;  // 3L integer
    page.Update(3, "123", CTestPage::kOwnId);
    EXPECT_EQ(numberField.IntValue, 123);
    EXPECT_EQ(numberField.Entered, 1);
    // Each press in this test follows a keyless cycle, so it counts as a new one.
    page.Update(0, "", CTestPage::kOwnId);
    page.fields[10] = &tempField;  // 4R temperature: Changed stays
    page.Update(10, "-23", CTestPage::kOwnId);
    EXPECT_EQ(tempField.IntValue, -23);
    EXPECT_EQ(tempField.Entered, 1);
    EXPECT_EQ(tempField.Changed, 0);
    page.Update(0, "", CTestPage::kOwnId);
    FmgsNumericField decimal{};
    page.fields[9] = &decimal;  // 3R decimal
    page.Update(9, "12.5", CTestPage::kOwnId);
    EXPECT_DOUBLE_EQ(decimal.RealValue, 12.5);
    page.Update(0, "", CTestPage::kOwnId);
    FmgsTextField level{};
    page.fields[4] = &level;  // 4L flight level
    page.Update(4, "FL350", CTestPage::kOwnId);
    EXPECT_STREQ(level.Text, "FL350");
    page.Update(0, "", CTestPage::kOwnId);
    FmgsTextField select{};
    page.fields[11] = &select;  // 5R select
    // A select field needs no text: the press alone marks it as entered, even with an empty
    // scratchpad.
    page.Update(11, "", CTestPage::kOwnId);
    EXPECT_EQ(select.Entered, 1);
    page.Update(0, "", CTestPage::kOwnId);
    FmgsTextField navaid{};
    page.fields[5] = &navaid;  // 5L nav aid
    // An ident that is not found leaves the field unentered, puts the refused text into the
    // message and lights the right annunciator.
    page.Update(5, "QQQQQ", CTestPage::kOwnId);
    EXPECT_EQ(navaid.Entered, 0);
    EXPECT_EQ(PendingText(), "QQQQQ NOT IN DATA BASE");
    EXPECT_EQ(Screen().AnnunciatorRight, 1u);
}

TEST_F(CMcduBasePageTest, ARefusedCityPairRaisesFormatError)
{
    page.Update(0, "", CTestPage::kOwnId);
    // Field types are indexed by entry, not by key: 5R is key 11, which maps to entry 9. The field
    // pointers below are indexed by key, hence 11 there.
    page.fieldTypes[9] = 10;  // 5R: city pair
    // A slash alone is not enough: a second one inside the destination is refused as well.
    struct Case {
        const char* text;
        bool stored;
    } const cases[] = {{"EGLL", false}, {"EGLL/LFP/G", false}, {"EGLL/LFPG", true}};
    for (const Case& c : cases) {
        FmgsTextField pair{};
        page.fields[11] = &pair;
        ClearHelp();
        page.Update(0, c.text, CTestPage::kOwnId);
        page.Update(11, c.text, CTestPage::kOwnId);
        EXPECT_EQ(pair.Entered, c.stored ? 1 : 0) << c.text;
        EXPECT_EQ(TakeMessage(), c.stored ? "" : "FORMAT ERROR") << c.text;
        EXPECT_EQ(HelpText(), c.stored ? "" : "Origin/Destination entry expected to be XXXX/XXXX, EG KIAD/EDDM")
            << c.text;
    }
}

TEST_F(CMcduBasePageTest, ANullFieldChangesNothingAndTheTypeIsStillReturned)
{
    const McduPageGlobals before = McduGlobals();
    for (int32_t type = -1; type <= 17; ++type) {
        // 123 would be a valid integer or speed, so the missing field, not the text, is what stops
        // the entry. It is set again for each type so that no call starts from what the last one
        // left.
        page.SetScratchPad("123");
        EXPECT_EQ(page.DoFieldEntry(type, McduFieldRef{}), type);
    }
    // A text field where a numeric one is needed counts as no field.
    for (const int32_t type : {4, 5, 6, 13, 14, 15, 16}) {
        page.SetScratchPad("123");
        EXPECT_EQ(page.DoFieldEntry(type, McduFieldRef(&textField)), type);
    }
    EXPECT_EQ(PendingText(), "");
    EXPECT_EQ(TakeMessage(), "");
    EXPECT_EQ(textField.Entered, 0);
    EXPECT_EQ(HelpText(), "");
    EXPECT_EQ(McduGlobals().PreviousPageId, before.PreviousPageId);
}

TEST_F(CMcduBasePageTest, TheMendedIntegerFieldStoresTheSaturatedValue)
{
    // Eleven digits do not fit 32 bits. The value must stop at 2147483647 and not wrap to some
    // other number.
    page.SetScratchPad("99999999999");
    EXPECT_EQ(page.DoFieldEntry(4, McduFieldRef(&numberField)), 4);
    EXPECT_EQ(numberField.IntValue, INT32_MAX);
}

TEST_F(CMcduBasePageTest, EntryCountersCountToTwentyAndLoadLimited)
{
    // The numbers run from 1 to 20 and the next request gives 0, meaning none is left. Kinds
    // without a counter, such as 2 and 9, also give 0.
    for (int32_t i = 1; i <= 20; ++i) {
        EXPECT_EQ(CMcduBasePage::NextEntryNumber(0), i);
    }
    EXPECT_EQ(CMcduBasePage::NextEntryNumber(0), 0);
    EXPECT_EQ(CMcduBasePage::NextEntryNumber(2), 0);
    EXPECT_EQ(CMcduBasePage::NextEntryNumber(9), 0);
    // Loading limits each value to 0 to 19, so 25 becomes 19 and -3 becomes 0. The five values
    // belong to kinds 0, 1, 3, 4 and 5 in that order; kind 2 is skipped.
    const int32_t saved[5] = {25, -3, 4, 19, 7};
    CMcduBasePage::SetEntryCounters(saved);
    const int32_t kinds[5] = {0, 1, 3, 4, 5};
    const int32_t loaded[5] = {19, 0, 4, 19, 7};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(McduEntryCounter(kinds[i]), loaded[i]) << kinds[i];
    }
    page.ResetPage();
    for (const int32_t kind : kinds) {
        EXPECT_EQ(McduEntryCounter(kind), 0);
    }
}

TEST_F(CMcduBasePageTest, EraseAndInsertPromptsEnableTheirKeys)
{
    // Initialising enables every key, so these two are switched off first. Otherwise the test
    // could not show that drawing a prompt is what enables its key.
    page.entryEnabled[6] = 0;
    page.entryEnabled[12] = 0;
    EXPECT_FALSE(page.IsErasePressed(6));
    EXPECT_FALSE(page.IsInsertPressed(12));
    page.ShowErasePrompt();
    page.ShowInsertPrompt();
    EXPECT_TRUE(page.IsErasePressed(6));
    EXPECT_TRUE(page.IsInsertPressed(12));
    // Both keys are enabled by now, so these fail because erase answers only to 6L and insert only
    // to 6R.
    EXPECT_FALSE(page.IsErasePressed(12));
    EXPECT_FALSE(page.IsInsertPressed(6));
}

TEST_F(CMcduBasePageTest, ScreenFlagsAndBusyByteGoToTheirWords)
{
    page.SetScreenFlag(0, 3);
    page.SetScreenFlag(1, 2);
    // Selector 2 changes neither word: the right annunciator keeps the 2 set before.
    page.SetScreenFlag(2, 1);
    EXPECT_EQ(Screen().AnnunciatorLeft, 3u);
    EXPECT_EQ(Screen().AnnunciatorRight, 2u);
    // Clearing is wider than setting: selector 5 still clears the right word, and only 0 clears
    // the left one.
    page.ClearScreenFlag(5);
    EXPECT_EQ(Screen().AnnunciatorRight, 0u);
    page.ClearScreenFlag(0);
    EXPECT_EQ(Screen().AnnunciatorLeft, 0u);
    page.SetScreenByte(1, 1);
    page.SetScreenByte(2, 1);
    EXPECT_EQ(Screen(1).Busy, 1);
    EXPECT_EQ(Screen(0).Busy, 0);
}

TEST_F(CMcduBasePageTest, PreviousPageAndWeightFactorAreSharedByAllPages)
{
    // This page is never initialised and still reads the id, which shows that the value belongs to
    // the process and not to a page. Such values outlive their page until the reset puts back 0
    // and a factor of 1.0.
    CTestPage other;
    CMcduBasePage::SetPreviousPageId(17);
    EXPECT_EQ(other.GetPreviousPageId(), 17);
    CMcduBasePage::SetWeightUnitFactor(kPoundsPerKilogram);
    EXPECT_DOUBLE_EQ(CMcduBasePage::WeightUnitFactor(), kPoundsPerKilogram);
    ResetMcduPageGlobals();
    EXPECT_EQ(CMcduBasePage::GetPreviousPageId(), 0);
    EXPECT_DOUBLE_EQ(CMcduBasePage::WeightUnitFactor(), 1.0);
}

} // namespace
