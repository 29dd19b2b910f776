// Hostile host values drawn through every tape: nothing may crash or misbehave (the sanitizer
// build runs these too).
#include "PfdTapes.h"

#include "base/record/DisplayBlocks.h"
#include "platform/Bitmap.h"
#include "platform/RecordingDc.h"
#include "platform/qt/MemoryDc.h"
#include "scenario/ScenarioRecord.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

namespace {

constexpr uint32_t kFloats[] = {32, 40, 48, 64, 72, 80, 88, 96, 100, 104, 124, 128, 148, 236, 240, 244, 248};
constexpr uint32_t kFlags[] = {177, 178, 181, 193, 200, 208, 209, 213, 216};
constexpr uint32_t kWords[] = {164, 196, 198, 202, 206, 210, 214};

// Every float of the block at the value, every status valid (0), every flag set and the words at
// their largest.
void Fill(PfdDataBlock& block, float value, bool onGround)
{
    uint8_t* bytes = reinterpret_cast<uint8_t*>(&block);
    memset(bytes, 0, sizeof(block));
    for (uint32_t at : kFloats) {
        memcpy(bytes + at, &value, sizeof(value));
    }
    for (uint32_t at : kFlags) {
        bytes[at] = 1;
    }
    for (uint32_t at : kWords) {
        const uint16_t word = 0xFFFF;
        memcpy(bytes + at, &word, sizeof(word));
    }
    bytes[179] = onGround ? 1 : 0;
    // A barometric text without a terminator.
    memcpy(bytes + 172, "12345", 5);
}

struct Hostile {
    const char* name;
    float value;
};

const Hostile kValues[] = {
    {"NaN", std::numeric_limits<float>::quiet_NaN()},
    {"+inf", std::numeric_limits<float>::infinity()},
    {"-inf", -std::numeric_limits<float>::infinity()},
    {"1e30", 1.0e30f},
    {"-1e30", -1.0e30f},
    {"max", std::numeric_limits<float>::max()},
    {"denormal", std::numeric_limits<float>::denorm_min()},
};

void DrawAll(PfdTapes& pfd, const PfdDataBlock& block, int draws)
{
    for (int i = 0; i < draws; ++i) {
        pfd.Draw(block);
    }
}

class HostileRecord : public ::testing::Test {
protected:
    HostileRecord() { BaseDisplay::ResetRotatedFonts(); }
    ~HostileRecord() override
    {
        BaseDisplay::ResetRotatedFonts();
        BitmapResources::Reset();
    }
    ScenarioRecord record;
};

TEST_F(HostileRecord, EveryTapeDrawsHostileValuesOnTheRecordingContext)
{
    plat::RecordingDc dc(370, 370);
    BaseDisplay display;
    display.SetDC(&dc);
    PfdTapes pfd(display, true);
    for (const Hostile& h : kValues) {
        for (bool ground : {false, true}) {
            Fill(record.Pfd(0), h.value, ground);
            // Long enough for the airborne timer to reach every marker and strip set.
            DrawAll(pfd, record.Pfd(0), 310);
            dc.Clear();
        }
    }
    // Every byte 0xFF: NaN floats and failed statuses.
    memset(static_cast<void*>(&record.Pfd(0)), 0xFF, sizeof(PfdDataBlock));
    DrawAll(pfd, record.Pfd(0), 20);
    SUCCEED();
}

TEST_F(HostileRecord, EveryTapeDrawsHostileValuesOnTheQtContext)
{
    plat::Bitmap picture;
    ASSERT_TRUE(picture.Create(370, 370));
    std::unique_ptr<plat::Dc> dc = plat::CreateMemoryDc(picture);
    BaseDisplay display;
    display.SetDC(dc.get());
    PfdTapes pfd(display, true);
    for (const Hostile& h : kValues) {
        Fill(record.Pfd(0), h.value, false);
        DrawAll(pfd, record.Pfd(0), 3);
        // Amber and back with hostile minimum altitudes.
        record.Pfd(0).MinimumAltitude = 100.0f;
        record.Pfd(0).Altitude = 0.0f;
        DrawAll(pfd, record.Pfd(0), 2);
    }
    memset(static_cast<void*>(&record.Pfd(0)), 0xFF, sizeof(PfdDataBlock));
    DrawAll(pfd, record.Pfd(0), 3);
    SUCCEED();
}

} // namespace
