#pragma once
// The entries of one folder, handed out one at a time the way a file finder does: "." and ".."
// are left out, every other entry comes with its real name and whether it is a folder. The
// folder name goes through ResolvePath, so backslashes and names in another case work. The order
// is the file system's; callers that need an order sort what they keep.
#include <cstddef>

namespace plat {

class FolderSearch {
public:
    FolderSearch() = default;
    ~FolderSearch();
    FolderSearch(const FolderSearch&) = delete;
    FolderSearch& operator=(const FolderSearch&) = delete;

    // Starts a search of the folder, ending one this object had open. False when the folder
    // cannot be opened (empty name, missing, not a folder, no permission).
    bool Open(const char* folder);

    // The next entry: its name into name (size bytes) and whether it is a folder (a link counts
    // as what it points to). An entry whose name does not fit is passed over, never cut, since a
    // cut name would name another file. False at the end or when no search is open.
    bool Next(char* name, size_t size, bool& isFolder);

    void Close();

private:
    void* folder = nullptr; // DIR*
};

} // namespace plat
