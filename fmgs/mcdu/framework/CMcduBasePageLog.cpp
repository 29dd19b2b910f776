// The MCDU page base's help text and log. The help text explains why an entry was refused; its
// buffer belongs to the flight-management computer and may be missing, and then texts are dropped.
#include "fmgs/mcdu/framework/CMcduBasePage.h"

#include "base/text/TextFunctions.h"

#include <cstdarg>

namespace {

constexpr int32_t kWorkBufferSize = 1024;

} // namespace

void CMcduBasePage::SetHelpText(const char* text)
{
    if (text == nullptr || record == nullptr || record->HelpTextBuffer == nullptr) {
        return;
    }
    char* const buffer = record->HelpTextBuffer;
    SafeCopy(buffer, text, kHelpTextSize);
    buffer[kHelpTextSize] = 1;
    LogText(buffer);
}

void CMcduBasePage::FormatHelpText(const char* format, ...)
{
    if (format == nullptr || record == nullptr || record->HelpTextBuffer == nullptr) {
        return;
    }
    char work[kWorkBufferSize];
    va_list args;
    va_start(args, format);
    SafeVsprintf(work, sizeof(work), format, args);
    va_end(args);
    SetHelpText(work);
}

void CMcduBasePage::LogText(const char* text)
{
    if (text != nullptr) {
        log.Write(text);
    }
}

void CMcduBasePage::Log(const char* format, ...)
{
    if (format == nullptr) {
        return;
    }
    char work[kWorkBufferSize];
    va_list args;
    va_start(args, format);
    SafeVsprintf(work, sizeof(work), format, args);
    va_end(args);
    LogText(work);
}
