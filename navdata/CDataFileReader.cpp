#include "navdata/CDataFileReader.h"

#include "base/text/TextFunctions.h"
#include "navdata/NavDataText.h"

#include <algorithm>
#include <cstring>

bool CDataFileReader::Open(const char* path, QX_ErrorReport& report)
{
    if (file.OpenInputFile(path != nullptr ? path : "")) {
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
