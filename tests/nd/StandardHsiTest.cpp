// The ND page base: its angles, the wind item it feeds, the message line and the TCAS notices.
#include "NdFixture.h"

#include "app/EcamColours.h"
#include "nd/StandardHsi.h"

namespace {

class StandardHsiTest : public NdFixture {
protected:
    StandardHsiTest()
    {
        SideDisplayContext context;
        context.Scale = 1.0;
        context.Right = 800;
        context.Bottom = 800;
        context.Surface = &display;
        context.SharedRecord = record.Get();
        hsi.Initialise(context);
        Nd().TrueAirspeed = 100.0f;
        Nd().GroundSpeed = 110.0f;
    }

    NdDataBlock& Nd() { return record.Get()->cockpit.NdData[0]; }
    NdCommonBlock& Common() { return record.Get()->cockpit.NdCommonData[0]; }
    void Wind()
    {
        dc.Clear();
        hsi.UpdateWind();
    }
    const plat::DcRecord* WindText() const
    {
        for (int32_t i = 0; i < dc.Count(); ++i) {
            const plat::DcRecord& r = dc.At(i);
            if (r.op == plat::DcOp::TextOut && r.from.y == 35) {
                return &r;
            }
        }
        return nullptr;
    }
    int32_t Arrows() const { return dc.CountOf(plat::DcOp::LineTo); }

    StandardHsi hsi;
};

TEST_F(StandardHsiTest, InvalidAnglesAreCarriedAsMinus999)
{
    Nd().Heading = 12.0f;
    Nd().SelectedHeading = 40.0f;
    Nd().SelectedHeadingStatus = 1;
    Nd().Track = 15.0f;
    Nd().IlsCourse = 90.0f;
    Nd().IlsCourseStatus = 3;
    hsi.ReadNdValues(&Nd());
    EXPECT_EQ(hsi.GetHeading(), 12.0);
    EXPECT_EQ(hsi.GetSelectedHeading(), StandardHsi::kInvalidAngle);
    EXPECT_EQ(hsi.GetTrack(), 15.0);
    EXPECT_EQ(hsi.GetCourse(), StandardHsi::kInvalidAngle);
}

TEST_F(StandardHsiTest, WindFromItsReciprocalWithTheArrowPointingWhereItGoes)
{
    Nd().WindDirection = 90.0f;
    Nd().WindSpeed = 15.0f;
    Wind();
    const plat::DcRecord* text = WindText();
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text->text, "270       15");
    EXPECT_EQ(text->textColour, EcamGreen);
    EXPECT_EQ(ColourOfText("/"), EcamWhite);
    // The arrow from (25 %, 99 %) of the 224 x 88 item, 25 pixels to the right.
    const plat::Point origin = hsi.GetWind().GetArrowOrigin();
    EXPECT_EQ(origin.x, 56);
    EXPECT_EQ(origin.y, 87);
    bool right = false;
    for (int32_t i = 0; i < dc.Count(); ++i) {
        const plat::DcRecord& r = dc.At(i);
        right |= r.op == plat::DcOp::LineTo && r.from.x == 56 && r.from.y == 87 && r.to.x == 81 && r.to.y == 87;
    }
    EXPECT_TRUE(right);
    EXPECT_EQ(ColourOfText("TAS"), EcamWhite);
    EXPECT_EQ(ColourOfText("GS"), EcamWhite);
    EXPECT_EQ(ColourOfText("194"), EcamGreen) << "100 m/s";
    EXPECT_EQ(ColourOfText("213"), EcamGreen) << "110 m/s";
}

TEST_F(StandardHsiTest, SlowOrInvalidWindShowsDashesAndNoArrow)
{
    struct Case {
        float speed;
        uint32_t airspeedStatus;
        uint32_t headingStatus;
        bool windShown;
        bool airspeedShown;
    };
    const Case cases[] = {
        {0.6f, 0, 0, false, true},  // truncated to 0
        {15.0f, 6, 0, false, false}, // no airspeed hides the wind
        {15.0f, 1, 0, true, false},  // an airspeed fault alone does not
        {15.0f, 0, 1, false, true},  // heading not valid
    };
    for (const Case& c : cases) {
        Nd().WindDirection = 90.0f;
        Nd().WindSpeed = c.speed;
        Nd().TrueAirspeedStatus = c.airspeedStatus;
        Nd().HeadingStatus = c.headingStatus;
        Wind();
        const plat::DcRecord* text = WindText();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(std::string(text->text) != " - - -       - - - ", c.windShown) << c.speed << " " << c.airspeedStatus;
        EXPECT_EQ(Arrows() > 0, c.windShown);
        EXPECT_EQ(ColourOfText("194") == EcamGreen, c.airspeedShown);
        EXPECT_EQ(ColourOfText("213"), EcamGreen) << "the ground speed is always shown";
    }
    Nd().GroundSpeedStatus = 1;
    Wind();
    EXPECT_EQ(ColourOfText("213"), 0xFFFFFFFFu);
    EXPECT_EQ(ColourOfText("- - -"), EcamGreen);
}

TEST_F(StandardHsiTest, PlanPassesItsOwnHeading)
{
    Nd().HeadingStatus = 1;
    Nd().WindDirection = 180.0f;
    Nd().WindSpeed = 20.0f;
    dc.Clear();
    hsi.UpdateWindWithHeading(0.0);
    const plat::DcRecord* text = WindText();
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text->text, "000       20");
}

TEST_F(StandardHsiTest, TheFirstNoticeThatAppliesIsDrawnBoxedInItsColour)
{
    Common().SideNumber = 1;
    struct Case {
        uint8_t offside, accuracy, gps, taOnly, sideNumber;
        const char* text;
        plat::Colour colour;
    };
    const Case cases[] = {
        {1, 1, 1, 1, 0, "OFFSIDE FM CNTL", EcamWhite},
        {0, 1, 1, 1, 0, "NAV ACCUR DOWNGRADE", EcamAmber},
        {0, 0, 1, 1, 0, "SELECT OFFSIDE RNG/MODE", EcamAmber},
        {0, 0, 1, 1, 1, "GPS PRIMARY LOST", EcamAmber},
        {0, 0, 0, 1, 1, "TA ONLY", EcamWhite},
    };
    for (const Case& c : cases) {
        Common().NdNotices[0] = c.offside;
        Common().NdNotices[1] = c.accuracy;
        Common().NdNotices[2] = c.gps;
        Common().Tcas.TaOnly = c.taOnly;
        Common().SideNumber = c.sideNumber;
        dc.Clear();
        hsi.DrawMessage(0);
        ASSERT_EQ(Texts().size(), 1u) << c.text;
        EXPECT_EQ(Texts()[0], c.text);
        EXPECT_EQ(ColourOfText(c.text), c.colour);
        // The box outline, four lines in the text's colour around (80, 745)..(720, 780).
        const plat::Colour pen = PenColourOf(c.colour);
        int32_t sides = 0;
        for (int32_t i = 0; i < dc.Count(); ++i) {
            const plat::DcRecord& r = dc.At(i);
            if (r.op == plat::DcOp::LineTo && r.pen.colour == pen) {
                ++sides;
                EXPECT_TRUE(r.from.x == 80 || r.from.x == 720) << r.from.x;
                EXPECT_TRUE(r.from.y == 745 || r.from.y == 780) << r.from.y;
            }
        }
        EXPECT_EQ(sides, 4);
    }
    Common().Tcas.TaOnly = 0;
    dc.Clear();
    hsi.DrawMessage(0);
    EXPECT_EQ(dc.Count(), 0);
}

TEST_F(StandardHsiTest, TcasNotices)
{
    hsi.TcasReduceRange(80, true);
    EXPECT_EQ(ColourOfText("TCAS:REDUCE RANGE"), EcamRed);
    dc.Clear();
    hsi.TcasReduceRange(40, true);
    hsi.TcasReduceRange(160, false);
    EXPECT_EQ(dc.Count(), 0);
    hsi.TcasChangeMode();
    EXPECT_EQ(ColourOfText("TCAS:CHANGE MODE"), EcamRed);
}

TEST_F(StandardHsiTest, SideIsClampedAndPicksItsBlock)
{
    StandardHsi other;
    SideDisplayContext context;
    context.Side = 7;
    context.SharedRecord = record.Get();
    other.Initialise(context);
    EXPECT_EQ(other.GetSide(), 1);
    EXPECT_EQ(other.GetBlock(), &record.Get()->cockpit.NdData[1]);
    EXPECT_FALSE(other.IsMapPartial());
    other.SetMapPartial(true);
    EXPECT_TRUE(other.IsMapPartial());
    EXPECT_FALSE(other.IsInhibited(0));
}

} // namespace
