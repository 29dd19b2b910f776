#pragma once
// One text file opened in one of four modes and worked line by line: the file under the ini
// reader, and the file of the cockpit-state, snapshot, flight-plan and report writers. Lines read
// from files written with CRLF line ends come back with a plain "\n".
#include "base/text/QX_ErrorReport.h"
#include "platform/Paths.h"

#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

class SettingsFileClass : public QX_ErrorReport {
public:
    // Open modes: 0 read ("r"), 1 write, emptying the file ("w"), 2 read and write an existing
    // file ("r+"), 3 append ("a").
    static constexpr int32_t kRead = 0;
    static constexpr int32_t kWrite = 1;
    static constexpr int32_t kReadWrite = 2;
    static constexpr int32_t kAppend = 3;

    static constexpr int32_t kNameSize = 1024;
    static constexpr int32_t kLineSize = 1024;
    static constexpr int32_t kReadBufferSize = 5120;

    // Marks the read that goes straight into the caller's array (see ReadFromSettingsFile).
    struct Direct {};
    static constexpr Direct kDirect{};

    SettingsFileClass();
    // An empty name or a mode outside 0 to 3 leaves the object closed without an error text; a
    // failed open leaves it closed with the open operation, the system's reason and the name.
    SettingsFileClass(const char* fileName, int32_t mode);
    SettingsFileClass(const std::string& fileName, int32_t mode);
    ~SettingsFileClass();
    SettingsFileClass(const SettingsFileClass&) = delete;
    SettingsFileClass& operator=(const SettingsFileClass&) = delete;

    bool IsOpen() const { return file != nullptr; }
    bool IsFileOpen() const { return IsOpen(); }

    // The next line (at most 5119 characters, newline kept when it fits), copied into destination
    // cut to size - 1 characters; the rest of a longer line is dropped. On failure the destination
    // becomes empty.
    bool ReadFromSettingsFile(char* destination, int32_t size);
    // The same read straight into the destination, at most n - 1 characters: the rest of a longer
    // line is left for the next read. The destination is unchanged on failure.
    bool ReadFromSettingsFile(char* destination, int32_t n, Direct);
    // Straight into an array of at least 1024 bytes, at most 1023 characters.
    template <size_t N>
    bool ReadFromSettingsFile(char (&destination)[N])
    {
        static_assert(N >= kLineSize, "the line reader fills 1024 bytes");
        return ReadFromSettingsFile(destination, kLineSize, kDirect);
    }
    // At most 1023 characters; the string is unchanged on failure.
    bool ReadFromSettingsFile(std::string& destination);

    bool WriteToSettingsFile(const char* text);
    bool WriteLineToSettingsFile(const char* text);
    bool WriteLineToSettingsFile(const std::string& text);
    // printf-style; the result is cut to its first 1024 characters and written as one line.
    bool PrintToSettingsFile(const char* format, ...) __attribute__((format(printf, 2, 3)));

    // Key-value lines: the name, " = " and the value.
    bool WriteBoolEntry(const char* name, bool flag);
    bool WriteIntEntry(const char* name, int32_t value);
    bool WriteDoubleEntry(const char* name, double value);

    bool Rewind();
    void Flush();
    // The open file's size and times, to tell whether it changed; not known for a closed file.
    plat::FileStamp GetFileStamp() const;
    const char* GetFileName();
    // True when the file is closed with every write in it, or was not open; false, with the
    // system's reason, when the text still buffered could not be written (a full disk).
    bool CloseSettingsFile();

    static void RegisterRevision();

private:
    void Open(const char* name, int32_t mode);
    bool ReadLine(char* destination, int32_t n);
    void Format(const char* format, va_list args);
    bool WriteFormatted(const char* format, ...) __attribute__((format(printf, 2, 3)));

    char nameCopy[kNameSize];
    // One more than the 1024 characters a formatted line is cut to, for its terminator.
    char writeBuffer[kLineSize + 1];
    char readBuffer[kReadBufferSize];
    // Open while not null.
    FILE* file;
    bool lastWasWrite;
    char fileName[kNameSize];
    char stringBuffer[kLineSize];
};
