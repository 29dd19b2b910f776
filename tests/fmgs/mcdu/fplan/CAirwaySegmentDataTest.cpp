// The airway segment lookup over the sample airways file.
#include "fmgs/mcdu/McduPageKit.h"

#include "fmgs/mcdu/fplan/CAirwaySegmentData.h"

namespace {

// Fixture that puts an airway name and two point names into one lookup object and reads the points
// it returns back as a single string.
class CAirwaySegmentDataTest : public McduPageKit {
protected:
    void SetUp() override
    {
        McduPageKit::SetUp();
        // The lookup reads its airways from the file named here, so the path must be in place
        // before GetAirwaysData is called.
        SafeCopy(shared->control.AirwaysFile, (Folder() + "/Airways.dat").c_str(), sizeof(shared->control.AirwaysFile));
    }
    void Ask(const char* airway, const char* first, const char* second)
    {
        SafeCopy(data.AirwayName, airway, sizeof(data.AirwayName));
        SafeCopy(data.FirstPoint, first, sizeof(data.FirstPoint));
        SafeCopy(data.SecondPoint, second, sizeof(data.SecondPoint));
    }
    std::string Points() const
    {
        // A blank follows each name, the last one included, so expected strings end in a blank.
        std::string names;
        for (int i = 0; i < data.PointCount; ++i) {
            names += std::string(data.Points.Points[i].Name) + " ";
        }
        return names;
    }

    CAirwaySegmentData data;
};

TEST_F(CAirwaySegmentDataTest, PointsAfterTheFirstUpToTheSecond)
{
    // Blanks before, inside and after the names do not matter, and AirwayName itself is rewritten
    // as UL9.
    Ask(" UL 9", "LON", "DVR ");
    ASSERT_TRUE(data.GetAirwaysData(shared.Get(), page));
    EXPECT_EQ(Points(), "OCK BIG DET DVR ");
    EXPECT_STREQ(data.ResultAirwayName, "UL9");
    EXPECT_STREQ(data.AirwayName, "UL9");
}

TEST_F(CAirwaySegmentDataTest, AgainstTheFileOrderInFlyingOrder)
{
    // The first point is left out and the second included, in this direction too.
    Ask("UL9", "DVR", "OCK");
    ASSERT_TRUE(data.GetAirwaysData(shared.Get(), page));
    EXPECT_EQ(Points(), "DET BIG OCK ");
}

TEST_F(CAirwaySegmentDataTest, UnknownAirwayLogsTheReadersText)
{
    LogCapture log;
    // A stale count shows that a failed lookup resets it to 0.
    data.PointCount = 7;
    Ask("UZ99", "LON", "DVR");
    EXPECT_FALSE(data.GetAirwaysData(shared.Get(), page));
    EXPECT_EQ(data.PointCount, 0);
    EXPECT_NE(log.Text().find("UZ99"), std::string::npos);
}

TEST_F(CAirwaySegmentDataTest, UnterminatedNamesAndMissingRecord)
{
    // Fills the whole field, leaving no terminator to stop at.
    std::memset(data.AirwayName, 'U', sizeof(data.AirwayName));
    std::memset(data.FirstPoint, 'X', sizeof(data.FirstPoint));
    EXPECT_FALSE(data.GetAirwaysData(shared.Get(), page));
    EXPECT_FALSE(data.GetAirwaysData(nullptr, page));
    EXPECT_EQ(data.PointCount, 0);
}

} // namespace
