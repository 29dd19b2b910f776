// The A330 ENGINE page: the VIB N3 row, the start view with its pressures and igniters, the oil
// pressure conversion and the covered nacelle view.
#include "EcamContextFixture.h"

#include "ecam/pages/DisplayEng.h"

namespace {

class DisplayEngTest : public EcamContextFixture {
protected:
    DisplayEngTest()
    {
        page.Initialise(context);
        dc.Clear();
    }
    void Update()
    {
        dc.Clear();
        page.Update();
    }
    // The texts drawn at a point, in order.
    std::vector<std::string> TextsAt(plat::Point at, int32_t font, bool centred)
    {
        std::vector<std::string> found;
        for (const plat::DcRecord& t : Texts()) {
            const int32_t x = centred ? t.from.x + display.GetTextWidth(font, t.text) / 2 : t.from.x;
            if (std::abs(x - at.x) <= 1 && t.from.y == at.y) {
                found.emplace_back(t.text);
            }
        }
        return found;
    }
    bool FilledBlack(const plat::Rect& r) const
    {
        for (const plat::DcRecord& f : All(plat::DcOp::FillRect)) {
            if (f.box == r && f.brush.colour == EcamBlack) {
                return true;
            }
        }
        return false;
    }

    SdEngineView& eng = heap->cockpit.SdPageData.Engine;
    DisplayEng page;
};

TEST_F(DisplayEngTest, TheVibN3RowNeedsThreeSpools)
{
    eng.Vibrations[0].N3 = SdStatusValue{1.7f, 0};
    Update();
    EXPECT_FALSE(HasText("N3"));
    EXPECT_TRUE(HasText("N1"));
    eng.ThreeSpool = 1;
    Update();
    EXPECT_EQ(Text("N3").textColour, EcamCyan);
    EXPECT_EQ(page.GetRowValue(DisplayEng::VibN3Row, 0).GetRect().top, 68 * 8);
    EXPECT_EQ(Text("ENGINE").textColour, EcamWhite);
}

TEST_F(DisplayEngTest, EitherStartByteShowsTheStartViewForBothEngines)
{
    eng.StartInProgress[0] = 1;
    eng.StartValveOpen[0] = 1;
    Update();
    EXPECT_EQ(ValveStateIn(page.GetStartValve(0).GetRect()), 0);
    EXPECT_EQ(ValveStateIn(page.GetStartValve(1).GetRect()), 1);
    EXPECT_FALSE(HasText("NAC"));
    EXPECT_FALSE(HasText("350"));
    EXPECT_EQ(TextsAt(page.GetStartAirPoint(0), 160, true), std::vector<std::string>{"0"});
    EXPECT_EQ(TextsAt(page.GetStartAirPoint(1), 160, true), std::vector<std::string>{"0"});
    eng.StartInProgress[0] = 0;
    Update();
    EXPECT_TRUE(HasText("NAC"));
    EXPECT_EQ(ValveStateIn(page.GetStartValve(0).GetRect()), -2);
}

TEST_F(DisplayEngTest, TheStartAirTextHoldsTwoCharacters)
{
    eng.StartInProgress[1] = 1;
    const struct {
        float psi;
        uint32_t blank;
        const char* shown;
        plat::Colour colour;
    } kCases[] = {{35.9f, 0, "35", EcamGreen},  {35.9f, 1, " ", EcamGreen},   {0.0f, 0, "0", EcamGreen},
                  {101.5f, 0, "XX", EcamAmber}, {-50.0f, 0, "XX", EcamAmber}, {std::nanf(""), 0, "XX", EcamAmber},
                  {1e30f, 0, "XX", EcamAmber}};
    // Two digits: a pressure of three, below zero or no number is the amber "XX" of a value not
    // available, not its first two digits or a zero.
    for (const auto& c : kCases) {
        eng.StartAirPressure[1] = SdEngineView::StartAir{static_cast<float>(c.psi / 0.0001450399562340815), c.blank};
        Update();
        const std::vector<std::string> shown = TextsAt(page.GetStartAirPoint(1), 160, true);
        ASSERT_EQ(shown.size(), 1u) << c.psi;
        EXPECT_EQ(shown[0], c.shown) << c.psi;
        EXPECT_EQ(LastText(c.shown).textColour, c.colour) << c.psi;
    }
}

TEST_F(DisplayEngTest, IgnitersByTheirBits)
{
    eng.StartInProgress[0] = 1;
    const struct {
        uint8_t bits;
        bool a, b;
    } kCases[] = {{0, false, false}, {1, true, false}, {2, false, true}, {3, true, false},
                  {4, true, true},   {6, false, true}, {8, false, false}};
    for (const auto& c : kCases) {
        eng.Igniters[1] = c.bits;
        Update();
        EXPECT_EQ(TextsAt(page.GetIgniterPoint(1, false), 160, false).size(), c.a ? 1u : 0u) << int(c.bits);
        EXPECT_EQ(TextsAt(page.GetIgniterPoint(1, true), 160, false).size(), c.b ? 1u : 0u) << int(c.bits);
        EXPECT_TRUE(TextsAt(page.GetIgniterPoint(0, false), 160, false).empty());
    }
}

TEST_F(DisplayEngTest, OilPressureGoesToTheDialInPsi)
{
    eng.Oils[0].Pressure = SdStatusValue{2.0f, 0};
    eng.Oils[1].Pressure = SdStatusValue{3.0f, 4};
    Update();
    const TwinDialValues& staged = page.GetOilPressureStaging();
    EXPECT_FLOAT_EQ(staged.LeftValue, 29.007992f);
    EXPECT_EQ(staged.LeftValue, 2.0f * DisplayEng::kPsiPerBar);
    EXPECT_EQ(staged.RightValue, 3.0f * DisplayEng::kPsiPerBar);
    EXPECT_EQ(staged.RightStatus, 4);
    EXPECT_TRUE(HasText("29"));
    EXPECT_FALSE(HasText("29.0"));
}

TEST_F(DisplayEngTest, TheNacelleViewCoversItsReadouts)
{
    eng.NacelleTemperature[0] = SdStatusValue{150.0f, 0};
    Update();
    EXPECT_TRUE(FilledBlack(page.GetCover(0)));
    EXPECT_TRUE(FilledBlack(page.GetCover(1)));
    EXPECT_EQ(LastText("0").textColour, EcamWhite);
    EXPECT_EQ(LastText("350").textColour, EcamWhite);
    // The covers come after the dials: every text inside a cover is drawn before it is filled.
    for (int side = 0; side < 2; ++side) {
        const plat::Rect& cover = page.GetCover(side);
        int32_t fill = -1;
        int32_t lastInside = -1;
        for (int32_t k = 0; k < dc.Count(); ++k) {
            const plat::DcRecord& r = dc.At(k);
            if (r.op == plat::DcOp::FillRect && r.box == cover) {
                fill = k;
            }
            const bool label = r.op == plat::DcOp::TextOut && (std::strcmp(r.text, "0") == 0 || std::strcmp(r.text, "350") == 0);
            if (r.op == plat::DcOp::TextOut && !label && r.from.x >= cover.left && r.from.x < cover.right &&
                r.from.y >= cover.top && r.from.y < cover.bottom) {
                lastInside = k;
            }
        }
        EXPECT_GE(lastInside, 0) << side;
        EXPECT_LT(lastInside, fill) << side;
    }
    const std::vector<plat::DcRecord> before = Lines();
    eng.NacelleTemperature[0] = SdStatusValue{400.0f, 0};
    Update();
    EXPECT_NE(Lines().size(), 0u);
    bool moved = false;
    const std::vector<plat::DcRecord> after = Lines();
    for (size_t k = 0; k < before.size() && k < after.size(); ++k) {
        moved = moved || before[k].from.x != after[k].from.x || before[k].to.x != after[k].to.x;
    }
    EXPECT_TRUE(moved);
}

} // namespace
