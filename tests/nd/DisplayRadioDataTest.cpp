// The corner data of the two receivers: texts, distance formats, colours and symbols.
#include "NdFixture.h"

#include "app/EcamColours.h"
#include "nd/DisplayRadioData.h"

#include <cstring>

namespace {

class DisplayRadioDataTest : public NdFixture {
protected:
    DisplayRadioDataTest()
    {
        radio.SetUp(RadioCornerRecord{40, 666, 75, 812, 0, 1.0});
        radio.SetUp(RadioCornerRecord{640, 666, 675, 812, 1, 1.0});
        navaids[0] = Navaid(1, "TOU", 1234);
        navaids[1] = Navaid(2, "FR", 0);
    }
    static NavaidDisplayRecord Navaid(uint32_t kind, const char* ident, uint16_t distance)
    {
        NavaidDisplayRecord n{};
        n.Valid = 1;
        n.Kind = kind;
        n.Mark = 'D';
        memcpy(n.Ident, ident, strnlen(ident, 4));
        n.Distance = distance;
        return n;
    }
    void Draw(bool magenta = false)
    {
        radio.Draw(RadioDataRecord{&display, &navaids[0], &navaids[1], static_cast<uint8_t>(magenta ? 1 : 0)});
    }

    DisplayRadioData radio;
    NavaidDisplayRecord navaids[2];
};

struct DistanceCase {
    uint16_t hundredths;
    const char* text;
};

class RadioDistance : public ::testing::TestWithParam<DistanceCase> {};

TEST_P(RadioDistance, FormatsTheDistance)
{
    char text[DisplayRadioData::kDistanceSize];
    DisplayRadioData::FormatDistance(GetParam().hundredths, text, sizeof(text));
    EXPECT_STREQ(text, GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Values, RadioDistance,
                         ::testing::Values(DistanceCase{1234, "12.3"}, DistanceCase{2500, "  25"},
                                           DistanceCase{65535, ""}, DistanceCase{40000, ""},
                                           DistanceCase{39999, " 399"}, DistanceCase{500, " 5.0"},
                                           DistanceCase{1999, "20.0"}, DistanceCase{2000, "  20"},
                                           DistanceCase{0, ""}));

TEST_F(DisplayRadioDataTest, AVorShowsItsLabelIdentMarkAndDistance)
{
    Draw();
    const auto texts = Texts();
    ASSERT_GE(texts.size(), 5u);
    EXPECT_EQ(texts[0], "VOR1");
    EXPECT_EQ(texts[1], "TOU");
    EXPECT_EQ(texts[2], "D");
    EXPECT_EQ(texts[3], "12.3");
    EXPECT_EQ(texts[4], "NM");
    EXPECT_EQ(ColourOfText("VOR1"), EcamWhite);
    EXPECT_EQ(ColourOfText("12.3"), EcamGreen);
    EXPECT_EQ(ColourOfText("NM"), EcamWhite);
    // Line 3 two text heights below line 1.
    const int32_t h = display.GetTextHeight(DisplayRadioData::kFont, "XX");
    EXPECT_EQ(FirstText("12.3")->from.y, 666 + 2 * h);
    EXPECT_EQ(FirstText("TOU")->from.y, 666 + h);
    EXPECT_EQ(FirstText("D")->from.x, 75 + display.GetTextWidth(DisplayRadioData::kFont, "XX.XX XX"));
}

TEST_F(DisplayRadioDataTest, AnAdfIsGreenWithoutDistance)
{
    navaids[1].Distance = 1500;
    Draw();
    EXPECT_EQ(ColourOfText("ADF2"), EcamGreen);
    EXPECT_EQ(ColourOfText("FR"), EcamGreen);
    EXPECT_EQ(Texts().size(), 5u + 3u);
}

TEST_F(DisplayRadioDataTest, MagentaTurnsEverythingButTheUnits)
{
    Draw(true);
    for (const char* text : {"VOR1", "TOU", "12.3", "ADF2", "FR"}) {
        EXPECT_EQ(ColourOfText(text), EcamMagenta) << text;
    }
    EXPECT_EQ(ColourOfText("NM"), EcamWhite);
    for (int32_t i = 0; i < dc.Count(); ++i) {
        if (dc.At(i).op == plat::DcOp::LineTo) {
            EXPECT_EQ(dc.At(i).pen.colour, EcamMagenta);
        }
    }
}

TEST_F(DisplayRadioDataTest, TheSymbolsHaveOneAndTwoStems)
{
    navaids[0].Kind = 4;
    Draw();
    // Navaid 2 alone: triangle (3 lines) and two stems.
    EXPECT_EQ(dc.CountOf(plat::DcOp::LineTo), 5);
    dc.Clear();
    navaids[0].Kind = 1;
    navaids[1].Kind = 4;
    Draw();
    EXPECT_EQ(dc.CountOf(plat::DcOp::LineTo), 4);
}

TEST_F(DisplayRadioDataTest, AnInvalidRecordDrawsItsSymbolOnly)
{
    navaids[1].Valid = 0;
    Draw();
    EXPECT_EQ(Texts().size(), 5u);
    // The right symbol takes the colour of the side drawn last: navaid 1's white.
    int right = 0;
    for (int32_t i = 0; i < dc.Count(); ++i) {
        const plat::DcRecord& r = dc.At(i);
        if (r.op == plat::DcOp::LineTo && r.to.x > 400) {
            EXPECT_EQ(r.pen.colour, EcamWhite);
            ++right;
        }
    }
    EXPECT_EQ(right, 5);
}

TEST_F(DisplayRadioDataTest, AFourCharacterIdentIsReadWithinItsField)
{
    memcpy(navaids[0].Ident, "ABCD", 4);
    navaids[0].Distance = 0;
    navaids[0].reserved8[0] = 'Z';
    Draw();
    EXPECT_NE(FirstText("ABCD"), nullptr);
    EXPECT_EQ(FirstText("NM"), nullptr);
}

TEST_F(DisplayRadioDataTest, SetsUpFromTheCornerHeight)
{
    EXPECT_EQ(radio.GetPenWidth(), 1);
    EXPECT_EQ(radio.GetSymbolHeight(), 24);
    EXPECT_EQ(radio.GetSymbolHalfWidth(), 16);
    DisplayRadioData nothing;
    nothing.Draw(RadioDataRecord{});
    EXPECT_EQ(dc.Count(), 0);
}

} // namespace
