#pragma once
// Compile-time helpers that complete the performance tables whose engineering data is partial.
// A cell marked kMissingCell is filled from the given cells of its own table: linearly between the
// nearest given cells along the named axis, or, beyond the last (before the first) given cell, by
// repeating it, as a look-up holds the end value outside an axis. A table with no data at all is a
// blend of its two neighbouring tables of the same group. Every given value stays exact.
#include "base/numerics/Lfi.h"

#include <array>
#include <cstddef>

inline constexpr double kMissingCell = -1.0e300;

namespace perffill {

// Fills the missing cells of count cells along each of `lines` lines: cell k of line l is element
// l * lineStride + k * alongStride, at axis[k].
template <size_t N>
constexpr std::array<double, N> FillLines(std::array<double, N> t, const double* axis, int count, int lines,
                                          int alongStride, int lineStride)
{
    const std::array<double, N> given = t;
    for (int l = 0; l < lines; ++l) {
        auto at = [&](int k) { return given[l * lineStride + k * alongStride]; };
        for (int k = 0; k < count; ++k) {
            if (at(k) != kMissingCell) {
                continue;
            }
            int below = k - 1;
            while (below >= 0 && at(below) == kMissingCell) {
                --below;
            }
            int above = k + 1;
            while (above < count && at(above) == kMissingCell) {
                ++above;
            }
            double& cell = t[l * lineStride + k * alongStride];
            if (below >= 0 && above < count) {
                const double f = (axis[k] - axis[below]) / (axis[above] - axis[below]);
                cell = at(below) + f * (at(above) - at(below));
            } else if (below >= 0) {
                cell = at(below);
            } else if (above < count) {
                cell = at(above);
            }
        }
    }
    return t;
}

// Fills the missing cells of each column (fixed x index) along the y axis.
template <size_t N>
constexpr std::array<double, N> AlongY(const std::array<double, N>& t, const double* yAxis, int nx, int ny)
{
    return FillLines(t, yAxis, ny, nx, nx, 1);
}

// Fills the missing cells of each row (fixed y index) along the x axis; a one-dimensional table is
// one row.
template <size_t N>
constexpr std::array<double, N> AlongX(const std::array<double, N>& t, const double* xAxis, int nx, int ny)
{
    return FillLines(t, xAxis, nx, ny, 1, nx);
}

// The table a fraction f of the way from a to b, cell by cell.
template <size_t N>
constexpr std::array<double, N> Between(const std::array<double, N>& a, const std::array<double, N>& b, double f)
{
    std::array<double, N> t{};
    for (size_t k = 0; k < N; ++k) {
        t[k] = a[k] + f * (b[k] - a[k]);
    }
    return t;
}

// The descriptor a Table reads an axis or a data array through.
template <size_t N>
constexpr LfiArray Describe(const std::array<double, N>& values)
{
    return LfiArray{values.data(), static_cast<int>(N)};
}

} // namespace perffill
