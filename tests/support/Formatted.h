#pragma once
// printf-style formatting into a std::string, for the lines and names tests build in loops.
// Tests format rather than put a literal in front of a std::string ("F" + std::to_string(i)): at
// -O3 g++ 12 cannot bound the overlap check of that insert and reports a bogus -Wrestrict.
#include <cstdarg>
#include <cstdio>
#include <string>

inline std::string Formatted(const char* format, ...) __attribute__((format(printf, 1, 2)));

inline std::string Formatted(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    va_list again;
    va_copy(again, args);
    const int length = vsnprintf(nullptr, 0, format, args);
    va_end(args);
    std::string text(length > 0 ? static_cast<size_t>(length) : 0, '\0');
    if (length > 0) {
        vsnprintf(text.data(), text.size() + 1, format, again);
    }
    va_end(again);
    return text;
}
