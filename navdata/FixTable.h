#pragma once
// The process-wide fix table that every CFixManager object reads.
#include "navdata/CFixManager.h"
#include "navdata/CLatitudeBands.h"
#include "navdata/CRecordTable.h"

namespace navdata {

// One bit per character class an identifier holds (bit c % 32 for character c), so that a
// substring search passes over every fix that lacks one of the key's characters without
// comparing texts.
inline uint32_t CharacterMask(const char* text)
{
    uint32_t mask = 0;
    for (; *text != '\0'; ++text) {
        mask |= 1u << (static_cast<unsigned char>(*text) & 31u);
    }
    return mask;
}

struct FixState {
    CRecordTable<FixRecord, CFixManager::kCapacity> table;
    uint32_t masks[CFixManager::kCapacity] = {}; // CharacterMask of each stored identifier
    CLatitudeBands bands;
    bool loaded = false;
};

// The one table of the process; CFixManager::ClearTable empties it.
FixState& Fixes();

} // namespace navdata
