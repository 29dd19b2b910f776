#pragma once
// Every named field of the two shared records, with its absolute offset and type, gathered at
// compile time from the PLANDOR_FIELD_AT lines of the record headers: a field checked there is a
// field listed here, and no second list exists to keep in step. Sorted by offset.
#include "base/record/GenericSimSharedMemory.h"
#include "base/record/TrnShmSpace.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

enum class RecordFieldKind : uint8_t { U8, I8, U16, I16, U32, I32, F32, F64, Text, Bytes };

struct RecordField {
    const char* name;
    uint32_t offset;       // absolute, in the record
    RecordFieldKind kind;  // of one element for a numeric array; Bytes for a block or a table
    uint32_t size;         // bytes of the whole field
    uint32_t count;        // elements of a numeric array, 1 for a single value, a text or bytes
};

// "u8" ... "f64", "text", "bytes": also the type names a command line gives.
constexpr const char* RecordFieldKindName(RecordFieldKind kind)
{
    constexpr const char* kNames[] = {"u8", "i8", "u16", "i16", "u32", "i32", "f32", "f64", "text", "bytes"};
    return kNames[static_cast<int>(kind)];
}

// Bytes of one element of a kind; 0 for text and bytes, whose size comes with the field.
constexpr uint32_t RecordFieldKindSize(RecordFieldKind kind)
{
    constexpr uint32_t kSizes[] = {1, 1, 2, 2, 4, 4, 4, 8, 0, 0};
    return kSizes[static_cast<int>(kind)];
}

namespace record_fields {

template <class T>
constexpr RecordFieldKind KindOf()
{
    using K = RecordFieldKind;
    if constexpr (std::is_same_v<T, uint8_t>) {
        return K::U8;
    } else if constexpr (std::is_same_v<T, int8_t>) {
        return K::I8;
    } else if constexpr (std::is_same_v<T, uint16_t>) {
        return K::U16;
    } else if constexpr (std::is_same_v<T, int16_t>) {
        return K::I16;
    } else if constexpr (std::is_same_v<T, uint32_t>) {
        return K::U32;
    } else if constexpr (std::is_same_v<T, int32_t>) {
        return K::I32;
    } else if constexpr (std::is_same_v<T, float>) {
        return K::F32;
    } else if constexpr (std::is_same_v<T, double>) {
        return K::F64;
    } else {
        return K::Bytes;
    }
}

// A char array is a text; a one-dimensional array of numbers keeps its element type.
template <class T>
constexpr RecordField Describe(const char* name, uint32_t offset)
{
    if constexpr (std::rank_v<T> == 1) {
        using Element = std::remove_extent_t<T>;
        if constexpr (std::is_same_v<Element, char>) {
            return {name, offset, RecordFieldKind::Text, sizeof(T), 1};
        } else if constexpr (KindOf<Element>() != RecordFieldKind::Bytes) {
            return {name, offset, KindOf<Element>(), sizeof(T), static_cast<uint32_t>(std::extent_v<T>)};
        }
    }
    return {name, offset, KindOf<T>(), sizeof(T), 1};
}

using Lines = std::make_integer_sequence<int, kRecordFieldLineLimit>;

template <class Block, int... L>
constexpr size_t CountOf(std::integer_sequence<int, L...>)
{
    return (size_t{RecordFieldAt<Block, L>::kDeclared} + ... + 0);
}

template <class Entry, size_t N>
constexpr void Append(std::array<RecordField, N>& out, size_t& next)
{
    if constexpr (Entry::kDeclared) {
        out[next++] = Describe<typename Entry::Type>(Entry::kName, Entry::kOffset);
    }
}

template <class Block, int... L>
constexpr auto FieldsOf(std::integer_sequence<int, L...>)
{
    std::array<RecordField, CountOf<Block>(Lines{})> out{};
    size_t next = 0;
    (Append<RecordFieldAt<Block, L>>(out, next), ...);
    return out;
}

template <class... Blocks>
constexpr auto Gather()
{
    constexpr size_t total = (CountOf<Blocks>(Lines{}) + ... + 0);
    std::array<RecordField, total> out{};
    size_t next = 0;
    const auto add = [&](const auto& part) {
        for (const RecordField& field : part) {
            out[next++] = field;
        }
    };
    (add(FieldsOf<Blocks>(Lines{})), ...);
    std::sort(out.begin(), out.end(), [](const RecordField& a, const RecordField& b) { return a.offset < b.offset; });
    return out;
}

} // namespace record_fields

inline constexpr auto kGenericSimFields =
    record_fields::Gather<ControlBlock, AircraftStateBlock, CockpitBlock, EnvironmentBlock, StartUpBlock, Block5,
                          Block6, A320CockpitBlock>();
inline constexpr auto kTrnFields = record_fields::Gather<TrnShmSpace>();
