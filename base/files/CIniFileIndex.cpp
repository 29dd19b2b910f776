/*
 * Holds a settings file as one run of terminated lines and answers searches by line number. Build
 * fills the text, the line starts and the list of lines with a bracket; FindBracketLine gives a
 * position in that list, which FindItem and FindWord take to search the lines below it. Positions
 * and line numbers hold only until the next Build.
 */
#include "base/files/CIniFileIndex.h"

#include "base/text/TextFunctions.h"

#include <cstring>

bool CIniFileIndex::IsCurrent(const SettingsFileClass& file) const
{
    // A file whose state cannot be had is read again for every lookup.
    return built && stamp.Known && file.GetFileStamp() == stamp;
}

void CIniFileIndex::Clear()
{
    text.clear();
    starts.clear();
    bracketLines.clear();
    sections.clear();
    tooLarge = false;
}

void CIniFileIndex::Build(SettingsFileClass& file)
{
    Clear();
    built = true;
    // Taken before the lines are read, so a write during the read that alters size or times makes
    // the next IsCurrent fail.
    stamp = file.GetFileStamp();
    if (!file.Rewind()) {
        return;
    }
    char line[SettingsFileClass::kLineSize];
    while (file.ReadFromSettingsFile(line, sizeof(line))) {
        const size_t length = strlen(line);
        if (starts.size() >= static_cast<size_t>(kMaxLines) ||
            text.size() + length + 1 > static_cast<size_t>(kMaxBytes)) {
            // Clear resets tooLarge, so the flag is set after it. The stamp stays, so an unchanged
            // oversized file is not read again.
            Clear();
            tooLarge = true;
            return;
        }
        const auto number = static_cast<int32_t>(starts.size());
        starts.push_back(static_cast<uint32_t>(text.size()));
        text.insert(text.end(), line, line + length + 1);
        if (strchr(line, '[') != nullptr) {
            bracketLines.push_back(number);
        }
    }
}

int32_t CIniFileIndex::FindBracketLine(const char* wanted) const
{
    for (size_t i = 0; i < bracketLines.size(); ++i) {
        if (strstr(Line(bracketLines[i]), wanted) != nullptr) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

const CIniFileIndex::Names& CIniFileIndex::NamesUnder(int32_t bracket)
{
    // The entry is added even when the section turns out empty, so its lines are scanned once per
    // Build.
    const auto [place, added] = sections.try_emplace(bracket);
    Names& names = place->second;
    if (!added) {
        return names;
    }
    const auto next = static_cast<size_t>(bracket) + 1;
    const int32_t first = bracketLines[static_cast<size_t>(bracket)] + 1;
    const int32_t last = next < bracketLines.size() ? bracketLines[next] : static_cast<int32_t>(starts.size()) - 1;
    char scratch[SettingsFileClass::kLineSize];
    char bare[SettingsFileClass::kLineSize];
    for (int32_t number = first; number <= last; ++number) {
        // Line must keep returning the text as read, so all cutting is done in copies.
        SafeCopy(scratch, Line(number), sizeof(scratch));
        CutAtNewLine(scratch);
        TabsToSpaces(scratch);
        // The first line of a name wins.
        SafeCopy(bare, scratch, sizeof(bare));
        names.words.try_emplace(RemoveSpaces(bare), number);
        char* const equals = strchr(scratch, '=');
        if (equals != nullptr) {
            *equals = '\0';
            names.items.try_emplace(RemoveSpaces(scratch), number);
        }
    }
    return names;
}

int32_t CIniFileIndex::FindItem(int32_t bracket, const char* item)
{
    const Names& names = NamesUnder(bracket);
    const auto found = names.items.find(item);
    return found != names.items.end() ? found->second : -1;
}

int32_t CIniFileIndex::FindWord(int32_t bracket, const char* word)
{
    const Names& names = NamesUnder(bracket);
    const auto found = names.words.find(word);
    return found != names.words.end() ? found->second : -1;
}
