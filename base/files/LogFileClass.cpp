/*
 * Writes a text log that the whole process shares through g_log, whichever object does the
 * writing. OpenLogFile creates the file and marks the object as its opener; the formatting and
 * once-only methods then pass their text to Write, while WriteRaw and WriteChars print directly.
 * Output needs both an open log and EnableLogging(true), so logging has to be enabled before the
 * open if the banner is wanted. The format buffer and the list of used ids belong to each object,
 * so once-only holds per object and not per process.
 */
#include "base/files/LogFileClass.h"

#include "base/text/CRevisionGroup.h"
#include "base/text/TextFunctions.h"
#include "platform/Paths.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace {
const char* const kRevisions[] = {
    "%Z% LogFile QX3109:01 LogFileClass.h $Revision: 1.3 $",
    "%Z% LogFile QX3109:02 LogFileClass.cpp $Revision: 1.7 $",
};
CRevisionGroup g_revisions(nullptr, kRevisions);

const char kBanner[] = "//////////////////////////// OPENING LOG FILE /////////////////////////////\n";

// The one log of the process. Its owner is this object: it closes the file once, at exit or on
// LogFileClass::Reset. The log is open while the file is not null.
struct ProcessLog {
    FILE* file = nullptr;
    bool enabled = false;
    char name[LogFileClass::kNameSize] = {};

    void Close()
    {
        if (file != nullptr) {
            fflush(file);
            fclose(file);
            // Marks the log as closed, so the destructor does nothing after a Reset.
            file = nullptr;
        }
    }
    ~ProcessLog() { Close(); }
};
ProcessLog g_log;

// The local time in the C library's time-to-text form ("Sun Sep 16 01:03:52 1973\n"), written
// without the locale so that it reads the same in every environment.
void FormatLocalTime(char* text, int32_t size)
{
    static const char* const kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const time_t now = time(nullptr);
    const tm* local = localtime(&now);
    // tm_wday and tm_mon index the name tables below, so their ranges are checked first.
    if (local == nullptr || local->tm_wday < 0 || local->tm_wday > 6 || local->tm_mon < 0 || local->tm_mon > 11) {
        SafeCopy(text, "\n", size);
        return;
    }
    // The day is padded with a blank and the time with zeros: day 5 prints as "Sep  5" and hour 1
    // as "01". tm_year counts from 1900, so 73 prints as 1973.
    SafeSprintf(text, size, "%.3s %.3s%3d %.2d:%.2d:%.2d %d\n", kDays[local->tm_wday], kMonths[local->tm_mon],
                local->tm_mday, local->tm_hour, local->tm_min, local->tm_sec, 1900 + local->tm_year);
}
} // namespace

LogFileClass::LogFileClass() : idCount(0), ownOpen(false)
{
    g_revisions.Register();
    memset(formatBuffer, 0, sizeof(formatBuffer));
    memset(fileName, 0, sizeof(fileName));
    memset(ids, 0, sizeof(ids));
}

LogFileClass::LogFileClass(const char* name) : LogFileClass()
{
    OpenLogFile(name);
}

// The log stays open when an object goes, because the file belongs to g_log and other objects may
// still write to it.
LogFileClass::~LogFileClass() = default;

void LogFileClass::Reset()
{
    g_log.Close();
    g_log.enabled = false;
    memset(g_log.name, 0, sizeof(g_log.name));
}

void LogFileClass::EnableLogging(bool enable)
{
    // Leaves the file open, so logging can be paused and resumed in the same log.
    g_log.enabled = enable;
}

bool LogFileClass::IsLogOpen()
{
    return g_log.file != nullptr;
}

const char* LogFileClass::GetLogFileName()
{
    return g_log.name;
}

bool LogFileClass::IsActive()
{
    return g_log.enabled && IsLogOpen();
}

void LogFileClass::StoreName(const char* name)
{
    SafeCopy(fileName, name != nullptr ? name : "", sizeof(fileName));
}

bool LogFileClass::OpenLogFile()
{
    // An open log is not replaced through this path, even by the object that opened it; it has to
    // be closed first.
    if (IsLogOpen() || fileName[0] == '\0') {
        return false;
    }
    ownOpen = CreateLogFile();
    return ownOpen;
}

bool LogFileClass::OpenLogFile(const char* name)
{
    StoreName(name);
    return OpenLogFile();
}

bool LogFileClass::CreateLogFile()
{
    // Mode "w" empties an earlier file of this name. The second open with "a" makes every later
    // write go to the end of the file.
    FILE* created = plat::OpenFile(fileName, "w");
    if (created != nullptr) {
        fclose(created);
        created = plat::OpenFile(fileName, "a");
    }
    // g_log is still unchanged here, so a failed create leaves a log that is already open in use.
    if (created == nullptr) {
        SetError("InputFileClass::OpenInputFile", strerror(errno), fileName);
        return false;
    }
    // A log created while another is open takes its place.
    g_log.Close();
    g_log.file = created;
    SafeCopy(g_log.name, fileName, sizeof(g_log.name));

    char timeText[64];
    FormatLocalTime(timeText, sizeof(timeText));
    // The banner and the time text end in a newline and Write adds another, so an empty line
    // follows each. With logging off these calls print nothing, yet the log is open.
    Write(kBanner);
    Write(timeText);
    Write("");
    Write(kBanner);
    return true;
}

bool LogFileClass::CloseLogFile()
{
    if (!ownOpen) {
        return false;
    }
    // The object no longer holds the log, so it cannot close a log that another object opens next.
    ownOpen = false;
    g_log.Close();
    return true;
}

bool LogFileClass::Write(const char* text)
{
    if (!IsActive()) {
        return false;
    }
    // The text is an argument and not the format, so a "%" in it prints as it stands.
    fprintf(g_log.file, "%s\n", text != nullptr ? text : "");
    return true;
}

bool LogFileClass::WriteRaw(const std::string& text)
{
    if (!IsActive()) {
        return false;
    }
    // Adds no newline, so one line can be built from several calls.
    fprintf(g_log.file, "%s", text.c_str());
    return true;
}

// A null text or a count of 0 or less writes nothing and still returns true while the log is
// active.
bool LogFileClass::WriteChars(const char* text, int32_t count)
{
    if (!IsActive()) {
        return false;
    }
    // Never past the end of the text, whatever the count says.
    for (int32_t i = 0; text != nullptr && i < count && text[i] != '\0'; ++i) {
        fputc(text[i], g_log.file);
    }
    return true;
}

bool LogFileClass::WriteString(const std::string& text)
{
    // Cuts the text to kMaxTextLength - 1 characters, where WriteRaw writes it whole.
    SafeCopy(formatBuffer, text.c_str(), kMaxTextLength);
    return Write(formatBuffer);
}

bool LogFileClass::WriteOnce(const char* text, uint32_t id)
{
    // The order matters: HasBeenWritten records the id, so asking it while the log is inactive
    // would use up the id without writing its text.
    return IsActive() && !HasBeenWritten(id) && Write(text);
}

bool LogFileClass::WriteOnce(const std::string& text, uint32_t id)
{
    return IsActive() && !HasBeenWritten(id) && WriteString(text);
}

// Asking also records: the first call with an id stores it and returns false, and later calls
// return true.
bool LogFileClass::HasBeenWritten(uint32_t id)
{
    for (int32_t i = 0; i < idCount; ++i) {
        if (ids[i] == id) {
            return true;
        }
    }
    if (idCount < kMaxUniqueIds) {
        ids[idCount++] = id;
    } else {
        // With the list full a new id is not stored, so its text is written each time, after this
        // notice. The notice leaves formatBuffer alone, which may hold the caller's text.
        Write("LogFileClass::HasBeenWritten->Exceeded Number of unique Errors");
    }
    return false;
}

void LogFileClass::Format(const char* format, va_list args)
{
    // A null format gives an empty text, which Log then writes as an empty line.
    if (format == nullptr) {
        formatBuffer[0] = '\0';
        return;
    }
    SafeVsprintf(formatBuffer, sizeof(formatBuffer), format, args);
}

bool LogFileClass::Log(const char* format, ...)
{
    if (!IsActive()) {
        return false;
    }
    va_list args;
    va_start(args, format);
    Format(format, args);
    va_end(args);
    return Write(formatBuffer);
}

bool LogFileClass::LogLine(const char* format, ...)
{
    if (!IsActive()) {
        return false;
    }
    va_list args;
    va_start(args, format);
    Format(format, args);
    va_end(args);
    // Everything from the first newline on is dropped: "a\nb" is logged as "a".
    char* newline = strchr(formatBuffer, '\n');
    if (newline != nullptr) {
        *newline = '\0';
    }
    return Write(formatBuffer);
}

bool LogFileClass::LogOnce(const char* format, ...)
{
    if (!IsActive()) {
        return false;
    }
    va_list args;
    va_start(args, format);
    Format(format, args);
    va_end(args);
    int32_t sum = 0;
    for (const char* c = formatBuffer; *c != '\0'; ++c) {
        // The id is the sum of the character values of the formatted text: "AB" gives 65 + 66 =
        // 131. The signed cast gives the same sum where plain char is unsigned. These ids go into
        // the same list as those passed to WriteOnce.
        sum += static_cast<signed char>(*c);
    }
    return WriteOnce(formatBuffer, static_cast<uint32_t>(sum));
}
