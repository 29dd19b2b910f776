#include "base/files/SettingsFileClass.h"

#include "base/text/CRevisionGroup.h"
#include "base/text/TextFunctions.h"
#include "platform/Paths.h"

#include <cerrno>
#include <cstdarg>
#include <cstring>

namespace {
const char* const kRevisions[] = {
    "%Z% SettingsFile QX3106:01 SettingsFileClass.h $Revision: 1.4 $",
    "%Z% SettingsFile QX3106:02 SettingsFileClass.cpp $Revision: 1.6 $",
};
CRevisionGroup g_revisions("SettingsFileClass", kRevisions);

struct OpenMode {
    const char* FileMode;
    const char* Operation;
};
const OpenMode kModes[] = {
    {"r", "SettingsFileClass::OpenFileForReading"},
    {"w", "SettingsFileClass::OpenFileForWriting"},
    {"r+", "SettingsFileClass::OpenFileForReadWrite"},
    {"a", "SettingsFileClass::OpenFileForAppending"},
};

const char kReadOperation[] = "SettingsFileClass::ReadFromSettingsFile";
const char kNotOpened[] = "File is not opened";
} // namespace

SettingsFileClass::SettingsFileClass() : file(nullptr), lastWasWrite(false)
{
    g_revisions.Register();
    memset(nameCopy, 0, sizeof(nameCopy));
    memset(writeBuffer, 0, sizeof(writeBuffer));
    memset(readBuffer, 0, sizeof(readBuffer));
    memset(fileName, 0, sizeof(fileName));
    memset(stringBuffer, 0, sizeof(stringBuffer));
}

SettingsFileClass::SettingsFileClass(const char* name, int32_t mode) : SettingsFileClass()
{
    Open(name, mode);
}

SettingsFileClass::SettingsFileClass(const std::string& name, int32_t mode) : SettingsFileClass()
{
    Open(name.c_str(), mode);
}

SettingsFileClass::~SettingsFileClass()
{
    CloseSettingsFile();
}

void SettingsFileClass::RegisterRevision()
{
    g_revisions.Register();
}

void SettingsFileClass::Open(const char* name, int32_t mode)
{
    SafeCopy(fileName, name != nullptr ? name : "", sizeof(fileName));
    if (fileName[0] == '\0' || mode < kRead || mode > kAppend) {
        return;
    }
    file = plat::OpenFile(fileName, kModes[mode].FileMode);
    if (file == nullptr) {
        SetError(kModes[mode].Operation, strerror(errno), fileName);
        return;
    }
    lastWasWrite = false;
}

bool SettingsFileClass::ReadLine(char* destination, int32_t n)
{
    if (!IsOpen()) {
        SetError(kReadOperation, kNotOpened, fileName);
        return false;
    }
    // A stream open for update needs a flush between a write and the read after it.
    if (lastWasWrite) {
        fflush(file);
        lastWasWrite = false;
    }
    if (n < 2 || fgets(destination, n, file) == nullptr) {
        SetError(kReadOperation, "NULL read from file", fileName);
        return false;
    }
    plat::StripCarriageReturn(destination);
    return true;
}

bool SettingsFileClass::ReadFromSettingsFile(char* destination, int32_t size)
{
    if (destination == nullptr) {
        return false;
    }
    if (!ReadLine(readBuffer, sizeof(readBuffer))) {
        if (size > 0) {
            destination[0] = '\0';
        }
        return false;
    }
    SafeCopy(destination, readBuffer, size);
    return true;
}

bool SettingsFileClass::ReadFromSettingsFile(char* destination, int32_t n, Direct)
{
    return destination != nullptr && ReadLine(destination, n);
}

bool SettingsFileClass::ReadFromSettingsFile(std::string& destination)
{
    if (!ReadLine(stringBuffer, sizeof(stringBuffer))) {
        return false;
    }
    destination = stringBuffer;
    return true;
}

bool SettingsFileClass::WriteToSettingsFile(const char* text)
{
    if (!IsOpen()) {
        SetError(kReadOperation, kNotOpened, fileName);
        return false;
    }
    // ... and a positioning call between a read and the write after it.
    if (!lastWasWrite) {
        fseek(file, 0, SEEK_CUR);
        lastWasWrite = true;
    }
    if (fputs(text != nullptr ? text : "", file) == EOF) {
        SetError("SettingsFileClass::WriteToSettingsFile", "EOF Error On writing", fileName);
        return false;
    }
    return true;
}

bool SettingsFileClass::WriteLineToSettingsFile(const char* text)
{
    return WriteToSettingsFile(text) && WriteToSettingsFile("\n");
}

bool SettingsFileClass::WriteLineToSettingsFile(const std::string& text)
{
    return WriteLineToSettingsFile(text.c_str());
}

void SettingsFileClass::Format(const char* format, va_list args)
{
    if (format == nullptr) {
        writeBuffer[0] = '\0';
        return;
    }
    SafeVsprintf(writeBuffer, sizeof(writeBuffer), format, args);
}

bool SettingsFileClass::PrintToSettingsFile(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    Format(format, args);
    va_end(args);
    return WriteLineToSettingsFile(writeBuffer);
}

bool SettingsFileClass::WriteFormatted(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    Format(format, args);
    va_end(args);
    return WriteToSettingsFile(writeBuffer);
}

bool SettingsFileClass::WriteBoolEntry(const char* name, bool flag)
{
    return WriteFormatted("%s = %s\n", name != nullptr ? name : "", flag ? "TRUE" : "FALSE");
}

bool SettingsFileClass::WriteIntEntry(const char* name, int32_t value)
{
    return WriteFormatted("%s = %d\n", name != nullptr ? name : "", value);
}

bool SettingsFileClass::WriteDoubleEntry(const char* name, double value)
{
    return WriteFormatted("%s = %f\n", name != nullptr ? name : "", value);
}

bool SettingsFileClass::Rewind()
{
    return IsOpen() && fseek(file, 0, SEEK_SET) == 0;
}

void SettingsFileClass::Flush()
{
    if (IsOpen()) {
        fflush(file);
    }
}

plat::FileStamp SettingsFileClass::GetFileStamp() const
{
    return plat::GetFileStamp(file);
}

const char* SettingsFileClass::GetFileName()
{
    SafeCopy(nameCopy, fileName, sizeof(nameCopy));
    return nameCopy;
}

// The close writes what the buffer still holds: a close that fails lost that text.
bool SettingsFileClass::CloseSettingsFile()
{
    if (!IsOpen()) {
        return true;
    }
    const bool closed = fclose(file) == 0;
    file = nullptr;
    if (!closed) {
        SetError("SettingsFileClass::CloseSettingsFile", strerror(errno), fileName);
    }
    return closed;
}
