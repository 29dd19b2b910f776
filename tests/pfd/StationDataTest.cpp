#include "PfdItemFixture.h"

#include "app/EcamColours.h"
#include "pfd/DisplayTru.h"
#include "pfd/StationData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

class Station : public PfdItemFixture {
protected:
    Station() { Place(station, 25, 12, 1, 85); }

    PfdStationBlock Block(uint16_t distance)
    {
        PfdStationBlock block{};
        block.Valid = 1;
        memcpy(block.Ident, "ILL", 4);
        block.DmeDistance = distance;
        block.Frequency = 109.5f;
        return block;
    }
    bool TextAt(const char* text, StationData::TextPoint point, plat::Colour colour) const
    {
        const plat::DcRecord* r = FindText(text);
        const plat::Point p = station.GetTextPoint(point);
        return r != nullptr && r->textColour == colour && r->from.x == p.x && r->from.y == p.y;
    }

    StationData station;
};

TEST_F(Station, PfdDistanceFormsAroundTenMiles)
{
    const struct {
        uint16_t distance;
        const char* text;
    } kCases[] = {{999, "10.0"}, {1000, "  10"}, {320, " 3.2"}};
    for (const auto& c : kCases) {
        dc.Clear();
        const PfdStationBlock block = Block(c.distance);
        station.Draw(&block);
        EXPECT_TRUE(TextAt(c.text, StationData::Distance, EcamMagenta)) << c.distance;
        EXPECT_TRUE(TextAt("NM", StationData::DistanceUnit, EcamCyan));
        EXPECT_EQ(FindText("NM")->font.height, FontOf(160).height);
    }
}

TEST_F(Station, PfdWithoutDistanceShowsIdentifierAndFrequencyOnly)
{
    const PfdStationBlock block = Block(0);
    station.Draw(&block);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"ILL", "109.50"}));
    EXPECT_TRUE(TextAt("ILL", StationData::PfdIdent, EcamMagenta));
    EXPECT_TRUE(TextAt("109.50", StationData::PfdFrequency, EcamMagenta));
}

TEST_F(Station, PfdInvalidBlockShowsRedLabels)
{
    PfdStationBlock block = Block(320);
    block.Valid = 0;
    station.Draw(&block);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"ILS", "DME"}));
    EXPECT_TRUE(TextAt("ILS", StationData::PfdIdent, EcamRed));
    EXPECT_TRUE(TextAt("DME", StationData::Distance, EcamRed));
}

TEST_F(Station, PfdHostileBlockIsReadWithinItsFields)
{
    PfdStationBlock block;
    memset(&block, 0xFF, sizeof(block));
    station.Draw(&block);
    // 0xFFFFFFFF is a NaN frequency and 65535 (655.35 NM) is beyond any DME: neither is shown.
    const std::vector<std::string> texts = Texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].size(), 4u); // four identifier characters at most
}

// Frequencies the six-character readout cannot hold and distances beyond the 399.99 NM of the
// DME distance word leave their readout out; the largest of each still shows.
TEST_F(Station, PfdFrequencyAndDistanceBeyondTheirFieldsAreLeftOut)
{
    const struct {
        float frequency;
        uint16_t distance;
        std::vector<std::string> texts;
    } cases[] = {
        {std::numeric_limits<float>::quiet_NaN(), 320, {"ILL", " 3.2", "NM"}},
        {1e30f, 320, {"ILL", " 3.2", "NM"}},
        {-std::numeric_limits<float>::infinity(), 320, {"ILL", " 3.2", "NM"}},
        {-109.5f, 320, {"ILL", " 3.2", "NM"}},
        {109.5f, 40000, {"ILL", "109.50"}},
        {109.5f, 65535, {"ILL", "109.50"}},
        {109.5f, 39999, {"ILL", "109.50", " 399", "NM"}},
    };
    for (const auto& c : cases) {
        dc.Clear();
        PfdStationBlock block = Block(c.distance);
        block.Frequency = c.frequency;
        station.Draw(&block);
        EXPECT_EQ(Texts(), c.texts) << c.frequency << " " << c.distance;
    }
}

class NdStation : public Station {
protected:
    StationRecord Record(uint32_t source, double frequency, int32_t course)
    {
        StationRecord r;
        r.Source = source;
        memcpy(r.Ident, "ILL", 4);
        r.Frequency = frequency;
        r.Course = course;
        return r;
    }
};

TEST_F(NdStation, FrequencySplitsIntoWholeAndHundredths)
{
    const struct {
        double frequency;
        const char* whole;
        const char* decimals;
    } kCases[] = {{109.5, "109.", "50"}, {108.05, "108.", "05"}};
    for (const auto& c : kCases) {
        dc.Clear();
        station.DrawStation(0, Record(1, c.frequency, 273));
        EXPECT_TRUE(TextAt(c.whole, StationData::FrequencyWhole, EcamMagenta));
        EXPECT_TRUE(TextAt(c.decimals, StationData::FrequencyDecimals, EcamMagenta));
        EXPECT_EQ(FindText(c.decimals)->font.height, FontOf(160).height);
    }
}

TEST_F(NdStation, CourseOutsideACircleShowsDashes)
{
    const struct {
        int32_t course;
        const char* text;
    } kCases[] = {{-1, "---"}, {361, "---"}, {0, "000"}, {360, "360"}};
    for (const auto& c : kCases) {
        dc.Clear();
        station.DrawStation(0, Record(2, 112.3, c.course));
        EXPECT_TRUE(TextAt(c.text, StationData::Course, EcamCyan)) << c.course;
        EXPECT_TRUE(TextAt("ILL", StationData::NdIdent, EcamWhite));
        EXPECT_TRUE(TextAt("CRS", StationData::CourseLegend, EcamWhite));
    }
}

TEST_F(NdStation, LabelNamesTheSideAndAloneBelowOneMegahertz)
{
    station.DrawStation(0, Record(1, 0.5, 0));
    EXPECT_EQ(Texts(), (std::vector<std::string>{"ILS 1"}));
    dc.Clear();
    station.DrawStation(1, Record(1, 109.5, 0));
    EXPECT_TRUE(TextAt("ILS 2", StationData::ReceiverLabel, EcamWhite));
    dc.Clear();
    station.DrawStation(1, Record(2, 109.5, 0));
    EXPECT_TRUE(TextAt("VOR 2", StationData::ReceiverLabel, EcamWhite));
    dc.Clear();
    station.DrawStation(1, Record(0, 109.5, 0));
    EXPECT_TRUE(TextAt("109.", StationData::FrequencyWhole, EcamCyan));
    EXPECT_FALSE(HasText("ILS 2"));
}

TEST_F(NdStation, HostileFrequenciesDrawNoValue)
{
    // Beyond the readout's three whole digits too: 1e30 and +inf once showed "2147483647.".
    for (const double f : {std::nan(""), -1e30, -static_cast<double>(INFINITY), 1e30,
                           static_cast<double>(INFINITY), 1000.0}) {
        dc.Clear();
        station.DrawStation(0, Record(1, f, 0));
        EXPECT_EQ(Texts(), (std::vector<std::string>{"ILS 1"})) << f;
    }
    dc.Clear();
    station.DrawStation(0, Record(1, 108.996, 0));
    EXPECT_TRUE(HasText("109.")) << "rounded in hundredths";
    EXPECT_TRUE(HasText("00"));
    StationRecord r = Record(1, 109.5, 0);
    memset(r.Ident, 'X', sizeof(r.Ident));
    dc.Clear();
    station.DrawStation(0, r);
    EXPECT_TRUE(HasText("XXXXXXX"));
}

class TruLegend : public PfdItemFixture {
protected:
    TruLegend() { Place(tru, 7, 4, 35, 78); }
    DisplayTru tru;
};

TEST_F(TruLegend, BoxedCyanTextWithTheBlueLineDrawnByTheCyanPen)
{
    tru.Draw();
    const plat::DcRecord* text = FindText("TRU");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->textColour, EcamCyan);
    EXPECT_EQ(text->from.x, tru.GetRect().left + 1);
    EXPECT_EQ(text->from.y, tru.GetRect().top + 1);
    const std::vector<plat::DcRecord> box = Of(plat::DcOp::LineTo, EcamCyan);
    ASSERT_EQ(box.size(), 4u);
    EXPECT_EQ(box[0].pen.colour, EcamCyan);
}

} // namespace
