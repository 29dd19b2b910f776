// The spoiler row: count limits, the inverted-V layout and the states of both forms.
#include "EcamItemFixture.h"

#include "ecam/items/Spoilers.h"

namespace {

using plat::DcOp;

class SpoilersTest : public EcamItemFixture {
protected:
    // 400 x 100 pixels at (100, 100): left 100, bottom 200.
    void Place(int32_t count, bool numbered = false)
    {
        if (count > 0) {
            row.SetNumberOfSpoilers(count);
        }
        if (numbered) {
            row.ShowNumbers();
        }
        row.SetPlacement(PlacementOf(12.5, 12.5, 50, 12.5, 1.0));
        dc.Clear();
    }
    plat::Point Origin(int32_t i) const
    {
        const SpoilerSetUp& s = row.GetRow().GetSpoiler(i).GetSetUp();
        return plat::Point{s.X, s.Y};
    }
    Spoilers row;
};

TEST_F(SpoilersTest, TheCountIsKeptBetween2And20)
{
    EXPECT_EQ(row.GetRow().GetCount(), 12);
    const struct {
        int32_t n;
        int32_t kept;
    } cases[] = {{1, 2}, {25, 20}, {10, 10}, {-5, 2}};
    for (const auto& c : cases) {
        row.SetNumberOfSpoilers(c.n);
        EXPECT_EQ(row.GetRow().GetCount(), c.kept) << c.n;
    }
}

TEST_F(SpoilersTest, TenSpoilersFormAnInvertedV)
{
    Place(10);
    const DisplaySpoilers& r = row.GetRow();
    EXPECT_EQ(r.GetHalfCount(), 5);
    EXPECT_EQ(r.GetXStep(), 40);
    EXPECT_EQ(r.GetSymbolHeight(), 40);
    EXPECT_EQ(r.GetYStep(), 12);
    EXPECT_EQ(r.GetLineWidth(), 3);
    EXPECT_EQ(r.GetSpoiler(0).GetSetUp().Width, 28);
    EXPECT_EQ(Origin(0), (plat::Point{100, 200}));
    EXPECT_EQ(Origin(4), (plat::Point{260, 152}));
    EXPECT_EQ(Origin(5), (plat::Point{300, 152}));
    EXPECT_EQ(Origin(9), (plat::Point{460, 200}));
}

TEST_F(SpoilersTest, AnOddCountPutsTheExtraOnTheRight)
{
    Place(11);
    EXPECT_EQ(row.GetRow().GetHalfCount(), 5);
    EXPECT_EQ(Origin(10).x, 100 + 10 * row.GetRow().GetXStep());
}

TEST_F(SpoilersTest, StateTwoNumberedShowsTheInnerPairAsAmberOnes)
{
    Place(10, true);
    uint32_t states[10] = {1, 1, 1, 1, 2, 2, 1, 1, 1, 1};
    EXPECT_EQ(row.DrawSpoilers(states), 10);
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 2u);
    for (const plat::DcRecord& t : texts) {
        EXPECT_STREQ(t.text, "1");
        EXPECT_EQ(t.textColour, EcamAmber);
    }
    int amberBases = 0;
    for (const plat::DcRecord& l : Lines()) {
        amberBases += l.pen.colour == EcamAmber ? 1 : 0;
    }
    EXPECT_EQ(amberBases, 2);
}

TEST_F(SpoilersTest, ThePlainFormShowsLayoutNumbersAndTriangles)
{
    Place(0);
    uint32_t states[12] = {2, 0, 3, 1, 7, 1, 1, 1, 1, 1, 1, 0xFFFFFFFFu};
    EXPECT_EQ(row.DrawSpoilers(states), 12);
    EXPECT_STREQ(Text("6").text, "6");
    EXPECT_EQ(Texts().size(), 1u);
    bool green = false;
    bool amber = false;
    for (const plat::DcRecord& l : Lines()) {
        // Triangle sides are the only slanted lines.
        green = green || (l.pen.colour == EcamGreen && l.from.x != l.to.x && l.from.y != l.to.y);
        amber = amber || (l.pen.colour == EcamAmber && l.from.x != l.to.x && l.from.y != l.to.y);
    }
    EXPECT_TRUE(green);
    EXPECT_TRUE(amber);
}

TEST_F(SpoilersTest, TheNumberedFormDrawsAGreenArrow)
{
    Place(10, true);
    uint32_t states[10] = {0, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    row.Draw(states);
    const DisplaySpoiler& s = row.GetRow().GetSpoiler(0);
    EXPECT_TRUE(HasLine(s.GetCentreX(), 199, s.GetCentreX(), s.GetTop()));
    EXPECT_EQ(s.GetNumberFont(), 150);
}

} // namespace
