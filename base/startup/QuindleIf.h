#pragma once
// The banner interface: starts the loading banner program and fills the banner block of the
// shared record, which the banner polls: the item being loaded, a message, the percentage and the
// done, warning and error flags. No write pauses. Over a null record every write does nothing;
// the banner is still started.
//
// Protocol: StartBanner, SetLoadingText, SetProgress (5), AddProgress after each start-up step,
// and at the end SetMessageText with exactly one of SetDoneFlag, SetWarningFlag, SetErrorFlag. The
// banner closes itself once a flag is set; it never clears the flags itself, so StartBanner
// clears them (and the percentage) before it starts the banner: a banner that opens late still
// sees the outcome.
#include "base/record/GenericSimSharedMemory.h"
#include "base/text/QX_ErrorReport.h"

#include <cstdint>

class QuindleIf : public QX_ErrorReport {
public:
    static constexpr int32_t kPathSize = 1024;
    // The banner is started as "Quindle --parent PID": it ends when the process PID ends, however
    // that ends.
    static constexpr char kParentOption[] = "--parent";

    // The banner program defaults to "Quindle" in this program's own folder.
    explicit QuindleIf(GenericSimSharedMemory* record);
    ~QuindleIf();
    QuindleIf(const QuindleIf&) = delete;
    QuindleIf& operator=(const QuindleIf&) = delete;

    // The banner program's file (a setting). False, and the setting unchanged, for a missing or
    // empty path or one of kPathSize characters or more.
    bool SetBannerProgram(const char* path);
    const char* GetBannerProgram() const { return bannerProgram; }

    // Clears done, warning, error and percent, flushes the C streams, then starts the banner
    // program as its own process (with kParentOption and this process's id) and returns at once. A banner that cannot be started is logged
    // and its reason left in the error report (false); start-up goes on without it.
    bool StartBanner();

    void SetProgress(int32_t percent);
    void AddProgress(int32_t percent);
    void SetLoadingText(const char* text);
    void SetMessageText(const char* text);
    // Each sets its flag to 1; the front end never clears a flag after the start. A warning or an
    // error also writes the message text on standard error.
    void SetDoneFlag();
    void SetWarningFlag();
    void SetErrorFlag();

private:
    // The banner's message after the outcome, in words on standard error.
    void ReportOutcome(const char* outcome);

    GenericSimSharedMemory* sharedRecord;
    char bannerProgram[kPathSize];
};
