// The DUPLICATE NAMES page over sample navaids: the distance order, the rows, the scroll and the
// keys.
#include "fmgs/mcdu/McduPageKit.h"

#include "base/numerics/GreatCircle.h"
#include "fmgs/mcdu/framework/CChooseNavAidPage.h"

#include <algorithm>
#include <vector>

namespace {

constexpr double kOckLatitude = 51.3050;
constexpr double kOckLongitude = -0.4472;

class CChooseNavAidPageTest : public McduPageKit {
protected:
    void SetUp() override
    {
        McduPageKit::SetUp();
        ASSERT_TRUE(chooser.Initialise(shared.Get(), 0, record.get(), navAids.get())) << chooser.GetErrorText();
    }
    // The ids of the sample navaids, the rest of the 50 entries -1.
    void Candidates(std::initializer_list<const char*> idents)
    {
        std::fill(std::begin(ids), std::end(ids), -1);
        int n = 0;
        for (const char* ident : idents) {
            ids[n] = navAids->GetFirstIdByName(ident);
            ASSERT_GE(ids[n], 0) << ident;
            ++n;
        }
    }
    int32_t Update(int32_t key) { return chooser.Update(key, navAids.get(), ids); }
    double NmFromOck(const char* ident)
    {
        NavAidRecord r{};
        EXPECT_TRUE(navAids->GetById(navAids->GetFirstIdByName(ident), &r));
        return GreatCircleDistance(GeoPosition{kOckLongitude, kOckLatitude, 0.0}, GeoPosition{r.Longitude, r.Latitude, 0.0}) *
               CMcduBasePage::kMetresToNm;
    }

    CChooseNavAidPage chooser;
    int32_t ids[CChooseNavAidPage::kCandidates]{};
};

TEST_F(CChooseNavAidPageTest, NearestFirstWithPositionFrequencyAndDistance)
{
    Candidates({"DVR", "LON", "BIG"});
    chooser.SetReferencePosition(kOckLatitude, kOckLongitude);
    EXPECT_EQ(Update(0), CChooseNavAidPage::kNoChoice);
    const McduDecodedScreen screen = Screen();
    EXPECT_EQ(screen.Title.Text(5, 15), "DUPLICATE NAMES");
    // The heading leaves the first five columns to the distance of row 0.
    EXPECT_EQ(screen.Labels[0].Text(0, 23), Formatted("%5.0fNM  LAT/LONG  FREQ", NmFromOck("LON")));
    EXPECT_EQ(screen.Data[0].Text(), "LON     51N/000W  113.60");
    EXPECT_EQ(screen.Data[0].ColourAt(0), McduColourCode::Cyan);
    EXPECT_EQ(screen.Data[0].ColourAt(8), McduColourCode::Green);
    EXPECT_EQ(screen.Data[1].Text(0, 3), "BIG");
    EXPECT_EQ(screen.Data[2].Text(0, 3), "DVR");
    EXPECT_EQ(screen.Labels[2].Text(0, 5), Formatted("%5.0f", NmFromOck("DVR")));
    EXPECT_EQ(screen.Data[5].Text(), "<RETURN                 ");
    EXPECT_EQ(Update(3), navAids->GetFirstIdByName("DVR"));
    EXPECT_EQ(Update(2), navAids->GetFirstIdByName("BIG"));
    EXPECT_EQ(record->ChooserArrowFlag[0], 0);
}

TEST_F(CChooseNavAidPageTest, WithoutReferenceTheDistancesAreMissing)
{
    Candidates({"DVR", "LON"});
    chooser.SetReferencePosition(-99.0, 0.0);
    EXPECT_EQ(Update(0), CChooseNavAidPage::kNoChoice);
    const McduDecodedScreen screen = Screen();
    EXPECT_EQ(screen.Labels[0].Text(0, 23), "         LAT/LONG  FREQ");
    EXPECT_EQ(screen.Labels[1].Text(), std::string(24, ' '));
    // Every distance from the missing reference is alike in kind: the keys still answer the row.
    const int32_t first = Update(1);
    const int32_t second = Update(2);
    EXPECT_TRUE((first == ids[0] && second == ids[1]) || (first == ids[1] && second == ids[0]));
    // Rows without a candidate answer no choice, never navaid 0.
    EXPECT_EQ(Update(5), CChooseNavAidPage::kNoChoice);
}

TEST_F(CChooseNavAidPageTest, SevenCandidatesScroll)
{
    std::vector<const char*> order = {"OCK", "EPM", "LON", "BIG", "WOD", "MID", "DET"};
    Candidates({"OCK", "EPM", "LON", "BIG", "WOD", "MID", "DET"});
    std::sort(order.begin(), order.end(), [this](const char* a, const char* b) { return NmFromOck(a) < NmFromOck(b); });
    chooser.SetReferencePosition(kOckLatitude, kOckLongitude);
    Update(0);
    EXPECT_EQ(record->ChooserArrowFlag[0], 1);
    EXPECT_EQ(Screen().Data[0].Text(0, 3), order[0]);
    Update(14);
    Update(14);  // clamped at LastIndex - 4 = 2
    EXPECT_EQ(Screen().Data[0].Text(0, 3), order[2]);
    Update(13);
    // Slew down once from the top: candidates 2 to 7 (the sixth row lies under RETURN).
    for (int row = 0; row < 5; ++row) {
        EXPECT_EQ(Screen().Data[row].Text(0, 3), order[row + 1]) << row;
    }
    EXPECT_EQ(Update(5), navAids->GetFirstIdByName(order[5]));
}

TEST_F(CChooseNavAidPageTest, ReturnCancelsAndLogs)
{
    LogCapture log;
    Candidates({"DVR", "LON"});
    chooser.SetReferencePosition(kOckLatitude, kOckLongitude);
    EXPECT_EQ(Update(6), CChooseNavAidPage::kCancelled);
    EXPECT_NE(log.Text().find("CChooseNavAidPage::Update->Selection Canceled"), std::string::npos);
}

TEST_F(CChooseNavAidPageTest, NavaidZeroIsAChoice)
{
    std::fill(std::begin(ids), std::end(ids), -1);
    ids[0] = 0;
    NavAidRecord zero{};
    ASSERT_TRUE(navAids->GetById(0, &zero));
    chooser.SetReferencePosition(zero.Latitude, zero.Longitude);
    EXPECT_EQ(Update(1), 0);
    EXPECT_EQ(Update(2), CChooseNavAidPage::kNoChoice);
}

TEST_F(CChooseNavAidPageTest, EmptyListScrollsNoFurtherThanItsRows)
{
    std::fill(std::begin(ids), std::end(ids), -1);
    chooser.SetReferencePosition(kOckLatitude, kOckLongitude);
    for (int i = 0; i < 60; ++i) {
        EXPECT_EQ(Update(14), CChooseNavAidPage::kNoChoice);
    }
    for (int key = 1; key <= 5; ++key) {
        EXPECT_EQ(Update(key), CChooseNavAidPage::kNoChoice);
    }
}

} // namespace
