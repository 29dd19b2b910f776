// The permanent lower area, read from a zeroed record written at the host's offsets.
#include "EcamItemFixture.h"

#include "base/text/ConfigControl.h"
#include "ecam/items/StandardSd.h"
#include "support/HeapRecord.h"
#include "support/TempFolder.h"

namespace {

using plat::DcOp;

namespace offsets {
constexpr uint32_t kSat = 69560;
constexpr uint32_t kSatStatus = 69564;
constexpr uint32_t kTat = 69568;
constexpr uint32_t kTatStatus = 69572;
constexpr uint32_t kGrossWeight = 69576;
constexpr uint32_t kGrossWeightStatus = 69580;
constexpr uint32_t kCg = 69584;
constexpr uint32_t kCgStatus = 69588;
constexpr uint32_t kUtcHours = 69592;
constexpr uint32_t kUtcMinutes = 69593;
} // namespace offsets

class StandardSdTest : public EcamItemFixture {
protected:
    // The system display's placement: the full width, 12 % high, at 88 % down: (0, 704) to
    // (800, 800).
    StandardSdTest() { strip.SetPlacement(PlacementOf(0, 88, 100, 12, 1.0)); }
    void Draw()
    {
        dc.Clear();
        strip.Draw(&record.Get()->cockpit.SdControl.StandardArea);
    }
    // The text drawn at an item point.
    plat::DcRecord At(double x, double y)
    {
        const plat::Point p{static_cast<int32_t>(x * 8), 704 + static_cast<int32_t>(y / 100 * 96)};
        for (const plat::DcRecord& t : Texts()) {
            if (t.from.x == p.x && t.from.y == p.y) {
                return t;
            }
        }
        ADD_FAILURE() << "no text at " << x << " %, " << y << " %";
        return plat::DcRecord{};
    }
    HeapSimRecord record;
    StandardSd strip;
};

TEST_F(StandardSdTest, TheRecordIsTheSdControlBlockAfterItsHeader)
{
    EXPECT_EQ(reinterpret_cast<const uint8_t*>(&record.Get()->cockpit.SdControl.StandardArea),
              record.Bytes() + offsets::kSat);
}

TEST_F(StandardSdTest, FrameAndLabels)
{
    Draw();
    EXPECT_TRUE(HasLine(0, 704, 800, 704));
    EXPECT_TRUE(HasLine(266, 704, 266, 800));
    EXPECT_TRUE(HasLine(534, 704, 534, 800));
    EXPECT_EQ(Lines()[0].pen, plat::Pen::Solid(5, EcamWhite));
    for (const char* label : {"SAT", "TAT", "GW", "GWCG"}) {
        EXPECT_EQ(Text(label).textColour, EcamWhite) << label;
        EXPECT_EQ(Text(label).font.height, -kFont213) << label;
    }
    EXPECT_EQ(At(2, 20).text, std::string("TAT"));
    EXPECT_EQ(At(2, 65).text, std::string("SAT"));
    EXPECT_EQ(At(68, 65).text, std::string("GWCG"));
    EXPECT_EQ(At(48, 65).text, std::string("H"));
    EXPECT_EQ(At(48, 65).textColour, EcamCyan);
}

TEST_F(StandardSdTest, Temperatures)
{
    record.Poke<float>(offsets::kSat, -5.4f);
    record.Poke<float>(offsets::kTat, 12.6f);
    Draw();
    EXPECT_STREQ(At(15, 65).text, "-05");
    EXPECT_EQ(At(15, 65).textColour, EcamGreen);
    EXPECT_STREQ(At(15, 20).text, "+13");
    record.Poke<int32_t>(offsets::kSatStatus, 1);
    record.Poke<int32_t>(offsets::kTatStatus, 4);
    Draw();
    EXPECT_STREQ(At(15, 65).text, "XXX");
    EXPECT_EQ(At(15, 65).textColour, EcamAmber);
    EXPECT_STREQ(At(15, 20).text, "+13");
    EXPECT_EQ(At(15, 20).textColour, EcamGreen);
}

TEST_F(StandardSdTest, GrossWeightToTheNearestTen)
{
    struct Case {
        int32_t status;
        const char* text;
        plat::Colour colour;
    };
    record.Poke<float>(offsets::kGrossWeight, 184567.0f);
    for (const Case& c : {Case{0, " 184570", EcamGreen}, Case{4, " 1845--", EcamGreen},
                          Case{6, "----", EcamCyan}, Case{1, " 1845--", EcamGreen}}) {
        record.Poke<int32_t>(offsets::kGrossWeightStatus, c.status);
        Draw();
        EXPECT_STREQ(At(86, 20).text, c.text) << c.status;
        EXPECT_EQ(At(86, 20).textColour, c.colour) << c.status;
    }
}

TEST_F(StandardSdTest, CentreOfGravity)
{
    record.Poke<float>(offsets::kCg, 29.96f);
    Draw();
    EXPECT_STREQ(At(86, 65).text, " 30.0");
    EXPECT_EQ(At(86, 65).textColour, EcamGreen);
    record.Poke<int32_t>(offsets::kCgStatus, 1);
    Draw();
    EXPECT_STREQ(At(86, 65).text, "XXX");
    EXPECT_EQ(At(86, 65).textColour, EcamYellow);
}

TEST_F(StandardSdTest, UtcWithinItsLimits)
{
    struct Case {
        uint8_t hours;
        uint8_t minutes;
        const char* h;
        const char* m;
        plat::Colour colour;
    };
    for (const Case& c : {Case{24, 60, "24", "60", EcamGreen}, Case{7, 5, "07", "05", EcamGreen},
                          Case{25, 0, "XX", "XX", EcamAmber}, Case{0, 61, "XX", "XX", EcamAmber},
                          Case{255, 255, "XX", "XX", EcamAmber}}) {
        record.Poke<uint8_t>(offsets::kUtcHours, c.hours);
        record.Poke<uint8_t>(offsets::kUtcMinutes, c.minutes);
        Draw();
        EXPECT_STREQ(At(40, 65).text, c.h) << int(c.hours);
        EXPECT_STREQ(At(54, 65).text, c.m) << int(c.minutes);
        EXPECT_EQ(At(40, 65).textColour, c.colour);
        EXPECT_EQ(At(54, 65).textColour, c.colour);
    }
}

// A temperature, weight or centre of gravity that is no number or none the field holds shows as
// not available, never as the digits of the overflow.
TEST_F(StandardSdTest, HostileValuesShowAsNotAvailable)
{
    for (const float v : {-3e38f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        record.Poke<float>(offsets::kSat, v);
        Draw();
        EXPECT_STREQ(At(15, 65).text, "XXX") << v;
        EXPECT_EQ(At(15, 65).textColour, EcamAmber) << v;
    }
}

TEST_F(StandardSdTest, NothingWithoutARecordOrASurface)
{
    strip.Draw(nullptr);
    StandardSd unplaced;
    unplaced.Draw(&record.Get()->cockpit.SdControl.StandardArea);
    EXPECT_EQ(dc.Count(), 0);
}

TEST_F(StandardSdTest, RegistersItsStringsAtEveryCall)
{
    const TempFolder folder;
    const std::string report = folder.Path("standard-sd-revisions.txt");
    ASSERT_TRUE(OpenConfigReport(report.c_str()));
    strip.RegisterRevision();
    strip.RegisterRevision();
    CloseConfigReport();
    FILE* file = fopen(report.c_str(), "r");
    ASSERT_NE(file, nullptr);
    int rows = 0;
    char line[512];
    while (fgets(line, sizeof(line), file) != nullptr) {
        rows += strstr(line, "StandardSd") != nullptr ? 1 : 0;
    }
    fclose(file);
    EXPECT_EQ(rows, 4);
}

} // namespace
