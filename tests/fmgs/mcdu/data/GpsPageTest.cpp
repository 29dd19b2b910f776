// GPS MONITOR through the page manager: both receivers' lines from the aircraft state.
#include "fmgs/mcdu/WindKit.h"

#include "fmgs/records/McduPageIds.h"

namespace {

using GpsPageTest = WindKit;

// The inputs are chosen so that each conversion shows. A track of -90 becomes 270, and 11045
// seconds become 03:04:05. A speed of 128.6 m/s is 249.98 kt and is cut to 249, not rounded to
// 250; 10000 m give 32808 ft.
TEST_F(GpsPageTest, BothReceiversShowTheAircraftState)
{
    FmgsHostInputs& host = record->HostInputs;
    host.AircraftLatitude = 51.5;
    host.AircraftLongitude = -0.25;
    host.AircraftTrack = -90.0F;
    host.CurrentTime = 3 * 3600 + 4 * 60 + 5;
    host.GroundSpeed = 128.6F;
    host.AircraftAltitude = 10000.0F;
    Show(McduPageId::GpsPage);
    EXPECT_EQ(TitleLine(), "       GPS MONITOR      ");
    // The receivers take three data lines each, starting at rows 0 and 3, and both show the same
    // values.
    for (int first : {0, 3}) {
        EXPECT_EQ(DataLine(first), "5130.0N 00015.0W        ") << first;
        EXPECT_EQ(DataLine(first + 1), "270     03:04:05     249") << first;
        EXPECT_EQ(DataLine(first + 2), "100M     32808  NAV/7   ") << first;
        EXPECT_EQ(Screen().Data[first + 1].ColourAt(21), McduColourCode::Green);
        EXPECT_FALSE(Screen().Data[first + 1].LargeAt(21));
    }
    EXPECT_EQ(LabelLine(1), "TTRK       UTC        GS");
    EXPECT_EQ(LabelLine(5), "MERIT  GPS ALT  MODE/SAT");
}

TEST_F(GpsPageTest, OutOfRangeValuesAndKeys)
{
    FmgsHostInputs& host = record->HostInputs;
    host.AircraftTrack = 200.0F;
    host.GroundSpeed = 600.0F;
    Show(McduPageId::GpsPage);
    EXPECT_EQ(DataLine(1).substr(0, 3), "-01");
    // "1166" would run past the line: the field stays blank.
    EXPECT_EQ(DataLine(1).substr(21, 3), "   ");
    // A speed that is not a number is shown as a left-aligned 0.
    host.GroundSpeed = std::numeric_limits<float>::quiet_NaN();
    host.AircraftTrack = std::numeric_limits<float>::quiet_NaN();
    Idle();
    EXPECT_EQ(DataLine(1).substr(21, 3), "0  ");
    // None of the twelve line keys may leave the page, even with text in the scratchpad.
    for (uint32_t key = 1; key <= 12; ++key) {
        Press(key, "1");
        EXPECT_EQ(mcdu[0]->GetCurrentPageId(), McduPageId::GpsPage) << key;
    }
}

} // namespace
