// The normal checklists and the take-off data page of the data screen: the runway with and without
// a flight-management computer, the wind and its reciprocal, the speed bands, the flap text and the
// stabiliser trim line, and the checklist texts as they stand.
#include "ecam/pages/EcamContextFixture.h"

#include "ecam/units/CDataScreenDisplay.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

class FakeFmc final : public DataScreenFmc {
public:
    const char* GetTakeOffRunway() const override { return ident.c_str(); }
    double GetTakeOffRunwayLength() const override { return length; }

    std::string ident = "----";
    double length = 0.0;
};

class CheckListTest : public EcamContextFixture {
protected:
    // Page 0 on the sub-page, drawn once so the page has been written.
    void Show(int16_t subPage, int32_t type = 9)
    {
        screen.Initialise(&context, type);
        heap->environment.DataScreenSubPage = subPage;
        screen.Draw();
    }
    void Again() { screen.Draw(); }
    std::string Line(int n) const { return HeapSimRecord::TextOf(heap->environment.DataScreenText[n]); }

    CDataScreenDisplay screen;
};

TEST_F(CheckListTest, WithoutAComputerTheRunwayIsUnknown)
{
    Show(1);
    EXPECT_EQ(Line(0), "   T/O data : ");
    EXPECT_EQ(Line(2), "RNWY ... xxxx");
    EXPECT_EQ(Line(3), "LENGTH ... 0m");
}

TEST_F(CheckListTest, TheRunwayComesFromTheAttachedComputer)
{
    FakeFmc fmc;
    Show(1);
    EXPECT_EQ(screen.GetParameter(), nullptr);
    screen.SetParameter(&fmc);
    fmc.ident = "27R";
    fmc.length = 3901.9;
    Again();
    EXPECT_EQ(Line(2), "RNWY ... 27R");
    EXPECT_EQ(Line(3), "LENGTH ... 3901m");
    fmc.ident = "ABCDEFGHIJKL";
    fmc.length = std::nan("");
    Again();
    EXPECT_EQ(Line(2), "RNWY ... ABCDEFGHI") << "at most 9 characters";
    EXPECT_EQ(Line(3), "LENGTH ... 0m");
    fmc.length = 1e300;
    Again();
    EXPECT_EQ(Line(3), "LENGTH ... 2147483647m");
    // Initialise forgets the computer.
    screen.Initialise(&context, 9);
    EXPECT_EQ(screen.GetParameter(), nullptr);
}

TEST_F(CheckListTest, WindDirectionAndItsReciprocal)
{
    struct Case {
        double direction;
        double speed;
        const char* speedLine;
        const char* directionLine;
    };
    const Case cases[] = {
        {270.0, 10.0, "WIND SPD ... 19", "WIND DIR (270)... 90"},
        {0.0, 0.0, "WIND SPD ... 0", "WIND DIR (0)... 180"},
        {90.0, 2.9, "WIND SPD ... 5", "WIND DIR (90)... 270"},
        {180.0, 1.0, "WIND SPD ... 1", "WIND DIR (180)... 0"},
        // No number, an overflow and a direction beyond a full turn read dashes, not the digits of
        // a limit.
        {std::nan(""), std::nan(""), "WIND SPD ... ---", "WIND DIR (---)... ---"},
        {3e38, -3e38, "WIND SPD ... ---", "WIND DIR (---)... ---"},
        {360.5, 1.0e7, "WIND SPD ... ---", "WIND DIR (---)... ---"},
    };
    for (const Case& c : cases) {
        heap->environment.GroundWindDirection = c.direction;
        heap->environment.GroundWindSpeed = c.speed;
        Show(1);
        EXPECT_EQ(Line(4), c.speedLine) << c.direction;
        EXPECT_EQ(Line(5), c.directionLine) << c.direction;
    }
}

TEST_F(CheckListTest, SpeedBandsByGrossWeight)
{
    struct Case {
        float kilograms;
        int32_t speeds[6];
    };
    const Case cases[] = {
        {0.0f, {114, 133, 139, 111, 120, 127}},      {139999.0f, {114, 133, 139, 111, 120, 127}},
        {140000.0f, {114, 131, 141, 114, 121, 130}}, {160000.0f, {119, 140, 145, 116, 123, 131}},
        {170000.0f, {128, 141, 154, 137, 143, 148}}, {190000.0f, {148, 158, 161, 139, 145, 152}},
        {210000.0f, {153, 163, 168, 140, 149, 159}}, {230000.0f, {158, 167, 175, 159, 165, 172}},
        {-5.0f, {114, 133, 139, 111, 120, 127}},
    };
    for (const Case& c : cases) {
        heap->cockpit.SdControl.StandardArea.SdGrossWeight = c.kilograms;
        Show(1);
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(screen.GetTakeOffSpeed(i), c.speeds[i]) << c.kilograms << " speed " << i;
        }
    }
    heap->cockpit.SdControl.StandardArea.SdGrossWeight = 140000.0f;
    Show(1);
    EXPECT_EQ(Line(6), "GROSS WGHT ... 140.0");
    const char* expected[] = {"FLAP 1+F", "  V1 ... 114", "  VR ... 131", "  V2 ... 141",
                              "FLAP 2",   "  V1 ... 114", "  VR ... 121", "  V2 ... 130"};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(Line(7 + i), expected[i]) << 7 + i;
    }
}

TEST_F(CheckListTest, TheA320FamilyShowsItsOwnSpeeds)
{
    struct Case {
        double tonnes;
        int32_t speeds[6];
    };
    const Case cases[] = {
        {44.9, {114, 120, 122, 114, 118, 120}},         {45.0, {114, 125, 135, 114, 122, 130}},
        {60.0, {119, 135, 145, 119, 130, 135}},         {70.0, {128, 150, 152, 128, 140, 147}},
        {std::nan(""), {114, 120, 122, 114, 118, 120}},
    };
    for (const Case& c : cases) {
        screen.SetTakeOffSpeedsA320(c.tonnes);
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(screen.GetTakeOffSpeed(i), c.speeds[i]) << c.tonnes << " speed " << i;
        }
    }
    heap->cockpit.SdControl.StandardArea.SdGrossWeight = 60000.0f;
    Show(1, 13);
    EXPECT_EQ(screen.GetTakeOffSpeed(1), 135);
    EXPECT_EQ(Line(6), "GROSS WGHT ...  60.0");
    const char* expected[] = {"FLAP 1+F", "  V1 ... 119", "  VR ... 135", "  V2 ... 145",
                              "FLAP 2",   "  V1 ... 119", "  VR ... 130", "  V2 ... 135"};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(Line(7 + i), expected[i]) << 7 + i;
    }
}

TEST_F(CheckListTest, FlapTextOfBeforeTakeoff)
{
    struct Case {
        uint8_t code;
        const char* line;
    };
    const Case cases[] = {
        {0, "FLAP ...  "},     {1, "FLAP ...  0"},   {10, "FLAP ...  0"},  {2, "FLAP ...  1"},  {12, "FLAP ...  1"},
        {3, "FLAP ...  2"},    {13, "FLAP ...  2"},  {4, "FLAP ...  3"},   {14, "FLAP ...  3"}, {5, "FLAP ... FULL"},
        {15, "FLAP ... FULL"}, {16, "FLAP ... 1+F"}, {17, "FLAP ... 2 A"}, {6, "FLAP ...  "},   {11, "FLAP ...  "},
        {18, "FLAP ...  "},    {255, "FLAP ...  "},
    };
    for (const Case& c : cases) {
        heap->cockpit.EwdData.EwdFlapSlatConfig = c.code;
        Show(4);
        EXPECT_EQ(Line(2), c.line) << int(c.code);
    }
}

TEST_F(CheckListTest, StabiliserTrimLine)
{
    struct Case {
        double trim;
        const char* line;
    };
    const Case cases[] = {
        {0.0, "STAB TRIM...  0.0U"},  {1.5, "STAB TRIM...  1.5D"},        {-2.25, "STAB TRIM... -2.2U"},
        {12.0, "STAB TRIM... 12.0D"}, {std::nan(""), "STAB TRIM... ---"}, {-1.0e300, "STAB TRIM... ---"},
    };
    for (const Case& c : cases) {
        heap->aircraftState.StabTrimPosition = c.trim;
        Show(4);
        EXPECT_EQ(Line(4), c.line) << c.trim;
    }
}

TEST_F(CheckListTest, TheEightChecklists)
{
    heap->aircraftState.FuelQuantity = 42350.0;
    struct Case {
        int16_t subPage;
        std::vector<std::pair<int, const char*>> lines;
    };
    const Case cases[] = {
        {2,
         {{0, "         BEFORE START "},
          {2, "COCKPIT PREP ... CMPLT"},
          {3, "BRIEFING ... CMPLT"},
          {4, "PAX SIGNS ... ON"},
          {5, "FUEL  ...  42.4 CHKD"},
          {6, "FMGS/INSTR  ... SET/CHK"},
          {7, "---  ----  ----  ----  "},
          {8, " "},
          {9, "THRUST LEVERS  ... IDLE"},
          {10, "PARK BRAKE  ... ON"},
          {11, "WINDOWS/DOORS  ... CLSD"},
          {12, " "}}},
        {3,
         {{0, "         AFTER START "},
          {2, "APU ... ON/OFF"},
          {3, "ANTI ICE ... ON/OFF"},
          {4, "ECAM ... CHKD"},
          {5, "GROUND CREW  ... CLEAR"}}},
        {4,
         {{0, "         BEFORE TAKEOFF"},
          {3, "FLT CTLS... CHKD"},
          {5, "RUDDER TRIM ... ZERO"},
          {6, "IGNITION  ... NORM/ON"},
          {7, "CABIN  ... SECURE"},
          {8, "TCAS  ... ON"},
          {9, "RADAR... AS RQD"},
          {10, "BREIFING...REVIEWED"},
          {11, "PACKS...ON/ON"},
          {12, "DE-RATE...AS RQD"},
          {13, "---  ----  ----  ----  "},
          {14, "T/O MEMEO...NO BLUE"}}},
        {5, {{0, "         AFTER TAKEOFF "}, {2, "ALTIMETERS ... STD/XCHK"}, {3, "ECAM ... EWD/STAUTS"}}},
        {6,
         {{0, "         DESCENT "},
          {2, "BREIFING ... CMPLT"},
          {3, "FMGS ... SET/CHKD"},
          {4, "SEAT BELT SIGNS ... ON"}}},
        {7,
         {{0, "         APPROACH "},
          {2, "ALTIMETERS ... QNH/XCHK"},
          {3, "AUTOBRAKE ... SET/OFF"},
          {4, "ILS/APP AIDS...SET/CHKD"},
          {5, "CABIN CREW PA... GIVEN"}}},
        {8,
         {{0, "         LANDING "},
          {2, "AUTOTHRUST ... SPD/OFF"},
          {3, "LANDING MEMO...NO BLUE"},
          {4, "CABIN ... SECURE"}}},
        {9,
         {{0, "         AFTER LANDING "},
          {2, "RADAR ... OFF"},
          {3, "BEACON ... OFF"},
          {4, "FLAPS ... UP"},
          {5, "ECAM  ... CHKD"}}},
    };
    for (const Case& c : cases) {
        Show(c.subPage);
        for (const auto& [line, text] : c.lines) {
            EXPECT_EQ(Line(line), text) << "sub-page " << c.subPage << " line " << line;
        }
        EXPECT_EQ(Line(17).substr(0, 9), "POF:ECAM ") << c.subPage;
    }
}

} // namespace
