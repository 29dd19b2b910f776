#pragma once
// The hostile host values of the display tables: NaN, both infinities and the largest and smallest
// values of each field type, as the bytes a host would write, and the test for a drawn text that
// is made of an overflow.
#include "base/record/RecordFields.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

namespace hostile {

// The extremes of a kind as the bytes the host would write.
struct Extreme {
    const char* name;
    std::vector<uint8_t> bytes;
};

template <typename T>
Extreme ExtremeOf(const char* name, T value)
{
    std::vector<uint8_t> bytes(sizeof(T));
    std::memcpy(bytes.data(), &value, sizeof(T));
    return Extreme{name, bytes};
}

template <typename T>
std::vector<Extreme> LimitsOf()
{
    std::vector<Extreme> out = {ExtremeOf("largest", std::numeric_limits<T>::max()),
                                ExtremeOf("smallest", std::numeric_limits<T>::lowest())};
    if constexpr (std::is_floating_point_v<T>) {
        out.push_back(ExtremeOf("NaN", std::numeric_limits<T>::quiet_NaN()));
        out.push_back(ExtremeOf("+inf", std::numeric_limits<T>::infinity()));
        out.push_back(ExtremeOf("-inf", -std::numeric_limits<T>::infinity()));
    }
    return out;
}

inline std::vector<Extreme> ExtremesOf(const RecordField& field)
{
    switch (field.kind) {
    case RecordFieldKind::U8: return LimitsOf<uint8_t>();
    case RecordFieldKind::I8: return LimitsOf<int8_t>();
    case RecordFieldKind::U16: return LimitsOf<uint16_t>();
    case RecordFieldKind::I16: return LimitsOf<int16_t>();
    case RecordFieldKind::U32: return LimitsOf<uint32_t>();
    case RecordFieldKind::I32: return LimitsOf<int32_t>();
    case RecordFieldKind::F32: return LimitsOf<float>();
    case RecordFieldKind::F64: return LimitsOf<double>();
    case RecordFieldKind::Bytes: return field.size == 8 ? LimitsOf<float>() : std::vector<Extreme>{};
    case RecordFieldKind::Text: break;
    }
    return {};
}

// What in a drawn text is made of an overflow; empty when nothing is. longestRun: the longest run
// of digits any field of the display holds.
inline std::string ArtefactIn(const char* text, int longestRun)
{
    for (const char* word : {"nan", "inf", "2147483647", "2147483648", "4294967295"}) {
        if (std::strstr(text, word) != nullptr) {
            return word;
        }
    }
    int run = 0;
    for (const char* c = text; *c != '\0'; ++c) {
        run = std::isdigit(static_cast<unsigned char>(*c)) ? run + 1 : 0;
        if (run > longestRun) {
            return "a run of more than " + std::to_string(longestRun) + " digits";
        }
    }
    return {};
}

// Each extreme of the field written into each of its elements in turn, over a state written
// afresh before each: look() paints and gives the artefacts found, each then reported as a
// failure with the field, element and extreme. The state need not write every field a table
// reads, so each value is put back after its case: no case sees the extreme of the one before.
// The number of cases tried.
// A value and status pair (8 bytes) is given the f32 extremes in its value and the i32 limits in
// its status word, one element after the other.
// More values for the value (such as 1e30) may be given in more.
template <typename WriteState, typename Look>
int TryEveryExtreme(const RecordField& field, uint8_t* record, WriteState writeState, Look look,
                    const std::vector<Extreme>& more = {})
{
    const bool pair = field.kind == RecordFieldKind::Bytes && field.size == 8;
    struct Part {
        uint32_t offset;
        const char* name;
        std::vector<Extreme> extremes;
    };
    std::vector<Part> parts = {{0, "", ExtremesOf(field)}};
    parts[0].extremes.insert(parts[0].extremes.end(), more.begin(), more.end());
    if (pair) {
        parts[0].name = ".value";
        parts.push_back(Part{4, ".status", LimitsOf<int32_t>()});
    }
    int cases = 0;
    for (const Part& part : parts) {
        for (const Extreme& extreme : part.extremes) {
            const uint32_t elementSize = static_cast<uint32_t>(extreme.bytes.size());
            for (uint32_t element = 0; element < field.count; ++element) {
                writeState();
                uint8_t* const at = record + field.offset + part.offset + element * elementSize;
                const std::vector<uint8_t> before(at, at + elementSize);
                std::memcpy(at, extreme.bytes.data(), elementSize);
                ++cases;
                for (const std::string& artefact : look()) {
                    ADD_FAILURE() << field.name << "[" << element << "]" << part.name << " = " << extreme.name << ": "
                                  << artefact;
                }
                std::memcpy(at, before.data(), elementSize);
            }
        }
    }
    return cases;
}

// A test name from a field prefix: its letters and digits.
inline std::string NameOfPrefix(const char* prefix)
{
    std::string name;
    for (const char* c = prefix; *c != '\0'; ++c) {
        if (std::isalnum(static_cast<unsigned char>(*c))) {
            name += *c;
        }
    }
    return name;
}

} // namespace hostile
