#pragma once
// The lines of one ini file held in memory, so that a lookup need not read the file again: every
// line exactly as the line-by-line read gives it (cut to 1023 characters, a CRLF end made "\n"),
// the lines that hold "[" (the only ones that can be section lines, and the ones that end a
// section), and for each section looked up the first line of each item name and of each bare
// word under it. The caller decides what a match means; this class only remembers where lines are.
#include "base/files/SettingsFileClass.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

class CIniFileIndex {
public:
    // Bounds of what is held: a file beyond them is not indexed (IsTooLarge).
    static constexpr int64_t kMaxBytes = int64_t{4} * 1024 * 1024;
    static constexpr int32_t kMaxLines = 65536;

    // True when the index was built from the file as it stands now (same size and times).
    bool IsCurrent(const SettingsFileClass& file) const;
    // Reads the file from its start, line by line. A file that cannot be rewound gives no lines.
    void Build(SettingsFileClass& file);
    bool IsTooLarge() const { return tooLarge; }

    // The position among the bracket lines of the first line that holds the text, -1 for none.
    int32_t FindBracketLine(const char* text) const;
    // The first line under the bracket line whose name before "=" (blanks and tabs removed) is
    // the item, or whose whole text without blanks is the word; -1 for none. The search covers
    // the lines up to and including the next line that holds "[".
    int32_t FindItem(int32_t bracket, const char* item);
    int32_t FindWord(int32_t bracket, const char* word);
    // The line as read, newline kept.
    const char* Line(int32_t number) const { return text.data() + starts[static_cast<size_t>(number)]; }

private:
    struct Names {
        std::unordered_map<std::string, int32_t> items;
        std::unordered_map<std::string, int32_t> words;
    };
    const Names& NamesUnder(int32_t bracket);
    void Clear();

    std::vector<char> text;
    std::vector<uint32_t> starts;
    std::vector<int32_t> bracketLines;
    // Built on the first lookup of each section, by bracket position.
    std::unordered_map<int32_t, Names> sections;
    plat::FileStamp stamp{};
    bool built = false;
    bool tooLarge = false;
};
