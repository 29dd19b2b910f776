#pragma once
// A temporary folder for one test, removed with everything in it when the test ends.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

class TempFolder {
public:
    TempFolder()
    {
        char pattern[] = "/tmp/plandor-test-XXXXXX";
        const char* made = mkdtemp(pattern);
        // Without a folder of its own a test has nowhere safe to write, and removing a shared
        // folder at its end would take other programs' files with it.
        if (made == nullptr)
            throw std::runtime_error("cannot make a temporary folder under /tmp");
        root = made;
    }
    ~TempFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string Path(const std::string& name) const { return root + "/" + name; }

    // Writes content as it stands (no newline translation) and returns the path.
    std::string Write(const std::string& name, const std::string& content) const
    {
        const std::string path = Path(name);
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }

    const std::string& Root() const { return root; }

private:
    std::string root;
};
