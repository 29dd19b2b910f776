/*
 * Builds a folder path from a prefix and the steady clock's tick count, creates the folder on
 * construction and deletes it on destruction, so a path handed out is good only while the object
 * lives.
 */
#pragma once
// A fresh folder under the system's temporary folder for one run, removed with its contents.
#include <chrono>
#include <filesystem>
#include <string>

namespace synthetic {

class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& prefix)
    {
        const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
        folder = (std::filesystem::temp_directory_path() / (prefix + std::to_string(stamp))).string();
        std::error_code ignored;
        std::filesystem::create_directories(folder, ignored);
    }
    ~ScratchFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    // A copy would hold the same path, and whichever object died first would delete the folder
    // under the other.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::string Path(const char* name) const { return folder + "/" + name; }
    const std::string& Get() const { return folder; }

private:
    std::string folder;
};

} // namespace synthetic
