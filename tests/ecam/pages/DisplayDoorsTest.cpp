// The DOORS page: the door table with its side adjustment, open and closed doors, the slide
// marks and the cabin vertical speed.
#include "EcamContextFixture.h"

#include "ecam/pages/DisplayDoors.h"

#include <cmath>
#include <cstdlib>

namespace {

// Checks the doors page by setting door flags and cabin values in the shared cockpit data, drawing
// one frame and searching the recorded calls. The constructor initialises the page, so geometry
// can be queried at once and Update starts from an empty recording. Expected positions are taken
// from the page's own door rectangles and label points, which separate tests compare with fixed
// percentages and measured text widths.
class DisplayDoorsTest : public EcamContextFixture {
protected:
    DisplayDoorsTest()
    {
        page.Initialise(context);
        dc.Clear();
    }
    void Update()
    {
        dc.Clear();
        page.Update();
    }
    // The green door frames drawn.
    size_t GreenDoorFrames() const
    {
        size_t n = 0;
        for (const Frame& f : Frames()) {
            for (int i = 0; i < DisplayDoors::kDoorCount; ++i) {
                // A frame counts when its box equals a door's rectangle exactly and its pen is
                // green, so a door drawn in another colour or place lowers the total.
                n += f.box == page.GetDoorRect(i) && f.pen.colour == EcamGreen ? 1 : 0;
            }
        }
        return n;
    }
    bool Filled(const plat::Rect& box, plat::Colour colour) const
    {
        for (const plat::DcRecord& r : All(plat::DcOp::FillRect)) {
            if (r.box == box && r.brush.colour == colour) {
                return true;
            }
        }
        return false;
    }
    // A null box or text matches anything. The result is the position of the first match, which
    // lets a test compare the order of two calls, or -1 when there is none.
    int IndexOf(plat::DcOp op, const plat::Rect* box, const char* text) const
    {
        for (int32_t i = 0; i < dc.Count(); ++i) {
            const plat::DcRecord& r = dc.At(i);
            if (r.op == op && (box == nullptr || r.box == *box) && (text == nullptr || std::strcmp(r.text, text) == 0)) {
                return i;
            }
        }
        return -1;
    }

    SdDoorsView& doors = heap->cockpit.SdPageData.Doors;
    DisplayDoors page;
};

TEST_F(DisplayDoorsTest, DoorsAreShiftedByTheirSide)
{
    const struct {
        int door;
        double xPercent;
    } kCases[] = {{0, 40.5}, {8, 40.5}, {3, 50.8}, {10, 50.8}, {6, 49.8}, {7, 49.8}, {11, 45.8}};
    for (const auto& c : kCases) {
        EXPECT_DOUBLE_EQ(page.GetDoor(c.door).GetPlacement().XPercent, c.xPercent) << c.door;
        // The pixel position is cut, not rounded: 50.8 % gives 406.4 and so 406, and 45.8 % gives
        // 366.4 and so 366.
        EXPECT_EQ(page.GetDoorRect(c.door).left, static_cast<int32_t>(c.xPercent * 8.0)) << c.door;
        EXPECT_DOUBLE_EQ(page.GetDoor(c.door).GetHeightPercent(), 4.0) << c.door;
    }
}

TEST_F(DisplayDoorsTest, LabelPointsStandBesideTheirDoors)
{
    // The blanks around the word are part of the measured width and keep the label off the door.
    const int32_t slide = Width(213, " SLIDE ");
    const int32_t cargo = Width(213, "CARGO - - - -");
    EXPECT_EQ(page.GetSlideWidth(), slide);
    EXPECT_EQ(page.GetCargoWidth(), cargo);
    const plat::Rect left = page.GetDoorRect(1);
    // On the left side the label starts a full text width before the door, so that it ends there;
    // on the right a fifth of that width, in whole pixels, is the gap after the door.
    EXPECT_EQ(page.GetSlideLabelPoint(1), (plat::Point{left.left - slide, left.top}));
    EXPECT_EQ(page.GetOpenLabelPoint(1), (plat::Point{left.left - cargo, left.top}));
    const plat::Rect right = page.GetDoorRect(4);
    EXPECT_EQ(page.GetSlideLabelPoint(4), (plat::Point{right.right + slide / 5, right.top}));
    EXPECT_EQ(page.GetOpenLabelPoint(4), (plat::Point{right.right + cargo / 5, right.top}));
}

TEST_F(DisplayDoorsTest, TheFuselageFollowsTheArcs)
{
    const plat::Rect nose = page.GetArc(DisplayDoors::NoseLeft).GetRect();
    const plat::Rect tail = page.GetArc(DisplayDoors::TailLeft).GetRect();
    const int32_t noseY = nose.top + (nose.bottom - nose.top) / 2;
    const int32_t tailY = tail.top + (tail.bottom - tail.top) / 2;
    // The body runs from the middle height of the nose arc to the middle height of the tail arc
    // and takes its sides from the nose arc, so moving an arc moves the body too.
    EXPECT_EQ(page.GetBodyRect(), (plat::Rect{nose.left, noseY, nose.right, tailY}));
    int32_t ends[4];
    page.GetFuselageLine(DisplayDoors::LeftWing).GetEndPoints(ends);
    EXPECT_EQ(ends[0], nose.left);
    EXPECT_EQ(ends[1], 320);
    // The outer wing ends at x 100 and x 700 mirror each other about 400, the middle of an
    // 800-pixel page.
    EXPECT_EQ(ends[2], 100);
    EXPECT_EQ(ends[3], 350);
    page.GetFuselageLine(DisplayDoors::RightWing).GetEndPoints(ends);
    EXPECT_EQ(ends[0], nose.right);
    EXPECT_EQ(ends[2], 700);
}

TEST_F(DisplayDoorsTest, AllClosedShowsTwelveGreenFramesAndNoDoorText)
{
    Update();
    EXPECT_EQ(GreenDoorFrames(), 12u);
    // The single blank is in the list because it is what an armed door without a slide draws in
    // place of SLIDE.
    for (const char* text : {"SLIDE", "CABIN - - - -", "- - - -  CABIN", "- - - -  CARGO", " "}) {
        EXPECT_FALSE(HasText(text)) << text;
    }
    EXPECT_TRUE(HasText("DOORS"));
}

TEST_F(DisplayDoorsTest, AnOpenDoorIsNamedThenFilledAmber)
{
    doors.DoorOpen[3] = 1;
    // Door 3 is both open and armed: the open state wins and SLIDE must not appear.
    doors.DoorSlideArmed[3] = 1;
    doors.DoorOpen[1] = 1;
    doors.DoorOpen[7] = 1;
    Update();
    EXPECT_FALSE(HasText("SLIDE"));
    const plat::DcRecord right = Text("- - - -  CABIN");
    EXPECT_EQ(right.from, page.GetOpenLabelPoint(3));
    EXPECT_EQ(right.textColour, EcamAmber);
    // The sign of the font height is dropped because only the size matters here.
    EXPECT_EQ(std::abs(right.font.height), kFont160);
    EXPECT_EQ(Text("CABIN - - - -").from, page.GetOpenLabelPoint(1));
    EXPECT_TRUE(HasText("- - - -  CARGO"));
    EXPECT_TRUE(Filled(page.GetDoorRect(3), EcamAmber));
    const plat::Rect rect = page.GetDoorRect(3);
    // The name has to be recorded before the amber fill of the same door; swapping the two steps
    // fails here.
    EXPECT_LT(IndexOf(plat::DcOp::TextOut, nullptr, "- - - -  CABIN"), IndexOf(plat::DcOp::FillRect, &rect, nullptr));
    // Three of the twelve doors are open, which leaves 9 green frames.
    EXPECT_EQ(GreenDoorFrames(), 9u);
}

TEST_F(DisplayDoorsTest, AnArmedClosedDoorShowsSlideOnlyAtACabinDoor)
{
    doors.DoorSlideArmed[2] = 1;
    doors.DoorSlideArmed[10] = 1;
    Update();
    const plat::DcRecord slide = Text("SLIDE");
    EXPECT_EQ(slide.from, page.GetSlideLabelPoint(2));
    EXPECT_EQ(slide.textColour, EcamWhite);
    // Door 10 still gets a text call at its slide label point, but with a blank, so nothing can be
    // read there.
    EXPECT_EQ(Text(" ").from, page.GetSlideLabelPoint(10));
    EXPECT_EQ(GreenDoorFrames(), 12u);
}

TEST_F(DisplayDoorsTest, TheVerticalSpeedTurnsAmberAtAThousandFeetPerMinute)
{
    const struct {
        double metresPerSecond;
        const char* text;
        plat::Colour colour;
    } kCases[] = {{-6.0, "-1181", EcamAmber}, {5.0, "984", EcamGreen}};
    for (const auto& c : kCases) {
        doors.CabinVs = c.metresPerSecond;
        Update();
        EXPECT_EQ(Text(c.text).textColour, c.colour) << c.metresPerSecond;
        EXPECT_EQ(Text("VS").textColour, EcamWhite);
        EXPECT_EQ(Text("FT/MIN").textColour, EcamCyan);
    }
}

TEST_F(DisplayDoorsTest, TheHideFlagDropsOnlyTheVerticalSpeedLine)
{
    doors.CabinVs = 2.0;
    doors.HideCabinVs = 1;
    Update();
    EXPECT_FALSE(HasText("VS"));
    EXPECT_FALSE(HasText("FT/MIN"));
    // 2.0 m/s is 393.7 feet per minute, 394 when rounded, so this is the number that would stand
    // in the hidden line.
    EXPECT_FALSE(HasText("394"));
    EXPECT_TRUE(HasText("CKPT OXY"));
    EXPECT_EQ(GreenDoorFrames(), 12u);
}

TEST_F(DisplayDoorsTest, BadNumbersDrawWithoutFault)
{
    // CabinVs is a double, so 1e300 reaches the page as a finite number that neither a float nor
    // an integer type can hold.
    for (double vs : {std::nan(""), double(INFINITY), -double(INFINITY), 3e38, -3e38, 1e300}) {
        doors.CabinVs = vs;
        doors.CrewOxyPressure = static_cast<float>(vs);
        doors.CrewOxyStatus = -1;
        Update();
        EXPECT_TRUE(HasText("DOORS")) << vs;
    }
}

TEST_F(DisplayDoorsTest, NothingIsDrawnBeforeInitialise)
{
    // The fixture's own page is already initialised, so this case needs a new one.
    DisplayDoors fresh;
    dc.Clear();
    fresh.Update();
    EXPECT_EQ(dc.Count(), 0);
}

} // namespace
