#pragma once
// File names as the data files and ini files write them: backslashes as separators and names in
// any case. Every file open goes through ResolvePath so those names work on a case-sensitive
// file system.
#include <cstddef>
#include <cstdint>
#include <cstdio>

namespace plat {

// Writes into out (size bytes) the path with every '\' turned into '/'. When that exact path does
// not exist, each component is looked up without regard to case in its parent folder; a component
// that matches nothing is kept as written, and so is everything after it. Returns false (out
// empty) when the result does not fit.
bool ResolvePath(const char* path, char* out, size_t size);

// fopen through ResolvePath; nullptr (errno set) when the path does not fit or the open fails.
FILE* OpenFile(const char* path, const char* mode);

// True when the resolved path names an existing file or folder.
bool PathExists(const char* path);

// The folder of the running program without a trailing '/', from /proc/self/exe. False when it
// cannot be read or does not fit.
bool GetProgramFolder(char* out, size_t size);

// The current working folder into out (size bytes); false (out empty) when it does not fit.
bool GetCurrentFolder(char* out, size_t size);

// True when the resolved path names an existing folder.
bool IsFolder(const char* path);

// Makes the folder the working folder; false with errno set when it cannot be entered.
bool ChangeFolder(const char* folder);

// Drops a '\r' that stands before the final '\n' (or at the end) of a line read from a file
// written with CRLF line ends. Returns the line.
char* StripCarriageReturn(char* line);

// What tells one state of an open file from another, as the system reports it: the size and the
// last modification and status-change times (ns). Not known for a null file or a failed query.
struct FileStamp {
    int64_t Size;
    int64_t ModifiedNs;
    int64_t ChangedNs;
    bool Known;
    bool operator==(const FileStamp&) const = default;
};
FileStamp GetFileStamp(FILE* file);

} // namespace plat
