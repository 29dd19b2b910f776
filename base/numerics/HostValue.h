#pragma once
// A number the host wrote, before a display draws it. The host is not trusted: a value may be
// NaN, an infinity or far outside what its field can show. A display draws digits only for a
// value that passes here, and its item's failed or empty state (flag, dashes, "XXX", blank) for
// any other, so that no picture shows digits made of an overflow ("2147483647", "nan"). The one
// place where the displays turn host floats into the integers they print.
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

class HostValue {
public:
    // No readout of the displays holds more than six digits.
    static constexpr double kReadoutLimit = 1.0e6;

    // Within [low, high]; NaN never is, an infinity only in an infinite range.
    static constexpr bool InRange(double value, double low, double high) { return value >= low && value <= high; }
    // A value a readout can show: finite and of fewer than seven digits.
    static constexpr bool IsShowable(double value) { return value > -kReadoutLimit && value < kReadoutLimit; }

    // A quantity that cannot be negative (an oil quantity, a pressure, a fuel used), in the unit
    // its readout shows: one of -1 or less is as good as no number, so that its readout shows the
    // failed state and no needle stands for it; one just below zero (-0.5, a readout that
    // truncates shows 0) is zero.
    static double NonNegative(double value)
    {
        if (value <= -1.0) {
            return std::numeric_limits<double>::quiet_NaN();
        }
        return value < 0.0 ? 0.0 : value;
    }
    static float NonNegative(float value) { return static_cast<float>(NonNegative(static_cast<double>(value))); }

    // A value held to a scale [low, high] when it is showable; one that is no number or beyond
    // any readout is kept as it is, so that its readout shows the failed state and no needle or
    // pointer stands for it.
    static double HeldToScale(double value, double low, double high)
    {
        if (!IsShowable(value)) {
            return value;
        }
        return value >= high ? high : value < low ? low : value;
    }

    // The value truncated toward zero, when it is showable.
    static std::optional<int32_t> Truncated(double value)
    {
        if (!IsShowable(value)) {
            return std::nullopt;
        }
        return static_cast<int32_t>(value);
    }
    // The value rounded to the nearest integer (halves away from zero), when it is showable.
    static std::optional<int32_t> Rounded(double value)
    {
        if (!IsShowable(value)) {
            return std::nullopt;
        }
        return static_cast<int32_t>(std::round(value));
    }
    // The value in tenths, rounded to the nearest tenth, when it is showable: a single-precision
    // 92.1 (92.0999985) is 921, so a one-decimal readout shows the digits the value has.
    static std::optional<int32_t> Tenths(double value)
    {
        if (!IsShowable(value)) {
            return std::nullopt;
        }
        return static_cast<int32_t>(std::round(value * 10.0));
    }
};
