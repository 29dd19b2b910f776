#pragma once
// A zeroed heap record with typed pokes of the banner fields, as the main program writes them.
#include "base/record/GenericSimSharedMemory.h"
#include "base/text/TextFunctions.h"

#include <array>
#include <cstring>
#include <memory>

class BannerRecord {
public:
    using Bytes = std::array<uint8_t, GenericSimSharedMemory::kSize>;

    BannerRecord() : record(std::make_unique<GenericSimSharedMemory>()) { memset(record.get(), 0, sizeof(*record)); }

    GenericSimSharedMemory* Get() { return record.get(); }

    void SetItem(const char* text) { SafeCopy(Block().BannerItemText, text, sizeof(Block().BannerItemText)); }
    void SetMessage(const char* text) { SafeCopy(Block().BannerMessageText, text, sizeof(Block().BannerMessageText)); }
    void SetPercent(int32_t percent) { Block().BannerPercent = percent; }
    void SetFlags(uint8_t done, uint8_t warning, uint8_t error)
    {
        Block().BannerDone = done;
        Block().BannerWarning = warning;
        Block().BannerError = error;
    }
    void SetWarning(uint8_t warning) { Block().BannerWarning = warning; }
    // What a host that ignores the terminator could leave: the whole field in text.
    void FillItemWithoutTerminator(char c) { memset(Block().BannerItemText, c, sizeof(Block().BannerItemText)); }
    void FillMessageWithoutTerminator(char c) { memset(Block().BannerMessageText, c, sizeof(Block().BannerMessageText)); }

    Bytes Snapshot() const
    {
        Bytes bytes;
        memcpy(bytes.data(), record.get(), bytes.size());
        return bytes;
    }

private:
    ControlBlock& Block() { return record->control; }
    std::unique_ptr<GenericSimSharedMemory> record;
};
