// The waypoint position entry parsers: entry kinds, latitude/longitude, place/bearing/distance,
// place/distance and lateral offsets; a refusal leaves the outputs, the flag byte included, as
// they were.
#include "fmgs/mcdu/McduPageKit.h"

namespace {

constexpr double kNm = CMcduBasePage::kNmToMetres;
constexpr double kCMcduBasePagePositionTestUntouched = -12345.0;

struct CoordinateCase {
    const char* text;
    bool accepted;
    double degrees;
    const char* message;
};

class CMcduBasePagePositionTest : public McduPageKit {
protected:
    static PbdEntry Untouched()
    {
        PbdEntry entry{};
        entry.Flag = 0x5A;
        entry.Bearing = kCMcduBasePagePositionTestUntouched;
        entry.Distance = kCMcduBasePagePositionTestUntouched;
        std::strcpy(entry.Place, "OLD");
        return entry;
    }
    static void ExpectUntouched(const PbdEntry& entry, const char* text)
    {
        EXPECT_EQ(entry.Flag, 0x5A) << text;
        EXPECT_EQ(entry.Bearing, kCMcduBasePagePositionTestUntouched) << text;
        EXPECT_EQ(entry.Distance, kCMcduBasePagePositionTestUntouched) << text;
        EXPECT_STREQ(entry.Place, "OLD") << text;
    }
};

TEST_F(CMcduBasePagePositionTest, EntryKinds)
{
    const struct {
        const char* text;
        int32_t kind;
        const char* message;
    } cases[] = {
        {"ABC", 2, ""},
        {"ABC/10", 4, ""},
        {"N4530.0/W12030.0", 0, ""},
        {"ABC/090/10", 1, ""},
        {"ABC/090-DEF/180", 3, ""},
        {"A/B/C/D", 6, "FORMAT ERROR"},
        {"A/B/C/D/E", 6, "FORMAT ERROR"},
        {"/", 6, "FORMAT ERROR"},
        {"", 6, ""},
    };
    for (const auto& c : cases) {
        ClearHelp();
        EXPECT_EQ(page.GetEntryType(c.text), c.kind) << c.text;
        EXPECT_EQ(TakeMessage(), c.message) << c.text;
        EXPECT_EQ(HelpText(), *c.message != '\0' ? "Expected P/D/B or P/D or L/L or P/B-P/B or Name" : "") << c.text;
    }
}

TEST_F(CMcduBasePagePositionTest, LatitudesAndLongitudes)
{
    const CoordinateCase latitudes[] = {
        {"N4530.5", true, 45.0 + 30.5 / 60.0, ""},
        {"4530.5N", true, 45.0 + 30.5 / 60.0, ""},
        {"S4530.5", true, -(45.0 + 30.5 / 60.0), ""},
        {"N0000.0", true, 0.0, ""},
        {"N8959.9", true, 89.0 + 59.9 / 60.0, ""},
        {"N9000.0", false, kCMcduBasePagePositionTestUntouched, "FORMAT ERROR"},
        {"N4560.0", false, kCMcduBasePagePositionTestUntouched, "FORMAT ERROR"},
        {"N4530", false, kCMcduBasePagePositionTestUntouched, "FORMAT ERROR"},
        {"N453", false, kCMcduBasePagePositionTestUntouched, "FORMAT ERROR"},
        {"4530.5", false, kCMcduBasePagePositionTestUntouched, "FORMAT ERROR"},
        {"E4530.5", false, kCMcduBasePagePositionTestUntouched, "FORMAT ERROR"},
        {"", false, kCMcduBasePagePositionTestUntouched, "FORMAT ERROR"},
    };
    for (const CoordinateCase& c : latitudes) {
        ClearHelp();
        double out = kCMcduBasePagePositionTestUntouched;
        EXPECT_EQ(page.GetLatitude(&out, c.text), c.accepted) << c.text;
        EXPECT_NEAR(out, c.degrees, 1e-9) << c.text;
        EXPECT_EQ(TakeMessage(), c.message) << c.text;
        EXPECT_EQ(HelpText(), c.accepted ? "" : "Expected BDDMM.M or DDMM.MB") << c.text;
    }
    const CoordinateCase longitudes[] = {
        {"W12030.0", true, -120.5, ""},
        {"E00530.0", true, 5.5, ""},
        {"12030.0E", true, 120.5, ""},
        {"E18959.9", true, 189.0 + 59.9 / 60.0, ""},
        {"E19000.0", false, kCMcduBasePagePositionTestUntouched, "FORMAT ERROR"},
        {"N12030.0", false, kCMcduBasePagePositionTestUntouched, "FORMAT ERROR"},
    };
    for (const CoordinateCase& c : longitudes) {
        ClearHelp();
        double out = kCMcduBasePagePositionTestUntouched;
        EXPECT_EQ(page.GetLongitude(&out, c.text), c.accepted) << c.text;
        EXPECT_NEAR(out, c.degrees, 1e-9) << c.text;
        EXPECT_EQ(TakeMessage(), c.message) << c.text;
        EXPECT_EQ(HelpText(), c.accepted ? "" : "Expected BDDDMM.M or DDDMM.MB") << c.text;
    }
}

TEST_F(CMcduBasePagePositionTest, LatLongPairWritesBothOrNeither)
{
    double lat = kCMcduBasePagePositionTestUntouched;
    double lon = kCMcduBasePagePositionTestUntouched;
    EXPECT_TRUE(page.GetLatLong("N4530.0/W12030.0", &lat, &lon));
    EXPECT_DOUBLE_EQ(lat, 45.5);
    EXPECT_DOUBLE_EQ(lon, -120.5);
    for (const char* bad : {"N4530.0/W19030.0", "N4530.0", "N4530.0/W12030.0/X", ""}) {
        lat = lon = kCMcduBasePagePositionTestUntouched;
        EXPECT_FALSE(page.GetLatLong(bad, &lat, &lon)) << bad;
        EXPECT_EQ(lat, kCMcduBasePagePositionTestUntouched) << bad;
        EXPECT_EQ(lon, kCMcduBasePagePositionTestUntouched) << bad;
    }
    // Only a malformed half raises a message; a wrong count of fields is refused silently.
    TakeMessage();
    EXPECT_FALSE(page.GetLatLong("N4530.0", &lat, &lon));
    EXPECT_EQ(TakeMessage(), "");
}

TEST_F(CMcduBasePagePositionTest, PlaceBearingDistance)
{
    PbdEntry entry = Untouched();
    ASSERT_TRUE(page.GetPbd(&entry, "ABC/090/10"));
    EXPECT_STREQ(entry.Place, "ABC");
    EXPECT_EQ(entry.Bearing, 90.0);
    EXPECT_NEAR(entry.Distance, 18516.0413505, 1e-6);
    EXPECT_EQ(entry.Flag, 0x5A);

    entry = Untouched();
    ASSERT_TRUE(page.GetPbd(&entry, "ABCDEFGHIJKL/0/0"));
    EXPECT_STREQ(entry.Place, "ABCDEFGHI");

    const struct {
        const char* text;
        const char* help;
    } refused[] = {
        {"ABC/360/10", "Expected Place / Bearing / Distance, where Bearing is 0 to 359"},
        {"ABC/-1/10", "Expected Place / Bearing / Distance, where Bearing is 0 to 359"},
        {"ABC/090/1000", "Expected Place / Bearing / Distance, where Distance is 0 to 999"},
        // Beyond the i32 range: saturated, so refused rather than undefined.
        {"ABC/090/99999999999", "Expected Place / Bearing / Distance, where Distance is 0 to 999"},
        {"ABC/090", "Expected Place / Bearing / Distance"},
    };
    for (const auto& c : refused) {
        ClearHelp();
        entry = Untouched();
        EXPECT_FALSE(page.GetPbd(&entry, c.text)) << c.text;
        ExpectUntouched(entry, c.text);
        EXPECT_EQ(TakeMessage(), "FORMAT ERROR") << c.text;
        EXPECT_EQ(HelpText(), c.help) << c.text;
    }
    // A field without digits counts as 0.
    entry = Untouched();
    ASSERT_TRUE(page.GetPbd(&entry, "ABC/X/Y"));
    EXPECT_EQ(entry.Bearing, 0.0);
    EXPECT_EQ(entry.Distance, 0.0);
}

TEST_F(CMcduBasePagePositionTest, PlaceDistance)
{
    PbdEntry entry = Untouched();
    ASSERT_TRUE(page.GetPd(&entry, "ABC/-20"));
    EXPECT_STREQ(entry.Place, "ABC");
    EXPECT_EQ(entry.Bearing, 0.0);
    EXPECT_NEAR(entry.Distance, -37032.082701, 1e-6);
    EXPECT_EQ(entry.Flag, 0x5A);
    const struct {
        const char* text;
        const char* help;
    } refused[] = {
        {"ABC", "Expected Place  / Distance"},
        {"ABC/1000", "Expected Place /  Distance, where Distance is -999 to 999"},
        {"ABC/-1000", "Expected Place /  Distance, where Distance is -999 to 999"},
    };
    for (const auto& c : refused) {
        ClearHelp();
        entry = Untouched();
        EXPECT_FALSE(page.GetPd(&entry, c.text)) << c.text;
        ExpectUntouched(entry, c.text);
        EXPECT_EQ(TakeMessage(), "FORMAT ERROR") << c.text;
        EXPECT_EQ(HelpText(), c.help) << c.text;
    }
    entry = Untouched();
    EXPECT_FALSE(page.GetPd(&entry, ""));
    ExpectUntouched(entry, "");
    EXPECT_EQ(TakeMessage(), "");
}

TEST_F(CMcduBasePagePositionTest, Offsets)
{
    const double ten = 10.0 * kNm;
    const CoordinateCase cases[] = {
        {"L10", true, ten, ""},
        {"10L", true, ten, ""},
        {"10R", true, -ten, ""},
        {"R10", true, -ten, ""},
        {"5R", true, -5.0 * kNm, ""},
        {"L50", true, 50.0 * kNm, ""},
        {"L0", false, kCMcduBasePagePositionTestUntouched, "OUT OF RANGE"},
        {"L51", false, kCMcduBasePagePositionTestUntouched, "OUT OF RANGE"},
        {"L100", false, kCMcduBasePagePositionTestUntouched, "FORMAT ERROR"},
        {"X10", false, kCMcduBasePagePositionTestUntouched, "FORMAT ERROR"},
        {"", false, kCMcduBasePagePositionTestUntouched, ""},
    };
    for (const CoordinateCase& c : cases) {
        double out = kCMcduBasePagePositionTestUntouched;
        EXPECT_EQ(page.GetOffset(c.text, &out), c.accepted) << c.text;
        EXPECT_NEAR(out, c.degrees, 1e-6) << c.text;
        EXPECT_EQ(TakeMessage(), c.message) << c.text;
    }
    EXPECT_NEAR(ten, 18516.0413505, 1e-6);
}

} // namespace
