#include "base/text/ValueConversion.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <system_error>

namespace {
// The power of ten of a decimal number's leading digit (positive: 10 or more), for telling an
// overflow from an underflow; the exponent saturates well beyond any double.
int64_t DecimalMagnitude(const char* text)
{
    int64_t digitsBefore = 0;
    int64_t zerosAfter = 0;
    while (*text == '0') {
        ++text;
    }
    for (; *text >= '0' && *text <= '9'; ++text) {
        ++digitsBefore;
    }
    if (*text == '.') {
        ++text;
        if (digitsBefore == 0) {
            for (; *text == '0'; ++text) {
                ++zerosAfter;
            }
        }
        while (*text >= '0' && *text <= '9') {
            ++text;
        }
    }
    int64_t exponent = 0;
    if (*text == 'e' || *text == 'E') {
        ++text;
        const bool negative = *text == '-';
        if (*text == '-' || *text == '+') {
            ++text;
        }
        for (; *text >= '0' && *text <= '9'; ++text) {
            exponent = std::min<int64_t>(exponent * 10 + (*text - '0'), 1000000);
        }
        exponent = negative ? -exponent : exponent;
    }
    return (digitsBefore > 0 ? digitsBefore : -zerosAfter) + exponent;
}
} // namespace

// Leading sign and digits, as the C library's atoi; beyond the 32-bit range the result saturates.
int32_t ValueToInt32(const char* text)
{
    const bool negative = *text == '-';
    if (*text == '-' || *text == '+') {
        ++text;
    }
    const int64_t limit = negative ? -static_cast<int64_t>(INT32_MIN) : INT32_MAX;
    int64_t magnitude = 0;
    for (; *text >= '0' && *text <= '9'; ++text) {
        magnitude = magnitude * 10 + (*text - '0');
        if (magnitude > limit) {
            magnitude = limit;
        }
    }
    return static_cast<int32_t>(negative ? -magnitude : magnitude);
}

// A decimal floating number at the start of the text, as the C library's atof: 0 when there is
// none, infinity when it is too large, 0 when too small.
double ValueToDouble(const char* text)
{
    if (*text == '+' && text[1] != '-') {
        ++text;
    }
    double result = 0.0;
    const char* end = text + strlen(text);
    const std::from_chars_result parsed = std::from_chars(text, end, result);
    if (parsed.ec == std::errc::result_out_of_range) {
        const bool negative = *text == '-';
        result = DecimalMagnitude(negative ? text + 1 : text) > 0 ? HUGE_VAL : 0.0;
        return negative ? -result : result;
    }
    return parsed.ec == std::errc() ? result : 0.0;
}

std::string ValueRangeFault(const char* what, const char* text, double low, double high)
{
    const double value = ValueToDouble(text);
    if (value >= low && value <= high) {
        return {};
    }
    char fault[160];
    constexpr double kLargest = std::numeric_limits<double>::max();
    if (low <= -kLargest && high >= kLargest) {
        snprintf(fault, sizeof(fault), "%s %.40s is not a finite number", what, text);
    } else {
        snprintf(fault, sizeof(fault), "%s %.40s outside %.10g to %.10g", what, text, low, high);
    }
    return fault;
}
