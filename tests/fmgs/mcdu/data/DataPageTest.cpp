/*
 * Runs the first DATA INDEX page on its own and checks its drawing and its key targets. Press and
 * Cycle return the id of the next page; the page's own id means that it stays.
 */
#include "fmgs/mcdu/data/DataPage.h"

#include "fmgs/mcdu/McduServicePageKit.h"

#include <gtest/gtest.h>

namespace {

constexpr int32_t kDataPageTestId = 14;

class DataPageTest : public McduServicePageKit {
protected:
    void SetUp() override
    {
        McduServicePageKit::SetUp();
        InitialiseBasic(page);
    }
    DataPage page;
};

TEST_F(DataPageTest, DrawsTheIndex)
{
    Cycle(page, kDataPageTestId);
    const McduDecodedScreen s = Screen();
    // Only columns 0 to 22 are read as the title, since column 23 holds the arrow to the second
    // index page.
    EXPECT_EQ(Trimmed(s.Title.Text(0, 23)), "DATA INDEX   1/2");
    EXPECT_EQ(s.Title.Cells[23].Character, '}');
    EXPECT_EQ(s.Labels[0].Text(), "POSITION                ");
    EXPECT_EQ(s.Data[0].Text(), "<MONITOR                ");
    EXPECT_EQ(s.Data[3].Text(), "<A/C STATUS             ");
    EXPECT_EQ(s.Data[4].Text(), "<AIRPORTS               ");
    EXPECT_EQ(s.Labels[5].Text(), "EQUITIME           PRINT");
    EXPECT_EQ(s.Data[5].Text(), "<POINT         FUNCTION>");
    EXPECT_EQ(s.Data[5].ColourAt(15), McduColourCode::Green);
    EXPECT_EQ(s.Data[5].ColourAt(0), McduColourCode::White);
}

TEST_F(DataPageTest, KeysLeadByTheTargetTable)
{
    struct Case {
        int32_t Key;
        int32_t Next;
    };
    // 4L (A/C STATUS) and the left arrow lead nowhere.
    const Case cases[] = {{1, 32}, {2, 30}, {3, 65}, {4, kDataPageTestId}, {5, 16}, {6, 59}, {12, 60},
                          {16, 29}, {15, kDataPageTestId}, {13, kDataPageTestId}, {14, kDataPageTestId}, {7, kDataPageTestId}, {11, kDataPageTestId}};
    for (const Case& c : cases) {
        EXPECT_EQ(Press(page, kDataPageTestId, c.Key), c.Next) << c.Key;
    }
    // The key stays down over two cycles: the first gives the target, 32, and the second the
    // page's own id, so a held key leads on only once.
    EXPECT_EQ(Cycle(page, kDataPageTestId, 1), 32);
    EXPECT_EQ(Cycle(page, kDataPageTestId, 1), kDataPageTestId);
}

} // namespace
