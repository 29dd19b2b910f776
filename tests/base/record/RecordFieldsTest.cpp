// The field lists gathered from the record headers' offset checks.
#include "base/record/RecordFields.h"

#include <gtest/gtest.h>

#include <cstring>
#include <span>
#include <string>

namespace {

const RecordField* Find(std::span<const RecordField> fields, const char* name)
{
    for (const RecordField& field : fields) {
        if (strcmp(field.name, name) == 0) {
            return &field;
        }
    }
    return nullptr;
}

struct Expected {
    const char* name;
    uint32_t offset;
    RecordFieldKind kind;
    uint32_t size;
    uint32_t count;
};

TEST(RecordFields, TypesAndOffsetsComeFromTheDeclarations)
{
    using K = RecordFieldKind;
    const Expected generic[] = {
        {"VersionString", 0, K::Text, 64, 1},
        {"FrameCounter", 2068, K::U32, 4, 1},
        {"PanelRefreshRequest", 2075, K::U8, 1, 1},
        {"FontSizes", 3728, K::I32, 28, 7},
        {"BannerPercent", 4888, K::I32, 4, 1},
        {"OptPitchSens", 77032, K::F64, 8, 1},
        {"OptCallOuts", 77200, K::U8, 11, 11},
        {"InitMessages[40]", 77904 + 624 * 40, K::Bytes, 624, 1},
        {"EfisDmcOutputs[1].TransferFlag", 75919, K::U8, 1, 1},
        {"AttachCount", 119116, K::U32, 4, 1},
    };
    for (const Expected& e : generic) {
        const RecordField* field = Find(kGenericSimFields, e.name);
        ASSERT_NE(field, nullptr) << e.name;
        EXPECT_EQ(field->offset, e.offset) << e.name;
        EXPECT_EQ(field->kind, e.kind) << e.name;
        EXPECT_EQ(field->size, e.size) << e.name;
        EXPECT_EQ(field->count, e.count) << e.name;
    }
    const RecordField* counter = Find(kTrnFields, "AttachCount");
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->offset, 692656u);
    EXPECT_EQ(Find(kTrnFields, "FrameCounter"), nullptr);
    EXPECT_EQ(Find(kTrnFields, "TerrainGrid")->size, 150u * 150u * 24u);
}

// Every field lies inside its record, in offset order, and no name is listed twice.
template <size_t N>
void ExpectWellFormed(const std::array<RecordField, N>& fields, uint32_t recordSize)
{
    for (size_t i = 0; i < N; ++i) {
        EXPECT_LE(uint64_t{fields[i].offset} + fields[i].size, recordSize) << fields[i].name;
        if (i > 0) {
            EXPECT_LE(fields[i - 1].offset, fields[i].offset) << fields[i].name;
        }
        for (size_t j = i + 1; j < N; ++j) {
            EXPECT_NE(std::string(fields[i].name), fields[j].name);
        }
    }
}

TEST(RecordFields, ListsLieInsideTheirRecords)
{
    ExpectWellFormed(kGenericSimFields, GenericSimSharedMemory::kSize);
    ExpectWellFormed(kTrnFields, TrnShmSpace::kSize);
}

} // namespace
