#pragma once
// Bounded text helpers: every copy into a fixed array goes through these with the array's size,
// so texts are cut, never overrun.
#include <cstdarg>
#include <cstdint>

// Copies at most size - 1 characters and zero-fills the rest of the size bytes. Null for a missing
// argument or a negative size; size 0 writes nothing.
char* SafeCopy(char* destination, const char* source, int32_t size);

// Formats into size bytes (all zero-filled first). Returns the length when it fits, size when the
// text had exactly size characters, -1 when it was longer; the text is then cut to size - 1.
int SafeSprintf(char* destination, int32_t size, const char* format, ...) __attribute__((format(printf, 3, 4)));
int SafeVsprintf(char* destination, int32_t size, const char* format, va_list args);

// Splits text in place at any character of separators; runs count as one. Stores at most
// capacity - 1 token starts and a null after the last. Returns the count; a text without tokens
// gives 1 with a null first entry, a missing text 0.
int Tokenise(char* text, const char* separators, char** array, int capacity);

// Registers the "Text Functions " group once per process.
void RegisterTextFunctions();
