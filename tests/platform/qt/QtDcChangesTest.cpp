// The changes a tracking Qt context marks: every pixel an operation changes lies in a marked tile
// (a short mark would leave the window showing the old pixel), and a copy of what is already there
// marks nothing. Under a clip box every operation changes no pixel outside it, and inside it the
// same pixels as without it.
#include "platform/qt/QtDc.h"

#include "platform/Bitmap.h"
#include "platform/ChangedArea.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using plat::Point;
using plat::Rect;

constexpr int32_t kSide = 256;
constexpr plat::Colour kBlank = 0xFFFFFF;
constexpr plat::Colour kStripeRed = 0x0000FF;

struct DrawCase {
    const char* what;
    std::function<void(plat::Dc&, const plat::Bitmap& stripes)> draw;
};

class QtDcChangesTest : public ::testing::TestWithParam<DrawCase> {
protected:
    QtDcChangesTest()
    {
        surface.Create(kSide, kSide, kBlank);
        stripes.Create(40, 30, kStripeRed);
        for (int32_t x = 0; x < 40; x += 3) {
            for (int32_t y = 0; y < 30; ++y) {
                stripes.SetPixel(x, y, 0x00FF00);
            }
        }
        area.Reset(kSide, kSide);
        dc = std::make_unique<plat::QtDc>(surface);
        dc->TrackChanges(&area);
        dc->SelectPen(plat::Pen::Solid(1, 0x000000));
        dc->SelectBrush(plat::Brush::Solid(0xFF0000));
    }

    // The pixels that differ from the copy and lie in none of the boxes.
    int Unmarked(const plat::Bitmap& before, const std::vector<Rect>& boxes) const
    {
        int count = 0;
        for (int32_t y = 0; y < kSide; ++y) {
            for (int32_t x = 0; x < kSide; ++x) {
                if (surface.GetPixel(x, y) == before.GetPixel(x, y)) {
                    continue;
                }
                bool inside = false;
                for (const Rect& box : boxes) {
                    inside = inside || (x >= box.left && x < box.right && y >= box.top && y < box.bottom);
                }
                count += inside ? 0 : 1;
            }
        }
        return count;
    }

    int Changed(const plat::Bitmap& before) const { return Unmarked(before, {}); }

    plat::Bitmap surface;
    plat::Bitmap stripes;
    plat::ChangedArea area;
    std::unique_ptr<plat::QtDc> dc;
};

TEST_P(QtDcChangesTest, EveryChangedPixelIsMarked)
{
    plat::Bitmap before;
    ASSERT_TRUE(before.Create(kSide, kSide, kBlank));
    GetParam().draw(*dc, stripes);
    ASSERT_GT(Changed(before), 0) << GetParam().what << " drew nothing";
    EXPECT_EQ(Unmarked(before, area.Take()), 0) << GetParam().what;
}

TEST_P(QtDcChangesTest, DrawingTheSameAgainChangesNothingUnmarked)
{
    GetParam().draw(*dc, stripes);
    area.Take();
    plat::Bitmap before;
    ASSERT_TRUE(before.Create(kSide, kSide));
    memcpy(before.Pixels(), surface.Pixels(), sizeof(uint32_t) * kSide * kSide);
    GetParam().draw(*dc, stripes);
    EXPECT_EQ(Unmarked(before, area.Take()), 0) << GetParam().what;
}

TEST_P(QtDcChangesTest, TheClipBoxKeepsEveryOperationInside)
{
    const Rect box{64, 48, 170, 190};
    GetParam().draw(*dc, stripes);
    plat::Bitmap unclipped;
    ASSERT_TRUE(unclipped.Create(kSide, kSide));
    memcpy(unclipped.Pixels(), surface.Pixels(), sizeof(uint32_t) * kSide * kSide);
    surface.Create(kSide, kSide, kBlank);
    dc->SetClipBox(&box);
    GetParam().draw(*dc, stripes);
    dc->SetClipBox(nullptr);
    int outside = 0;
    int different = 0;
    for (int32_t y = 0; y < kSide; ++y) {
        for (int32_t x = 0; x < kSide; ++x) {
            const bool in = x >= box.left && x < box.right && y >= box.top && y < box.bottom;
            outside += !in && surface.GetPixel(x, y) != kBlank ? 1 : 0;
            different += in && surface.GetPixel(x, y) != unclipped.GetPixel(x, y) ? 1 : 0;
        }
    }
    EXPECT_EQ(outside, 0) << GetParam().what;
    EXPECT_EQ(different, 0) << GetParam().what;
    // With the box lifted the whole surface is drawn on again.
    surface.Create(kSide, kSide, kBlank);
    GetParam().draw(*dc, stripes);
    EXPECT_EQ(memcmp(surface.Pixels(), unclipped.Pixels(), sizeof(uint32_t) * kSide * kSide), 0) << GetParam().what;
}

const Point kTriangle[] = {{100, 20}, {200, 150}, {30, 220}};

INSTANTIATE_TEST_SUITE_P(
    Operations, QtDcChangesTest,
    ::testing::Values(
        DrawCase{"thin line", [](plat::Dc& dc, const plat::Bitmap&) { dc.MoveTo(3, 250); dc.LineTo(250, 70); }},
        DrawCase{"round pen line off the surface",
                 [](plat::Dc& dc, const plat::Bitmap&) {
                     dc.SelectPen(plat::Pen::Solid(7, 0x0000FF));
                     dc.MoveTo(-40, 100);
                     dc.LineTo(120, 300);
                 }},
        DrawCase{"wide square line",
                 [](plat::Dc& dc, const plat::Bitmap&) {
                     dc.SelectPen(plat::Pen::SquareCapped(13, 0x0000FF));
                     dc.MoveTo(60, 60);
                     dc.LineTo(190, 90);
                 }},
        DrawCase{"dashed opaque line",
                 [](plat::Dc& dc, const plat::Bitmap&) {
                     dc.SelectPen(plat::Pen::Dashed(0x0000FF));
                     dc.SetBackgroundColour(0x00FF00);
                     dc.MoveTo(10, 10);
                     dc.LineTo(240, 200);
                 }},
        DrawCase{"rectangle with a wide pen",
                 [](plat::Dc& dc, const plat::Bitmap&) {
                     dc.SelectPen(plat::Pen::Solid(11, 0x0000FF));
                     dc.Rectangle(Rect{150, 40, 90, 120});
                 }},
        DrawCase{"fill", [](plat::Dc& dc, const plat::Bitmap&) { dc.FillRect(Rect{-20, 100, 70, 400}, plat::Brush::Solid(0)); }},
        DrawCase{"ellipse", [](plat::Dc& dc, const plat::Bitmap&) { dc.Ellipse(Rect{33, 65, 97, 161}); }},
        DrawCase{"thin arc", [](plat::Dc& dc, const plat::Bitmap&) { dc.Arc(Rect{40, 40, 200, 180}, Point{0, 0}, Point{0, 255}); }},
        DrawCase{"wide arc",
                 [](plat::Dc& dc, const plat::Bitmap&) {
                     dc.SelectPen(plat::Pen::Solid(12, 0x0000FF));
                     dc.Arc(Rect{40, 40, 200, 180}, Point{255, 0}, Point{0, 100});
                 }},
        DrawCase{"chord", [](plat::Dc& dc, const plat::Bitmap&) { dc.Chord(Rect{10, 100, 130, 250}, Point{0, 0}, Point{200, 255}); }},
        DrawCase{"pie", [](plat::Dc& dc, const plat::Bitmap&) { dc.Pie(Rect{120, 10, 250, 140}, Point{255, 0}, Point{0, 0}); }},
        DrawCase{"polygon", [](plat::Dc& dc, const plat::Bitmap&) { dc.Polygon(kTriangle, 3); }},
        DrawCase{"polyline",
                 [](plat::Dc& dc, const plat::Bitmap&) {
                     dc.SelectPen(plat::Pen::Solid(5, 0x0000FF));
                     dc.Polyline(kTriangle, 3);
                 }},
        DrawCase{"opaque text",
                 [](plat::Dc& dc, const plat::Bitmap&) {
                     dc.SelectFont(plat::Font::FromPoints("Arial", 200));
                     dc.TextOut(70, 200, "W0g|");
                 }},
        DrawCase{"turned opaque text",
                 [](plat::Dc& dc, const plat::Bitmap&) {
                     dc.SelectFont(plat::Font::FromPoints("Arial", 200, 1350));
                     dc.TextOut(128, 128, "TURNED");
                 }},
        DrawCase{"transparent text",
                 [](plat::Dc& dc, const plat::Bitmap&) {
                     dc.SetBackgroundMode(plat::BackgroundMode::Transparent);
                     dc.SetTextColour(0x0000FF);
                     dc.SelectFont(plat::Font::FromPoints("Arial", 300, -300));
                     dc.TextOut(20, 60, "Qj");
                 }},
        DrawCase{"copy", [](plat::Dc& dc, const plat::Bitmap& stripes) { dc.BitBlt(230, -5, 40, 30, stripes, 0, 0); }},
        DrawCase{"exclusive-or copy",
                 [](plat::Dc& dc, const plat::Bitmap& stripes) { dc.BitBlt(5, 5, 40, 30, stripes, 0, 0, plat::RasterOp::SrcInvert); }},
        DrawCase{"stretch", [](plat::Dc& dc, const plat::Bitmap& stripes) { dc.StretchBlt(Rect{100, 100, 221, 177}, stripes, Rect{0, 0, 40, 30}); }},
        DrawCase{"pixel", [](plat::Dc& dc, const plat::Bitmap&) { dc.SetPixel(200, 31, 0); }}),
    [](const ::testing::TestParamInfo<DrawCase>& info) { return "Case" + std::to_string(info.index); });

TEST_F(QtDcChangesTest, ACopyOfWhatIsThereMarksNothing)
{
    dc->BitBlt(70, 90, 40, 30, stripes, 0, 0);
    area.Take();
    dc->BitBlt(70, 90, 40, 30, stripes, 0, 0);
    dc->SetPixel(75, 95, surface.GetPixel(75, 95));
    EXPECT_TRUE(area.IsEmpty());
    // One row that differs marks its own tiles only.
    surface.SetPixel(80, 110, kBlank);
    dc->BitBlt(70, 90, 40, 30, stripes, 0, 0);
    const std::vector<Rect> boxes = area.Take();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].top, 96);
    EXPECT_EQ(boxes[0].bottom, 128);
}

TEST_F(QtDcChangesTest, AContextWithoutAnAreaMarksNothing)
{
    dc->TrackChanges(nullptr);
    dc->FillRect(Rect{0, 0, kSide, kSide}, plat::Brush::Solid(0));
    EXPECT_TRUE(area.IsEmpty());
}

} // namespace
