// The data screen on a zeroed heap record and a recording surface with fixed font metrics:
// Initialise, the page and sub-page keys with their wraps, the red line 19, the cut of long lines,
// the flight-phase names and the data pages.
#include "ecam/pages/EcamContextFixture.h"

#include "app/EcamColours.h"
#include "base/text/ConfigControl.h"
#include "ecam/units/CDataScreenDisplay.h"
#include "support/TempFolder.h"

#include <cstring>
#include <fstream>
#include <limits>
#include <string>

namespace {

class CDataScreenDisplayTest : public EcamContextFixture {
protected:
    void Start(int32_t type = 9)
    {
        screen.Initialise(&context, type);
        dc.Clear();
    }
    void DrawOnce()
    {
        dc.Clear();
        screen.Draw();
    }
    std::string Line(int n) const { return HeapSimRecord::TextOf(heap->environment.DataScreenText[n]); }
    void SetLine(int n, const char* text) { HeapSimRecord::SetText(heap->environment.DataScreenText[n], text); }
    uint8_t* Keys() { return heap->cockpit.DataScreenKeys.Keys; }
    // Presses a key byte for one draw and lets it go for the next.
    void Pulse(int key)
    {
        Keys()[key] = 1;
        DrawOnce();
        Keys()[key] = 0;
        DrawOnce();
    }
    int32_t Page() const { return heap->environment.DataScreenPage; }
    int32_t SubPage() const { return heap->environment.DataScreenSubPage; }

    CDataScreenDisplay screen;
};

TEST_F(CDataScreenDisplayTest, InitialiseClearsTheTextBlockAndStartsOnTheTakeOffPage)
{
    std::memset(heap->environment.DataScreenText, 'x', sizeof(heap->environment.DataScreenText));
    heap->environment.DataScreenPage = 7;
    heap->environment.DataScreenSubPage = 9;
    heap->environment.reserved104710[0] = 0x5A;
    Start();
    const uint8_t* text = reinterpret_cast<const uint8_t*>(heap->environment.DataScreenText);
    for (int i = 0; i < CDataScreenDisplay::kLineCount * CDataScreenDisplay::kLineLength; ++i) {
        ASSERT_EQ(text[i], 0) << i;
    }
    EXPECT_EQ(Page(), 0);
    EXPECT_EQ(SubPage(), 1);
    EXPECT_EQ(heap->environment.reserved104710[0], 0x5A) << "nothing past the sub-page";
    EXPECT_EQ(screen.GetKeyBlock(), &heap->cockpit.DataScreenKeys);
    EXPECT_FALSE(screen.IsA320Family());
    EXPECT_STREQ(screen.GetErrorText(), "");
    // The clear rectangle is the area grown by 2; line i sits 5 % of the height lower each.
    EXPECT_EQ(screen.GetClearRect(), (plat::Rect{-2, -2, 802, 802}));
    EXPECT_EQ(screen.GetLine(0).GetRect().top, -2);
    EXPECT_EQ(screen.GetLine(19).GetRect().top, -2 + 760);
    EXPECT_EQ(screen.GetLine(0).GetRect().left, -2 + 16);
    EXPECT_EQ(screen.GetLine(0).GetMaxChars(), 24);
}

TEST_F(CDataScreenDisplayTest, AircraftTypeChoosesTheKeyBlock)
{
    Start();
    struct Case {
        int32_t type;
        bool accepted;
        const DataScreenKeysBlock* block;
        bool a320;
    };
    const Case cases[] = {
        {12, true, &heap->a320Cockpit.DataScreenKeysA320, true},
        {5, false, &heap->a320Cockpit.DataScreenKeysA320, true},
        {7, true, &heap->cockpit.DataScreenKeys, false},
        {14, false, &heap->cockpit.DataScreenKeys, false},
        {13, true, &heap->a320Cockpit.DataScreenKeysA320, true},
        {9, true, &heap->cockpit.DataScreenKeys, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(screen.SetAircraftType(c.type), c.accepted) << c.type;
        EXPECT_EQ(screen.GetKeyBlock(), c.block) << c.type;
        EXPECT_EQ(screen.IsA320Family(), c.a320) << c.type;
    }
}

TEST_F(CDataScreenDisplayTest, ARefusedTypeLeavesTheErrorAndNoKeys)
{
    Start(5);
    EXPECT_STREQ(screen.GetErrorText(), "CDataScreenDisplay::Initialise --> Incorrect aircraft fit");
    EXPECT_EQ(screen.GetKeyBlock(), nullptr);
    heap->environment.DataScreenSubPage = 2;
    Keys()[0] = 1;
    heap->a320Cockpit.DataScreenKeysA320.Keys[0] = 1;
    DrawOnce();
    DrawOnce();
    EXPECT_EQ(Page(), 0) << "no key is handled";
    EXPECT_EQ(Line(0), "         BEFORE START ") << "page 0 is still written";
    EXPECT_TRUE(HasText("         BEFORE START ")) << "and drawn";
}

TEST_F(CDataScreenDisplayTest, NothingIsDrawnBeforeInitialise)
{
    screen.Draw();
    EXPECT_EQ(dc.Count(), 0);
    EXPECT_EQ(SubPage(), 0);
}

TEST_F(CDataScreenDisplayTest, PagesWrapAtBothEnds)
{
    struct Case {
        uint16_t page;
        int key;
        int32_t expected;
    };
    const Case cases[] = {
        {41, 0, 0}, {0, 1, 41}, {5, 0, 6}, {5, 1, 4}, {65535, 1, 41}, {65535, 0, 0}, {100, 0, 0},
    };
    for (const Case& c : cases) {
        Start();
        heap->environment.DataScreenSubPage = 3;
        DrawOnce();
        heap->environment.DataScreenPage = c.page;
        Pulse(c.key);
        EXPECT_EQ(Page(), c.expected) << c.page << " key " << c.key;
        EXPECT_EQ(SubPage(), 3) << c.page;
        if (c.expected == 0) {
            EXPECT_EQ(Line(0), "         AFTER START ") << "page 0 with its sub-page";
        } else {
            EXPECT_EQ(Line(0), std::to_string(c.expected)) << "the page number after a change";
            EXPECT_EQ(Line(1), " ");
        }
    }
}

TEST_F(CDataScreenDisplayTest, AHeldKeyStepsOnceAndAgainOnlyAfterARelease)
{
    Start();
    DrawOnce();
    heap->environment.DataScreenPage = 3;
    Keys()[0] = 1;
    for (int i = 0; i < 5; ++i) {
        DrawOnce();
    }
    EXPECT_EQ(Page(), 4);
    Keys()[0] = 0;
    DrawOnce();
    Keys()[0] = 1;
    DrawOnce();
    DrawOnce();
    EXPECT_EQ(Page(), 5);
    Keys()[0] = 0;
    Pulse(1);
    EXPECT_EQ(Page(), 4);
}

TEST_F(CDataScreenDisplayTest, OffPageZeroTheSubPageStepsWithoutAWrap)
{
    Start();
    DrawOnce();
    heap->environment.DataScreenPage = 5;
    heap->environment.DataScreenSubPage = 12;
    Keys()[2] = 1;
    DrawOnce();
    EXPECT_EQ(SubPage(), 13);
    Keys()[2] = 0;
    DrawOnce();
    EXPECT_EQ(SubPage(), 13) << "a release changes the byte but steps nothing";
    heap->environment.DataScreenSubPage = 0;
    Keys()[2] = 255;
    DrawOnce();
    EXPECT_EQ(SubPage(), -1);
    EXPECT_EQ(Line(0), "5");
}

TEST_F(CDataScreenDisplayTest, SubPageTwelveSteppedUpOnPageZeroIsTheBlankSubPage)
{
    Start();
    heap->aircraftState.EcamFlightPhase = 3;
    heap->aircraftState.FmgsFlightPhase = 4;
    heap->environment.DataScreenSubPage = 12;
    DrawOnce();
    EXPECT_EQ(Line(0), "  BASIC  DATA : WIND ");
    Keys()[2] = 1;
    DrawOnce();
    EXPECT_EQ(SubPage(), 0);
    EXPECT_EQ(Line(0), "               ");
    EXPECT_EQ(Line(2), " ") << "the other lines as the sub-page change left them";
    EXPECT_EQ(Line(17), "POF:ECAM [3]...TAKEOFF");
    EXPECT_EQ(Line(18), "POF:FMGS...CRUISE");
    // And down again from 0 to 12.
    Keys()[2] = 255;
    DrawOnce();
    EXPECT_EQ(SubPage(), 12);
}

TEST_F(CDataScreenDisplayTest, TheFirstDrawSeesASubPageChangeAndClearsTheText)
{
    Start();
    heap->environment.DataScreenPage = 9;
    SetLine(4, "HOST LINE");
    DrawOnce();
    EXPECT_TRUE(HasText("HOST LINE")) << "the lines are drawn before the keys";
    EXPECT_EQ(Line(4), " ");
    EXPECT_EQ(Line(0), "9");
}

TEST_F(CDataScreenDisplayTest, LineNineteenIsDrawnOnceInRed)
{
    Start();
    DrawOnce();
    heap->environment.DataScreenPage = 20;
    SetLine(19, "HOST MESSAGE");
    SetLine(3, "GREEN LINE");
    DrawOnce();
    ASSERT_TRUE(HasText("HOST MESSAGE"));
    EXPECT_EQ(Text("HOST MESSAGE").textColour, EcamRed);
    EXPECT_EQ(Text("GREEN LINE").textColour, EcamGreen);
    EXPECT_EQ(Line(19), "");
    DrawOnce();
    EXPECT_FALSE(HasText("HOST MESSAGE"));
    EXPECT_TRUE(HasText("GREEN LINE"));
}

TEST_F(CDataScreenDisplayTest, ALongLineShowsItsFirstTwentyThreeCharacters)
{
    Start();
    DrawOnce();
    heap->environment.DataScreenPage = 30;
    std::memcpy(heap->environment.DataScreenText[6], "ABCDEFGHIJKLMNOPQRSTUVWXYZ", 24);
    SetLine(7, "abcdefghijklmnopqrstuvw");
    DrawOnce();
    EXPECT_TRUE(HasText("ABCDEFGHIJKLMNOPQRSTUVW"));
    EXPECT_TRUE(HasText("abcdefghijklmnopqrstuvw"));
}

// Each phase line holds its whole name: the longest, "UNDETERMINED" and "TOUCHDOWN" after a
// two-digit ECAM phase, lose dots, never letters, in the 23 characters of a line.
TEST_F(CDataScreenDisplayTest, PhaseLinesHoldTheWholeName)
{
    Start();
    AircraftStateBlock& state = heap->aircraftState;
    const struct {
        int32_t ecam;
        uint32_t fmgs;
        const char* ecamLine;
        const char* fmgsLine;
    } cases[] = {
        {8, 0, "POF:ECAM [8]..TOUCHDOWN", "POF:FMGS...UNDETERMINED"},
        {11, 7, "POF:ECAM [11]...AT GATE", "POF:FMGS...GO_ARROUND"},
        {99, 4, "POF:ECAM [99]...UNKNOWN", "POF:FMGS...CRUISE"},
    };
    for (const auto& c : cases) {
        state.EcamFlightPhase = c.ecam;
        state.FmgsFlightPhase = c.fmgs;
        DrawOnce();
        EXPECT_EQ(Line(17), c.ecamLine) << c.ecam;
        EXPECT_EQ(Line(18), c.fmgsLine) << c.fmgs;
    }
}

TEST_F(CDataScreenDisplayTest, FlightPhaseNames)
{
    struct Case {
        int32_t phase;
        const char* ecam;
        const char* fmgs;
        const char* flight;
    };
    const Case cases[] = {
        {0, "UNKNOWN  ", " UNDETERMINED ", " UNKNOWN    "},  {1, "PARKED   ", " PREFLIGHT    ", " PARKED     "},
        {4, "80 KNOTS ", " CRUISE       ", " INIT_CLIMB "},  {7, "LANDING  ", " GO_ARROUND   ", " DESCENT    "},
        {8, "TOUCHDOWN", " DONE         ", " APPROACH   "},  {9, "FLT END  ", " Default      ", " LANDING    "},
        {10, "SHUT DOWN", " Default      ", " ROLL_OUT   "}, {11, "AT GATE  ", " Default      ", " UNKNOWN    "},
        {12, "UNKNOWN  ", " Default      ", " UNKNOWN    "}, {-1, "UNKNOWN  ", " Default      ", " UNKNOWN    "},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(screen.GetEcamPhaseName(c.phase), c.ecam) << c.phase;
        EXPECT_STREQ(screen.GetFmgsPhaseName(static_cast<uint32_t>(c.phase)), c.fmgs) << c.phase;
        EXPECT_STREQ(screen.GetFlightPhaseName(c.phase), c.flight) << c.phase;
    }
}

TEST_F(CDataScreenDisplayTest, BasicDataPages)
{
    Start();
    AircraftStateBlock& state = heap->aircraftState;
    EnvironmentBlock& environment = heap->environment;
    state.Altitude = 1000.0;
    state.TrueAirspeed = 100.0;
    state.Pitch = 2.5;
    state.Heading = 271.25;
    environment.SimSpeedFactor = 1.0;
    state.Latitude = 51.4775;
    state.Longitude = -0.4614;
    std::memcpy(heap->cockpit.ClockPanelInputs.ReadoutC, "123456", 6);
    heap->control.UtcTime = 3600;
    environment.SeaLevelPressure = 101325.0;
    environment.SeaLevelTemperature = 288.15;
    environment.GroundWindSpeed = 5.0;
    environment.GroundWindDirection = 270.0;
    heap->cockpit.NdData[0].Track = 90.5f;

    environment.DataScreenSubPage = 10;
    DrawOnce();
    EXPECT_EQ(Line(0), "  BASIC DATA ");
    EXPECT_EQ(Line(2), "Altitude ...  3280.8");
    EXPECT_EQ(Line(3), "VTAS ...   194.4");
    EXPECT_EQ(Line(4), "PITCH ...     2.5");
    EXPECT_EQ(Line(6), "HDG ...   271.2");
    EXPECT_EQ(Line(8), "SPD FACTOR ... 1.00");
    EXPECT_EQ(Line(7), " ");

    environment.DataScreenSubPage = 11;
    DrawOnce();
    EXPECT_EQ(Line(0), "  BASIC DATA 1");
    EXPECT_EQ(Line(2), "LAT...N051:28:39");
    EXPECT_EQ(Line(3), "LONG...W000:27:41");
    EXPECT_EQ(Line(4), "UTC...12:34") << "four characters, the colon after the second";
    EXPECT_EQ(Line(5), "LCL...01:00");
    EXPECT_EQ(Line(6), "Po... 1013.25");
    EXPECT_EQ(Line(7), "To... 15.00");
    EXPECT_EQ(Line(14), "Gnd Wnd Kts...  10");
    EXPECT_EQ(Line(15), "Gnd Wnd... 270");

    environment.DataScreenSubPage = 12;
    DrawOnce();
    EXPECT_EQ(Line(2), "WIND SPEED ... 9.719200");
    EXPECT_EQ(Line(3), "WIND DIR  ... 270.00000") << "cut to 23 characters";
    EXPECT_EQ(Line(10), "Track Angle ... 90.5000");
}

// A host value that is no number, an overflow or outside its angle's range reads "---", where
// the pages printed "nan", "inf" and the digits of the limits; a value in range stays a number.
TEST_F(CDataScreenDisplayTest, AValueOutOfItsRangeReadsDashes)
{
    Start();
    AircraftStateBlock& state = heap->aircraftState;
    EnvironmentBlock& environment = heap->environment;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    state.Altitude = nan;
    state.TrueAirspeed = inf;
    state.Pitch = 91.0;
    state.Roll = -180.0;
    state.Heading = std::numeric_limits<double>::max();
    state.Latitude = -inf;
    state.Longitude = 181.0;
    environment.SeaLevelPressure = nan;
    environment.GroundWindSpeed = -inf;
    environment.GroundWindDirection = 1.0e9;
    heap->cockpit.NdData[0].Track = std::numeric_limits<float>::quiet_NaN();
    heap->aircraftState.EcamFlightPhase = std::numeric_limits<int32_t>::max();

    const struct {
        int16_t subPage;
        int line;
        const char* text;
    } kLines[] = {
        {10, 2, "Altitude ... ---"},
        {10, 3, "VTAS ... ---"},
        {10, 4, "PITCH ... ---"},
        {10, 5, "ROLL ...  -180.0"},
        {10, 6, "HDG ... ---"},
        {10, 17, "POF:ECAM [---]..UNKNOWN"},
        {11, 2, "LAT...---"},
        {11, 3, "LONG...---"},
        {11, 6, "Po... ---"},
        {11, 14, "Gnd Wnd Kts...---"},
        {11, 15, "Gnd Wnd...---"},
        {12, 2, "WIND SPEED ... ---"},
        {12, 10, "Track Angle ... ---"},
        {1, 4, "WIND SPD ... ---"},
        {1, 5, "WIND DIR (---)... ---"},
    };
    for (const auto& l : kLines) {
        environment.DataScreenSubPage = l.subPage;
        DrawOnce();
        EXPECT_EQ(Line(l.line), l.text) << l.subPage << " " << l.line;
    }
    environment.GroundWindSpeed = -0.1;
    environment.GroundWindDirection = 90.0;
    DrawOnce();
    EXPECT_EQ(Line(4), "WIND SPD ... 0");
    EXPECT_EQ(Line(5), "WIND DIR (90)... 270");
}

TEST_F(CDataScreenDisplayTest, UtcDigitsAreReadAsFourCharacters)
{
    Start();
    heap->environment.DataScreenSubPage = 11;
    std::memcpy(heap->cockpit.ClockPanelInputs.ReadoutC, "\x7f\xff\x01\x02\x03\x04", 6);
    heap->control.UtcTime = 0xFFFFFFFFu;
    DrawOnce();
    EXPECT_EQ(Line(4), std::string("UTC...\x7f\xff:\x01\x02"));
    EXPECT_EQ(Line(5), "LCL...06:28") << "4294967295 s is 06:28:15";
    heap->cockpit.ClockPanelInputs.ReadoutC[1] = '\0';
    DrawOnce();
    EXPECT_EQ(Line(4), "UTC...\x7f") << "a zero byte ends the text";
}

TEST_F(CDataScreenDisplayTest, RegistersItsThreeSourcesOnce)
{
    ResetRevisionRegistry();
    const TempFolder folder;
    const std::string path = folder.Path("data-screen-revisions.txt");
    ASSERT_TRUE(OpenConfigReport(path.c_str()));
    CDataScreenDisplay::RegisterRevision();
    screen.Initialise(&context, 9);
    CloseConfigReport();
    std::ifstream in(path);
    int found[3] = {};
    const char* kFiles[3] = {"CDataScreenDisplay.cpp |", "CDataScreenDisplay.h |", "CDataScreenDisplayCheckList.cpp |"};
    for (std::string line; std::getline(in, line);) {
        for (int i = 0; i < 3; ++i) {
            found[i] +=
                line.find("QX-P-0001-03-1200") != std::string::npos && line.find(kFiles[i]) != std::string::npos;
        }
    }
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(found[i], 1) << kFiles[i];
    }
    ResetRevisionRegistry();
}

} // namespace
