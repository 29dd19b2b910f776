// The F/CTL page in both forms: spoiler states, pitch trim, rudder stop and colour, letters, the
// A320 fields the A330 form ignores, the scale marks the A320 form leaves behind and the wing
// lines from the anchor placements.
#include "EcamContextFixture.h"

#include "ecam/pages/DisplayFltCtls.h"

#include <string>
#include <tuple>
#include <vector>

namespace {

using D = DisplayFltCtls;

class DisplayFltCtlsTest : public EcamContextFixture {
protected:
    DisplayFltCtlsTest()
    {
        page.Initialise(context);
        dc.Clear();
    }
    void Draw(uint32_t number)
    {
        dc.Clear();
        if (number == 17) {
            page.UpdatePrimSec();
        } else {
            page.UpdateElacSec();
        }
    }
    // Every recorded operation with its end points, box, colours and text.
    using Op = std::tuple<int, int32_t, int32_t, int32_t, int32_t, plat::Colour, plat::Colour, std::string>;
    std::vector<Op> Record() const
    {
        std::vector<Op> ops;
        for (int32_t i = 0; i < dc.Count(); ++i) {
            const plat::DcRecord& r = dc.At(i);
            ops.emplace_back(static_cast<int>(r.op), r.from.x, r.from.y, r.to.x, r.to.y, r.pen.colour, r.textColour,
                             r.text);
            if (r.op == plat::DcOp::FillRect) {
                ops.emplace_back(-1, r.box.left, r.box.top, r.box.right, r.box.bottom, r.brush.colour, 0, "");
            }
        }
        return ops;
    }
    // The texts drawn inside the rectangle (top-left corners).
    std::vector<plat::DcRecord> TextsIn(const plat::Rect& r) const
    {
        std::vector<plat::DcRecord> found;
        for (const plat::DcRecord& t : Texts()) {
            if (t.from.x >= r.left && t.from.x <= r.right && t.from.y >= r.top && t.from.y <= r.bottom) {
                found.push_back(t);
            }
        }
        return found;
    }
    // The digit text the computer box drew.
    plat::DcRecord DigitIn(D::Computer c) const
    {
        const TextRecord& number = page.GetComputer(c).GetNumberText();
        for (const plat::DcRecord& t : Texts()) {
            if (t.from.x == number.X && t.from.y == number.Y) {
                return t;
            }
        }
        ADD_FAILURE() << "no digit in box " << c;
        return plat::DcRecord{};
    }
    std::vector<Op> GreenLines() const
    {
        std::vector<Op> ops;
        for (const plat::DcRecord& l : Lines()) {
            if (l.pen.colour == green) {
                ops.emplace_back(0, l.from.x, l.from.y, l.to.x, l.to.y, l.pen.colour, 0, "");
            }
        }
        return ops;
    }
    int AmberLines() const
    {
        int n = 0;
        for (const plat::DcRecord& l : Lines()) {
            n += l.pen.colour == amber ? 1 : 0;
        }
        return n;
    }

    SdFltCtlsView& v = heap->cockpit.SdPageData.FltCtls;
    DisplayFltCtls page;
};

TEST_F(DisplayFltCtlsTest, ASpoilerWithoutItsAvailableByteIsFailedWhateverItsDeflection)
{
    const struct {
        uint8_t deflected, available;
        uint32_t state;
    } kCases[] = {{0, 0, D::kSpoilerFailed},   {1, 0, D::kSpoilerFailed},    {255, 0, D::kSpoilerFailed},
                  {1, 1, D::kSpoilerDeflected}, {0, 1, D::kSpoilerRetracted}, {7, 200, D::kSpoilerDeflected}};
    for (const auto& k : kCases) {
        EXPECT_EQ(D::SpoilerState(SdFltCtlsSpoiler{k.deflected, k.available}), k.state) << int(k.deflected);
    }
    for (uint32_t number : {17u, 27u}) {
        v.Spoilers[3] = SdFltCtlsSpoiler{0, 0};
        Draw(number);
        const std::vector<Op> retracted = Record();
        v.Spoilers[3] = SdFltCtlsSpoiler{1, 0};
        Draw(number);
        EXPECT_EQ(Record(), retracted) << number;
        v.Spoilers[3] = SdFltCtlsSpoiler{1, 1};
        Draw(number);
        EXPECT_NE(Record(), retracted) << number;
    }
}

TEST_F(DisplayFltCtlsTest, PitchTrimShowsItsSizeWithTheDirectionAndStateOneOnlyCrosses)
{
    const plat::Point at = page.GetPitchTrimDirectionPoint();
    const plat::Rect& placed = page.GetPitchTrimValue().GetRect();
    EXPECT_EQ(at, (plat::Point{placed.right, placed.top}));
    // The value's texts, short of the direction at its right edge.
    const plat::Rect value{placed.left, placed.top, placed.right - 1, placed.bottom};
    EXPECT_EQ(at, (plat::Point{424, 408}));
    // The value item draws the whole number and the tenths as two texts.
    const struct {
        float trim;
        const char* shown;
        const char* tenths;
        const char* direction;
    } kCases[] = {{0.0f, "0", ".0", "DN"}, {-2.5f, "2", ".5", "UP"}, {3.79f, "3", ".8", "DN"}, {-0.0f, "0", ".0", "DN"}};
    for (uint32_t number : {17u, 27u}) {
        for (const auto& k : kCases) {
            v.PitchTrim = k.trim;
            v.PitchTrimState = 0;
            Draw(number);
            const std::vector<plat::DcRecord> shown = TextsIn(value);
            ASSERT_EQ(shown.size(), 2u) << k.trim;
            EXPECT_STREQ(shown[0].text, k.shown) << k.trim;
            EXPECT_STREQ(shown[1].text, k.tenths) << k.trim;
            for (const plat::DcRecord& t : shown) {
                EXPECT_EQ(t.textColour, EcamGreen) << k.trim;
            }
            const plat::DcRecord d = Text(k.direction);
            EXPECT_EQ(d.textColour, EcamGreen) << k.trim;
            EXPECT_EQ(d.from, (plat::Point{at.x, at.y + 8})) << k.trim;
            v.PitchTrimState = 1;
            Draw(number);
            EXPECT_TRUE(TextsIn(value).empty()) << k.trim;
            EXPECT_FALSE(HasText("UP") || HasText("DN")) << k.trim;
            const plat::DcRecord xx = Text("XX");
            EXPECT_EQ(xx.from, at);
            EXPECT_EQ(xx.textColour, EcamAmber);
        }
    }
}

TEST_F(DisplayFltCtlsTest, TheRudderStopsAt55DegreesAndTakesItsColourFromItsOkByte)
{
    v.RudderOk = 1;
    v.RudderPosition = 55.0f / 45.0f;
    Draw(17);
    const std::vector<Op> atStop = GreenLines();
    v.RudderPosition = 1.5f;
    Draw(17);
    EXPECT_EQ(GreenLines(), atStop);
    v.RudderPosition = 1.0f;
    Draw(17);
    EXPECT_NE(GreenLines(), atStop);
    const int amberWhenOk = AmberLines();
    v.RudderOk = 0;
    Draw(17);
    EXPECT_GT(AmberLines(), amberWhenOk);
}

TEST_F(DisplayFltCtlsTest, TheA330FormIgnoresTheA320Fields)
{
    for (SdFltCtlsSurface* s : {&v.LeftElevator, &v.RightElevator, &v.LeftAileron, &v.RightAileron}) {
        s->Position = 0.3f;
        s->Letters[0] = 'G';
        s->Letters[1] = 'B';
    }
    v.ComputerOk[0] = v.ComputerOk[1] = v.ComputerOk[2] = v.ComputerOk[3] = v.ComputerOk[4] = 1;
    Draw(17);
    const std::vector<Op> plain = Record();
    for (SdFltCtlsSurface* s : {&v.LeftElevator, &v.RightElevator, &v.LeftAileron, &v.RightAileron}) {
        s->State = 1;
        s->LetterOk[0] = s->LetterOk[1] = 1;
    }
    v.LeftElevatorScaleOk = v.RightElevatorScaleOk = v.LeftAileronScaleOk = v.RightAileronScaleOk = 1;
    Draw(17);
    EXPECT_EQ(Record(), plain);
    // The A320 form reads them: the same change shows there.
    Draw(27);
    const std::vector<Op> a320 = Record();
    for (SdFltCtlsSurface* s : {&v.LeftElevator, &v.RightElevator, &v.LeftAileron, &v.RightAileron}) {
        s->State = 0;
    }
    Draw(27);
    EXPECT_NE(Record(), a320);
}

TEST_F(DisplayFltCtlsTest, LetterBytesGiveTheirColours)
{
    v.SpeedBrakeLetters[0] = 0;
    v.SpeedBrakeLetters[1] = 'g';
    v.SpeedBrakeLetters[2] = 'B';
    const plat::Rect& box = page.GetLetterBox(D::SpeedBrakeLetters).GetRect();
    const plat::Rect around{box.left - 40, box.top - 20, box.right + 60, box.bottom};
    for (uint32_t number : {17u, 27u}) {
        Draw(number);
        const std::vector<plat::DcRecord> letters = TextsIn(around);
        ASSERT_EQ(letters.size(), 3u) << number;
        const struct {
            const char* text;
            plat::Colour colour;
        } kExpected[] = {{"X", EcamAmber}, {"G", EcamAmber}, {"B", EcamGreen}};
        for (int k = 0; k < 3; ++k) {
            EXPECT_STREQ(letters[k].text, kExpected[k].text) << number;
            EXPECT_EQ(letters[k].textColour, kExpected[k].colour) << number;
        }
    }
}

TEST_F(DisplayFltCtlsTest, TheA320FormLeavesItsScaleMarksForPage17)
{
    EXPECT_TRUE(page.GetScale(D::LeftAileron).GetMarksLeft());
    EXPECT_FALSE(page.GetScale(D::LeftElevator).GetMarksLeft());
    EXPECT_TRUE(page.GetScale(D::RightElevator).GetMarksLeft());
    Draw(17);
    const std::vector<Op> before = Record();
    Draw(27);
    Draw(17);
    EXPECT_TRUE(page.GetScale(D::LeftElevator).GetMarksLeft());
    EXPECT_FALSE(page.GetScale(D::RightElevator).GetMarksLeft());
    EXPECT_FALSE(page.GetScale(D::RightAileron).GetMarksLeft());
    // Both elevator indexes changed sides.
    EXPECT_NE(Record(), before);
}

TEST_F(DisplayFltCtlsTest, WingLinesRunBetweenTheAnchorPoints)
{
    // Page percent at 8 pixels a percent.
    const auto p = [](double x, double y) { return plat::Point{static_cast<int32_t>(x * 8), static_cast<int32_t>(y * 8)}; };
    const struct {
        const LineRecord& line;
        plat::Point from, to;
    } kLines[] = {
        {page.GetA330WingLine(D::LowerLeft), p(3, 23), p(47, 16)},
        {page.GetA330WingLine(D::LowerRight), p(94, 23), p(48.5, 16)},
        {page.GetA330WingLine(D::UpperLeft), p(3, 14.5), p(41, 6)},
        {page.GetA330WingLine(D::UpperRight), p(94, 14.5), p(56, 6)},
        {page.GetA320WingLine(D::LowerLeft), p(13, 24.25), p(39.5, 18.5)},
        {page.GetA320WingLine(D::LowerRight), p(84, 24.25), p(57.25, 18.5)},
        {page.GetA320WingLine(D::UpperLeft), p(3, 14.5), p(40.375, 6)},
        {page.GetA320WingLine(D::UpperRight), p(94, 14.5), p(56.625, 6)},
    };
    for (const auto& k : kLines) {
        EXPECT_EQ((plat::Point{k.line.X1, k.line.Y1}), k.from);
        EXPECT_EQ((plat::Point{k.line.X2, k.line.Y2}), k.to);
    }
    EXPECT_EQ(page.GetTickLength(), 16);
    const plat::Colour white = PenColourOf(EcamWhite);
    Draw(27);
    const LineRecord& lower = page.GetA320WingLine(D::LowerLeft);
    EXPECT_EQ(LineColourAt(lower.X1, lower.Y1, lower.X2, lower.Y2), white);
    EXPECT_TRUE(HasLine(lower.X1, lower.Y1, lower.X1, lower.Y1 - 16));
    const LineRecord& upper = page.GetA320WingLine(D::UpperRight);
    EXPECT_TRUE(HasLine(upper.X2, upper.Y2, upper.X2, upper.Y2 + 16));
    const LineRecord& a330 = page.GetA330WingLine(D::LowerLeft);
    EXPECT_FALSE(HasLine(a330.X1, a330.Y1, a330.X2, a330.Y2));
}

TEST_F(DisplayFltCtlsTest, ComputerBoxesTakeTheirFlagsInEachForm)
{
    // Only the third computer of each form is failed: A330 PRIM 3, A320 SEC 1.
    v.ComputerOk[0] = v.ComputerOk[1] = v.ComputerOk[3] = v.ComputerOk[4] = 1;
    Draw(17);
    EXPECT_EQ(Text("PRIM").textColour, EcamWhite);
    EXPECT_EQ(DigitIn(D::Prim3).textColour, EcamAmber);
    EXPECT_EQ(DigitIn(D::Prim2).textColour, EcamGreen);
    Draw(27);
    EXPECT_EQ(Text("ELAC").textColour, EcamWhite);
    EXPECT_FALSE(HasText("PRIM"));
    EXPECT_EQ(DigitIn(D::A320Sec1).textColour, EcamAmber);
    EXPECT_EQ(DigitIn(D::A320Sec3).textColour, EcamGreen);
    EXPECT_EQ(DigitIn(D::Elac1).textColour, EcamGreen);
}

TEST_F(DisplayFltCtlsTest, LabelPointsSitAboveTheirLegends)
{
    for (int k = 0; k < D::kLabelPoints; ++k) {
        const SdText& legend = page.GetLegend(static_cast<D::Legend>(k));
        plat::Point top;
        legend.GetTopCentre(top);
        EXPECT_EQ(page.GetLabelPoint(k), (plat::Point{top.x, top.y - legend.GetPixelHeight()})) << k;
    }
    Draw(17);
    // Centred on the point.
    const plat::DcRecord l = Text("L");
    EXPECT_EQ(l.from, (plat::Point{page.GetLabelPoint(0).x - Width(213, "L") / 2, page.GetLabelPoint(0).y}));
    EXPECT_EQ(Text("F/CTL").textColour, EcamWhite);
}

} // namespace
