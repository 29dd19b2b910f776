/*
 * Checks table interpolation at two levels: Table, which holds its axes and data, and Lfi, which
 * searches an axis for an interval and interpolates with it. Lfi can also take an interval
 * prepared beforehand and then skips the search. Beyond the ends of an axis the end value is held,
 * and arrays that cannot be used give 0.
 */
#include "base/numerics/Table.h"

#include <gtest/gtest.h>

namespace {
// A scale law over ten break points.
const double kAxis[] = {-4, -3, -2, -1, 0, 1, 2, 3, 4, 5};
const double kData[] = {29, 39, 83, 135, 190, 239, 284, 314, 337, 340};
const LfiArray kAxisArray{kAxis, 10};
const LfiArray kDataArray{kData, 10};
} // namespace

TEST(Table, OneDimensionalHoldsItsEnds)
{
    Table table(&kAxisArray, &kDataArray);
    struct Case { double x, out; };
    // Between break points the result is linear: 0.5 gives 190 + 0.5 * (239 - 190) = 214.5, and
    // 4.9 gives 337 + 0.9 * 3 = 339.7.
    const Case cases[] = {{-10, 29}, {-4, 29}, {9, 340}, {5, 340}, {0, 190}, {0.5, 214.5}, {-3.5, 34}, {4.9, 339.7}};
    for (const Case& c : cases) {
        EXPECT_NEAR(table.Lookup1D(c.x), c.out, 1e-12) << c.x;
    }
}

TEST(Table, SingleBreakPointAndRepeatedBreakPoints)
{
    const double one[] = {3.0};
    const double oneValue[] = {42.0};
    const LfiArray oneAxis{one, 1};
    const LfiArray oneData{oneValue, 1};
    Table single(&oneAxis, &oneData);
    for (double x : {-100.0, 3.0, 100.0}) {
        EXPECT_EQ(single.Lookup1D(x), 42.0);
    }

    // A step at 1: exactly 1 takes the first of the two 1's, above it interpolates from the second.
    const double stepAxis[] = {0, 1, 1, 2};
    const double stepData[] = {0, 10, 20, 30};
    const LfiArray stepAxisArray{stepAxis, 4};
    const LfiArray stepDataArray{stepData, 4};
    Table step(&stepAxisArray, &stepDataArray);
    EXPECT_EQ(step.Lookup1D(1.0), 10.0);
    // Halfway from the second 1 to 2: 20 + 0.5 * (30 - 20) = 25. Starting from the first 1 would
    // give 20.
    EXPECT_EQ(step.Lookup1D(1.5), 25.0);
    EXPECT_EQ(step.Lookup1D(0.5), 5.0);
}

TEST(Table, TwoDimensionalBilinearWithClampedEnds)
{
    // z = x + 10 y on a 3 x 2 grid, x fastest.
    const double x[] = {0, 1, 2};
    const double y[] = {0, 10};
    const double z[] = {0, 1, 2, 100, 101, 102};
    const LfiArray xa{x, 3}, ya{y, 2}, za{z, 6};
    Table table(&xa, &ya, &za);
    struct Case { double x, y, out; };
    // For (0.5, 5) the two rows give 0.5 and 100.5, and halfway between them lies 50.5. For (1.25,
    // 99) y is held at 10, so the result is 100 + 1.25.
    const Case cases[] = {
        {0.5, 5, 50.5},
        {2, 10, 102},
        {5, 5, 52},     // beyond x: along y between the last column's values
        {-1, -3, 0},    // below both
        {1.25, 99, 101.25},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(table.Lookup2D(c.x, c.y), c.out, 1e-12) << c.x << "," << c.y;
    }
}

TEST(Lfi, SearchResultsAndPreparedIntervals)
{
    Lfi lfi;
    // The return value is the fraction within the interval and the index is that of its upper
    // break point: 0.25 lies between entry 4 (0) and entry 5 (1).
    EXPECT_DOUBLE_EQ(lfi.FindInterval(&kAxisArray, 0.25, Lfi::kXAxis), 0.25);
    EXPECT_EQ(lfi.GetXIndex(), 5);
    EXPECT_EQ(lfi.GetPosition(), kLfiInside);
    EXPECT_EQ(lfi.FindInterval(&kAxisArray, 7, Lfi::kYAxis), 1.0);
    EXPECT_EQ(lfi.GetYIndex(), 9);
    EXPECT_EQ(lfi.GetPosition(), kLfiAbove);
    EXPECT_EQ(lfi.FindInterval(&kAxisArray, -7, Lfi::kYAxis), 0.0);
    EXPECT_EQ(lfi.GetPosition(), kLfiBelow);
    // The x result survives the later searches on the y axis, because the two axes are stored
    // separately.
    EXPECT_DOUBLE_EQ(lfi.GetFraction(Lfi::kXAxis), 0.25);
    EXPECT_EQ(lfi.GetFraction(Lfi::kYAxis), 0.0);
    // 1 names neither axis here, and the answer is then a fraction of 1.
    EXPECT_EQ(lfi.GetFraction(1), 1.0);

    // The interval decides, not the x argument: x = 0.0 alone would give 190, but fraction 0.5
    // below entry 5 gives 214.5.
    EXPECT_EQ(lfi.Lookup1D(&kDataArray, 0.0, LfiInterval{0.5, 0, 5, 0}), 214.5);
    // An index outside the data is brought to its end instead of reading past it.
    EXPECT_EQ(lfi.Lookup1D(&kDataArray, 0.0, LfiInterval{1.0, 0, 50, 0}), 340);

    const double x[] = {0, 1};
    const double z[] = {0, 1, 10, 11};
    const LfiArray xa{x, 2}, za{z, 4};
    // A prepared interval needs no y axis, hence the null pointer. The data follow x + 10 y, so
    // the middle of the cell is 0.5 + 5 = 5.5.
    EXPECT_DOUBLE_EQ(lfi.Lookup2D(&xa, &za, nullptr, 0, 0, LfiInterval{0.5, 0.5, 1, 1}), 5.5);
}

TEST(Lfi, UnusableArraysGiveZero)
{
    Lfi lfi;
    const LfiArray empty{nullptr, 0};
    const double shortData[] = {1, 2};
    const LfiArray shortArray{shortData, 2};
    EXPECT_EQ(lfi.Lookup1D(&empty, &kDataArray, 1.0), 0.0);
    EXPECT_EQ(lfi.Lookup1D(&kAxisArray, nullptr, 1.0), 0.0);
    // Ten break points need ten values. With two the lookup must give 0 and not read past the
    // data.
    EXPECT_EQ(lfi.Lookup1D(&kAxisArray, &shortArray, 1.0), 0.0);
    // Lfi takes the data between the two axes, whereas the Table constructor takes it last.
    EXPECT_EQ(lfi.Lookup2D(&kAxisArray, &shortArray, &kAxisArray, 1.0, 1.0), 0.0);
    EXPECT_EQ(lfi.Lookup2D(&kAxisArray, &kDataArray, &empty, 1.0, 1.0), 0.0);
}
