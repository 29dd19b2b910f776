#include "PfdItemFixture.h"

#include "app/EcamColours.h"
#include "pfd/A330Vs.h"
#include "scenario/ScenarioRecord.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

constexpr double kFpm = A320Vs::kFeetPerMinutePerMetrePerSecond;

class VerticalSpeed : public PfdItemFixture {
protected:
    VerticalSpeed()
    {
        Place(a320, 5.625, 56.5, 93.75, 22.5, true);
        Place(a330, 5.625, 56.25, 94, 22.5, true);
    }
    PfdDataBlock& Block() { return record.Pfd(0); }
    void Draw(A320Vs& vs, double feetPerMinute, uint32_t status = 0)
    {
        Block().VerticalSpeed = static_cast<float>(feetPerMinute / kFpm);
        Block().VerticalSpeedStatus = status;
        dc.Clear();
        vs.Draw(&Block());
    }
    // The needle: the one thick line that ends at the needle end.
    const plat::DcRecord* Needle(const A320Vs& vs) const
    {
        for (int32_t i = 0; i < dc.Count(); ++i) {
            const plat::DcRecord& r = dc.At(i);
            if (r.op == plat::DcOp::LineTo && r.to.x == vs.GetRect().left + vs.GetNeedleEnd() &&
                r.pen.width > 1) {
                return &r;
            }
        }
        return nullptr;
    }
    std::vector<std::string> Digits() const
    {
        std::vector<std::string> digits;
        for (const std::string& t : Texts()) {
            if (t.size() >= 2 && isdigit(static_cast<unsigned char>(t[0]))) {
                digits.push_back(t);
            }
        }
        return digits;
    }

    A320Vs a320;
    A330Vs a330;
    ScenarioRecord record;
};

TEST_F(VerticalSpeed, A320NeedleAndDigitsAtFifteenHundred)
{
    Draw(a320, 1500);
    const plat::DcRecord* needle = Needle(a320);
    ASSERT_NE(needle, nullptr);
    const int32_t h = a320.GetHalfHeight();
    // Through the f32 of the record the speed is a hair under 1500.
    EXPECT_NEAR(needle->to.y, a320.GetCentreY() - static_cast<int32_t>(h * 0.48), 1);
    EXPECT_EQ(needle->pen.colour, EcamGreen);
    const plat::DcRecord* digits = FindText("15");
    ASSERT_NE(digits, nullptr);
    EXPECT_EQ(digits->textColour, EcamGreen);
    EXPECT_LT(digits->from.y, needle->to.y);
    EXPECT_EQ(digits->from.x, needle->to.x);
    EXPECT_EQ(a320.PositionOf(1500), a320.GetCentreY() - static_cast<int32_t>(h * 48.0 / 100.0));

    Draw(a320, 150);
    EXPECT_NE(Needle(a320), nullptr);
    EXPECT_TRUE(Digits().empty());
}

TEST_F(VerticalSpeed, GraduationsOfEachLayout)
{
    Draw(a320, 0);
    EXPECT_TRUE(HasText("6"));
    EXPECT_TRUE(HasText("2"));
    EXPECT_TRUE(HasText("1"));
    EXPECT_EQ(CountOf(plat::DcOp::LineTo, EcamWhite), 13);
    Draw(a330, 0);
    EXPECT_TRUE(Texts().empty());
    EXPECT_EQ(CountOf(plat::DcOp::LineTo, EcamWhite), 8);
}

TEST_F(VerticalSpeed, A330PinsTheNeedleButShowsTheRealValue)
{
    Draw(a330, 4500);
    const plat::DcRecord* needle = Needle(a330);
    ASSERT_NE(needle, nullptr);
    EXPECT_EQ(needle->to.y, a330.GetCentreY() - a330.GetHalfHeight());
    EXPECT_EQ(Digits(), (std::vector<std::string>{"45"}));
    Draw(a330, -2500);
    EXPECT_EQ(Digits(), (std::vector<std::string>{"25"}));
    EXPECT_EQ(FindText("25")->from.y, Needle(a330)->to.y); // descending: at the needle's end
}

TEST_F(VerticalSpeed, StatusColours)
{
    const struct {
        uint32_t status;
        plat::Colour needle;
        plat::Colour digits;
        bool boxed;
    } kCases[] = {{5, EcamAmber, EcamAmber, true}, {2, EcamGreen, EcamRed, false}, {4, EcamAmber, EcamAmber, false},
                  {6, EcamGreen, EcamGreen, true}};
    for (const auto& c : kCases) {
        Draw(a330, 1200, c.status);
        ASSERT_NE(Needle(a330), nullptr);
        EXPECT_EQ(Needle(a330)->pen.colour, c.needle) << c.status;
        const plat::DcRecord* digits = FindText("12");
        ASSERT_NE(digits, nullptr);
        EXPECT_EQ(digits->textColour, c.digits) << c.status;
        EXPECT_EQ(CountOf(plat::DcOp::LineTo, EcamAmber) - (c.needle == EcamAmber ? 1 : 0), c.boxed ? 4 : 0)
            << c.status;
    }
}

TEST_F(VerticalSpeed, FailureShowsTheGreyFieldAndRedLabel)
{
    Draw(a330, 1200, 1);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"V/S"}));
    EXPECT_EQ(FindText("V/S")->textColour, EcamRed);
    EXPECT_EQ(CountOf(plat::DcOp::FillRect, EcamDarkGrey), 1);
    EXPECT_EQ(Needle(a330), nullptr);
}

TEST_F(VerticalSpeed, AdvisoryBandsAndDigits)
{
    Block().AdvisoryActive = 1;
    Block().AdvisorySense = 0;
    Block().AdvisoryTarget = 0.0f;
    Draw(a330, 500);
    const std::vector<plat::DcRecord> red = Of(plat::DcOp::FillRect, EcamRed);
    const std::vector<plat::DcRecord> green = Of(plat::DcOp::FillRect, EcamGreen);
    ASSERT_EQ(red.size(), 1u);
    ASSERT_EQ(green.size(), 1u);
    EXPECT_EQ(red[0].box.bottom, a330.GetCentreY());
    EXPECT_EQ(green[0].box.top, a330.GetCentreY());
    EXPECT_EQ(red[0].box.left, a330.GetRect().right - a330.GetQuarter());
    EXPECT_EQ(FindText("05")->textColour, EcamRed);
    EXPECT_EQ(Needle(a330)->pen.colour, EcamWhite);
    EXPECT_EQ(Needle(a330)->from.x, a330.GetRect().right - a330.GetQuarter());

    Draw(a330, -500);
    EXPECT_EQ(FindText("05")->textColour, EcamGreen);
}

TEST_F(VerticalSpeed, TcasFailedShowsRedLetters)
{
    Block().TcasFailed = 1;
    Draw(a330, 0);
    for (const char* letter : {"T", "C", "A", "S"}) {
        ASSERT_TRUE(HasText(letter)) << letter;
        EXPECT_EQ(FindText(letter)->textColour, EcamRed);
    }
}

TEST_F(VerticalSpeed, TableHasOneOwnerAndItsIdentification)
{
    EXPECT_TRUE(a330.HasTable());
    EXPECT_DOUBLE_EQ(a330.LookupPercent(1500), 75.0);
    EXPECT_DOUBLE_EQ(a320.LookupPercent(9000), 100.0);
    a330.DeleteTable();
    EXPECT_FALSE(a330.HasTable());
    EXPECT_DOUBLE_EQ(a330.LookupPercent(1500), 0.0);
    a330.DeleteTable(); // a second release is harmless
    EXPECT_STREQ(a320.GetTableIdent(), "%Z% A320Vs QX-P-0023 VsTable $Revision: 1.1 $");
}

// A vertical speed that is no number shows the failed scale, as the failed status does: no
// needle at level flight for NaN, none pinned at the scale's end for an infinity.
TEST_F(VerticalSpeed, NoNumberShowsTheFailedScale)
{
    const float kHostile[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                              -std::numeric_limits<float>::infinity()};
    for (const float v : kHostile) {
        Block().VerticalSpeed = v;
        for (A320Vs* vs : {&a320, static_cast<A320Vs*>(&a330)}) {
            dc.Clear();
            vs->Draw(&Block());
            EXPECT_EQ(Needle(*vs), nullptr) << v;
            const plat::DcRecord* label = FindText("V/S");
            ASSERT_NE(label, nullptr) << v;
            EXPECT_EQ(label->textColour, EcamRed) << v;
        }
    }
}

TEST_F(VerticalSpeed, HostileFiniteSpeedsStayOnTheScale)
{
    const float kHostile[] = {1e30f, -1e30f};
    for (const float v : kHostile) {
        Block().VerticalSpeed = v;
        Block().AdvisoryTarget = v;
        Block().AdvisoryActive = 1;
        dc.Clear();
        a320.Draw(&Block());
        const plat::DcRecord* needle = Needle(a320);
        ASSERT_NE(needle, nullptr) << v;
        EXPECT_GE(needle->to.y, a320.GetCentreY() - a320.GetHalfHeight()) << v;
        EXPECT_LE(needle->to.y, a320.GetCentreY() + a320.GetHalfHeight()) << v;
    }
}

} // namespace
