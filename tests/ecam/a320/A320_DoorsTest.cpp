// The A320-family DOORS/OXY page: which doors and exits each aircraft type has, open over armed,
// the cargo doors' blank, the hidden vertical-speed group, the oxygen item, and the layout's
// measured anchors.
#include "ecam/pages/EcamContextFixture.h"

#include "ecam/a320/A320_Doors.h"

namespace {

using plat::DcOp;

// Checks the DOORS/OXY page by setting fields of its shared page data, redrawing, and asking how a
// given rectangle was drawn. LookOf answers with nothing, a frame or a fill, and DoorLook asks the
// same for a door box. Two numberings meet here: rectangles, text points and the open and armed
// arrays go by box, while hiding and legends go by door id, which DoorIdOf gives for a box. Mixing
// them up tests the wrong door, since box 4, for one, has id 1.
class A320_DoorsTest : public EcamContextFixture {
protected:
    enum class Look { None, Frame, Filled };

    A320_DoorsTest()
    {
        page.Initialise(context);
        dc.Clear();
    }
    void Update()
    {
        dc.Clear();
        page.Update();
    }
    // How the rectangle was drawn last: a frame of four lines or a fill (with its colour).
    Look LookOf(const plat::Rect& r, plat::Colour* colour = nullptr) const
    {
        // Frames are searched first and fills second, so a fill of the same rectangle wins over a
        // frame. Within each kind the last match counts. The colour is the pen's for a frame and
        // the brush's for a fill, and it stays untouched when nothing matches.
        Look look = Look::None;
        for (const Frame& f : Frames()) {
            if (f.box == r) {
                look = Look::Frame;
                if (colour != nullptr) {
                    *colour = f.pen.colour;
                }
            }
        }
        for (int32_t i = 0; i < dc.Count(); ++i) {
            if (dc.At(i).op == DcOp::FillRect && dc.At(i).box == r) {
                look = Look::Filled;
                if (colour != nullptr) {
                    *colour = dc.At(i).brush.colour;
                }
            }
        }
        return look;
    }
    Look DoorLook(int box, plat::Colour* colour = nullptr) const { return LookOf(page.GetDoorRect(box), colour); }
    void OpenEvery() { std::memset(doors.DoorOpen, 1, sizeof(doors.DoorOpen)); }

    SdA320DoorsView& doors = heap->cockpit.SdPageData.A320Doors;
    // Taken by a member initialiser, so before the constructor body initialises the page.
    const plat::Colour white = PenColourOf(EcamWhite);
    // The pen of a palette colour, from the pens taken before any drawing.
    plat::Colour Pen(plat::Colour c) const
    {
        return c == EcamWhite ? white : c == EcamGreen ? green : c == EcamAmber ? amber : c;
    }
    A320_Doors page;
};

TEST(A320_DoorsRules, AircraftTypesHideDoorsAndChooseExitPairs)
{
    // Types 10 and 13 hide ids 2 to 5 and have two exit pairs; type 11 hides only 4 and 5. Types
    // 12 and 14 hide id 10 as well as 2 to 5 and have one pair. The unknown types 0 and -7 hide
    // the same doors as 11 but have one pair.
    const struct {
        int32_t type;
        bool hidden[12]; // by door id
        int32_t pairs;
    } kCases[] = {
        {13, {0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0}, 2}, {10, {0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0}, 2},
        {11, {0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0}, 2}, {12, {0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 1, 0}, 1},
        {14, {0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 1, 0}, 1}, {0, {0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0}, 1},
        {-7, {0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0}, 1},
    };
    for (const auto& c : kCases) {
        for (int32_t id = 0; id < 12; ++id) {
            EXPECT_EQ(A320_Doors::IsHidden(c.type, id), c.hidden[id]) << c.type << " id " << id;
        }
        EXPECT_EQ(A320_Doors::ExitPairs(c.type), c.pairs) << c.type;
    }
    // With true the word comes first and the dashes last, the form used at box 0, where the text
    // lies left of the door and the dashes point towards it. Ids 8 and 9 say CARGO, the others
    // tried say CABIN.
    EXPECT_STREQ(A320_Doors::OpenText(8, false), "- - - -  CARGO");
    EXPECT_STREQ(A320_Doors::OpenText(9, true), "CARGO - - - -");
    EXPECT_STREQ(A320_Doors::OpenText(0, true), "CABIN - - - -");
    EXPECT_STREQ(A320_Doors::OpenText(7, false), "- - - -  CABIN");
}

TEST_F(A320_DoorsTest, TheA320WithEveryDoorOpenShowsNeitherIdsTwoToFiveNorTheirTexts)
{
    doors.AircraftType = 13;
    OpenEvery();
    Update();
    for (int k = 0; k < A320_Doors::kDoorBoxes; ++k) {
        const int32_t id = A320_Doors::DoorIdOf(k);
        const bool absent = id >= 2 && id <= 5;
        EXPECT_EQ(DoorLook(k), absent ? Look::None : Look::Filled) << "box " << k;
        // Where nothing was written LastTextAt gives an empty text, so the first character tells
        // whether the door has a legend.
        EXPECT_EQ(LastTextAt(page.GetOpenPoint(k)).text[0] != '\0', !absent) << "box " << k;
    }
    // The three counts add up to eight: twelve door ids less the four this type hides.
    EXPECT_EQ(CountText("- - - -  CARGO"), 2u);
    EXPECT_EQ(LastText("- - - -  CARGO").textColour, EcamAmber);
    EXPECT_EQ(CountText("CABIN - - - -"), 2u);  // ids 0 and 6
    EXPECT_EQ(CountText("- - - -  CABIN"), 4u); // ids 1, 7, 10 and 11
    EXPECT_EQ(LookOf(page.GetExit(A320_Doors::Exit2Left)), Look::Frame);
}

TEST_F(A320_DoorsTest, TheA319HasNoDoorTenAndOneExitPair)
{
    doors.AircraftType = 12;
    Update();
    // No door is open in this test, so a door that exists shows as a frame and None can only mean
    // a missing one.
    EXPECT_EQ(DoorLook(10), Look::None);
    EXPECT_EQ(DoorLook(11), Look::Frame);
    EXPECT_EQ(LookOf(page.GetExit(A320_Doors::Exit1Left)), Look::Frame);
    EXPECT_EQ(LookOf(page.GetExit(A320_Doors::Exit2Left)), Look::None);
    EXPECT_EQ(LookOf(page.GetExit(A320_Doors::Exit2Right)), Look::None);
}

TEST_F(A320_DoorsTest, AnUnknownTypeDrawsEveryDoorButIdsFourAndFive)
{
    // The type is left as the fixture set it up, and no door is open or armed.
    Update();
    for (int k = 0; k < A320_Doors::kDoorBoxes; ++k) {
        const int32_t id = A320_Doors::DoorIdOf(k);
        plat::Colour colour = 0;
        EXPECT_EQ(DoorLook(k, &colour), id == 4 || id == 5 ? Look::None : Look::Frame) << "box " << k;
        if (id != 4 && id != 5) {
            EXPECT_EQ(colour, green) << "box " << k;
        }
    }
    EXPECT_EQ(LookOf(page.GetExit(A320_Doors::Exit1Right)), Look::Frame);
    EXPECT_EQ(LookOf(page.GetExit(A320_Doors::BesideLeft)), Look::Frame);
    EXPECT_EQ(LookOf(page.GetExit(A320_Doors::Exit2Left)), Look::None);
    EXPECT_EQ(CountText("SLIDE"), 2u); // the fixed exit texts only
}

TEST_F(A320_DoorsTest, OpenWinsOverArmedAndDoorsWithoutSlideShowABlank)
{
    doors.DoorOpen[0] = 1;
    doors.SlideArmed[0] = 1;
    doors.SlideArmed[4] = 1;                       // id 1
    doors.SlideArmed[8] = doors.SlideArmed[9] = 1; // the cargo doors
    Update();
    plat::Colour colour = 0;
    EXPECT_EQ(DoorLook(0, &colour), Look::Filled);
    EXPECT_EQ(colour, EcamAmber);
    EXPECT_STREQ(LastTextAt(page.GetOpenPoint(0)).text, "CABIN - - - -");
    EXPECT_EQ(LastTextAt(page.GetSlidePoint(0)).text[0], '\0');
    EXPECT_STREQ(LastTextAt(page.GetSlidePoint(4)).text, "SLIDE");
    EXPECT_EQ(LastTextAt(page.GetSlidePoint(4)).textColour, EcamWhite);
    for (int k : {8, 9}) {
        EXPECT_EQ(DoorLook(k, &colour), Look::Frame) << k;
        EXPECT_EQ(colour, green) << k;
        // A single space was written here, unlike the slide point of box 0, where the empty text
        // means that nothing was written.
        EXPECT_STREQ(LastTextAt(page.GetSlidePoint(k)).text, " ") << k;
    }
    // Two fixed exit texts and one armed door, box 4. Box 0 is open, and the cargo doors show the
    // blank instead.
    EXPECT_EQ(CountText("SLIDE"), 3u);
}

TEST_F(A320_DoorsTest, VerticalSpeedGroupHidesWholeOrItsValue)
{
    doors.CabinVs = SdStatusValue{2.0f, 0};
    Update();
    EXPECT_TRUE(HasText("VS"));
    // The fraction is cut off, not rounded, so 393.7 shows as 393 and not 394.
    EXPECT_TRUE(HasText("393")); // 2 m/s x 196.848 = 393.7 ft/min
    EXPECT_EQ(Text("FT/MIN").textColour, EcamCyan);
    doors.CabinVs.Status = 6;
    Update();
    EXPECT_TRUE(HasText("VS"));
    EXPECT_FALSE(HasText("393"));
    // The status goes back to 0 first, so the missing number below can only come from VsHidden.
    doors.CabinVs.Status = 0;
    doors.VsHidden = 1;
    Update();
    EXPECT_FALSE(HasText("VS"));
    EXPECT_FALSE(HasText("393"));
    EXPECT_FALSE(HasText("FT/MIN"));
}

TEST_F(A320_DoorsTest, OxygenStatusSixTurnsTheLegendAmberAndTheForwardIndicationShows)
{
    doors.OxygenStatus = 6;
    doors.ForwardIndication = 1;
    Update();
    EXPECT_EQ(Text("CKPT OXY").textColour, EcamAmber);
    plat::Colour colour = 0;
    EXPECT_EQ(LookOf(page.GetForward(A320_Doors::ForwardOuter), &colour), Look::Filled);
    EXPECT_EQ(colour, EcamAmber);
    EXPECT_EQ(LookOf(page.GetForward(A320_Doors::ForwardWindow1), &colour), Look::Filled);
    EXPECT_EQ(colour, EcamBlack);
    EXPECT_EQ(Text("DOORS/OXY").textColour, EcamWhite);
}

TEST_F(A320_DoorsTest, AnchorsComeFromTheTextsMeasuredInTheDefaultFont)
{
    EXPECT_EQ(page.GetCargoWidth(), Width(213, "CARGO - - - -"));
    EXPECT_EQ(page.GetSlideWidth(), Width(213, "SLIDE"));
    const plat::Rect& left = page.GetDoorRect(0);
    // The distance is the width of the cargo text even for a cabin door, so a shorter or longer
    // legend does not move the start point.
    EXPECT_EQ(page.GetOpenPoint(0), (plat::Point{left.left - Width(213, "CARGO - - - -"), left.top}));
    // The measured text has a space on each side, so this distance is not the one GetSlideWidth
    // returns.
    EXPECT_EQ(page.GetSlidePoint(0), (plat::Point{left.left - Width(213, " SLIDE "), left.top}));
    const plat::Rect& right = page.GetDoorRect(4);
    // On the right the text starts after a gap of a fifth of the cargo text's width, in whole
    // units: a width of 130 would give 26.
    EXPECT_EQ(page.GetOpenPoint(4), (plat::Point{right.right + Width(213, "CARGO - - - -") / 5, right.top}));
    EXPECT_EQ(page.GetDoor(11).GetItemId(), 11);
    // Box 6 has item id 5, so a box index cannot stand in for an id.
    EXPECT_EQ(page.GetDoor(6).GetItemId(), 5);
    // At full scale the exits lie 20 to 45 units below the wing root (320), inside the sides.
    int32_t side[4];
    page.GetLine(A320_Doors::LeftSide).GetEndPoints(side);
    // The exit starts 3 units inside the left side line and is 22 wide and 25 high.
    EXPECT_EQ(page.GetExit(A320_Doors::Exit1Left), (plat::Rect{side[0] + 3, 340, side[0] + 25, 365}));
    EXPECT_EQ(page.GetExitSlidePoint(0), (plat::Point{side[0] - Width(213, "SLIDE"), 354}));
}

} // namespace
