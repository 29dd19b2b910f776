#pragma once
// The process-wide diagnostic log. Classes embed a LogFileClass and call its printf-style Log;
// nothing reaches the file until logging is enabled and some object has opened the log, and
// until then every call returns at once. Each object can suppress repeated messages: a message
// identified by a number is written once per object. The file stays open past the object that
// opened it; the process-wide owner closes it at exit, and Reset closes it for tests.
#include "base/text/QX_ErrorReport.h"

#include <cstdarg>
#include <cstdint>
#include <string>

class LogFileClass : public QX_ErrorReport {
public:
    static constexpr int32_t kNameSize = 1024;
    static constexpr int32_t kMaxTextLength = 1024;
    static constexpr int32_t kMaxUniqueIds = 50;

    LogFileClass();
    // Stores the name and opens the log with it.
    explicit LogFileClass(const char* fileName);
    ~LogFileClass();
    LogFileClass(const LogFileClass&) = delete;
    LogFileClass& operator=(const LogFileClass&) = delete;

    static void EnableLogging(bool enable);
    // False when a log is already open in the process or this object has no name.
    bool OpenLogFile();
    bool OpenLogFile(const char* fileName);
    // Creates or empties the file and opens it for appending as the process's log; writes the
    // opening banner when logging is enabled at this moment.
    bool CreateLogFile();
    // False when this object did not open the log; true when no log is open.
    bool CloseLogFile();
    static bool IsLogOpen();
    static const char* GetLogFileName();

    // Each writes only while logging is enabled and the log is open, and answers whether it did.
    bool Write(const char* text);
    bool WriteRaw(const std::string& text);
    bool WriteChars(const char* text, int32_t count);
    bool WriteString(const std::string& text);
    bool WriteOnce(const char* text, uint32_t id);
    bool WriteOnce(const std::string& text, uint32_t id);
    // True when the id was recorded before; otherwise records it while there is room and answers
    // false. Past 50 ids it writes a line saying so and answers false.
    bool HasBeenWritten(uint32_t id);

    // printf-style messages, cut to 1024 characters, one line each.
    bool Log(const char* format, ...) __attribute__((format(printf, 2, 3)));
    // As Log, with the text ended at its first newline.
    bool LogLine(const char* format, ...) __attribute__((format(printf, 2, 3)));
    // As Log, once per object for each id; the id is the sum of the text's characters taken as
    // signed 8-bit values, so texts of equal sum count as one message.
    bool LogOnce(const char* format, ...) __attribute__((format(printf, 2, 3)));

    // Closes the process's log, clears its name and disables logging (tests).
    static void Reset();

private:
    static bool IsActive();
    void Format(const char* format, va_list args);
    void StoreName(const char* name);

    // One more than the 1024 characters a message is cut to, for its terminator.
    char formatBuffer[kMaxTextLength + 1];
    char fileName[kNameSize];
    int32_t idCount;
    uint32_t ids[kMaxUniqueIds];
    bool ownOpen;
};
