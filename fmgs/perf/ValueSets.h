#pragma once
// Membership of a code (a waypoint kind, phase or constraint) in a short list of codes.
#include <cstdint>
#include <initializer_list>

inline bool IsOneOf(int32_t value, std::initializer_list<int32_t> values)
{
    for (const int32_t v : values) {
        if (value == v) {
            return true;
        }
    }
    return false;
}
