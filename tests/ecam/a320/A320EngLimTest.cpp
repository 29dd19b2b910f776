// The A320-family thrust-limit item: the failed limit, the N1 and EPR forms, N1 MODE, FLEX, the
// bounded mode text and out-of-range host values.
#include "ecam/pages/EcamContextFixture.h"

#include "ecam/a320/A320EngLim.h"

#include <cstring>
#include <limits>

namespace {

class A320EngLimTest : public EcamContextFixture {
protected:
    A320EngLimTest()
    {
        limit.SetPlacement(PlacementOf(70, 2, 31, 18, 1.0));
        std::memcpy(Block().EwdThrustLimitText, "CLB", 4);
        dc.Clear();
    }
    EwdDataBlock& Block() { return heap->cockpit.EwdData; }
    void Update()
    {
        dc.Clear();
        limit.Update(&Block());
    }
    std::vector<std::string> AllTexts() const
    {
        std::vector<std::string> found;
        for (const plat::DcRecord& t : Texts()) {
            found.emplace_back(t.text);
        }
        return found;
    }
    A320EngLim limit;
};

TEST_F(A320EngLimTest, ThePointsOfTheItem)
{
    // 248 x 144 pixels at (560, 16).
    EXPECT_EQ(limit.GetValuePoint(), (plat::Point{671, 88}));
    EXPECT_EQ(limit.GetModePoint(), (plat::Point{584, 88}));
    EXPECT_EQ(limit.GetFlexPoint(), (plat::Point{750, 88}));
    EXPECT_EQ(limit.GetFlexUnitsPoint(), (plat::Point{783, 95}));
    EXPECT_EQ(limit.GetPercentPoint(), (plat::Point{704, 93}));
    EXPECT_EQ(limit.GetN1ModeFrame(), (plat::Rect{621, 38, 723, 138}));
    EXPECT_EQ(limit.GetN1ModeCover(), (plat::Rect{619, 68, 728, 118}));
    EXPECT_EQ(limit.GetN1ModeTextPoint(), (plat::Point{671, 41}));
}

TEST_F(A320EngLimTest, StatusFourShowsOnlyTheFailedLimit)
{
    Block().EwdThrustLimitInvalid = 4;
    for (const uint32_t type : {4u, 5u}) {
        for (const uint8_t n1Mode : {0, 1}) {
            for (const uint8_t flex : {0, 1}) {
                Block().EwdEngineMode = type;
                Block().EwdN1Mode = n1Mode;
                Block().EwdFlexShown = flex;
                Update();
                EXPECT_EQ(AllTexts(), std::vector<std::string>{" XX     XX "});
                EXPECT_EQ(Count(plat::DcOp::LineTo), 0);
            }
        }
    }
    EXPECT_EQ(Text(" XX     XX ").textColour, EcamAmber);
}

TEST_F(A320EngLimTest, TheN1FormWithAnotherStatusShowsOnlyTheBoxOrFlex)
{
    Block().EwdEngineMode = 5;
    Block().EwdThrustLimitInvalid = 1;
    Block().EwdFlexTemperature = 45.9f;
    Update();
    EXPECT_TRUE(AllTexts().empty());
    Block().EwdFlexShown = 1;
    Update();
    EXPECT_EQ(AllTexts(), (std::vector<std::string>{"45", "C"}));
    Block().EwdN1Mode = 1;
    Update();
    EXPECT_EQ(AllTexts(), std::vector<std::string>{"N1 MODE"});
}

TEST_F(A320EngLimTest, TheN1FormShowsTheModeValueAndPercent)
{
    Block().EwdEngineMode = 5;
    Block().EwdThrustLimitValue = 89.3f;
    Update();
    EXPECT_EQ(Text("CLB").textColour, EcamCyan);
    EXPECT_TRUE(HasText("89"));
    EXPECT_EQ(Text("%").textColour, EcamCyan);
    EXPECT_FALSE(HasText("C"));
    // FLEX once, with or without N1 MODE.
    Block().EwdFlexShown = 1;
    Block().EwdFlexTemperature = 45.9f;
    for (const uint8_t n1Mode : {0, 1}) {
        Block().EwdN1Mode = n1Mode;
        Update();
        int flex = 0;
        for (const std::string& t : AllTexts()) {
            flex += t == "45" ? 1 : 0;
        }
        EXPECT_EQ(flex, 1) << static_cast<int>(n1Mode);
        EXPECT_EQ(HasText("N1 MODE"), n1Mode != 0);
    }
}

TEST_F(A320EngLimTest, TheEprFormFormatsByN1Mode)
{
    Block().EwdEngineMode = 4;
    Block().EwdThrustLimitValueEpr = 1.4f;
    Update();
    EXPECT_EQ(Text("1.400").textColour, EcamGreen);
    EXPECT_FALSE(HasText("%"));
    Block().EwdN1Mode = 1;
    Block().EwdThrustLimitValueEpr = 95.5f;
    Update();
    EXPECT_EQ(Text(" 95.5").textColour, EcamGreen);
    EXPECT_EQ(Text("%").textColour, EcamCyan);
    EXPECT_EQ(Text("N1 MODE").textColour, EcamWhite);
    // The box: its white frame, then the black cover over its sides.
    const std::vector<plat::DcRecord> fills = All(plat::DcOp::FillRect);
    ASSERT_FALSE(fills.empty());
    EXPECT_EQ(fills.front().box, limit.GetN1ModeCover());
    // A failed limit: the mode text and " XX " in amber.
    Block().EwdThrustLimitInvalid = 2;
    Update();
    EXPECT_EQ(Text("CLB").textColour, EcamAmber);
    EXPECT_EQ(Text(" XX ").textColour, EcamAmber);
}

TEST_F(A320EngLimTest, TheEprFormsAreTypesZeroTwoFourAndSix)
{
    for (uint32_t type = 0; type < 9; ++type) {
        EXPECT_EQ(A320EngLim::IsEprForm(type), type == 0 || type == 2 || type == 4 || type == 6) << type;
    }
}

TEST_F(A320EngLimTest, FlexShowsTheTruncatedTemperatureAndTheCelsiusMark)
{
    Block().EwdEngineMode = 4;
    Block().EwdFlexShown = 1;
    const struct {
        float value;
        const char* text;
    } kCases[] = {{45.9f, "45"}, {-3.7f, "-3"}};
    for (const auto& c : kCases) {
        Block().EwdFlexTemperature = c.value;
        Update();
        EXPECT_EQ(Text(c.text).textColour, EcamGreen) << c.text;
        // The Celsius glyph text: a degree mark and "C".
        EXPECT_EQ(Text("C").textColour, EcamCyan);
    }
}

// A FLEX temperature that is no number or no temperature shows no FLEX value at all.
TEST_F(A320EngLimTest, HostileFlexTemperatureIsNotShown)
{
    Block().EwdEngineMode = 4;
    Block().EwdFlexShown = 1;
    for (const float v : {std::numeric_limits<float>::quiet_NaN(), 3e38f, -std::numeric_limits<float>::infinity()}) {
        Block().EwdFlexTemperature = v;
        Update();
        EXPECT_FALSE(HasText("0") || HasText("2147483647") || HasText("-2147483648") || HasText("C")) << v;
    }
}

TEST_F(A320EngLimTest, TheModeTextIsReadWithinItsTwelveBytes)
{
    Block().EwdEngineMode = 4;
    std::memset(Block().EwdThrustLimitText, 'M', sizeof(Block().EwdThrustLimitText));
    Block().EwdThrustLimitInvalid = 3;
    Update();
    EXPECT_TRUE(HasText("MMMMMMMMMMMM"));
    // Huge values are cut by the bounded formatter.
    Block().EwdThrustLimitInvalid = 0;
    Block().EwdThrustLimitValueEpr = 3e38f;
    Update();
    for (const plat::DcRecord& t : Texts()) {
        EXPECT_LT(t.textLength, 16);
    }
}

} // namespace
