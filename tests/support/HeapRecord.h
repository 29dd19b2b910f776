#pragma once
// A zeroed shared record on the heap (GenericSimSharedMemory or TrnShmSpace), as a host that has
// just created it leaves it: the one fixture for tests that hand a record to the code under test.
// Write and read it through its typed fields (heap->control.FrameCounter = 3), its text fields
// (SetText, TextOf), or by the absolute byte offsets a host uses (Poke, At, PokeText, Text).
#include "base/record/GenericSimSharedMemory.h"
#include "base/record/TrnShmSpace.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

template <typename Record>
class HeapRecord {
public:
    // Value-initialised: every byte is zero.
    HeapRecord() : record(std::make_unique<Record>()) {}

    Record* Get() { return record.get(); }
    const Record* Get() const { return record.get(); }
    Record* operator->() { return record.get(); }
    const Record* operator->() const { return record.get(); }
    uint8_t* Bytes() { return reinterpret_cast<uint8_t*>(record.get()); }
    const uint8_t* Bytes() const { return reinterpret_cast<const uint8_t*>(record.get()); }

    // Typed text fields: the text cut to the field with its terminator; the whole field filled
    // with one character and no terminator (what a careless host leaves); the text up to its
    // terminator or the field's end.
    template <size_t N>
    static void SetText(char (&field)[N], const char* text)
    {
        const size_t length = strnlen(text, N - 1);
        memcpy(field, text, length);
        field[length] = '\0';
    }
    template <size_t N>
    static void FillText(char (&field)[N], char c)
    {
        memset(field, c, N);
    }
    template <size_t N>
    static std::string TextOf(const char (&field)[N])
    {
        return std::string(field, strnlen(field, N));
    }

    // By absolute byte offset, as the host sees the record.
    template <typename T>
    T At(uint32_t offset) const
    {
        Require(offset, sizeof(T));
        T value;
        memcpy(&value, Bytes() + offset, sizeof(T));
        return value;
    }
    template <typename T>
    void Poke(uint32_t offset, T value)
    {
        Require(offset, sizeof(T));
        memcpy(Bytes() + offset, &value, sizeof(T));
    }
    // The text at the offset up to its terminator or size bytes.
    std::string Text(uint32_t offset, size_t size) const
    {
        Require(offset, size);
        const char* start = reinterpret_cast<const char*>(Bytes() + offset);
        return std::string(start, strnlen(start, size));
    }
    // The text and its terminator at the offset.
    void PokeText(uint32_t offset, const std::string& text)
    {
        Require(offset, text.size() + 1);
        memcpy(Bytes() + offset, text.c_str(), text.size() + 1);
    }

    // Every byte, to compare before and after.
    std::vector<uint8_t> Snapshot() const { return std::vector<uint8_t>(Bytes(), Bytes() + sizeof(Record)); }

private:
    // An offset outside the record is a fault of the test itself: stop with its figures.
    static void Require(uint32_t offset, size_t size)
    {
        if (offset > sizeof(Record) || size > sizeof(Record) - offset) {
            fprintf(stderr, "HeapRecord: %zu bytes at %u lie outside the %zu-byte record\n", size, offset,
                    sizeof(Record));
            abort();
        }
    }

    std::unique_ptr<Record> record;
};

using HeapSimRecord = HeapRecord<GenericSimSharedMemory>;
using HeapTerrainRecord = HeapRecord<TrnShmSpace>;
