// The waypoint entry helper over a four-waypoint plan and the sample data with duplicate idents:
// the single match, the choice, the place fallback and the entries that insert nothing.
#include "fmgs/mcdu/McduPlanKit.h"

#include "fmgs/mcdu/fplan/CWayPointEntry.h"

namespace {

class CWayPointEntryTest : public McduPlanKit {
protected:
    void SetUp() override
    {
        McduPlanKit::SetUp();
        LoadDuplicateNavData();
        for (const char* name : {"W0", "W1", "W2", "W3"}) {
            Add(name);
        }
        record->HostInputs.AircraftLatitude = 51.0;
        record->HostInputs.AircraftLongitude = 1.0;
        ASSERT_TRUE(entry.Initialise(shared.Get(), InitRecord(0))) << entry.GetErrorText();
        entry.Update(0, 2);
    }
    // The returned record carries the address of the fixture's scratch pad, so it stays usable
    // after the call, but the next Request overwrites the text. An empty text also leaves Present
    // at 0.
    WayPointEntryRecord Request(const char* text, uint8_t temporary = 1, uint8_t clr = 0)
    {
        scratch = McduScratchPadEntry{};
        SafeCopy(scratch.Text, text, sizeof(scratch.Text));
        scratch.Present = text[0] != '\0' ? 1 : 0;
        return WayPointEntryRecord{CWayPointEntry::kName, temporary, clr, &scratch, record.get(), manager.get(),
                                   navAids.get(), shared.Get(), 0};
    }
    // Gives -1 for a slot without a waypoint, so a comparison fails instead of the test crashing.
    int32_t KindAt(int32_t slot)
    {
        CWayPoint* point = manager->GetWayPoint(slot);
        return point != nullptr ? point->GetType() : -1;
    }

    McduScratchPadEntry scratch{};
    CWayPointEntry entry;
};

TEST_F(CWayPointEntryTest, OneMatchIsInsertedAtOnceAsTemporary)
{
    EXPECT_TRUE(entry.EnterIdent(2, Request("LOGAN")));
    EXPECT_TRUE(entry.IsChoiceDone());
    EXPECT_EQ(NameAt(2), "LOGAN");
    EXPECT_EQ(KindAt(2), TEMPORAY_WAYPOINT);
    EXPECT_FALSE(entry.Update(0, 2));
}

TEST_F(CWayPointEntryTest, OneMatchPermanentKeepsItsKind)
{
    EXPECT_TRUE(entry.InsertByName(2, Request("LOGAN", 0)));
    EXPECT_EQ(NameAt(2), "LOGAN");
    EXPECT_NE(KindAt(2), TEMPORAY_WAYPOINT);
}

TEST_F(CWayPointEntryTest, TwoMatchesChooseTheSecondLine)
{
    // False does not mean refused here: with two matches the choice stays open, and W2 keeps its
    // slot until a line key is given. Update returns true while it handles the choice, including
    // the cycle that ends it, and false afterwards.
    EXPECT_FALSE(entry.EnterIdent(2, Request("DUP")));
    EXPECT_FALSE(entry.IsChooserClosed());
    EXPECT_TRUE(entry.Update(0, 2));
    EXPECT_EQ(Screen().Title.Text(5, 15), "DUPLICATE NAMES");
    EXPECT_EQ(Screen().Data[1].Text(8, 4), "10S/");
    EXPECT_EQ(NameAt(2), "W2");
    EXPECT_TRUE(entry.Update(2, 2));
    EXPECT_TRUE(entry.IsChoiceDone());
    EXPECT_TRUE(entry.WasInserted());
    ASSERT_EQ(NameAt(2), "DUP");
    // The second line read 10S, hence a latitude of -10.
    EXPECT_NEAR(manager->GetWayPoint(2)->GetLat(), -10.0, 1e-9);
    EXPECT_FALSE(entry.Update(0, 2));
}

TEST_F(CWayPointEntryTest, ReturnEndsTheChoiceWithoutInsertion)
{
    const int32_t count = manager->GetWayPointCount();
    entry.EnterIdent(2, Request("TWINS"));
    EXPECT_TRUE(entry.Update(0, 2));
    EXPECT_TRUE(entry.Update(6, 2));
    // IsChoiceDone is true after an insertion and after RETURN alike; WasInserted tells the two
    // apart.
    EXPECT_TRUE(entry.IsChoiceDone());
    EXPECT_FALSE(entry.WasInserted());
    EXPECT_EQ(manager->GetWayPointCount(), count);
}

TEST_F(CWayPointEntryTest, PlaceOfAnAirportIsFoundThroughThePlaceLookup)
{
    PbdEntry parsed{};
    // The text is parsed first and inserted from the parsed parts. Request fills in kName, so the
    // kind is changed by hand below. The new point gets a generated name, not EGLL.
    ASSERT_TRUE(entry.GetPbd(&parsed, "EGLL/090/10"));
    WayPointEntryRecord request = Request("EGLL/090/10");
    request.EntryKind = CWayPointEntry::kPlaceBearingDistance;
    EXPECT_TRUE(entry.InsertPbd(2, request, parsed));
    EXPECT_EQ(NameAt(2).substr(0, 3), "PBD");
    EXPECT_FALSE(entry.WasNotInDataBase());
}

TEST_F(CWayPointEntryTest, EntriesThatInsertNothing)
{
    const struct {
        const char* name;
        const char* text;
        uint8_t clr;
        int32_t slot;
    } cases[] = {{"no entry", "", 0, 2}, {"CLR", "LOGAN", 1, 2}, {"slot 0", "LOGAN", 0, 0}};
    const int32_t count = manager->GetWayPointCount();
    // LOGAN does go into slot 2 in the tests above, so it is the CLR flag and slot 0 that stop the
    // last two cases.
    for (const auto& c : cases) {
        EXPECT_FALSE(entry.EnterIdent(c.slot, Request(c.text, 1, c.clr))) << c.name;
        EXPECT_FALSE(entry.WasInserted()) << c.name;
        EXPECT_EQ(manager->GetWayPointCount(), count) << c.name;
    }
}

TEST_F(CWayPointEntryTest, UnknownIdentIsNotInDataBase)
{
    // The result is false, as for an open choice; WasNotInDataBase marks the difference, and a
    // message with its annunciator is raised.
    EXPECT_FALSE(entry.EnterIdent(2, Request("ZZZZZ", 0)));
    EXPECT_TRUE(entry.WasNotInDataBase());
    EXPECT_EQ(PendingText(), "ZZZZZ NOT IN DATA BASE");
    EXPECT_EQ(Screen().AnnunciatorRight, 1U);
}

} // namespace
