// The centre column of the engine/warning display: label groups by mode.
#include "EcamItemFixture.h"

#include "ecam/items/EwdCenter.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

class EwdCenterTest : public EcamItemFixture {
protected:
    EwdCenterTest()
    {
        centre.SetPlacement(PlacementOf(0, 0, 100, 100, 1.0));
        dc.Clear();
    }
    std::vector<std::string> TextList() const
    {
        std::vector<std::string> out;
        for (const plat::DcRecord& r : Texts()) {
            out.emplace_back(r.text);
        }
        return out;
    }
    EwdCenter centre;
};

TEST_F(EwdCenterTest, ModesSelectTheirGroups)
{
    const struct {
        uint32_t Mode;
        bool Epr;
        bool N2;
        bool Ff;
    } cases[] = {{0, true, false, false}, {1, false, true, true}, {2, true, false, false}, {3, false, true, true},
                 {4, true, true, false},  {5, false, true, true}, {6, true, false, false}};
    for (const auto& c : cases) {
        dc.Clear();
        centre.DrawForMode(c.Mode, 0);
        EXPECT_EQ(HasText("EPR"), c.Epr) << c.Mode;
        EXPECT_EQ(HasText("N2"), c.N2) << c.Mode;
        EXPECT_EQ(HasText("FF"), c.Ff) << c.Mode;
        EXPECT_EQ(HasText("KG/HR"), c.Ff) << c.Mode;
        EXPECT_TRUE(HasText("EGT") && HasText("N1")) << c.Mode;
    }
}

TEST_F(EwdCenterTest, ModeSevenDrawsNothing)
{
    centre.DrawForMode(7, 1);
    centre.DrawForMode(0xFFFFFFFFu, 1);
    EXPECT_EQ(dc.Count(), 0);
}

// The EPR layouts whose third readouts carry their own label: the A330 block's N3 (mode 0) and
// labelled N2 (mode 2) readouts at the page's sides, the A320-family layout B's (mode 6) N2
// readouts under the N1 gauges. The column names the EPR, EGT and N1 gauges, with no second N2
// label (in mode 0 it named the N3) and no pointer lines towards readouts already named.
TEST_F(EwdCenterTest, EprLayoutsWithLabelledReadoutsNameOnlyTheGauges)
{
    for (const uint32_t mode : {0u, 2u, 6u}) {
        dc.Clear();
        centre.DrawForMode(mode, 1);
        EXPECT_TRUE(HasText("EPR") && HasText("EGT") && HasText("N1")) << mode;
        EXPECT_EQ(Text("N1").from.y, 384) << mode;
        EXPECT_FALSE(HasText("N2")) << mode;
        EXPECT_FALSE(HasText("FF")) << mode;
        EXPECT_TRUE(Lines().empty()) << mode;
    }
}

TEST_F(EwdCenterTest, ModeFiveShowsPoundsUnderFfAtItsLowPoint)
{
    centre.DrawForMode(5, 1);
    const plat::Point ff = centre.GetLabelPoint(EwdCenter::FfLowPoint);
    EXPECT_EQ(ff, (plat::Point{400, 448}));
    const plat::DcRecord units = Text("LBS/HR");
    EXPECT_EQ(units.textColour, EcamCyan);
    EXPECT_EQ(units.from.y, 448 + 30);
    // The FF group's pointer lines, 50 units long, start clear of the units: "LBS/HR" is wider
    // than their 70-unit gap, and the lines ran through it.
    const int32_t half = display.GetTextWidth(160, "LBS/HR") / 2;
    int found = 0;
    for (const plat::DcRecord& line : Lines()) {
        if (line.from.y != 448 + 30 || line.to.y != 448 + 40) {
            continue;
        }
        ++found;
        const int32_t inner = std::abs(line.from.x - 400);
        EXPECT_GT(inner, half) << "into the units";
        EXPECT_GE(inner, 35);
        EXPECT_EQ(std::abs(line.to.x - 400) - inner, 50);
    }
    EXPECT_EQ(found, 2);
}

// The A330 N1 layout (modes 1 and 3): N1 between the N1 gauges (5 to 25 % of the page), N2 and FF
// level with their readout rows (43 % and 50 %), no label on another.
TEST_F(EwdCenterTest, N1LayoutLabelsSitLevelWithWhatTheyName)
{
    for (const uint32_t mode : {1u, 3u}) {
        dc.Clear();
        centre.DrawForMode(mode, 0);
        EXPECT_EQ(Text("N1").from.y, 80) << mode;
        EXPECT_EQ(Text("N2").from.y, 344) << mode;
        EXPECT_EQ(Text("FF").from.y, 400) << mode;
        EXPECT_EQ(Text("KG/HR").from.y, 430) << mode;
        EXPECT_FALSE(HasText("EPR")) << mode;
        EXPECT_TRUE(HasLine(400 - 35, 400 + 30, 400 - 85, 400 + 40)) << mode;
    }
}

} // namespace
