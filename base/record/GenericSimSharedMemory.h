#pragma once
// GenericSimSharedMemory: the one record through which the host simulation, the front end and the
// loading banner exchange everything (132464 bytes, little-endian, no lock; every field has one
// writer). It lives in the named shared memory "GenericSimSharedMemory" (QX_P_0001_02_Shm).
//
// Layout rules: plain structs of fixed-width types, a reserved array for every gap, and a check of
// every named field's offset. A field is added by splitting a reserved array of its block.
// Everything the host writes is untrusted: texts are read bounded by their field, indexes are
// range-checked, floating values go through plat::SaturateToInt.
#include "base/record/A320CockpitBlockFields.h"
#include "base/record/AircraftStateBlock.h"
#include "base/record/Block5.h"
#include "base/record/Block6.h"
#include "base/record/CockpitBlockFields.h"
#include "base/record/ControlBlock.h"
#include "base/record/EnvironmentBlock.h"
#include "base/record/HeaderVersionText.h"
#include "base/record/StartUpBlock.h"

#include <cstddef>
#include <cstdint>

// Source identification of this header. Its version text is what the creator of a record writes
// at offset 0 and what later programs compare: any change of the revision here makes old and new
// programs refuse each other's records.
inline constexpr char kGenericSimSourceIdentification[] =
    "%Z% QX_P_0001_02 QX1010 QX_P_0001_02_genericSim.h $Revision: 5.5.5";
inline constexpr const char* kGenericSimVersionText = VersionTextOf(kGenericSimSourceIdentification, "QX1010");
inline constexpr const char* kGenericSimRevisionText = RevisionTextOf(kGenericSimSourceIdentification);
static_assert(header_text::Equal(kGenericSimVersionText, " QX_P_0001_02_genericSim.h $Revision: 5.5.5"));
static_assert(header_text::Length(kGenericSimVersionText) == 43);

inline constexpr char kGenericSimRecordName[] = "GenericSimSharedMemory";

struct GenericSimSharedMemory {
    static constexpr uint32_t kSize = 132464;

    ControlBlock control;
    AircraftStateBlock aircraftState;
    CockpitBlock cockpit;
    EnvironmentBlock environment;
    StartUpBlock startUp;
    Block5 block5;
    Block6 block6;
    A320CockpitBlock a320Cockpit;
};

// Slots of GenericSimSharedMemory.BlockPointers: 0 to 7 the blocks in record order, 8 unused,
// 9 the auxiliary block.
inline constexpr int kBlockPointerUnused = 8;
inline constexpr int kBlockPointerAux = 9;

#define PLANDOR_RECORD_BLOCK_AT(member, Block) \
    static_assert(offsetof(GenericSimSharedMemory, member) == Block::kFirstByte, #Block " is not at its first byte")
PLANDOR_RECORD_BLOCK_AT(control, ControlBlock);
PLANDOR_RECORD_BLOCK_AT(aircraftState, AircraftStateBlock);
PLANDOR_RECORD_BLOCK_AT(cockpit, CockpitBlock);
PLANDOR_RECORD_BLOCK_AT(environment, EnvironmentBlock);
PLANDOR_RECORD_BLOCK_AT(startUp, StartUpBlock);
PLANDOR_RECORD_BLOCK_AT(block5, Block5);
PLANDOR_RECORD_BLOCK_AT(block6, Block6);
PLANDOR_RECORD_BLOCK_AT(a320Cockpit, A320CockpitBlock);
#undef PLANDOR_RECORD_BLOCK_AT
static_assert(sizeof(GenericSimSharedMemory) == GenericSimSharedMemory::kSize);
static_assert(offsetof(GenericSimSharedMemory, control.AuxBlock) == 1096);
static_assert(offsetof(GenericSimSharedMemory, block5.AttachCount) == 119116);
