/*
 * Copies, formats and splits C strings inside buffers whose size the caller passes. SafeSprintf
 * only packs its arguments and hands them to SafeVsprintf, so both formatting forms keep the same
 * limits and results. The results live in the caller's buffers, and Tokenise hands out pointers
 * into the text it was given.
 */
#include "base/TextFunctions.h"

#include "base/ConfigControl.h"

#include <cstdio>
#include <cstring>

namespace {
const char* const kRevisions[] = {
    "%Z% TextFunctions QX3102:01 TextFunctions.h $Revision: 1.10 $",
    "%Z% TextFunctions QX3102:02 TextFunctions.cpp $Revision: 1.10 $",
};
CRevisionGroup g_revisions("Text Functions ", kRevisions);
} // namespace

void RegisterTextFunctions()
{
    g_revisions.Register();
}

char* SafeCopy(char* destination, const char* source, int32_t size)
{
    if (destination == nullptr || source == nullptr || size < 0) {
        return nullptr;
    }
    if (size == 0) {
        return destination;
    }
    strncpy(destination, source, static_cast<size_t>(size));
    // strncpy writes no terminator when the source has size or more characters, so the last byte
    // is set here.
    destination[size - 1] = '\0';
    return destination;
}

int SafeVsprintf(char* destination, int32_t size, const char* format, va_list args)
{
    if (destination == nullptr || size < 1) {
        return 0;
    }
    memset(destination, 0, static_cast<size_t>(size));
    const int length = vsnprintf(destination, static_cast<size_t>(size), format, args);
    if (length < 0) {
        destination[0] = '\0';
        return -1;
    }
    if (length < size) {
        return length;
    }
    // vsnprintf returns the length the whole text needed. With size 8, a text of 8 characters
    // returns 8 and one of 9 returns -1; both leave 7 characters in the buffer.
    return length == size ? size : -1;
}

int SafeSprintf(char* destination, int32_t size, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const int result = SafeVsprintf(destination, size, format, args);
    va_end(args);
    return result;
}

int Tokenise(char* text, const char* separators, char** array, int capacity)
{
    if (text == nullptr || array == nullptr || capacity < 1) {
        return 0;
    }
    int count = 0;
    char* cursor = text;
    // One entry is held back for the closing null: capacity 4 stores at most 3 tokens.
    while (*cursor != '\0' && count < capacity - 1) {
        cursor += strspn(cursor, separators);
        if (*cursor == '\0') {
            break;
        }
        array[count++] = cursor;
        cursor += strcspn(cursor, separators);
        if (*cursor != '\0') {
            *cursor++ = '\0';
        }
    }
    array[count] = nullptr;
    return count == 0 ? 1 : count;
}
