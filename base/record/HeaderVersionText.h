#pragma once
// The two texts a record header derives from its source-identification string
// ("%Z% <component> <part code> <file>.h $Revision: <n>"): the version text, which the creator of a
// record writes at offset 0 and every later program compares, and the revision text. Both are
// computed at compile time and point into the string itself, so they are terminated.
#include <cstddef>

namespace header_text {

constexpr size_t Length(const char* text)
{
    size_t n = 0;
    while (text[n] != '\0') {
        ++n;
    }
    return n;
}

// Index of the first occurrence of part in text, or Length(text) when there is none.
constexpr size_t Find(const char* text, const char* part)
{
    const size_t textLength = Length(text);
    const size_t partLength = Length(part);
    for (size_t i = 0; i + partLength <= textLength; ++i) {
        size_t k = 0;
        while (k < partLength && text[i + k] == part[k]) {
            ++k;
        }
        if (k == partLength) {
            return i;
        }
    }
    return textLength;
}

constexpr bool Equal(const char* a, const char* b)
{
    size_t i = 0;
    while (a[i] != '\0' && a[i] == b[i]) {
        ++i;
    }
    return a[i] == b[i];
}

inline constexpr char kRevisionMarker[] = ".h $Re";

} // namespace header_text

// The text after the part code; the part code itself when the string does not hold it.
constexpr const char* VersionTextOf(const char* sourceIdentification, const char* partCode)
{
    const size_t at = header_text::Find(sourceIdentification, partCode);
    if (at == header_text::Length(sourceIdentification)) {
        return partCode;
    }
    return sourceIdentification + at + header_text::Length(partCode);
}

// The text after the first ".h " (the revision part); ".h $Re" itself when the string has none.
constexpr const char* RevisionTextOf(const char* sourceIdentification)
{
    const size_t at = header_text::Find(sourceIdentification, header_text::kRevisionMarker);
    if (at == header_text::Length(sourceIdentification)) {
        return header_text::kRevisionMarker;
    }
    return sourceIdentification + at + 3;
}
