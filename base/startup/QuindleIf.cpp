#include "base/startup/QuindleIf.h"

#include "base/files/LogFileClass.h"
#include "base/startup/ProgramStart.h"
#include "base/text/TextFunctions.h"
#include "platform/Process.h"

#include <cstdio>
#include <string>

QuindleIf::QuindleIf(GenericSimSharedMemory* record) : sharedRecord(record)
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
    if (sharedRecord != nullptr) {
        ControlBlock& control = sharedRecord->control;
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
    if (sharedRecord != nullptr) {
        sharedRecord->control.BannerPercent = percent;
    }
}

void QuindleIf::AddProgress(int32_t percent)
{
    if (sharedRecord != nullptr) {
        // Wraps like the host's own 32-bit arithmetic instead of overflowing.
        sharedRecord->control.BannerPercent = static_cast<int32_t>(
            static_cast<uint32_t>(sharedRecord->control.BannerPercent) + static_cast<uint32_t>(percent));
    }
}

void QuindleIf::SetLoadingText(const char* text)
{
    if (sharedRecord != nullptr) {
        SafeCopy(sharedRecord->control.BannerItemText, text != nullptr ? text : "",
                 sizeof(sharedRecord->control.BannerItemText));
    }
}

void QuindleIf::SetMessageText(const char* text)
{
    if (sharedRecord != nullptr) {
        SafeCopy(sharedRecord->control.BannerMessageText, text != nullptr ? text : "",
                 sizeof(sharedRecord->control.BannerMessageText));
    }
}

void QuindleIf::SetDoneFlag()
{
    if (sharedRecord != nullptr) {
        sharedRecord->control.BannerDone = 1;
    }
}

void QuindleIf::SetWarningFlag()
{
    if (sharedRecord != nullptr) {
        sharedRecord->control.BannerWarning = 1;
        ReportOutcome("start-up warning");
    }
}

void QuindleIf::SetErrorFlag()
{
    if (sharedRecord != nullptr) {
        sharedRecord->control.BannerError = 1;
        ReportOutcome("start-up failed");
    }
}

void QuindleIf::ReportOutcome(const char* outcome)
{
    char text[sizeof(sharedRecord->control.BannerMessageText) + 1];
    CopyN(text, sharedRecord->control.BannerMessageText, sizeof(sharedRecord->control.BannerMessageText));
    ReplaceChar(text, '\n', ' ');
    fprintf(stderr, "Plandor: %s: %s\n", outcome, text);
}
