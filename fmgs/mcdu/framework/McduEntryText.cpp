// Bounded text helpers of the MCDU entry parsers.
#include "fmgs/mcdu/framework/McduEntryText.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

EntryText::EntryText(const char* source, int32_t limit) : Text{}, TextLength(0)
{
    if (limit > kEntryTextSize - 1) {
        limit = kEntryTextSize - 1;
    }
    if (source == nullptr || limit < 0) {
        return;
    }
    // The limit is tested before the character is read, so a source without a terminator is not
    // overrun.
    while (TextLength < limit && source[TextLength] != '\0') {
        Text[TextLength] = source[TextLength];
        ++TextLength;
    }
}

bool MatchesSet(const char* source, bool digits, bool capitals, const char* extra)
{
    const EntryText t(source);
    if (t.Length() == 0) {
        return false;
    }
    for (int32_t i = 0; i < t.Length(); ++i) {
        const char c = t.Text[i];
        const bool ok = (digits && c >= '0' && c <= '9') || (capitals && c >= 'A' && c <= 'Z') ||
                        (extra != nullptr && std::strchr(extra, c) != nullptr);
        if (!ok) {
            return false;
        }
    }
    return true;
}

int32_t ToInt32(const char* source)
{
    const EntryText t(source);
    const char* p = t.Text;
    while (*p == ' ' || *p == '\t') {
        ++p;
    }
    bool negative = false;
    if (*p == '+' || *p == '-') {
        negative = *p == '-';
        ++p;
    }
    int64_t value = 0;
    // One above the largest value, so that -2147483648 can still be reached. Clamping after each
    // digit keeps the next multiplication within 64 bits; "99999999999" ends as 2147483647.
    constexpr int64_t kLimit = static_cast<int64_t>(std::numeric_limits<int32_t>::max()) + 1;
    while (*p >= '0' && *p <= '9') {
        value = value * 10 + (*p - '0');
        if (value > kLimit) {
            value = kLimit;
        }
        ++p;
    }
    if (negative) {
        value = -value;
    }
    if (value > std::numeric_limits<int32_t>::max()) {
        return std::numeric_limits<int32_t>::max();
    }
    return static_cast<int32_t>(value);
}

double ToDouble(const char* source)
{
    // Only decimal forms: strtod would also read "nan", "inf" and hexadecimal, and a NaN passes
    // every range check.
    const EntryText t(source);
    const char* p = t.Text;
    while (*p == ' ' || *p == '\t') {
        ++p;
    }
    const char* q = (*p == '+' || *p == '-') ? p + 1 : p;
    if (!((*q >= '0' && *q <= '9') || *q == '.') || (q[0] == '0' && (q[1] == 'x' || q[1] == 'X'))) {
        return 0.0;
    }
    const double value = std::strtod(p, nullptr);
    // An exponent can still overflow: "1e999" reads as infinity and becomes 0.0.
    return std::isfinite(value) ? value : 0.0;
}
