#pragma once
// Layout checks for the shared-record headers. Every block struct carries its first byte in the
// record (kFirstByte) and its size (kSize); fields are checked at their absolute record offsets, so
// a header reads like the record map and any field that moves stops the build.
#include <cstddef>

#define PLANDOR_FIELD_AT(Block, field, absolute) \
    static_assert(offsetof(Block, field) == (absolute) - Block::kFirstByte, #Block "." #field " is not at " #absolute)

#define PLANDOR_BLOCK_SIZE(Block) static_assert(sizeof(Block) == Block::kSize, #Block " has the wrong size")
