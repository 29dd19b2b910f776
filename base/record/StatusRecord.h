#pragma once
// The left column of the STATUS page (SD page 19) as the host sends it in the page-data block
// (kind word 1): the cancelled cautions as texts and the codes of the limitation, procedure and
// information tables, with the line masks and the approach and law lines. The page copies the 208
// bytes and draws from its copy.
#include <cstddef>
#include <cstdint>

struct StatusRecord {
    static constexpr int kCautions = 5;
    static constexpr int kCautionSize = 24;
    static constexpr int kProcedureMaskSize = 12;
    static constexpr int kInformationMaskSize = 5;
    static constexpr size_t kSize = 208;

    char Cautions[kCautions][kCautionSize]; // an empty first text: no cancelled caution
    int32_t LimitationCode;
    int32_t ProcedureCode;
    int32_t InformationCode;
    uint8_t reserved132[4];
    uint32_t ApproachCapability; // 1 CAT 1, 2 CAT 2, 3 CAT 3 SINGLE; any other none
    int32_t MaskCode;            // the procedure code the procedure mask belongs to
    uint8_t MaskValid;
    uint8_t ProcedureMask[kProcedureMaskSize];
    uint8_t reserved157[3];
    uint8_t AlternateLaw;
    uint8_t ProtectionsLost;
    uint8_t InformationMask[kInformationMaskSize];
    uint8_t reserved167[41];
};
static_assert(sizeof(StatusRecord) == StatusRecord::kSize);
static_assert(offsetof(StatusRecord, LimitationCode) == 120);
static_assert(offsetof(StatusRecord, ProcedureCode) == 124);
static_assert(offsetof(StatusRecord, InformationCode) == 128);
static_assert(offsetof(StatusRecord, ApproachCapability) == 136);
static_assert(offsetof(StatusRecord, MaskCode) == 140);
static_assert(offsetof(StatusRecord, MaskValid) == 144);
static_assert(offsetof(StatusRecord, ProcedureMask) == 145);
static_assert(offsetof(StatusRecord, AlternateLaw) == 160);
static_assert(offsetof(StatusRecord, ProtectionsLost) == 161);
static_assert(offsetof(StatusRecord, InformationMask) == 162);
