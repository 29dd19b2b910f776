#include "PfdItemFixture.h"

#include "app/EcamColours.h"
#include "pfd/Marker.h"
#include "pfd/PfdDev.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

class DeviationScale : public PfdItemFixture {
protected:
    void PlaceLocaliser()
    {
        dev.SetScale(-1.6, 1.6, 4);
        Place(dev, 49, 5, 21.5, 78);
    }
    void PlaceGlideslope()
    {
        dev.SetScale(-0.8, 0.8, 4);
        Place(dev, 5, 52.5, 74, 24, true);
    }
    std::vector<plat::DcRecord> IndexLines() const { return Of(plat::DcOp::LineTo, EcamMagenta); }
    // The extreme x of the magenta lines.
    int32_t MinX() const
    {
        int32_t x = std::numeric_limits<int32_t>::max();
        for (const plat::DcRecord& r : IndexLines()) {
            x = std::min({x, r.from.x, r.to.x});
        }
        return x;
    }
    int32_t MaxX() const
    {
        int32_t x = std::numeric_limits<int32_t>::min();
        for (const plat::DcRecord& r : IndexLines()) {
            x = std::max({x, r.from.x, r.to.x});
        }
        return x;
    }
    int32_t CentreX() const { return (dev.GetRect().left + dev.GetRect().right) / 2; }

    PfdDev dev;
};

TEST_F(DeviationScale, PixelsPerUnitComeFromTheScaleSetBeforePlacement)
{
    PlaceLocaliser();
    EXPECT_DOUBLE_EQ(dev.GetPixelsPerUnit(), dev.GetPixelWidth() / 3.2);
    EXPECT_DOUBLE_EQ(dev.GetStep(), 0.8);
    dev.SetScale(0, 1, 500);
    EXPECT_DOUBLE_EQ(dev.GetDivisions(), 100);
    EXPECT_EQ(dev.GetM(), 4);
}

TEST_F(DeviationScale, LocaliserBeyondItsEndsShowsTheOuterHalfDiamond)
{
    PlaceLocaliser();
    const int32_t m = dev.GetM();
    const int32_t end = dev.GetPixelWidth() / 2;
    const int32_t offset = static_cast<int32_t>(1.6 * dev.GetPixelsPerUnit());
    ASSERT_LE(offset, end);

    dev.Draw(3.0, true);
    ASSERT_EQ(IndexLines().size(), 2u);
    EXPECT_EQ(MinX(), CentreX() + offset);
    EXPECT_EQ(MaxX(), CentreX() + offset + 3 * m); // pointing right

    dc.Clear();
    dev.Draw(-3.0, true);
    ASSERT_EQ(IndexLines().size(), 2u);
    EXPECT_EQ(MaxX(), CentreX() - offset);
    EXPECT_EQ(MinX(), CentreX() - offset - 3 * m);

    dc.Clear();
    dev.Draw(0.0, true);
    ASSERT_EQ(IndexLines().size(), 4u);
    EXPECT_EQ(MinX(), CentreX() - 3 * m);
    EXPECT_EQ(MaxX(), CentreX() + 3 * m);
    const std::vector<plat::DcRecord> zero = Of(plat::DcOp::LineTo, EcamYellow);
    ASSERT_EQ(zero.size(), 1u);
    EXPECT_EQ(zero[0].from.x, CentreX());
}

TEST_F(DeviationScale, DrawByStatusChoosesScaleAndIndex)
{
    PlaceGlideslope();
    const struct {
        int32_t status;
        bool hide;
        int32_t dots;
        int32_t zero;
        int32_t index;
    } kCases[] = {{1, false, 4, 1, 0}, {5, true, 0, 0, 4}, {6, false, 0, 0, 0}, {0, false, 4, 1, 4}};
    for (const auto& c : kCases) {
        dc.Clear();
        dev.DrawByStatus(0.1f, c.status, c.hide);
        EXPECT_EQ(CountOf(plat::DcOp::Ellipse, EcamWhite), c.dots) << c.status;
        EXPECT_EQ(CountOf(plat::DcOp::LineTo, EcamYellow), c.zero) << c.status;
        EXPECT_EQ(CountOf(plat::DcOp::LineTo, EcamMagenta), c.index) << c.status;
    }
}

TEST_F(DeviationScale, VerticalDotsStandAtQuartersOfTheHeight)
{
    PlaceGlideslope();
    dev.Draw(0.0, false);
    const std::vector<plat::DcRecord> dots = Of(plat::DcOp::Ellipse, EcamWhite);
    ASSERT_EQ(dots.size(), 4u);
    const int32_t q = dev.GetPixelHeight() / 4;
    const int32_t cy = (dev.GetRect().top + dev.GetRect().bottom) / 2;
    EXPECT_EQ((dots[0].box.top + dots[0].box.bottom) / 2, cy - 2 * q);
    EXPECT_EQ((dots[3].box.top + dots[3].box.bottom) / 2, cy + 2 * q);
    EXPECT_EQ(dots[0].box.right - dots[0].box.left, 2 * dev.GetM());
    EXPECT_EQ(dots[0].pen.width, dev.GetThinLineWidth());
}

TEST_F(DeviationScale, CircleIndexHasNoDotsAndACircleOnTheRightEdge)
{
    dev.SetScale(-152.0952, 152.0952, 4);
    dev.SetCircleIndex();
    Place(dev, 5, 56.25, 75, 22.5, true);
    display.SelectBrush(EcamBlack); // as the PFD's fill leaves it
    dev.Draw(0.0, true);
    EXPECT_EQ(CountOf(plat::DcOp::Ellipse, EcamWhite), 0);
    const std::vector<plat::DcRecord> circle = Of(plat::DcOp::Ellipse, EcamMagenta);
    ASSERT_EQ(circle.size(), 1u);
    EXPECT_EQ((circle[0].box.left + circle[0].box.right) / 2, dev.GetRect().right);
    EXPECT_EQ(circle[0].box.right - circle[0].box.left, 2 * dev.GetM());
    EXPECT_EQ(circle[0].brush.colour, EcamBlack);
}

TEST_F(DeviationScale, RectangleIndexSizeFollowsTheOrientation)
{
    PfdDev horizontal;
    horizontal.SetScale(-0.2, 0.2, 4);
    horizontal.SetRectangleIndex();
    Place(horizontal, 50, 5, 21, 77);
    dev.SetScale(-304.1904, 304.1904, 4);
    dev.SetRectangleIndex();
    Place(dev, 5, 56.25, 74, 22.5, true);
    const int32_t f = dev.GetF();
    const struct {
        PfdDev* item;
        int32_t width;
        int32_t height;
    } kCases[] = {
        {&dev, 2 * static_cast<int32_t>(2.5 * f), 2 * static_cast<int32_t>(1.5 * f)},
        {&horizontal, 2 * static_cast<int32_t>(1.5 * f), 2 * static_cast<int32_t>(2.0 * f)},
    };
    for (const auto& c : kCases) {
        dc.Clear();
        c.item->DrawWithIndex(0.0);
        EXPECT_EQ(CountOf(plat::DcOp::Ellipse, EcamWhite), 4);
        ASSERT_EQ(CountOf(plat::DcOp::LineTo, EcamMagenta), 4);
        const plat::Rect box = LineBox(EcamMagenta);
        EXPECT_EQ(box.right - box.left, c.width);
        EXPECT_EQ(box.bottom - box.top, c.height);
    }
}

TEST_F(DeviationScale, DrawScaledShowsTheIndexOnlyForStatusZero)
{
    PlaceLocaliser();
    dev.DrawScaled(0.5f, 0, 2.0);
    EXPECT_EQ(MaxX(), CentreX() + static_cast<int32_t>(1.0 * dev.GetPixelsPerUnit()) + 3 * dev.GetM());
    dc.Clear();
    dev.DrawScaled(0.5f, 4, 2.0);
    EXPECT_EQ(IndexLines().size(), 0u);
    EXPECT_EQ(CountOf(plat::DcOp::LineTo, EcamYellow), 1);
}

TEST_F(DeviationScale, HostileValuesStayOnTheScale)
{
    PlaceLocaliser();
    const int32_t offset = static_cast<int32_t>(1.6 * dev.GetPixelsPerUnit());
    for (const double v : {std::nan(""), std::numeric_limits<double>::infinity(), 1e30, -1e30}) {
        dc.Clear();
        dev.Draw(v, true);
        EXPECT_GE(MinX(), CentreX() - offset - 3 * dev.GetM()) << v;
        EXPECT_LE(MaxX(), CentreX() + offset + 3 * dev.GetM()) << v;
    }
}

TEST_F(DeviationScale, OutlineIsTheItemRectangleInRed)
{
    PlaceLocaliser();
    dev.DrawOutline();
    ASSERT_EQ(CountOf(plat::DcOp::LineTo, EcamRed), 4);
    const plat::Rect box = LineBox(EcamRed);
    EXPECT_EQ(box.left, dev.GetRect().left);
    EXPECT_EQ(box.bottom, dev.GetRect().bottom);
}

class MarkerLegend : public PfdItemFixture {
protected:
    MarkerLegend() { Place(marker, 5, 5, 75, 80.5); }
    Marker marker;
};

TEST_F(MarkerLegend, OuterMarkerWins)
{
    const struct {
        uint8_t outer;
        uint8_t middle;
        const char* text;
        plat::Colour colour;
    } kCases[] = {{1, 1, "OM", EcamCyan}, {1, 0, "OM", EcamCyan}, {0, 1, "MM", EcamAmber}, {0, 0, nullptr, 0}};
    for (const auto& c : kCases) {
        dc.Clear();
        marker.Draw(c.outer, c.middle);
        const std::vector<std::string> texts = Texts();
        if (c.text == nullptr) {
            EXPECT_TRUE(texts.empty());
            continue;
        }
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0], c.text);
        EXPECT_EQ(FindText(c.text)->textColour, c.colour);
    }
    EXPECT_EQ(marker.GetTextPoint().x, marker.GetRect().left + marker.ScaleValue(2));
}

} // namespace
