#include "base/startup/QuindleIf.h"

#include "base/files/LogFileClass.h"
#include "base/startup/ProgramStart.h"
#include "base/text/TextFunctions.h"
#include "platform/Process.h"

#include <cstdio>
#include <string>

QuindleIf::QuindleIf(GenericSimSharedMemory* sharedRecord) : record(sharedRecord)
{
    ProgramInOwnFolder("Quindle", bannerProgram, sizeof(bannerProgram));
}

QuindleIf::~QuindleIf() = default;

bool QuindleIf::SetBannerProgram(const char* path)
{
    const int32_t length = BoundedLength(path);
    if (length == 0 || length >= kPathSize) {
        return false;
    }
    SafeCopy(bannerProgram, path, sizeof(bannerProgram));
    return true;
}

bool QuindleIf::StartBanner()
{
    if (record != nullptr) {
        ControlBlock& control = record->control;
        control.BannerDone = 0;
        control.BannerWarning = 0;
        control.BannerError = 0;
        control.BannerPercent = 0;
    }
    fflush(nullptr);
    char reason[1024];
    if (bannerProgram[0] == '\0') {
        SafeCopy(reason, "The banner program's path cannot be made", sizeof(reason));
    } else if (StartProgramWithOption(bannerProgram, kParentOption, std::to_string(plat::CurrentProcessId()).c_str(),
                                      reason, sizeof(reason))) {
        return true;
    }
    SetError("QuindleIf::StartBanner", reason);
    LogFileClass log;
    log.Log("QuindleIf::StartBanner --> %s: start-up goes on without the banner", reason);
    fprintf(stderr, "QuindleIf::StartBanner --> %s: start-up goes on without the banner\n", reason);
    return false;
}

void QuindleIf::SetProgress(int32_t percent)
{
    if (record != nullptr) {
        record->control.BannerPercent = percent;
    }
}

void QuindleIf::AddProgress(int32_t percent)
{
    if (record != nullptr) {
        // Wraps like the host's own 32-bit arithmetic instead of overflowing.
        record->control.BannerPercent =
            static_cast<int32_t>(static_cast<uint32_t>(record->control.BannerPercent) + static_cast<uint32_t>(percent));
    }
}

void QuindleIf::SetLoadingText(const char* text)
{
    if (record != nullptr) {
        SafeCopy(record->control.BannerItemText, text != nullptr ? text : "", sizeof(record->control.BannerItemText));
    }
}

void QuindleIf::SetMessageText(const char* text)
{
    if (record != nullptr) {
        SafeCopy(record->control.BannerMessageText, text != nullptr ? text : "",
                 sizeof(record->control.BannerMessageText));
    }
}

void QuindleIf::SetDoneFlag()
{
    if (record != nullptr) {
        record->control.BannerDone = 1;
    }
}

void QuindleIf::SetWarningFlag()
{
    if (record != nullptr) {
        record->control.BannerWarning = 1;
        ReportOutcome("start-up warning");
    }
}

void QuindleIf::SetErrorFlag()
{
    if (record != nullptr) {
        record->control.BannerError = 1;
        ReportOutcome("start-up failed");
    }
}

void QuindleIf::ReportOutcome(const char* outcome)
{
    char text[sizeof(record->control.BannerMessageText) + 1];
    CopyN(text, record->control.BannerMessageText, sizeof(record->control.BannerMessageText));
    ReplaceChar(text, '\n', ' ');
    fprintf(stderr, "Plandor: %s: %s\n", outcome, text);
}
