#pragma once
// The line reader of the navigation data files. A database reader opens its file through one
// object, reads it to the end and lets the object go, which closes the file. Each object holds
// its own file: two readers used one after the other each close their own file, and one reader
// never closes another's. Lines read from files written with CRLF line ends come back with a
// plain "\n".
#include "base/text/QX_ErrorReport.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

class InputFileClass : public QX_ErrorReport {
public:
    static constexpr int32_t kNameSize = 1024;
    static constexpr int32_t kLineSize = 1024;

    InputFileClass();
    // Opens the named file at once (an empty name opens nothing).
    explicit InputFileClass(const char* fileName);
    explicit InputFileClass(const std::string& fileName);
    ~InputFileClass();
    InputFileClass(const InputFileClass&) = delete;
    InputFileClass& operator=(const InputFileClass&) = delete;

    // Opens the file for reading, replacing a file this object had open.
    bool OpenInputFile(const char* fileName);
    bool OpenInputFile(const std::string& fileName);
    // Opens the name stored last.
    bool OpenInputFile();

    // The next line, at most 1023 characters, newline kept when it fits. False at the end of the
    // file, where the destination keeps its previous contents.
    template <size_t N>
    bool ReadFromInputFile(char (&destination)[N])
    {
        static_assert(N >= kLineSize, "the line reader fills 1024 bytes");
        return ReadLine(destination);
    }
    bool ReadFromInputFile(std::string& destination);

    // Every read up to and including the one that finds the end: a file of N lines gives N + 1.
    // Leaves the file at its start.
    int32_t GetNumberOfLines();
    bool Rewind();
    // True unless the last open failed.
    bool IsValid() const { return !openFailed; }
    const char* GetFileName();
    void CloseFile();
    void CloseInputFile();

    static void RegisterRevision();

private:
    bool ReadLine(char* destination);
    void StoreName(const char* name);

    char nameCopy[kNameSize];
    char fileName[kNameSize];
    char lineBuffer[kLineSize];
    bool openFailed;
    FILE* file;
};
