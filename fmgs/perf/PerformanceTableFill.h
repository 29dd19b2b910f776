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

// Fills the missing cells of each column (fixed x index) along the y axis.
template <size_t N>
constexpr std::array<double, N> AlongY(std::array<double, N> t, const double* yAxis, int nx, int ny)
{
    const std::array<double, N> given = t;
    for (int i = 0; i < nx; ++i) {
        for (int j = 0; j < ny; ++j) {
            if (given[j * nx + i] != kMissingCell) {
                continue;
            }
            int below = j - 1;
            while (below >= 0 && given[below * nx + i] == kMissingCell) {
                --below;
            }
            int above = j + 1;
            while (above < ny && given[above * nx + i] == kMissingCell) {
                ++above;
            }
            if (below >= 0 && above < ny) {
                const double f = (yAxis[j] - yAxis[below]) / (yAxis[above] - yAxis[below]);
                t[j * nx + i] = given[below * nx + i] + f * (given[above * nx + i] - given[below * nx + i]);
            } else if (below >= 0) {
                t[j * nx + i] = given[below * nx + i];
            } else if (above < ny) {
                t[j * nx + i] = given[above * nx + i];
            }
        }
    }
    return t;
}

// Fills the missing cells of each row (fixed y index) along the x axis; a one-dimensional table is
// one row.
template <size_t N>
constexpr std::array<double, N> AlongX(std::array<double, N> t, const double* xAxis, int nx, int ny)
{
    const std::array<double, N> given = t;
    for (int j = 0; j < ny; ++j) {
        for (int i = 0; i < nx; ++i) {
            if (given[j * nx + i] != kMissingCell) {
                continue;
            }
            int below = i - 1;
            while (below >= 0 && given[j * nx + below] == kMissingCell) {
                --below;
            }
            int above = i + 1;
            while (above < nx && given[j * nx + above] == kMissingCell) {
                ++above;
            }
            if (below >= 0 && above < nx) {
                const double f = (xAxis[i] - xAxis[below]) / (xAxis[above] - xAxis[below]);
                t[j * nx + i] = given[j * nx + below] + f * (given[j * nx + above] - given[j * nx + below]);
            } else if (below >= 0) {
                t[j * nx + i] = given[j * nx + below];
            } else if (above < nx) {
                t[j * nx + i] = given[j * nx + above];
            }
        }
    }
    return t;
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
