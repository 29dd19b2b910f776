#pragma once
// One scratch file per fuzzing process for the targets that read their input from a file,
// removed when the process ends.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

inline const std::string& FuzzFile(const char* prefix)
{
    struct ScratchFile {
        std::string path;
        ~ScratchFile() { std::remove(path.c_str()); }
    };
    static const ScratchFile file{
        (std::filesystem::temp_directory_path() / (prefix + std::to_string(std::random_device{}()) + ".ini")).string()};
    return file.path;
}

// Writes the input into the scratch file; false when it cannot be written.
inline bool WriteFuzzFile(const std::string& path, const uint8_t* data, size_t size)
{
    FILE* out = fopen(path.c_str(), "wb");
    if (out == nullptr) {
        return false;
    }
    fwrite(data, 1, size, out);
    fclose(out);
    return true;
}
