#pragma once
// Line-by-line reading of one navigation data file through the shared line reader. Every line
// comes out without its newline (and without the '\r' of a CRLF file), cut to 255 characters; the
// rest of a longer line is skipped however long it is, so it never turns into a line of its own.
// A reader that reads a whole file counts its records and skipped lines and reports them once.
#include "base/files/InputFileClass.h"
#include "base/text/QX_ErrorReport.h"

#include <cstdint>

// The outcome of a check pass over a whole file: it did not open (the report holds why), it gave
// nothing usable (no record, or more lines skipped than read), or it is data.
enum class FileCheck : uint8_t { NotOpened, Unreadable, Readable };

class CDataFileReader {
public:
    static constexpr int32_t kLineSize = 256;

    CDataFileReader() = default;
    CDataFileReader(const CDataFileReader&) = delete;
    CDataFileReader& operator=(const CDataFileReader&) = delete;

    // Opens the file; on failure the line reader's error text becomes the report's text. The path
    // kept for the report is the one opened (backslashes as '/', each part's case as on disk).
    bool Open(const char* path, QX_ErrorReport& report);
    // The next line into line (kLineSize bytes); false at the end of the file.
    bool ReadLine(char* line);
    // The same into size bytes (at most 1024: one read of the line reader), cut to size - 1
    // characters, for the formats with longer lines.
    bool ReadLine(char* line, int32_t size);
    // The next line as ReadLine(line, size), split in place at any of separators (a run counts as
    // one) into at most limit fields; fields holds limit + 1 entries. count receives the number
    // of fields, 0 for a line without any. False at the end of the file.
    bool ReadFields(char* line, int32_t size, const char* separators, char** fields, int32_t limit, int32_t& count);
    // Closes the shared file at once.
    void Close();

    // The tally of a whole read: a line that became a record, a line left out (malformed, or a
    // value outside its range).
    void CountRecord() { ++recordsRead; }
    void CountSkipped() { ++linesSkipped; }
    int32_t GetRecordsRead() const { return recordsRead; }
    int32_t GetLinesSkipped() const { return linesSkipped; }
    // The path opened, as the report names it.
    const char* GetPath() const { return path; }
    // After a whole read: "PATH: N records read, M lines skipped" on standard error, the first time
    // the process reads that path and again whenever a later read of it counts otherwise (the
    // file was changed), never twice alike. A read that gave no record, or skipped more lines than it
    // read, is unreadable: it is also counted (GetUnreadableReads) and kept as the last unreadable
    // text. Returns false for an unreadable read.
    bool Report();
    // Unreadable reads since the process started (or the last ResetReports), and the report line
    // of the last one.
    static int32_t GetUnreadableReads();
    static const char* GetLastUnreadable();
    // Forgets the paths reported and the unreadable reads (tests).
    static void ResetReports();

    // The leading comment lines of a file (lines from the first on that start with ';'), each
    // without its newline and cut to lineLength - 1 characters, into the slots of buffer (slots
    // of lineLength bytes), at most maximumLines of them. Returns how many were kept; 0, with the
    // line reader's error text in report, when the file cannot be opened.
    static int32_t ReadLeadingComments(const char* path, QX_ErrorReport& report, char* buffer,
                                       int32_t maximumLines, int32_t lineLength);

private:
    // One read of the line reader; false at the end of the file.
    bool ReadChunk();
    bool IsLineComplete() const;

    InputFileClass file;
    char chunk[1024] = {};
    char path[1024] = {};
    int32_t recordsRead = 0;
    int32_t linesSkipped = 0;
};
