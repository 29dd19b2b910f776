/*
 * Runs the second DATA INDEX page directly, without the page manager. Cycle draws it for the
 * decoded screen, and Press returns the page id a key leads to, which is the page's own id when
 * the key does nothing.
 */
#include "fmgs/mcdu/data/Data2Page.h"

#include "fmgs/mcdu/McduServicePageKit.h"

#include <gtest/gtest.h>

namespace {

constexpr int32_t kData2PageTestId = 29;

class Data2PageTest : public McduServicePageKit {
protected:
    void SetUp() override
    {
        McduServicePageKit::SetUp();
        InitialiseFull(page);
    }
    Data2Page page;
};

TEST_F(Data2PageTest, DrawsTheStoredDataPrompts)
{
    Cycle(page, kData2PageTestId);
    const McduDecodedScreen s = Screen();
    EXPECT_EQ(Trimmed(s.Title.Text(0, 23)), "DATA INDEX 2/2");
    EXPECT_EQ(s.Title.Cells[23].Character, '{');
    EXPECT_EQ(s.Labels[3].Text(), "                  STORED");
    EXPECT_EQ(s.Labels[3].ColourAt(18), McduColourCode::White);
    EXPECT_EQ(s.Data[0].Text(), "<WAYPOINTS    WAYPOINTS>");
    EXPECT_EQ(s.Data[3].Text(), "<ROUTES          ROUTES>");
    // Both prompts of a row are checked by their ends: white brackets in columns 0 and 23, green
    // text between them.
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(s.Data[row].ColourAt(1), McduColourCode::Green) << row;
        EXPECT_EQ(s.Data[row].ColourAt(0), McduColourCode::White) << row;
        EXPECT_EQ(s.Data[row].ColourAt(23), McduColourCode::White) << row;
        EXPECT_TRUE(s.Data[row].LargeAt(23)) << row;
    }
    EXPECT_EQ(s.Data[4].Text(), std::string(24, ' '));
}

TEST_F(Data2PageTest, KeysLeadToTheStoredDataPages)
{
    struct Case {
        int32_t Key;
        int32_t Next;
    };
    // The left keys 1 to 4 have a target each, while the right keys 7 to 10 share page 41. Key 15,
    // the left arrow, returns to the first index page, 14.
    const Case cases[] = {{1, 15}, {2, 38}, {3, 39}, {4, 40}, {7, 41}, {8, 41}, {9, 41}, {10, 41},
                          {15, 14}, {5, kData2PageTestId}, {6, kData2PageTestId}, {11, kData2PageTestId}, {12, kData2PageTestId}, {13, kData2PageTestId}, {14, kData2PageTestId}, {16, kData2PageTestId}};
    for (const Case& c : cases) {
        EXPECT_EQ(Press(page, kData2PageTestId, c.Key), c.Next) << c.Key;
    }
}

} // namespace
