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
#include <iterator>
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

// The field declared on one header line; a null name where the line declares none.
template <class Entry>
constexpr RecordField EntryOf()
{
    if constexpr (Entry::kDeclared) {
        return Describe<typename Entry::Type>(Entry::kName, Entry::kOffset);
    } else {
        return RecordField{};
    }
}

// One entry per line in a plain pack expansion (no fold, which compilers nest per term).
template <class Block, int... L>
constexpr auto FieldsOf(std::integer_sequence<int, L...>)
{
    constexpr RecordField lines[] = {EntryOf<RecordFieldAt<Block, L>>()...};
    constexpr size_t count =
        static_cast<size_t>(std::count_if(std::begin(lines), std::end(lines), [](const RecordField& f) { return f.name != nullptr; }));
    std::array<RecordField, count> out{};
    size_t next = 0;
    for (const RecordField& field : lines) {
        if (field.name != nullptr) {
            out[next++] = field;
        }
    }
    return out;
}

template <class... Blocks>
constexpr auto Gather()
{
    constexpr size_t total = (FieldsOf<Blocks>(Lines{}).size() + ... + 0);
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
                          Block6, A320CockpitBlock, FmgsHostInputs, SdPageDataBlock>();
inline constexpr auto kTrnFields = record_fields::Gather<TrnShmSpace>();
