#pragma once
// The checks every fitted panel's Initialise starts with, and the choice of a block by fit.
#include "base/record/GenericSimSharedMemory.h"
#include "panels/CBasePanel.h"

#include <cstdint>

// Aircraft types 7 to 9 use the A330 layout of the shared record, 10 to 13 the A320 family's.
inline bool IsA330Type(int32_t type) { return type >= 7 && type <= 9; }
inline bool IsA320Type(int32_t type) { return type >= 10 && type <= 13; }

// The A330 or the A320-family instance of a block for the type; nullptr for any other type.
template <class Block>
Block* BlockForType(int32_t type, Block& a330, Block& a320)
{
    if (IsA330Type(type)) {
        return &a330;
    }
    return IsA320Type(type) ? &a320 : nullptr;
}

// Points block at the fit's instance in the shared record; false (and nullptr) without a record
// or for a type of neither fit.
template <class Block>
bool PointAtBlock(Block*& block, int32_t type, Block CockpitBlock::*a330, Block A320CockpitBlock::*a320)
{
    GenericSimSharedMemory* record = CBasePanel::GetSharedRecord();
    block = record == nullptr ? nullptr : BlockForType(type, record->cockpit.*a330, record->a320Cockpit.*a320);
    return block != nullptr;
}

// False with "<className>::Initialise --> SharedMemory ptr not set" when no record is set, with
// "<className>::Initialise --> Incorrect aircraft fit" when the panel refuses its type.
bool CheckRecordAndFit(CBasePanel& panel, const char* className);

// For the panels the host locks through the first byte of their own output block: the byte
// becomes the panel's own lock, beside the cockpit manager's, and a panel locked by either only
// refreshes. True when locked.
inline bool RefreshWhileHostLocked(CBasePanel& panel, uint8_t lockByte)
{
    panel.SetOwnLock(lockByte != 0);
    if (panel.IsLocked()) {
        panel.RefreshFromSharedMemory();
    }
    return panel.IsLocked();
}
