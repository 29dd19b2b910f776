// Golden pictures of the radio management panel on the generated bitmaps: VHF1 with the host's
// active frequency, the lamp test, standby navigation in the VOR course stage, and no power.
#include "PanelPicture.h"
#include "RmpFixture.h"

// Last: its Qt headers define the word "slots".
#include "support/GoldenImage.h"

#include <string>

namespace {

#ifdef PLANDOR_GENERATED_BITMAPS
class CA330_RmpGoldenTest : public RmpFixture {
protected:
    void Matches(const char* name)
    {
        PanelPicture picture(kOrigins[0][0], kOrigins[0][1], 310, 160);
        dc.Clear();
        panel.Draw(&dc);
        picture.Take(dc);
        EXPECT_TRUE(golden::MatchesGolden(picture.Picture(), std::string(buildpaths::SourceFolder()) + "/tests/panels/golden",
                                          name, {0, 0.0}));
    }
};

TEST_F(CA330_RmpGoldenTest, Vhf1)
{
    Put<float>(kActive, 118.7f);
    Start();
    Matches("RmpVhf1.png");
}

TEST_F(CA330_RmpGoldenTest, LampTest)
{
    Start();
    Bytes()[kTest] = 1;
    UpdateWith(kMouseReleased);
    Matches("RmpLampTest.png");
}

TEST_F(CA330_RmpGoldenTest, VorCourse)
{
    Put<float>(kActive + 24, 112.55f);
    Start();
    EnterNav();
    Click(CA330_Rmp::kVor);
    Click(CA330_Rmp::kXfr);
    PointAt(0, 0);
    UpdateWith(kMouseReleased);
    Matches("RmpVorCourse.png");
}

TEST_F(CA330_RmpGoldenTest, NoPower)
{
    Start();
    Bytes()[kPower] = 0;
    UpdateWith(kMouseReleased);
    Matches("RmpNoPower.png");
}
#endif

} // namespace
