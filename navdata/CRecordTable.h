#pragma once
// The fixed-capacity table under each navigation database. A full table keeps its first
// Capacity records; every further record is dropped and counted, so no record already stored is
// ever overwritten.
#include <cstdint>
#include <cstring>
#include <type_traits>

template <typename Record, int32_t Capacity>
class CRecordTable {
    static_assert(std::is_trivially_copyable_v<Record>, "records are copied as bytes");

public:
    static constexpr int32_t kCapacity = Capacity;

    // Stores the record in the next slot; false (and one more dropped record) when full.
    bool Append(const Record& record)
    {
        if (count >= Capacity) {
            ++dropped;
            return false;
        }
        records[count++] = record;
        return true;
    }

    bool IsStored(int32_t index) const { return index >= 0 && index < count; }
    const Record& At(int32_t index) const { return records[index]; }
    Record& At(int32_t index) { return records[index]; }
    const Record* Data() const { return records; }

    int32_t GetCount() const { return count; }
    bool IsFull() const { return count >= Capacity; }
    int32_t GetDropped() const { return dropped; }

    // Copies the first bytes of the table (all slots, empty ones zero); a negative count or a
    // null destination copies nothing.
    void CopyBytes(void* destination, int64_t byteCount) const
    {
        if (destination == nullptr || byteCount <= 0) {
            return;
        }
        const auto whole = static_cast<int64_t>(sizeof(records));
        memcpy(destination, records, static_cast<size_t>(byteCount < whole ? byteCount : whole));
    }

    // Empties the table: the slots in use are zeroed (the others never left zero).
    void Clear()
    {
        memset(static_cast<void*>(records), 0, sizeof(Record) * static_cast<size_t>(count));
        count = 0;
        dropped = 0;
    }

private:
    Record records[Capacity] = {};
    int32_t count = 0;
    int32_t dropped = 0;
};
