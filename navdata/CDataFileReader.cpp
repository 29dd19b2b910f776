#include "navdata/CDataFileReader.h"

#include "base/text/TextFunctions.h"
#include "navdata/NavDataText.h"
#include "platform/Paths.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <utility>

namespace {
// The process-wide report state; its owner is this file, ResetReports returns it to the start.
// Each path told, with the counts (records read, lines skipped) it was last told with.
std::map<std::string, std::pair<int32_t, int32_t>>& ReportedPaths()
{
    static std::map<std::string, std::pair<int32_t, int32_t>> paths;
    return paths;
}
int32_t g_unreadableReads = 0;
char g_lastUnreadable[1200] = "";
} // namespace

bool CDataFileReader::Open(const char* filePath, QX_ErrorReport& report)
{
    // The name told is the file opened: separators and case as they are on disk.
    const char* given = filePath != nullptr ? filePath : "";
    if (!plat::ResolvePath(given, path, sizeof(path))) {
        SafeCopy(path, given, sizeof(path));
    }
    recordsRead = 0;
    linesSkipped = 0;
    if (file.OpenInputFile(path)) {
        return true;
    }
    report.SetErrorText(file.GetFullError());
    return false;
}

bool CDataFileReader::ReadChunk()
{
    return file.ReadFromInputFile(chunk);
}

// The line reader stops at a newline, at the end of the file or after 1023 characters; only a
// full chunk that does not end in a newline leaves part of its line unread.
bool CDataFileReader::IsLineComplete() const
{
    constexpr size_t kFull = sizeof(chunk) - 1;
    return strlen(chunk) < kFull || chunk[kFull - 1] == '\n';
}

bool CDataFileReader::ReadLine(char* line)
{
    return ReadLine(line, kLineSize);
}

bool CDataFileReader::ReadLine(char* line, int32_t size)
{
    if (!ReadChunk()) {
        return false;
    }
    SafeCopy(line, chunk, std::min<int32_t>(size, sizeof(chunk)));
    while (!IsLineComplete() && ReadChunk()) {
    }
    CutAtNewLine(line);
    return true;
}

bool CDataFileReader::ReadFields(char* line, int32_t size, const char* separators, char** fields, int32_t limit,
                                 int32_t& count)
{
    if (!ReadLine(line, size)) {
        return false;
    }
    count = TokeniseLimited(line, separators, fields, limit);
    if (fields[0] == nullptr) {
        count = 0;
    }
    return true;
}

void CDataFileReader::Close()
{
    file.CloseInputFile();
}

bool CDataFileReader::Report()
{
    char line[sizeof(g_lastUnreadable)];
    SafeSprintf(line, sizeof(line), "%s: %d records read, %d lines skipped", path, recordsRead, linesSkipped);
    const bool readable = recordsRead > 0 && linesSkipped <= recordsRead;
    const std::pair<int32_t, int32_t> counts{recordsRead, linesSkipped};
    const auto [told, first] = ReportedPaths().try_emplace(path, counts);
    if (first || told->second != counts) {
        told->second = counts;
        fprintf(stderr, "%s%s\n", line, readable ? "" : ": the file is unreadable");
    }
    if (!readable) {
        ++g_unreadableReads;
        SafeCopy(g_lastUnreadable, line, sizeof(g_lastUnreadable));
    }
    return readable;
}

int32_t CDataFileReader::GetUnreadableReads()
{
    return g_unreadableReads;
}

const char* CDataFileReader::GetLastUnreadable()
{
    return g_lastUnreadable;
}

void CDataFileReader::ResetReports()
{
    ReportedPaths().clear();
    g_unreadableReads = 0;
    g_lastUnreadable[0] = '\0';
}

int32_t CDataFileReader::ReadLeadingComments(const char* path, QX_ErrorReport& report, char* buffer,
                                             int32_t maximumLines, int32_t lineLength)
{
    CDataFileReader reader;
    if (!reader.Open(path, report)) {
        return 0;
    }
    if (buffer == nullptr || lineLength < 1) {
        return 0;
    }
    int32_t kept = 0;
    char line[kLineSize];
    while (kept < maximumLines && reader.ReadLine(line) && line[0] == ';') {
        SafeCopy(buffer + static_cast<int64_t>(kept) * lineLength, line, lineLength);
        ++kept;
    }
    return kept;
}
