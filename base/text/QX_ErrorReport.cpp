/*
 * Builds an error text from its parts and keeps only the latest one, in a string that grows as
 * needed. The SetError overloads join their parts with newlines, SetErrorValue passes a number on
 * as the third part, and the Once variants ask HasBeenReported first. That call also records the
 * id, so all Once variants of an object share one list of ids.
 */
#include "base/text/QX_ErrorReport.h"

#include "base/text/CRevisionGroup.h"
#include "base/text/TextFunctions.h"

#include <cstring>

namespace {
const char* const kRevisions[] = {
    "%Z% ErrorReport QX3105:01 QX_ErrorReport.h $Revision: 1.2 $",
    "%Z% ErrorReport QX3105:02 QX_ErrorReport.cpp $Revision: 1.4 $",
};
// With no group name, Register skips AddName and passes on just the two strings.
CRevisionGroup g_revisions(nullptr, kRevisions);
} // namespace

QX_ErrorReport::QX_ErrorReport() : uniqueCount(0)
{
    memset(text, 0, sizeof(text));
    memset(uniqueIds, 0, sizeof(uniqueIds));
    memset(numberText, 0, sizeof(numberText));
}

QX_ErrorReport::~QX_ErrorReport()
{
    error.clear();
    error.shrink_to_fit();
}

void QX_ErrorReport::RegisterRevision()
{
    g_revisions.Register();
}

// Refills the same member buffer on each call, so a pointer from an earlier call then shows the
// newer text.
const char* QX_ErrorReport::GetErrorText()
{
    SafeCopy(text, error.c_str(), sizeof(text));
    return text;
}

// A part longer than 1024 characters contributes its first 1023; one of exactly 1024 stays whole.
// A missing part counts as empty.
void QX_ErrorReport::AppendPart(std::string& to, const char* part)
{
    if (part == nullptr) {
        return;
    }
    const size_t length = strlen(part);
    to.append(part, length > static_cast<size_t>(kMaxPartLength) ? kMaxPartLength - 1 : length);
}

// The parts are joined in a local string, so the arguments may point into the current error, which
// is replaced only at the end.
void QX_ErrorReport::SetError(const char* function, const char* message)
{
    std::string joined;
    AppendPart(joined, function);
    joined += '\n';
    AppendPart(joined, message);
    error = std::move(joined);
}

void QX_ErrorReport::SetError(const char* function, const char* message, const char* detail)
{
    std::string joined;
    AppendPart(joined, function);
    joined += '\n';
    AppendPart(joined, message);
    joined += '\n';
    AppendPart(joined, detail);
    error = std::move(joined);
}

// Function "F", message "M" and value 7 give three lines: F, M and >7<.
void QX_ErrorReport::SetErrorValue(const char* function, const char* message, int32_t value)
{
    SafeSprintf(numberText, sizeof(numberText), ">%d<", value);
    SetError(function, message, numberText);
}

void QX_ErrorReport::SetErrorText(const char* newText)
{
    error = newText != nullptr ? newText : "";
}

void QX_ErrorReport::SetErrorText(const std::string& newText)
{
    error = newText;
}

void QX_ErrorReport::SetErrorOnce(const char* function, const char* message, uint32_t id)
{
    if (!HasBeenReported(id)) {
        SetError(function, message);
    }
}

void QX_ErrorReport::SetErrorOnce(const char* function, const char* message, const char* detail, uint32_t id)
{
    if (!HasBeenReported(id)) {
        SetError(function, message, detail);
    }
}

void QX_ErrorReport::SetErrorValueOnce(const char* function, const char* message, int32_t value, uint32_t id)
{
    if (!HasBeenReported(id)) {
        SetErrorValue(function, message, value);
    }
}

void QX_ErrorReport::SetErrorTextOnce(const char* newText, uint32_t id)
{
    if (!HasBeenReported(id)) {
        SetErrorText(newText);
    }
}

// Once 50 ids are held, a further id is not stored and answers false on every call, so its error
// is set each time.
bool QX_ErrorReport::HasBeenReported(uint32_t id)
{
    const int32_t stored = static_cast<int32_t>(id);
    for (int i = 0; i < uniqueCount; ++i) {
        if (uniqueIds[i] == stored) {
            return true;
        }
    }
    if (uniqueCount < kMaxUniqueIds) {
        uniqueIds[uniqueCount++] = stored;
    }
    return false;
}
