#include "navdata/NavDataText.h"

#include "base/text/TextFunctions.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace navtext {

double ReadValue(const char* field)
{
    if (field == nullptr) {
        return 0.0;
    }
    field = SkipLeadingSpaces(field);
    if (*field == '+') {
        ++field;
    }
    double value = 0.0;
    const char* end = field + strlen(field);
    const auto result = std::from_chars(field, end, value, std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range) {
        return std::nan("");
    }
    if (result.ec != std::errc()) {
        return 0.0;
    }
    return std::isfinite(value) ? value : std::nan("");
}

double ReadNumber(const char* field)
{
    const double value = ReadValue(field);
    return std::isnan(value) ? 0.0 : value;
}

int32_t ReadWholeNumber(const char* text, int32_t fallback)
{
    if (text == nullptr) {
        return 0;
    }
    text = SkipLeadingSpaces(text);
    if (*text == '+') {
        ++text;
    }
    int32_t value = 0;
    const auto result = std::from_chars(text, text + strlen(text), value);
    if (result.ec == std::errc::result_out_of_range) {
        return fallback;
    }
    return result.ec == std::errc() ? value : 0;
}

bool HasText(const char* key)
{
    return key != nullptr && *SkipLeadingSpaces(key) != '\0';
}

bool Contains(const char* text, const char* key)
{
    return HasText(key) && text != nullptr && strstr(text, key) != nullptr;
}

void SeparateMinusSigns(const char* source, char* destination, int32_t size, MinusRule rule)
{
    if (destination == nullptr || size < 1) {
        return;
    }
    int32_t written = 0;
    bool inserted = false;
    for (const char* from = source; from != nullptr && *from != '\0' && written < size - 1; ++from) {
        if (*from == '-') {
            const bool wanted = rule == MinusRule::FirstOnly
                                    ? !inserted
                                    : (from != source && from[-1] != ' ');
            if (wanted && written < size - 2) {
                destination[written++] = ' ';
            }
            inserted = true;
        }
        destination[written++] = *from;
    }
    destination[written] = '\0';
}

} // namespace navtext
