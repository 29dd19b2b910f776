// The hydraulic system letters: colours by code (every byte), status boxes, the stored letter and
// the letter setters.
#include "EcamItemFixture.h"

#include "ecam/items/FltCtlsSysId.h"

namespace {

using plat::DcOp;

class FltCtlsSysIdTest : public EcamItemFixture {
protected:
    FltCtlsSysIdTest()
    {
        id.SetPlacement(PlacementOf(25, 25, 5, 3, 1.0));
        dc.Clear();
    }
    FltCtlsSysId id;
};

TEST_F(FltCtlsSysIdTest, LettersTakeTheirColourFromTheCode)
{
    id.DrawTwo('G', 'y');
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_STREQ(texts[0].text, "G");
    EXPECT_EQ(texts[0].textColour, EcamGreen);
    EXPECT_STREQ(texts[1].text, "Y");
    EXPECT_EQ(texts[1].textColour, EcamAmber);
    EXPECT_EQ(texts[0].backgroundColour, EcamDarkGrey);
}

TEST_F(FltCtlsSysIdTest, EveryOtherByteIsAnAmberX)
{
    for (int code = -128; code < 128; ++code) {
        const char c = static_cast<char>(code);
        const bool known = c == 'B' || c == 'G' || c == 'Y' || c == 'b' || c == 'g' || c == 'y';
        dc.Clear();
        id.DrawLetter(0, c);
        const plat::DcRecord& text = Nth(DcOp::TextOut);
        if (!known) {
            EXPECT_STREQ(text.text, "X") << code;
            EXPECT_EQ(text.textColour, EcamAmber) << code;
        }
    }
    dc.Clear();
    id.DrawLetter(1, static_cast<char>(200));
    EXPECT_STREQ(Nth(DcOp::TextOut).text, "X");
}

TEST_F(FltCtlsSysIdTest, OnlyTheFailedSystemGetsAnAmberBox)
{
    id.DrawTwoWithStatus('G', 'B', false, true);
    const auto fills = All(DcOp::FillRect);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].box, id.GetFirstBox());
    EXPECT_EQ(fills[0].brush.colour, EcamAmber);
    EXPECT_EQ(Texts().size(), 2u);
}

TEST_F(FltCtlsSysIdTest, TheStoredLetterIsAmberWhenNotPressurised)
{
    id.SetLetter('G');
    id.DrawStoredLetter(false);
    EXPECT_EQ(Text("G").textColour, EcamAmber);
    dc.Clear();
    id.DrawStoredLetter(true);
    EXPECT_EQ(Text("G").textColour, EcamGreen);
}

TEST_F(FltCtlsSysIdTest, TheSettersStoreLettersAndMode)
{
    id.SetTwoLetters('B', 'Y');
    EXPECT_STREQ(id.GetLetters(), "BY");
    EXPECT_EQ(id.GetMode(), 1);
    id.SetThreeLetters('Y', 'G', 'B');
    EXPECT_STREQ(id.GetLetters(), "YGB");
    EXPECT_EQ(id.GetMode(), 2);
    id.DrawStoredLetter(true);
    EXPECT_STREQ(Nth(DcOp::TextOut).text, "Y");
    id.SetLetter('B');
    EXPECT_EQ(id.GetMode(), 0);
    EXPECT_STREQ(id.GetLetters(), "B");
}

TEST_F(FltCtlsSysIdTest, TheFirstLetterFormAndTheEmptyForms)
{
    id.DrawFirstLetter('G');
    const plat::DcRecord first = Nth(DcOp::TextOut);
    dc.Clear();
    id.DrawLetter(0, 'G');
    const plat::DcRecord direct = Nth(DcOp::TextOut);
    EXPECT_EQ(first.from, direct.from);
    EXPECT_STREQ(first.text, direct.text);
    dc.Clear();
    id.DrawTwoLettersNothing('G', 'B');
    id.DrawThreeLettersNothing('G', 'B', 'Y');
    EXPECT_EQ(dc.Count(), 0);
    id.DrawThree('B', 'g', 'Q');
    EXPECT_EQ(Texts().size(), 3u);
}

} // namespace
