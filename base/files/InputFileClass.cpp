/*
 * Reads a text file line by line through a C stream and reports failures through its error base
 * class. Each way of opening stores the name first and ends in the OpenInputFile without
 * arguments. ReadLine does all the reading; the string form and GetNumberOfLines use lineBuffer as
 * its target. The object owns the stream, and a null pointer means that no file is open.
 */
#include "base/files/InputFileClass.h"

#include "base/text/CRevisionGroup.h"
#include "base/text/TextFunctions.h"
#include "platform/Paths.h"

#include <cerrno>
#include <cstring>

namespace {
const char* const kRevisions[] = {
    "%Z% InputFile QX3108:01 InputFileClass.h $Revision: 1.2 $",
    "%Z% InputFile QX3108:02 InputFileClass.cpp $Revision: 1.3 $",
};
CRevisionGroup g_revisions(nullptr, kRevisions);

// The once-only id of the read-before-open error.
constexpr uint32_t kReadBeforeOpenId = 0x1F00;
} // namespace

InputFileClass::InputFileClass() : openFailed(false), file(nullptr)
{
    memset(nameCopy, 0, sizeof(nameCopy));
    memset(fileName, 0, sizeof(fileName));
    memset(lineBuffer, 0, sizeof(lineBuffer));
}

InputFileClass::InputFileClass(const char* name) : InputFileClass()
{
    g_revisions.Register();
    StoreName(name);
    // OpenInputFile reports an error for an empty name, so the constructor does not call it then.
    if (fileName[0] != '\0') {
        OpenInputFile();
    }
}

InputFileClass::InputFileClass(const std::string& name) : InputFileClass(name.c_str())
{
}

InputFileClass::~InputFileClass()
{
    CloseInputFile();
}

void InputFileClass::RegisterRevision()
{
    g_revisions.Register();
}

void InputFileClass::StoreName(const char* name)
{
    SafeCopy(fileName, name != nullptr ? name : "", sizeof(fileName));
}

bool InputFileClass::OpenInputFile(const char* name)
{
    StoreName(name);
    return OpenInputFile();
}

bool InputFileClass::OpenInputFile(const std::string& name)
{
    return OpenInputFile(name.c_str());
}

bool InputFileClass::OpenInputFile()
{
    CloseInputFile();
    if (fileName[0] == '\0') {
        SetError("InputFileClass::OpenInputFile", "No valid File name given :>", fileName);
        return false;
    }
    file = plat::OpenFile(fileName, "r");
    openFailed = file == nullptr;
    if (openFailed) {
        // errno is read before any other library call, which could overwrite it.
        SetError("InputFileClass::OpenInputFile", strerror(errno), fileName);
        return false;
    }
    return true;
}

bool InputFileClass::ReadLine(char* destination)
{
    if (file == nullptr) {
        SetErrorOnce("InputFileClass::ReadFromInputFile", "Trying to read before file is opened", fileName,
                     kReadBeforeOpenId);
        return false;
    }
    // A longer line comes back in pieces over successive calls: 1500 characters and a newline give
    // 1023 and then 478.
    if (fgets(destination, kLineSize, file) == nullptr) {
        return false;
    }
    plat::StripCarriageReturn(destination);
    return true;
}

bool InputFileClass::ReadFromInputFile(std::string& destination)
{
    if (!ReadLine(lineBuffer)) {
        return false;
    }
    destination = lineBuffer;
    return true;
}

int32_t InputFileClass::GetNumberOfLines()
{
    if (file == nullptr) {
        SetError("InputFileClass::GetNumberOfLines", "File not opened yet");
        return 0;
    }
    if (!Rewind()) {
        SetError("InputFileClass::GetNumberOfLines", "Could not get to the Top of the file");
        return 0;
    }
    // Starts at 1 for the read that finds the end. Each piece of an overlong line counts as a
    // line.
    int32_t count = 1;
    while (ReadLine(lineBuffer)) {
        if (count < INT32_MAX) {
            ++count;
        }
    }
    // A successful fseek also clears the end-of-file state, so the next ReadLine gives the first
    // line.
    Rewind();
    return count;
}

bool InputFileClass::Rewind()
{
    return file != nullptr && fseek(file, 0, SEEK_SET) == 0;
}

const char* InputFileClass::GetFileName()
{
    // The caller gets a copy, so passing it back to OpenInputFile does not make StoreName copy
    // fileName onto itself.
    SafeCopy(nameCopy, fileName, sizeof(nameCopy));
    return nameCopy;
}

void InputFileClass::CloseFile()
{
    CloseInputFile();
}

void InputFileClass::CloseInputFile()
{
    if (file != nullptr) {
        fclose(file);
        // Makes a second close harmless, such as CloseFile followed by the destructor.
        file = nullptr;
    }
}
