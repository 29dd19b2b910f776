#include "navdata/OffsetIls.h"

#include <gtest/gtest.h>

namespace {

constexpr double kInnsbruckLatitude = 47.26;
constexpr double kInnsbruckLongitude = 11.35;

TEST(OffsetIls, IdentifierNearAPosition)
{
    OffsetIls table;
    EXPECT_EQ(table.FindByIdent(kInnsbruckLatitude, kInnsbruckLongitude, "IOEJ"), 100003);
    EXPECT_EQ(table.FindByIdent(kInnsbruckLatitude, kInnsbruckLongitude, " IO EV "), 100002);
    EXPECT_EQ(table.FindByIdent(42.27, 11.46, "IOEJ"), 100004);
    // 120 km north of the Haneda localiser.
    EXPECT_EQ(table.FindByIdent(35.567299 + 120000.0 / 111319.49, 139.776882, "IKL"), -1);
    EXPECT_EQ(table.FindByIdent(35.57, 139.78, "IKL"), 100001);
    EXPECT_EQ(table.FindByIdent(35.57, 139.78, nullptr), -1);
}

TEST(OffsetIls, FrequencyNearAPosition)
{
    OffsetIls table;
    EXPECT_EQ(table.FindByFrequency(kInnsbruckLatitude, kInnsbruckLongitude, 109.7005), 100003);
    EXPECT_EQ(table.FindByFrequency(kInnsbruckLatitude, kInnsbruckLongitude, 109.702), -1);
    EXPECT_EQ(table.FindByFrequency(kInnsbruckLatitude, kInnsbruckLongitude, 111.1), 100002);
}

TEST(OffsetIls, Names)
{
    OffsetIls table;
    EXPECT_EQ(table.FindByNames(OffsetIlsNames{"LOWI", "08", "IOEJ"}), 100003);
    EXPECT_EQ(table.FindByNames(OffsetIlsNames{"XXXX", "08", "IOEJ"}), 100004);
    EXPECT_EQ(table.FindByNames(OffsetIlsNames{"LOWI", "26", "IOEJ"}), -1);
    OffsetIlsNames unterminated;
    for (char& c : unterminated.AirportIdentifier) {
        c = 'L';
    }
    for (char& c : unterminated.RunwayDesignator) {
        c = '0';
    }
    for (char& c : unterminated.IlsIdentifier) {
        c = 'I';
    }
    EXPECT_EQ(table.FindByNames(unterminated), -1);
}

TEST(OffsetIls, DistanceAndSelection)
{
    OffsetIls table;
    EXPECT_LT(table.DistanceTo(2, 47.258914, 11.32544), 1.0);
    EXPECT_EQ(table.DistanceTo(4, 0.0, 0.0), 1000000.0);
    EXPECT_EQ(table.DistanceTo(-1, 0.0, 0.0), 1000000.0);

    OffsetIlsApproachData data{};
    ASSERT_TRUE(table.GetApproach(100002, &data));
    EXPECT_STREQ(data.AirportIdentifier, "LOWI");
    EXPECT_STREQ(data.RunwayDesignator, "26");
    EXPECT_STREQ(data.IlsIdentifier, "IOEV");
    EXPECT_DOUBLE_EQ(data.Frequency, 111.1);
    EXPECT_DOUBLE_EQ(data.Course, 256.0);
    EXPECT_DOUBLE_EQ(data.GlideSlope, 3.77);
    EXPECT_DOUBLE_EQ(data.Elevation, 579.1);
    EXPECT_EQ(table.GetSelectionState(), 0);
    OffsetIlsApproach entry{};
    table.GetCurrentEntry(&entry);
    EXPECT_EQ(entry.Id, 100002);
    EXPECT_DOUBLE_EQ(entry.PointB.Longitude, 11.340747);
    EXPECT_DOUBLE_EQ(entry.PointC.Latitude, 47.26158);

    EXPECT_FALSE(table.GetApproach(100004, &data));
    EXPECT_EQ(table.GetSelectionState(), 2);
    EXPECT_FALSE(table.SelectApproach(0));
    ASSERT_TRUE(table.SelectApproach(100003));
    table.GetCurrentEntry(&entry);
    EXPECT_DOUBLE_EQ(entry.PointC.Longitude, 11.602355);
}

} // namespace
