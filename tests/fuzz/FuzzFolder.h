#pragma once
// A fuzz input as a data file for the readers that open their file by path: written whole into
// one file of a folder of this process under the system's temporary folder, removed at exit.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

class FuzzFolder {
public:
    FuzzFolder()
    {
        std::random_device seed;
        folder = (std::filesystem::temp_directory_path() / ("plandor-fuzz-" + std::to_string(seed()))).string();
        std::filesystem::create_directories(folder);
    }
    ~FuzzFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    FuzzFolder(const FuzzFolder&) = delete;
    FuzzFolder& operator=(const FuzzFolder&) = delete;

    // Empties the folder and writes one file of it; returns its path.
    std::string Write(const std::string& name, const std::string& head, const uint8_t* data, size_t size) const
    {
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator(folder, ignored)) {
            std::filesystem::remove_all(entry.path(), ignored);
        }
        const std::string path = folder + "/" + name;
        std::ofstream out(path, std::ios::binary);
        out << head;
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        return path;
    }

    const std::string& Get() const { return folder; }

    static FuzzFolder& Instance()
    {
        static FuzzFolder instance;
        return instance;
    }

    // Stops the run on a broken promise (asserts are compiled out of this build).
    static void Require(bool holds)
    {
        if (!holds) {
            abort();
        }
    }

private:
    std::string folder;
};
