// The recording context: state kept as the GDI keeps it, every operation recorded with it.
#include "platform/RecordingDc.h"

#include "platform/Bitmap.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using plat::DcOp;

TEST(RecordingDc, SelectionsReturnWhatTheyReplaceAndOperationsKeepTheState)
{
    plat::RecordingDc dc;
    const plat::Pen first = dc.SelectPen(plat::Pen::Dashed(0x00FF00));
    EXPECT_EQ(first, plat::Pen::Solid(1, 0x000000));
    EXPECT_EQ(dc.SelectPen(plat::Pen::Solid(3, 0xFF)), plat::Pen::Dashed(0x00FF00));
    EXPECT_EQ(dc.SelectBrush(plat::Brush::Solid(0x123456)).colour, 0xFFFFFFu);
    EXPECT_EQ(dc.SetTextColour(0x0000FF), 0x000000u);
    EXPECT_EQ(dc.SetBackgroundMode(plat::BackgroundMode::Transparent), plat::BackgroundMode::Opaque);

    dc.MoveTo(1, 2);
    dc.LineTo(3, 4);
    EXPECT_EQ(dc.MoveTo(9, 9).x, 3);
    const plat::DcRecord& line = dc.Last();
    EXPECT_EQ(line.op, DcOp::LineTo);
    EXPECT_EQ(line.from.y, 2);
    EXPECT_EQ(line.to.y, 4);
    EXPECT_EQ(line.pen, plat::Pen::Solid(3, 0xFF));
    EXPECT_EQ(line.brush.colour, 0x123456u);
    EXPECT_EQ(line.textColour, 0x0000FFu);
    EXPECT_EQ(line.backgroundMode, plat::BackgroundMode::Transparent);

    dc.FillRect(plat::Rect{0, 0, 5, 5}, plat::Brush::Solid(0xAA));
    EXPECT_EQ(dc.Last().brush.colour, 0xAAu);
    const plat::Point corners[3] = {{0, 0}, {5, 0}, {0, 5}};
    dc.Polygon(corners, 3);
    EXPECT_EQ(dc.Last().pointCount, 3);
    EXPECT_EQ(dc.Last().points[1].x, 5);
    EXPECT_EQ(dc.CountOf(DcOp::LineTo), 1);
    EXPECT_EQ(dc.Find(DcOp::Polygon), 2);
    EXPECT_EQ(dc.Find(DcOp::Arc), -1);
}

TEST(RecordingDc, TextHasFixedMetricsAndIsBounded)
{
    plat::RecordingDc dc;
    dc.SelectFont(plat::Font::FromPoints("Arial", 210));
    EXPECT_EQ(dc.GetTextExtent("ABC").cx, 3 * 14);
    EXPECT_EQ(dc.GetTextExtent("ABC").cy, 28 + 5);
    EXPECT_EQ(dc.GetTextExtent(nullptr).cx, 0);
    dc.SetCharWidth(7);
    EXPECT_EQ(dc.GetTextExtent("ABCDEF", 2).cx, 14);

    const std::string longText(3000, 'x');
    dc.TextOut(1, 2, longText.c_str());
    EXPECT_EQ(dc.Last().textLength, plat::kMaxTextLength);
    EXPECT_EQ(std::string(dc.Last().text).size(), static_cast<size_t>(plat::DcRecord::kMaxText - 1));
    dc.TextOut(1, 2, "");
    dc.TextOut(1, 2, nullptr);
    EXPECT_EQ(dc.CountOf(DcOp::TextOut), 1);

    int32_t widths[3];
    EXPECT_TRUE(dc.GetCharWidths('a', 'c', widths));
    EXPECT_EQ(widths[2], 7);
    EXPECT_FALSE(dc.GetCharWidths('c', 'a', widths));
}

TEST(RecordingDc, KeepsItsCapacityAndCountsTheRest)
{
    plat::RecordingDc dc;
    for (int i = 0; i < plat::RecordingDc::kCapacity + 5; ++i) {
        dc.SetPixel(i, 0, 0xFF);
    }
    EXPECT_EQ(dc.Count(), plat::RecordingDc::kCapacity);
    EXPECT_EQ(dc.Dropped(), 5);
    dc.Clear();
    EXPECT_EQ(dc.Count(), 0);
}

TEST(RecordingDc, BlitsFromAContextUseItsBitmap)
{
    plat::Bitmap bitmap;
    ASSERT_TRUE(bitmap.Create(10, 20, 0x00FF00));
    EXPECT_EQ(bitmap.GetPixel(9, 19), 0x00FF00u);
    EXPECT_EQ(bitmap.GetPixel(10, 0), plat::kInvalidColour);
    plat::RecordingDc source(10, 20, &bitmap);
    plat::RecordingDc bare;
    plat::RecordingDc dc;
    EXPECT_TRUE(dc.BitBltFrom(1, 2, 3, 4, source, 5, 6));
    EXPECT_EQ(dc.Last().bitmap, &bitmap);
    EXPECT_EQ(dc.Last().source.right, 8);
    EXPECT_FALSE(dc.BitBltFrom(1, 2, 3, 4, bare, 5, 6));
    EXPECT_EQ(dc.Count(), 1);
    EXPECT_EQ(dc.Last().rop, plat::RasterOp::SrcCopy);
    EXPECT_TRUE(dc.BitBltFrom(1, 2, 3, 4, source, 5, 6, plat::RasterOp::SrcAnd));
    EXPECT_EQ(dc.Last().rop, plat::RasterOp::SrcAnd);
}

TEST(Font, PointFontsTruncateAndCutTheirFace)
{
    EXPECT_EQ(plat::PointsToPixels(210), 28);
    EXPECT_EQ(plat::PointsToPixels(160), 21);
    const plat::Font font = plat::Font::FromPoints("A face name far longer than the thirty-one characters", 240, -300);
    EXPECT_EQ(std::string(font.face).size(), static_cast<size_t>(plat::kFontFaceSize - 1));
    EXPECT_EQ(font.height, -32);
    EXPECT_EQ(font.escapement, -300);
    EXPECT_EQ(plat::Rgb(0x11, 0x22, 0x33), 0x332211u);
}

} // namespace
