#pragma once
// One data file written with its first line; Close tells whether every write reached the file.
#include <cstdio>
#include <string>

namespace synthetic {

class FileWriter {
public:
    FileWriter(const std::string& path, const char* header) : file(fopen(path.c_str(), "w"))
    {
        if (file != nullptr) {
            fprintf(file, "%s\n", header);
        }
    }
    ~FileWriter() { Close(); }
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;
    FILE* Get() const { return file; }
    // Closes the file; false when it never opened or a write or the close failed (a full disk).
    bool Close()
    {
        if (file == nullptr) {
            return false;
        }
        const bool written = ferror(file) == 0;
        const bool closed = fclose(file) == 0;
        file = nullptr;
        return written && closed;
    }

private:
    FILE* file;
};

} // namespace synthetic
