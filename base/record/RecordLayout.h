#pragma once
// Layout checks for the shared-record headers. Every block struct carries its first byte in the
// record (kFirstByte) and its size (kSize); fields are checked at their absolute record offsets, so
// a header reads like the record map and any field that moves stops the build.
//
// The same line also enters the field in the record's field list (base/record/RecordFields.h): it
// declares RecordFieldAt<Block, line> with the field's name, absolute offset and type, so the list
// that tools print can never drift from the checked offsets.
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

// Fields are keyed by their header line, which is unique per block because a block's checks stand
// in one header (the block's own, or <Block>Fields.h beside a long layout); the field list looks at
// every line below this bound.
inline constexpr int kRecordFieldLineLimit = 2000;

template <class Block, int Line>
struct RecordFieldAt {
    static constexpr bool kDeclared = false;
};

#define PLANDOR_FIELD_AT(Block, field, absolute) PLANDOR_FIELD_NAMED(Block, field, absolute, #field)

// The same, for a field that the host knows under another name than its member's.
#define PLANDOR_FIELD_NAMED(Block, field, absolute, name)                                                   \
    static_assert(offsetof(Block, field) == (absolute) - Block::kFirstByte, #Block "." #field " is not at " #absolute); \
    static_assert(__LINE__ < kRecordFieldLineLimit, "record field declared past the field list's line bound");      \
    template <>                                                                                             \
    struct RecordFieldAt<Block, __LINE__> {                                                                 \
        static constexpr bool kDeclared = true;                                                             \
        static constexpr const char* kName = name;                                                          \
        static constexpr uint32_t kOffset = (absolute);                                                     \
        using Type = std::remove_reference_t<decltype(std::declval<Block&>().field)>;                       \
    }

#define PLANDOR_BLOCK_SIZE(Block) static_assert(sizeof(Block) == Block::kSize, #Block " has the wrong size")
