// The bearing pointers: their set-up figures, their geometry and colours.
#include "NdFixture.h"

#include "app/EcamColours.h"
#include "base/text/ConfigControl.h"
#include "nd/DisplayNavPointer.h"
#include "support/TempFolder.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

class DisplayNavPointerTest : public NdFixture {
protected:
    DisplayNavPointerTest()
    {
        pointer.SetUp(NavPointerSetUp{400, 600, 400, 358, 510, 250, 35, 38});
        navaids[0] = Navaid(1, 90.0f);
        navaids[1] = Navaid(2, 270.0f);
    }
    static NavaidDisplayRecord Navaid(uint32_t kind, float bearing)
    {
        NavaidDisplayRecord n{};
        n.Valid = 1;
        n.Kind = kind;
        n.Bearing = bearing;
        return n;
    }
    NavPointerRecord Frame(double heading, bool arc, bool magenta = false)
    {
        NavPointerRecord r;
        r.Surface = &display;
        r.Navaid1 = &navaids[0];
        r.Navaid2 = &navaids[1];
        r.Radius = 100;
        r.InnerRadius = 50;
        r.Heading = heading;
        r.ArcMode = arc ? 1 : 0;
        r.Magenta = magenta ? 1 : 0;
        r.CentreX = 400;
        r.CentreY = 400;
        return r;
    }
    int LinesIn(plat::Colour colour) const
    {
        int n = 0;
        for (int32_t i = 0; i < dc.Count(); ++i) {
            n += dc.At(i).op == plat::DcOp::LineTo && dc.At(i).pen.colour == colour ? 1 : 0;
        }
        return n;
    }

    DisplayNavPointer pointer;
    NavaidDisplayRecord navaids[2];
};

TEST_F(DisplayNavPointerTest, SetsUpTheHeadsAndHalfAngles)
{
    EXPECT_EQ(pointer.GetArcHeadWidth(), 35);
    EXPECT_EQ(pointer.GetArcHeadHeight(), 38);
    EXPECT_EQ(pointer.GetRoseHeadWidth(), 24);
    EXPECT_EQ(pointer.GetRoseHeadHeight(), 30);
    EXPECT_NEAR(pointer.GetArcHalfAngle(), std::sin(19.0 / 510) * 57.29577951308232, 1e-12);
    EXPECT_NEAR(pointer.GetRoseHalfAngle(), std::sin(19.0 / 250) * 57.29577951308232, 1e-12);
    EXPECT_EQ(pointer.GetPenWidth(), 3);
}

TEST_F(DisplayNavPointerTest, AZeroRadiusGivesAZeroHalfAngle)
{
    pointer.SetUp(NavPointerSetUp{0, 0, 0, 0, 0, -4, 35, 38});
    EXPECT_EQ(pointer.GetArcHalfAngle(), 0.0);
    EXPECT_EQ(pointer.GetRoseHalfAngle(), 0.0);
    NavPointerRecord frame = Frame(0.0, false);
    frame.Radius = 0;
    frame.InnerRadius = 0;
    pointer.Update(frame);
    EXPECT_GT(dc.CountOf(plat::DcOp::LineTo), 0);
}

TEST_F(DisplayNavPointerTest, DerivesTheRadiiOfTheFrame)
{
    pointer.Update(Frame(0.0, true));
    EXPECT_EQ(pointer.GetR3(), 75);
    EXPECT_EQ(pointer.GetR975(), 98);
    EXPECT_EQ(pointer.GetR875(), 88);
    EXPECT_EQ(pointer.GetD(), 10);
    EXPECT_EQ(pointer.GetBarRadius(), 75);
    pointer.Update(Frame(0.0, false));
    EXPECT_EQ(pointer.GetBarRadius(), 75 - 24);
}

TEST_F(DisplayNavPointerTest, ABearingEqualToTheHeadingPointsStraightUp)
{
    navaids[1].Kind = DisplayNavPointer::kHidden;
    navaids[0].Bearing = 37.0f;
    pointer.Update(Frame(37.0, true));
    const plat::DcRecord& tip = dc.At(dc.Find(plat::DcOp::LineTo));
    EXPECT_EQ(tip.from.x, 400);
    EXPECT_EQ(tip.from.y, 300);
    EXPECT_EQ(tip.to.x, 400);
    EXPECT_EQ(tip.to.y, 302);
}

TEST_F(DisplayNavPointerTest, DrawsTheSingleAndTheDoublePointer)
{
    pointer.Update(Frame(0.0, true));
    // Single: tip, head, tail chevron, shaft, two tail lines. Double: centre line, head, three bar
    // pairs with their closing lines, tail line.
    EXPECT_EQ(LinesIn(EcamWhite), 1 + 3 + 3 + 1 + 2);
    EXPECT_EQ(LinesIn(EcamGreen), 1 + 3 + 3 + 2 + 3 + 1);
    EXPECT_EQ(LinesIn(EcamBlack), 1);
}

TEST_F(DisplayNavPointerTest, MagentaTurnsBothPointers)
{
    pointer.Update(Frame(10.0, false, true));
    EXPECT_EQ(LinesIn(EcamWhite), 0);
    EXPECT_EQ(LinesIn(EcamGreen), 0);
    EXPECT_EQ(LinesIn(EcamMagenta), 10 + 13);
}

TEST_F(DisplayNavPointerTest, HiddenAndInvalidNavaidsDrawNoPointer)
{
    navaids[0].Kind = DisplayNavPointer::kHidden;
    navaids[1].Valid = 0;
    pointer.Update(Frame(0.0, true));
    EXPECT_EQ(dc.Count(), 0);
    NavPointerRecord none = Frame(0.0, true);
    none.Navaid1 = nullptr;
    none.Navaid2 = nullptr;
    pointer.Update(none);
    EXPECT_EQ(dc.Count(), 0);
}

TEST_F(DisplayNavPointerTest, ReadsTheFrequencyOfTheLastUpdate)
{
    navaids[0].Frequency = 117.7f;
    navaids[1].Frequency = 415.0f;
    pointer.Update(Frame(0.0, true));
    EXPECT_EQ(pointer.GetFrequency(1), 117.7f);
    EXPECT_EQ(pointer.GetFrequency(2), 415.0f);
}

TEST_F(DisplayNavPointerTest, RegistersItsFourStrings)
{
    ResetRevisionRegistry();
    const TempFolder folder;
    const std::string path = folder.Path("nav-pointer-revisions.txt");
    ASSERT_TRUE(OpenConfigReport(path.c_str()));
    DisplayNavPointer::RegisterRevision();
    DisplayNavPointer::RegisterRevision();
    CloseConfigReport();
    FILE* file = fopen(path.c_str(), "r");
    ASSERT_NE(file, nullptr);
    std::string all;
    char line[512];
    while (fgets(line, sizeof(line), file) != nullptr) {
        all += line;
    }
    fclose(file);
    for (const char* name : {"DisplayNavPointer.cpp", "DisplayNavPointer.h", "SinglePointer.cpp", "DoublePointer.cpp"}) {
        EXPECT_NE(all.find(name), std::string::npos) << name;
    }
    EXPECT_EQ(all.find("SinglePointer.cpp"), all.rfind("SinglePointer.cpp"));
    ResetRevisionRegistry();
}

} // namespace
