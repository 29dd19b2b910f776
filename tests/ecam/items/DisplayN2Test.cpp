// The rotor-speed and fuel-flow readouts: thresholds on the widened value, grey fields, labels.
#include "EcamItemFixture.h"

#include "ecam/items/DisplayEprFf.h"
#include "ecam/items/DisplayFf.h"
#include "ecam/items/DisplayN2.h"
#include "ecam/items/DisplayN3.h"

namespace {

using plat::DcOp;

class ReadoutTest : public EcamItemFixture {
protected:
    ReadoutTest()
    {
        n2.SetPlacement(PlacementOf(20, 43, 10, 10, 1.0));
        n3.SetPlacement(PlacementOf(3, 48, 10, 10, 1.0));
        ff.SetPlacement(PlacementOf(20, 50, 10, 10, 1.0));
        eprFf.SetPlacement(PlacementOf(5, 30, 10, 10, 1.0));
        dc.Clear();
    }
    // Whether the grey field was filled.
    bool Grey() const
    {
        for (const plat::DcRecord& r : All(DcOp::FillRect)) {
            if (r.brush.colour == EcamDarkGrey) {
                return true;
            }
        }
        return false;
    }
    DisplayN2 n2;
    DisplayN3 n3;
    DisplayFf ff;
    DisplayEprFf eprFf;
};

TEST_F(ReadoutTest, N2EngineBlockFormThresholds)
{
    const struct {
        float value;
        int32_t status;
        bool drawn;
        bool grey;
    } cases[] = {{1.9f, 0, false, false}, {2.0f, 0, true, true}, {36.0f, 0, true, true},
                 {36.1f, 0, true, false}, {50.0f, 1, false, false}};
    for (const auto& c : cases) {
        dc.Clear();
        n2.Draw(c.value, c.status);
        EXPECT_EQ(!Texts().empty(), c.drawn) << c.value;
        EXPECT_EQ(Grey(), c.grey) << c.value;
    }
    EXPECT_EQ(n2.GetBackground(), (plat::Rect{160, 344, 240, 379}));
}

TEST_F(ReadoutTest, N2A320FormThresholds)
{
    const struct {
        float value;
        int32_t status;
        bool drawn;
        bool grey;
    } cases[] = {{0.0f, 0, true, true}, {56.0f, 0, true, true}, {56.1f, 0, true, false}, {50.0f, 6, false, false}};
    for (const auto& c : cases) {
        dc.Clear();
        n2.DrawA320(c.value, c.status);
        EXPECT_EQ(!Texts().empty(), c.drawn) << c.value;
        EXPECT_EQ(Grey(), c.grey) << c.value;
    }
    dc.Clear();
    n2.DrawA320(50.0f, 1);
    EXPECT_EQ(Text("XX").textColour, EcamAmber);
}

TEST_F(ReadoutTest, N3KeepsItsLabelAndPercentWhenNotAvailable)
{
    n3.DrawWithLabel(80.0f, 1, "N2");
    EXPECT_EQ(Text("N2").textColour, EcamWhite);
    EXPECT_EQ(Text("%").textColour, EcamCyan);
    EXPECT_EQ(Text("XX").textColour, EcamAmber);
    EXPECT_EQ(Text("XX").font.height, -kFont160);
    dc.Clear();
    n3.Draw(20.0f, 0);
    EXPECT_TRUE(HasText("N3"));
    EXPECT_TRUE(Grey());
}

TEST_F(ReadoutTest, EprLayoutFuelFlowShowsOnlyValuesAboveOne)
{
    eprFf.Draw(1.0f, 0);
    ASSERT_EQ(Texts().size(), 2u);
    EXPECT_TRUE(HasText("FF"));
    EXPECT_EQ(Text("KG/H").textColour, EcamCyan);
    dc.Clear();
    eprFf.Draw(1200.0f, 0);
    EXPECT_TRUE(HasText("1200"));
    dc.Clear();
    ff.Draw(1200.0f, 1);
    EXPECT_EQ(dc.Count(), 0);
}

TEST_F(ReadoutTest, UnplacedReadoutsDrawNothing)
{
    DisplayN2 a;
    DisplayN3 b;
    DisplayFf c;
    DisplayEprFf d;
    a.Draw(50.0f, 0);
    a.DrawA320(50.0f, 1);
    b.Draw(50.0f, 0);
    c.Draw(50.0f, 0);
    d.Draw(50.0f, 0);
    EXPECT_EQ(dc.Count(), 0);
}

} // namespace
