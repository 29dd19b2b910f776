#pragma once
// A fuzz input as the navigation-data readers hand a line to their parsers: at most 255
// characters, ended at the first newline, always terminated.
#include "FuzzFolder.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

class NavDataLine {
public:
    NavDataLine(const uint8_t* data, size_t size)
    {
        size_t length = size < sizeof(text) - 1 ? size : sizeof(text) - 1;
        const void* newline = memchr(data, '\n', length);
        if (newline != nullptr) {
            length = static_cast<size_t>(static_cast<const uint8_t*>(newline) - data);
        }
        memcpy(text, data, length);
        text[length] = '\0';
    }
    char* Text() { return text; }

    // A parsed text field must end inside its array.
    template <size_t N>
    static void CheckTerminated(const char (&field)[N])
    {
        FuzzFolder::Require(memchr(field, '\0', N) != nullptr);
    }

private:
    char text[256];
};
