/*
 * Converts the number with std::to_chars, leaving an empty text when the result does not fit.
 */
#include "base/text/FixedText.h"

#include <charconv>
#include <system_error>

FixedText::FixedText(double value, int decimals)
{
    const auto result = std::to_chars(Text, Text + sizeof(Text) - 1, value, std::chars_format::fixed, decimals);
    *(result.ec == std::errc{} ? result.ptr : Text) = '\0';
}
