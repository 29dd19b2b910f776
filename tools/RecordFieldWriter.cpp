/*
 * Turns command-line text into bytes of a record and finds the field those bytes belong to. A
 * caller looks a name up in the field table, falls back to the NAME[i] form, and passes the
 * resulting address and kind to the number writer, which parses, checks the range and only then
 * stores. Refusals come back as message text, with null meaning success. Nothing here checks the
 * address against the record's size, so that is up to the caller.
 */
#include "tools/RecordFieldWriter.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Copying bytes lets the target sit at any offset, aligned or not.
template <class T>
void Store(uint8_t* at, T value)
{
    memcpy(at, &value, sizeof(value));
}

struct IntegerRange {
    long long lo;
    long long hi;
};

// The default case serves I32; WriteRecordNumber has dealt with floating, text and block kinds
// before it asks.
IntegerRange RangeOf(RecordFieldKind kind)
{
    switch (kind) {
    case RecordFieldKind::U8: return {0, UINT8_MAX};
    case RecordFieldKind::I8: return {INT8_MIN, INT8_MAX};
    case RecordFieldKind::U16: return {0, UINT16_MAX};
    case RecordFieldKind::I16: return {INT16_MIN, INT16_MAX};
    case RecordFieldKind::U32: return {0, UINT32_MAX};
    default: return {INT32_MIN, INT32_MAX};
    }
}

} // namespace

bool ParseWholeNumber(const char* text, long long lo, long long hi, long long& value)
{
    // strtoll reports overflow only through errno, so a stale value must be cleared first.
    errno = 0;
    char* end = nullptr;
    value = strtoll(text, &end, 0);
    // The test end != text refuses empty text. The value has been overwritten even when the answer
    // is false.
    return errno == 0 && end != text && *end == '\0' && value >= lo && value <= hi;
}

bool ParseFloating(const char* text, double& value)
{
    errno = 0;
    char* end = nullptr;
    value = strtod(text, &end);
    return errno == 0 && end != text && *end == '\0';
}

const RecordField* FindRecordField(std::span<const RecordField> fields, const char* name)
{
    for (const RecordField& field : fields) {
        if (strcmp(field.name, name) == 0) {
            return &field;
        }
    }
    return nullptr;
}

const char* ResolveRecordElement(std::span<const RecordField> fields, const char* name, RecordField& field)
{
    const char* bracket = strchr(name, '[');
    const size_t length = bracket != nullptr ? static_cast<size_t>(bracket - name) : 0;
    char arrayName[128];
    // A bracket was found, so name is not empty and indexing its last character is valid.
    if (bracket == nullptr || length >= sizeof(arrayName) || name[strlen(name) - 1] != ']') {
        return "no such field";
    }
    memcpy(arrayName, name, length);
    arrayName[length] = '\0';
    const RecordField* array = FindRecordField(fields, arrayName);
    if (array == nullptr || array->count < 2) {
        return "no such array field";
    }
    char index[16];
    // Leaves out the closing bracket: for "X[12]" the rest is "12]", giving 2 digits.
    const size_t digits = strlen(bracket + 1) - 1;
    long long element = 0;
    if (digits == 0 || digits >= sizeof(index)) {
        return "element index out of range";
    }
    memcpy(index, bracket + 1, digits);
    index[digits] = '\0';
    if (!ParseWholeNumber(index, 0, array->count - 1, element)) {
        return "element index out of range";
    }
    // The size covers the whole array: 16 bytes with 4 elements gives 4 each, so element 2 lies 8
    // bytes in. The new field borrows the caller's name pointer, which must outlive it.
    const uint32_t elementSize = array->size / array->count;
    field = RecordField{name, array->offset + static_cast<uint32_t>(element) * elementSize, array->kind, elementSize, 1};
    return nullptr;
}

const char* WriteRecordNumber(uint8_t* at, RecordFieldKind kind, const char* text)
{
    if (kind == RecordFieldKind::F32 || kind == RecordFieldKind::F64) {
        double value = 0;
        // The finite test lets "inf" and "nan" through to f32, while 1e39 is refused before the
        // narrowing cast.
        if (!ParseFloating(text, value) ||
            (kind == RecordFieldKind::F32 && std::isfinite(value) && std::fabs(value) > 3.4028234663852886e38)) {
            return kind == RecordFieldKind::F32 ? "needs a number in the f32 range" : "needs a number";
        }
        if (kind == RecordFieldKind::F32) {
            Store(at, static_cast<float>(value));
        } else {
            Store(at, value);
        }
        return nullptr;
    }
    if (kind == RecordFieldKind::Text || kind == RecordFieldKind::Bytes) {
        return "not a number field";
    }
    const IntegerRange range = RangeOf(kind);
    long long value = 0;
    if (!ParseWholeNumber(text, range.lo, range.hi, value)) {
        // The message outlives the call because it is static; the next refusal overwrites it.
        static char reason[96];
        snprintf(reason, sizeof(reason), "needs a whole number from %lld to %lld", range.lo, range.hi);
        return reason;
    }
    switch (kind) {
    case RecordFieldKind::U8: Store(at, static_cast<uint8_t>(value)); break;
    case RecordFieldKind::I8: Store(at, static_cast<int8_t>(value)); break;
    case RecordFieldKind::U16: Store(at, static_cast<uint16_t>(value)); break;
    case RecordFieldKind::I16: Store(at, static_cast<int16_t>(value)); break;
    case RecordFieldKind::U32: Store(at, static_cast<uint32_t>(value)); break;
    default: Store(at, static_cast<int32_t>(value)); break;
    }
    return nullptr;
}
