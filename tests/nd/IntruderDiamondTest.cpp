// The TCAS intruder symbol: sizes, shapes by threat level and mode, altitude texts and arrows.
#include "NdFixture.h"

#include "app/EcamColours.h"
#include "nd/IntruderDiamond.h"
#include "scenario/IntruderFeed.h"

#include <cstring>

namespace {

// Draws single intruder symbols into a recording surface and checks the shapes, colours, texts and
// positions that come out. The fixture sets up the diamond at scale 1 with mode 0 and no
// identifiers; SetMode then changes the options, and Draw turns a setting into a record and draws
// it at 400, 400. Expected positions are built from the diamond's own sizes, so they follow its
// scale. The recording adds up from draw to draw until it is cleared.
class IntruderDiamondTest : public NdFixture {
protected:
    IntruderDiamondTest()
    {
        diamond.Initialise(&display, 1.0);
        SetMode(0, false);
    }
    // The options are a raw byte block: the identifier flag is byte 2 and the mode a 32-bit
    // integer at byte 12 in the machine's byte order. Clearing the block first keeps earlier
    // settings from leaking into the next case.
    void SetMode(int32_t mode, bool identifiers)
    {
        memset(options, 0, sizeof(options));
        memcpy(options + 12, &mode, sizeof(mode));
        options[2] = identifiers ? 1 : 0;
        diamond.SetOptions(options);
    }
    void Draw(const IntruderSetting& setting)
    {
        intruder = IntruderFeed::RecordOf(setting);
        diamond.Draw(400, 400, &intruder);
    }

    IntruderDiamond diamond;
    uint8_t options[IntruderDiamond::kOptionSize];
    IntruderRecord intruder;
};

struct AltitudeCase {
    int16_t value;
    const char* text;
};

class IntruderAltitude : public ::testing::TestWithParam<AltitudeCase> {};

// The text has a sign and at least two digits, so 3 becomes +03 and 0 becomes +00. The value
// -32768 has no positive counterpart in 16 bits, and its text needs six characters and a
// terminator.
TEST_P(IntruderAltitude, FormatsTheRelativeAltitude)
{
    char text[IntruderDiamond::kTextSize];
    IntruderDiamond::FormatAltitude(GetParam().value, text, sizeof(text));
    EXPECT_STREQ(text, GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Values, IntruderAltitude,
                         ::testing::Values(AltitudeCase{-12, "-12"}, AltitudeCase{3, "+03"}, AltitudeCase{0, "+00"},
                                           AltitudeCase{-5, "-05"}, AltitudeCase{12, "+12"},
                                           AltitudeCase{-32768, "-32768"}, AltitudeCase{9, "+09"}));

TEST_F(IntruderDiamondTest, SizesFollowTheScale)
{
    IntruderDiamond half;
    half.Initialise(&display, 0.5);
    EXPECT_EQ(half.GetD(), 9);
    EXPECT_EQ(half.GetG(), 11);
    EXPECT_EQ(half.GetT(), 10);
    EXPECT_EQ(half.GetN(), 10);
    EXPECT_EQ(half.GetE(), 15);
    EXPECT_EQ(half.GetA(), 4);
    EXPECT_EQ(half.GetK(), 1);
}

TEST_F(IntruderDiamondTest, TheAltitudeGoesAboveOnlyWhenPositive)
{
    Draw({3, -12, false, false, ""});
    EXPECT_EQ(FirstText("-12")->from.y, 400 + diamond.GetT());
    dc.Clear();
    Draw({3, 3, false, false, ""});
    EXPECT_EQ(FirstText("+03")->from.y, 400 - (diamond.GetT() + diamond.GetG()));
    dc.Clear();
    // Zero carries a plus sign but is placed below the symbol, like the negative values.
    Draw({3, 0, false, false, ""});
    EXPECT_EQ(FirstText("+00")->from.y, 400 + diamond.GetT());
    EXPECT_EQ(FirstText("+00")->from.x, 400 - diamond.GetD());
}

struct ThreatCase {
    const char* name;
    int32_t mode;
    uint32_t level;
    plat::DcOp shape; // the first shape drawn
    plat::Colour colour;
};

class IntruderThreat : public IntruderDiamondTest, public ::testing::WithParamInterface<ThreatCase> {};

// Mode 1 changes a level 1 intruder from a red rectangle to an amber ellipse, the look of level 2.
TEST_P(IntruderThreat, DrawsTheShapeOfTheLevel)
{
    SetMode(GetParam().mode, false);
    Draw({GetParam().level, 5, false, false, ""});
    const int index = dc.Find(GetParam().shape);
    ASSERT_GE(index, 0);
    // Filled shapes carry the colour in the brush and outlined ones in the pen, so either match
    // counts.
    EXPECT_EQ(dc.At(index).brush.colour == GetParam().colour || dc.At(index).pen.colour == GetParam().colour, true);
    EXPECT_EQ(ColourOfText("+05"), GetParam().colour);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, IntruderThreat,
    ::testing::Values(ThreatCase{"Proximate", 0, 0, plat::DcOp::Polygon, EcamWhite},
                      ThreatCase{"Resolution", 0, 1, plat::DcOp::Rectangle, EcamRed},
                      ThreatCase{"ResolutionAsTrafficInModeOne", 1, 1, plat::DcOp::Ellipse, EcamAmber},
                      ThreatCase{"Traffic", 4, 2, plat::DcOp::Ellipse, EcamAmber},
                      ThreatCase{"Other", 0, 3, plat::DcOp::LineTo, EcamWhite}),
    [](const ::testing::TestParamInfo<ThreatCase>& info) { return info.param.name; });

// Climbing and a relative altitude are set as well, so an arrow or an altitude text would show up
// in the counts.
TEST_F(IntruderDiamondTest, ModeTwoDrawsOnlyTheIdentifierWhenAsked)
{
    SetMode(2, false);
    Draw({0, 5, true, false, "AFR123"});
    EXPECT_EQ(dc.Count(), 0);
    SetMode(2, true);
    Draw({0, 5, true, false, "AFR123"});
    ASSERT_EQ(Texts().size(), 1u);
    EXPECT_EQ(Texts()[0], "AFR123");
    EXPECT_EQ(ColourOfText("AFR123"), EcamCyan);
    EXPECT_EQ(FirstText("AFR123")->from.x, 400 - diamond.GetA());
    EXPECT_EQ(FirstText("AFR123")->from.y,
              400 - 2 * diamond.GetD() - diamond.GetA() - diamond.GetG());
}

TEST_F(IntruderDiamondTest, ALevelAboveThreeDrawsNothingButTheIdentifier)
{
    SetMode(0, true);
    Draw({4, 5, true, false, "X"});
    EXPECT_EQ(Texts().size(), 1u);
    EXPECT_EQ(dc.CountOf(plat::DcOp::LineTo), 0);
}

// With both flags set only the up arrow may appear. A level 2 symbol is an ellipse, so the single
// polygon counted at the end belongs to the arrow.
TEST_F(IntruderDiamondTest, ClimbingWinsOverDescending)
{
    Draw({2, 5, true, true, ""});
    // The up needle from (x + e, y + a): its end is above its start.
    int needle = -1;
    for (int32_t i = 0; i < dc.Count(); ++i) {
        if (dc.At(i).op == plat::DcOp::LineTo && dc.At(i).from.x == 400 + diamond.GetE()) {
            needle = i;
            break;
        }
    }
    ASSERT_GE(needle, 0);
    EXPECT_EQ(dc.At(needle).from.y, 400 + diamond.GetA());
    // Screen y grows downwards, so a smaller end value means the needle points up.
    EXPECT_LT(dc.At(needle).to.y, dc.At(needle).from.y);
    EXPECT_EQ(dc.CountOf(plat::DcOp::Polygon), 1);
}

// Nine characters fill the field, so the reader must stop by length and not look for a terminator.
// If it ran on into Climbing, the Q would show up in the text.
TEST_F(IntruderDiamondTest, ANineCharacterIdentifierIsReadWithinItsField)
{
    SetMode(0, true);
    IntruderSetting setting{3, 0, false, false, "N123456AB"};
    intruder = IntruderFeed::RecordOf(setting);
    intruder.Climbing = 'Q';
    diamond.Draw(400, 400, &intruder);
    EXPECT_NE(FirstText("N123456AB"), nullptr);
}

TEST_F(IntruderDiamondTest, NothingWithoutASurfaceOrARecord)
{
    IntruderDiamond bare;
    bare.Initialise(nullptr, 1.0);
    intruder = IntruderFeed::RecordOf({0, 0, false, false, ""});
    bare.Draw(1, 1, &intruder);
    bare.DrawLine(0, 0, 10, 10);
    diamond.Draw(1, 1, nullptr);
    EXPECT_EQ(dc.Count(), 0);
    // The same call on a diamond with a surface does draw, which shows that the zero count above
    // comes from the missing surface or record.
    diamond.DrawLine(0, 0, 10, 10);
    EXPECT_EQ(dc.At(0).pen.colour, PenColourOf(EcamBlue));
}

} // namespace
